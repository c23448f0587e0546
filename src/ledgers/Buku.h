#pragma once
// The journal and the cash flow are one body of ledger logic run for two tables. A ledger is
// this small description of what differs: its table and windows, its numbers, its columns and
// which of them are amounts or have a lookup list, and what its list shows, totals and
// exports. Everything else (checks, saves, reading back, receipts, the entry template) is the
// same code for both.
//
// Names the description implies rather than lists:
//  - the input box of a column is "txt" + column (txtFaktur, txtNominal), its caption
//    "lbl" + column; an amount box has the money label "Uanglbl" + column beside it;
//  - a column with a lookup list has the lookup table tabel + column (JurnalKeterangan) and
//    the button "Cmd" + column; its box is an editable combo box, every other box a text box;
//  - a filter box of the list is "txt" + column with the caption "lbl" + column reading the
//    column's name; the HTML report labels it column + ":";
//  - the list's headers are "No", then the shown columns' names.
#include "core/NomorFaktur.h"
#include "core/Schema.h"
#include "lists/Daftar.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <string_view>

namespace Ledger {

// The columns that both ledgers declare under one name, for the code that serves both: the
// number (the key), the date and who wrote the row.
namespace KolomBersama {
inline constexpr const char* Faktur = Schema::Jurnal::Faktur;
inline constexpr const char* Tanggal = Schema::Jurnal::Tanggal;
inline constexpr const char* Operator = Schema::Jurnal::Operator;
static_assert(std::string_view(Faktur) == Schema::CashFlow::Faktur &&
              std::string_view(Tanggal) == Schema::CashFlow::Tanggal &&
              std::string_view(Operator) == Schema::CashFlow::Operator);
}  // namespace KolomBersama

// What the list window of a ledger shows, as plain data for the transaction list window.
struct Daftar {
    // The fill (date range over `Tanggal`, filter boxes, rows with a number, ordered by
    // `Faktur`), the search (ignores range and filters) and the exact totals.
    Lists::Deskripsi deskripsi;
    QString judul;                  // the title label ("Jurnal")
    QStringList labelTotal;         // caption of each total, in the order of deskripsi.total
    QStringList kolomEksportSemua;  // "Eksport Semua": every numbered row with these columns
    QString judulLaporan;           // title of the HTML list report ("JURNAL")
    QString fileHtml;               // the HTML list report, htm/<fileHtml>
    int kolomHapus = 8;             // how many of the row's first values the delete question lists
};

struct Buku {
    // The table; also the ribbon id, the prefix of the rights (JurnalA, JurnalB, JurnalC), the
    // caption of the input window, the receipt's title, the receipt settings' one-value files
    // (FontSizeJurnal, CetakJurnal) and the names of the entry templates (JurnalInput.htm).
    QString tabel;
    NomorFaktur::Tabel tabelNomor;  // the same table, as the free-number check knows it
    QString label;                  // how a cause names one of its rows ("jurnal")

    QString namaList;      // objectName of the list window (BlJurnal)
    QString namaInput;     // ... of the input window (BlJurnalInput)
    QString namaKategori;  // ... of the lookup-list window (BlJurnalKategori)

    QString prefixNomor;  // "JUR-": the numbers this ledger draws for its own entries

    // The table's declared columns in table order. The input boxes are checked in this order;
    // `Faktur` is the key, `Tanggal` the date picker, `Operator` is stored as the logged-in user.
    QStringList kolom;
    QStringList kolomUang;    // whole amounts, stored as plain digits
    QStringList kolomLookup;  // the combo boxes with a lookup list, in box order
    // Design widths (twips) of the input boxes that are not as wide as their kind's box.
    QHash<QString, int> lebarKotak;

    Daftar daftar;

    QString tabelLookup(const QString& kolomBox) const { return tabel + kolomBox; }
    QString hakTambah() const { return tabel + QLatin1Char('A'); }
    QString hakUbah() const { return tabel + QLatin1Char('B'); }
    QString hakHapus() const { return tabel + QLatin1Char('C'); }
};

// The journal: `Jurnal`.
const Buku& jurnal();
// The cash flow: `CashFlow`.
const Buku& cashFlow();

}  // namespace Ledger
