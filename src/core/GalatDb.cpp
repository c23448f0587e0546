#include "core/GalatDb.h"

#include "core/AppState.h"

#include <QFileInfo>

namespace Db {

namespace {

bool memuat(const QString& sebab, const char* teks) { return sebab.contains(QLatin1String(teks), Qt::CaseInsensitive); }

}  // namespace

JenisGalat jenisGalat(const QString& sebab) {
    const QString lokasi = App::state().LokasiDatabase.trimmed();
    if (!lokasi.isEmpty() && !QFileInfo::exists(lokasi)) return JenisGalat::FileHilang;
    // SQLITE_BUSY and SQLITE_LOCKED: another connection holds the file or a table.
    if (memuat(sebab, "database is locked") || memuat(sebab, "table is locked") || memuat(sebab, "schema is locked"))
        return JenisGalat::Terkunci;
    if (memuat(sebab, "readonly database") || memuat(sebab, "read-only")) return JenisGalat::HanyaBaca;
    if (memuat(sebab, "disk is full")) return JenisGalat::DiskPenuh;
    return JenisGalat::Lain;
}

QString pesanGalat(const QString& sebab) {
    const QString lokasi = App::state().LokasiDatabase.trimmed();
    QString alasan;
    switch (jenisGalat(sebab)) {
    case JenisGalat::Terkunci:
        alasan = QStringLiteral("Database sedang dipakai oleh pengguna lain. Tunggu sebentar, lalu coba lagi.");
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
    case JenisGalat::Lain:
        return sebab;
    }
    return alasan + QStringLiteral("\n\nKeterangan teknis: ") + sebab.trimmed();
}

}  // namespace Db
