#pragma once
// What a user reads when the database refused a write: first the reason in plain words (the
// file is in use by another copy of the program, it is gone, it cannot be written), then the
// technical text SQLite gave, for whoever has to look into it. Qt's own words never reach it.
#include <QString>

class QSqlError;

namespace Db {

// Terkunci: another copy of the program holds the file; TerkunciSendiri: work of this copy
// (a bill run on its own connection) holds it.
enum class JenisGalat { Lain, Terkunci, TerkunciSendiri, FileHilang, HanyaBaca, DiskPenuh, GalatDisk };

// What SQLite said about a failed statement, without the words Qt's driver adds after it
// ("Unable to fetch row"): those say only which call failed, never why.
QString teksGalat(const QSqlError& e);

// Sorts a cause (SQLite's error text) by what the user can do about it. The database file of
// the current location is looked at too: SQLite calls a file deleted under an open connection
// "readonly", and a closed connection cannot tell a missing file from any other.
JenisGalat jenisGalat(const QString& sebab);

// Whether the cause says the table does not exist (nothing stored in it yet), as against a read
// that was refused.
bool tabelTidakAda(const QString& sebab);

// The message for a failed write: the plain reason, a blank line, then "Keterangan teknis: "
// and the cause. A cause of no known kind (a refusal of the program's own, a trigger's text)
// is returned as it stands. Either way a trailing text of Qt's driver is left out.
QString pesanGalat(const QString& sebab);

// The cause of a write refused for a held file: SQLite's text, marked when the holder is work of
// this copy of the program (a write on another of its connections), which pesanGalat then tells
// apart from another copy's.
QString sebabTerkunci(const QString& teksSqlite, bool sendiri);
inline constexpr char kTandaSendiri[] = "(dipakai pekerjaan program ini sendiri)";

}  // namespace Db
