#pragma once
// A table's whole content as text, to check that a refused unit of work left it as it was.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Uji {

// Every row in storage order, its columns joined with "|"; a NULL reads "<null>".
QStringList isiTabel(QSqlDatabase db, const QString& tabel);

// Makes the database refuse a write with RAISE(ABORT, pesan), or silently skip it with
// RAISE(IGNORE) when pesan is empty. peristiwa: "INSERT ON Jurnal", "UPDATE ON Siswa"...;
// syarat (optional): the WHEN condition.
void tolakDenganTrigger(QSqlDatabase db, const QString& peristiwa, const QString& pesan,
                        const QString& syarat = QString());

}  // namespace Uji
