/*
 * Checks a search mode against the declared schema and then runs it. cariBaris calls sah first, so
 * no statement is built from an unchecked name. It then joins the mode's fixed condition and the
 * search condition with AND, binding their values in that same order. The rows come back as text
 * in a TabelTeks that has one cell per listed column.
 */
#include "transaksi/Cari.h"

#include "core/GalatDb.h"
#include "core/Schema.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Transaksi {

// The "?" count must equal the number of bound values: "SiswaKode = ? AND Aktif = ?" needs exactly
// two entries in nilaiSyarat, and any "?" in the condition's text counts.
bool sah(const ModeCari& m, QString* galat) {
    auto gagal = [galat](const QString& s) { return Schema::tolak(galat, s); };
    const Schema::Tabel* t = Schema::tabelDikenal(m.tabel, galat);
    if (!t) return false;
    const QStringList ada = t->namaKolom();
    QStringList tampil;
    for (const KolomCari& k : m.kolom) tampil << k.kolom;
    if (tampil.isEmpty() || m.cari.isEmpty()) return gagal(QStringLiteral("kolom daftar dan kolom cari wajib ada"));
    // Both the shown and the searched columns are quoted into the statement later, so each must be
    // a plain identifier and a declared column of the table.
    for (const QString& c : tampil + m.cari)
        if (!Schema::namaSah(c) || !ada.contains(c)) return gagal(QStringLiteral("kolom tidak dikenal: ") + c);
    if (!tampil.contains(m.kolomKembali)) return gagal(QStringLiteral("kolom kembali bukan kolom daftar: ") + m.kolomKembali);
    if (m.syarat.count(QLatin1Char('?')) != m.nilaiSyarat.size())
        return gagal(QStringLiteral("syarat tidak cocok dengan nilainya: ") + m.syarat);
    return true;
}

HasilCari cariBaris(QSqlDatabase db, const ModeCari& m, const QString& teks) {
    const Db::TungguBaca tunggu(db);
    HasilCari h;
    if (!sah(m, &h.galat)) return h;
    QStringList tampil;
    for (const KolomCari& k : m.kolom) tampil << k.kolom;

    QStringList syarat;
    QVariantList nilai;
    if (!m.syarat.isEmpty()) {
        // The parentheses keep an OR inside the module's condition from binding looser than the
        // AND that joins the search condition.
        syarat << QLatin1Char('(') + m.syarat + QLatin1Char(')');
        nilai << m.nilaiSyarat;
    }
    if (!teks.isEmpty()) {
        QStringList gabung;
        // IFNULL makes a Null column join as empty; otherwise one Null would make the whole joined
        // text Null and the row would never match.
        for (const QString& c : m.cari) gabung << QStringLiteral("IFNULL(%1, '')").arg(Schema::kutip(c));
        syarat << QStringLiteral("(%1) LIKE '%' || ? || '%'").arg(gabung.join(QStringLiteral(" || ")));
        // The search text is bound after the condition's values, matching the order of the "?"
        // marks in the statement.
        nilai << teks;
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(Schema::kutipDaftar(tampil), Schema::kutip(m.tabel));
    if (!syarat.isEmpty()) sql += QStringLiteral(" WHERE ") + syarat.join(QStringLiteral(" AND "));

    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!Db::jalankanBaca(q, sql, nilai)) {
        h.galat = Db::teksGalat(q.lastError());
        return h;
    }
    const int n = int(tampil.size());
    // The table is as wide as the list's columns, and each result row adds exactly that many
    // cells, in column order.
    h.baris = Lists::TabelTeks(n);
    while (q.next())
        for (int i = 0; i < n; ++i) h.baris.tambahSel(q.value(i).toString());
    h.ok = true;
    return h;
}

}  // namespace Transaksi
