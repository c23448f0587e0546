#pragma once
// The input window of every transaction module (BgTagihanInput, BhPembayaranInput, ...): one box
// per entry of its descriptor, a drawn number ("Auto" and "-"), money labels, "Simpan" for a
// new entry and "Update" for a change of the row the window was opened with, the rights of a
// save, the receipt with its setting boxes, the HTML entry print, "Baru", Enter and Escape. It
// is window-modal over its owner; lookup-list windows are its own and stay usable. A module
// whose entry needs more gives a panel (PanelInput) through its descriptor: the panel adds its
// widgets and lays the window out, and the window keeps the states, the save and the prints.
//
// A save that is refused shows why, keeps everything as typed and leaves the window unlocked;
// a stored one locks the boxes and then says what it saved (disimpan). "Baru" empties the
// boxes for the next entry.
#include "transaksi/BagianInput.h"
#include "transaksi/DeskriptorInput.h"
#include "transaksi/JendelaInput.h"
#include "transaksi/PanelInput.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <optional>

class FrmKategori;
class KotakTanggal;
class QComboBox;
class QFont;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class TombolWarna;

namespace Transaksi {

// The window's own controls, which a panel places on the window.
struct KontrolInput {
    TombolWarna* autoPlus;     // "Auto" (CmdAutoPlus)
    TombolWarna* autoMin;      // "-" (CmdAutoMin)
    TombolWarna* simpan;       // "Simpan" (CmdSimpan)
    TombolWarna* simpanUbah;   // "Update" (CmdSimpanEdit), in the place of "Simpan"
    TombolWarna* cetak;        // the receipt (CmdCetak)
    QComboBox* jenisStruk;     // TxtCetak
    QComboBox* ukuranStruk;    // TxtFontSize
    TombolWarna* cetakHtml;    // the HTML entry print (CmdCetakHTML)
    TombolWarna* baru;         // "Baru" (CmdBaru)
    TombolWarna* tutup;        // "Tutup" (CmdClose)
};

class FrmInput : public JendelaInput {
    Q_OBJECT
public:
    // A new entry when kunciLama is empty; otherwise a change of the stored row with that number,
    // the boxes filled from `nilai` (the row as bacaBaris read it).
    FrmInput(const DeskriptorInput& d, QWidget* pemilik, const QString& kunciLama = QString(),
             const Nilai& nilai = {});

    const DeskriptorInput& deskriptor() const { return d_; }
    // The module's panel; nullptr for a module without one.
    PanelInput* panel() const { return panel_; }
    template <typename P>
    P* panel() const {
        return qobject_cast<P*>(panel_);
    }

    // True while the window changes a stored row ("Update"); "Baru" turns it to a new entry.
    bool modeUbah() const { return !kunciLama_.isEmpty(); }
    QString kunciLama() const { return kunciLama_; }
    // The number of the row this window stored last (what the HTML entry print prints).
    QString kunciTersimpan() const { return kunciTersimpan_; }
    // True while the boxes are locked after a save.
    bool terkunci() const { return terkunci_; }
    // Shows the window; a new entry starts with a number drawn.
    void tampilkan();

    // The box of a column (QLineEdit, QComboBox or KotakTanggal).
    QWidget* kotak(const QString& kolom) const { return kotak_.value(kolom); }
    // The caption left of a column's box (nullptr for a box on the row of the one before).
    QLabel* label(const QString& kolom) const { return label_.value(kolom); }
    // What a box shows: its text; a date as "dd-MMM-yyyy", empty when empty.
    QString teks(const QString& kolom) const;
    // Sets a text or combo box; a date box takes a stored text ("yyyy-MM-dd ...", empty: none).
    // Like a typed change, it runs the descriptor's saatBerubah.
    void setTeks(const QString& kolom, const QString& teks);
    // The window's buttons and receipt boxes, for a panel that places them.
    KontrolInput kontrol() const;
    // The lookup-list window opened from this window (nullptr when none is open).
    FrmKategori* kategori() const;

public slots:
    // "Auto" (naik) and "-": a new number in the number box; false (with a message, the box as
    // it was) when the counter could not be moved.
    bool tarikNomor(bool naik = true);
    bool simpan();      // "Simpan": a new row; true when it was stored
    bool simpanUbah();  // "Update": the row the window was opened with; true when stored
    void baru();        // "Baru": the next entry is a new one
    bool cetak();       // "Cetak": the receipt
    bool cetakHtml();   // the HTML entry print of the row stored last
    void bukaLookup(const QString& tabel);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int bangunKotak(QGridLayout* grid);  // the number of rows; grid nullptr: a panel places them
    QWidget* buatKotak(const Kotak& k);
    // What stands right of a box: its picker, its lookup button, its amount label, "Auto"/"-".
    // Each goes into h, when the window lays the row out itself.
    void tambahSampingKotak(const Kotak& k, QWidget* w, QHBoxLayout* h);
    void buatTombolNomor(const QFont& f);
    void buatTombol(const QFont& f);
    void tataLetak();
    void tataTombol(QGridLayout* grid, int baris);
    void isiAwal(const Nilai& nilai);
    void sambungKotak();
    void berubah(const QString& kolom);
    void tampilkanTersimpan(const Nilai& nilai);
    void aturTab();
    Nilai nilaiSimpan() const;
    Nilai nilaiTampil() const;
    bool jalankanSimpan(bool ubah);
    bool tulis(bool ubah);
    void selesaiTersimpan(const Simpanan& s, const Nilai& tersimpan, const std::any& hasil);
    void fokusKolom(const QString& kolom);
    void kunciIsian();
    void kosongkan();
    void aturMode();
    void aturTombol();
    void isiCombo(QComboBox* c, const QString& tabel);

    DeskriptorInput d_;
    QString kunciLama_;
    QString kunciTersimpan_;
    bool terkunci_ = false;
    Nilai awal_;  // a change: the boxes as the window opened (or as last stored)
    bool diam_ = false;  // showing a row as stored: saatBerubah waits
    QHash<QString, QWidget*> kotak_;
    QHash<QString, QLabel*> label_;
    QList<QWidget*> urutan_;  // the boxes in tab order
    QHash<QComboBox*, QString> lookup_;
    QList<TombolWarna*> tombolLookup_;
    QHash<QString, TombolWarna*> tombolPilih_;  // by the column of its box
    QPointer<FrmKategori> kategori_;
    QLineEdit* txtNomor_ = nullptr;
    TombolWarna* cmdAutoPlus_ = nullptr;
    TombolWarna* cmdAutoMin_ = nullptr;
    TombolWarna* cmdSimpan_ = nullptr;
    TombolWarna* cmdSimpanEdit_ = nullptr;
    TombolWarna* cmdCetak_ = nullptr;
    TombolWarna* cmdCetakHtml_ = nullptr;
    TombolWarna* cmdBaru_ = nullptr;
    TombolWarna* cmdClose_ = nullptr;
    std::optional<KotakStruk> struk_;
    PanelInput* panel_ = nullptr;
};

// Makes the input window of `d` owned by `pemilik` (window-modal over it) and shows it: for a
// new entry, with a number drawn, when kunciLama is empty; otherwise for a change of the stored
// row, read again first. nullptr, after a message saying why, when that row cannot be read.
FrmInput* bukaInput(const DeskriptorInput& d, QWidget* pemilik, const QString& kunciLama);

}  // namespace Transaksi
