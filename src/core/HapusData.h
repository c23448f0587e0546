#pragma once
// Confirm-and-delete: lists the row's first values under the title "Hapus" (No is the
// default answer) and deletes that one row on Yes.
#include <QString>

class QWidget;

// tabel and kolomKunci come from the code ("Kode" when empty); nilai is the key value as
// the list shows it; jumlahKolom values (at most 31) are listed in the table's column order.
// True only when the user answered Yes and exactly one row was deleted.
bool HapusData(QWidget* induk, const QString& tabel, const QString& nilai, int jumlahKolom,
               const QString& kolomKunci = QString());

// The same, telling apart why nothing was deleted: the user said No (Batal), there is no such
// row (TidakAda: asked about nothing, or gone before the Yes), or the delete failed (Gagal,
// with the database's reason in *galat).
enum class HasilHapus { Dihapus, Batal, TidakAda, Gagal };
HasilHapus hapusData(QWidget* induk, const QString& tabel, const QString& nilai, int jumlahKolom,
                     const QString& kolomKunci = QString(), QString* galat = nullptr);
