#include "billing/Pelunasan.h"

#include "core/Schema.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"

#include <QSqlQuery>
#include <QVariant>

namespace Billing {

namespace {

namespace G = Schema::Tagihan;

const QString lunas = QStringLiteral("LUNAS");

// A name of the bill table or of one of its columns, quoted for a statement.
QString nama(const char* n) { return Schema::kutip(QString::fromLatin1(n)); }

}  // namespace

bool lunasiTagihan(Db::UnitKerja& unit, const QString& kode, const QString& siswaKode, const QDateTime& tglLunas) {
    if (!unit.aktif()) return false;
    if (!tglLunas.isValid()) return unit.gagal(QStringLiteral("Tanggal lunas tagihan %1 tidak sah").arg(kode));

    // The bill is read inside the unit, so what is checked here is what the update finds.
    // Codes and status compare as the columns do, without regard to case.
    QSqlQuery baca(unit.db());
    const QString sqlBaca = QStringLiteral("SELECT %1 = ?, %2 = ? FROM %3 WHERE %4 = ?")
                                .arg(nama(G::SiswaKode), nama(G::Status), nama(G::namaTabel), nama(G::Kode));
    if (!unit.jalankan(baca, sqlBaca, {siswaKode, lunas, kode}, QStringLiteral("Tagihan %1 tidak dapat dibaca").arg(kode)))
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
    const QString sqlUbah = QStringLiteral("UPDATE %1 SET %2 = %3, %4 = '0', %5 = ?, %6 = ? "
                                           "WHERE %7 = ? AND %8 = ? AND (%5 IS NULL OR %5 <> ?)")
                                .arg(nama(G::namaTabel), nama(G::Dibayar), nama(G::Jumlah), nama(G::Kurang),
                                     nama(G::Status), nama(G::TglLunas), nama(G::Kode), nama(G::SiswaKode));
    return unit.jalankanSatu(ubah, sqlUbah, {lunas, Waktu::simpan(tglLunas), kode, siswaKode, lunas}, konteks);
}

}  // namespace Billing
