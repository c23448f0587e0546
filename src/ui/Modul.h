#pragma once
// The ribbon's entries, each registered by its own module: the main window builds its ribbon
// from them and opens a button's window through its maker, so it knows no module by name.
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace Modul {

// Makes the module's child window (no parent; the main window puts it in its MDI area).
using Pembuat = std::function<QWidget*()>;

// A group of the ribbon on one of the main window's tabs ("1" MENU, "2" " > ").
struct Grup {
    QString id;
    QString tab;
    QString judul;
};

// One ribbon button and the window it opens.
struct Tombol {
    QString id;
    QString judul;
    QString grup;
    int gambar = 0;
    QString hak;  // the MasterUser column that grants it
    Pembuat buat;
};

void daftarGrup(const Grup& g);
// A second registration of the same id takes the place of the first.
void daftar(const Tombol& t);

// The groups in the order of their ids.
QList<Grup> grup();
// The buttons group by group (in the order of the group ids), each group's in the order they
// were registered.
QList<Tombol> tombol();
// The maker registered for an id; empty when none.
Pembuat cari(const QString& idRibbon);

}  // namespace Modul
