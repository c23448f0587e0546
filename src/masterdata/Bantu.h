#pragma once
// Small helpers shared by the master-data windows.
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QWidget;

namespace Master {

// Geometry in the windows' design unit (15 twips a pixel).
inline int tw(int twips) { return (twips + 7) / 15; }

QFont huruf(const QString& nama, double titik, bool tebal = false);

// A design width, widened when the text needs more (the fonts here run wider than the
// design's).
int lebarPas(const QWidget* w, int lebarDesain);

// Brings the child window of the main window whose objectName is `nama` to the front, making it
// with `buat` when it is not open (shown maximised without a control box). Without a main
// window the window is shown on its own. Returns the window.
QWidget* bukaAnak(const QString& nama, const std::function<QWidget*()>& buat);

}  // namespace Master
