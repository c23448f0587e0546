#pragma once
// The bill's receipt lines and its HTML entry print: what the bill input window hands to the
// transaction receipts and to the entry print.
#include "core/Schema.h"
#include "transaksi/CetakHtml.h"
#include "transaksi/Struk.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace Billing {

// The bill's table and the columns of a bill, in the table's order: the schema's declaration.
inline const QString kTabelTagihan = QString::fromLatin1(Schema::Tagihan::namaTabel);
const QStringList& kolomTagihan();

// The receipt of one bill from the input window's box texts (column name -> text): the eleven
// item lines from Kode to Kurang, as typed, and the three total lines of the bill's own
// Jumlah, Dibayar and Kurang.
Transaksi::ModulStruk strukTagihan(const QHash<QString, QString>& nilai);

// The default template of the bill entry print.
QString templateTagihan();
// The entry print of bills: the stored row by Kode.
Transaksi::EntriHtml entriHtmlTagihan();

}  // namespace Billing
