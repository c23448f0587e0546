#pragma once
// What a payment prints: the payment's own part of its receipts and its HTML entry print. The
// receipts' opening (header lines, title) and closing (footer lines), the choice of layout and
// the printing itself, the template files and the replacing belong to the transaction windows;
// this file gives them data.
#include "billing/Pembayaran.h"
#include "transaksi/CetakHtml.h"
#include "transaksi/Struk.h"

#include <QList>
#include <QString>

namespace Billing {

// A saved payment as its receipt shows it: the row as stored, the bills it settled in the order
// they were added, and the user who is logged in.
struct StrukPembayaran {
    BarisPembayaran baris;
    QList<TagihanDibayar> tagihan;
    QString operatorNama;
};

// Both layouts for the transaction receipts: the narrow one (kind "kecil58", titled
// "Pembayaran", rules of 15) with the stored texts as they are, the bills and their total; the
// default one (titled "PEMBAYARAN TAGIHAN", rules of 70) with the numbered bills, the method and
// the cash or savings block of the method.
Transaksi::ModulStruk modulStruk(const StrukPembayaran& s);

// The entry print of payments: the stored row by Faktur into PembayaranInput.htm. The default
// template names the columns from the number on, in the row's order; "@SiswaSaldoBaru" never
// reads as "@SiswaSaldo" followed by "Baru".
Transaksi::EntriHtml entriHtmlPembayaran();

}  // namespace Billing
