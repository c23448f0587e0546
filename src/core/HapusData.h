#pragma once
// Confirm-and-delete: lists the row's first values under the title "Hapus" (No is the
// default answer) and deletes that one row on Yes.
#include <QSqlDatabase>
#include <QString>
#include <functional>

class QWidget;

// How a deletion ended. The caller tells "No" apart from a deletion that did not happen.
enum class StatusHapus {
    Terhapus,  // the row was deleted
    Batal,     // the user answered No
    TidakAda,  // the row is no longer stored (deleted by another user); nothing was asked
    Gagal,     // the database refused the read or the delete; `sebab` holds its cause
    Ditolak,   // the caller's condition kept the row; `sebab` holds its words
};

struct HasilHapus {
    StatusHapus status = StatusHapus::Gagal;
    QString sebab;
    bool terhapus() const { return status == StatusHapus::Terhapus; }
};

// A condition of the caller's module on deleting the row whose key is nilai, read on db: the
// reason the row must stay, for the user, or an empty text when it may go. A read that fails
// puts its cause (SQLite's words) in *galat, and nothing is deleted. It is checked before the
// question, so the user is not asked about a row that must stay, and again inside the
// deletion's unit of work right before the DELETE: what another copy of the program stored
// while the question stood counts.
using SyaratHapus = std::function<QString(QSqlDatabase db, const QString& nilai, QString* galat)>;

// tabel and kolomKunci come from the code ("Kode" when empty); nilai is the key value as
// the list shows it; jumlahKolom values (at most 31) are listed in the table's column order.
// A row that is gone, before the question or by the time of the delete, a row the condition
// syarat keeps, and a refused read or delete are reported to the user here (title "Hapus");
// the caller only acts on the result.
HasilHapus HapusData(QWidget* induk, const QString& tabel, const QString& nilai, int jumlahKolom,
                     const QString& kolomKunci = QString(), const SyaratHapus& syarat = {});
