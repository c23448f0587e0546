#pragma once
// What the tests of a wait for the database share: the panel a waiting window shows, and
// someone at the screen who answers every real message box that stands open.
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace Uji {

// True while a window shows the panel that says it waits for the database.
bool panelTunggu();

// Presses Enter, every 50 ms, on whichever message box stands open (the real ones, through
// Qt's message layer) and keeps the text of each box it answered.
class PenekanKotak : public QObject {
public:
    PenekanKotak();
    QStringList dijawab;

private:
    QTimer detak_;
};

}  // namespace Uji
