#pragma once
// The rows that a save adds to the journal and to the cash flow. A save of a payment, a
// deposit or a withdrawal posts its rows inside its own unit of work, so they are stored with
// it or not at all; a hand entry is a save of one row.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace Db {
class UnitKerja;
}

namespace Ledger {

// One row of `Jurnal`, every column of it.
struct BarisJurnal {
    QString Faktur;     // the transaction's number, the key
    QDateTime Tanggal;  // the transaction's date
    QString Keterangan;
    qint64 Nominal = 0;  // stored as plain digits
    // Payments and hand entries store text here (empty text included); deposits and
    // withdrawals store no value, which the list's bill-code filter tells apart.
    std::optional<QString> TagihanKode;
    std::optional<QString> TagihanNama;
    QString SiswaKode;
    QString SiswaNama;
    QString Operator;  // the logged-in user's name; empty when the program runs without users
};

// One row of `CashFlow`, every column of it.
struct BarisCashFlow {
    QString Faktur;
    QDateTime Tanggal;
    QString Keterangan;
    qint64 KasMasuk = 0;   // stored as plain digits
    qint64 KasKeluar = 0;  // stored as plain digits
    QString PihakKode;
    QString PihakNama;
    QString Kategori;
    QString Operator;
};

// Adds the row in the unit. False, with the unit failed, when the number is empty, the date is
// not valid or the database refuses the row (a number already used among them); the cause
// names the row.
bool tambahJurnal(Db::UnitKerja& unit, const BarisJurnal& b);
bool tambahCashFlow(Db::UnitKerja& unit, const BarisCashFlow& b);

// A column of a ledger row and the value it takes. Names come from the code.
using Kolom = std::pair<QString, QVariant>;

// The one insert behind both: a row of `tabel` ("Jurnal" or "CashFlow") with its number and
// date, then the other columns. `label` ("jurnal", "cash flow") names the row in a cause.
// Refused as above.
bool tambahBaris(Db::UnitKerja& unit, const QString& tabel, const QString& label, const QString& faktur,
                 const QDateTime& tanggal, const QList<Kolom>& lain);
// Rewrites the date and the other columns of the row whose number is `faktur`; the number
// stays. Every change of a ledger row goes through here. False, with the unit failed, when the
// date is not valid, the database refuses the change, or not exactly one row changed (none has
// the number, or a trigger skipped it).
// With `dihapus`, a row that is no longer there (deleted in its ledger window) is no failure:
// it stays deleted, nothing is written and *dihapus is set; a write the database skips on a row
// that is there still fails.
bool ubahBaris(Db::UnitKerja& unit, const QString& tabel, const QString& label, const QString& faktur,
               const QDateTime& tanggal, const QList<Kolom>& lain, bool* dihapus = nullptr);

}  // namespace Ledger
