#pragma once
// A module's own part of the family's input window, for a module whose entry is more than a
// column of boxes (the payment's student and bill frames, its lists, its methods). The window
// keeps what every module shares: its descriptor's boxes (the number and the date among them),
// the states, the rights, the buttons, the keys and the prints. The panel adds its widgets on
// the window, lays the window out (the window's own controls too), and gives its part of the
// save, of "Baru" and of the receipt. The descriptor makes it (DeskriptorInput::panel); the
// window owns it.
#include "transaksi/Struk.h"

#include <QObject>
#include <any>
#include <optional>

class QWidget;

namespace Transaksi {

class FrmInput;
struct Simpanan;

class PanelInput : public QObject {
    Q_OBJECT
public:
    explicit PanelInput(FrmInput& w);

    FrmInput& jendela() const { return w_; }

    // Makes the panel's widgets on the window, places them and the window's own controls
    // (FrmInput::kontrol, the boxes and captions of the descriptor), sets the window's size and
    // the tab order. Runs once, after the window made its controls.
    virtual void bangun() = 0;
    // After the window showed the stored row in its boxes (a change) or started a new entry:
    // the panel shows its part.
    virtual void mulai() = 0;
    // Enables and locks the panel's widgets as the window's states have them (new or change,
    // locked after a save); the window sets its own controls after.
    virtual void aturKeadaan() = 0;
    // "Baru": the window emptied its boxes; the panel empties its part for the next entry.
    virtual void kosongkan() = 0;
    // The box that takes the focus when the window opens or after "Baru".
    virtual QWidget* kotakAwal() const = 0;
    // The box a refusal about `kolom` puts the focus in; nullptr: the focus stays.
    virtual QWidget* kotakFokus(const QString& kolom) const = 0;
    // What the module's save takes besides the boxes' values (Simpanan::muatan), from the
    // values as checked.
    virtual std::any muatan(const Simpanan& s) const = 0;
    // After a stored save: what the save put in Simpanan::hasil, shown before the window locks.
    virtual void tampilkanTersimpan(const std::any& hasil) = 0;
    // The receipt of the entry; none: nothing to print.
    virtual std::optional<ModulStruk> struk() const = 0;

private:
    FrmInput& w_;
};

}  // namespace Transaksi
