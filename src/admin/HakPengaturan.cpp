#include "admin/HakPengaturan.h"

#include "core/Hak.h"
#include "platform/Messages.h"
#include "ui/Aksi.h"

#include <QWidget>

namespace HakPengaturan {

bool boleh() { return Hak::boleh(QStringLiteral("Pengaturan")); }

bool periksa(QWidget* induk) {
    const Hak::Hak hak = Hak::hakSaatIni();
    if (hak.boleh(QStringLiteral("Pengaturan"))) return true;
    // Rights the file held back are told as unread, once in the action; a right not given is
    // told as such.
    if (hak.gagalBaca())
        Jendela::Aksi::beritahu(induk, Hak::pesanTakTerbaca(hak, QStringLiteral("Pengaturan belum dapat dipakai")));
    else
        Pesan::peringatan(induk, QStringLiteral("Anda tidak memiliki hak akses Pengaturan."));
    return false;
}

}  // namespace HakPengaturan
