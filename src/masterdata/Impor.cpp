/*
 * Imports sheet rows into a master table as one unit of database work. petakan puts each row's
 * cells in the descriptor's column order, impor runs a Jalan over the rows inside Db::dalamUnit,
 * and ringkasan turns the HasilImpor into the message shown. For each row, Jalan takes the trimmed
 * non-empty cells as a column bitmask, checks them, and finds the stored row by Kode, or by
 * case-folded Nama in UpdateKolom2 mode. It then updates or inserts through Penulis, which keeps
 * one prepared statement per bitmask. Refused rows are counted; a failure that ends the
 * transaction makes impor report only its cause.
 */
#include "masterdata/Impor.h"

#include "core/TeksUang.h"
#include "masterdata/MasterData.h"

#include "core/GalatDb.h"
#include "core/Schema.h"
#include "core/UnitKerja.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <map>
#include <memory>

namespace Master {

namespace {

// Only this many refusal reasons are kept; ringkasan reports the rest as a count.
constexpr int kAlasanMaks = 10;

QString k(const QString& nama) { return Schema::kutip(nama); }


// Prepared statements of one run, one per set of columns written.
class Penulis {
public:
    Penulis(QSqlDatabase db, const Deskriptor& d) : db_(db), d_(d) {}

    // Bit i of topeng stands for d_.kolom[i], and each distinct mask's statement is built once and
    // reused. Example: kolom Kode, Nama, Alamat with topeng 0b101 gives INSERT INTO t (Kode,
    // Alamat) VALUES (?, ?).
    QSqlQuery* sisip(quint32 topeng) {
        auto& q = sisip_[topeng];
        if (!q) {
            QStringList kol, tanda;
            for (int i = 0; i < d_.kolom.size(); ++i)
                if (topeng & (1u << i)) {
                    kol << k(d_.kolom[i]);
                    tanda << QStringLiteral("?");
                }
            q = std::make_unique<QSqlQuery>(db_);
            q->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(k(d_.tabel), kol.join(QStringLiteral(", ")), tanda.join(QStringLiteral(", "))));
        }
        return q.get();
    }

    // The SET list follows the mask in column order, and the rowid is the last value bound.
    QSqlQuery* ubah(quint32 topeng) {
        auto& q = ubah_[topeng];
        if (!q) {
            QStringList set;
            for (int i = 0; i < d_.kolom.size(); ++i)
                if (topeng & (1u << i)) set << QStringLiteral("%1 = ?").arg(k(d_.kolom[i]));
            q = std::make_unique<QSqlQuery>(db_);
            q->prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(k(d_.tabel), set.join(QStringLiteral(", "))));
        }
        return q.get();
    }

private:
    QSqlDatabase db_;
    // Held by reference, so the descriptor passed to impor must outlive the run.
    const Deskriptor& d_;
    std::map<quint32, std::unique_ptr<QSqlQuery>> sisip_, ubah_;
};

// One run of the import inside its unit: the lookups it prepares once, then each row checked,
// matched with a stored row and written, or refused with its reason.
class Jalan {
public:
    // *sebab takes the database's own words when the run must end with nothing stored.
    Jalan(Db::UnitKerja& unit, const Deskriptor& d, ModeImpor mode, bool bolehUbah, HasilImpor* h, QString* sebab)
        : unit_(unit), d_(d), modeNama_(mode == ModeImpor::UpdateKolom2), bolehUbah_(bolehUbah), h_(*h),
          sebab_(*sebab), cariKode_(unit.db()), kodeLain_(unit.db()), tulis_(unit.db(), d) {}

    // Prepares the lookups and, by name, reads the stored names. False when the run must end.
    bool siapkan();
    // Checks and writes one row ("NO" no). False when the run must end.
    bool baris(int no, const QStringList& sel);

private:
    quint32 ambilNilai(const QStringList& sel, Nilai* nilai) const;
    QString alasanTolak(Nilai& nilai) const;
    bool cariRowid(const QString& kode, qint64* rowid);
    bool cocokkan(int no, const QString& kode, const QString& nama, qint64* rowid, bool* ada);
    bool ubah(int no, const Nilai& nilai, quint32 topeng, const QString& kode, const QString& nama, qint64 rowid);
    bool tambah(int no, const Nilai& nilai, quint32 topeng, const QString& kode, const QString& nama);
    bool jalankan(QSqlQuery* q, int no, bool* tertulis);
    void tolak(int no, const QString& alasan);

    Db::UnitKerja& unit_;
    const Deskriptor& d_;
    const bool modeNama_;
    const bool bolehUbah_;
    HasilImpor& h_;
    QString& sebab_;
    QSqlQuery cariKode_;
    QSqlQuery kodeLain_;
    Penulis tulis_;
    // By name: the first stored row of each name, read once (a name has no index).
    QHash<QString, qint64> perNama_;
};

// cariKode_ finds the lowest rowid holding a Kode. kodeLain_ asks whether any row other than a
// given rowid holds a Kode.
bool Jalan::siapkan() {
    cariKode_.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                          .arg(k(d_.tabel), k(QStringLiteral("Kode"))));
    kodeLain_.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND rowid <> ? LIMIT 1")
                          .arg(k(d_.tabel), k(QStringLiteral("Kode"))));
    if (!modeNama_) return true;
    QSqlQuery q(unit_.db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(k(QStringLiteral("Nama")), k(d_.tabel)))) {
        sebab_ = q.lastError().text();
        return false;
    }
    // With ORDER BY rowid and the contains check, each folded name keeps the earliest row that has
    // it.
    while (q.next()) {
        // A null Nama is never put in the map, so no sheet row can match such a row by name.
        if (q.value(1).isNull()) continue;
        const QString key = Schema::lipatNocase(q.value(1).toString());
        if (!perNama_.contains(key)) perNama_.insert(key, q.value(0).toLongLong());
    }
    return true;
}

void Jalan::tolak(int no, const QString& alasan) {
    ++h_.ditolak;
    // The count always rises. Example: 13 refusals keep 10 reasons, and ringkasan adds "... dan 3
    // baris lain".
    if (h_.alasan.size() < kAlasanMaks) h_.alasan << QStringLiteral("Baris NO %1: %2").arg(no).arg(alasan);
}

// The row's trimmed non-empty cells by column, and which columns they fill (0: an empty row).
quint32 Jalan::ambilNilai(const QStringList& sel, Nilai* nilai) const {
    // sel.value(i) gives an empty text for a missing cell, so a short row only leaves its later
    // columns unfilled.
    quint32 topeng = 0;
    for (int i = 0; i < d_.kolom.size(); ++i) {
        const QString v = sel.value(i).trimmed();
        if (v.isEmpty()) continue;
        nilai->insert(d_.kolom[i], v);
        topeng |= 1u << i;
    }
    return topeng;
}

// Why the row's values are refused (empty when they pass): length, amounts, the descriptor's
// own checks.
QString Jalan::alasanTolak(Nilai& nilai) const {
    // The loop stops at the first reason. Money columns pass through Angka::rapikanUang, which may
    // set alasan.
    QString alasan;
    for (auto it = nilai.begin(); it != nilai.end() && alasan.isEmpty(); ++it) {
        if (it.value().size() > 250)
            alasan = it.key() + QStringLiteral(" lebih dari 250 karakter");
        else if (const Isian* is = d_.isianKolom(it.key()); is && is->uang)
            Angka::rapikanUang(it.key(), it.value(), &alasan);
    }
    // The descriptor's own check runs only when every value passed. A false result that gives no
    // reason still refuses the row, as "ditolak".
    if (alasan.isEmpty() && d_.periksa) {
        QString kolom;
        if (!d_.periksa(nilai, &alasan, &kolom) && alasan.isEmpty()) alasan = QStringLiteral("ditolak");
    }
    return alasan;
}

bool Jalan::cariRowid(const QString& kode, qint64* rowid) {
    // A failed exec reads as not found. finish() releases the query so it can be bound again for
    // the next row.
    cariKode_.addBindValue(kode);
    if (!cariKode_.exec()) return false;
    const bool ada = cariKode_.next();
    if (ada) *rowid = cariKode_.value(0).toLongLong();
    cariKode_.finish();
    return ada;
}

// The stored row the sheet's row matches, by name or by code. False when the row is refused
// for an empty key.
bool Jalan::cocokkan(int no, const QString& kode, const QString& nama, qint64* rowid, bool* ada) {
    // Matching by name uses perNama_, not the table, so rows inserted earlier in this run are seen
    // only because tambah adds them.
    if (modeNama_) {
        if (nama.isEmpty()) {
            tolak(no, QStringLiteral("Nama kosong"));
            return false;
        }
        auto it = perNama_.constFind(Schema::lipatNocase(nama));
        *ada = it != perNama_.constEnd();
        if (*ada) *rowid = it.value();
        return true;
    }
    if (kode.isEmpty()) {
        tolak(no, QStringLiteral("Kode kosong"));
        return false;
    }
    *ada = cariRowid(kode, rowid);
    return true;
}

// Runs a row's write. A statement refused on its own refuses its row; one that ended the
// database's transaction ends the run. A write the database skipped (a trigger) refuses its row
// too: only a row really written is counted.
bool Jalan::jalankan(QSqlQuery* q, int no, bool* tertulis) {
    *tertulis = false;
    if (!q->exec()) {
        // The unit is no longer active, so the transaction has ended. The run stops and keeps the
        // database's words as the cause.
        if (!unit_.masihAktif()) {
            sebab_ = q->lastError().text();
            return false;
        }
        tolak(no, q->lastError().text());
        return true;
    }
    // A successful statement that changed no row (for example, one a trigger skipped) is refused
    // rather than counted.
    if (q->numRowsAffected() != 1) {
        tolak(no, QStringLiteral("database tidak menulis baris apa pun"));
        return true;
    }
    *tertulis = true;
    return true;
}

bool Jalan::ubah(int no, const Nilai& nilai, quint32 topeng, const QString& kode, const QString& nama, qint64 rowid) {
    if (!bolehUbah_) {
        tolak(no, QStringLiteral("data %1 sudah ada dan Anda tidak punya hak mengubah data").arg(modeNama_ ? nama : kode));
        return true;
    }
    // A row matched by name may carry a Kode that another row already holds. In code mode the Kode
    // is the matched row's own. If kodeLain_ fails to run, bentrok stays false and the update goes
    // ahead.
    if (!kode.isEmpty() && modeNama_) {
        kodeLain_.addBindValue(kode);
        kodeLain_.addBindValue(rowid);
        const bool bentrok = kodeLain_.exec() && kodeLain_.next();
        kodeLain_.finish();
        if (bentrok) {
            tolak(no, QStringLiteral("Kode %1 sudah dipakai data lain").arg(kode));
            return true;
        }
    }
    // Values are bound in the same column order the mask used to prepare the statement, with the
    // rowid last.
    QSqlQuery* q = tulis_.ubah(topeng);
    for (int i = 0; i < d_.kolom.size(); ++i)
        if (topeng & (1u << i)) q->addBindValue(nilai.value(d_.kolom[i]));
    q->addBindValue(rowid);
    bool tertulis = false;
    if (!jalankan(q, no, &tertulis)) return false;
    if (tertulis) ++h_.diubah;
    return true;
}

bool Jalan::tambah(int no, const Nilai& nilai, quint32 topeng, const QString& kode, const QString& nama) {
    // A new row needs a Kode even when matching by name.
    if (kode.isEmpty()) {
        tolak(no, QStringLiteral("Kode kosong"));
        return true;
    }
    qint64 lain = -1;
    // In code mode, cocokkan has already found no row with this Kode. In name mode it is checked
    // here.
    if (modeNama_ && cariRowid(kode, &lain)) {
        tolak(no, QStringLiteral("Kode %1 sudah dipakai data lain").arg(kode));
        return true;
    }
    QSqlQuery* q = tulis_.sisip(topeng);
    for (int i = 0; i < d_.kolom.size(); ++i)
        if (topeng & (1u << i)) q->addBindValue(nilai.value(d_.kolom[i]));
    bool tertulis = false;
    if (!jalankan(q, no, &tertulis)) return false;
    if (!tertulis) return true;
    ++h_.ditambah;
    // Recording the new name makes a later sheet row with the same name update this row instead of
    // inserting a second one.
    if (modeNama_ && !nama.isEmpty()) perNama_.insert(Schema::lipatNocase(nama), q->lastInsertId().toLongLong());
    return true;
}

// Steps in order: skip an empty row, check its values, match it, then update or insert. A false
// result only ever means the run must end.
bool Jalan::baris(int no, const QStringList& sel) {
    Nilai nilai;
    const quint32 topeng = ambilNilai(sel, &nilai);
    if (topeng == 0) return true;  // an empty sheet row holds nothing to import
    if (const QString alasan = alasanTolak(nilai); !alasan.isEmpty()) {
        tolak(no, alasan);
        return true;
    }
    const QString kode = nilai.value(QStringLiteral("Kode"));
    const QString nama = nilai.value(QStringLiteral("Nama"));
    qint64 rowid = -1;
    bool ada = false;
    if (!cocokkan(no, kode, nama, &rowid, &ada)) return true;
    return ada ? ubah(no, nilai, topeng, kode, nama, rowid) : tambah(no, nilai, topeng, kode, nama);
}

}  // namespace

// The order matches ModeImpor (0 Normal, 1 UpdateKolom1, 2 UpdateKolom2), and modeDariTeks relies
// on it.
const QStringList& teksMode() {
    static const QStringList m = {QStringLiteral("NORMAL"), QStringLiteral("UPDATE COLOM 1 BASED"),
                                  QStringLiteral("UPDATE COLOM 2 BASED")};
    return m;
}

// The text is trimmed and compared without regard to case; any other text gives nullopt.
std::optional<ModeImpor> modeDariTeks(const QString& teks) {
    const QString t = teks.trimmed();
    const QStringList& m = teksMode();
    if (t.compare(m[0], Qt::CaseInsensitive) == 0) return ModeImpor::Normal;
    if (t.compare(m[1], Qt::CaseInsensitive) == 0) return ModeImpor::UpdateKolom1;
    if (t.compare(m[2], Qt::CaseInsensitive) == 0) return ModeImpor::UpdateKolom2;
    return std::nullopt;
}

// Each descriptor column takes the first header equal to it, trimmed and ignoring case. Columns
// with no header get empty cells. Example: kolom Kode, Nama and header "nama", "KODE " give posisi
// [1, 0], so the row ["Ani", "K1"] becomes ["K1", "Ani"].
QList<QStringList> petakan(const Deskriptor& d, const QStringList& header, const QList<QStringList>& baris) {
    QList<int> posisi;
    for (const QString& kol : d.kolom) {
        int p = -1;
        for (int i = 0; i < header.size(); ++i)
            if (header[i].trimmed().compare(kol, Qt::CaseInsensitive) == 0) {
                p = i;
                break;
            }
        posisi << p;
    }
    QList<QStringList> out;
    out.reserve(baris.size());
    for (const QStringList& b : baris) {
        QStringList sel;
        sel.reserve(posisi.size());
        for (int p : posisi) sel << (p >= 0 ? b.value(p) : QString());
        out.append(std::move(sel));
    }
    return out;
}

HasilImpor impor(QSqlDatabase db, const Deskriptor& d, const QList<QStringList>& baris, ModeImpor mode,
                 bool bolehUbah) {
    HasilImpor h;
    QString sebab, galat;
    const bool ok = Db::dalamUnit(
        db,
        [&](Db::UnitKerja& unit) {
            // Without an active unit there is no transaction to run in.
            if (!unit.aktif()) return false;
            Jalan jalan(unit, d, mode, bolehUbah, &h, &sebab);
            if (!jalan.siapkan()) return false;
            // Rows are numbered from 1 for the NO shown in reasons.
            for (int n = 0; n < baris.size(); ++n)
                if (!jalan.baris(n + 1, baris[n])) return false;
            return true;
        },
        &galat);
    // On success the counts and reasons are returned as gathered.
    if (ok) return h;
    // Nothing of the run is kept: only the cause is reported.
    HasilImpor g;
    // The counts of a failed run are dropped. Jalan's own cause is preferred over the error
    // reported by dalamUnit.
    g.gagal = true;
    g.galat = sebab.isEmpty() ? galat : sebab;
    return g;
}

QString ringkasan(const HasilImpor& h) {
    if (h.gagal)
        return QStringLiteral("Import gagal, tidak ada data yang disimpan.\n") + Db::pesanGalat(h.galat);
    // A run with nothing refused ends after the three counts.
    QString s = QStringLiteral("Import sudah dilakukan    ");
    s += QStringLiteral("\n\nDitambah: %1\nDiubah: %2\nDitolak: %3").arg(h.ditambah).arg(h.diubah).arg(h.ditolak);
    if (!h.alasan.isEmpty()) {
        s += QStringLiteral("\n\n") + h.alasan.join(QLatin1Char('\n'));
        if (h.ditolak > h.alasan.size())
            s += QStringLiteral("\n... dan %1 baris lain").arg(h.ditolak - int(h.alasan.size()));
    }
    return s;
}

}  // namespace Master
