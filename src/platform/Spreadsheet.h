#pragma once
// Spreadsheet files: the exports write a new .xlsx; the imports read .xls and .xlsx.
// Every value travels as text both ways.
#include <QList>
#include <QString>
#include <QStringList>

namespace Sheet {

struct Tabel {
    QStringList header;        // row 1
    QList<QStringList> baris;  // rows 2.. ; every row as wide as the widest row of the sheet
};

// New .xlsx with one sheet: row 1 = header (bold, coloured fill), then rows; every cell a
// string (never a formula); column widths estimated from the text. The file is written
// beside its target and renamed over it, so a failed write leaves no half file behind.
bool tulisXlsx(const QString& path, const QString& namaSheet, const QStringList& header,
               const QList<QStringList>& baris, QString* galat = nullptr);

// Reader for .xls and .xlsx, chosen by the file's content (not its extension).
// Sheets in workbook order.
QStringList daftarSheet(const QString& path, QString* galat = nullptr);
// Row 1 -> header, rows below -> baris. A whole number reads "1001"; an empty cell "";
// fully empty rows at the end are dropped, empty rows in between kept.
bool bacaSheet(const QString& path, const QString& namaSheet, Tabel* out, QString* galat = nullptr);

// A number cell as text: whole numbers without decimals, others with up to 15 significant
// digits, never in exponent form below 1e15.
QString teksAngka(double v);

}  // namespace Sheet
