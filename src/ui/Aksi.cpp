#include "ui/Aksi.h"

#include "core/GalatDb.h"
#include "platform/Messages.h"

namespace Jendela {

bool Aksi::tolak(QWidget* jendela, const QString& apa, const QString& galat, const QString& judul) {
    return beritahu(jendela, apa + QStringLiteral("\n\n") + Db::pesanGalat(galat), judul);
}

bool Aksi::beritahu(QWidget* jendela, const QString& pesan, const QString& judul) {
    if (Db::SatuAksi::sudahDiberitahu()) return false;
    Db::SatuAksi::tandaiDiberitahu();
    Pesan::peringatan(jendela, pesan, judul);
    return true;
}

}  // namespace Jendela
