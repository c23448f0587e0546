#pragma once
// What a journal or cash-flow entry prints: its two text receipts and its HTML entry print (the
// default template, the table and key). The shared receipt and HTML print of the transaction
// windows put them on the printer or into the page.
#include "ledgers/Buku.h"
#include "ledgers/Entri.h"
#include "transaksi/CetakHtml.h"
#include "transaksi/Struk.h"

#include <QString>

namespace Ledger {

// The receipt of an entry, titled with the table's name in both layouts. Its own lines: every
// box as "column = text" in column order (the date as M/d/yyyy, with the time only when it has
// one; the amounts and the Operator box as the window holds them); the rule (one line of 15 "-"
// in the narrow layout, five of 100 in the default one); a total line per amount column
// ("Total" + column, the entry's amount); in the default layout one more rule.
Transaksi::ModulStruk modulStruk(const Buku& b, const Entri& e);

// The default template of the HTML entry print (JurnalTemplate.htm): the two lines that tell
// how to make one's own, the header placeholders, the title in capitals and one table row per
// column in table order; each line preceded by CR LF.
QString TemplateHTML(const Buku& b);

// The HTML entry print of a stored row, keyed by `Faktur`.
Transaksi::EntriHtml entriHtml(const Buku& b);

}  // namespace Ledger
