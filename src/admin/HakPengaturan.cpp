#include "admin/HakPengaturan.h"

#include "core/Hak.h"
#include "platform/Messages.h"

#include <QWidget>

namespace HakPengaturan {

bool boleh() { return Hak::boleh(QStringLiteral("Pengaturan")); }

bool periksa(QWidget* induk) {
    const Hak::Hak hak = Hak::hakSaatIni();
    if (hak.boleh(QStringLiteral("Pengaturan"))) return true;
    Pesan::peringatan(induk, hak.gagalBaca() ? Hak::pesanTakTerbaca(hak, QStringLiteral("Pengaturan belum dapat dipakai"))
                                             : QStringLiteral("Anda tidak memiliki hak akses Pengaturan."));
    return false;
}

}  // namespace HakPengaturan
