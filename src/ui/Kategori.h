#pragma once
// The one-column lookup lists (column Kode) that a lookup-list window keeps: free values,
// the same value may stand twice and an empty value may stand. The table name always comes
// from a descriptor constant.
#include "core/HapusData.h"
#include "core/Tersimpan.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Kategori {

// A row as it was read: its rowid, its value as the driver gives it (for the list) and the value
// as stored, its kind and exact bytes read by SQLite in the same read, so that the row can be found
// again by exactly what it held (an empty blob and text that is not UTF-8 included, which the
// driver does not give back as stored).
struct Nilai {
    qint64 rowid = 0;
    QVariant kode;
    Db::Tersimpan tersimpan;
    // How the list shows the value: a Null as an empty value.
    QString teks() const { return kode.toString(); }
};
// The same row holding the same value: its kind and its exact bytes (case included).
bool operator==(const Nilai& a, const Nilai& b);

// Makes the table (and its column Kode) when missing; false when the name is not plain or
// the table cannot be made, with the cause in *galat and, in *terbaca, false when the table
// could not even be read (the file held past the busy time), true when it could not be made.
bool pastikan(QSqlDatabase db, const QString& tabel, QString* galat = nullptr, bool* terbaca = nullptr);
// Every value in the order the database keeps them; *ok false when the table cannot be read,
// with the database's cause in *galat.
QList<Nilai> isi(QSqlDatabase db, const QString& tabel, bool* ok = nullptr, QString* galat = nullptr);
// Adds the value trimmed (an empty one too), with the new row as stored (the column may have
// turned the text into a number) in *baru; false with the database's cause in *galat.
bool tambah(QSqlDatabase db, const QString& tabel, const QString& kode, QString* galat = nullptr,
            Nilai* baru = nullptr);
// The items of a combo box read from a table: the values of its column (distinct ones when
// asked), Null left out; empty, with *ok false, when the table cannot be read, so a caller
// can tell a refused read from an empty table, and the database's cause in *galat. Names come
// from constants.
QStringList pilihan(QSqlDatabase db, const QString& tabel, const QString& kolom = QStringLiteral("Kode"),
                    bool berbeda = true, bool* ok = nullptr, QString* galat = nullptr);
// Deletes exactly the one row that the list shows: its rowid, and only while that row still holds
// the value as it was read (its kind, its exact bytes as SQLite compares them, not as the column
// does: a column without regard to case takes "abc" for "ABC"). Terhapus; TidakAda when nothing was deleted
// because the row is gone or holds another value now (another copy deleted or changed it, or a new
// value took its rowid); Gagal with the database's cause.
HasilHapus hapus(QSqlDatabase db, const QString& tabel, const Nilai& nilai);

}  // namespace Kategori
