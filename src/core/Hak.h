#pragma once
// Users and rights. When MasterUser is missing or provably empty, every right is granted
// (the program runs without a login). Otherwise a right is granted only when the current
// user's stored value is 1; anything unreadable denies.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QHash>

class QWidget;

namespace Hak {

enum class StatusUser { AdaUser, TanpaUser, GagalBaca };

// Whether MasterUser holds users: TanpaUser only when the table is missing or a successful
// count says 0. On GagalBaca, *galat (when given) holds the database's cause.
StatusUser statusUser(QSqlDatabase db, QString* galat = nullptr);

class Hak {
public:
    // Reads the row of the user whose Kode is `kode` (one query for every right).
    static Hak muat(QSqlDatabase db, const QString& kode);
    // Every right granted (no user).
    static Hak semua();
    bool boleh(const QString& kolom) const;
    bool semuaDiberikan() const { return semua_; }
    // The rights could not be read (every right is then refused); galat() is the cause.
    bool gagalBaca() const { return gagalBaca_; }
    QString galat() const { return galat_; }

private:
    bool semua_ = false;
    bool gagalBaca_ = false;
    QString galat_;
    QHash<QString, QString> nilai_;  // column (lower case) -> stored text
};

// The rights of the current user (App::state().KodeLogin).
Hak hakSaatIni();
// Shorthand: may the current user do `kolom` (e.g. "KelasA")?
bool boleh(const QString& kolom);
// The one message of a right that is not granted: what the user may not do ("menambah",
// "mengubah", "menghapus") with the table's data.
QString pesanTolak(const QString& tindakan, const QString& tabel);
// The message for an action refused under the rights h: pesanTolak, or, when the rights could
// not be read, that the database could not be read (with its reason) and the action waits.
QString pesanTolak(const Hak& h, const QString& tindakan, const QString& tabel);
// Rights that could not be read: that the database could not be read, what follows for the user
// (akibat), then the reason.
QString pesanTakTerbaca(const Hak& h, const QString& akibat);
// The same without the reason, for a message that adds it itself.
QString teksTakTerbaca(const QString& akibat);
// The right checked as a window's action runs: when it is not granted, the user is told what
// they may not do ("menambah", "mengubah", "menghapus") with the table's data, and false.
bool bolehAtauTolak(QWidget* induk, const QString& kolom, const QString& tindakan, const QString& tabel);

struct HasilLogin {
    bool berhasil = false;
    bool gagalBaca = false;
    QString galat;  // the database's cause when the user could not be read
    QString kode;
    QString nama;
};

// The names of every user, in table order; ok is false when the table cannot be read, and
// *galat (when given) then holds the database's cause.
QStringList daftarNama(QSqlDatabase db, bool* ok, QString* galat = nullptr);

// Checks a typed name and password. The name matches without regard to case (and to blanks
// around it); a legacy enciphered password is replaced by a hash after a successful check, in
// a unit of work of its own (a refused replacement leaves the old value for the next login).
// Both reads wait for a file another copy holds with the window answering.
HasilLogin cekLogin(QSqlDatabase db, const QString& nama, const QString& password);

}  // namespace Hak
