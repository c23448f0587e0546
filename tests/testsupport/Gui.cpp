#include "testsupport/Gui.h"

#include "shell/FrmLokasiDatabase.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QTest>

namespace Uji {

void fokus(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

void tekanEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

QStringList item(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

void pilih(QComboBox* c, const QString& teks) {
    const int i = c->findText(teks);
    if (i < 0) qFatal("no item %s", qPrintable(teks));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

QWidget* bukaModul(const QString& id) {
    frmLogin::bukaUtama();
    FrmUtama* u = FrmUtama::instance();
    if (!u) qFatal("no main window");
    u->bukaAnak(id);
    QWidget* w = u->anak(id);
    if (!w) qFatal("no window for %s", qPrintable(id));
    return w;
}

void tutupSemua() {
    // A location window goes even when the test made it without showing it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FrmLokasiDatabase*>(w)) delete w;
    if (auto* u = FrmUtama::instance()) delete u;
    if (auto* l = frmLogin::instance()) delete l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FixtureJendela::~FixtureJendela() { tutupSemua(); }

}  // namespace Uji
