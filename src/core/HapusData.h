#pragma once
// Confirm-and-delete: lists the row's first values under the title "Hapus" (No is the
// default answer) and deletes that one row on Yes.
#include <QString>

class QWidget;

// How a deletion ended. The caller tells "No" apart from a deletion that did not happen.
enum class StatusHapus {
    Terhapus,  // the row was deleted
    Batal,     // the user answered No
    TidakAda,  // the row is no longer stored (deleted by another user); nothing was asked
    Gagal,     // the database refused the read or the delete; `sebab` holds its cause
};

struct HasilHapus {
    StatusHapus status = StatusHapus::Gagal;
    QString sebab;
    bool terhapus() const { return status == StatusHapus::Terhapus; }
};

// tabel and kolomKunci come from the code ("Kode" when empty); nilai is the key value as
// the list shows it; jumlahKolom values (at most 31) are listed in the table's column order.
// A row that is gone, before the question or by the time of the delete, and a refused read
// or delete are reported to the user here (title "Hapus"); the caller only acts on the result.
HasilHapus HapusData(QWidget* induk, const QString& tabel, const QString& nilai, int jumlahKolom,
                     const QString& kolomKunci = QString());
