#pragma once
// Whether a transaction number is still free. A save that moves money writes its number as
// the key of several tables (its own row, the journal, the cash flow); it asks first, inside
// its unit of work, so a number already used stops the whole save with a clear cause instead
// of losing one of its rows.
#include <QList>
#include <QString>

namespace Db {
class UnitKerja;
}

namespace NomorFaktur {

// The tables keyed by a transaction number (column `Faktur`). Only these can be asked about.
enum class Tabel { Pembayaran, Jurnal, CashFlow, TambahSaldo, TarikSaldo };

// The table's name in the database.
QString nama(Tabel t);

// True when no row of any of the tables holds the number (compared as the key compares it,
// without regard to case). Otherwise the unit fails, with a cause naming the first table that
// holds it; also when the number is empty or a table cannot be read.
bool bebas(Db::UnitKerja& unit, const QString& faktur, const QList<Tabel>& tabel);

}  // namespace NomorFaktur
