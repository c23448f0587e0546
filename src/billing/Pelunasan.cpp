#include "billing/Pelunasan.h"

#include "core/UnitKerja.h"
#include "core/Waktu.h"

#include <QSqlQuery>
#include <QVariant>

namespace Billing {

namespace {
const QString lunas = QStringLiteral("LUNAS");
}

bool lunasiTagihan(Db::UnitKerja& unit, const QString& kode, const QString& siswaKode, const QDateTime& tglLunas) {
    if (!unit.aktif()) return false;
    if (!tglLunas.isValid()) return unit.gagal(QStringLiteral("Tanggal lunas tagihan %1 tidak sah").arg(kode));

    // The bill is read inside the unit, so what is checked here is what the update finds.
    // Codes and status compare as the columns do, without regard to case.
    QSqlQuery baca(unit.db());
    if (!unit.jalankan(baca, QStringLiteral("SELECT SiswaKode = ?, Status = ? FROM Tagihan WHERE Kode = ?"),
                       {siswaKode, lunas, kode}, QStringLiteral("Tagihan %1 tidak dapat dibaca").arg(kode)))
        return false;
    if (!baca.next()) return unit.gagal(QStringLiteral("Tagihan %1 tidak ditemukan").arg(kode));
    const bool milikSiswa = baca.value(0).toInt() == 1;
    const bool sudahLunas = baca.value(1).toInt() == 1;
    if (baca.next()) return unit.gagal(QStringLiteral("Kode tagihan %1 dipakai lebih dari satu tagihan").arg(kode));
    baca.finish();
    if (!milikSiswa) return unit.gagal(QStringLiteral("Tagihan %1 bukan milik siswa %2").arg(kode, siswaKode));
    if (sudahLunas) return unit.gagal(QStringLiteral("Tagihan %1 sudah lunas").arg(kode));

    // The same conditions again in the update: it changes exactly the row checked, or none.
    QSqlQuery ubah(unit.db());
    const QString konteks = QStringLiteral("Tagihan %1 tidak dapat dilunasi").arg(kode);
    return unit.jalankanSatu(ubah,
                             QStringLiteral("UPDATE Tagihan SET Dibayar = Jumlah, Kurang = '0', Status = ?, TglLunas = ? "
                                            "WHERE Kode = ? AND SiswaKode = ? AND (Status IS NULL OR Status <> ?)"),
                             {lunas, Waktu::simpan(tglLunas), kode, siswaKode, lunas}, konteks);
}

}  // namespace Billing
