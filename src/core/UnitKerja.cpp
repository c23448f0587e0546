#include "core/UnitKerja.h"

#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/KursorTunggu.h"
#include "core/TungguDb.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <sqlite3.h>

namespace Db {

// What the units open on one connection share.
struct UnitKerja::Bersama {
    int kedalaman = 0;
    bool gagal = false;
    bool mulai = false;     // BEGIN succeeded
    bool menunggu = false;  // BEGIN or COMMIT waits for the file
    QString sebab;
    bool menulis = false;   // the transaction stands, counted in penulisProgram()
};

namespace {

// Transactions standing on the connections of this program (the window's, the bill run's), so
// that a save refused for a held file can tell this program's work from another copy's.
std::atomic<int>& penulisProgram() {
    static std::atomic<int> n{0};
    return n;
}

void aturMenulis(UnitKerja::Bersama& b, bool ya) {
    if (b.menulis != ya) penulisProgram().fetch_add(ya ? 1 : -1);
    b.menulis = ya;
}

// The open unit of each connection, by connection name. A connection belongs to the thread
// that opened it (the bill run writes on a thread of its own), so each thread keeps its own.
QHash<QString, std::weak_ptr<UnitKerja::Bersama>>& terbukaPerKoneksi() {
    thread_local QHash<QString, std::weak_ptr<UnitKerja::Bersama>> h;
    return h;
}

// BEGIN or COMMIT on the connection's own handle, tried again while another connection holds
// the file (the window keeps answering meanwhile); the cause in *sebab when it failed.
bool langkahTransaksi(UnitKerja::Bersama& b, sqlite3* h, const char* sql, QString* sebab) {
    // A COMMIT that waits holds the write lock (and, once refused, the pending lock that keeps new
    // readers out): it is tried on even while a box raised during the wait stands, and when the
    // busy time passes first the transaction is rolled back there and then, so no other copy is
    // kept from the file until that box is answered.
    std::function<void()> lepas;
    if (qstrcmp(sql, "COMMIT") == 0)
        lepas = [&b, h] {
            sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
            b.mulai = false;
        };
    b.menunggu = true;
    const int rc = cobaSampaiBebas(
        h,
        [&] {
            const int r = sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
            if (r != SQLITE_OK) *sebab = QString::fromUtf8(sqlite3_errmsg(h));
            return r;
        },
        lepas);
    b.menunggu = false;
    if (rc == SQLITE_OK) return true;
    // Whether the file is held by another copy of the program or by work of this one.
    const int sendiri = penulisProgram().load() - (b.menulis ? 1 : 0);
    if ((rc & 0xff) == SQLITE_BUSY) *sebab = sebabTerkunci(*sebab, sendiri > 0);
    return false;
}

// The query's error (SQLite's own words) after the caller's words for what failed.
QString sebabQuery(const QSqlQuery& q, const QString& konteks) {
    const QString teks = teksGalat(q.lastError());
    return konteks.isEmpty() ? teks : konteks + QStringLiteral(": ") + teks;
}

}  // namespace

UnitKerja::UnitKerja(QSqlDatabase db) : db_(std::move(db)) {
    auto& peta = terbukaPerKoneksi();
    const auto ada = peta.value(db_.connectionName()).lock();
    if ((ada && ada->menunggu) || (!ada && sedangMenunggu())) {
        // Something the window ran while a save or a read waits for the file: it must not slip
        // into that save's transaction, which has not begun (or is committing), nor start a wait
        // of its own inside that one.
        b_ = std::make_shared<Bersama>();
        b_->kedalaman = 1;
        gagal(QStringLiteral("Penyimpanan lain sedang menunggu database. Tunggu sebentar, lalu coba lagi."));
        return;
    }
    if (ada) {
        b_ = ada;
        ++b_->kedalaman;
        return;
    }
    // The shared connection is opened again on a file put back at its path before this unit
    // stands: the schema upkeep of that opening then makes what the file lacks in units of its own,
    // each waiting for a held file with the window answering, rather than joining this unit, which
    // has not begun, as bare statements that sleep inside SQLite.
    QString galatPulih;
    const bool pulih = db_.connectionName() != QLatin1String(kNamaKoneksi) || pulihkanKoneksi(&galatPulih);
    b_ = std::make_shared<Bersama>();
    b_->kedalaman = 1;
    luar_ = true;
    peta.insert(db_.connectionName(), b_);
    if (!pulih) {
        gagal(galatPulih);
        return;
    }
    // The program's database is SQLite: its own handle begins and commits, so a wait for the file
    // can be tried again without sleeping inside SQLite.
    sqlite3* h = handelSqlite(db_);
    if (!h) {
        gagal(QStringLiteral("Database tidak terbuka"));
        return;
    }
    // The window looks busy, not frozen, while BEGIN waits for another copy of the program.
    App::KursorTunggu tunggu;
    QString sebab;
    b_->mulai = langkahTransaksi(*b_, h, "BEGIN IMMEDIATE", &sebab);
    if (!b_->mulai) gagal(sebab);
    aturMenulis(*b_, b_->mulai);
}

UnitKerja::~UnitKerja() {
    if (!selesai_ && !luar_) gagal(QStringLiteral("Penulisan tidak selesai"));
    --b_->kedalaman;
    if (!luar_) return;
    // A COMMIT refused or a step that failed half way: the transaction must not outlive the unit,
    // it would hold the file against every other copy.
    if (!selesai_ && b_->mulai) QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    aturMenulis(*b_, false);
    terbukaPerKoneksi().remove(db_.connectionName());
}

bool UnitKerja::aktif() const { return !b_->gagal && !selesai_; }

bool UnitKerja::gagal(const QString& sebab) {
    if (!b_->gagal) {
        b_->gagal = true;
        b_->sebab = sebab.trimmed().isEmpty() ? QStringLiteral("Penulisan gagal") : sebab.trimmed();
    }
    return false;
}

QString UnitKerja::galat() const { return b_->sebab; }

bool UnitKerja::commit() {
    if (selesai_) return false;
    if (!luar_) {
        selesai_ = true;
        return !b_->gagal;
    }
    if (b_->gagal) return false;  // the destructor rolls back
    App::KursorTunggu tunggu;
    // A commit that finds readers on the file keeps the transaction and tries again.
    sqlite3* h = handelSqlite(db_);
    if (!h) return gagal(QStringLiteral("Database tidak terbuka"));
    if (QString sebab; !langkahTransaksi(*b_, h, "COMMIT", &sebab)) return gagal(sebab);
    selesai_ = true;
    aturMenulis(*b_, false);
    return true;
}

bool UnitKerja::jalankan(QSqlQuery& q, const QString& konteks) {
    if (b_->gagal) return false;
    if (q.exec()) return true;
    return gagal(sebabQuery(q, konteks));
}

bool UnitKerja::jalankan(QSqlQuery& q, const QString& sql, const QVariantList& nilai, const QString& konteks) {
    if (b_->gagal) return false;
    if (!q.prepare(sql)) return gagal(sebabQuery(q, konteks));
    for (const QVariant& v : nilai) q.addBindValue(v);
    return jalankan(q, konteks);
}

namespace {

bool satuBaris(UnitKerja& unit, const QSqlQuery& q, const QString& konteks, const QString& tidakAda = QString()) {
    const int n = q.numRowsAffected();
    if (n == 1) return true;
    if (n == 0 && !tidakAda.isEmpty()) return unit.gagal(tidakAda);
    const QString apa = n == 0 ? QStringLiteral("database tidak menulis baris apa pun")
                               : QStringLiteral("%1 baris berubah, bukan satu").arg(n);
    return unit.gagal(konteks.isEmpty() ? apa : konteks + QStringLiteral(": ") + apa);
}

}  // namespace

bool UnitKerja::jalankanSatu(QSqlQuery& q, const QString& konteks) {
    return jalankan(q, konteks) && satuBaris(*this, q, konteks);
}

bool UnitKerja::jalankanSatu(QSqlQuery& q, const QString& sql, const QVariantList& nilai, const QString& konteks,
                             const QString& tidakAda) {
    return jalankan(q, sql, nilai, konteks) && satuBaris(*this, q, konteks, tidakAda);
}

bool UnitKerja::masihAktif() {
    if (b_->gagal || !b_->mulai) return false;
    QSqlQuery q(db_);
    if (q.exec(QStringLiteral("BEGIN"))) {
        // The work was already rolled back; drop the empty transaction just begun.
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        b_->mulai = false;
        return gagal(QStringLiteral("Transaksi dibatalkan oleh database"));
    }
    return true;
}

bool UnitKerja::terbuka(const QSqlDatabase& db) {
    return !terbukaPerKoneksi().value(db.connectionName()).expired();
}

bool jalankanBaca(QSqlQuery& q, const QString& sql, const QVariantList& nilai) {
    if (!q.prepare(sql)) return false;
    for (const QVariant& v : nilai) q.addBindValue(v);
    return q.exec();
}

}  // namespace Db
