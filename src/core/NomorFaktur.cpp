/*
 * Maps each table keyed by a transaction number to its database name, and checks inside a caller's
 * unit of work that a number appears in none of the listed tables.
 */
#include "core/NomorFaktur.h"

#include "core/Schema.h"
#include "core/UnitKerja.h"

#include <QSqlQuery>
#include <QVariant>

namespace NomorFaktur {

QString nama(Tabel t) {
    switch (t) {
    case Tabel::Pembayaran: return QStringLiteral("Pembayaran");
    case Tabel::Jurnal: return QStringLiteral("Jurnal");
    case Tabel::CashFlow: return QStringLiteral("CashFlow");
    case Tabel::TambahSaldo: return QStringLiteral("TambahSaldo");
    // TarikSaldo breaks out to the return after the switch, which also answers for any value
    // outside the enum.
    case Tabel::TarikSaldo: break;
    }
    return QStringLiteral("TarikSaldo");
}

bool bebas(Db::UnitKerja& unit, const QString& faktur, const QList<Tabel>& tabel) {
    // A unit that is not active ends the check at once with false, and no table is queried.
    if (!unit.aktif()) return false;
    if (faktur.isEmpty()) return unit.gagal(QStringLiteral("Nomor Faktur kosong"));
    for (Tabel t : tabel) {
        const QString n = nama(t);
        QSqlQuery q(unit.db());
        if (!unit.jalankan(q, QStringLiteral("SELECT 1 FROM %1 WHERE Faktur = ? LIMIT 1").arg(Schema::kutip(n)), {faktur},
                           QStringLiteral("Nomor Faktur tidak dapat diperiksa di tabel %1").arg(n)))
            return false;
        if (q.next()) return unit.gagal(QStringLiteral("Nomor Faktur %1 sudah dipakai di tabel %2").arg(faktur, n));
    }
    return true;
}

}  // namespace NomorFaktur
