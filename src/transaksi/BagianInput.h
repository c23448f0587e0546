#pragma once
// Pieces of the family's input window (FrmInput): the receipt's setting boxes and print, the
// drawn number and the HTML entry print, each reporting a failure over its window.
#include "transaksi/CetakHtml.h"
#include "transaksi/Struk.h"

#include <QPalette>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace Transaksi {

// The receipt's setting boxes of an input window: TxtCetak (the kind) and TxtFontSize, in their
// design widths, showing the settings stored for `tabel`. A pick from a list is kept for the
// next opening; a typed text only for this window.
struct KotakStruk {
    KotakStruk(const QString& tabel, QWidget* induk);
    // Prints the receipt of the entry numbered `nomor` (its key) in the kind and size the boxes
    // show. With no printer the receipt is the entry's own PDF file: a message over the window
    // says where it lies (and that no program opened it, when none did). False, after a
    // message, when it was neither printed nor written.
    bool cetak(const ModulStruk& m, const QString& nomor, const QString& judul) const;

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

}  // namespace Transaksi
