#pragma once
// Settling a bill: a payment pays each of its bills in full, inside the payment's unit of work.
// A bill once paid stays: deleted, the bill run would make it again as unpaid.
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

namespace Db {
class UnitKerja;
}

namespace Billing {

// Settles the bill `Tagihan.Kode` = kode of the student siswaKode: `Dibayar` becomes the bill's
// own `Jumlah` as stored, `Kurang` "0", `Status` "LUNAS" and `TglLunas` the given date; no other
// column changes. Only an existing, unpaid bill of that student is settled, and exactly that one
// row must change. Otherwise false, with the unit failed and a cause that says why: no such bill,
// a bill of another student, a bill already paid, an invalid date, or the database's refusal.
bool lunasiTagihan(Db::UnitKerja& unit, const QString& kode, const QString& siswaKode, const QDateTime& tglLunas);

// Why the bill `Tagihan.Kode` = kode must not be deleted, for the user: it is paid (`Status`
// "LUNAS") or a stored payment names it in its bill columns; the message names those payments
// by their `Faktur` (a payment does not record the bills it settles, so a bill settled from the
// list of bills to pay is told by its date of payment). Empty when the bill may go or is not
// stored; a failed read puts SQLite's words in *galat. The condition of the bills list's "Hapus".
QString alasanTagihanTetap(QSqlDatabase db, const QString& kode, QString* galat);

}  // namespace Billing
