#pragma once
// The measures of the windows: places and sizes designed in twips, widths that grow with their
// caption, fonts by name and point size.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace Jendela {

// Twips to pixels, 15 twips a pixel, to the nearest pixel.
constexpr int tw(int twips) { return (twips + 7) / 15; }

// A design width, widened when the widget's text needs more (the fonts here run wider than
// the design's).
int lebarPas(const QWidget* w, int lebarDesain);

QFont huruf(const QString& nama, double titik, bool tebal = false);

// The colour of one role of a window's or a box's palette (its background, a box's base).
void warnai(QWidget* w, QPalette::ColorRole peran, const QColor& c);
// A window or panel on the program's own background colour (Warna1), painted by itself.
void latarProgram(QWidget* w);

}  // namespace Jendela
