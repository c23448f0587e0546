/*
 * Runs the master-data windows' queries and saves. Lists and searches build a Lists::Deskripsi
 * from the descriptor with deskripsiDaftar and hand it to the Lists module, so the fill, the
 * search, the filter items and the export share one description. Saves go through dalamUnit, whose
 * callback first asks kodeDipakai whether another row holds the Kode, then writes with
 * jalankanSatu. The callback either records its own refusal or lets the unit fail, and a recorded
 * refusal becomes the result before the database's reason does.
 */
#include "masterdata/MasterData.h"

#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Nomor.h"
#include "core/Schema.h"
#include "core/TeksUang.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "lists/Laporan.h"
#include "ui/Kategori.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace Master {

namespace {

QString k(const QString& nama) { return Schema::kutip(nama); }

QString daftarKolom(const QStringList& kolom) { return Schema::kutipDaftar(kolom); }

// A box's text, never Null: an empty box stores an empty text.
QString teksKotak(const Nilai& n, const QString& kolom) {
    const QString v = n.value(kolom);
    // A column absent from nilai comes back as a null text; it is bound as "" as well, so a box
    // never yields SQL NULL.
    return v.isNull() ? QStringLiteral("") : v;
}

QStringList kolomIsian(const Deskriptor& d) {
    QStringList out;
    for (const Isian& i : d.isian) out << i.kolom;
    return out;
}

HasilSimpan hasil(Status s, const QString& pesan = QString()) {
    HasilSimpan h;
    h.status = s;
    h.ok = s == Status::Ok;
    h.pesan = pesan;
    // A code taken by another row or gone meanwhile is the code box's fault.
    if (s == Status::Duplikat || s == Status::TidakAda) h.kolom = QStringLiteral("Kode");
    return h;
}

// A write the database skipped without an error (a trigger's RAISE(IGNORE)).
QString tidakDitulis(const QString& kode) {
    return QStringLiteral("Database tidak menulis data dengan kode %1.").arg(kode);
}

HasilSimpan gagalDb(const QString& galat) {
    return hasil(Status::Gagal, QStringLiteral("Data tidak bisa disimpan.\n\n") + Db::pesanGalat(galat));
}

}  // namespace

namespace {

// Shared by the fill and the search, which differ only in the Permintaan; ok is written before the
// rows are moved out of the result.
Lists::TabelTeks baris(QSqlDatabase db, const Deskriptor& d, const Lists::Permintaan& p, bool* ok) {
    Lists::Hasil h = Lists::jalankan(db, deskripsiDaftar(d), p);
    if (ok) *ok = h.ok;
    return std::move(h.baris);
}

}  // namespace

Lists::Deskripsi deskripsiDaftar(const Deskriptor& d) {
    Lists::Deskripsi l;
    l.tabel = d.tabel;
    l.kunci = QStringLiteral("Kode");
    l.urut = {QStringLiteral("Kode")};
    l.kolom = d.kolom;
    // Filter columns keep d.filter's order, so the i-th filter text belongs to d.filter[i].
    for (const Filter& f : d.filter) l.filter << f.kolom;
    l.cari = d.kolomCari;
    return l;
}

Lists::Kueri kueriIsi(const Deskriptor& d, const QStringList& teksFilter) {
    // The export runs the very statement of the fill.
    return Lists::susun(deskripsiDaftar(d), Lists::Permintaan::isi(teksFilter));
}

Lists::TabelTeks isi(QSqlDatabase db, const Deskriptor& d, const QStringList& teksFilter, bool* ok) {
    return baris(db, d, Lists::Permintaan::isi(teksFilter), ok);
}

Lists::TabelTeks cari(QSqlDatabase db, const Deskriptor& d, const QString& teks, bool* ok) {
    return baris(db, d, Lists::Permintaan::cari(teks), ok);
}

QStringList itemFilter(QSqlDatabase db, const Deskriptor& d, const QString& kolom) {
    return Lists::itemFilter(db, deskripsiDaftar(d), kolom);
}

QStringList itemSumber(QSqlDatabase db, const Sumber& s, bool* ok, QString* galat) {
    if (ok) *ok = true;
    if (!s.dariTabel()) return s.tetap;
    return Kategori::pilihan(db, s.tabel, s.kolom, s.distinct, ok, galat);
}

bool bacaBaris(QSqlDatabase db, const Deskriptor& d, const QString& kode, Nilai* nilai, QString* galat) {
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    // The select list is d.kolom, so q.value(i) below belongs to d.kolom[i]; ORDER BY rowid picks
    // the earliest stored row when several share the Kode.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                  .arg(daftarKolom(d.kolom), k(d.tabel), k(QStringLiteral("Kode"))));
    q.addBindValue(kode);
    if (!q.exec()) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return false;
    }
    // No row gives false with *galat unwritten, which is how a caller tells a missing row from a
    // failed query.
    if (!q.next()) return false;
    if (nilai) {
        // Cleared first, so keys left from an earlier read cannot survive into this row.
        nilai->clear();
        for (int i = 0; i < d.kolom.size(); ++i) nilai->insert(d.kolom[i], q.value(i).toString());
    }
    return true;
}

Hasil periksa(const Deskriptor& d, Nilai& nilai) {
    const auto gagal = [](const QString& pesan, const QString& kolom) { return Hasil::tolak(pesan, kolom); };
    for (const Isian& i : d.isian) {
        // v is a reference into nilai, so an amount rewritten below stays in nilai for the save.
        QString& v = nilai[i.kolom];
        // Boxes are checked in d.isian order and the first failure returns, so an empty required
        // Nama gives "Isikan Nama" with Nama as the column to focus.
        if (i.wajib && v.isEmpty()) return gagal(QStringLiteral("Isikan ") + i.kolom, i.kolom);
        if (v.size() > 250)
            return gagal(i.kolom + QStringLiteral(" terlalu panjang (paling banyak 250 karakter)"), i.kolom);
        QString pesan;
        if (i.uang && !Angka::rapikanUang(i.kolom, v, &pesan)) return gagal(pesan, i.kolom);
    }
    // The descriptor's own check runs only after every box has passed, sees the values as
    // rewritten, and names its column itself.
    if (d.periksa) {
        QString pesan, kolom;
        if (!d.periksa(nilai, &pesan, &kolom)) return gagal(pesan, kolom);
    }
    return Hasil::lolos();
}

namespace {

// A save in a unit of its own. tulis(unit, &tolak) writes and returns whether it could; it
// stops with a refusal of its own (a code taken or gone) in tolak, or lets the unit fail with
// the database's reason. Nothing is stored unless the whole went through.
template <typename Tulis>
HasilSimpan dalamUnit(QSqlDatabase db, Tulis&& tulis) {
    // Set by the callback when it refuses on its own (a code taken or gone); left empty when the
    // database failed.
    std::optional<HasilSimpan> tolak;
    QString galat;
    if (Db::dalamUnit(db, [&](Db::UnitKerja& unit) { return tulis(unit, &tolak); }, &galat))
        return hasil(Status::Ok);
    // A refusal set by the callback is returned as it is; only without one does the unit's reason
    // become a Gagal result.
    return tolak ? *tolak : gagalDb(galat);
}

// *dipakai: a row other than `kecuali` (any row without it) holds this code. False, with the
// unit failed, when the question could not be asked.
bool kodeDipakai(Db::UnitKerja& unit, const Deskriptor& d, const QString& kode, std::optional<qint64> kecuali,
                 bool* dipakai) {
    QSqlQuery cek(unit.db());
    // With kecuali, the row being edited is left out by its rowid, so a row keeping its own Kode
    // is not counted as taken.
    const QString sql = kecuali ? QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND rowid <> ? LIMIT 1")
                                : QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1");
    QVariantList nilai{kode};
    if (kecuali) nilai << *kecuali;
    if (!unit.jalankan(cek, sql.arg(k(d.tabel), k(QStringLiteral("Kode"))), nilai)) return false;
    *dipakai = cek.next();
    return true;
}

}  // namespace

HasilSimpan simpanBaru(QSqlDatabase db, const Deskriptor& d, const Nilai& nilai) {
    const QStringList kolom = kolomIsian(d);
    const QString kode = nilai.value(QStringLiteral("Kode"));
    return dalamUnit(db, [&](Db::UnitKerja& unit, std::optional<HasilSimpan>* tolak) {
        bool dipakai = false;
        if (!kodeDipakai(unit, d, kode, std::nullopt, &dipakai)) return false;
        // A stored code stops the unit before any write; hasil() marks Kode as the column at
        // fault.
        if (dipakai) {
            *tolak = hasil(Status::Duplikat,
                           QStringLiteral("Kode %1 sudah ada. Data tidak disimpan; gunakan kode lain.").arg(kode));
            return false;
        }
        QVariantList isi;
        // Every box is bound, a missing one as "", with one placeholder per column: three columns
        // give "?, ?, ?".
        for (const QString& c : kolom) isi << teksKotak(nilai, c);
        QSqlQuery ins(unit.db());
        // tidakDitulis(kode) is the reason handed over for a write that changed no row.
        return unit.jalankanSatu(ins,
                                 QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(k(d.tabel), daftarKolom(kolom),
                                          QStringList(kolom.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                                 isi, QString(), tidakDitulis(kode));
    });
}

HasilSimpan simpanUbah(QSqlDatabase db, const Deskriptor& d, const QString& kodeLama, const Nilai& nilai,
                       const QStringList& kolomTulis) {
    // The names written still come from the descriptor alone.
    QStringList kolom;
    // Only descriptor columns are ever written, and Kode is always among them. For boxes Kode,
    // Nama and Saldo with kolomTulis {Nama}, Kode and Nama are set and Saldo keeps what is stored.
    for (const QString& c : kolomIsian(d))
        if (kolomTulis.isEmpty() || c == QLatin1String("Kode") || kolomTulis.contains(c)) kolom << c;
    const QString kode = nilai.value(QStringLiteral("Kode"));
    return dalamUnit(db, [&](Db::UnitKerja& unit, std::optional<HasilSimpan>* tolak) {
        QSqlQuery cari(unit.db());
        // The row is found by the old code with the same earliest-rowid rule as bacaBaris, so the
        // dialog edits the row it read.
        if (!unit.jalankan(cari,
                           QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                               .arg(k(d.tabel), k(QStringLiteral("Kode"))),
                           {kodeLama}))
            return false;
        if (!cari.next()) {
            *tolak = hasil(Status::TidakAda,
                           QStringLiteral("Data dengan kode %1 tidak ditemukan lagi (mungkin sudah dihapus). "
                                          "Data tidak disimpan.")
                               .arg(kodeLama));
            return false;
        }
        // From here on the rowid, not the code, identifies the row, since the code itself may
        // change.
        const qint64 rowid = cari.value(0).toLongLong();
        cari.finish();

        bool dipakai = false;
        // The new code is checked against every other row, so an unchanged code on this row
        // passes.
        if (!kodeDipakai(unit, d, kode, rowid, &dipakai)) return false;
        if (dipakai) {
            *tolak = hasil(Status::Duplikat,
                           QStringLiteral("Kode %1 sudah dipakai data lain. Data tidak disimpan; gunakan kode lain.")
                               .arg(kode));
            return false;
        }

        QStringList set;
        QVariantList isi;
        for (const QString& c : kolom) {
            set << QStringLiteral("%1 = ?").arg(k(c));
            isi << teksKotak(nilai, c);
        }
        isi << rowid;
        QSqlQuery upd(unit.db());
        return unit.jalankanSatu(
            upd, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(k(d.tabel), set.join(QStringLiteral(", "))), isi,
            QString(), tidakDitulis(kodeLama));
    });
}

QString kodeOtomatis(const QString& prefix, const QString& nomor) { return prefix + empatDigit(nomor); }

std::optional<QString> tarikKode(const QString& kunciNomor, bool naik, QString* galat) {
    const QString prefix = BacaIni(kunciNomor);
    // The prefix is read before the counter moves; naik selects NomorNaik, else NomorTurun, and
    // galat is passed on to them.
    const std::optional<QString> n = naik ? NomorNaik(kunciNomor, galat) : NomorTurun(kunciNomor, galat);
    if (!n) return std::nullopt;
    return kodeOtomatis(prefix, *n);
}

Lists::KepalaLaporan kepalaMaster(const Deskriptor& d, const QStringList& teksFilter) {
    Lists::KepalaLaporan k = Lists::kepalaLaporan(d.judul());
    // Each filter column is paired with the text at its index, and a missing text is empty: two
    // filters with one text show the second as "".
    for (int i = 0; i < d.filter.size(); ++i) k.filter.append({d.filter[i].kolom, teksFilter.value(i)});
    return k;
}

bool eksportHtml(const Deskriptor& d, const QStringList& teksFilter, Lists::SumberBaris& baris, QString* path,
                 QString* galat) {
    return Lists::eksportHtml(d.fileHtml(), kepalaMaster(d, teksFilter), baris, path, galat);
}

}  // namespace Master
