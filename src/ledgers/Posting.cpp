/*
 * Writes ledger rows inside a unit of work the caller holds. tambahBaris and ubahBaris build
 * parameterized INSERT and UPDATE statements from quoted names, with Faktur and Tanggal first and
 * the other columns after them. tambahJurnal and tambahCashFlow map typed rows onto tambahBaris.
 * Each failure fails the unit, and the statements must affect exactly one row, so a posting and
 * the save that made it are kept together or dropped together.
 */
#include "ledgers/Posting.h"

#include "ledgers/Buku.h"

#include "core/Angka.h"
#include "core/Schema.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"

#include <QSqlQuery>
#include <QStringList>

namespace Ledger {

namespace {

namespace B = KolomBersama;
namespace J = Schema::Jurnal;
namespace C = Schema::CashFlow;

// A text column's value: never NULL, so an empty box is stored as empty text.
QVariant teks(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }
// An absent optional becomes a null QVariant stored as NULL, which is how deposit and withdrawal
// rows leave the bill columns without a value.
QVariant teks(const std::optional<QString>& s) { return s ? teks(*s) : QVariant(); }

// The names go into the statement as they are: they must be plain names from the code.
bool namaSah(Db::UnitKerja& unit, const QString& tabel, const QList<Kolom>& lain) {
    // One bad name refuses the whole statement before anything is built.
    bool sah = Schema::namaSah(tabel);
    for (const Kolom& k : lain) sah = sah && Schema::namaSah(k.first);
    // True when every name passes; otherwise the unit fails and false is returned.
    return sah || unit.gagal(QStringLiteral("Nama tabel atau kolom %1 tidak sah").arg(tabel));
}

// Whether the row of this number is still in `tabel`. False with *ada unset when the query
// fails (the unit failed).
bool masihAda(Db::UnitKerja& unit, const QString& tabel, const QString& faktur, bool* ada) {
    QSqlQuery q(unit.db());
    if (!unit.jalankan(q,
                       QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                           .arg(Schema::kutip(tabel), Schema::kutip(B::Faktur)),
                       {faktur},
                       QStringLiteral("Baris %1 %2 tidak dapat dibaca").arg(tabel, faktur)))
        return false;
    *ada = q.next() && q.value(0).toLongLong() > 0;
    return true;
}

}  // namespace

bool tambahBaris(Db::UnitKerja& unit, const QString& tabel, const QString& label, const QString& faktur,
                 const QDateTime& tanggal, const QList<Kolom>& lain) {
    if (!unit.aktif() || !namaSah(unit, tabel, lain)) return false;
    // An empty number is refused before the database sees it.
    if (faktur.isEmpty()) return unit.gagal(QStringLiteral("Nomor Faktur %1 kosong").arg(label));
    if (!tanggal.isValid())
        return unit.gagal(QStringLiteral("Tanggal %1 %2 tidak sah").arg(label, faktur));

    QStringList nama{B::Faktur, B::Tanggal};
    // Values are bound in the same order as the names, so a journal row with seven other columns
    // gets nine placeholders.
    QVariantList nilai{faktur, Waktu::simpan(tanggal)};
    for (const Kolom& k : lain) {
        nama << k.first;
        nilai << k.second;
    }
    QSqlQuery q(unit.db());
    // A trigger can skip an insert without an error; a save must not commit without its posting.
    return unit.jalankanSatu(q,
                             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(Schema::kutip(tabel), Schema::kutipDaftar(nama),
                                      QStringList(nama.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                             nilai, QStringLiteral("Baris %1 %2 tidak tersimpan").arg(label, faktur));
}

bool ubahBaris(Db::UnitKerja& unit, const QString& tabel, const QString& label, const QString& faktur,
               const QDateTime& tanggal, const QList<Kolom>& lain, bool* dihapus) {
    if (!unit.aktif() || !namaSah(unit, tabel, lain)) return false;
    if (!tanggal.isValid())
        return unit.gagal(QStringLiteral("Tanggal %1 %2 tidak sah").arg(label, faktur));
    // Only with dihapus is the row's presence checked first; without it, a missing row fails at
    // the one-row rule.
    if (dihapus) {
        bool ada = false;
        if (!masihAda(unit, tabel, faktur, &ada)) return false;
        *dihapus = !ada;
        // A row that was deleted reports success with nothing written.
        if (!ada) return true;
    }

    QStringList set{QStringLiteral("%1 = ?").arg(Schema::kutip(B::Tanggal))};
    QVariantList nilai{Waktu::simpan(tanggal)};
    for (const Kolom& k : lain) {
        set << QStringLiteral("%1 = ?").arg(Schema::kutip(k.first));
        nilai << k.second;
    }
    // The number is bound last, for the WHERE placeholder that follows every SET placeholder.
    nilai << faktur;
    QSqlQuery q(unit.db());
    // Without dihapus, a missing row gets its own "not found" cause; with it, the row was just
    // counted, so an empty text is passed.
    return unit.jalankanSatu(q,
                             QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                 .arg(Schema::kutip(tabel), set.join(QStringLiteral(", ")),
                                      Schema::kutip(B::Faktur)),
                             nilai, QStringLiteral("Baris %1 %2 tidak dapat diubah").arg(label, faktur),
                             dihapus ? QString()
                                     : QStringLiteral("Baris %1 %2 tidak ditemukan; tidak ada yang diubah").arg(label, faktur));
}

// A journal row posts Nominal as stored digits and the bill columns as text or NULL; the label
// "jurnal" names the row in any cause.
bool tambahJurnal(Db::UnitKerja& unit, const BarisJurnal& b) {
    return tambahBaris(unit, QString::fromLatin1(J::namaTabel), QStringLiteral("jurnal"), b.Faktur, b.Tanggal,
                       {{J::Keterangan, teks(b.Keterangan)},
                        {J::Nominal, Angka::simpan(b.Nominal)},
                        {J::TagihanKode, teks(b.TagihanKode)},
                        {J::TagihanNama, teks(b.TagihanNama)},
                        {J::SiswaKode, teks(b.SiswaKode)},
                        {J::SiswaNama, teks(b.SiswaNama)},
                        {J::Operator, teks(b.Operator)}});
}

// A cash-flow row carries both KasMasuk and KasKeluar, each stored as plain digits.
bool tambahCashFlow(Db::UnitKerja& unit, const BarisCashFlow& b) {
    return tambahBaris(unit, QString::fromLatin1(C::namaTabel), QStringLiteral("cash flow"), b.Faktur, b.Tanggal,
                       {{C::Keterangan, teks(b.Keterangan)},
                        {C::KasMasuk, Angka::simpan(b.KasMasuk)},
                        {C::KasKeluar, Angka::simpan(b.KasKeluar)},
                        {C::PihakKode, teks(b.PihakKode)},
                        {C::PihakNama, teks(b.PihakNama)},
                        {C::Kategori, teks(b.Kategori)},
                        {C::Operator, teks(b.Operator)}});
}

}  // namespace Ledger
