#include "ui/Ukuran.h"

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
