#pragma once
// What a list window shows, without a screen: the fill with its filter boxes and optional
// date range, the search, and the exact totals of the rows shown. One description per list;
// the master lists and the transaction lists are all driven by one of these.
//
// Every value is bound; table and column names come only from the description, which is
// checked against the declared schema before any statement is built.
#include "lists/Kueri.h"
#include "platform/TabelTeks.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <optional>

namespace Lists {

struct Deskripsi {
    QString tabel;
    QString kunci;            // a fill leaves out rows whose key is empty; a search keeps them
    QStringList urut;         // the order of the rows (ORDER BY, in this order)
    QStringList kolom;        // the columns shown, in order; a row of the result holds these
    QStringList filter;       // the filter boxes' columns, in the order of their boxes
    QStringList cari;         // the columns the search joins
    QString kolomTanggal;     // the date range's column (ISO text); empty: the list has no range
    QStringList total;        // columns summed over the rows shown; each one of kolom
    QStringList tampilTanggal;  // shown columns holding stored dates: shown as the lists show a date
    // No change ever gives a stored row another key (a transaction's number); a master code can
    // be renamed. See Potongan::kunciTetap.
    bool kunciTetap = false;
};

// Both days whole: from the first moment of dari to the last moment of sampai.
struct Rentang {
    QDate dari;
    QDate sampai;
};

struct Permintaan {
    enum class Jenis { Isi, Cari };
    Jenis jenis = Jenis::Isi;
    QStringList teksFilter;           // Isi: the boxes' texts in the order of Deskripsi::filter
    std::optional<Rentang> rentang;   // Isi: only for a list with a date column
    QString teksCari;                 // Cari: the text looked for

    static Permintaan isi(const QStringList& teksFilter, std::optional<Rentang> rentang = std::nullopt);
    static Permintaan cari(const QString& teks);
};

// An exact sum over the rows shown; no value when it lies beyond what 64 bits hold (a cell
// past the limit, or the sum itself), so a clipped figure is never shown as the total.
using Total = std::optional<qint64>;

struct Hasil {
    bool ok = false;
    bool dibatalkan = false;
    QString galat;          // why the list could not be read
    TabelTeks baris;        // the columns of Deskripsi::kolom; no row number
    QList<Total> total;     // one per Deskripsi::total
};

// A running fill can be stopped from another thread, and tells how far it got.
struct Kendali {
    std::atomic<bool> batal{false};
    std::atomic<qint64> baris{0};
};

// A filter box applies no filter when it reads "SEMUA" (any case, blanks around it).
bool semua(const QString& teksFilter);

// Every name a plain identifier and a declared column of the declared table; a key, an order
// and at least one shown and one searched column; the totals and the date columns shown among
// the shown columns.
bool sah(const Deskripsi& d, QString* galat = nullptr);

// The statement a request runs (the same text the window's fill runs; the bench pairs it
// with the raw library). Empty text when the description or the request is not sound.
//  - Isi: rows whose key is not empty, in the range when one is given, each filter box that
//    does not read "SEMUA" compared with its text as typed (untrimmed, the column's own case
//    rule), ordered by Deskripsi::urut.
//  - Cari: rows whose search columns, joined (a Null joins as empty), contain the text (LIKE,
//    so % and _ work as wildcards); filters and range take no part; same order.
Kueri susun(const Deskripsi& d, const Permintaan& p, QString* galat = nullptr);

// Runs the request and reads every row, with the totals; a cell of a tampilTanggal column
// holds the date as the lists show it (Waktu::tampil). With kendali it stops early when
// asked (the result then says dibatalkan) and reports the rows read so far.
Hasil jalankan(QSqlDatabase db, const Deskripsi& d, const Permintaan& p, Kendali* kendali = nullptr);

// The exact sums of the total columns over the rows of t (after a deletion, say). A stored
// amount counts by the leading-number rule, rounded to a whole number; 64-bit, and no value
// where a cell or the sum goes past that.
QList<Total> jumlahkan(const Deskripsi& d, const TabelTeks& t);

// The items of a filter box: "SEMUA", then the distinct values of its column (no Null).
// Only "SEMUA" for a column that is not one of the description's filters, and for values that
// could not be read (never a part of them), with the database's cause in *galat when given.
QStringList itemFilter(QSqlDatabase db, const Deskripsi& d, const QString& kolom, QString* galat = nullptr);

}  // namespace Lists
