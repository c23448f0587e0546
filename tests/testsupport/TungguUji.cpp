/*
 * Gives the wait tests a way to find windows showing the database wait panel, a timer that answers
 * any open message box with Enter, a watcher of the window's thread that releases a held file
 * once, and a counting replacement for the database wait. The two timer classes act only when the
 * thread runs its event loop. During a count installed by hitungTunggu, the thread sleeps in 5 ms
 * steps, so their ticks wait until that sleep ends.
 */
#include "testsupport/TungguUji.h"

#include "core/TungguDb.h"
#include "ui/TungguDatabase.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QThread>

namespace Uji {

QList<QWidget*> jendelaPanelTunggu() {
    QList<QWidget*> hasil;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Its own panel only, not one of a dialog it owns.
        auto* f = w->findChild<QFrame*>("IndikatorTungguDatabase", Qt::FindDirectChildrenOnly);
        // A frame counts only when it is visible and its label shows the wait text, so a hidden
        // panel or one showing another message is not reported.
        if (f && f->isVisible() && f->findChild<QLabel*>()->text() == Jendela::kTeksTunggu) hasil << w;
    }
    return hasil;
}

bool panelTunggu() { return !jendelaPanelTunggu().isEmpty(); }

PenekanKotak::PenekanKotak() {
    detak_.setInterval(50);
    connect(&detak_, &QTimer::timeout, this, [this] {
        auto* kotak = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kotak || !kotak->isVisible()) return;
        dijawab << kotak->text();
        // The box's text is kept before the key is sent, so a test can tell which questions were
        // answered. Enter takes the box's default button.
        QTest::keyClick(kotak, Qt::Key_Enter);
    });
    detak_.start();
}

PantauTunggu::PantauTunggu(int lepasSetelah, std::function<void()> lepas, std::function<void(int)> tiap)
    : lepas_(std::move(lepas)) {
    detak_.setInterval(20);
    connect(&detak_, &QTimer::timeout, this, [this, lepasSetelah, tiap = std::move(tiap)] {
        ++detak;
        // restart() returns the milliseconds since the previous tick: normally about 20, but about
        // 300 if the thread was blocked for 300 ms.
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
    // lepas_ is cleared before it is called, so later ticks and berhenti() never run it a second
    // time.
    if (lepas_) std::exchange(lepas_, nullptr)();
}

void PantauTunggu::berhenti() {
    detak_.stop();
    lepasSekali();
}

void hitungTunggu(int* n) {
    *n = 0;
    Db::pasangCaraMenunggu([n](const std::function<bool()>& selesai, bool) {
        ++*n;
        while (!selesai()) QThread::msleep(5);
    });
}

}  // namespace Uji
