#pragma once
// The file-open dialog of the import windows, behind a function that tests replace, so
// that no real dialog ever opens in a test.
#include <QString>
#include <functional>

class QWidget;

namespace Master {

// Returns the chosen path; an empty text when the user cancelled.
using PemilihFile = std::function<QString(QWidget* induk, const QString& judul, const QString& filter)>;

QString pilihFile(QWidget* induk, const QString& judul, const QString& filter);
// Puts another chooser in place of the real dialog; an empty function brings the dialog back.
void pasangPemilihFile(PemilihFile p);

}  // namespace Master
