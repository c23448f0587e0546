#pragma once
// What a journal or cash-flow entry prints: the lines of its two text receipts and its HTML
// entry print (the default template, the table and key). They are plain data; the shared
// receipt and HTML print of the transaction windows put them on the printer or into the page.
#include "ledgers/Buku.h"
#include "ledgers/Entri.h"
#include "transaksi/CetakHtml.h"
#include "transaksi/Struk.h"

#include <QList>
#include <QString>

namespace Ledger {

// The two receipt layouts with lines of their own ("kecil58" and the default one).
enum class Tata { Kecil58, Kecil };

// One print item: a text at a tab column, bold or not. An item at column 1 starts a new line
// once the line holds text; an empty one makes no line.
struct ItemStruk {
    int kolom = 1;
    QString teks;
    bool tebal = false;
};

// The entry's own lines, between the title and the footer lines: every box as
// "column = text" in column order (the date as M/d/yyyy, with the time only when it has one;
// the amounts and the Operator box as the window holds them); the rule (one line of 15 "-" in
// the narrow layout, five of 100 in the default one); a total line per amount column
// ("Total" + column at column 1, ":" at 20, the entry's amount right-aligned in ten characters
// at 25); in the default layout one more rule.
QList<ItemStruk> isiStruk(const Buku& b, Tata tata, const Entri& e);

// The whole receipt: the report header lines (the first in bold), five blanks, the title (the
// table's name), the entry's lines, the footer lines, from the program's state when it prints.
QList<ItemStruk> struk(const Buku& b, Tata tata, const Entri& e);

// The same receipt for the shared receipt print (Transaksi::cetakStruk), which adds the frame
// and picks the layout from the receipt-kind box.
Transaksi::ModulStruk modulStruk(const Buku& b, const Entri& e);

// The default template of the HTML entry print (JurnalTemplate.htm): the two lines that tell
// how to make one's own, the header placeholders, the title in capitals and one table row per
// column in table order; each line preceded by CR LF.
QString templateBawaan(const Buku& b);

// The HTML entry print of a stored row, keyed by `Faktur`.
Transaksi::EntriHtml entriHtml(const Buku& b);

}  // namespace Ledger
