#pragma once
// The wait cursor for as long as a long fill, export or import runs (the scope of one of these).
#include <QApplication>

namespace Jendela {

struct KursorTunggu {
    KursorTunggu() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~KursorTunggu() { QApplication::restoreOverrideCursor(); }
    KursorTunggu(const KursorTunggu&) = delete;
    KursorTunggu& operator=(const KursorTunggu&) = delete;
};

}  // namespace Jendela
