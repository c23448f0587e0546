#pragma once
// One unit of work: BEGIN IMMEDIATE on construction, COMMIT once, ROLLBACK in the destructor
// when commit() was not reached. Writes that belong together go through one of these.
#include <QSqlDatabase>
#include <QString>

namespace Db {

class Transaksi {
public:
    explicit Transaksi(QSqlDatabase db);
    ~Transaksi();
    Transaksi(const Transaksi&) = delete;
    Transaksi& operator=(const Transaksi&) = delete;

    bool aktif() const { return aktif_; }
    bool commit();
    QString galat() const { return galat_; }

    // After a failed statement: true when the transaction still stands (the statement was
    // refused on its own, like a duplicate key). Some failures (disk full, I/O) end the whole
    // transaction inside SQLite; later writes would then commit one by one, so the caller
    // must stop. A BEGIN succeeds only outside a transaction, which tells the two apart.
    bool masihAktif();

private:
    QSqlDatabase db_;
    bool aktif_ = false;
    QString galat_;
};

}  // namespace Db
