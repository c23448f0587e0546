/*
 * Builds a ribbon as a tab bar over a stack of pages. Each tab page is a row of groups followed by
 * a stretch. Each group is a row of buttons above a caption, and each button emits ButtonClick
 * with its id and caption. Calls must go tab, then group, then button, because each add looks up
 * its parent by id and silently does nothing when it is unknown or when the id is already taken.
 * Button icons are painted at run time instead of loaded from files.
 */
#include "platform/Ribbon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Theme 1: a light blue office look.
const QColor kLatar(214, 227, 242);
const QColor kGaris(160, 185, 215);

// The sign of the pictures the main window uses, each its own, drawn in the current pen on a
// 32 x 32 tile; false for a picture number without a sign of its own.
bool gambarTanda(QPainter& p, int nomor) {
    // Picture numbers not listed here return false so that gambar falls back to a generic sign
    // chosen by number.
    switch (nomor) {
    case 43:  // a board on its stand
        p.drawRect(QRectF(7, 8, 18, 12));
        p.drawLine(QPointF(12, 20), QPointF(10, 25));
        p.drawLine(QPointF(20, 20), QPointF(22, 25));
        return true;
    case 27:  // a person
        p.drawEllipse(QPointF(16, 12), 4, 4);
        // Arc angles are in sixteenths of a degree, so 0 to 180*16 is the upper half of the
        // ellipse, drawn as shoulders under the head.
        p.drawArc(QRectF(8, 17, 16, 12), 0, 180 * 16);
        return true;
    case 38:  // a list of entries, each with its mark
        // Rows at y = 10, 16 and 22, each a dot followed by a line.
        for (int y = 10; y <= 22; y += 6) {
            p.drawPoint(QPointF(10, y));
            p.drawLine(QPointF(14, y), QPointF(23, y));
        }
        return true;
    case 13: {  // a price tag
        QPainterPath tag;
        tag.moveTo(8, 8);
        tag.lineTo(17, 8);
        tag.lineTo(25, 16);
        tag.lineTo(17, 24);
        tag.lineTo(8, 15);
        tag.closeSubpath();
        p.drawPath(tag);
        p.drawEllipse(QPointF(12, 12), 1.5, 1.5);
        return true;
    }
    case 31:  // a coin and a plus
    case 32:  // a coin and a minus
        p.drawEllipse(QPointF(11.5, 16), 5.5, 5.5);
        p.drawLine(QPointF(11.5, 13), QPointF(11.5, 19));
        p.drawLine(QPointF(20, 16), QPointF(27, 16));
        // Only 31 gets the vertical stroke that turns the minus into a plus.
        if (nomor == 31) p.drawLine(QPointF(23.5, 12.5), QPointF(23.5, 19.5));
        return true;
    case 14:  // a sheet with a folded corner and lines
        // One polyline traces the sheet's outline from the fold, back to the fold's corner, then
        // the two inner edges of the folded corner.
        p.drawPolyline(QPolygonF({QPointF(19, 7), QPointF(9, 7), QPointF(9, 25), QPointF(23, 25), QPointF(23, 11),
                                  QPointF(19, 7), QPointF(19, 11), QPointF(23, 11)}));
        p.drawLine(QPointF(12, 16), QPointF(20, 16));
        p.drawLine(QPointF(12, 20), QPointF(20, 20));
        return true;
    case 44:  // a banknote
        p.drawRect(QRectF(6, 10, 20, 12));
        p.drawEllipse(QPointF(16, 16), 3, 3);
        return true;
    case 45:  // an open book
        p.drawPolygon(QPolygonF({QPointF(16, 10), QPointF(7, 8), QPointF(7, 23), QPointF(16, 25)}));
        p.drawPolygon(QPolygonF({QPointF(16, 10), QPointF(25, 8), QPointF(25, 23), QPointF(16, 25)}));
        return true;
    case 46:  // money in and out: an arrow up and an arrow down
        p.drawLine(QPointF(11, 24), QPointF(11, 8));
        p.drawPolyline(QPolygonF({QPointF(7, 12), QPointF(11, 8), QPointF(15, 12)}));
        p.drawLine(QPointF(21, 8), QPointF(21, 24));
        p.drawPolyline(QPolygonF({QPointF(17, 20), QPointF(21, 24), QPointF(25, 20)}));
        return true;
    case 20:  // a gear
        p.drawEllipse(QPointF(16, 16), 5, 5);
        for (int i = 0; i < 8; ++i) {
            // A spoke of length 10 at each multiple of 45 degrees, moved to the centre; drawing
            // from 0.7 of its length gives teeth from radius 7 to 10, clear of the hub of radius
            // 5.
            const QLineF gigi = QLineF::fromPolar(10, i * 45.0).translated(16, 16);
            p.drawLine(QLineF(gigi.pointAt(0.7), gigi.p2()));
        }
        return true;
    default:
        return false;
    }
}
}  // namespace

Ribbon::Ribbon(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ACPRibbon1"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    tabBar_ = new QTabBar(this);
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    halaman_ = new QStackedWidget(this);
    // In integer arithmetic, 1740 / 15 is 116, and minus 24 gives a fixed page height of 92
    // pixels.
    halaman_->setFixedHeight(1740 / 15 - 24);
    lay->addWidget(tabBar_);
    lay->addWidget(halaman_);
    // Tab index and page index match because AddTab always appends one page and one tab together.
    connect(tabBar_, &QTabBar::currentChanged, halaman_, &QStackedWidget::setCurrentIndex);
    // Needed for the palette's Window colour, set in setTema, to paint the ribbon's background.
    setAutoFillBackground(true);
    setTema(1);
}

void Ribbon::setTema(int tema) {
    tema_ = tema;
    QPalette p = palette();
    p.setColor(QPalette::Window, kLatar);
    setPalette(p);
    halaman_->setStyleSheet(QStringLiteral("QStackedWidget { background: #f4f8fc; border-top: 1px solid #a0b9d7;"
                                           " border-bottom: 1px solid #a0b9d7; }"));
}

void Ribbon::AddTab(const QString& id, const QString& judul) {
    // A repeated tab id is ignored, and the first tab with that id stays.
    if (tab_.contains(id)) return;
    auto* page = new QWidget(halaman_);
    auto* l = new QHBoxLayout(page);
    l->setContentsMargins(4, 2, 4, 2);
    l->setSpacing(4);
    // The trailing stretch keeps groups packed to the left; AddCat inserts each group just before
    // it.
    l->addStretch(1);
    tab_.insert(id, page);
    halaman_->addWidget(page);
    tabBar_->addTab(judul);
}

// The bool argument is accepted but not used.
void Ribbon::AddCat(const QString& id, const QString& idTab, const QString& judul, bool) {
    QWidget* page = tab_.value(idTab);
    if (!page || grup_.contains(id)) return;
    auto* kotak = new QWidget(page);
    kotak->setObjectName(QStringLiteral("grup_") + id);
    auto* v = new QVBoxLayout(kotak);
    v->setContentsMargins(4, 0, 4, 0);
    v->setSpacing(0);
    auto* isi = new QHBoxLayout;
    isi->setSpacing(2);
    v->addLayout(isi, 1);
    auto* label = new QLabel(judul, kotak);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #3b5b85; font-size: 8pt;"));
    v->addWidget(label);
    // The id selector limits the right border to the group box itself, so its label and buttons do
    // not inherit it.
    kotak->setStyleSheet(QStringLiteral("#grup_%1 { border-right: 1px solid #c5d5e8; }").arg(id));
    auto* pl = static_cast<QHBoxLayout*>(page->layout());
    // Inserting at count() - 1 places the new group after earlier groups but before the stretch,
    // so groups appear in call order.
    pl->insertWidget(pl->count() - 1, kotak);
    grup_.insert(id, Grup{idTab, kotak, isi});
    // Captions, not ids, are recorded, in the order the groups were added.
    urutanGrup_ << judul;
}

void Ribbon::AddButton(const QString& id, const QString& idCat, const QString& judul, int gambar) {
    auto it = grup_.find(idCat);
    if (it == grup_.end() || tombol_.contains(id)) return;
    auto* b = new QToolButton(it->kotak);
    b->setObjectName(QStringLiteral("ribbon_") + id);
    b->setText(judul);
    b->setIcon(Ribbon::gambar(gambar));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMinimumWidth(64);
    // id and judul are captured by value, so each click emits the values the button was created
    // with.
    connect(b, &QToolButton::clicked, this, [this, id, judul] { emit ButtonClick(id, judul); });
    it->isi->addWidget(b);
    tombol_.insert(id, b);
    urutanTombol_ << id;
}

void Ribbon::Refresh() {
    // Ensures a tab is selected whenever any exist, which also shows the matching page.
    if (tabBar_->count() > 0 && tabBar_->currentIndex() < 0) tabBar_->setCurrentIndex(0);
    update();
}

QPixmap Ribbon::LoadBackground() const {
    // One flat tile: windows tile it over any size without seams.
    QPixmap pm(64, 64);
    pm.fill(QColor(232, 239, 248));
    return pm;
}

QColor Ribbon::BackColor() const { return kLatar; }

QIcon Ribbon::gambar(int nomor) {
    // Drawn pictures: a rounded tile in a colour of its own with a simple sign, so the
    // program needs no picture files.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Each number gets its own hue: for example, 13 gives 13 * 47 = 611, and 611 % 360 = 251.
    const QColor warna = QColor::fromHsv((nomor * 47) % 360, 150, 200);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, warna.lighter(130));
    g.setColorAt(1, warna.darker(115));
    p.setBrush(g);
    p.setPen(QPen(warna.darker(150), 1));
    // The half-pixel offset puts the 1-pixel border on pixel centres so it stays sharp.
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 6, 6);
    // Signs are drawn as white outlines with round ends; no fill.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A number with its own sign stops here; any other picks a generic sign by nomor % 6, so 7
    // gets the person, and a negative number, whose remainder is negative, falls to the default.
    if (gambarTanda(p, nomor)) return QIcon(pm);
    switch (nomor % 6) {
    case 0:  // list
        for (int y = 10; y <= 22; y += 6) p.drawLine(9, y, 23, y);
        break;
    case 1:  // person
        p.drawEllipse(QPointF(16, 12), 4, 4);
        p.drawArc(QRectF(8, 17, 16, 12), 0, 180 * 16);
        break;
    case 2:  // coin
        p.drawEllipse(QPointF(16, 16), 8, 8);
        p.drawLine(16, 11, 16, 21);
        break;
    case 3:  // book
        p.drawRect(QRectF(9, 8, 14, 16));
        p.drawLine(12, 8, 12, 24);
        break;
    case 4:  // arrow
        p.drawLine(9, 16, 23, 16);
        p.drawLine(18, 11, 23, 16);
        p.drawLine(18, 21, 23, 16);
        break;
    default:  // gear-like
        p.drawEllipse(QPointF(16, 16), 6, 6);
        p.drawPoint(QPointF(16, 16));
        break;
    }
    return QIcon(pm);
}

// Button ids in the order they were added, duplicates excluded.
QStringList Ribbon::idTombol() const { return urutanTombol_; }

QStringList Ribbon::judulGrup() const { return urutanGrup_; }
