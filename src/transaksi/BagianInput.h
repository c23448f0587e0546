#pragma once
// Pieces every input window of the transaction family has, whether it is the generic one or a
// module's own: the colours, the receipt's setting boxes and print, the drawn number and the
// HTML entry print, each reporting a failure over its window.
#include "transaksi/CetakHtml.h"
#include "transaksi/JendelaInput.h"
#include "transaksi/Struk.h"

#include <QPalette>
#include <QString>
#include <optional>

class QComboBox;
class QFont;
class QLineEdit;
class QWidget;
class TombolWarna;

namespace Transaksi {

// The receipt's setting boxes of an input window: TxtCetak (the kind) and TxtFontSize, in their
// design widths, showing the settings stored for `tabel`. A pick from a list is kept for the
// next opening; a typed text only for this window.
struct KotakStruk {
    KotakStruk(const QString& tabel, QWidget* induk);
    // Prints the receipt in the kind and size the boxes show. With no printer the receipt is a
    // PDF file: a message over the window says where it lies (and that no program opened it,
    // when none did). False, after a message, when it was neither printed nor written.
    bool cetak(const ModulStruk& m, const QString& judul) const;

    QComboBox* jenis;
    QComboBox* ukuran;
};

// What the user reads when a receipt went to a PDF file opened in the viewer: where it lies.
QString teksStrukPdf(const QString& path);

// "Auto" (naik) and "-" of an input window: moves the counter under kunciNomor and puts the
// number drawn with `prefix` in `kotak`. False, after a message over the window and with the
// box as it was, when the counter could not be moved.
bool tarikNomorKe(QLineEdit* kotak, const QString& kunciNomor, const QString& prefix, bool naik,
                  const QString& judul);

// The HTML entry print of the stored row `kunci` (empty: nothing to print), with a message over
// `jendela` when something went wrong; true when the page was made.
bool cetakHtmlKe(QWidget* jendela, const EntriHtml& e, const QString& kunci, const QString& judul);

// Who an input window of the family is: its objectName, its caption (the title of its
// messages), its table (the key of the receipt settings and the prefix of the rights), its drawn
// number and its HTML entry print.
struct SifatInput {
    QString nama;
    QString judul;
    QString tabel;
    QString kunciNomor;
    QString prefixNomor;
    EntriHtml entriHtml;
};

// What every input window of the family does alike, whatever boxes its module shows: the drawn
// number with "Auto" and "-", the states (a new entry or a change of the stored row it was opened
// with, locked after a save), the rights of a save, "Simpan"/"Update"/"Baru"/"Tutup", the receipt
// with its setting boxes, the HTML entry print, Enter and Escape. A module window lays the
// buttons out, and supplies its save, its clearing for "Baru" and its receipt.
class InputDasar : public JendelaInput {
    Q_OBJECT
public:
    // True while the window changes a stored row ("Update"); "Baru" turns it to a new entry.
    bool modeUbah() const { return !kunciLama_.isEmpty(); }
    QString kunciLama() const { return kunciLama_; }
    // The number of the row this window stored last (what the HTML entry print prints).
    QString kunciTersimpan() const { return kunciTersimpan_; }
    // True while the boxes are locked after a save.
    bool terkunci() const { return terkunci_; }
    // Shows the window; a new entry starts with a number drawn.
    void tampilkan();

public slots:
    // "Auto" (naik) and "-": a new number in the number box; false (with a message, the box as
    // it was) when the counter could not be moved.
    bool tarikNomor(bool naik = true);
    bool simpan();      // "Simpan": a new row; true when it was stored
    bool simpanUbah();  // "Update": the row the window was opened with; true when stored
    void baru();        // "Baru": the next entry is a new one
    bool cetak();       // "Cetak": the receipt
    bool cetakHtml();   // the HTML entry print of the row stored last

protected:
    InputDasar(const SifatInput& sifat, QWidget* pemilik, const QString& kunciLama);

    // "Auto" and "-" (never a stop of Tab), and the number box they write: each change of it
    // keeps its first three characters for the next number.
    void buatTombolNomor(const QFont& f);
    void pasangNomor(QLineEdit* kotak);
    // "Simpan", "Update", the receipt with its setting boxes, the HTML print, "Baru", "Tutup".
    void buatTombol(const QFont& f);
    // The buttons and the number box as the states have them.
    void aturTombol();
    // After a stored save: the row's number, and the window locked.
    void tandaiTersimpan(const QString& kunci);
    // Enter in a box moves on to the next one (otherwise it does nothing there).
    void setEnterPindah(bool pindah) { enterPindah_ = pindah; }

    // The module's part. tulis saves after the mode and the rights were checked; kosongkan
    // empties the boxes for "Baru" and puts the focus; struk is the receipt (none: nothing to
    // print); sebelumUbah may stop an "Update" before anything is checked.
    virtual bool tulis(bool ubah) = 0;
    virtual void kosongkan() = 0;
    virtual std::optional<ModulStruk> struk() const = 0;
    virtual bool sebelumUbah() { return true; }

    void keyPressEvent(QKeyEvent* e) override;

    const SifatInput sifat_;
    QString kunciLama_;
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

private:
    bool jalankanSimpan(bool ubah);

    QString kunciTersimpan_;
    bool terkunci_ = false;
    bool enterPindah_ = false;
};

}  // namespace Transaksi
