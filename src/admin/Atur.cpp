#include "admin/Atur.h"

#include "core/Hak.h"
#include "platform/Messages.h"
#include "shell/FrmUtama.h"

#include <QWidget>

namespace Atur {

bool boleh() { return Hak::boleh(QStringLiteral("Pengaturan")); }

bool periksa(QWidget* induk) {
    if (boleh()) return true;
    Pesan::peringatan(induk, QStringLiteral("Anda tidak memiliki hak akses Pengaturan."));
    return false;
}

QWidget* pemilik(QWidget* w) {
    if (FrmUtama* u = FrmUtama::instance()) return u;
    return w ? w->window() : nullptr;
}

}  // namespace Atur
