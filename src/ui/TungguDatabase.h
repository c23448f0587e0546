#pragma once
// How a window waits for a database file another copy of the program holds (see core/TungguDb.h):
// the window keeps repainting and its timers keep running, the wait cursor shows and, past a
// second, a panel over each window that stood when the wait began says that it waits for the
// database; no typing, click or closing of those windows is taken meanwhile, so nothing runs
// twice and nothing is torn down under the waiting save.
#include <QString>

namespace Jendela {

inline const QString kTeksTunggu = QStringLiteral("Menunggu database yang sedang dipakai ...");

// Installs this way of waiting for the program (once, before any window saves).
void pasangTungguDatabase();

}  // namespace Jendela
