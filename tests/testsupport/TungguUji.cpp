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

PantauTunggu::PantauTunggu(int lepasSetelah, std::function<void()> lepas, std::function<void(int)> tiap)
    : lepas_(std::move(lepas)) {
    detak_.setInterval(20);
    connect(&detak_, &QTimer::timeout, this, [this, lepasSetelah, tiap = std::move(tiap)] {
        ++detak;
        jedaTerlama = qMax(jedaTerlama, sejakDetak_.restart());
        if (tiap) tiap(detak);
        panel = panel || panelTunggu();
        if (jam_.elapsed() > lepasSetelah) lepasSekali();
    });
    jam_.start();
    sejakDetak_.start();
    detak_.start();
}

void PantauTunggu::lepasSekali() {
    if (lepas_) std::exchange(lepas_, nullptr)();
}

void PantauTunggu::berhenti() {
    detak_.stop();
    lepasSekali();
}

}  // namespace Uji
