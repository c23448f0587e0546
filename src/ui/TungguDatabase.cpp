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

// Drops what the user does to the windows that stood when the wait began; a key or click is not
// kept for later either, since it would then act on a window that has moved on. A window opened
// during the wait (a box something raised meanwhile) takes its input and may close, so it can
// always be answered.
class TolakMasukan : public QObject {
public:
    TolakMasukan() {
        for (QWidget* w : QApplication::topLevelWidgets()) lama_ << w;
    }
    // Whether o belongs to a window that stood when the wait began. What goes to a platform
    // window is handed on to its widgets, and is judged there.
    bool lama(const QObject* o) const {
        const QWidget* w = qobject_cast<const QWidget*>(o);
        if (!w) return false;
        const QWidget* j = w->window();
        for (const QPointer<QWidget>& l : lama_)
            if (l == j) return true;
        return false;
    }
    // The windows that stood when the wait began and are shown now (windows and dialogs, not a
    // menu or a tip).
    QList<QWidget*> terlihat() const {
        QList<QWidget*> hasil;
        for (const QPointer<QWidget>& w : lama_)
            if (w && w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
                hasil << w.data();
        return hasil;
    }
    // A modal window opened during the wait stands open (its own event loop runs the wait's).
    bool kotakBaruTerbuka() const {
        QWidget* m = QApplication::activeModalWidget();
        return m && !lama(m);
    }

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
            return lama(o);
        case QEvent::Close:
            // A window the user closes now would go while its save still runs. The program's own
            // closes (a progress box whose work has ended) go through.
            if (!e->spontaneous() || !lama(o)) return false;
            e->ignore();
            return true;
        default:
            return QObject::eventFilter(o, e);
        }
    }

private:
    QList<QPointer<QWidget>> lama_;
};

void tunggu(const std::function<bool()>& selesai, bool menahan) {
    App::KursorTunggu kursor;
    TolakMasukan tolak;
    qApp->installEventFilter(&tolak);
    QEventLoop loop;
    QTimer coba;
    coba.setInterval(10);
    QObject::connect(&coba, &QTimer::timeout, &loop, [&] {
        // While a box raised meanwhile waits for its answer, a step that holds nothing yet is not
        // tried: going through, it would take the file and hold it for as long as the box stands.
        // A step that holds the file already (a COMMIT) is tried on: its success gives the file
        // back, even though the save goes on only once the box is answered.
        if (!menahan && tolak.kotakBaruTerbuka()) return;
        if (!selesai()) return;
        coba.stop();
        loop.quit();
    });
    // The panel goes over every window that stood when the wait began and is shown: each of them
    // takes no input until the wait ends, so each says why. Which of them the waiting read or save
    // belongs to is not known here, and the active window does not tell it: a timer's read belongs
    // to its own window, and where no window manager activates a new window (offscreen, a bare X
    // server) the one opened last is not the active one. A box raised during the wait takes its
    // input and gets no panel.
    QList<QPointer<QFrame>> indikator;
    QTimer sedetik;
    sedetik.setSingleShot(true);
    QObject::connect(&sedetik, &QTimer::timeout, &loop, [&] {
        for (QWidget* w : tolak.terlihat()) {
            QFrame* f = buatIndikator(w, QStringLiteral("IndikatorTungguDatabase"));
            f->findChild<QLabel*>()->setText(kTeksTunggu);
            tampilkanIndikator(f);
            indikator << f;
        }
    });
    coba.start();
    sedetik.start(1000);
    loop.exec();
    sedetik.stop();
    for (const QPointer<QFrame>& f : std::as_const(indikator)) delete f.data();
    qApp->removeEventFilter(&tolak);
}

}  // namespace

void setelahBerdiri(QObject* penerima, std::function<void()> kerja) {
    QTimer::singleShot(0, penerima, [p = QPointer<QObject>(penerima), kerja = std::move(kerja)] {
        Db::setelahMenunggu([p, kerja] {
            if (p) kerja();
        });
    });
}

void pasangTungguDatabase() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) Db::pasangCaraMenunggu(&tunggu);
}

}  // namespace Jendela
