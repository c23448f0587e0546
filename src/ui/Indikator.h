#pragma once
// A small framed panel over the middle of a window, with a line of text and a progress bar, for
// work that has run over a second: an export, a save that waits for the database.
#include <QString>

class QFrame;
class QWidget;

namespace Jendela {

// Made hidden, a child of jendela named nama; a bar whose range stays 0..0 only shows that work
// goes on.
QFrame* buatIndikator(QWidget* jendela, const QString& nama);
// Sizes it to its text (300 pixels wide at least), centres it over its window and shows it on top.
void tampilkanIndikator(QWidget* indikator);

}  // namespace Jendela
