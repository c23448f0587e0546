/*
 * Gives disabled text, window text and button text one fixed dark grey. The widget overload copies
 * the widget's palette, changes it and sets it back.
 */
#include "platform/TeksTerkunci.h"

#include <QWidget>

namespace Platform {

QColor warnaTeksTerkunci() { return QColor(48, 48, 48); }

void teksTerkunciTerbaca(QPalette& p) {
    for (QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, warnaTeksTerkunci());
}

void teksTerkunciTerbaca(QWidget* w) {
    QPalette p = w->palette();
    teksTerkunciTerbaca(p);
    w->setPalette(p);
}

}  // namespace Platform
