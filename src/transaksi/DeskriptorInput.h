#pragma once
// What one transaction module's input window looks like to the shared input window: its boxes
// in tab order, its drawn number, its receipt, its entry print and its own save. Bills are one
// of these; a further transaction module is one more descriptor, not another input window.
//
// Every table and column name here is a constant of the module's code: the SQL of the shared
// window takes names only from a descriptor, values only as bound parameters.
#include "core/Hasil.h"
#include "transaksi/CetakHtml.h"
#include "transaksi/Struk.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <any>
#include <functional>

namespace Db {
class UnitKerja;
}

namespace Transaksi {

class FrmInput;
class PanelInput;

// The values of one entry, by column name.
using Nilai = QHash<QString, QString>;

enum class JenisKotak { Teks, Combo, Tanggal };

// One box of the input window, with its caption at its left (the column's name).
struct Kotak {
    QString kolom;      // column written from the box
    QString namaKotak;  // objectName of the box (TxtKode, txtKelas, ...)
    QString namaLabel;  // objectName of its caption (lblKode, ...)
    JenisKotak jenis = JenisKotak::Teks;
    int lebar = 0;      // design width in twips; 0: the kind's own
    // An empty box stops the save with this message and takes the focus; empty: may be empty.
    QString pesanWajib;
    // A whole amount (digits, optionally grouped in threes with "." or ","), stored as plain
    // digits; an empty amount box is stored empty. The label namaUang right of the box shows it
    // grouped.
    bool uang = false;
    QString namaUang;
    // The amount may be below 0 (a correction written by hand in a ledger); otherwise a leading
    // "-" is refused with a message that names the sign.
    bool bolehNegatif = false;
    // A button right of the box (namaTombolLookup, no caption) opens the lookup-list window on
    // the one-column table tabelLookup; the box's drop-down list comes from that table.
    QString tabelLookup;
    QString namaTombolLookup;
    // A date box that may stay empty: stored as NULL and shown empty. It starts a new entry
    // empty; the other date boxes start at today.
    bool bolehKosong = false;

    // The caption at its left; empty: the column's name.
    QString caption;
    // The box stands right of the box before it, on that box's row, without a caption.
    bool sebaris = false;
    // The program fills the box (the module's saatBerubah): the user reads it, never types in
    // it, and Tab passes it by. What it holds is not checked as input.
    bool hanyaBaca = false;
    // In a change the box is read-only, as the number is: it says what the stored row belongs to.
    bool tetapSaatUbah = false;
    // A button right of the box (namaTombolPilih, caption teksTombolPilih) that runs pilih, e.g.
    // to open a search picker that writes the box. Off while the box may not be changed.
    QString namaTombolPilih;
    QString teksTombolPilih;
    std::function<void(FrmInput& w)> pilih;

    bool wajib() const { return !pesanWajib.isEmpty(); }
    QString teksLabel() const { return caption.isEmpty() ? kolom : caption; }
};

// Building blocks. The caption of every box is "lbl" + kolom.
// A text box named `nama`.
Kotak kotakTeks(const QString& kolom, const QString& nama);
// An editable combo box "txt" + kolom with its lookup button "Cmd" + kolom on `tabelLookup`.
Kotak kotakCombo(const QString& kolom, const QString& tabelLookup);
// A date picker "txt" + kolom.
Kotak kotakTanggal(const QString& kolom, bool bolehKosong = false);
// Makes a box required with "Isikan " + kolom.
Kotak wajib(Kotak k);
// Makes a box an amount with its label "Uanglbl" + kolom.
Kotak uang(Kotak k);

// What a save is given.
struct Simpanan {
    // Every box as it is to be stored: texts as typed, the number without blanks around it,
    // amounts as plain digits (empty stays empty), dates as stored text ("yyyy-MM-dd HH:mm:ss";
    // empty for an empty date box, to be stored as NULL).
    Nilai nilai;
    bool ubah = false;   // "Update": a change of the stored row kunciLama; false: a new row
    QString kunciLama;   // the number the window was opened with (a change only)
    // A change: the columns whose boxes differ from what the window was opened with. Only these
    // are written, so a column changed meanwhile by another window (a bill settled by a
    // payment) keeps what is stored. The number's column is never among them.
    QStringList diubah;
    // Where the save may put columns as it stored them (a balance it read inside the unit, an
    // amount as plain digits); after the commit the window shows them in their boxes.
    Nilai* tersimpan = nullptr;
    // Where the save may say what the user should know although everything was stored (a part
    // it left alone); the window shows it after the save.
    QString* catatan = nullptr;
    // A module with a panel: what the panel gathers besides the boxes (PanelInput::muatan); the
    // module's save reads it back with std::any_cast to the type its panel puts there.
    std::any muatan;
    // Where the save may put what it stored for the panel (PanelInput::tampilkanTersimpan).
    std::any* hasil = nullptr;
};

// The outcome of the checks of a save: the first refusal, with the column whose box takes the
// focus.
using Db::Hasil;

// The module's save inside the window's unit of work. On a refusal it fails the unit with a
// clear cause (Db::UnitKerja::gagal) and may name the column whose box should take the focus.
using FungsiSimpan = std::function<bool(Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus)>;

struct DeskriptorInput {
    QString nama;          // objectName of the window (BgTagihanInput)
    QString judul;         // caption ("Tagihan")
    QString tabel;         // the module's table: where a change is read from, the key of the
                           // receipt settings and the prefix of the rights (TagihanA, TagihanB)
    QString namaKategori;  // objectName of the lookup-list window (BgTagihanKategori)
    // The number box is the box of kolomNomor; "Auto" draws prefixNomor + "yyyyMMddhhmm" + "-" +
    // the counter kunciNomor. Each change of the box keeps its first three characters in the
    // one-value file kunciNomor.
    QString kolomNomor;
    QString prefixNomor;
    QString kunciNomor;
    QList<Kotak> kotak;    // in tab order, the number box among them

    // The receipt of the entry from what the boxes show (column -> text; a date as shown).
    std::function<ModulStruk(const Nilai& teks)> struk;
    // The HTML entry print of the stored row.
    EntriHtml entriHtml;
    FungsiSimpan simpan;

    // Optional. The module's own checks of a save, in place of the shared ones (required boxes
    // in box order, then lengths and amounts), for a module whose checks keep an order of their
    // own. They read the values and write nothing.
    std::function<Hasil(const Simpanan& s)> periksa;
    // Optional. Runs after the text of a box changed, typed or set by the program or a picker
    // (not while the window shows a row as stored): the module fills the boxes that follow it.
    std::function<void(FrmInput& w, const QString& kolom)> saatBerubah;
    // The box that has the focus when a new entry opens; empty: the first box.
    QString kolomAwal;
    // Optional. Runs when "Update" is pressed, before the checks: false stops the change (the
    // module has asked the user or told them why).
    std::function<bool(FrmInput& w)> sebelumUbah;
    // Optional. Makes the module's panel on the window (which owns it): its own widgets, the
    // window's layout, its part of the save, of "Baru" and of the receipt (then `struk` may be
    // empty). Without one the window lays its boxes out in a column.
    std::function<PanelInput*(FrmInput& w)> panel;
    // Enter in a box moves on to the next one (otherwise it does nothing there).
    bool enterPindah = false;

    QString hakTambah() const { return tabel + QLatin1Char('A'); }
    QString hakUbah() const { return tabel + QLatin1Char('B'); }
    const Kotak* kotakKolom(const QString& kolom) const;
};

// Checks that every name of the descriptor is a plain identifier and that its number box,
// receipt (or panel) and save are there; the window refuses to run on a descriptor that fails (a
// programming error).
bool sah(const DeskriptorInput& d, QString* galat = nullptr);

// The start of the descriptor of a module whose number is its table's `Faktur`: the window's
// name, the table (also the caption), and the number drawn with prefixNomor from the counter
// <tabel>Faktur.
DeskriptorInput deskriptorFaktur(const QString& nama, const QString& tabel, const QString& prefixNomor);

}  // namespace Transaksi
