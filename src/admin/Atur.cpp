/*
 * Tests the Pengaturan right; periksa also warns the user, under induk, when that right is
 * missing.
 */
#include "admin/Atur.h"

#include "core/Hak.h"
#include "platform/Messages.h"

#include <QWidget>

namespace Atur {

bool boleh() { return Hak::boleh(QStringLiteral("Pengaturan")); }

bool periksa(QWidget* induk) {
    if (boleh()) return true;
    Pesan::peringatan(induk, QStringLiteral("Anda tidak memiliki hak akses Pengaturan."));
    return false;
}

}  // namespace Atur
