#pragma once
// The user's registry keys (HKEY_CURRENT_USER) live in an INI file beside the program,
// "registry.ini": one section per key path, one string value per name.
#include <QList>
#include <QString>

namespace Registry {

QString pathFile();

// A string value `nama` = data under the key path ("Control Panel\International").
struct Nilai {
    QString kunci, nama, data;
};
// Writes every value given in one write of the file (a missing key is made), and only those
// not stored already as given; with all of them in place the file is not written at all.
// False when it could not be written.
bool TulisRegistry(const QList<Nilai>& nilai);

}  // namespace Registry
