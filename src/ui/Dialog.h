#pragma once
// What the small fixed dialogs share (the settings dialogs, the database location): their
// frame and their buttons placed by design.
#include <Qt>

class QDialog;
class QRect;
class QString;
class QWidget;
class TombolWarna;

namespace Jendela {

// A title bar with the caption and the close button only.
inline constexpr Qt::WindowFlags kDialogTutup =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Names the dialog (tests find it by its name), gives its title and frees it when it closes.
void bingkaiDialog(QDialog* d, const QString& nama, const QString& judul);

// A named button at its place in pixels (taller where its font needs it), in the program's colour
// (Warna1) and its window's font.
TombolWarna* tombolDi(const QString& nama, const QString& teks, const QRect& tempat, QWidget* induk);

}  // namespace Jendela
