#pragma once
// The users of the program (MasterUser): the list, loading one user and saving a new one or a
// change. Kode is the trimmed name at creation and never changes; names are unique (trimmed,
// without regard to case); passwords are stored as Argon2id hashes only.
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace Users {

// Makes MasterUser with its 44 columns, or adds the columns it lacks.
bool BuatTabelMasterUser(QSqlDatabase db);

struct Ringkas {
    QString kode;  // trimmed
    QString nama;
};

// Every user in table order; ok is false when the table cannot be read, with the database's
// cause in *galat.
QList<Ringkas> daftar(QSqlDatabase db, bool* ok = nullptr, QString* galat = nullptr);

// A right column (Schema::kolomHak()) -> ticked. A column that is absent counts as unticked.
using PetaHak = QHash<QString, bool>;

struct DataUser {
    QString kode;
    QString nama;
    PetaHak hak;
};

// Loads the first user whose Kode is `kode`. A right is ticked only when its stored value
// is 1, the same rule by which the program grants it. False when there is no such user, or
// when the user could not be read: *galat (when given) then holds the database's cause.
bool muat(QSqlDatabase db, const QString& kode, DataUser* out, QString* galat = nullptr);

struct Hasil {
    enum Jenis { Berhasil, NamaKosong, NamaGanda, TidakDitemukan, Galat };
    Jenis jenis = Galat;
    QString pesan;  // what to tell the user; empty on success
    bool ok() const { return jenis == Berhasil; }
};

// Saves a new user with Kode = the trimmed name. The password (which may be empty) is stored
// as a hash. All 44 columns in one statement, inside one transaction.
Hasil simpanBaru(QSqlDatabase db, const QString& nama, const QString& password, const PetaHak& hak);

// Saves the change of the user opened with `kodeAsal`: name, rights and, when `passwordBaru`
// is not empty, the password. An empty box keeps the stored password (an old enciphered one
// is turned into a hash of the same password). Kode stays as it is.
Hasil simpanUbah(QSqlDatabase db, const QString& kodeAsal, const QString& nama,
                 const QString& passwordBaru, const PetaHak& hak);

// What deleting the user `kode` would leave behind, when it is worth a warning.
enum class AkibatHapus {
    Biasa,            // nothing special
    TanpaLogin,       // the very last user: the program will open without a login
    TanpaPengaturan,  // the last holder of the settings right while other users remain
    TidakTerbaca,     // the users could not be read (the file held): nothing may be deleted
};
// TidakTerbaca comes with the database's cause in *galat.
AkibatHapus akibatHapus(QSqlDatabase db, const QString& kode, QString* galat = nullptr);
// The Yes/No question for a warning (empty for AkibatHapus::Biasa and TidakTerbaca).
QString teksPeringatanHapus(AkibatHapus a, const QString& nama);

}  // namespace Users
