/*
 * Keeps one installed Induk in a function-local static and sends each window call to it. When none
 * is installed, each function falls back to plain top-level behaviour of its own.
 */
#include "ui/Induk.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace Jendela {

namespace {
// Returned by reference, so pasangInduk writes the same pointer that induk reads.
Induk*& terpasang() {
    static Induk* i = nullptr;
    return i;
}
}  // namespace

void pasangInduk(Induk* induk) { terpasang() = induk; }

Induk* induk() { return terpasang(); }

QWidget* bukaAnak(const QString& nama, const Pembuat& buat) {
    if (Induk* i = induk()) return i->bukaAnak(nama, buat);
    // No main window (a test, or a window opened on its own): one top-level instance.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nama && w->isVisible()) {
            w->raise();
            w->activateWindow();
            return w;
        }
    QWidget* w = buat();
    // Deleted on close, so a closed window is not found again and the next call makes a new one.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

QColor pasangLatar(QWidget* w) {
    // Used only when no main window is installed; otherwise it is replaced by the main window's
    // colour.
    QColor warna(142, 176, 218);
    QPalette p = w->palette();
    if (Induk* i = induk()) {
        warna = i->warnaLatar();
        p.setBrush(QPalette::Window, i->latar());
    } else {
        p.setColor(QPalette::Window, warna);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
    return warna;
}

QWidget* pemilikDialog(QWidget* w) {
    if (Induk* i = induk()) return i->pemilikDialog();
    return w ? w->window() : nullptr;
}

void tutupAnak(QWidget* w) {
    if (Induk* i = induk()) i->tutupAnak(w);
    else w->close();
}

void saatAktif(QWidget* anak, std::function<void()> f) {
    // Without a main window, f is dropped and never called.
    if (Induk* i = induk()) i->saatAktif(anak, std::move(f));
}

}  // namespace Jendela
