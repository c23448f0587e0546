#pragma once
// Small shared functions: files, Indonesian dates, amount texts and HTML rows.
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// English (United States): every date and number is formatted and parsed with this
// locale and an explicit format, whatever the system locale is.
QLocale localeTetap();

// Opens the file in the program associated with its type (through the shell layer); false
// when nothing opened it.
bool BukaFile(const QString& path);
// What the user reads when a file was written but no program opened it: where it lies.
QString teksFileTidakTerbuka(const QString& path);

// Writes the text and one CR LF as UTF-8, replacing the file in one step; false when the
// file could not be written (nothing is left behind then).
bool TulisFile(const QString& path, const QString& teks);

// The file's lines, each followed by CR LF. A line ends at CR LF or at a lone CR; a lone LF
// stays inside its line. Empty text and *ok = false when the file cannot be read.
QString BacaFile(const QString& path, bool* ok = nullptr);

// "Senin, 05-02-2024 08:05" (day name, date, 24-hour time).
QString FormatTanggal(const QDateTime& d);
// "Senin,  05-02-2024" (two blanks after the comma, no time).
QString FormatTanggalPendek(const QDateTime& d);

// Indonesian month name of the number that the text's leading characters form (1..12);
// empty for anything else.
QString NamaBulan(const QString& n);

// The amount rounded to whole units, grouped with ".", right-aligned in ten characters.
// A longer number is returned whole, never cut.
QString UangRataKanan(const QString& x);

// & < > " ' as HTML entities.
QString escapeHtml(const QString& s);

// One HTML table row: one cell per value (at most 21), every value escaped, an empty value
// still making its (empty) cell.
QString BarisHTML(const QStringList& sel);

// The same two for UTF-8 text, appended to out: the reports write their rows with these.
void tambahEscapeHtml(QByteArray& out, QByteArrayView utf8);
void tambahBarisHTML(QByteArray& out, const QByteArrayView* sel, qsizetype jumlah);
