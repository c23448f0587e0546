#pragma once
// A deposit or a withdrawal: reading one back, saving a new one and changing a saved one.
//
// A save moves money, so it is one unit of work: the entry's row, its journal row, its
// cash-flow row and the student's balance are stored together or not at all. Inside the unit
// the save reads again what it depends on — the number is free in the three tables, the
// student exists, the balance as stored at that moment — and moves the balance from that
// stored value; a figure the window worked out when it opened is never written back.
#include "savings/Jenis.h"

#include "core/Hasil.h"
#include "core/Schema.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace Db {
class UnitKerja;
}

namespace Tabungan {

// The columns of `TambahSaldo` and `TarikSaldo` (one declaration for both), in table order.
const QStringList& kolom();

// One stored row of a kind's table. Amounts and balances are the stored texts.
struct Baris {
    QString SiswaKode;
    QString SiswaNama;
    QString SiswaKelas;
    QString SiswaSaldo;  // the balance before the entry
    QString Faktur;
    QDateTime Tanggal;   // invalid when the stored value is not a date
    QString Nominal;
    QString SiswaSaldoBaru;  // the balance after the entry
    QString Operator;
};

// The stored row with this number, to open it for a change. No value when there is none;
// when the query fails, also none, with the database's reason in *galat.
std::optional<Baris> baca(QSqlDatabase db, const Jenis& j, const QString& faktur, QString* galat = nullptr);

// What the input window gives a new entry.
struct Masukan {
    QString Faktur;     // the number box; blanks around it are dropped
    QDateTime Tanggal;  // the date picker
    QString SiswaKode;  // typed or picked; the student is found as Master::bacaSiswa finds them
    QString Nominal;    // as typed: a whole number above 0, digits optionally grouped
    QString Operator;   // the logged-in user (App::state().UserLogin); empty without users
};

// What the input window gives a change of a saved entry. Its number and student stay.
struct Ubahan {
    QDateTime Tanggal;
    QString Nominal;
    QString Operator;
};

// The kinds' columns by name, as the schema declares them: what a refusal names for the window
// to focus its box, and the boxes of the input window.
namespace Kolom = Schema::Tabungan;

// ok, pesan and the column at fault (Kolom::...), with what was stored.
struct Hasil : Db::Hasil {
    Baris baris;    // the row as stored, when ok
    // A saved change that left something alone because it was gone (a posting deleted in its
    // ledger, the student deleted): says what, for the user after the save. Empty otherwise.
    QString catatan;
};

// The checks of a new entry's boxes, in the window's order: the number, the date, the amount
// (empty, not a whole number, not above 0), the student's code. Reads nothing.
Hasil periksa(const Masukan& m);
// The checks of a change's boxes: the date, then the amount as for a new entry.
Hasil periksa(const Ubahan& u);

// Saves a new entry inside a unit the caller holds (it joins it): the checks, then the row, the
// two postings in the kind's order and the balance moved by the amount from its stored value
// (a withdrawal that would leave less than 0 is refused with "Saldo tidak cukup"). False with
// the unit failed (the cause in its galat()) and, where a box is to blame, *kolom set. The
// caller commits; refused, everything stays as it was.
bool simpanBaru(Db::UnitKerja& unit, const Jenis& j, const Masukan& m, Baris* hasil = nullptr,
                QString* kolom = nullptr);

// Changes the saved entry whose number is the one the window was opened with, inside a unit the
// caller holds: its date, amount and operator; the balance moves by the difference between
// the new and the stored amount, from the balance stored now; the journal and cash-flow rows
// of the same number take the new amount and date. A change that lowers the balance may not
// take it below 0 ("Saldo tidak cukup"). The row's balance before stays; its balance after
// becomes that balance with the new amount. A posting deleted meanwhile stays deleted and a
// student who is gone moves no balance; the change is saved and *catatan (Hasil::catatan)
// says what was left alone. Refused: everything stays as it was.
bool simpanUbah(Db::UnitKerja& unit, const Jenis& j, const QString& fakturDibuka, const Ubahan& u,
                Baris* hasil = nullptr, QString* kolom = nullptr, QString* catatan = nullptr);

// The new balance the window shows while an entry is typed: the old balance box (read by the
// leading-number rule) with the amount box added or taken away (the amount a save would
// store; an empty box adds nothing). Plain digits; empty while the amount is one the save
// refuses, or the sum would pass 64 bits.
QString hitungSaldoBaru(const Jenis& j, const QString& saldoLama, const QString& nominal);

}  // namespace Tabungan
