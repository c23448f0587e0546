#include "testsupport/TungguUji.h"

#include "ui/TungguDatabase.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace Uji {

bool panelTunggu() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = w->findChild<QFrame*>("IndikatorTungguDatabase"); f && f->isVisible())
            return f->findChild<QLabel*>()->text() == Jendela::kTeksTunggu;
    return false;
}

PenekanKotak::PenekanKotak() {
    detak_.setInterval(50);
    connect(&detak_, &QTimer::timeout, this, [this] {
        auto* kotak = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kotak || !kotak->isVisible()) return;
        dijawab << kotak->text();
        QTest::keyClick(kotak, Qt::Key_Enter);
    });
    detak_.start();
}

}  // namespace Uji
