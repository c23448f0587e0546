#pragma once
// What a user reads when the database refused a read or a write: first the reason in plain words
// (the file is in use by another copy of the program, it is gone, it cannot be written), then the
// technical text SQLite gave, for whoever has to look into it. Qt's own words never reach it.
#include <QString>

class QSqlError;

namespace Db {

// Terkunci: another copy of the program holds the file; TerkunciSendiri: work of this copy
// (a bill run on its own connection) holds it. TidakBisaDibuka: the file or its folder cannot be
// opened (no permission, a folder where the journal cannot be made); Rusak: the file is damaged or
// no database; KurangMemori; Dihentikan: the statement was stopped before its end. Lain: the data
// or the tables (a refusal of the program's own, a trigger's, a constraint, a missing table or
// column), which a correction in the window or "Repair Table" may mend; every other kind is the
// file's or the computer's.
enum class JenisGalat {
    Lain,
    Terkunci,
    TerkunciSendiri,
    FileHilang,
    HanyaBaca,
    DiskPenuh,
    GalatDisk,
    TidakBisaDibuka,
    Rusak,
    KurangMemori,
    Dihentikan
};

// What SQLite said about a failed statement, without the words Qt's driver adds after it
// ("Unable to fetch row"): those say only which call failed, never why.
QString teksGalat(const QSqlError& e);

// Sorts a cause (SQLite's error text) by what the user can do about it. The database file of
// the current location is looked at too: SQLite calls a file deleted under an open connection
// "readonly", and a closed connection cannot tell a missing file from any other.
JenisGalat jenisGalat(const QString& sebab);
// The same for a cause met on the file at path, which is not (yet) the configured one.
JenisGalat jenisGalat(const QString& sebab, const QString& path);

// Whether the cause says another connection holds the file (another copy, or work of this one):
// a refusal that ends by itself, as against one that every try would meet again.
bool karenaDipegang(const QString& sebab);

// Whether the cause says the table does not exist (nothing stored in it yet), as against a read
// that was refused.
bool tabelTidakAda(const QString& sebab);

// The message for a refused read or write: the plain reason, a blank line, then "Keterangan
// teknis: " and the cause. Every text SQLite gives has its reason; a cause that is not SQLite's
// (a refusal of the program's own, a trigger's text, a message already put in these words) is
// returned as it stands. Either way a trailing text of Qt's driver is left out.
QString pesanGalat(const QString& sebab);
// The same for a cause met on the file at path (a file the user is choosing).
QString pesanGalat(const QString& sebab, const QString& path);

// The cause of a write refused for a held file: SQLite's text, marked when the holder is work of
// this copy of the program (a write on another of its connections), which pesanGalat then tells
// apart from another copy's.
QString sebabTerkunci(const QString& teksSqlite, bool sendiri);
inline constexpr char kTandaSendiri[] = "(dipakai pekerjaan program ini sendiri)";

}  // namespace Db
