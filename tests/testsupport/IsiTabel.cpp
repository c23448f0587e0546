/*
 * Reads a table as text rows and adds triggers that refuse writes. Any SQL error from either
 * function ends the whole test run through qFatal.
 */
#include "testsupport/IsiTabel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace Uji {

QStringList isiTabel(QSqlDatabase db, const QString& tabel) {
    QSqlQuery q(db);
    // Ordering by rowid gives storage order, so two readings of an unchanged table compare equal.
    if (!q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabel)))
        qFatal("cannot read %s: %s", qPrintable(tabel), qPrintable(q.lastError().text()));
    QStringList baris;
    while (q.next()) {
        QStringList sel;
        for (int i = 0; i < q.record().count(); ++i)
            sel << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
        baris << sel.join(QLatin1Char('|'));
    }
    return baris;
}

void tolakDenganTrigger(QSqlDatabase db, const QString& peristiwa, const QString& pesan, const QString& syarat) {
    // Counts across calls so each trigger gets its own name (tolak1, tolak2, ...), and several
    // refusals can exist on one table.
    static int nomor = 0;
    const QString raise = pesan.isEmpty() ? QStringLiteral("RAISE(IGNORE)")
                                          : QStringLiteral("RAISE(ABORT, '%1')").arg(pesan);
    const QString when = syarat.isEmpty() ? QString() : QStringLiteral(" WHEN ") + syarat;
    QSqlQuery q(db);
    // For example, peristiwa "INSERT ON Jurnal" with an empty pesan and no syarat gives CREATE
    // TRIGGER tolak1 BEFORE INSERT ON Jurnal FOR EACH ROW BEGIN SELECT RAISE(IGNORE); END.
    const QString sql = QStringLiteral("CREATE TRIGGER tolak%1 BEFORE %2 FOR EACH ROW%3 BEGIN SELECT %4; END")
                            .arg(++nomor)
                            .arg(peristiwa, when, raise);
    if (!q.exec(sql)) qFatal("cannot make trigger: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

}  // namespace Uji
