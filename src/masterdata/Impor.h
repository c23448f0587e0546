#pragma once
// The import of master rows from a sheet, without a screen: the sheet's columns are found
// by their header names, and each previewed row is written whole, in one transaction per run.
#include "masterdata/Deskriptor.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace Master {

// NORMAL and UPDATE COLOM 1 BASED match rows by Kode; UPDATE COLOM 2 BASED by Nama.
enum class ModeImpor { Normal, UpdateKolom1, UpdateKolom2 };

// The fixed list of the mode box, in this order.
const QStringList& teksMode();
// The mode a text names (blanks around it and case ignored).
std::optional<ModeImpor> modeDariTeks(const QString& teks);

// The sheet's rows as cells in the order of d.kolom: each column is found by its header
// name (case and blanks around it ignored; the first of two equal headers wins); a column the
// sheet lacks gives empty cells. Other columns are ignored.
QList<QStringList> petakan(const Deskriptor& d, const QStringList& header, const QList<QStringList>& baris);

struct HasilImpor {
    int ditambah = 0;
    int diubah = 0;
    int ditolak = 0;
    QStringList alasan;  // the first reasons, "Baris NO n: ..."
    bool gagal = false;  // nothing was stored (the transaction could not run or commit)
    QString galat;
};

// Writes the rows (cells in the order of d.kolom; row n is "NO" n). A cell is trimmed; an
// empty cell leaves its column as stored (empty in a new row). A stored row that matches is
// changed, else a new row is added. A row is refused, with its reason, when its key is empty,
// a value is longer than 250 characters, an amount is not a whole number, the descriptor's
// checks refuse it, its Kode belongs to another row, (without bolehUbah) it would change a
// stored row, or the database refuses or skips its write. Fully empty rows are passed over.
// All rows go in one transaction.
HasilImpor impor(QSqlDatabase db, const Deskriptor& d, const QList<QStringList>& baris, ModeImpor mode,
                 bool bolehUbah);

// The closing message: "Import sudah dilakukan    ", the counts and the first reasons.
QString ringkasan(const HasilImpor& h);

}  // namespace Master
