/*
 * Turns SQLite error texts into messages for the user. A cause is stripped of trailing Qt driver
 * words, then sorted by jenisGalat, which checks the database file before matching fixed phrases
 * without regard to case; pesanGalat picks a reason per kind, or for Lain looks the cause up in
 * kAlasanData, then joins reason, kKeteranganTeknis and cause.
 */
#include "core/GalatDb.h"

#include "core/AppState.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>

#include <initializer_list>

namespace Db {

namespace {

// Case-insensitive substring test, so a phrase matches wherever it stands: "Error: DATABASE IS
// LOCKED" matches "database is locked".
bool memuat(const QString& sebab, const char* teks) { return sebab.contains(QLatin1String(teks), Qt::CaseInsensitive); }

// The cause without what Qt's SQLite driver puts after SQLite's own text: that only names the
// call that failed. A cause that is nothing but the driver's words keeps them.
QString tanpaTeksDriver(const QString& sebab) {
    // Compiled once; the leading \s+ removes driver words only when text precedes them, and the $
    // anchor only at the end.
    static const QRegularExpression driver(
        QStringLiteral("\\s+(?:Unable to (?:fetch row|execute statement|execute multiple statements at a time|"
                       "reset statement|bind parameters|begin transaction|commit transaction|"
                       "rollback transaction))\\s*$"));
    // Example: "no such table: Tagihan Unable to execute statement" becomes "no such table:
    // Tagihan"; a bare "Unable to fetch row" stays as it is.
    QString s = sebab.trimmed();
    s.remove(driver);
    return s;
}

// What SQLite says of the data and the tables (the kind Lain), and its reason for the user. The
// first whose text the cause holds gives the reason: a constraint by its name before any.
struct AlasanSqlite {
    std::initializer_list<const char*> teks;
    const char* alasan;
};
// Example: "UNIQUE constraint failed: MasterUser.Kode" also holds "constraint failed", and
// reaching the UNIQUE entry first gives the specific reason.
const AlasanSqlite kAlasanData[] = {
    {{"no such table"},
     "Tabel yang diperlukan tidak ada di database. Jalankan \"Repair Table\" di Pengaturan, lalu coba lagi."},
    {{"no such column", "has no column named"},
     "Kolom yang diperlukan tidak ada di tabel database. Jalankan \"Repair Table\" di Pengaturan, lalu coba lagi."},
    {{"UNIQUE constraint failed", "PRIMARY KEY must be unique", "is not unique"},
     "Data yang sama sudah tersimpan di database, padahal tidak boleh kembar. Periksa isian yang harus unik "
     "(misalnya kode), lalu coba lagi."},
    {{"NOT NULL constraint failed", "may not be NULL"},
     "Ada isian wajib yang kosong; database tidak menerima data tanpa isian itu."},
    {{"CHECK constraint failed"}, "Isian tidak memenuhi aturan tabel database."},
    {{"FOREIGN KEY constraint failed"}, "Data ini masih dipakai data lain, atau merujuk data yang tidak ada."},
    {{"constraint failed"}, "Database menolak data ini karena melanggar aturan tabelnya."},
    {{"datatype mismatch"}, "Jenis isian tidak cocok dengan kolom database."},
    {{"string or blob too big"}, "Isian terlalu besar untuk disimpan di database."},
    {{"database schema has changed"},
     "Susunan tabel database baru saja berubah (misalnya diperbarui oleh program lain). Coba lagi."},
    // Statements the program should never have made.
    {{"SQL logic error", "syntax error", "unrecognized token", "incomplete input", "no such function",
      "wrong number of arguments", "ambiguous column name", "API misuse", "column index out of range",
      "unknown operation", "too many SQL variables", "within a transaction", "no transaction is active",
      "already exists", "duplicate column name"},
     "Perintah database ditolak karena kesalahan dalam program ini. Sampaikan keterangan teknis di bawah "
     "kepada pengelola program."},
};

// Walks entries in table order and, within an entry, its phrases in order; an empty result tells
// pesanGalat the cause is not a SQLite data text.
QString alasanData(const QString& sebab) {
    for (const AlasanSqlite& a : kAlasanData)
        for (const char* t : a.teks)
            if (memuat(sebab, t)) return QString::fromUtf8(a.alasan);
    return {};
}

// Both the joint pesanGalat writes and the mark it looks for to recognise a message it already
// built; changing it changes both.
const char kKeteranganTeknis[] = "\n\nKeterangan teknis: ";

}  // namespace

QString teksGalat(const QSqlError& e) {
    // SQLite's own text when the error carries one, otherwise the driver's, so the result is empty
    // only when both are.
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.driverText().trimmed() : db;
}

// Goes through jenisGalat, so the file check comes first: a lock text on a database file that no
// longer exists gives FileHilang and hence false.
bool karenaDipegang(const QString& sebab) {
    const JenisGalat j = jenisGalat(sebab);
    return j == JenisGalat::Terkunci || j == JenisGalat::TerkunciSendiri;
}

// Only a cause that begins with the phrase counts, unlike the substring tests elsewhere; any text
// before "no such table" gives false.
bool tabelTidakAda(const QString& sebab) { return sebab.startsWith(QLatin1String("no such table"), Qt::CaseInsensitive); }

JenisGalat jenisGalat(const QString& sebab) { return jenisGalat(sebab, App::state().LokasiDatabase); }

JenisGalat jenisGalat(const QString& sebab, const QString& path) {
    const QString lokasi = path.trimmed();
    // Checked before any text: every cause met while the file at a non-empty path is missing
    // becomes FileHilang; an empty path skips this test.
    if (!lokasi.isEmpty() && !QFileInfo::exists(lokasi)) return JenisGalat::FileHilang;
    // SQLITE_BUSY and SQLITE_LOCKED: another connection holds the file or a table.
    if (memuat(sebab, kTandaSendiri)) return JenisGalat::TerkunciSendiri;
    // Tested after the mark because a marked cause from sebabTerkunci still holds SQLite's lock
    // text; in the other order it would sort as Terkunci.
    if (memuat(sebab, "database is locked") || memuat(sebab, "table is locked") || memuat(sebab, "schema is locked") ||
        memuat(sebab, "locking protocol"))
        return JenisGalat::Terkunci;
    if (memuat(sebab, "readonly database") || memuat(sebab, "read-only")) return JenisGalat::HanyaBaca;
    if (memuat(sebab, "disk is full")) return JenisGalat::DiskPenuh;
    // SQLITE_IOERR: a file the system will not write (read-only medium, no permission) comes
    // back as an I/O error, not as "readonly".
    if (memuat(sebab, "disk I/O error"))
        return !lokasi.isEmpty() && !QFileInfo(lokasi).isWritable() ? JenisGalat::HanyaBaca : JenisGalat::GalatDisk;
    // SQLITE_CANTOPEN: the file, or a file beside it (the journal a write makes in the database's
    // folder), cannot be opened; SQLITE_PERM.
    if (memuat(sebab, "unable to open database") || memuat(sebab, "access permission denied"))
        return JenisGalat::TidakBisaDibuka;
    // SQLITE_CORRUPT, SQLITE_NOTADB.
    if (memuat(sebab, "database disk image is malformed") || memuat(sebab, "malformed database schema") ||
        memuat(sebab, "file is not a database"))
        return JenisGalat::Rusak;
    if (memuat(sebab, "out of memory")) return JenisGalat::KurangMemori;
    // SQLITE_INTERRUPT, SQLITE_ABORT.
    if (memuat(sebab, "interrupted") || memuat(sebab, "query aborted") || memuat(sebab, "abort due to ROLLBACK"))
        return JenisGalat::Dihentikan;
    // Anything unmatched, texts that are not SQLite's included, falls to Lain, which pesanGalat
    // resolves through kAlasanData.
    return JenisGalat::Lain;
}

QString pesanGalat(const QString& sebab) { return pesanGalat(sebab, App::state().LokasiDatabase); }

QString pesanGalat(const QString& sebab, const QString& path) {
    const QString lokasi = path.trimmed();
    // Classification and the shown technical text both use the cause without driver words.
    const QString teknis = tanpaTeksDriver(sebab);
    // Worded already (a message of the connection's own that carries SQLite's text).
    if (teknis.contains(QLatin1String(kKeteranganTeknis))) return teknis;
    QString alasan;
    switch (jenisGalat(teknis, lokasi)) {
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
    case JenisGalat::TidakBisaDibuka:
        alasan = QStringLiteral("File database atau folder tempatnya tidak dapat dibuka:\n%1\nMungkin tidak ada izin "
                                "untuk file atau folder itu, atau folder itu dikunci sehingga database tidak dapat "
                                "membuat file jurnalnya di sana. Periksa izin folder database, lalu coba lagi.")
                     .arg(lokasi);
        break;
    case JenisGalat::Rusak:
        alasan = QStringLiteral("File database rusak atau bukan file database:\n%1\nPakai cadangan database yang "
                                "terakhir baik, atau minta bantuan pengelola program.")
                     .arg(lokasi);
        break;
    case JenisGalat::KurangMemori:
        alasan = QStringLiteral("Memori komputer tidak cukup untuk pekerjaan database ini. Tutup program lain, lalu "
                                "coba lagi.");
        break;
    case JenisGalat::Dihentikan:
        alasan = QStringLiteral("Pekerjaan database dihentikan sebelum selesai. Coba lagi.");
        break;
    case JenisGalat::Lain:
        alasan = alasanData(teknis);
        // Not SQLite's: the program's own words, or a trigger's.
        if (alasan.isEmpty()) return teknis;
        break;
    }
    // Example: a cause "disk is full" gives the DiskPenuh reason, a blank line, "Keterangan
    // teknis: " and "disk is full".
    return alasan + QLatin1String(kKeteranganTeknis) + teknis;
}

// Example: "database is locked" with sendiri true becomes "database is locked (dipakai pekerjaan
// program ini sendiri)", which jenisGalat sorts as TerkunciSendiri when the file exists; with
// sendiri false it is returned unchanged and sorts as Terkunci.
QString sebabTerkunci(const QString& teksSqlite, bool sendiri) {
    return sendiri ? teksSqlite + QLatin1Char(' ') + QLatin1String(kTandaSendiri) : teksSqlite;
}

}  // namespace Db
