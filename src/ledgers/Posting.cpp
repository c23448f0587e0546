#include "ledgers/Posting.h"

#include "core/Angka.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace Ledger {

namespace {

using Kolom = std::pair<const char*, QVariant>;

// A text column's value: never NULL, so an empty box is stored as empty text.
QVariant teks(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }
QVariant teks(const std::optional<QString>& s) { return s ? teks(*s) : QVariant(); }

// Inserts one row of a ledger table: `Faktur` and `Tanggal` first, then the other columns.
// Table and column names are constants of this file.
bool tambahBaris(Db::UnitKerja& unit, const char* tabel, const QString& label, const QString& faktur,
                 const QDateTime& tanggal, std::initializer_list<Kolom> lain) {
    if (!unit.aktif()) return false;
    if (faktur.isEmpty()) return unit.gagal(QStringLiteral("Nomor Faktur %1 kosong").arg(label));
    if (!tanggal.isValid())
        return unit.gagal(QStringLiteral("Tanggal %1 %2 tidak sah").arg(label, faktur));

    QStringList nama{QStringLiteral("Faktur"), QStringLiteral("Tanggal")};
    QVariantList nilai{faktur, Waktu::simpan(tanggal)};
    for (const Kolom& k : lain) {
        nama << QString::fromLatin1(k.first);
        nilai << k.second;
    }
    QSqlQuery q(unit.db());
    const QString gagal = QStringLiteral("Baris %1 %2 tidak tersimpan").arg(label, faktur);
    if (!unit.jalankan(q,
                       QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(QString::fromLatin1(tabel), nama.join(QStringLiteral(", ")),
                                QStringList(nama.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                       nilai, gagal))
        return false;
    // A trigger can skip an insert without an error; a save must not commit without its posting.
    if (q.numRowsAffected() != 1) return unit.gagal(gagal);
    return true;
}

}  // namespace

bool tambahJurnal(Db::UnitKerja& unit, const BarisJurnal& b) {
    return tambahBaris(unit, "Jurnal", QStringLiteral("jurnal"), b.Faktur, b.Tanggal,
                       {{"Keterangan", teks(b.Keterangan)},
                        {"Nominal", Angka::simpan(b.Nominal)},
                        {"TagihanKode", teks(b.TagihanKode)},
                        {"TagihanNama", teks(b.TagihanNama)},
                        {"SiswaKode", teks(b.SiswaKode)},
                        {"SiswaNama", teks(b.SiswaNama)},
                        {"Operator", teks(b.Operator)}});
}

bool tambahCashFlow(Db::UnitKerja& unit, const BarisCashFlow& b) {
    return tambahBaris(unit, "CashFlow", QStringLiteral("cash flow"), b.Faktur, b.Tanggal,
                       {{"Keterangan", teks(b.Keterangan)},
                        {"KasMasuk", Angka::simpan(b.KasMasuk)},
                        {"KasKeluar", Angka::simpan(b.KasKeluar)},
                        {"PihakKode", teks(b.PihakKode)},
                        {"PihakNama", teks(b.PihakNama)},
                        {"Kategori", teks(b.Kategori)},
                        {"Operator", teks(b.Operator)}});
}

}  // namespace Ledger
