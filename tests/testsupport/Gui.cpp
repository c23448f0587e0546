/*
 * Implements the offscreen window-test helpers. Focus, combo-box and list helpers act as the user
 * would, waiting where a control fills itself in away from the window. Colour and contrast checks
 * work on grabbed pixels and palettes. The printing checks swap the Fixture's printer double out
 * for one press and put it back. The layout check walks visible controls recursively through
 * container widgets and collects one line per problem. tutupSemua tears windows down in a set
 * order and flushes pending deletions so nothing outlives the fixture.
 */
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
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTest>

namespace Uji {

void fokus(QWidget* w) {
    // The FocusIn event is delivered synchronously with a tab reason, as if the user tabbed into
    // the box.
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
    // The walk goes up from the focus widget, skipping unnamed and qt_-prefixed inner widgets, so
    // a combo box's inner line edit reports the combo's name.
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
    // A throwaway list with the same font and one column holding only this text is sized 400x200,
    // and its column's size hint is the answer.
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
            // The squared distance must be under 1600, that is a distance under 40 in RGB, and
            // alpha is ignored. Asking for (230,10,10), a pixel of (200,0,0) gives
            // 900+100+100=1100 and matches.
            if (dr * dr + dg * dg + db * db < 40 * 40) return true;
        }
    return false;
}

double kontras(const QColor& a, const QColor& b) {
    auto terang = [](const QColor& c) {
        // Each channel is linearised as sRGB (linear below 0.03928, a 2.4 power above) and
        // weighted into relative luminance.
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = terang(a), lb = terang(b);
    // Argument order does not matter. White on black gives (1.0+0.05)/(0+0.05)=21; equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString terkunciSamar(QWidget* jendela) {
    QList<QWidget*> kotak;
    // Only disabled, visible line edits and item views are collected.
    for (QWidget* w : jendela->findChildren<QWidget*>())
        if (!w->isEnabled() && w->isVisible() &&
            (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w)))
            kotak << w;
    for (QWidget* w : std::as_const(kotak)) {
        const QPalette& p = w->palette();
        const QColor teks = p.color(QPalette::Disabled, QPalette::Text);
        QList<QColor> latar{p.color(QPalette::Disabled, QPalette::Base)};
        // Item views are also checked against AlternateBase, because their striped rows sit on
        // either background.
        if (qobject_cast<QAbstractItemView*>(w)) latar << p.color(QPalette::Disabled, QPalette::AlternateBase);
        for (const QColor& l : std::as_const(latar))
            if (kontras(teks, l) < 4.5)
                return QStringLiteral("%1: %2 on %3").arg(w->objectName(), teks.name(), l.name());
    }
    // A window with no locked box reports so, rather than passing as readable.
    return kotak.isEmpty() ? QStringLiteral("no locked box") : QString();
}

bool adaPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

QString cetakTanpaPrinter(QWidget* jendela, Fixture& fx, bool bisaBuka) {
    // Removing the double lets the real printer layer run. bisaBuka decides whether the shell
    // double reports opening the file.
    Cetak::pasang(nullptr);
    fx.shell->bisaBuka = bisaBuka;
    // Messages are counted before the press, so only a message raised by this press is returned.
    const qsizetype sebelum = fx.pesan->catatan.size();
    klik(jendela, "CmdCetak");
    Cetak::pasang(fx.cetak);
    // The double and bisaBuka are restored right after the click, so later calls see the defaults.
    fx.shell->bisaBuka = true;
    return fx.pesan->catatan.size() > sebelum ? fx.pesan->terakhir() : QString();
}

QString salahStrukTanpaPrinter(QWidget* jendela, Fixture& fx, const QString& tabel, const QString& nomor) {
    const QString pdf = App::diFolderProgram(QStringLiteral("struk/%1-%2.pdf").arg(tabel, nomor));
    const QString tidakTerbuka = cetakTanpaPrinter(jendela, fx, false);
    if (!QFile::exists(pdf)) return QStringLiteral("no ") + pdf;
    // The first press, with nothing able to open the file, must have written the PDF and said so
    // with the text teksFileTidakTerbuka gives for it.
    if (!tidakTerbuka.contains(teksFileTidakTerbuka(pdf))) return tidakTerbuka;
    const QString terbuka = cetakTanpaPrinter(jendela, fx, true);
    if (!terbuka.contains(pdf) || terbuka.contains(QStringLiteral("tidak dapat dicetak"))) return terbuka;
    // The shell double's list must hold exactly the PDF twice, one entry per press.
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
    // setCurrentIndex does not emit activated, so it is emitted by hand to reach slots that react
    // only to a user's pick.
    emit c->activated(i);
}

QWidget* bukaModul(const QString& id) {
    frmLogin::bukaUtama();
    FrmUtama* u = FrmUtama::instance();
    if (!u) qFatal("no main window");
    u->bukaAnak(id);
    QWidget* w = u->anak(id);
    // qFatal ends the run when the ribbon id opens no window, so callers never get null.
    if (!w) qFatal("no window for %s", qPrintable(id));
    return w;
}

QString simpanGambar(QWidget* w, const QString& nama) {
    const QString folder = qEnvironmentVariable("ARK_LAYAR");
    const QImage g = w->grab().toImage();
    // The picture is always grabbed. It is saved only when ARK_LAYAR is set, and the result of the
    // save is not checked.
    if (!folder.isEmpty()) g.save(folder + '/' + nama + ".png");
    return g.isNull() ? QString() : nama;
}

namespace {

// A widget that holds controls of its own (a panel, a frame), as against a control made of parts
// (a list, a date box, a combo box), whose parts are its own business.
bool wadah(const QWidget* w) {
    // The class name must match exactly. A QLabel, though derived from QFrame, is not a container;
    // subclasses not listed are treated as controls and never descended into.
    static const QList<QByteArray> kelas = {"QWidget", "QFrame", "QGroupBox", "PanelBingkai"};
    return kelas.contains(w->metaObject()->className());
}

// The caption of a frame, where none of its controls may stand; empty for any other widget.
QRect judulBingkai(const QWidget* w) {
    const auto* g = qobject_cast<const QGroupBox*>(w);
    if (!g || g->title().isEmpty()) return QRect();
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The style gives the caption rectangle in the group box's own coordinates, the same
    // coordinates its children's geometry uses.
    return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
}

// Why the control's text does not show whole in the place it has; empty when it does.
QString teksTerpotong(const QWidget* w) {
    const QSize g = w->size();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // A label that shows only a picture has no text to cut.
        if (l->text().isEmpty() && !l->pixmap().isNull()) return QString();
        const QSize perlu = l->sizeHint();
        // A word-wrapped label is judged by the height it needs at its current width; any other
        // label by both sides of its size hint. A label of 80x20 with a hint of 95x16 reports
        // "80x20 for 95x16".
        const bool terpotong = l->wordWrap() ? g.height() < l->heightForWidth(g.width())
                                             : g.width() < perlu.width() || g.height() < perlu.height();
        if (terpotong)
            return QStringLiteral("%1x%2 for %3x%4").arg(g.width()).arg(g.height()).arg(perlu.width()).arg(perlu.height());
    } else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)) {
        // Line edits and combo boxes are judged by height alone.
        if (g.height() < w->sizeHint().height())
            return QStringLiteral("%1 high for %2").arg(g.height()).arg(w->sizeHint().height());
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
        const QFontMetrics fm(b->font());
        // Ampersands are removed because they mark a mnemonic and are not drawn; 4 pixels are
        // added as margin.
        const int lebar = fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 4;
        if (g.width() < lebar || g.height() < fm.height())
            return QStringLiteral("%1x%2 for %3x%4").arg(g.width()).arg(g.height()).arg(lebar).arg(fm.height());
    }
    return QString();
}

void periksaTataLetak(QWidget* induk, QStringList& salah) {
    QList<QWidget*> kontrol;
    // Only visible, direct children that are not separate windows count, so their geometry shares
    // the parent's coordinates with induk->rect().
    for (QWidget* c : induk->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible() && !c->isWindow()) kontrol << c;
    const QRect judul = judulBingkai(induk);
    for (int i = 0; i < kontrol.size(); ++i) {
        QWidget* c = kontrol[i];
        const QRect g = c->geometry();
        const QString nama =
            c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
        if (!induk->rect().contains(g))
            salah << QStringLiteral("%1 outside %2 (%3,%4 %5x%6 in %7x%8)")
                         .arg(nama, induk->objectName())
                         .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                         .arg(induk->width()).arg(induk->height());
        // judulBingkai gives an empty rect for anything but a captioned group box, and
        // intersecting an empty rect is false, so only real captions are reported.
        if (g.intersects(judul)) salah << nama + QStringLiteral(" over the caption of ") + induk->objectName();
        if (const QString t = teksTerpotong(c); !t.isEmpty()) salah << nama + QStringLiteral(" cut: ") + t;
        // Each pair is compared once, from the earlier control's side.
        for (int j = i + 1; j < kontrol.size(); ++j)
            if (g.intersects(kontrol[j]->geometry()))
                salah << nama + QStringLiteral(" over ") + kontrol[j]->objectName();
        // Only containers are descended into; the parts of lists, date boxes and combo boxes are
        // not examined.
        if (wadah(c)) periksaTataLetak(c, salah);
    }
}

}  // namespace

QString salahTataLetak(QWidget* jendela) {
    QStringList salah;
    periksaTataLetak(jendela, salah);
    // The lines are joined with newlines; an empty list gives an empty string.
    return salah.join(QLatin1Char('\n'));
}

void tutupSemua() {
    // A location window goes even when the test made it without showing it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FrmLokasiDatabase*>(w)) delete w;
    if (auto* u = FrmUtama::instance()) delete u;
    if (auto* l = frmLogin::instance()) delete l;
    // The top-level list is read again after the deletions, so windows already gone are not
    // touched.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    // Flushing DeferredDelete runs any deleteLater now rather than after the fixture has closed
    // the database.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace Uji
