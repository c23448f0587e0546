/*
 * Reads one student by Kode for the modules that look students up, returning the five stored
 * columns as text.
 */
#include "masterdata/Siswa.h"

#include "core/GalatDb.h"
#include "core/TungguDb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Master {

std::optional<DataSiswa> bacaSiswa(QSqlDatabase db, const QString& kode, QString* galat) {
    // Blanks around the code are dropped before both the empty test and the bound value.
    const QString k = kode.trimmed();
    // No code, nothing to read: an emptied box never waits for a held file.
    if (k.isEmpty()) return std::nullopt;
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT Kode, Nama, Kelas, Alamat, Saldo FROM Siswa WHERE Kode = ?"));
    q.addBindValue(k);
    if (!q.exec()) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return std::nullopt;
    }
    // No row gives no value, with *galat unwritten.
    if (!q.next()) return std::nullopt;
    return DataSiswa{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toString()};
}

}  // namespace Master
