/*
 * Turns a list window's descriptor into what the shared list logic needs, and checks it before
 * use. sah runs the list logic's own check on deskripsi(d), then the same check on a copy that
 * holds only the exported columns, so both sets of names are vetted. ada and kueriEksportSemua
 * build no SQL from a descriptor that fails. The remaining functions shape the export lines and
 * the HTML report head from the descriptor and the window's texts.
 */
#include "transaksi/DeskriptorDaftar.h"

#include "core/Lokal.h"
#include "core/Schema.h"
#include "core/TungguDb.h"

#include <QSqlQuery>

namespace Transaksi {

bool sah(const DeskriptorDaftar& d, QString* galat) {
    auto gagal = [galat](const QString& s) {
        if (galat) *galat = s;
        return false;
    };
    const Lists::Deskripsi x = deskripsi(d);
    if (!Lists::sah(x, galat)) return false;
    if (!d.kolom.contains(d.kunci)) return gagal(QStringLiteral("kunci bukan kolom daftar: ") + d.kunci);
    if (d.kolomRentang.isEmpty()) return gagal(QStringLiteral("kolom rentang tanggal wajib ada"));
    if (d.total.size() > kTotalMaks) return gagal(QStringLiteral("terlalu banyak total"));
    // The exported columns by the same rule as the shown ones.
    Lists::Deskripsi eksport = x;
    eksport.kolom = d.kolomEksportSemua;
    eksport.total.clear();
    eksport.tampilTanggal.clear();
    // An empty export list fails here with its own message, before the list logic's check sees an
    // empty column list.
    if (d.kolomEksportSemua.isEmpty()) return gagal(QStringLiteral("kolom eksport wajib ada"));
    if (!Lists::sah(eksport, galat)) return false;
    if (!Schema::namaSah(d.awalanHak)) return gagal(QStringLiteral("awalan hak tidak sah"));
    if (!d.buatInput) return gagal(QStringLiteral("jendela input wajib ada"));
    return true;
}

Lists::Deskripsi deskripsi(const DeskriptorDaftar& d) {
    Lists::Deskripsi x;
    x.tabel = d.tabel;
    x.kunci = d.kunci;
    x.kunciTetap = true;  // a transaction's number: drawn once, kept by every change
    // Rows are ordered by the key alone.
    x.urut = {d.kunci};
    x.kolom = d.kolom;
    // Only the columns of the filters and totals go to the list logic; their captions stay in the
    // descriptor for the report.
    for (const FilterDaftar& f : d.filter) x.filter << f.kolom;
    x.cari = d.kolomCari;
    x.kolomTanggal = d.kolomRentang;
    for (const TotalDaftar& t : d.total) x.total << t.kolom;
    x.tampilTanggal = d.kolomTanggal;
    return x;
}

Lists::Rentang rentangAwal(const DeskriptorDaftar& d, const QDate& hariIni) {
    // With the defaults 30 and 0, opening on the 15th of July gives the 15th of June to the 15th
    // of July.
    return {hariIni.addDays(-d.rentangMundur), hariIni.addDays(d.rentangMaju)};
}

bool ada(QSqlDatabase db, const DeskriptorDaftar& d, const QString& kunci, bool* ok) {
    const Db::TungguBaca tunggu(db);
    bool terbaca = false;
    bool ketemu = false;
    // A descriptor that fails sah runs no statement: *ok is false and the row counts as absent,
    // just as when the table cannot be read.
    if (sah(d)) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(Schema::kutip(d.tabel), Schema::kutip(d.kunci)));
        q.addBindValue(kunci);
        terbaca = q.exec();
        ketemu = terbaca && q.next();
    }
    if (ok) *ok = terbaca;
    return ketemu;
}

Lists::Kueri kueriEksportSemua(const DeskriptorDaftar& d) {
    // A descriptor that fails sah gives an empty Kueri.
    if (!sah(d)) return {};
    const QString k = Schema::kutip(d.kunci);
    const QString pilih = Schema::kutipDaftar(d.kolomEksportSemua);
    // Rows with an empty key are left out; a Null key is left out too, because comparing Null
    // yields no true.
    const QString syarat = QStringLiteral("%1 <> ''").arg(k);
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4").arg(pilih, Schema::kutip(d.tabel), syarat, k),
            {},
            {.pilih = pilih, .tabel = d.tabel, .syarat = syarat, .kunci = d.kunci, .kunciTetap = true}};
}

QStringList barisAtasEksportDaftar(const QStringList& header, const QDate& dari, const QDate& sampai) {
    const QLocale l = localeTetap();
    // A fixed month-first pattern with no leading zeros, independent of the user's settings.
    const QString f = QStringLiteral("M/d/yyyy");
    // value() gives an empty string for a missing line, so fewer than three header lines still
    // yield six lines.
    return {header.value(0),
            header.value(1),
            header.value(2),
            QStringLiteral("  "),
            QStringLiteral("Mulai Tgl:") + l.toString(dari, f) + QStringLiteral("  Sampai Tgl:") + l.toString(sampai, f),
            QStringLiteral("  ")};
}

QStringList namaKolomEksportDaftar(const DeskriptorDaftar& d) {
    // mid(0, 2) gives the first two captions, or fewer when the list has fewer columns.
    return d.judulEksportLengkap ? d.kolom : d.kolom.mid(0, 2);
}

Lists::KepalaLaporan kepalaLaporan(const DeskriptorDaftar& d, const QStringList& teksFilter,
                                   const std::optional<Lists::Rentang>& rentang, const QStringList& teksTotal) {
    Lists::KepalaLaporan k = Lists::kepalaLaporan(d.judulLaporan());
    k.transaksi = true;
    if (rentang) k.rentang = std::make_pair(rentang->dari, rentang->sampai);
    for (int i = 0; i < d.filter.size(); ++i)
        if (d.filter[i].diLaporan) k.filter.append({d.filter[i].label, teksFilter.value(i)});
    for (int i = 0; i < d.total.size(); ++i) k.total.append({d.total[i].label, teksTotal.value(i)});
    return k;
}

QString teksTotal(qint64 nilai) { return localeTetap().toString(nilai); }

}  // namespace Transaksi
