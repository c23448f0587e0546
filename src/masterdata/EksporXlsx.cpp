// The .xlsx export of a master list and the empty import template.
#include "masterdata/MasterData.h"

#include "core/AppState.h"
#include "core/Berkas.h"
#include "lists/Laporan.h"
#include "platform/Spreadsheet.h"

namespace Master {

bool simpanEksportXlsx(QSqlDatabase db, const Deskriptor& d, const QStringList& teksFilter, Lists::Kendali* kendali,
                       QString* path, QString* galat) {
    return Lists::simpanKueriXlsx(db, kueriIsi(d, teksFilter), d.tabel, d.kolom, kendali, path, galat);
}

bool eksportXlsx(QSqlDatabase db, const Deskriptor& d, const QStringList& teksFilter, QString* path, QString* galat) {
    QString p;
    const bool ok = simpanEksportXlsx(db, d, teksFilter, nullptr, &p, galat);
    if (path) *path = p;
    if (ok) Lists::bukaEksport(p, galat);
    return ok;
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
