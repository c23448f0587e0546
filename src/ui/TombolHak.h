#pragma once
// A list window's "Tambah", "Ubah" and "Hapus", each shown only when the current user holds its
// right. The rights are read once, as the window loads. When that read fails (another copy holds
// the file), no right is taken as missing: the buttons stay hidden for now, the window leaves its
// list unread rather than wait a second time, the user is told why once the window shows, and the
// window's next "Refresh" reads the rights and then the list again, so both come back without the
// window being opened anew.
#include "core/Hak.h"

#include <QList>
#include <QObject>
#include <QString>

class QPushButton;
class QWidget;

namespace Jendela {

class TombolHak : public QObject {
public:
    struct Tombol {
        QPushButton* tombol;
        QString kolom;  // its right in MasterUser ("KelasA")
    };

    // Reads the rights now; made in the window's constructor, which may not open a box itself.
    TombolHak(QWidget* jendela, QList<Tombol> tombol);

    // At "Refresh": the rights read again, only when they could not be read before.
    void bacaLagi();
    bool takTerbaca() const { return hak_.gagalBaca(); }

private:
    void baca();
    void beritahu();

    QWidget* jendela_;
    QList<Tombol> tombol_;
    Hak::Hak hak_;
};

}  // namespace Jendela
