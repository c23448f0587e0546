#include "lists/KoneksiLatar.h"

#include "core/GalatDb.h"
#include "core/TungguDb.h"
#include "lists/BarisSqlite.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace Lists {

namespace {

std::atomic<quint64> gNomor{0};

// How long a statement waits for a locked file, and whether its work was cancelled meanwhile.
struct Tunggu {
    const std::atomic<bool>* batal;
    int batasMs;
};

int sibuk(void* p, int kali) {
    const auto* t = static_cast<const Tunggu*>(p);
    constexpr int kLangkahMs = 10;
    if (t->batal->load(std::memory_order_relaxed) || kali * kLangkahMs >= t->batasMs) return 0;
    QThread::msleep(kLangkahMs);
    return 1;
}

// Called every few thousand steps of a statement (a long sort before the first row comes);
// non-zero stops it.
int kemajuan(void* p) { return static_cast<const std::atomic<bool>*>(p)->load(std::memory_order_relaxed) ? 1 : 0; }

int tungguTerkunci(const QSqlDatabase& db) { return Db::waktuTunggu(handelSqlite(db)); }

}  // namespace

Sambungan Sambungan::dari(const QSqlDatabase& db) {
    Sambungan s{db.driverName(), db.databaseName(), db.connectOptions(), db.userName(), db.password()};
    if (berkasSqlite(db) && db.isOpen()) s.tungguMs = tungguTerkunci(db);
    return s;
}

bool berkasSqlite(const QSqlDatabase& db) {
    const QString nama = db.databaseName();
    return db.driverName() == QLatin1String("QSQLITE") && !nama.isEmpty() && nama != QLatin1String(":memory:") &&
           !nama.contains(QLatin1String("mode=memory"));
}

namespace {

// Opens a connection with s on the calling thread, runs kerja on it (also on a closed one when
// walauTertutup), then closes and removes it.
bool jalankanPada(const Sambungan& s, const std::atomic<bool>* batal, const std::function<void(QSqlDatabase)>& kerja,
                  QString* galat, bool walauTertutup) {
    const QString nama = QStringLiteral("latar-%1").arg(++gNomor);
    bool ok = false;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(s.driver, nama);
        c.setDatabaseName(s.nama);
        c.setConnectOptions(s.opsi);
        c.setUserName(s.pengguna);
        c.setPassword(s.sandi);
        if (c.open()) {
            Db::namaSaja(c);
            Tunggu tunggu{batal, 0};
            if (sqlite3* h = batal ? handelSqlite(c) : nullptr) {
                // The program's patience with a locked file, but not past a cancel.
                tunggu.batasMs = s.tungguMs >= 0 ? s.tungguMs : qMax(0, tungguTerkunci(c));
                sqlite3_busy_handler(h, &sibuk, &tunggu);
                sqlite3_progress_handler(h, 10000, &kemajuan, const_cast<std::atomic<bool>*>(batal));
            } else if (s.tungguMs >= 0) {
                // As patient with a file another copy of the program holds as the program is.
                QSqlQuery(c).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(s.tungguMs));
            }
            kerja(c);
            if (sqlite3* h = batal ? handelSqlite(c) : nullptr) {
                sqlite3_progress_handler(h, 0, nullptr, nullptr);
                sqlite3_busy_handler(h, nullptr, nullptr);
            }
            c.close();
            ok = true;
        } else {
            if (galat) *galat = Db::teksGalat(c.lastError());
            if (walauTertutup) kerja(c);
        }
    }
    QSqlDatabase::removeDatabase(nama);
    return ok;
}

}  // namespace

bool denganKoneksiSendiri(const Sambungan& s, const std::atomic<bool>* batal,
                          const std::function<void(QSqlDatabase)>& kerja, QString* galat) {
    return jalankanPada(s, batal, kerja, galat, false);
}

void denganKoneksiApaAdanya(const Sambungan& s, const std::function<void(QSqlDatabase)>& kerja) {
    jalankanPada(s, nullptr, kerja, nullptr, true);
}

}  // namespace Lists
