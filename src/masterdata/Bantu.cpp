#include "masterdata/Bantu.h"

#include "platform/Ribbon.h"
#include "shell/FrmUtama.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace Master {

QFont huruf(const QString& nama, double titik, bool tebal) {
    QFont f(nama);
    f.setPointSizeF(titik);
    f.setBold(tebal);
    return f;
}

int lebarPas(const QWidget* w, int lebarDesain) { return qMax(lebarDesain, w->sizeHint().width()); }

QColor pasangLatarRibbon(QWidget* w) {
    QColor warna(142, 176, 218);
    QPalette p = w->palette();
    if (FrmUtama* u = FrmUtama::instance()) {
        warna = u->ribbon()->BackColor();
        const QPixmap gambar = u->ribbon()->LoadBackground();
        if (!gambar.isNull()) p.setBrush(QPalette::Window, QBrush(gambar));
        else p.setColor(QPalette::Window, warna);
    } else {
        p.setColor(QPalette::Window, warna);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
    return warna;
}

QWidget* indukDialog(QWidget* cadangan) {
    if (FrmUtama* u = FrmUtama::instance()) return u;
    return cadangan ? cadangan->window() : nullptr;
}

QWidget* bukaAnak(const QString& nama, const std::function<QWidget*()>& buat) {
    FrmUtama* u = FrmUtama::instance();
    if (!u) {
        // No main window (a test, or a window opened on its own): one top-level instance.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nama && w->isVisible()) {
                w->raise();
                w->activateWindow();
                return w;
            }
        QWidget* w = buat();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return w;
    }
    return u->bukaJendela(nama, buat);
}

void tutupAnak(QWidget* w) {
    if (FrmUtama* u = FrmUtama::instance()) u->fokusMuka();
    w->close();
}

}  // namespace Master
