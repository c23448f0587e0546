/*
 * Font, width and window-opening helpers for the master-data windows. bukaAnak hands the window to
 * the main window when there is one.
 */
#include "masterdata/Bantu.h"

#include "shell/FrmUtama.h"

#include <QApplication>
#include <QWidget>

namespace Master {

QFont huruf(const QString& nama, double titik, bool tebal) {
    QFont f(nama);
    f.setPointSizeF(titik);
    f.setBold(tebal);
    return f;
}

int lebarPas(const QWidget* w, int lebarDesain) { return qMax(lebarDesain, w->sizeHint().width()); }

QWidget* bukaAnak(const QString& nama, const std::function<QWidget*()>& buat) {
    FrmUtama* u = FrmUtama::instance();
    if (!u) {
        // No main window (a test, or a window opened on its own): one top-level instance.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nama && w->isVisible()) {
                w->raise();
                w->activateWindow();
                return w;
            }
        // Deleted on close, so the next call finds no visible window of that name and builds a new
        // one.
        QWidget* w = buat();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return w;
    }
    return u->bukaJendela(nama, buat);
}

}  // namespace Master
