#pragma once
// What a payment prints: the payment's own part of its receipts, and the default HTML entry
// template with the value of each of its placeholders. The receipts' opening (header lines,
// title) and closing (footer lines), the choice of layout and the printing itself, the template
// files and the replacing belong to the transaction windows; this file gives them data.
#include "billing/Pembayaran.h"
#include "transaksi/CetakHtml.h"
#include "transaksi/Struk.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Billing {

// One receipt item: a text at a print column (column 1 is the left margin; an item at a column
// the line has already passed goes to the next line), printed bold or underlined when asked.
struct ItemStruk {
    int kolom = 1;
    QString teks;
    bool tebal = false;
    bool garisBawah = false;
};

// A receipt layout: the title that follows the header lines, the length of its rule, and the
// items between the title and the footer lines.
struct Struk {
    QString judul;
    int panjangGaris = 0;
    QList<ItemStruk> isi;
};

// A saved payment as its receipt shows it: the row as stored, the bills it settled in the order
// they were added, and the user who is logged in.
struct StrukPembayaran {
    BarisPembayaran baris;
    QList<TagihanDibayar> tagihan;
    QString operatorNama;
};

// The narrow layout (receipt kind "kecil58") and the default one.
Struk strukKecil58(const StrukPembayaran& s);
Struk strukKecil(const StrukPembayaran& s);

// Both layouts for the transaction receipts (kinds "kecil58" and the default one).
Transaksi::ModulStruk modulStruk(const StrukPembayaran& s);

// The table whose entry print this is: the templates are "<table>Input.htm" and
// "<table>Template.htm", the key column `Faktur`.
inline constexpr const char* kTabelCetak = "Pembayaran";

// The default template's lines, in order (each is written after a CR LF).
QStringList barisTemplateBawaan();

// The column placeholders ("@SiswaKode", ...) with the stored payment's values as text, in the
// order they are replaced; "@SiswaSaldoBaru" comes before "@SiswaSaldo", which begins it. Values
// are not escaped; the date reads as the receipts show it.
QList<QPair<QString, QString>> nilaiPlaceholder(const BarisPembayaran& b);

// The entry print of payments: the stored row by Faktur into PembayaranInput.htm, with the
// default template of barisTemplateBawaan().
Transaksi::EntriHtml entriHtmlPembayaran();

// A date as the receipts and entry prints show it: "M/d/yyyy", and " h:mm:ss AM" when the time
// of day is not midnight; empty for an invalid date.
QString teksTanggal(const QDateTime& d);

}  // namespace Billing
