#pragma once
// What a deposit or withdrawal prints: its two text receipts and the default template of its
// HTML entry print. The shared receipt and HTML print of the transaction windows put them on
// the printer or into the page.
#include "savings/Jenis.h"
#include "savings/Tabungan.h"
#include "transaksi/Struk.h"

#include <QString>

namespace Tabungan {

// The receipt of the entry the window shows: the kind's table as the narrow title and its
// receipt title as the default one, rules of 15 and 60. The user named on it is the program's
// when it prints.
Transaksi::ModulStruk modulStruk(const Jenis& j, const Baris& b);

// The default template of the HTML entry print (`TambahSaldoTemplate.htm`): each line preceded
// by CR LF; "@" and a column name stand for the saved row's values.
QString TemplateHTML(const Jenis& j);

}  // namespace Tabungan
