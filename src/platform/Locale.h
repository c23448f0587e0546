#pragma once
// The user's locale as the regional check needs it.
#include <QString>
#include <optional>

namespace Locale {

// The English name of the user's country from the system locale ("United States",
// "Indonesia"); empty when the system locale names no country.
QString BacaNegara();

// Test seam: BacaNegara() answers this country until it is reset with std::nullopt.
void setNegaraUji(std::optional<QString> negara);

}  // namespace Locale
