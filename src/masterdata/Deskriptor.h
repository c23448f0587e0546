#pragma once
// What one master table looks like to the shared master-data windows (list, input, lookup
// list, exports, import). Classes and students are two of these; a further master table is
// one more descriptor, not another set of windows.
//
// Every table and column name here is a constant of the code: the SQL of the master-data
// windows takes names only from a descriptor, values only as bound parameters.
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class FrmMasterInput;

namespace Master {

// The values of one row, by column name.
using Nilai = QHash<QString, QString>;

// A filter box of the list window ("SEMUA" or one value of its column). Its box is named
// "txt" + kolom and its caption "lbl" + kolom; the HTML report labels it kolom + ":".
struct Filter {
    QString kolom;
};

// Where the items of a combo box of the input window come from: a table's column (read
// again each time the box gets the focus, in the order the database returns them) or a
// fixed list.
struct Sumber {
    QString tabel;
    QString kolom = QStringLiteral("Kode");
    bool distinct = false;
    QStringList tetap;
    bool dariTabel() const { return !tabel.isEmpty(); }
};

enum class JenisIsian { Teks, Combo };

// One box of the input window, in tab order.
struct Isian {
    QString kolom;           // column written from the box
    QString namaKotak;       // objectName of the box (TxtKode, txtKelas, ...)
    QString namaLabel;       // objectName of its caption (lblKode, LblAlamat, ...)
    JenisIsian jenis = JenisIsian::Teks;
    bool wajib = false;      // an empty box stops the save with "Isikan " + kolom
    bool uang = false;       // a whole amount: digits, optionally grouped; stored as plain digits
    bool labelUang = false;  // a label right of the box ("Uang" + namaLabel) shows the amount
    Sumber sumber;           // items of a combo box
    QColor latar;            // back colour of the box (white when not set)
    // A lookup-list button beside the box that opens the one-column table tabelLookup.
    QString tabelLookup;
    QString namaTombolLookup;
    bool tombolLookupTampil = true;
};

struct Deskriptor {
    QString tabel;           // table name; also the ribbon id and the prefix of the rights
    QString namaList;        // objectName of the list window (AaKelas)
    QString namaInput;       // ... of the input window (AaKelasInput)
    QString namaImport;      // ... of the import window (AaKelasImport)
    QString namaKategori;    // ... of the lookup-list window (AaKelasKategori)
    QString judulInput;      // title of the input window ("Kelas")
    QStringList kolom;       // the table's columns in order: list, exports, template, import
    QList<Filter> filter;    // filter boxes of the list window, in order
    QStringList kolomCari;   // columns joined by the search
    QString kunciNomor;      // numbering key: prefix file and counter row (KelasKode)
    QList<Isian> isian;      // boxes of the input window, in tab order

    // Further checks of the values to be written, after the empty-box checks; may rewrite a
    // value (normalise it). On failure sets *pesan (a clear message) and *kolom (the box to
    // focus) and returns false. An import passes only the non-empty cells of its row.
    std::function<bool(Nilai& nilai, QString* pesan, QString* kolom)> periksa;
    // Runs once the input window is built: extra labels beside a box, reactions to picks.
    std::function<void(FrmMasterInput& f)> siapkanInput;

    QString judul() const { return tabel.toUpper(); }           // "KELAS"
    QString judulImport() const { return QStringLiteral("IMPORT ") + judul(); }
    QString hakTambah() const { return tabel + QLatin1Char('A'); }
    QString hakUbah() const { return tabel + QLatin1Char('B'); }
    QString hakHapus() const { return tabel + QLatin1Char('C'); }
    QString fileHtml() const { return tabel + QStringLiteral(".htm"); }
    const Isian* isianKolom(const QString& k) const;
};

const Deskriptor& kelas();
const Deskriptor& siswa();
// The accounts' descriptors are made with the accounts (Akun.h).

// Building blocks of a descriptor, for the code that owns its table.
// A text box of `kolom`, with the objectNames of the box and of its caption.
Isian isianTeks(const QString& kolom, const QString& kotak, const QString& label, bool wajib = false);
// An editable combo box of `kolom`, named "txt" + kolom, its caption "lbl" + kolom.
Isian isianCombo(const QString& kolom, bool wajib = true);
// What every master table shares: window names from the ordering prefix ("Aa") and the table,
// the table's declared columns (also searched), the numbering key, and the Kode and Nama boxes
// first in the input window.
Deskriptor deskriptorDasar(const char* awalan, const char* tabel);

// Checks that every name of the descriptor is a plain identifier and a declared column of its
// table; the windows refuse to run on a descriptor that fails (a programming error).
bool sah(const Deskriptor& d, QString* galat = nullptr);

}  // namespace Master
