/*
 * Keeps one SQLite transaction on a connection. BEGIN IMMEDIATE takes the write lock at once, so a
 * held file fails here and not at a later write. aktif_ is set only by that BEGIN and cleared by a
 * commit or by masihAktif; the destructor rolls back only while it is set.
 */
#include "core/Transaksi.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Db {

Transaksi::Transaksi(QSqlDatabase db) : db_(std::move(db)) {
    if (!db_.isOpen()) {
        galat_ = QStringLiteral("Database tidak terbuka");
        return;
    }
    QSqlQuery q(db_);
    aktif_ = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!aktif_) galat_ = q.lastError().text();
}

Transaksi::~Transaksi() {
    if (aktif_) QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
}

bool Transaksi::commit() {
    if (!aktif_) return false;
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("COMMIT"))) {
        galat_ = q.lastError().text();
        return false;  // the destructor rolls back
    }
    aktif_ = false;
    return true;
}

bool Transaksi::masihAktif() {
    if (!aktif_) return false;
    QSqlQuery q(db_);
    if (q.exec(QStringLiteral("BEGIN"))) {
        // The work was already rolled back; drop the empty transaction just begun.
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        aktif_ = false;
        galat_ = QStringLiteral("Transaksi dibatalkan oleh database");
        return false;
    }
    return true;
}

}  // namespace Db
