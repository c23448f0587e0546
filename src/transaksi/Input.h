#pragma once
// The input window of the transaction modules without a screen: the drawn number, the checks
// of a save, reading the row a change opens, and the save in one unit of work.
#include "transaksi/DeskriptorInput.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace Transaksi {

// A drawn number: the prefix, the time as "yyyyMMddhhmm" (hours 00 to 23), "-" and the counter
// in at least four digits; a longer counter stays whole (10000 gives 10000).
QString nomorTransaksi(const QString& prefix, const QDateTime& waktu, const QString& n);
// "Auto" (naik) or "-": moves the counter under kunciNomor and returns the number drawn with
// `prefix` at `waktu`. No number when the counter could not be moved (nothing is stored then);
// *galat (when given) then holds the database's cause.
std::optional<QString> AturFaktur(const QString& kunciNomor, const QString& prefix, bool naik,
                                  const QDateTime& waktu = QDateTime::currentDateTime(), QString* galat = nullptr);

// The checks of a save, in their fixed order: first the first required box that is empty (a
// text of blanks is not empty; an empty date is), with its message; then, box by box, no value
// longer than 250 characters and every amount a whole number, which is rewritten as plain
// digits in `nilai`. A box the program fills (hanyaBaca) is not judged as an amount. The
// window runs a descriptor's own checks (DeskriptorInput::periksa) in place of these.
Hasil periksa(const DeskriptorInput& d, Nilai& nilai);

// The stored row whose number column holds `kunci`: the column of every box (a NULL as an
// empty text, a date as its stored text). None when there is no such row or it cannot be read;
// *galat then says which, for the user.
std::optional<Nilai> bacaBaris(QSqlDatabase db, const DeskriptorInput& d, const QString& kunci,
                               QString* galat = nullptr);

// Runs the module's save in one unit of work of its own (Db::dalamUnit) and commits it: all
// stored, or nothing. A refusal says that nothing was stored, why, and that the entry stays as
// typed, with the column the save named.
Hasil simpan(QSqlDatabase db, const DeskriptorInput& d, const Simpanan& s);

}  // namespace Transaksi
