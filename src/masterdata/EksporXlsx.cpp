// The .xlsx export of a master list and the empty import template.
#include "masterdata/MasterData.h"

#include "core/AppState.h"
#include "core/Fungsi.h"
#include "lists/Laporan.h"
#include "platform/Spreadsheet.h"

namespace Master {

bool eksportXlsx(QSqlDatabase db, const Deskriptor& d, const QStringList& teksFilter, QString* path, QString* galat) {
    QString sebab;
    const std::unique_ptr<Lists::SumberBaris> baris = Lists::bacaKueri(db, kueriIsi(d, teksFilter), &sebab);
    if (!baris) {
        if (galat) *galat = QStringLiteral("Data %1 tidak bisa dibaca.\n%2").arg(d.tabel, sebab);
        return false;
    }
    return Lists::eksportXlsx(d.tabel, {}, d.kolom, *baris, path, galat);
}

bool buatTemplate(const Deskriptor& d, QString* path, QString* galat) {
    // A template the user filled and saved under the same name is never overwritten.
    const QString p = Lists::pathBaru(App::folderProgram(), QStringLiteral("Template") + d.tabel, QStringLiteral("xlsx"));
    if (path) *path = p;
    if (!Sheet::tulisXlsx(p, d.tabel, d.kolom, {}, galat)) return false;
    if (!BukaFile(p) && galat) *galat = teksFileTidakTerbuka(p);
    return true;
}

}  // namespace Master
