#include "admin/HakPengaturan.h"

#include "core/GalatDb.h"
#include "core/Hak.h"
#include "platform/Messages.h"

#include <QWidget>

namespace HakPengaturan {

bool boleh() { return Hak::boleh(QStringLiteral("Pengaturan")); }

bool periksa(QWidget* induk) {
    const Hak::Hak hak = Hak::hakSaatIni();
    if (hak.boleh(QStringLiteral("Pengaturan"))) return true;
    Pesan::peringatan(induk, hak.gagalBaca() ? QStringLiteral("Hak akses tidak dapat dibaca dari database, jadi "
                                                              "Pengaturan belum dapat dipakai.\n\n") +
                                                   Db::pesanGalat(hak.galat())
                                             : QStringLiteral("Anda tidak memiliki hak akses Pengaturan."));
    return false;
}

}  // namespace HakPengaturan
