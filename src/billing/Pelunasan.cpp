#include "billing/Pelunasan.h"

#include "core/GalatDb.h"
#include "core/Schema.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace Billing {

namespace {

namespace G = Schema::Tagihan;
namespace P = Schema::Pembayaran;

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

QString alasanTagihanTetap(QSqlDatabase db, const QString& kode, QString* galat) {
    auto baca = [&](QSqlQuery& q, const QString& sql, const QVariantList& nilai) {
        if (Db::jalankanBaca(q, sql, nilai)) return true;
        *galat = Db::teksGalat(q.lastError());
        return false;
    };
    QSqlQuery t(db);
    const QString sqlTagihan = QStringLiteral("SELECT %1 = ?, %2 FROM %3 WHERE %4 = ?")
                                   .arg(nama(G::Status), nama(G::TglLunas), nama(G::namaTabel), nama(G::Kode));
    if (!baca(t, sqlTagihan, {lunas, kode})) return QString();
    if (!t.next()) return QString();
    const bool sudahLunas = t.value(0).toInt() == 1;
    const QString tglLunas = t.value(1).toString();
    t.finish();

    // The bill columns of a payment hold the code as it stood in the window's box, blanks around it
    // included, so the code is matched trimmed. The column's index still finds the few payments that
    // can match, rather than a look at every payment: a code with blanks after it lies between the
    // code and the code followed by "!", one with blanks before it starts with a blank.
    QSqlQuery p(db);
    const QString sqlBayar =
        QStringLiteral("SELECT %1 FROM %2 WHERE ((%3 >= TRIM(?) AND %3 < TRIM(?) || '!') OR (%3 >= ' ' AND %3 < '!')) "
                       "AND TRIM(%3) = TRIM(?) ORDER BY %1")
            .arg(nama(P::Faktur), nama(P::namaTabel), nama(P::TagihanKode));
    if (!baca(p, sqlBayar, {kode, kode, kode})) return QString();
    QStringList faktur;
    while (p.next()) faktur << p.value(0).toString();
    const QString daftar = faktur.join(QStringLiteral(", "));

    QString alasan;
    if (sudahLunas && !faktur.isEmpty())
        alasan = QStringLiteral("Tagihan %1 sudah lunas, dibayar dengan pembayaran %2.").arg(kode, daftar);
    else if (sudahLunas && !tglLunas.trimmed().isEmpty())
        alasan = QStringLiteral("Tagihan %1 sudah lunas (tanggal lunas %2); nomor pembayarannya tidak tercatat pada "
                                "tagihan.")
                     .arg(kode, Waktu::tampil(tglLunas));
    else if (sudahLunas)
        alasan = QStringLiteral("Tagihan %1 sudah lunas; nomor pembayarannya tidak tercatat pada tagihan.").arg(kode);
    else if (!faktur.isEmpty())
        alasan = QStringLiteral("Tagihan %1 tercantum pada pembayaran %2.").arg(kode, daftar);
    else
        return QString();
    return alasan + QStringLiteral(" Tagihan yang sudah dibayar tetap disimpan, agar tidak ditagih lagi oleh "
                                   "sinkronisasi tagihan.");
}

}  // namespace Billing
