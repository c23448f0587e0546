#pragma once
// Receipts of the transaction input windows. The receipt-kind setting picks the layout: the
// narrow "kecil58", the default one, the delivery note "suratjalan" (its title alone) or
// "faktur" (nothing printed). The narrow and default layouts share their frame: the report
// header lines, a line of five blanks and the title open the receipt, the footer lines close
// it, all in Arial at the font-size setting; a module writes only the lines in between.
#include "platform/Printer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace Transaksi {

// The stored receipt settings of a window, one-value files "FontSize" and "Cetak" followed by
// the window's table name. A choice is stored in upper case.
struct SettingStruk {
    QString fontSize;
    QString cetak;
};
SettingStruk bacaSetting(const QString& tabel);
void simpanFontSize(const QString& tabel, const QString& teks);
void simpanCetak(const QString& tabel, const QString& teks);

// What a module writes between the title and the footer lines.
class Struk {
public:
    Struk(Cetak::Printer& p, int panjangGaris) : p_(p), panjangGaris_(panjangGaris) {}
    // A text at a print column (column 1 begins a new line).
    void item(int kolom, const QString& teks);
    // "label = nilai" at column 1, the value as given.
    void baris(const QString& label, const QString& nilai);
    // n rules of the layout's width, one under the other.
    void garis(int n = 1);
    // label at column 1, ":" at column 20, the amount right-aligned in ten characters at column 25.
    void total(const QString& label, const QString& jumlah);
    // The narrow detail section: of each row, the values after its first two (the list's
    // running number and its key) at columns 1, 5, 15 and 30.
    void detailSempit(const QList<QStringList>& baris);
    // The student of the entry: "Siswa:", then code, separator and name; nothing when the
    // name is blank.
    void siswa(const QString& kode, const QString& nama, const QString& pemisah = QStringLiteral(" - "));

private:
    Cetak::Printer& p_;
    int panjangGaris_;
};

// A module's receipt: the table of its entry (the receipt's kind, which names its PDF file
// with the entry's number, so that a journal row's receipt never takes the file of the deposit
// that posted it under the same number), its titles, the rule width of its default layout and
// its lines.
struct ModulStruk {
    QString tabel;
    QString judulSempit;
    QString judulBesar;
    int garisBesar = 100;
    std::function<void(Struk&)> isiSempit;
    std::function<void(Struk&)> isiBesar;
};

// An amount as the default layouts show it: the number the text begins with, whole, grouped
// with "," (1,500,000).
QString uangLebar(const QString& teks);
// A box's amount for a total line, as plain digits: the whole number typed (grouped or not),
// else what the stored-amount rule reads of the box.
QString jumlahKotak(const QString& teks);

// Prints one receipt of the kind in the font size (the setting texts as the boxes hold them),
// with the report header and footer lines of the program, for the entry numbered `nomor` (its
// key) in the module's table (the two name the receipt's PDF file): where it went (the printer,
// or the entry's own PDF file when there is none), or why it failed. A kind that prints nothing counts as printed.
// The kind text is compared whole in any case, without trimming, so a text with a blank in it
// (or anything unknown, or empty) gives the default layout; the narrow layout's rules are 15
// wide. The font size is the number the text begins with; 7 when that is no size a printer
// can use (empty, 0, negative, absurdly large).
Cetak::Hasil cetakStruk(const ModulStruk& m, const QString& nomor, const QString& jenis, const QString& fontSize);
Cetak::Hasil cetakStruk(const ModulStruk& m, const QString& nomor, const QString& jenis, const QString& fontSize,
                        Cetak::Printer& p);

}  // namespace Transaksi
