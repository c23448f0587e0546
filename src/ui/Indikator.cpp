/*
 * Builds the waiting panel hidden, as a child of its window, and later sizes, centres and raises
 * it. A caller makes the panel once with buatIndikator and shows it with tampilkanIndikator when
 * work runs long.
 */
#include "ui/Indikator.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace Jendela {

QFrame* buatIndikator(QWidget* jendela, const QString& nama) {
    auto* f = new QFrame(jendela);
    f->setObjectName(nama);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(f);
    lay->addWidget(new QLabel(f));
    auto* bar = new QProgressBar(f);
    bar->setTextVisible(false);
    bar->setRange(0, 0);
    lay->addWidget(bar);
    f->hide();
    return f;
}

void tampilkanIndikator(QWidget* indikator) {
    QWidget* jendela = indikator->parentWidget();
    indikator->adjustSize();
    // adjustSize runs first so the label's text fits, and then the width is raised to at least
    // 300; a text that needs 180 pixels still gets a 300-pixel panel.
    indikator->resize(qMax(indikator->width(), 300), indikator->height());
    // A panel without a parent widget keeps its current position.
    if (jendela)
        indikator->move((jendela->width() - indikator->width()) / 2, (jendela->height() - indikator->height()) / 2);
    indikator->show();
    // Raised after show so that it lies above any sibling widgets made after it.
    indikator->raise();
}

}  // namespace Jendela
