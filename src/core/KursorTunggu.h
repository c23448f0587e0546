#pragma once
// The wait cursor for the scope of one of these: while a long fill, export or import runs, or a
// statement may wait for another copy of the program to let go of the file. Nothing without a
// GUI application (a tool or a bench on a plain core application).
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace App {

class KursorTunggu {
public:
    // Only on the window's thread: work on a thread of its own (the bill run) shows nothing here.
    KursorTunggu()
        : aktif_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
                 QThread::currentThread() == QCoreApplication::instance()->thread()) {
        if (aktif_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~KursorTunggu() {
        if (aktif_) QGuiApplication::restoreOverrideCursor();
    }
    KursorTunggu(const KursorTunggu&) = delete;
    KursorTunggu& operator=(const KursorTunggu&) = delete;

private:
    bool aktif_;
};

}  // namespace App
