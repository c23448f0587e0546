#pragma once
// The sequential text-file item rules that database.ini and the one-value files are read by:
// an item ends at a comma or a line end, blanks before it are skipped, and an item in double
// quotes is taken without them and may hold commas. Items come back trimmed.
#include <QString>
#include <QStringList>

namespace TeksItem {
QStringList pisah(const QString& isi);
// The last item of the file, or `bawaan` when the file is missing or holds no item.
QString itemTerakhirFile(const QString& path, const QString& bawaan = QString(), bool* ada = nullptr);
}  // namespace TeksItem
