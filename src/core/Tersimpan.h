#pragma once
// A column's value as SQLite keeps it, to act on a row only while it still holds exactly what was
// read. The value itself cannot be bound back for that: the driver alters some values on the way
// (an empty blob is bound back as NULL, text that is not UTF-8 comes back through UTF-16), and the
// column's collation and type would take other values for it. So SQLite itself gives the value's
// kind and bytes in the same read, and compares them again in the write.
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace Db {

struct Tersimpan {
    QString jenis;   // typeof(): null, integer, real, text or blob; empty: never read
    QString bentuk;  // its bytes in hex; a real written out whole
    bool operator==(const Tersimpan&) const = default;
};

// The two expressions of a select list that read it for a column (a name from the code's
// constants), and reading them from the columns i and i + 1 of a row.
QString pilihTersimpan(const QString& kolom);
Tersimpan bacaTersimpan(const QSqlQuery& q, int i);
// The condition that holds while the column still stores it, and what it binds.
QString syaratTersimpan(const QString& kolom);
QVariantList nilaiTersimpan(const Tersimpan& t);

}  // namespace Db
