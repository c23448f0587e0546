/*
 * Keeps one registry from ribbon id to window maker, created on first use. Registering an id again
 * replaces its maker.
 */
#include "shell/Modul.h"

#include <QHash>

namespace Modul {

namespace {
QHash<QString, Pembuat>& tabel() {
    static QHash<QString, Pembuat> t;
    return t;
}
}  // namespace

void daftar(const QString& idRibbon, Pembuat p) { tabel().insert(idRibbon, std::move(p)); }

Pembuat cari(const QString& idRibbon) { return tabel().value(idRibbon); }

}  // namespace Modul
