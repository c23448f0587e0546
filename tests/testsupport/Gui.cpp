#include "testsupport/Gui.h"

#include "lists/DaftarPengisi.h"
#include "platform/DaftarBergaris.h"
#include "shell/FrmLokasiDatabase.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace Uji {

void fokus(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
    // A filter box's values are read away from the window: the box is entered once they are in.
    for (QObject* o = w; o; o = o->parent())
        if (auto* p = o->findChild<Lists::PengisiFilter*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!QTest::qWaitFor([p] { return !p->sibuk(); }, 5000)) qFatal("filter values never came");
            break;
        }
}

QString kendaliFokus() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) return w->objectName();
    return QString();
}

void tekanEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

QStringList kolomDaftar(const DaftarBergaris* lv, int k) {
    QStringList out;
    for (int i = 0; i < lv->jumlahBaris(); ++i) out << lv->teks(i, k);
    return out;
}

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

QString simpanGambar(QWidget* w, const QString& nama) {
    const QString folder = qEnvironmentVariable("ARK_LAYAR");
    const QImage g = w->grab().toImage();
    if (!folder.isEmpty()) g.save(folder + '/' + nama + ".png");
    return g.isNull() ? QString() : nama;
}

QString salahTataLetak(QWidget* jendela) {
    QList<QWidget*> kontrol;
    for (QWidget* c : jendela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible()) kontrol << c;
    for (int i = 0; i < kontrol.size(); ++i) {
        const QRect g = kontrol[i]->geometry();
        const QString nama = kontrol[i]->objectName();
        if (!jendela->rect().contains(g)) return nama + QStringLiteral(" outside the window");
        if (auto* l = qobject_cast<QLabel*>(kontrol[i]); l && g.width() < l->sizeHint().width())
            return nama + QStringLiteral(" cut");
        for (int j = i + 1; j < kontrol.size(); ++j)
            if (g.intersects(kontrol[j]->geometry())) return nama + QStringLiteral(" over ") + kontrol[j]->objectName();
    }
    return QString();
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
