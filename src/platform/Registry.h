#pragma once
// The user's registry keys (HKEY_CURRENT_USER) live in an INI file beside the program,
// "registry.ini": one section per key path, one string value per name.
#include <QString>

namespace Registry {

QString pathFile();

// Writes the string value `nama` = data under the key path ("Control Panel\International"),
// creating the key when missing. False when the file could not be written.
bool TulisRegistry(const QString& kunci, const QString& nama, const QString& data);

// The string value, or an empty text (and *ada = false) when it is missing.
QString BacaRegistry(const QString& kunci, const QString& nama, bool* ada = nullptr);

}  // namespace Registry
