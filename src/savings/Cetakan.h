#pragma once
// What a deposit or withdrawal prints: the lines of its two text receipts and the default
// template of its HTML entry print. They are plain data; the shared receipt and HTML print
// of the transaction windows put them on the printer or into the page.
#include "savings/Jenis.h"
#include "savings/Tabungan.h"

#include <QList>
#include <QString>

namespace Tabungan {

// The two receipt layouts with lines of their own ("kecil58" and the default one).
enum class Tata { Kecil58, Kecil };

// One print item: a text at a tab column, bold or not. The receipt prints in "Arial" at the
// size of the font-size box; an item at column 1 starts a new line once the line holds text,
// an empty one makes no line.
struct ItemStruk {
    int kolom = 1;
    QString teks;
    bool tebal = false;
};

// The entry's own lines, between the title and the footer lines. The user is the program's
// when it prints.
QList<ItemStruk> isiStruk(const Jenis& j, Tata tata, const Baris& b);

// The items of the receipt of the entry the window shows, in print order: the header lines
// (the first in bold), five blanks, the title, the entry's lines, the footer lines. The user
// and the header and footer lines are those of the program's state when it prints.
QList<ItemStruk> struk(const Jenis& j, Tata tata, const Baris& b);

// The default template of the HTML entry print (`TambahSaldoTemplate.htm`): each line preceded
// by CR LF; "@" and a column name stand for the saved row's values.
QString templateBawaan(const Jenis& j);

}  // namespace Tabungan
