/*
 * Picks the window title from three sources in order: the stored Pengaturan row, then Judul.ini in
 * the current folder, then the product title kept in the program state.
 */
#include "shell/Judul.h"

#include "core/AppState.h"
#include "core/Berkas.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/TungguDb.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace Judul {

QString dariDatabase(bool* terbaca, QString* galat) {
    const Db::TungguBaca tunggu(Db::koneksi());
    QSqlQuery q(Db::koneksi());
    const bool jalan = q.exec(QStringLiteral("SELECT Nilai01 FROM Pengaturan WHERE Jenis = 'TitleBar' ORDER BY rowid LIMIT 1"));
    if (terbaca) *terbaca = jalan;
    if (!jalan && galat) *galat = Db::teksGalat(q.lastError());
    // A failed query and a missing row both return empty, but only a failed query sets *terbaca to
    // false and fills *galat.
    if (!jalan || !q.next()) return QString();
    return q.value(0).toString();
}

QString hitung(bool* terbaca, QString* galat) {
    bool ada = false;
    const QString dariFile = BacaFile(QDir::current().filePath(QStringLiteral("Judul.ini")), &ada);
    const QString dariDb = dariDatabase(terbaca, galat);
    QString judul;
    if (dariDb.size() > 2)
        judul = dariDb;
    else if (ada && dariFile.size() >= 5)
        judul = dariFile;
    else
        judul = App::state().JudulProgram;
    // This runs after the length tests, so a CR LF pair still counts as two characters when those
    // tests are made.
    judul.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return judul;
}

}  // namespace Judul
