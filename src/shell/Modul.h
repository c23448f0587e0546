#pragma once
// The list windows that the ribbon opens, registered by ribbon button id, so that the main
// window knows no module by name.
#include <QString>
#include <QWidget>
#include <functional>

namespace Modul {

// Makes the module's child window (no parent; the main window puts it in its MDI area).
using Pembuat = std::function<QWidget*()>;

void daftar(const QString& idRibbon, Pembuat p);
// The maker registered for an id; empty when none.
Pembuat cari(const QString& idRibbon);

// Registers every module's windows; the main window calls it once.
void daftarSemua();

}  // namespace Modul
