#pragma once
// A SELECT stepped through SQLite's own interface on the program's connection (the handle
// Qt's driver holds, so the busy timeout and any open transaction are the connection's). Qt's
// driver would make every cell a QVariant and a QString on each step: the list fills and the
// reports read their rows only this way, each cell the UTF-8 SQLite holds, with no copy.
#include "core/Koneksi.h"
#include "lists/LaporanBaris.h"

#include <QSqlDatabase>
#include <sqlite3.h>

namespace Lists {

using Db::handelSqlite;

class BarisSqlite final : public SumberBaris {
public:
    // Prepares the statement and binds its values (a Null as Null, a whole number as one, all
    // else as text); siap() is false (and *galat says why) when that failed.
    BarisSqlite(sqlite3* db, const Kueri& k, QString* galat);
    ~BarisSqlite() override;
    BarisSqlite(const BarisSqlite&) = delete;
    BarisSqlite& operator=(const BarisSqlite&) = delete;
    bool siap() const { return st_ != nullptr; }

    int jumlahKolom() const override { return kolom_; }
    bool berikut() override {
        if (!st_ || selesai_) return false;
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        selesai_ = true;
        // The end of the rows, or a read that failed part way: the rows must not pass as whole.
        if (rc != SQLITE_DONE) galat_ = QString::fromUtf8(sqlite3_errmsg(db_));
        return false;
    }
    QByteArrayView sel(int kolom) const override {
        // The text first, then its length (a Null is an empty cell).
        const auto* teks = reinterpret_cast<const char*>(sqlite3_column_text(st_, kolom));
        return teks ? QByteArrayView(teks, sqlite3_column_bytes(st_, kolom)) : QByteArrayView();
    }
    QString galat() const override { return galat_; }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    int kolom_ = 0;
    bool selesai_ = false;
    QString galat_;
};

}  // namespace Lists
