#pragma once
// Read access of the import windows to one workbook at a time. Opening a workbook replaces
// the one open before; a failed opening leaves none open, so reading a sheet then fails.
// Nothing is ever written to the workbook.
#include "platform/Spreadsheet.h"

#include <QString>
#include <QStringList>

namespace Workbook {

// Results of BukaExcel other than 0.
enum Galat { TidakAda = 1, BukanExcel = 2 };

int BukaExcel(const QString& path);           // 0 when open, else an error number
QStringList daftarSheet();                     // sheets of the open workbook (empty when none)
bool BukaSheet(const QString& namaSheet, Sheet::Tabel* out, QString* galat = nullptr);
QString lokasi();                              // path of the open workbook (empty when none)
// Why the last BukaExcel failed (empty after a success).
QString galatTerakhir();

}  // namespace Workbook
