#pragma once
// Counts the waits for a held file rather than timing them: every wait of the program's
// connection on the window's thread runs through here and adds one to *n. Put the program's own
// way of waiting back with Jendela::pasangTungguDatabase() when the test ends.
#include "core/TungguDb.h"

#include <QThread>
#include <functional>

namespace Uji {

inline void tungguDihitung(int* n) {
    *n = 0;
    Db::pasangCaraMenunggu([n](const std::function<bool()>& selesai, bool) {
        ++*n;
        while (!selesai()) QThread::msleep(5);
    });
}

}  // namespace Uji
