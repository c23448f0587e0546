#include "core/TungguDb.h"

#include "core/Koneksi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <sqlite3.h>
#include <vector>

namespace Db {

namespace {

CaraMenunggu& cara() {
    static CaraMenunggu c;
    return c;
}

bool diBenangJendela() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Both only ever touched on the window's thread.
bool menunggu = false;
std::vector<std::function<void()>>& tertunda() {
    static std::vector<std::function<void()>> t;
    return t;
}

// What came while the wait ran goes back to the event loop, in its order. Each one asks again
// when it runs: a save that waited to begin may be waiting to commit by then.
void lepasTertunda() {
    std::vector<std::function<void()>> t;
    t.swap(tertunda());
    for (auto& kerja : t)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [kerja = std::move(kerja)] { setelahMenunggu(kerja); }, Qt::QueuedConnection);
}

// The user's action standing on the window's thread (see SatuAksi); only touched there.
quint64 nomorAksi = 0;          // the last action's number
quint64 terakhirDiberitahu = 0;  // the number of the last action that told the user

struct Aksi {
    quint64 nomor = 0;
    int dalam = 0;
    bool ditolak = false;
    QString galat;
    sqlite3* h = nullptr;  // the connection kept from waiting since the refusal
    int batas = -1;        // its busy time to put back when the action ends
};
Aksi& aksi() {
    static Aksi a;
    return a;
}

bool aksiDitolak() { return diBenangJendela() && aksi().dalam > 0 && aksi().ditolak; }

// Gives h its busy time batas back after a step or a read; while the action it belongs to has been
// refused, h keeps waiting for nothing (the action ends by giving the time back).
void pulihkanTunggu(sqlite3* h, int batas) {
    if (aksiDitolak() && h == aksi().h) {
        sqlite3_busy_timeout(h, 0);
        return;
    }
    sqlite3_busy_timeout(h, batas);
}

// A wait on h ran out with the file held: the rest of the standing action waits for nothing.
void tandaiDitolak(sqlite3* h, int batas, const char* galat) {
    if (!diBenangJendela() || aksi().dalam == 0 || aksi().ditolak || batas <= 0) return;
    Aksi& a = aksi();
    a.ditolak = true;
    a.galat = QString::fromUtf8(galat);
    a.h = h;
    a.batas = batas;
}

}  // namespace

SatuAksi::SatuAksi() {
    if (!diBenangJendela()) return;
    if (aksi().dalam++ == 0) aksi().nomor = ++nomorAksi;
}

SatuAksi::~SatuAksi() {
    if (!diBenangJendela() || aksi().dalam == 0) return;
    if (--aksi().dalam > 0) return;
    Aksi& a = aksi();
    // The connection may have been opened anew meanwhile (a file put back): only the one that was
    // kept from waiting gets its time back.
    if (a.ditolak && a.h && a.h == handelSqlite(koneksi())) sqlite3_busy_timeout(a.h, a.batas);
    a = Aksi{};
}

bool SatuAksi::berjalan() { return diBenangJendela() && aksi().dalam > 0; }
bool SatuAksi::ditolak() { return aksiDitolak(); }
QString SatuAksi::galat() { return aksiDitolak() ? aksi().galat : QString(); }
quint64 SatuAksi::nomor() { return berjalan() ? aksi().nomor : 0; }
bool SatuAksi::sudahDiberitahu() { return sudahDiberitahu(nomor()); }
void SatuAksi::tandaiDiberitahu() { tandaiDiberitahu(nomor()); }
bool SatuAksi::sudahDiberitahu(quint64 n) { return n != 0 && n == terakhirDiberitahu; }
void SatuAksi::tandaiDiberitahu(quint64 n) {
    if (n != 0) terakhirDiberitahu = n;
}

void pasangCaraMenunggu(CaraMenunggu c) { cara() = std::move(c); }

bool sedangMenunggu() { return menunggu && diBenangJendela(); }

void setelahMenunggu(std::function<void()> kerja) {
    if (!kerja) return;
    if (sedangMenunggu())
        tertunda().push_back(std::move(kerja));
    else
        kerja();
}

int waktuTunggu(sqlite3* h) {
    sqlite3_stmt* st = nullptr;
    int ms = -1;
    if (h && sqlite3_prepare_v2(h, "PRAGMA busy_timeout", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        ms = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return ms;
}

int cobaSampaiBebas(sqlite3* h, const std::function<int()>& langkah, const std::function<void()>& lepas) {
    const int batas = waktuTunggu(h);
    if (batas <= 0) return langkah();
    // Each try finds the file busy at once. For as long as the step waits, so does anything else
    // that runs on the connection meanwhile (a timer or a handler that reads while the window's
    // events go on): it is refused rather than left to sleep inside SQLite. The busy time is back
    // once the step has ended.
    sqlite3_busy_timeout(h, 0);
    struct Kembalikan {
        sqlite3* h;
        int batas;
        ~Kembalikan() { pulihkanTunggu(h, batas); }
    } kembalikan{h, batas};
    int rc = langkah();
    const bool jendela = cara() && diBenangJendela();
    // A wait inside a wait would run the outer one's tries from within: the inner step is refused.
    if ((rc & 0xff) != SQLITE_BUSY || (jendela && menunggu)) return rc;
    QElapsedTimer jam;
    jam.start();
    // Once the step went through (or the time is up) it is never run again: a second BEGIN or
    // COMMIT would fail and hide that the first one worked.
    bool usai = false;
    auto selesai = [&] {
        if (usai) return true;
        rc = langkah();
        const bool sibuk = (rc & 0xff) == SQLITE_BUSY;
        usai = !sibuk || jam.elapsed() >= batas;
        if (usai && sibuk) {
            tandaiDitolak(h, batas, sqlite3_errmsg(h));
            if (lepas) lepas();
        }
        return usai;
    };
    if (jendela) {
        menunggu = true;
        cara()(selesai, bool(lepas));
        menunggu = false;
        lepasTertunda();
    } else {
        while (!selesai()) QThread::msleep(5);
    }
    return rc;
}

TungguBaca::TungguBaca(const QSqlDatabase& db, Cara cara) {
    if (!diBenangJendela()) return;
    sqlite3* h = handelSqlite(db);
    if (!h) return;
    const char* berkas = sqlite3_db_filename(h, "main");
    if (!berkas || !*berkas) return;  // in memory: nobody else holds it
    // A read inside a transaction (a save reading what it depends on, an outer read guard) reads
    // under that transaction's lock; inside a wait, that connection waits for nothing anyway.
    if (!sqlite3_get_autocommit(h)) return;
    if (sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    h_ = h;
    // A single try runs with no busy time: the step below is then tried once, as it stands.
    const int semula = waktuTunggu(h);
    if (cara == Cara::Sekali) sqlite3_busy_timeout(h, 0);
    // Any read takes the file for reading until the transaction ends. Inside another wait this
    // is one try, refused at once on a held file.
    const int rc = cobaSampaiBebas(
        h, [h] { return sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr); });
    if ((rc & 0xff) != SQLITE_BUSY) {
        if (cara == Cara::Sekali) pulihkanTunggu(h, semula);
        return;
    }
    galat_ = QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    // The read that follows fails at once with the same cause instead of waiting again.
    batas_ = semula;
    sqlite3_busy_timeout(h, 0);
}

TungguBaca::~TungguBaca() {
    if (!h_) return;
    if (batas_ >= 0)
        pulihkanTunggu(h_, batas_);
    else if (!sqlite3_get_autocommit(h_))
        // A read transaction: its end gives the file back and cannot be refused.
        sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr);
}

}  // namespace Db
