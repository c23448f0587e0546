// The .xlsx export of a master list and the empty import template.
#include "masterdata/MasterData.h"

#include "core/AppState.h"
#include "core/Fungsi.h"
#include "core/Koneksi.h"
#include "platform/Spreadsheet.h"

namespace Master {

bool eksportXlsx(QSqlDatabase db, const Deskriptor& d, const QStringList& teksFilter, QString* path, QString* galat) {
    bool ok = false;
    const QList<QStringList> baris = barisEksport(db, d, teksFilter, &ok);
    if (!ok) {
        if (galat) *galat = QStringLiteral("Data %1 tidak bisa dibaca.").arg(d.tabel);
        return false;
    }
    // Each export is a new workbook: an earlier one, perhaps kept and edited, is never replaced.
    const QString p = pathBaru(App::folderProgram(), d.tabel, QStringLiteral("xlsx"));
    if (path) *path = p;
    if (!Sheet::tulisXlsx(p, d.tabel, d.kolom, baris, galat)) return false;
    if (!BukaFile(p) && galat) *galat = teksFileTidakTerbuka(p);
    return true;
}

bool buatTemplate(const Deskriptor& d, QString* path, QString* galat) {
    // A template the user filled and saved under the same name is never overwritten.
    const QString p = pathBaru(App::folderProgram(), QStringLiteral("Template") + d.tabel, QStringLiteral("xlsx"));
    if (path) *path = p;
    if (!Sheet::tulisXlsx(p, d.tabel, d.kolom, {}, galat)) return false;
    if (!BukaFile(p) && galat) *galat = teksFileTidakTerbuka(p);
    return true;
}

}  // namespace Master
