#pragma once
// Opening a module's child window: inside the main window when it is open, else on its own.
// The main window offers itself as the opener while it lives, so the windows need not know it.
#include <QString>
#include <functional>

class QWidget;

namespace Jendela {

using Pembuat = std::function<QWidget*()>;
// Brings the child window known by `nama` to the front, making it with `buat` when it is not
// open; returns the window.
using PembukaAnak = std::function<QWidget*(const QString& nama, const Pembuat& buat)>;

// Gives the window whose objectName is `nama` the focus, making it with `buat` when it is not
// open: through the opener the main window installed, otherwise as one top-level window of
// that name. Returns the window.
QWidget* bukaAnak(const QString& nama, const Pembuat& buat);

// Installed by the main window while it is open; an empty opener falls back to top-level windows.
void pasangPembukaAnak(PembukaAnak p);

}  // namespace Jendela
