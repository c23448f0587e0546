#pragma once
// A ledger row entered by hand in the journal or the cash-flow input window: checking its
// boxes, saving it as a new row, writing a change back to the row the window was opened
// with, reading a stored row back, and telling the rows that a payment, deposit or withdrawal
// posted from the ledger's own entries.
//
// A save is a unit of work: the number is looked up in the ledger's own table inside it, so
// a number that is taken is refused with a clear cause and nothing is stored. Amounts are
// whole numbers, typed with or without grouping, below 0 for a correction, and stored as
// plain digits. `Operator` is always the logged-in user, whatever the Operator box holds.
#include "ledgers/Buku.h"

#include "core/Hasil.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace Db {
class UnitKerja;
}

namespace Ledger {

// One row as the input window holds it: the date picker, and every other box's text by its
// column (`Faktur` and `Operator` included). Read back from the table, the row as stored.
struct Entri {
    QDateTime Tanggal;  // invalid: no date
    QHash<QString, QString> teks;
    QString nilai(const QString& kolom) const { return teks.value(kolom); }
};

// ok, pesan and the column at fault, with the row as stored when ok.
struct Hasil : Db::Hasil {
    Entri baris;
};

// The checks of the boxes, in the ledger's column order, the first failure wins: an empty box
// (the number and the amounts also when they hold only blanks) gives "Isikan " + column; no
// text may pass 250 characters; an amount must be a whole number (digits, optionally grouped
// in threes with "." or ","), "0" and a correction below 0 ("-150.000") included. Reads
// nothing.
Hasil periksa(const Buku& b, const Entri& e);

// Saves a new entry inside a unit the caller holds (it joins it): the checks, then the number
// (blanks around it dropped) looked up in the ledger's table (not in the other ledger), then
// the row. False with the unit failed (the cause in its galat()) and, where a box is to blame,
// *kolom set. The caller commits; refused, nothing is stored.
bool simpanBaru(Db::UnitKerja& unit, const Buku& b, const Entri& e, const QString& userLogin,
                Entri* hasil = nullptr, QString* kolom = nullptr);

// Writes the boxes back to the row whose number is the one the window was opened with: the
// date and every other column, `Operator` as the logged-in user again; the number stays (the
// number box is read-only in a change and its text is not used). Exactly one row must change.
// Inside a unit the caller holds, as above; refused, nothing is changed.
bool simpanUbah(Db::UnitKerja& unit, const Buku& b, const QString& fakturDibuka, const Entri& e,
                const QString& userLogin, Entri* hasil = nullptr, QString* kolom = nullptr);

// The stored row with this number, to open it for a change or to print it. No value when
// there is none; when the query fails, also none, with the database's reason in *galat.
std::optional<Entri> baca(QSqlDatabase db, const Buku& b, const QString& faktur, QString* galat = nullptr);

// Rows the ledger did not enter itself. A payment ("PEM-"), a deposit ("TAM-") and a
// withdrawal ("TAR-") post their rows under their own numbers.
// The transaction that posts rows under the number's prefix ("Pembayaran", "Tambah Saldo",
// "Tarik Saldo"); empty for any other number.
QString transaksiAsal(const QString& faktur);
// True when the number does not begin with the ledger's own prefix (in any case).
bool bukanEntriSendiri(const Buku& b, const QString& faktur);

enum class Aksi { Ubah, Hapus };
// The Yes/No question (No the default) the window asks before changing or deleting such a
// row: which transaction the row belongs to, and that the transaction stays as it is. Empty
// for the ledger's own entries (nothing to ask).
QString tanyaSebelum(const Buku& b, const QString& faktur, Aksi aksi);

}  // namespace Ledger
