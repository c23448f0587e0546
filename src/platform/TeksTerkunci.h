#pragma once
// Locked controls (the boxes of a saved entry, a list that takes no input) keep their values
// readable: their text is a dark grey in place of the style's pale one, which all but vanishes
// on the program's blue and on the list stripes.
#include <QColor>
#include <QPalette>

class QWidget;

namespace Platform {

// The text colour of a locked control.
QColor warnaTeksTerkunci();
// The palette's disabled text roles (a box's, a label's, a button's) in that colour.
void teksTerkunciTerbaca(QPalette& p);
// The same on a widget's palette; its children take it over.
void teksTerkunciTerbaca(QWidget* w);

}  // namespace Platform
