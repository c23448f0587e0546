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

private:
    QSqlDatabase db_;
    bool aktif_ = false;
    QString galat_;
};

}  // namespace Db
