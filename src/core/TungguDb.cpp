#include "core/TungguDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <sqlite3.h>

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

}  // namespace

void pasangCaraMenunggu(CaraMenunggu c) { cara() = std::move(c); }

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
    QElapsedTimer jam;
    jam.start();
    auto selesai = [&] {
        rc = sekali();
        return (rc & 0xff) != SQLITE_BUSY || jam.elapsed() >= batas;
    };
    if (cara() && diBenangJendela()) {
        cara()(selesai);
    } else {
        while (!selesai()) QThread::msleep(5);
    }
    return rc;
}

}  // namespace Db
