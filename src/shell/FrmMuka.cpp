/*
 * The main window's backdrop. It paints one picture over its whole area: a built-in gradient, or
 * wallpaper.jpg from the program folder when that loads. The program title sits in the middle of a
 * translucent rounded ornament, and a clock label at the top right is refreshed every half second.
 * The title comes from Judul::hitung; it is also stored in App::state().JudulWindow and put on the
 * main window's title bar. When it cannot be read, a BacaUlang is started while the main window is
 * loading, or told of the refusal otherwise. aturLetak places the labels on every resize and every
 * title change.
 */
#include "shell/FrmMuka.h"

#include "core/AppState.h"
#include "core/Lokal.h"
#include "shell/FrmUtama.h"
#include "shell/Judul.h"
#include "ui/BacaUlang.h"
#include "ui/Ukuran.h"

#include <QDateTime>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

namespace {
using Jendela::tw;

// The fallback background, 320 by 200 pixels, which paintEvent stretches over the whole window.
QPixmap gambarSendiri() {
    QPixmap pm(320, 200);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, 200);
    g.setColorAt(0, QColor(40, 86, 140));
    g.setColorAt(1, QColor(140, 180, 220));
    p.fillRect(pm.rect(), g);
    return pm;
}

// A transparent pixmap with a white radial glow fading to nothing at its edge, and a rounded
// outline inset 8 pixels.
QPixmap gambarKotak() {
    QPixmap pm(tw(2535), tw(2415));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(pm.rect().center(), pm.width() / 2.0);
    g.setColorAt(0, QColor(255, 255, 255, 90));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 160), 3));
    p.drawRoundedRect(pm.rect().adjusted(8, 8, -8, -8), 24, 24);
    return pm;
}
}  // namespace

FrmMuka::FrmMuka(QWidget* parent) : QWidget(parent), gambar_(gambarSendiri()) {
    setObjectName(QStringLiteral("FrmMuka"));
    setWindowTitle(QStringLiteral("FrmMuka"));

    imgKotak = new QLabel(this);
    imgKotak->setObjectName(QStringLiteral("imgKotak"));
    imgKotak->setPixmap(gambarKotak());
    imgKotak->setScaledContents(true);
    imgKotak->resize(tw(2535), tw(2415));
    // The ornament and title stay hidden until aturLetak places and shows them.
    imgKotak->hide();

    TxtJudul = new QLabel(QStringLiteral("SOFTWARE"), this);
    TxtJudul->setObjectName(QStringLiteral("TxtJudul"));
    TxtJudul->setTextFormat(Qt::PlainText);  // from Judul.ini or the database
    QFont fj(QStringLiteral("Arial"));
    fj.setPointSizeF(14.25);
    fj.setBold(true);
    TxtJudul->setFont(fj);
    TxtJudul->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    TxtJudul->hide();

    LblLihatSekarang = new QLabel(this);
    LblLihatSekarang->setObjectName(QStringLiteral("LblLihatSekarang"));
    QFont fc(QStringLiteral("Sans Serif"));
    fc.setPointSizeF(13.5);
    LblLihatSekarang->setFont(fc);
    LblLihatSekarang->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    LblLihatSekarang->resize(tw(3615) + 60, tw(375) + 4);
    // Hidden until the first timer tick sets the time and shows it, half a second after
    // construction.
    LblLihatSekarang->hide();

    TimerJam = new QTimer(this);
    TimerJam->setObjectName(QStringLiteral("TimerJam"));
    TimerJam->setInterval(500);
    connect(TimerJam, &QTimer::timeout, this, &FrmMuka::AturPenampilanJam);
    TimerJam->start();

    // The retry runs MenampilkanTitleBar again with a pointer for the reason of a failed read.
    judulUlang_ = new Jendela::BacaUlang(this, [this](QString* galat) { return MenampilkanTitleBar(galat); });
    if (!MenampilkanTitleBar()) {
        // The main window's load tells what it could not read, the title with it.
        if (const FrmUtama* u = FrmUtama::instance(); u && u->sedangMemuat())
            judulUlang_->mulai();
        else
            judulUlang_->ditolak(QStringLiteral("Judul program tidak dapat dibaca dari database; untuk sementara "
                                                "judul bawaan yang ditampilkan."));
    }
    AturBackground();
}

bool FrmMuka::MenampilkanTitleBar(QString* galat) {
    bool terbaca = true;
    // terbaca starts true and is left false by Judul::hitung when the title could not be read; a
    // title is set either way, and the result reports only whether it was read.
    App::state().JudulWindow = Judul::hitung(&terbaca, galat);
    TxtJudul->setText(App::state().JudulWindow);
    TxtJudul->adjustSize();
    if (FrmUtama* u = FrmUtama::instance()) u->setWindowTitle(App::state().JudulWindow);
    aturLetak();
    return terbaca;
}

void FrmMuka::AturBackground() {
    QPixmap pm;
    // wallpaper_ records whether the file loaded. On failure gambar_ keeps what it held, which is
    // the gradient at first.
    wallpaper_ = pm.load(App::diFolderProgram(QStringLiteral("wallpaper.jpg")));
    if (wallpaper_) gambar_ = pm;
    update();
}

void FrmMuka::AturPenampilanJam() {
    LblLihatSekarang->setText(FormatTanggal(QDateTime::currentDateTime()));
    LblLihatSekarang->show();
}

void FrmMuka::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture is stretched to the window's rectangle, so its aspect ratio is not kept.
    p.drawPixmap(rect(), gambar_);
}

void FrmMuka::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    aturLetak();
}

void FrmMuka::aturLetak() {
    const int w = width();
    const int h = height();
    // Right-aligned to the window's edge at a fixed top.
    LblLihatSekarang->move(w - LblLihatSekarang->width(), tw(240));
    imgKotak->hide();
    TxtJudul->hide();
    // The title stands in the middle of its ornament; a title wider than the ornament widens it.
    const QPoint tengah((w - w / 6) / 2, h / 2);
    // The ornament is at least its default width, or the title's width plus tw(480); its height
    // stays fixed.
    imgKotak->resize(qMax(tw(2535), TxtJudul->width() + tw(480)), tw(2415));
    TxtJudul->move(tengah - QPoint(TxtJudul->width() / 2, TxtJudul->height() / 2));
    imgKotak->move(tengah - QPoint(imgKotak->width() / 2, imgKotak->height() / 2));
    imgKotak->show();
    TxtJudul->show();
    // Raised so the title always lies above the ornament it is centred on.
    TxtJudul->raise();
}
