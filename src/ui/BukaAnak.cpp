#include "ui/BukaAnak.h"

#include <QApplication>
#include <QWidget>

namespace Jendela {

namespace {
PembukaAnak& pembuka() {
    static PembukaAnak p;
    return p;
}
}  // namespace

QWidget* bukaAnak(const QString& nama, const Pembuat& buat) {
    if (pembuka()) return pembuka()(nama, buat);
    // No main window (a test, or a window opened on its own): one top-level instance.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nama && w->isVisible()) {
            w->raise();
            w->activateWindow();
            return w;
        }
    QWidget* w = buat();
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

void pasangPembukaAnak(PembukaAnak p) { pembuka() = std::move(p); }

}  // namespace Jendela
