/*
 * A thread with its own connection takes a lock on the file, holds it for lama ms, and commits.
 * run sets memegang_ once the lock is held and sets selesai_ last, after galat_, so galat()
 * reports a cause only once the thread is done.
 */
#include "testsupport/KunciLatar.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
std::atomic<int> gNomor{0};
}

KunciLatar::KunciLatar(const QString& path, int lama, bool tulis) : path_(path), lama_(lama), tulis_(tulis) {}

// Waits for run to finish, so the thread never outlives the fields it uses.
KunciLatar::~KunciLatar() { wait(); }

QString KunciLatar::galat() const { return selesai_ ? galat_ : QString(); }

void KunciLatar::run() {
    // The atomic counter gives each thread its own connection name, even when threads start
    // together.
    const QString nama = QStringLiteral("kunci-latar-%1").arg(++gNomor);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
        db.setDatabaseName(path_);
        QSqlQuery q(db);
        if (!db.open()) {
            galat_ = db.lastError().text();
        } else if (!q.exec(tulis_ ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN EXCLUSIVE")) || !q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) ||
                   !q.next()) {
            galat_ = q.lastError().text();
        } else {
            q.finish();
            memegang_ = true;
            msleep(lama_);
            if (!q.exec(QStringLiteral("COMMIT"))) galat_ = q.lastError().text();
        }
        // The query is released before the close, so nothing holds the connection when
        // removeDatabase runs.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(nama);
    selesai_ = true;
}
