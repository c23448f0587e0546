/*
 * BacaNegara returns the test country while one is set through setNegaraUji. Otherwise it returns
 * the system locale's territory name, or an empty string when the locale names no territory.
 */
#include "platform/Locale.h"

#include <QLocale>

namespace Locale {

namespace {
std::optional<QString>& negaraUji() {
    static std::optional<QString> n;
    return n;
}
}  // namespace

QString BacaNegara() {
    if (negaraUji()) return *negaraUji();
    const QLocale::Territory t = QLocale::system().territory();
    if (t == QLocale::AnyTerritory) return QString();
    return QLocale::territoryToString(t);
}

void setNegaraUji(std::optional<QString> negara) { negaraUji() = std::move(negara); }

}  // namespace Locale
