#pragma once
// What a module window takes from the main window that holds it, without knowing that window:
// opening a child window, the owner of its dialogs, the background, "Tutup", and being told
// when it comes to the front. The main window installs itself while it is open; without one
// (a test, or a window opened on its own) each call has a plain answer of its own.
#include <QBrush>
#include <QColor>
#include <QString>
#include <functional>

class QWidget;

namespace Jendela {

using Pembuat = std::function<QWidget*()>;

class Induk {
public:
    virtual ~Induk() = default;
    // Brings the child window known by `nama` to the front, making it with `buat` when it is
    // not open; returns the window.
    virtual QWidget* bukaAnak(const QString& nama, const Pembuat& buat) = 0;
    // The owner of the window-modal dialogs that a child window opens.
    virtual QWidget* pemilikDialog() = 0;
    // The background picture and the back colour that every module window takes.
    virtual QBrush latar() const = 0;
    virtual QColor warnaLatar() const = 0;
    // "Tutup" of a child window: the front page takes the focus, then the window closes.
    virtual void tutupAnak(QWidget* w) = 0;
    // Calls `f` each time `anak` becomes the active child window, for as long as `anak` lives.
    virtual void saatAktif(QWidget* anak, std::function<void()> f) = 0;
};

// Installed by the main window while it is open; nullptr takes it away.
void pasangInduk(Induk* induk);
// The installed main window, or nullptr.
Induk* induk();

// Gives the window whose objectName is `nama` the focus, making it with `buat` when it is not
// open: inside the main window, otherwise as one top-level window of that name. Returns the
// window.
QWidget* bukaAnak(const QString& nama, const Pembuat& buat);
// Gives w the main window's background picture and back colour (a plain design colour without
// a main window); returns the colour.
QColor pasangLatar(QWidget* w);
// The owner of a window-modal dialog: the main window when it is open, else w's window.
QWidget* pemilikDialog(QWidget* w);
// "Tutup" of a child window (closing it alone without a main window).
void tutupAnak(QWidget* w);
// Calls `f` each time `anak` becomes the main window's active child; nothing without one.
void saatAktif(QWidget* anak, std::function<void()> f);

}  // namespace Jendela
