/*
 * Computes window geometry at run time. Design sizes serve as floors and are grown to what the
 * widgets' size hints or placed geometries need. Small helpers build fonts and set palette
 * colours.
 */
#include "ui/Ukuran.h"

#include "core/AppState.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace Jendela {

int lebarPas(const QWidget* w, int lebarDesain) { return qMax(lebarDesain, w->sizeHint().width()); }

int tinggiPas(const QWidget* w, int tinggiDesain) { return qMax(tinggiDesain, w->sizeHint().height()); }

int diBawah(const QList<const QWidget*>& atas, int atasDesain, int jarak) {
    int y = atasDesain;
    for (const QWidget* w : atas)
        if (w) y = qMax(y, w->geometry().bottom() + 1 + jarak);
    return y;
}

int diKanan(const QList<const QWidget*>& kiri, int kiriDesain, int jarak) {
    int x = kiriDesain;
    for (const QWidget* w : kiri)
        if (w) x = qMax(x, w->geometry().right() + 1 + jarak);
    return x;
}

void sejajarkan(QWidget* caption, const QWidget* kotak) {
    caption->move(caption->x(), kotak->y() + (kotak->height() - caption->height()) / 2);
}

QSize ukuranMuat(const QWidget* w, const QSize& desain, int tepi) {
    QRect isi;
    for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow()) isi |= c->geometry();
    return desain.expandedTo(QSize(isi.right() + 1 + tepi, isi.bottom() + 1 + tepi));
}

int bawahJudul(const QGroupBox* g) {
    // An untitled frame has no label band, so its controls may start at its top.
    if (g->title().isEmpty()) return 0;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The label rectangle comes from the widget's own style, with the frame's options, so the
    // result follows the platform's font and style.
    return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g).bottom() + 1;
}

QFont huruf(const QString& nama, double titik, bool tebal) {
    QFont f(nama);
    f.setPointSizeF(titik);
    f.setBold(tebal);
    return f;
}

}  // namespace Jendela

namespace Jendela {

void warnai(QWidget* w, QPalette::ColorRole peran, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(peran, c);
    w->setPalette(p);
}

void latarProgram(QWidget* w) {
    warnai(w, QPalette::Window, App::warna1());
    w->setAutoFillBackground(true);
}

}  // namespace Jendela
