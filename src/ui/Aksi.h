#pragma once
// One action of the user's in a window: a button pressed, a code typed, a row picked, a box
// entered. Whatever the action reads or saves waits for a held database file one busy time at
// most; once that wait has run out, every further read of the action is refused at once (see
// Db::SatuAksi), and the user is told once, with the cause in plain Indonesian: a second refusal
// in the same action (a re-read after a refused save, a recount, a focus read) says nothing more.
//
// Every window connects its user's actions through padaAksi (or stands an Aksi at the top of the
// handler), and tells a read or save the database refused through Aksi::tolak, so a new button or
// box gets the rule without deciding it anew. What a window could not read as it opened, or
// after a save that was stored, is read again on its own by BacaUlang.
#include "core/TungguDb.h"
#include "platform/Messages.h"

#include <QObject>
#include <QString>
#include <type_traits>
#include <utility>

class QWidget;

namespace Jendela {

class Aksi {
public:
    Aksi() = default;

    // Whether a wait of this action ran out with the file held, and SQLite's words for it.
    static bool ditolak() { return Db::SatuAksi::ditolak(); }
    static QString galat() { return Db::SatuAksi::galat(); }

    // Tells the user that the database refused what the action needed: apa (what could not be
    // read or stored, and what the window does about it), a blank line, then the cause as
    // Db::pesanGalat words it (apa alone when no cause is known). Once per action: when the user has been told already, nothing is
    // shown. Outside an action it always shows. Returns whether it was shown.
    static bool tolak(QWidget* jendela, const QString& apa, const QString& galat, const QString& judul = QString());
    // The same for a message that is whole already (it carries its cause), as a warning unless
    // ikon says otherwise.
    static bool beritahu(QWidget* jendela, const QString& pesan, const QString& judul = QString(),
                         Pesan::Ikon ikon = Pesan::Ikon::Peringatan);

    // The standing action's number (0 outside one), kept by work the action starts that ends
    // later, such as a list's refill after a save.
    static quint64 nomor() { return Db::SatuAksi::nomor(); }
    // Tells pesan for such work of action n: not when n (or the action standing now) has told the
    // user already, since one action gives one message.
    static bool beritahuUntuk(quint64 n, QWidget* jendela, const QString& pesan, const QString& judul = QString());

private:
    Db::SatuAksi aksi_;
};

// Connects sinyal of pengirim to kerja (a member function of penerima, or any callable taking no
// arguments), run as one action of the user's.
template <typename Pengirim, typename Sinyal, typename Penerima, typename F>
QMetaObject::Connection padaAksi(Pengirim* pengirim, Sinyal sinyal, Penerima* penerima, F kerja) {
    return QObject::connect(pengirim, sinyal, penerima, [penerima, kerja = std::move(kerja)] {
        const Aksi aksi;
        if constexpr (std::is_member_function_pointer_v<F>)
            (penerima->*kerja)();
        else
            kerja();
    });
}

}  // namespace Jendela
