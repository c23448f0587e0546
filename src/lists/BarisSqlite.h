#pragma once
// A SELECT stepped through SQLite's own interface (the handle Qt's driver holds, so the busy
// handling and any open transaction are the connection's). Qt's driver would make every cell a
// QVariant and a QString on each step: the list fills and the reports read their rows only this
// way, each cell the UTF-8 SQLite holds, with no copy.
//
// A query with its parts (Kueri::potongan) is read in chunks of a few thousand rows, each chunk
// a statement of its own, ordered by a key unique on its own (the key with the rowid, where no
// index is unique over the key alone) and found by a seek on the key's index: between two chunks
// no statement is active and the file is free, so a save that waits for it goes first (SQLite's
// pending lock keeps the next chunk out until that commit is done). Each row is read whole and
// once, in order; a row changed meanwhile is read as it stood when its chunk was read. Rows whose
// key is Null come first, as ORDER BY puts them, read in one statement (a table whose key may
// hold no Null skips that). Without an index on the key a chunk would be a scan of the table:
// such a query is read in one statement, as Kueri::sql has it; so is a query whose filter box
// picks few rows (at most eight chunks' worth), which its column's index finds at once where the
// chunks would read the whole table in key order.
//
// A key that can change (a master code, a filter box's value) could move a row from a chunk
// read to one not yet read, or back: such a read asks SQLite after each chunk whether another
// connection has changed the file since the read began (PRAGMA data_version, a look at the
// file's header) and stops when it has (berubah()); the caller reads again, from nothing. After
// kBacaBertahap such reads the query is read in one statement, so a stream of saves cannot keep
// a list from filling. A key that never changes (a transaction's number) needs no look: its
// chunks go on over any change made between them, and a save during a long list of bills waits
// for one chunk at most.
//
// The statements that find out how to read (the key's index, its Nulls, the filter's rows) stop
// the read when they fail: a file another program holds is waited for once, not once a statement.
#include "core/Koneksi.h"
#include "lists/LaporanBaris.h"

#include <QSqlDatabase>
#include <sqlite3.h>
#include <initializer_list>
#include <utility>

namespace Lists {

using Db::handelSqlite;

// Rows of a chunk: few enough that a chunk is read in a few milliseconds.
inline constexpr int kBarisPotongan = 8192;
// Reads of a query whose key can change made in chunks; the one after them is one statement.
inline constexpr int kBacaBertahap = 3;

class BarisSqlite final : public SumberBaris {
public:
    // Prepares the statements and binds the values (a Null as Null, a whole number as one, all
    // else as text); siap() is false (and *galat says why) when that failed. ukuranPotongan: the
    // rows of a chunk; ulangan: how many reads of this query stopped before it (berubah()).
    BarisSqlite(sqlite3* db, const Kueri& k, QString* galat, int ukuranPotongan = kBarisPotongan, int ulangan = 0);
    ~BarisSqlite() override;
    BarisSqlite(const BarisSqlite&) = delete;
    BarisSqlite& operator=(const BarisSqlite&) = delete;
    bool siap() const { return siap_; }

    int jumlahKolom() const override { return kolom_; }
    bool berikut() override {
        if (st_) {
            const int rc = sqlite3_step(st_);
            if (rc == SQLITE_ROW) {
                catatBaris();
                return true;
            }
            return lanjut(rc);
        }
        return tahap_ != Tahap::Selesai && lanjut(SQLITE_DONE);
    }
    QByteArrayView sel(int kolom) const override {
        // The text first, then its length (a Null is an empty cell).
        const auto* teks = reinterpret_cast<const char*>(sqlite3_column_text(st_, kolom));
        return teks ? QByteArrayView(teks, sqlite3_column_bytes(st_, kolom)) : QByteArrayView();
    }
    QString galat() const override { return galat_; }
    bool berubah() const override { return berubah_; }

    // How many statements the read has run so far (a test sees the chunks).
    int jumlahPernyataan() const { return pernyataan_; }

private:
    enum class Tahap { Mulai, Null, Potongan, Akhir, Selesai };
    // *ya: whether a filter of the query picks so few rows that one statement reads them best;
    // false (and *galat) when the count failed.
    bool sedikit(const Kueri& kueri, bool* ya, QString* galat);
    // Prepares sql, with the condition's values bound when it takes them.
    sqlite3_stmt* siapkan(const QString& sql, QString* galat, bool denganNilai);
    bool ikatNilai(sqlite3_stmt* st);
    // After the current statement gave rc (or none has run): the next row, through as many
    // statements as it takes; false at the end or on a failure.
    bool lanjut(int rc);
    // Starts the next statement (st_): false when the read is over.
    bool potonganBerikut();
    // Binds each position after the condition's values and makes st the statement stepped.
    bool mulai(sqlite3_stmt* st, std::initializer_list<std::pair<sqlite3_value*, sqlite3_int64>> posisi);
    // Steps a look-up of a position (key, rowid) and resets it: *ada when it found one.
    bool posisiBerikut(sqlite3_stmt* st, sqlite3_value** kunci, sqlite3_int64* rowid, bool* ada);
    void catatBaris();
    // The file's data version now (versi_ stepped): false when it could not be read.
    bool versi(sqlite3_int64* v);
    // Whether the read may go on: no change of the file since it began can have moved a row
    // (a key that never changes, or no change); otherwise the read is over, as berubah().
    bool tetap();
    // The read is over (false); gagal: it failed for sebab.
    bool habis();
    bool gagal(const QString& sebab);

    sqlite3* db_;
    QVariantList nilai_;
    bool siap_ = false;
    bool bertahap_ = false;
    bool beda_ = false;
    bool denganRowid_ = false;
    bool berubah_ = false;
    int ukuran_;
    int kolom_ = 0;
    Tahap tahap_ = Tahap::Mulai;
    sqlite3_stmt* st_ = nullptr;  // the statement being stepped
    int dalamPotongan_ = 0;       // rows it gave
    int pernyataan_ = 0;
    // One statement (no chunks), or: the rows with a Null key; the first key; the key a chunk
    // ahead; a chunk up to that key; the last chunk. For distinct values: the first chunk, the
    // next ones.
    sqlite3_stmt* utuh_ = nullptr;
    sqlite3_stmt* null_ = nullptr;
    sqlite3_stmt* awal_ = nullptr;
    sqlite3_stmt* batas_ = nullptr;
    sqlite3_stmt* potong_ = nullptr;
    sqlite3_stmt* akhir_ = nullptr;
    // PRAGMA data_version, where the key can change, and its value as the read began.
    sqlite3_stmt* versi_ = nullptr;
    sqlite3_int64 versiAwal_ = 0;
    // Where the next chunk starts (key, rowid) and where it ends.
    sqlite3_value* dari_ = nullptr;
    sqlite3_int64 dariRowid_ = 0;
    sqlite3_value* sampai_ = nullptr;
    sqlite3_int64 sampaiRowid_ = 0;
    QString galat_;
};

// What baca(BarisSqlite&) makes of a read of k; a read that a change between two chunks made
// void (berubah()) is made again, from nothing.
template <typename Baca>
auto bacaTetap(sqlite3* db, const Kueri& k, Baca baca) {
    for (int ulangan = 0;; ++ulangan) {
        BarisSqlite b(db, k, nullptr, kBarisPotongan, ulangan);
        auto hasil = baca(b);
        if (!b.berubah()) return hasil;
    }
}

}  // namespace Lists
