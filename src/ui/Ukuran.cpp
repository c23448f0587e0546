#include "ui/Ukuran.h"

#include "core/AppState.h"

#include <QWidget>

namespace Jendela {

int lebarPas(const QWidget* w, int lebarDesain) { return qMax(lebarDesain, w->sizeHint().width()); }

QFont huruf(const QString& nama, double titik, bool tebal) {
    QFont f(nama);
    f.setPointSizeF(titik);
    f.setBold(tebal);
    return f;
}

}  // namespace Jendela

namespace Jendela {

void warnai(QWidget* w, QPalette::ColorRole peran, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(peran, c);
    w->setPalette(p);
}

void latarProgram(QWidget* w) {
    warnai(w, QPalette::Window, App::warna1());
    w->setAutoFillBackground(true);
}

}  // namespace Jendela
