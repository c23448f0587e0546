#include "ui/Aksi.h"

#include "core/GalatDb.h"
#include "platform/Messages.h"

namespace Jendela {

bool Aksi::tolak(QWidget* jendela, const QString& apa, const QString& galat, const QString& judul) {
    return beritahu(jendela, galat.isEmpty() ? apa : apa + QStringLiteral("\n\n") + Db::pesanGalat(galat), judul);
}

bool Aksi::beritahu(QWidget* jendela, const QString& pesan, const QString& judul, Pesan::Ikon ikon) {
    if (Db::SatuAksi::sudahDiberitahu()) return false;
    // Marked before the box shows: what runs while it stands (a put-off timer's read) belongs to
    // the same action and says nothing more.
    Db::SatuAksi::tandaiDiberitahu();
    Pesan::tampil(jendela, pesan, judul, ikon);
    return true;
}

bool Aksi::beritahuUntuk(quint64 n, QWidget* jendela, const QString& pesan, const QString& judul) {
    if (Db::SatuAksi::sudahDiberitahu(n)) return false;
    const bool ditampilkan = beritahu(jendela, pesan, judul);
    if (ditampilkan) Db::SatuAksi::tandaiDiberitahu(n);
    return ditampilkan;
}

}  // namespace Jendela
