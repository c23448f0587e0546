#include "core/GalatDb.h"

#include "core/AppState.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>

namespace Db {

namespace {

bool memuat(const QString& sebab, const char* teks) { return sebab.contains(QLatin1String(teks), Qt::CaseInsensitive); }

// The cause without what Qt's SQLite driver puts after SQLite's own text: that only names the
// call that failed. A cause that is nothing but the driver's words keeps them.
QString tanpaTeksDriver(const QString& sebab) {
    static const QRegularExpression driver(
        QStringLiteral("\\s+(?:Unable to (?:fetch row|execute statement|execute multiple statements at a time|"
                       "reset statement|bind parameters|begin transaction|commit transaction|"
                       "rollback transaction))\\s*$"));
    QString s = sebab.trimmed();
    s.remove(driver);
    return s;
}

}  // namespace

QString teksGalat(const QSqlError& e) {
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.driverText().trimmed() : db;
}

bool tabelTidakAda(const QString& sebab) { return sebab.startsWith(QLatin1String("no such table"), Qt::CaseInsensitive); }

JenisGalat jenisGalat(const QString& sebab) {
    const QString lokasi = App::state().LokasiDatabase.trimmed();
    if (!lokasi.isEmpty() && !QFileInfo::exists(lokasi)) return JenisGalat::FileHilang;
    // SQLITE_BUSY and SQLITE_LOCKED: another connection holds the file or a table.
    if (memuat(sebab, kTandaSendiri)) return JenisGalat::TerkunciSendiri;
    if (memuat(sebab, "database is locked") || memuat(sebab, "table is locked") || memuat(sebab, "schema is locked"))
        return JenisGalat::Terkunci;
    if (memuat(sebab, "readonly database") || memuat(sebab, "read-only")) return JenisGalat::HanyaBaca;
    if (memuat(sebab, "disk is full")) return JenisGalat::DiskPenuh;
    // SQLITE_IOERR: a file the system will not write (read-only medium, no permission) comes
    // back as an I/O error, not as "readonly".
    if (memuat(sebab, "disk I/O error"))
        return !lokasi.isEmpty() && !QFileInfo(lokasi).isWritable() ? JenisGalat::HanyaBaca : JenisGalat::GalatDisk;
    return JenisGalat::Lain;
}

QString pesanGalat(const QString& sebab) {
    const QString lokasi = App::state().LokasiDatabase.trimmed();
    const QString teknis = tanpaTeksDriver(sebab);
    QString alasan;
    switch (jenisGalat(teknis)) {
    case JenisGalat::Terkunci:
        alasan = QStringLiteral("Database sedang dipakai oleh pengguna lain. Tunggu sebentar, lalu coba lagi.");
        break;
    case JenisGalat::TerkunciSendiri:
        alasan = QStringLiteral("Database sedang dipakai oleh pekerjaan lain program ini (misalnya sinkronisasi "
                                "tagihan). Tunggu sampai selesai, lalu coba lagi.");
        break;
    case JenisGalat::FileHilang:
        alasan = QStringLiteral("File database tidak ditemukan:\n%1\nMungkin sudah dihapus atau dipindahkan. "
                                "Periksa lokasi database di Pengaturan.")
                     .arg(lokasi);
        break;
    case JenisGalat::HanyaBaca:
        alasan = QStringLiteral("File database tidak dapat ditulis (hanya-baca atau tanpa izin menulis):\n%1")
                     .arg(lokasi);
        break;
    case JenisGalat::DiskPenuh:
        alasan = QStringLiteral("Disk penuh, database tidak dapat ditulis. Kosongkan sebagian disk, lalu coba lagi.");
        break;
    case JenisGalat::GalatDisk:
        alasan = QStringLiteral("File database tidak dapat ditulis ke disk:\n%1\nPeriksa apakah disk atau folder "
                                "database dapat ditulis, lalu coba lagi.")
                     .arg(lokasi);
        break;
    case JenisGalat::Lain:
        return teknis;
    }
    return alasan + QStringLiteral("\n\nKeterangan teknis: ") + teknis;
}

QString sebabTerkunci(const QString& teksSqlite, bool sendiri) {
    return sendiri ? teksSqlite + QLatin1Char(' ') + QLatin1String(kTandaSendiri) : teksSqlite;
}

}  // namespace Db
