#include "admin/HakPengaturan.h"

#include "core/Hak.h"
#include "platform/Messages.h"

#include <QWidget>

namespace HakPengaturan {

bool boleh() { return Hak::boleh(QStringLiteral("Pengaturan")); }

bool periksa(QWidget* induk) {
    if (boleh()) return true;
    Pesan::peringatan(induk, QStringLiteral("Anda tidak memiliki hak akses Pengaturan."));
    return false;
}

}  // namespace HakPengaturan
