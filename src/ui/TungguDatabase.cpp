#include "ui/TungguDatabase.h"

#include "core/KursorTunggu.h"
#include "core/TungguDb.h"
#include "ui/Indikator.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace Jendela {

namespace {

// Drops what the user does while a save waits; a key or click is not kept for later either,
// since it would then act on a window that has moved on.
class TolakMasukan : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Drop:
            return true;
        case QEvent::Close:
            // A window closed now would go while its save still runs.
            e->ignore();
            return true;
        default:
            return QObject::eventFilter(o, e);
        }
    }
};

QWidget* jendelaAktif() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::focusWidget()) return w->window();
    return nullptr;
}

void tunggu(const std::function<bool()>& selesai) {
    App::KursorTunggu kursor;
    TolakMasukan tolak;
    qApp->installEventFilter(&tolak);
    QEventLoop loop;
    QTimer coba;
    coba.setInterval(10);
    QObject::connect(&coba, &QTimer::timeout, &loop, [&] {
        if (selesai()) loop.quit();
    });
    QPointer<QFrame> indikator;
    QTimer sedetik;
    sedetik.setSingleShot(true);
    QObject::connect(&sedetik, &QTimer::timeout, &loop, [&] {
        QWidget* w = jendelaAktif();
        if (!w) return;
        indikator = buatIndikator(w, QStringLiteral("IndikatorTungguDatabase"));
        indikator->findChild<QLabel*>()->setText(kTeksTunggu);
        tampilkanIndikator(indikator);
    });
    coba.start();
    sedetik.start(1000);
    loop.exec();
    delete indikator.data();
    qApp->removeEventFilter(&tolak);
}

}  // namespace

void pasangTungguDatabase() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) Db::pasangCaraMenunggu(&tunggu);
}

}  // namespace Jendela
