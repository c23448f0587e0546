#pragma once
// The measures of the windows: places and sizes designed in twips, widths that grow with their
// caption, fonts by name and point size.
#include <QColor>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QSize>
#include <QString>

class QGroupBox;
class QWidget;

namespace Jendela {

// Twips to pixels, 15 twips a pixel, to the nearest pixel.
constexpr int tw(int twips) { return (twips + 7) / 15; }

// A design width, widened when the widget's text needs more (the fonts here run wider than
// the design's).
int lebarPas(const QWidget* w, int lebarDesain);
// A design height, raised when the widget's font needs more (the fonts a machine gives for the
// design's Tahoma and Arial may run taller).
int tinggiPas(const QWidget* w, int tinggiDesain);

// The top of a control that stands below the controls `atas`: its design top, or lower, `jarak`
// under the one that reaches down furthest. So controls placed one under another never overlap,
// and keep their design places wherever the fonts allow it. A null in the list counts for nothing.
int diBawah(const QList<const QWidget*>& atas, int atasDesain, int jarak);
// The left edge of a control that stands right of the controls `kiri` (a column of captions, a
// frame): its design left, or further right, `jarak` right of the one that reaches furthest.
int diKanan(const QList<const QWidget*>& kiri, int kiriDesain, int jarak);
// A caption beside its box, moved up or down to the middle of the box's height.
void sejajarkan(QWidget* caption, const QWidget* kotak);

// The size a window or a frame needs to hold every control placed in it, with `tepi` to spare at
// its right and bottom edges, and never less than its design's size.
QSize ukuranMuat(const QWidget* w, const QSize& desain, int tepi);
// The top below which a frame's caption leaves room for its controls.
int bawahJudul(const QGroupBox* g);

QFont huruf(const QString& nama, double titik, bool tebal = false);

// The colour of one role of a window's or a box's palette (its background, a box's base).
void warnai(QWidget* w, QPalette::ColorRole peran, const QColor& c);
// A window or panel on the program's own background colour (Warna1), painted by itself.
void latarProgram(QWidget* w);

}  // namespace Jendela
