#pragma once
// The reports of a list, for both window families: the HTML list report and the .xlsx
// workbook. Both read their rows from a SumberBaris (the rows a list shows, or a query over
// the whole table) and write UTF-8 as they go, so neither holds a second copy of the rows.
#include "lists/LaporanBaris.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace Lists {

// What stands above the rows of the HTML report.
struct KepalaLaporan {
    QStringList header;  // the report header lines; the first is written in upper case
    QString judul;       // the title ("SISWA")
    QDateTime waktuCetak;
    // The layout of the transaction lists: "Tanggal Cetak: " before the print date, the
    // date range and the filter boxes on the line below it, and a block with the totals.
    // Otherwise (master lists) the filter boxes follow the print date on its line.
    bool transaksi = false;
    std::optional<std::pair<QDate, QDate>> rentang;  // when the list's date filter is on
    QList<std::pair<QString, QString>> filter;       // each box's label and its text as it reads
    QList<std::pair<QString, QString>> total;        // each total's label and its text as shown
};

// The header lines from the settings and the current time: the rest is the list's.
KepalaLaporan kepalaLaporan(const QString& judul);

// The HTML report, as UTF-8 with CR LF line ends: a charset declaration, the header lines,
// the title, the print date with the filters (and, for a transaction list, the date range
// and the totals), then one table row per row of the source (at most 20 cells; an empty value
// still makes its cell). Every value is escaped. False when the device refused a write or
// the source failed (see galat).
bool tulisHtml(QIODevice& keluar, const KepalaLaporan& kepala, SumberBaris& baris, QString* galat = nullptr);
// The same into a file, replaced in one step; nothing is left of a write that failed.
bool simpanHtml(const QString& path, const KepalaLaporan& kepala, SumberBaris& baris, QString* galat = nullptr);

// A new workbook of one sheet: the lines above the table, each in column A (a transaction
// list's header block; may be empty), the row of column names (bold and coloured), then the
// rows of the source; every cell a string, widths estimated from the names and the first
// rows. False with a clear message when it could not be written (too many rows for a sheet,
// a cell too long, the source or the file failing); nothing is left then.
bool simpanXlsx(const QString& path, const QString& namaSheet, const QStringList& barisAtas,
                const QStringList& namaKolom, SumberBaris& baris, QString* galat = nullptr);

// The two exports of a list window, beside the program, each opened when written. False,
// with a clear message and nothing opened, when the file could not be written; true with
// *galat telling where the file lies when it was written but no program opened it.
// The report as htm/<namaFile> ("Siswa.htm"), replacing the one before.
bool eksportHtml(const QString& namaFile, const KepalaLaporan& kepala, SumberBaris& baris, QString* path = nullptr,
                 QString* galat = nullptr);
// A new workbook named after the table ("Siswa.xlsx", else "Siswa (2).xlsx", ...), its sheet
// named so too.
bool eksportXlsx(const QString& tabel, const QStringList& barisAtas, const QStringList& namaKolom,
                 SumberBaris& baris, QString* path = nullptr, QString* galat = nullptr);

// The same two written but not opened, for an export that runs away from the window: the
// window opens the file (bukaEksport) when the work is done, and only if it is still open.
bool simpanEksportHtml(const QString& namaFile, const KepalaLaporan& kepala, SumberBaris& baris,
                       QString* path = nullptr, QString* galat = nullptr);
bool simpanEksportXlsx(const QString& tabel, const QStringList& barisAtas, const QStringList& namaKolom,
                       SumberBaris& baris, QString* path = nullptr, QString* galat = nullptr);
// The rows of kueri, read on db as they come, into simpanEksportXlsx with the table's name and
// no lines above the column names. With kendali the reading counts its rows and stops (the
// export failing, nothing left) when asked to.
bool simpanKueriXlsx(QSqlDatabase db, const Kueri& kueri, const QString& tabel, const QStringList& namaKolom,
                     Kendali* kendali = nullptr, QString* path = nullptr, QString* galat = nullptr);
// Opens an export just written; when no program opened it, *galat names where the file lies.
void bukaEksport(const QString& path, QString* galat);

// A free file name in folder: dasar.ext, else "dasar (2).ext", "dasar (3).ext", ...: every
// export is a new workbook, and one the user kept and edited is never replaced.
QString pathBaru(const QString& folder, const QString& dasar, const QString& ext);

}  // namespace Lists
