#pragma once
// Spreadsheet files: the exports write a new .xlsx; the imports read .xls and .xlsx.
// Every value travels as text both ways.
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace Sheet {

struct Tabel {
    QStringList header;        // row 1
    QList<QStringList> baris;  // rows 2.. ; every row as wide as the widest row of the sheet
};

// A new .xlsx with one sheet, written row by row straight into its compressed zip entry, so
// the memory it takes does not grow with the number of rows. Every cell is a string (never a
// formula). The column widths are estimated from the text of the column-name rows and of the
// first rows of data, since they must stand in the file before the cells. The file is written
// beside its target and put in its place by selesai(); a writer dropped before that leaves
// nothing behind, and an older file of that name stays as it was.
class PenulisXlsx {
public:
    enum class Jenis {
        Data,        // a row of the table
        NamaKolom,   // the column names: bold, blue on the fill colour
        Keterangan,  // a line above the table (report header, date range): not counted in the widths
    };

    PenulisXlsx(const QString& path, const QString& namaSheet);
    ~PenulisXlsx();
    PenulisXlsx(const PenulisXlsx&) = delete;
    PenulisXlsx& operator=(const PenulisXlsx&) = delete;

    // Adds the next row, its cells as UTF-8 from column A; an empty cell is left out (a
    // column-name cell is still written, for its look). False (see galat()) once anything
    // failed: a cell or a sheet beyond the format's limits, or the file.
    bool tambahBaris(const QByteArrayView* sel, qsizetype jumlah, Jenis jenis = Jenis::Data);
    bool tambahBaris(const QStringList& sel, Jenis jenis = Jenis::Data);
    // Ends the sheet and the package and puts the file in place.
    bool selesai();
    QString galat() const;

private:
    struct Isi;
    std::unique_ptr<Isi> d_;
};

// New .xlsx with one sheet: row 1 = header (bold, coloured fill), then rows; every cell a
// string (never a formula); column widths estimated from the text. The file is written
// beside its target and renamed over it, so a failed write leaves no half file behind.
bool tulisXlsx(const QString& path, const QString& namaSheet, const QStringList& header,
               const QList<QStringList>& baris, QString* galat = nullptr);

// A workbook opened for reading once: its sheets are listed and read without opening or
// parsing the file again. Reader for .xls and .xlsx, chosen by the file's content (not its
// extension).
class Buku {
public:
    Buku();
    ~Buku();
    Buku(Buku&&) noexcept;
    Buku& operator=(Buku&&) noexcept;

    // Opens the file (closing the one open before); false and nothing open when it fails.
    bool buka(const QString& path, QString* galat = nullptr);
    bool terbuka() const;
    // Sheets in workbook order.
    QStringList daftarSheet() const;
    // The sheet by its name (exact, else ignoring case). Row 1 -> header, rows below -> baris.
    // A whole number reads "1001"; an empty cell ""; fully empty rows at the end are dropped,
    // empty rows in between kept.
    bool bacaSheet(const QString& namaSheet, Tabel* out, QString* galat = nullptr);

private:
    struct Isi;
    std::unique_ptr<Isi> d_;
};

// The same, for one question about a file.
QStringList daftarSheet(const QString& path, QString* galat = nullptr);
bool bacaSheet(const QString& path, const QString& namaSheet, Tabel* out, QString* galat = nullptr);

// A number cell as text: whole numbers without decimals, others with up to 15 significant
// digits, never in exponent form below 1e15.
QString teksAngka(double v);

}  // namespace Sheet
