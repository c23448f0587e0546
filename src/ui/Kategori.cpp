#include "ui/Kategori.h"

#include "core/GalatDb.h"
#include "core/Schema.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Kategori {

bool operator==(const Nilai& a, const Nilai& b) { return a.rowid == b.rowid && a.tersimpan == b.tersimpan; }

namespace {

// The row's value and what SQLite stores of it, from the columns i to i + 2.
Nilai nilaiBaris(qint64 rowid, const QSqlQuery& q, int i) { return {rowid, q.value(i), Db::bacaTersimpan(q, i + 1)}; }

const QString kKode = QStringLiteral("Kode");

}  // namespace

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
    const bool jalan = sah && q.exec(QStringLiteral("SELECT rowid, Kode, %1 FROM %2 ORDER BY rowid")
                                         .arg(Db::pilihTersimpan(kKode), Schema::kutip(tabel)));
    if (ok) *ok = jalan;
    if (!jalan) {
        if (galat) *galat = sah ? Db::teksGalat(q.lastError()) : QStringLiteral("Nama tabel tidak sah: ") + tabel;
        return out;
    }
    while (q.next()) out.append(nilaiBaris(q.value(0).toLongLong(), q, 1));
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
            if (!unit.jalankan(balik,
                               QStringLiteral("SELECT Kode, %1 FROM %2 WHERE rowid = ?")
                                   .arg(Db::pilihTersimpan(kKode), Schema::kutip(tabel)),
                               {rowid}, QStringLiteral("Nilai %1 tidak terbaca").arg(kode.trimmed())))
                return false;
            // A row a trigger took away at once is shown as typed, and "-" finds it gone.
            *baru = balik.next() ? nilaiBaris(rowid, balik, 0) : Nilai{rowid, QVariant(kode.trimmed()), {}};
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
            // between the check and the delete: the value's kind and bytes as the list's read gave
            // them, compared by SQLite (the value as the driver gave it would not find an empty blob
            // or text that is not UTF-8, and the column would take "abc" for "ABC" or 5 for '5').
            QSqlQuery q(unit.db());
            if (!unit.jalankan(q,
                               QStringLiteral("DELETE FROM %1 WHERE rowid = ? AND %2")
                                   .arg(Schema::kutip(tabel), Db::syaratTersimpan(kKode)),
                               QVariantList{nilai.rowid} + Db::nilaiTersimpan(nilai.tersimpan)))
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
