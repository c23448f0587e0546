#pragma once
// How a window waits for a database file another copy of the program holds (see core/TungguDb.h):
// the window keeps repainting and its timers keep running, the wait cursor shows and, past a
// second, a panel over each window that stood when the wait began says that it waits for the
// database; no typing, click or closing of those windows is taken meanwhile, so nothing runs
// twice and nothing is torn down under the waiting save.
#include <QString>
#include <functional>

class QObject;

namespace Jendela {

inline const QString kTeksTunggu = QStringLiteral("Menunggu database yang sedang dipakai ...");

// Installs this way of waiting for the program (once, before any window saves).
void pasangTungguDatabase();

// Runs kerja from the event loop once the current step is over (a window being made has shown by
// then, so a box it raises stands over it) and never in the middle of a wait for the file; not at
// all when penerima has gone by then.
void setelahBerdiri(QObject* penerima, std::function<void()> kerja);

}  // namespace Jendela
