#pragma once
// The one shared database connection and database.ini.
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

// Opens the shared connection on App::state().LokasiDatabase, reopening it only when it is
// closed or the path changed. Only an existing database file opens; nothing is ever created.
// Runs the additive schema upkeep once per new opening. False when all three attempts fail.
bool BukaKoneksi(QString* galat = nullptr);

// Before a write on the shared connection: when the file at the configured path is no longer
// the file the connection has open (deleted and put back, replaced by a backup), the
// connection could still read the old file but never write it. It is then opened again on the
// file now at the path, and the user is told so. True when the connection is fit to write to
// (or the file is simply gone: the write then fails and says so); false, with *galat telling
// the user what to do, when the new file could not be opened.
bool pulihkanKoneksi(QString* galat = nullptr);

// What a database file holds, looked at read-only: nothing is written and the schema upkeep
// does not run. Asing: tables, but none of this program's (another program's database).
enum class IsiDatabase { Kosong, Program, Asing, TidakTerbaca };
IsiDatabase periksaIsi(const QString& path);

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

// Reports a failed connection test, starts the program anew and ends this one
// (through the shell layer, so a test double returns).
void KoneksiGagal();

}  // namespace Db
