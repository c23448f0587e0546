/*
 * Draws a panel as a rounded rectangle filled with a background colour and outlined by a 2-pixel
 * diagonal gradient border; setWarna stores the three colours and schedules a repaint.
 */
#include "platform/PanelBingkai.h"

#include "platform/Lingkungan.h"

#include <QLinearGradient>
#include <QPainter>

PanelBingkai::PanelBingkai(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(3, 3, 3, 3);
    const Platform::Lingkungan& l = Platform::lingkungan();
    // Default colours come from the program environment: the border runs from a darker to a
    // lighter shade of warna1, around a warna2 background.
    setWarna(l.warna1.darker(140), l.warna1.lighter(120), l.warna2);
}

void PanelBingkai::setWarna(const QColor& dari, const QColor& ke, const QColor& latar) {
    m_dari = dari;
    m_ke = ke;
    m_latar = latar;
    update();
}

void PanelBingkai::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2-pixel pen is centred on the outline, so insetting by 1 keeps the whole stroke inside
    // the widget instead of half of it being clipped.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, m_dari);
    g.setColorAt(1, m_ke);
    p.setPen(QPen(QBrush(g), 2));
    p.setBrush(m_latar);
    p.drawRoundedRect(r, 4, 4);
}
