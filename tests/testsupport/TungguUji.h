#pragma once
// What the tests of a wait for the database share: the panel a waiting window shows, and
// someone at the screen who answers every real message box that stands open.
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

namespace Uji {

// True while a window shows the panel that says it waits for the database.
bool panelTunggu();
// The windows that show that panel now.
QList<QWidget*> jendelaPanelTunggu();

// Presses Enter, every 50 ms, on whichever message box stands open (the real ones, through
// Qt's message layer) and keeps the text of each box it answered.
class PenekanKotak : public QObject {
public:
    PenekanKotak();
    QStringList dijawab;

private:
    QTimer detak_;
};

// Watches the window's thread while something waits for the database: a 20 ms timer counts its
// ticks (tiap, when given, runs on each with the count) and the longest time between two of
// them, notes whether the wait panel showed and, once lepasSetelah ms have passed, runs lepas:
// the other copy lets go of the file.
class PantauTunggu : public QObject {
public:
    PantauTunggu(int lepasSetelah, std::function<void()> lepas, std::function<void(int)> tiap = {});
    // Stops watching; lepas runs now if its time had not come.
    void berhenti();
    int detak = 0;
    qint64 jedaTerlama = 0;  // ms: how long the window's thread stood still at most
    bool panel = false;

private:
    void lepasSekali();
    QTimer detak_;
    QElapsedTimer jam_;
    QElapsedTimer sejakDetak_;
    std::function<void()> lepas_;
};

// Counts in *n every wait for the file from now on (each lasting until its step goes through or
// the busy time has passed), *n starting at 0; Jendela::pasangTungguDatabase() puts the window's
// way of waiting back.
void hitungTunggu(int* n);

}  // namespace Uji
