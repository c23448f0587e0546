#pragma once
// The logic of the master-data windows, without a screen: list fills with their filters,
// searches, reading and saving one row, drawn codes and the list exports. Every value is
// bound; table and column names come only from the descriptor.
#include "lists/Daftar.h"
#include "lists/Laporan.h"
#include "lists/LaporanBaris.h"
#include "masterdata/Deskriptor.h"

#include "core/Hasil.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace Master {

using Db::Hasil;

// A filter box applies no filter when it reads "SEMUA" (any case, blanks around it).
using Lists::semua;

// The list of a master table: key and order Kode, the descriptor's columns, filter boxes and
// search columns; no date range, no totals.
Lists::Deskripsi deskripsiDaftar(const Deskriptor& d);

// The list fill: every row whose Kode is not empty, under the filter boxes (their texts in
// the order of d.filter, each compared untrimmed), ordered by Kode. Each row holds the columns
// of d.kolom (the list numbers the rows itself); a Null value is an empty text.
// *ok is false when the query failed (the result is then empty).
Lists::TabelTeks isi(QSqlDatabase db, const Deskriptor& d, const QStringList& teksFilter, bool* ok = nullptr);

// The search: rows whose search columns, joined (a Null joins as empty), contain the text
// (LIKE, so % and _ work as wildcards), ordered by Kode. It ignores the filter boxes and also
// finds rows with an empty Kode.
Lists::TabelTeks cari(QSqlDatabase db, const Deskriptor& d, const QString& teks, bool* ok = nullptr);

// The items of a filter box: "SEMUA", then the distinct values of its column (no Null).
QStringList itemFilter(QSqlDatabase db, const Deskriptor& d, const QString& kolom);

// The items of an input combo box taken from a table (no Null), or its fixed list; *ok false
// when the table cannot be read, with the database's cause in *galat.
QStringList itemSumber(QSqlDatabase db, const Sumber& s, bool* ok = nullptr, QString* galat = nullptr);

// The stored row with this Kode (the first one); false when there is none or the query failed,
// and then *galat holds SQLite's reason (it stays empty for a row that is not there).
bool bacaBaris(QSqlDatabase db, const Deskriptor& d, const QString& kode, Nilai* nilai, QString* galat = nullptr);

// The checks of the input window, in the order of its boxes: an empty required box gives
// "Isikan " + its column; an amount box must hold a whole number (rewritten as plain
// digits); no value may pass 250 characters; then the descriptor's own checks.
// The result names the column whose box takes the focus.
Hasil periksa(const Deskriptor& d, Nilai& nilai);

enum class Status { Ok, Duplikat, TidakAda, Gagal };
// ok, pesan (a clear message for the user when not ok) and the column at fault (Kode for a
// code that is taken or gone), with what kind of outcome it was.
struct HasilSimpan : Hasil {
    Status status = Status::Gagal;
};

// Adds one row from the input boxes' values (every box of d.isian), in one transaction;
// refuses a Kode that is stored already.
HasilSimpan simpanBaru(QSqlDatabase db, const Deskriptor& d, const Nilai& nilai);
// Rewrites the row whose Kode was kodeLama when the dialog opened (its Kode may change);
// refuses when that row is gone or the new Kode belongs to another row. With kolomTulis only
// those boxes' columns are written (Kode always), so a column the user left alone keeps what
// is stored at this moment (a balance moved meanwhile is not put back); empty writes every box.
HasilSimpan simpanUbah(QSqlDatabase db, const Deskriptor& d, const QString& kodeLama, const Nilai& nilai,
                       const QStringList& kolomTulis = {});

// A drawn master code: the prefix followed by the counter in at least four digits, never cut.
QString kodeOtomatis(const QString& prefix, const QString& nomor);
// "Auto" (naik) or "-": reads the key's prefix, moves its counter and returns the code;
// no code when the counter could not be moved, with the database's cause in *galat.
std::optional<QString> tarikKode(const QString& kunciNomor, bool naik, QString* galat = nullptr);

// Writes the report of these rows (the list's columns, without the row number) to
// htm/<tabel>.htm beside the program and opens it. False (and nothing opened) when the file
// could not be written. When it was written but no program opened it, the result is true and
// *galat tells the user where the file lies (as do the two below).
bool eksportHtml(const Deskriptor& d, const QStringList& teksFilter, Lists::SumberBaris& baris,
                 QString* path = nullptr, QString* galat = nullptr);

// The fill's statement and values (the filter boxes as isi() reads them): the .xlsx export
// reads the same rows straight into the workbook.
Lists::Kueri kueriIsi(const Deskriptor& d, const QStringList& teksFilter);

// Writes the filtered rows (ordered by Kode) to a new workbook beside the program, header
// row bold and coloured, every cell a string, and opens it. The rows go from the query
// straight into the file.
bool eksportXlsx(QSqlDatabase db, const Deskriptor& d, const QStringList& teksFilter, QString* path = nullptr,
                 QString* galat = nullptr);
// What stands above the rows of the HTML report: the header lines and the current time, the
// title, every filter box with its text.
Lists::KepalaLaporan kepalaMaster(const Deskriptor& d, const QStringList& teksFilter);
// The workbook written but not opened: the list window runs it away from its thread and opens
// the file when it is done. With kendali the rows are counted as they are read, and the reading
// stops (nothing left) when asked to.
bool simpanEksportXlsx(QSqlDatabase db, const Deskriptor& d, const QStringList& teksFilter,
                       Lists::Kendali* kendali = nullptr, QString* path = nullptr, QString* galat = nullptr);
// Writes the empty import template (row 1 = the column names) beside the program and opens it.
bool buatTemplate(const Deskriptor& d, QString* path = nullptr, QString* galat = nullptr);

}  // namespace Master
