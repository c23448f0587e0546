#pragma once
// The input window of a transaction module (BgTagihanInput, ...): one box per entry of its
// descriptor, a drawn number ("Auto" and "-"), money labels, "Simpan" for a new entry and
// "Update" for a change of the row the window was opened with, the receipt and the HTML entry
// print. It is window-modal over its owner; lookup-list windows are its own and stay usable.
//
// A save that is refused shows why, keeps everything as typed and leaves the window unlocked;
// a stored one locks the boxes and then says what it saved (disimpan). "Baru" empties the
// boxes for the next entry.
#include "transaksi/BagianInput.h"
#include "transaksi/DeskriptorInput.h"
#include "transaksi/JendelaInput.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <optional>

class FrmKategori;
class KotakTanggal;
class QComboBox;
class QGridLayout;
class QLineEdit;
class TombolWarna;

namespace Transaksi {

class FrmInput : public JendelaInput {
    Q_OBJECT
public:
    // A new entry when kunciLama is empty; otherwise a change of the stored row with that number,
    // the boxes filled from `nilai` (the row as bacaBaris read it).
    FrmInput(const DeskriptorInput& d, QWidget* pemilik, const QString& kunciLama = QString(),
             const Nilai& nilai = {});

    const DeskriptorInput& deskriptor() const { return d_; }
    // True while the window changes a stored row ("Update"); "Baru" turns it to a new entry.
    bool modeUbah() const { return !kunciLama_.isEmpty(); }
    QString kunciLama() const { return kunciLama_; }
    // The number of the row this window stored last (what the HTML entry print prints).
    QString kunciTersimpan() const { return kunciTersimpan_; }
    // True while the boxes are locked after a save.
    bool terkunci() const { return terkunci_; }

    // The box of a column (QLineEdit, QComboBox or KotakTanggal).
    QWidget* kotak(const QString& kolom) const { return kotak_.value(kolom); }
    // What a box shows: its text; a date as "dd-MMM-yyyy", empty when empty.
    QString teks(const QString& kolom) const;
    // Sets a text or combo box; a date box takes a stored text ("yyyy-MM-dd ...", empty: none).
    // Like a typed change, it runs the descriptor's saatBerubah.
    void setTeks(const QString& kolom, const QString& teks);
    // The lookup-list window opened from this window (nullptr when none is open).
    FrmKategori* kategori() const;

public slots:
    // "Auto" (naik) and "-": a new number in the number box; false (with a message, the box as
    // it was) when the counter could not be moved.
    bool tarikNomor(bool naik);
    bool simpan();      // "Simpan": a new row; true when it was stored
    bool simpanUbah();  // "Update": the row the window was opened with; true when stored
    void baru();        // "Baru"
    bool cetak();       // "Cetak": the receipt of what the boxes show
    bool cetakHtml();   // the HTML entry print of the row stored last
    void bukaLookup(const QString& tabel);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int bangunKotak(QGridLayout* grid);
    void berubah(const QString& kolom);
    void tampilkanTersimpan(const Nilai& nilai);
    void bangunTombol(QGridLayout* grid, int baris);
    void aturTab();
    bool tulis(bool ubah);
    Nilai nilaiSimpan() const;
    Nilai nilaiTampil() const;
    void kunciIsian();
    void aturMode();
    void isiCombo(QComboBox* c, const QString& tabel);

    DeskriptorInput d_;
    QString kunciLama_;
    QString kunciTersimpan_;
    Nilai awal_;  // a change: the boxes as the window opened (or as last stored)
    bool terkunci_ = false;
    bool diam_ = false;  // showing a row as stored: saatBerubah waits
    QHash<QString, QWidget*> kotak_;
    QList<QWidget*> urutan_;  // the boxes in tab order
    QHash<QComboBox*, QString> lookup_;
    QLineEdit* txtNomor_ = nullptr;
    TombolWarna* cmdAutoPlus_ = nullptr;
    TombolWarna* cmdAutoMin_ = nullptr;
    QList<TombolWarna*> tombolLookup_;
    QHash<QString, TombolWarna*> tombolPilih_;  // by the column of its box
    TombolWarna* cmdSimpan_ = nullptr;
    TombolWarna* cmdSimpanEdit_ = nullptr;
    TombolWarna* cmdCetak_ = nullptr;
    TombolWarna* cmdCetakHtml_ = nullptr;
    TombolWarna* cmdBaru_ = nullptr;
    TombolWarna* cmdClose_ = nullptr;
    std::optional<KotakStruk> struk_;
    QPointer<FrmKategori> kategori_;
};

// Makes the input window of `d` owned by `pemilik` (window-modal over it) and shows it: for a
// new entry, with a number drawn, when kunciLama is empty; otherwise for a change of the stored
// row, read again first. nullptr, after a message saying why, when that row cannot be read.
FrmInput* bukaInput(const DeskriptorInput& d, QWidget* pemilik, const QString& kunciLama);

}  // namespace Transaksi
