#include "testsupport/Gui.h"

#include "core/AppState.h"
#include "core/Berkas.h"
#include "lists/DaftarPengisi.h"
#include "platform/DaftarBergaris.h"
#include "platform/Printer.h"
#include "shell/FrmLokasiDatabase.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <cmath>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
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

int lebarSel(const DaftarBergaris* lv, const QString& teks) {
    DaftarBergaris uji;
    uji.setFont(lv->font());
    uji.setKolom({QStringLiteral("x")});
    uji.setBaris({{teks}});
    uji.resize(400, 200);
    return static_cast<const QAbstractItemView&>(uji).sizeHintForColumn(0);
}

bool adaWarna(QWidget* w, const QColor& warna) {
    const QImage g = w->grab().toImage();
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const QColor c = g.pixelColor(x, y);
            const int dr = c.red() - warna.red(), dg = c.green() - warna.green(), db = c.blue() - warna.blue();
            if (dr * dr + dg * dg + db * db < 40 * 40) return true;
        }
    return false;
}

double kontras(const QColor& a, const QColor& b) {
    auto terang = [](const QColor& c) {
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = terang(a), lb = terang(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString terkunciSamar(QWidget* jendela) {
    QList<QWidget*> kotak;
    for (QWidget* w : jendela->findChildren<QWidget*>())
        if (!w->isEnabled() && w->isVisible() &&
            (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w)))
            kotak << w;
    for (QWidget* w : std::as_const(kotak)) {
        const QPalette& p = w->palette();
        const QColor teks = p.color(QPalette::Disabled, QPalette::Text);
        QList<QColor> latar{p.color(QPalette::Disabled, QPalette::Base)};
        if (qobject_cast<QAbstractItemView*>(w)) latar << p.color(QPalette::Disabled, QPalette::AlternateBase);
        for (const QColor& l : std::as_const(latar))
            if (kontras(teks, l) < 4.5)
                return QStringLiteral("%1: %2 on %3").arg(w->objectName(), teks.name(), l.name());
    }
    return kotak.isEmpty() ? QStringLiteral("no locked box") : QString();
}

bool adaPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

QString cetakTanpaPrinter(QWidget* jendela, Fixture& fx, bool bisaBuka) {
    Cetak::pasang(nullptr);
    fx.shell->bisaBuka = bisaBuka;
    const qsizetype sebelum = fx.pesan->catatan.size();
    klik(jendela, "CmdCetak");
    Cetak::pasang(fx.cetak);
    fx.shell->bisaBuka = true;
    return fx.pesan->catatan.size() > sebelum ? fx.pesan->terakhir() : QString();
}

QString salahStrukTanpaPrinter(QWidget* jendela, Fixture& fx, const QString& tabel, const QString& nomor) {
    const QString pdf = App::diFolderProgram(QStringLiteral("struk/%1-%2.pdf").arg(tabel, nomor));
    const QString tidakTerbuka = cetakTanpaPrinter(jendela, fx, false);
    if (!QFile::exists(pdf)) return QStringLiteral("no ") + pdf;
    if (!tidakTerbuka.contains(teksFileTidakTerbuka(pdf))) return tidakTerbuka;
    const QString terbuka = cetakTanpaPrinter(jendela, fx, true);
    if (!terbuka.contains(pdf) || terbuka.contains(QStringLiteral("tidak dapat dicetak"))) return terbuka;
    if (fx.shell->dibuka != QStringList{pdf, pdf}) return QStringLiteral("opened: ") + fx.shell->dibuka.join(", ");
    return QString();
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

}  // namespace Uji
