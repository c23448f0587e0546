/*
 * Opens a second, named Qt SQLite connection on the same file and drives it, and hooks how the
 * program's own connection waits. Each KoneksiLain takes a fresh name from a counter, so several
 * can live at once. The destructor rolls back any open transaction before closing and removing its
 * connection. waktuTunggu and saatTerkunci act on Db::koneksi: the first sets its busy timeout,
 * the second replaces SQLite's busy handler with one that runs a stored callback.
 */
#include "testsupport/KoneksiLain.h"

#include "core/Koneksi.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace {
int gNomor = 0;

// One callback serves the whole process; a later saatTerkunci call replaces it.
std::function<void()>& penangan() {
    static std::function<void()> f;
    return f;
}

int saatSibuk(void*, int) {
    if (penangan()) penangan()();
    return 0;  // give up: the statement fails with SQLITE_BUSY
}
}  // namespace

KoneksiLain::KoneksiLain(const QString& path) : nama_(QStringLiteral("lain-%1").arg(++gNomor)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama_);
    db.setDatabaseName(path);
    if (!db.open()) qFatal("second connection: %s", qPrintable(db.lastError().text()));
}

KoneksiLain::~KoneksiLain() {
    {
        QSqlDatabase db = QSqlDatabase::database(nama_, false);
        // Releases a lock left by kunci; with no open transaction the ROLLBACK just fails, and its
        // result is ignored.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(nama_);
}

QSqlDatabase KoneksiLain::db() const { return QSqlDatabase::database(nama_, false); }

void KoneksiLain::exec(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(nama_, false));
    if (!q.exec(sql)) qFatal("second connection: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

void KoneksiLain::ganggu(const QString& keadaan, const QString& tabel, const QString& sebab, const QString& sqlHapus) {
    if (keadaan == QLatin1String("trigger"))
        exec(QStringLiteral("CREATE TRIGGER tahan BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, '%2'); END")
                 .arg(tabel, sebab));
    if (keadaan == QLatin1String("kunci")) {
        // The program's wait is cut to 20 ms before the lock is taken, so its writes give up
        // quickly instead of waiting.
        Uji::waktuTunggu(20);
        kunci();
    }
    if (keadaan == QLatin1String("hilang")) exec(sqlHapus);
}

void KoneksiLain::kunci() { exec(QStringLiteral("BEGIN IMMEDIATE")); }

void KoneksiLain::lepas() { exec(QStringLiteral("ROLLBACK")); }

namespace Uji {

void waktuTunggu(int ms) {
    QSqlQuery q(Db::koneksi());
    if (!q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms))) qFatal("busy timeout not set");
}

void saatTerkunci(std::function<void()> f) {
    penangan() = std::move(f);
    const QVariant h = Db::koneksi().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) qFatal("no SQLite handle");
    // The type name check above makes this cast match the sqlite3 pointer the driver's handle
    // holds.
    sqlite3* db = *static_cast<sqlite3* const*>(h.data());
    // SQLite keeps only one busy handler per connection, so this replaces any timeout waktuTunggu
    // set on the same handle.
    sqlite3_busy_handler(db, &saatSibuk, nullptr);
}

}  // namespace Uji
