#pragma once
// A window as the user sees it, grabbed to a picture; ARK_LAYAR names a folder to keep the
// pictures in for a look.
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

namespace Uji {

inline void simpanGambar(QWidget* w, const QString& nama) {
    const QImage g = w->grab().toImage();
    QVERIFY(!g.isNull());
    const QString folder = qEnvironmentVariable("ARK_LAYAR");
    if (!folder.isEmpty()) g.save(folder + '/' + nama + ".png");
}

}  // namespace Uji
