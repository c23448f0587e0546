#pragma once
// The one shared database connection and database.ini.
#include "core/TungguDb.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace Db {

// The connection's own SQLite handle; null when it is closed or no SQLite one.
sqlite3* handelSqlite(const QSqlDatabase& db);

// Every connection the program opens reads a double-quoted word in its statements as a name
// only: a misspelt column then fails the statement, where SQLite would otherwise take it for a
// text and compare or store that text without a word.
void namaSaja(const QSqlDatabase& db);

// Name of the shared QSqlDatabase connection.
inline constexpr const char* kNamaKoneksi = "Koneksi";

// The shared connection (may be closed).
QSqlDatabase koneksi();

// Which password each of the three attempts uses for this path: 0 = the .mdb password,
// 1 = the .accdb password, 2 = the third one.
QList<int> urutanPassword(const QString& lokasi);

// How an opening ended. Dipegang: another copy of the program holds the file, so it could not be
// read; the path is right and nothing is known against the password, the file is only not free
// yet. Gagal: the file does not open for another reason (missing, not a database, no password
// fits, or not this program's database where only that is taken), and the path has to change
// or the user has to choose the file.
enum class HasilBuka { Terbuka, Dipegang, Gagal };

// What a database file holds, looked at read-only: nothing is written and the schema upkeep
// does not run. Program: at least one of this program's declared tables. Kosong: no table at all
// (an empty file of 0 bytes too). Asing: tables, but none of this program's (another program's
// database). Dipegang: another copy holds the file, still after one busy time; *galat then holds
// SQLite's cause.
enum class IsiDatabase { Kosong, Program, Asing, TidakTerbaca, Dipegang };
IsiDatabase periksaIsi(const QString& path, QString* galat = nullptr);

// Which files an opening takes for the program's database. Semua: any database; the upkeep makes
// an empty one, or another program's, this program's (the location window asks first).
// HanyaProgram: only a file that is this program's already (periksaIsi's Program); any other is
// closed before anything is written to it, as Gagal with the cause in the user's words.
enum class Terima { Semua, HanyaProgram };

// Opens the shared connection on App::state().LokasiDatabase, reopening it only when it is
// closed or the path changed. Only an existing database file opens; nothing is ever created.
// Runs the additive schema upkeep once per new opening. The three attempts (urutanPassword) are
// made in turn while each one fails for its password; a held file ends them at the first: a
// busy answer says nothing of the password, and trying the next one would only wait again.
// cara: Tunggu waits for a held file up to the connection's busy time, with the window
// answering (core/TungguDb.h); Sekali tries it once, without waiting. *galat: SQLite's cause of
// the last attempt, or the program's own words for a missing file or one terima refused.
HasilBuka bukaKoneksi(TungguBaca::Cara cara, QString* galat = nullptr, Terima terima = Terima::Semua);
// bukaKoneksi(Tunggu); false unless it opened.
bool BukaKoneksi(QString* galat = nullptr);

// How long every new opening of the shared connection waits for a file another copy holds (its
// busy time, in ms): 10 s, unless a test made it short.
void aturWaktuTungguBuka(int ms);
int waktuTungguBuka();

// Before a write on the shared connection: when the file at the configured path is no longer
// the file the connection has open (deleted and put back, replaced by a backup), the
// connection could still read the old file but never write it. It is then opened again on the
// file now at the path, and the user is told so. True when the connection is fit to write to
// (or the file is simply gone: the write then fails and says so); false, with *galat telling
// the user what to do, when the new file could not be opened.
bool pulihkanKoneksi(QString* galat = nullptr);

// Closes the shared connection (tests, and before the database location changes).
void tutupKoneksi();

// database.ini beside the program.
QString pathDatabaseIni();
// Reads database.ini into LokasiDatabase: its last non-empty line, trimmed, without
// surrounding double quotes. A missing file, or one with no such line, keeps the value.
void BacaLokasiDatabase();
// Writes LokasiDatabase + CR LF to database.ini; false when the write failed.
bool SimpanLokasiDatabase();

// Creates a new, empty database file at path (what an installer ships); false on failure.
bool buatDatabaseBaru(const QString& path, QString* galat = nullptr);

// Why the file at path did not open, for a cause other than a held file (galat: bukaKoneksi's):
// "Database tidak dapat dibuka:", the path, then the reason in Indonesian (not there, a folder,
// no permission, damaged or no database, empty, another program's), with SQLite's text where it
// gave one.
QString pesanTidakTerbuka(const QString& path, const QString& galat);

// Reports a failed connection test (with why, when galat holds bukaKoneksi's cause for path),
// starts the program anew and ends this one (through the shell layer, so a test double returns).
void KoneksiGagal(const QString& path = QString(), const QString& galat = QString());

}  // namespace Db
