#include "ui/Kategori.h"

#include "core/GalatDb.h"
#include "core/Schema.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Kategori {

bool operator==(const Nilai& a, const Nilai& b) {
    if (a.rowid != b.rowid || a.kode.isNull() != b.kode.isNull()) return false;
    if (a.kode.isNull()) return true;
    // QVariant's own comparison takes the whole number 5 for the real 5.0.
    return a.kode.metaType() == b.kode.metaType() && a.kode == b.kode;
}

bool pastikan(QSqlDatabase db, const QString& tabel, QString* galat, bool* terbaca) {
    if (terbaca) *terbaca = true;
    if (!Schema::namaSah(tabel)) return Schema::tolak(galat, QStringLiteral("Nama tabel tidak sah: ") + tabel);
    return Schema::TambahKolom(db, tabel, QStringLiteral("Kode"), false, QString(), galat, terbaca);
}

QList<Nilai> isi(QSqlDatabase db, const QString& tabel, bool* ok, QString* galat) {
    const Db::TungguBaca tunggu(db);
    QList<Nilai> out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const bool sah = Schema::namaSah(tabel);
    const bool jalan = sah && q.exec(QStringLiteral("SELECT rowid, Kode FROM %1 ORDER BY rowid").arg(Schema::kutip(tabel)));
    if (ok) *ok = jalan;
    if (!jalan) {
        if (galat) *galat = sah ? Db::teksGalat(q.lastError()) : QStringLiteral("Nama tabel tidak sah: ") + tabel;
        return out;
    }
    while (q.next()) out.append(Nilai{q.value(0).toLongLong(), q.value(1)});
    return out;
}

bool tambah(QSqlDatabase db, const QString& tabel, const QString& kode, QString* galat, Nilai* baru) {
    if (!Schema::namaSah(tabel)) {
        if (galat) *galat = QStringLiteral("Nama tabel tidak sah: ") + tabel;
        return false;
    }
    return Db::dalamUnit(
        db,
        [&](Db::UnitKerja& unit) {
            QSqlQuery q(unit.db());
            if (!unit.jalankanSatu(q, QStringLiteral("INSERT INTO %1 (Kode) VALUES (?)").arg(Schema::kutip(tabel)),
                                   {kode.trimmed()}, QStringLiteral("Nilai %1 tidak tersimpan").arg(kode.trimmed())))
                return false;
            const qint64 rowid = q.lastInsertId().toLongLong();
            if (!baru) return true;
            // Read back inside the unit, which holds the file: no wait, and what the column made of
            // the text (a number in a column of a numeric type) is what "-" will find.
            QSqlQuery balik(unit.db());
            if (!unit.jalankan(balik, QStringLiteral("SELECT Kode FROM %1 WHERE rowid = ?").arg(Schema::kutip(tabel)),
                               {rowid}, QStringLiteral("Nilai %1 tidak terbaca").arg(kode.trimmed())))
                return false;
            *baru = Nilai{rowid, balik.next() ? balik.value(0) : QVariant(kode.trimmed())};
            return true;
        },
        galat);
}

HasilHapus hapus(QSqlDatabase db, const QString& tabel, const Nilai& nilai) {
    if (!Schema::namaSah(tabel)) return {StatusHapus::Gagal, QStringLiteral("Nama tabel tidak sah: ") + tabel};
    int n = 0;
    QString galat;
    const bool ok = Db::dalamUnit(
        db,
        [&](Db::UnitKerja& unit) {
            // The rowid alone may name another value by now: a row another copy deleted gives its
            // rowid to the next value stored. Checked in the statement itself, so nothing can come
            // between the check and the delete. IS takes a Null for a Null; BINARY overrides the
            // column's NOCASE; the kinds are compared as well, since IS takes 5 for 5.0 and a
            // column of a declared type converts the value bound before it compares.
            QSqlQuery q(unit.db());
            if (!unit.jalankan(q,
                               QStringLiteral("DELETE FROM %1 WHERE rowid = ? AND Kode IS ? COLLATE BINARY "
                                              "AND typeof(Kode) = typeof(?)")
                                   .arg(Schema::kutip(tabel)),
                               {nilai.rowid, nilai.kode, nilai.kode}))
                return false;
            n = q.numRowsAffected();
            return true;
        },
        &galat);
    if (!ok) return {StatusHapus::Gagal, galat};
    return {n == 1 ? StatusHapus::Terhapus : StatusHapus::TidakAda, QString()};
}

QStringList pilihan(QSqlDatabase db, const QString& tabel, const QString& kolom, bool berbeda, bool* ok,
                    QString* galat) {
    const Db::TungguBaca tunggu(db);
    QStringList out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT %1%2 FROM %3")
                            .arg(berbeda ? QStringLiteral("DISTINCT ") : QString(), Schema::kutip(kolom),
                                 Schema::kutip(tabel));
    const bool jalan = q.exec(sql);
    if (ok) *ok = jalan;
    if (!jalan) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return out;
    }
    while (q.next())
        if (!q.value(0).isNull()) out << q.value(0).toString();
    return out;
}

}  // namespace Kategori
