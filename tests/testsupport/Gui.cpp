#include "testsupport/Gui.h"

#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"

#include <QCoreApplication>
#include <QEvent>

namespace Uji {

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
    if (auto* u = FrmUtama::instance()) delete u;
    if (auto* l = frmLogin::instance()) delete l;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace Uji
