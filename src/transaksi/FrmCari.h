#pragma once
// The search picker of the input windows (BhPembayaranCari, BeTambahSaldoCari, ...): a small
// window with a list and a search box, driven by a mode (Cari.h) that the opener describes.
// It is owned by its input window, which stays usable; choosing a row hands the value of the
// mode's column to the opener and closes the picker.
//
// Keys: Enter in the search box searches, Enter or a double click in the list chooses; Esc
// (whatever else is held), Ctrl+K or Alt+K close without choosing; Ctrl+P or Alt+P go to the
// list. Ctrl and Alt count only alone: Ctrl+Shift+K does nothing.
#include "transaksi/Cari.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class DaftarBergaris;
class QLineEdit;
class TombolWarna;

namespace Transaksi {

class FrmCari : public QDialog {
    Q_OBJECT
public:
    // What the opener does with a chosen value.
    using Serahkan = std::function<void(const QString& nilai)>;

    FrmCari(const QString& nama, QWidget* pemilik);

    // Opens the picker of an input window in a mode: the window held in `jendela` turns to the
    // mode (its columns made anew) or a new one named `nama` is made, owned by `pemilik`. It
    // lists every row of the mode and takes the focus in its search box. When the rows cannot be
    // read the user is told, and no picker shows another mode's rows or none: a new one is not
    // opened, one turned from another mode closes, one of the same mode keeps its rows. Returns
    // the picker that stands, or nullptr.
    static FrmCari* buka(QPointer<FrmCari>& jendela, const QString& nama, const ModeCari& mode, QWidget* pemilik,
                         Serahkan serahkan);

    const ModeCari& mode() const { return mode_; }
    // Turns to the mode with its every row; false (the user told, the picker unchanged) when
    // they cannot be read.
    [[nodiscard]] bool setMode(const ModeCari& mode, Serahkan serahkan);
    DaftarBergaris* daftar() const { return lv_; }

public slots:
    // A read the database refuses is told and leaves the rows shown.
    void IsiLV1();            // every row of the mode
    void LakukanPencarian();  // the rows holding the search box's text; the list takes the focus when any
    void Pilih();             // hands the selected row's value over and closes; nothing when no row is selected

signals:
    void dipilih(const QString& nilai);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool tombolJendela(QKeyEvent* e);
    int isi(const QString& teks);  // the rows shown, or -1 when the read was refused
    int tampilkan(Lists::TabelTeks baris);
    void tolak(const ModeCari& mode, const QString& galat);

    ModeCari mode_;
    Serahkan serahkan_;
    DaftarBergaris* lv_;
    QLineEdit* txtCari_;
    TombolWarna* cmdPilih_;
    TombolWarna* cmdKeluar_;
};

}  // namespace Transaksi
