#pragma once
// Settling a bill: a payment pays each of its bills in full, inside the payment's unit of work.
#include <QDateTime>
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

}  // namespace Billing
