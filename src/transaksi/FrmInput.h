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

#include <QHash>
#include <QList>
#include <QPointer>
#include <optional>

class FrmKategori;
class KotakTanggal;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class TombolWarna;

namespace Transaksi {

class FrmInput : public InputDasar {
    Q_OBJECT
public:
    // A new entry when kunciLama is empty; otherwise a change of the stored row with that number,
    // the boxes filled from `nilai` (the row as bacaBaris read it).
    FrmInput(const DeskriptorInput& d, QWidget* pemilik, const QString& kunciLama = QString(),
             const Nilai& nilai = {});

    const DeskriptorInput& deskriptor() const { return d_; }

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
    void bukaLookup(const QString& tabel);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool tulis(bool ubah) override;
    void kosongkan() override;
    std::optional<ModulStruk> struk() const override;
    bool sebelumUbah() override;

private:
    int bangunKotak(QGridLayout* grid);
    QWidget* buatKotak(const Kotak& k);
    // What stands right of a box: its picker, its lookup button, its amount label, "Auto"/"-".
    void tambahSampingKotak(const Kotak& k, QWidget* w, QHBoxLayout* h);
    void berubah(const QString& kolom);
    void tampilkanTersimpan(const Nilai& nilai);
    void bangunTombol(QGridLayout* grid, int baris);
    void aturTab();
    Nilai nilaiSimpan() const;
    Nilai nilaiTampil() const;
    void kunciIsian();
    void aturMode();
    void isiCombo(QComboBox* c, const QString& tabel);

    DeskriptorInput d_;
    Nilai awal_;  // a change: the boxes as the window opened (or as last stored)
    bool diam_ = false;  // showing a row as stored: saatBerubah waits
    QHash<QString, QWidget*> kotak_;
    QList<QWidget*> urutan_;  // the boxes in tab order
    QHash<QComboBox*, QString> lookup_;
    QList<TombolWarna*> tombolLookup_;
    QHash<QString, TombolWarna*> tombolPilih_;  // by the column of its box
    QPointer<FrmKategori> kategori_;
};

// Makes the input window of `d` owned by `pemilik` (window-modal over it) and shows it: for a
// new entry, with a number drawn, when kunciLama is empty; otherwise for a change of the stored
// row, read again first. nullptr, after a message saying why, when that row cannot be read.
FrmInput* bukaInput(const DeskriptorInput& d, QWidget* pemilik, const QString& kunciLama);

}  // namespace Transaksi
