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

}  // namespace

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

int cobaSampaiBebas(sqlite3* h, const std::function<int()>& langkah) {
    const int batas = waktuTunggu(h);
    if (batas <= 0) return langkah();
    // Each try on its own finds the file busy at once; the busy time is back in place between
    // tries, for whatever else runs on the connection meanwhile.
    auto sekali = [h, batas, &langkah] {
        sqlite3_busy_timeout(h, 0);
        const int rc = langkah();
        sqlite3_busy_timeout(h, batas);
        return rc;
    };
    int rc = sekali();
    if ((rc & 0xff) != SQLITE_BUSY) return rc;
    const bool jendela = cara() && diBenangJendela();
    // A wait inside a wait would run the outer one's tries from within: the inner step is refused.
    if (jendela && menunggu) return rc;
    QElapsedTimer jam;
    jam.start();
    // Once the step went through (or the time is up) it is never run again: a second BEGIN or
    // COMMIT would fail and hide that the first one worked.
    bool usai = false;
    auto selesai = [&] {
        if (usai) return true;
        rc = sekali();
        usai = (rc & 0xff) != SQLITE_BUSY || jam.elapsed() >= batas;
        return usai;
    };
    if (jendela) {
        menunggu = true;
        cara()(selesai);
        menunggu = false;
        lepasTertunda();
    } else {
        while (!selesai()) QThread::msleep(5);
    }
    return rc;
}

TungguBaca::TungguBaca(const QSqlDatabase& db) {
    if (!diBenangJendela()) return;
    sqlite3* h = handelSqlite(db);
    if (!h || !sqlite3_get_autocommit(h)) return;
    const char* berkas = sqlite3_db_filename(h, "main");
    if (!berkas || !*berkas) return;  // in memory: nobody else holds it
    if (sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    h_ = h;
    // Any read takes the file for reading until the transaction ends.
    const int rc = cobaSampaiBebas(
        h, [h] { return sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr); });
    if ((rc & 0xff) != SQLITE_BUSY) return;
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    // The read that follows fails at once with the same cause instead of waiting again.
    batas_ = waktuTunggu(h);
    sqlite3_busy_timeout(h, 0);
}

TungguBaca::~TungguBaca() {
    if (!h_) return;
    if (batas_ >= 0)
        sqlite3_busy_timeout(h_, batas_);
    else if (!sqlite3_get_autocommit(h_))
        // A read transaction: its end gives the file back and cannot be refused.
        sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr);
}

}  // namespace Db
