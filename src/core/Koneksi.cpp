#include "core/Koneksi.h"

#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Schema.h"
#include "core/TungguDb.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>


namespace Db {

namespace {
QString& pathTerbuka() {
    static QString p;
    return p;
}

// mode=rw or mode=ro: an existing file only; SQLite never creates one from these URIs.
QString uri(const QString& path, const char* mode) {
    QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    return uri + QStringLiteral("?mode=") + QLatin1String(mode);
}

// The file's own tables (SQLite's are left out): what every opening reads first, proving the file
// is a database, and what tells this program's database from an empty file or another program's.
const char kTabelFile[] =
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite~_%' ESCAPE '~'";

// What the tables kTabelFile found make of the file: this program's database once one of its
// declared tables is there.
IsiDatabase isiDari(QSqlQuery& q) {
    IsiDatabase isi = IsiDatabase::Kosong;
    while (q.next()) {
        if (Schema::cari(q.value(0).toString())) return IsiDatabase::Program;
        isi = IsiDatabase::Asing;
    }
    return isi;
}

QString passwordPeran(int peran) {
    static const char* kunci[] = {"Database/PasswordMdb", "Database/PasswordAccdb",
                                  "Database/PasswordKetiga"};
    return App::pengaturanLokal(QLatin1String(kunci[peran]));
}

}  // namespace

sqlite3* handelSqlite(const QSqlDatabase& db) {
    const QVariant h = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

void namaSaja(const QSqlDatabase& db) {
    if (sqlite3* h = handelSqlite(db)) sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

namespace {

int& batasTungguBuka() {
    static int ms = 10000;
    return ms;
}

// Whether SQLite refused for a file another connection holds (SQLITE_BUSY, SQLITE_LOCKED).
bool dipegang(const QSqlError& e) {
    bool ok = false;
    const int kode = e.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (kode == SQLITE_BUSY || kode == SQLITE_LOCKED);
}

HasilBuka cobaBuka(const QString& path, const QString& password, TungguBaca::Cara cara, QString* galat,
                   IsiDatabase* isi) {
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(kNamaKoneksi))
                          ? QSqlDatabase::database(QLatin1String(kNamaKoneksi), false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kNamaKoneksi));
    if (db.isOpen()) db.close();
    db.setDatabaseName(uri(path, "rw"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(batasTungguBuka()));
    db.setUserName(QStringLiteral("admin"));
    db.setPassword(password);
    if (!db.open()) {
        if (galat) *galat = teksGalat(db.lastError());
        return dipegang(db.lastError()) ? HasilBuka::Dipegang : HasilBuka::Gagal;
    }
    // A file that is not a database opens but fails its first statement. A file another copy
    // holds is waited for with the window answering. The read only looks: whether the file is
    // this program's is known before anything may be written to it.
    QString sebab;
    HasilBuka hasil = HasilBuka::Terbuka;
    {
        const TungguBaca tunggu(db, cara);
        QSqlQuery probe(db);
        if (!probe.exec(QLatin1String(kTabelFile))) {
            sebab = teksGalat(probe.lastError());
            hasil = tunggu.ditolak() || dipegang(probe.lastError()) ? HasilBuka::Dipegang : HasilBuka::Gagal;
        } else {
            *isi = isiDari(probe);
        }
    }
    if (hasil != HasilBuka::Terbuka) {
        if (galat) *galat = sebab;
        db.close();
        return hasil;
    }
    namaSaja(db);
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    return hasil;
}
}  // namespace

QSqlDatabase koneksi() {
    if (!QSqlDatabase::contains(QLatin1String(kNamaKoneksi)))
        return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kNamaKoneksi));
    return QSqlDatabase::database(QLatin1String(kNamaKoneksi), false);
}

QList<int> urutanPassword(const QString& lokasi) {
    const QString t = lokasi.trimmed();
    const bool mdb = t.right(3).compare(QLatin1String("mdb"), Qt::CaseInsensitive) == 0;
    return {mdb ? 0 : 1, 0, 2};
}

namespace {

// Why a path names no file SQLite could be asked to open, in the user's words; false when it
// does name a file. The folder's permission is told apart from a file that is not there: both
// look alike to QFileInfo, and the user mends them in different places.
bool bukanFile(const QString& path, QString* sebab) {
    if (path.trimmed().isEmpty()) {
        *sebab = QStringLiteral("Lokasi database belum diisi.");
        return false;
    }
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        *sebab = errno == EACCES
                     ? QStringLiteral("Folder tempat file database itu tidak boleh dibuka oleh pengguna komputer ini "
                                      "(tidak ada izin). Periksa izin folder database, lalu coba lagi.")
                     : QStringLiteral("File database tidak ditemukan di lokasi itu. Mungkin sudah dihapus, "
                                      "dipindahkan, atau nama foldernya berubah.");
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *sebab = S_ISDIR(st.st_mode) ? QStringLiteral("Lokasi itu adalah sebuah folder, bukan file database.")
                                     : QStringLiteral("Lokasi itu bukan file database.");
        return false;
    }
    return true;
}

// Why a file that opened is not taken for this program's database, in the user's words.
QString sebabBukanMilikProgram(IsiDatabase isi) {
    return isi == IsiDatabase::Kosong
               ? QStringLiteral("File database itu kosong, belum berisi tabel apa pun (mungkin salinan yang gagal "
                                "atau file yang belum selesai disinkronkan). File itu tidak diubah.")
               : QStringLiteral("File itu berisi tabel program lain, bukan database program ini. File itu tidak "
                                "diubah.");
}

// The three attempts on `path`; the connection is closed first.
HasilBuka buka(const QString& path, TungguBaca::Cara cara, QString* galat, Terima terima = Terima::Semua) {
    QSqlDatabase db = koneksi();
    if (db.isOpen()) db.close();
    pathTerbuka().clear();
    QString err;
    if (!bukanFile(path, &err)) {
        if (galat) *galat = err;
        return HasilBuka::Gagal;
    }
    for (int peran : urutanPassword(path)) {
        IsiDatabase isi = IsiDatabase::TidakTerbaca;
        const HasilBuka h = cobaBuka(path, passwordPeran(peran), cara, &err, &isi);
        if (h == HasilBuka::Terbuka) {
            if (terima == Terima::HanyaProgram && isi != IsiDatabase::Program) {
                koneksi().close();  // before the upkeep: nothing was written
                if (galat) *galat = sebabBukanMilikProgram(isi);
                return HasilBuka::Gagal;
            }
            pathTerbuka() = path;
            Schema::pastikanSemua(koneksi());
            return h;
        }
        if (h == HasilBuka::Dipegang) {
            if (galat) *galat = err;
            return h;
        }
    }
    if (galat) *galat = err;
    return HasilBuka::Gagal;
}

// SQLite's own answer: the file it has open was unlinked or renamed, or another file (another
// inode) now stands at its path.
bool fileBerpindah(const QSqlDatabase& db) {
    sqlite3* handel = handelSqlite(db);
    int pindah = 0;
    return handel && sqlite3_file_control(handel, "main", SQLITE_FCNTL_HAS_MOVED, &pindah) == SQLITE_OK && pindah;
}

}  // namespace

HasilBuka bukaKoneksi(TungguBaca::Cara cara, QString* galat, Terima terima) {
    const QString path = App::state().LokasiDatabase;
    if (koneksi().isOpen() && pathTerbuka() == path) return HasilBuka::Terbuka;
    return buka(path, cara, galat, terima);
}

bool BukaKoneksi(QString* galat) { return bukaKoneksi(TungguBaca::Cara::Tunggu, galat) == HasilBuka::Terbuka; }

void aturWaktuTungguBuka(int ms) { batasTungguBuka() = ms; }
int waktuTungguBuka() { return batasTungguBuka(); }

bool pulihkanKoneksi(QString* galat) {
    if (!fileBerpindah(koneksi())) return true;
    const QString path = App::state().LokasiDatabase;
    if (!QFileInfo(path).isFile()) return true;  // gone: the write fails and says the file is missing
    QString err;
    if (buka(path, TungguBaca::Cara::Tunggu, &err) != HasilBuka::Terbuka) {
        if (galat)
            *galat = QStringLiteral("File database telah diganti dan tidak dapat dibuka kembali:\n%1\n\n%2\n\n"
                                    "Tutup program, lalu jalankan lagi.")
                         .arg(path, pesanGalat(err));
        return false;
    }
    Pesan::info(nullptr,
                QStringLiteral("File database telah diganti (dihapus lalu dikembalikan, atau ditimpa). "
                               "Koneksi ke database dibuka kembali:\n%1")
                    .arg(path),
                QStringLiteral("Koneksi Database"));
    return true;
}

IsiDatabase periksaIsi(const QString& path, QString* galat) {
    const QString nama = QStringLiteral("periksa-isi");
    IsiDatabase hasil = IsiDatabase::TidakTerbaca;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
        db.setDatabaseName(uri(path, "ro"));
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(batasTungguBuka()));
        if (QFileInfo(path).isFile() && db.open()) {
            {
                // Asked on the window's thread, of a file another copy may hold.
                const TungguBaca tunggu(db);
                QSqlQuery q(db);
                if (!q.exec(QLatin1String(kTabelFile))) {
                    if (tunggu.ditolak() || dipegang(q.lastError())) hasil = IsiDatabase::Dipegang;
                    if (galat) *galat = teksGalat(q.lastError());
                } else {
                    hasil = isiDari(q);
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nama);
    return hasil;
}

void tutupKoneksi() {
    if (QSqlDatabase::contains(QLatin1String(kNamaKoneksi))) {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(kNamaKoneksi), false);
        db.close();
    }
    pathTerbuka().clear();
}

QString pathDatabaseIni() { return App::diFolderProgram(QStringLiteral("database.ini")); }

void BacaLokasiDatabase() {
    QFile f(pathDatabaseIni());
    if (!f.open(QIODevice::ReadOnly)) return;  // no file: the path stays as it was
    // One path per line, read whole: a comma belongs to the path, it does not end it.
    const QStringList baris = QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (auto it = baris.crbegin(); it != baris.crend(); ++it) {
        QString p = it->trimmed();
        if (p.isEmpty()) continue;
        if (p.size() >= 2 && p.startsWith(QLatin1Char('"')) && p.endsWith(QLatin1Char('"')))
            p = p.mid(1, p.size() - 2).trimmed();
        App::state().LokasiDatabase = p;
        return;
    }
}

bool SimpanLokasiDatabase() {
    QSaveFile f(pathDatabaseIni());
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(App::state().LokasiDatabase.toUtf8());
    f.write("\r\n");
    return f.commit();
}

bool buatDatabaseBaru(const QString& path, QString* galat) {
    if (QFileInfo::exists(path)) {
        if (galat) *galat = QStringLiteral("File sudah ada: ") + path;
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("buat-baru"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            // Writing the header makes the file a real (empty) SQLite database.
            ok = q.exec(QStringLiteral("PRAGMA user_version = 1"));
            if (!ok && galat) *galat = q.lastError().text();
            q.finish();
            db.close();
        } else if (galat) {
            *galat = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("buat-baru"));
    if (ok) {
        App::State& s = App::state();
        const QString lama = s.LokasiDatabase;
        s.LokasiDatabase = path;
        tutupKoneksi();
        ok = BukaKoneksi(galat);  // the upkeep makes every table now
        tutupKoneksi();
        s.LokasiDatabase = lama;
    }
    return ok;
}

QString pesanTidakTerbuka(const QString& path, const QString& galat) {
    QString alasan;
    // The program's own words for a path that names no file; SQLite's cause for one it refused.
    if (bukanFile(path, &alasan)) alasan = pesanGalat(galat, path);
    return QStringLiteral("Database tidak dapat dibuka:\n%1\n\n%2").arg(QDir::toNativeSeparators(path), alasan);
}

void KoneksiGagal(const QString& path, const QString& galat) {
    QString teks = QStringLiteral("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         ");
    // Why, so that the user knows what to mend before choosing again.
    if (!galat.isEmpty()) teks += QStringLiteral("\n\n") + pesanTidakTerbuka(path, galat);
    Pesan::tampil(nullptr, teks, QStringLiteral("Koneksi Gagal"), Pesan::Ikon::Peringatan);
    Shell::layer().mulaiUlang();
    Shell::layer().akhiri();
}

}  // namespace Db
