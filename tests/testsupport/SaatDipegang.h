#pragma once
// What the sweeps of windows and actions under a file another copy of the program holds share:
// one set of stored entries in every table a window reads, the ways of logging in, opening a
// module's list filled (and its input window), seeing that nothing the windows started is on its
// way any more, and judging the one message the user may read then.
#include "testsupport/Fixture.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>

class DaftarBergaris;
class QComboBox;

namespace Uji::Dipegang {

// The cause the user must read first-hand, whatever the window.
inline const QString kSebab = QStringLiteral("Database sedang dipakai oleh pengguna lain.");
inline const QString kJudul = QStringLiteral("SD CONTOH SEJAHTERA");
inline const QString kHeader = QStringLiteral("YAYASAN CONTOH");

// The ribbon ids of the ten module lists, and the key of the entry each one stores.
inline const QList<std::pair<const char*, const char*>> kDaftar = {
    {"Kelas", "X-A"},        {"Siswa", "S1"},           {"Akun", "A1"},           {"AkunTagihan", "AT1"},
    {"Tagihan", "T1"},       {"Pembayaran", "PEM-1"},   {"TambahSaldo", "TAB-1"}, {"TarikSaldo", "TRK-1"},
    {"Jurnal", "JUR-1"},     {"CashFlow", "CAS-1"}};

// The box of a new transaction entry that takes its drawn number; the master inputs draw none.
inline const QHash<QString, QString> kKotakNomor = {{"Tagihan", "TxtKode"},      {"Pembayaran", "txtFaktur"},
                                                   {"TambahSaldo", "txtFaktur"}, {"TarikSaldo", "txtFaktur"},
                                                   {"Jurnal", "txtFaktur"},      {"CashFlow", "txtFaktur"}};

// The boxes of the input windows filled from a table: window, column (the box is "txt" + column),
// table, and whether a lookup button ("Cmd" + column) beside the box opens that table's list.
struct KotakTabel {
    const char* id;
    const char* kolom;
    const char* tabel;
    bool lookup;
};
inline const QList<KotakTabel> kKotakTabel = {
    {"Siswa", "Kelas", "Kelas", false},
    {"AkunTagihan", "Kelas", "Kelas", false},
    {"AkunTagihan", "AkunKode", "Akun", false},
    {"AkunTagihan", "Jumlah", "AkunTagihanJumlah", true},
    {"AkunTagihan", "TahunAjaran", "AkunTagihanTahunAjaran", true},
    {"Tagihan", "Kelas", "TagihanKelas", true},
    {"Tagihan", "AkunKode", "TagihanAkunKode", true},
    {"Tagihan", "Kategori", "TagihanKategori", true},
    {"Tagihan", "SiswaKode", "TagihanSiswaKode", true},
    {"Tagihan", "Jumlah", "TagihanJumlah", true},
    {"Tagihan", "Status", "TagihanStatus", true},
    {"Tagihan", "TahunAjaran", "TagihanTahunAjaran", true},
    {"Jurnal", "Keterangan", "JurnalKeterangan", true},
    {"Jurnal", "TagihanKode", "JurnalTagihanKode", true},
    {"Jurnal", "TagihanNama", "JurnalTagihanNama", true},
    {"Jurnal", "SiswaKode", "JurnalSiswaKode", true},
    {"CashFlow", "PihakKode", "CashFlowPihakKode", true},
    {"CashFlow", "PihakNama", "CashFlowPihakNama", true},
    {"CashFlow", "Kategori", "CashFlowKategori", true},
    {"CashFlow", "Operator", "CashFlowOperator", true},
};

// The search pickers: window, button, table.
struct Kendali {
    const char* id;
    const char* nama;
    const char* tabel;
};
inline const QList<Kendali> kPemilih = {{"Pembayaran", "CmdSiswaCari", "Siswa"},
                                        {"Pembayaran", "CmdTagihanCari", "Tagihan"},
                                        {"TambahSaldo", "CmdSiswaCari", "Siswa"},
                                        {"TarikSaldo", "CmdSiswaCari", "Siswa"}};

// What SQLite or Qt's driver would say first; a message that starts so gives the user English only.
inline const QStringList kAwalInggris = {"database", "Unable", "unable", "no such", "disk", "attempt", "file is", "Error"};

// One entry in each module table (dated today), the title and the report header, and one value in
// every lookup list the boxes of kKotakTabel read.
void isiContoh(const Fixture& fx);

// "pengguna": Ani (U1), who holds every right, is logged in; "tanpa pengguna": no user, the
// program opened without a login; "tanpa login": users were added in such a session.
void masuk(const Fixture& fx, const QString& keadaan);

// The list window of a ribbon id, opened in the main window and filled while the file is free.
QWidget* daftarTerisi(const QString& id);
// The input window a list window has open.
QDialog* inputDari(QWidget* daftar);
// A new entry's input window of a list, opened while the file is free.
QDialog* inputBaru(const QString& id);

// Nothing the windows started is on its way any more: a fill, filter values, an export, a bill
// run, a wait, a timer that reads once it fires.
bool tenang();

// What is wrong with the one message told for a read or a save another copy refused: it must
// give the cause in Indonesian, first, and never a missing right for rights that were not read.
// Empty when it is right.
QString salahPesan(const QString& pesan);

// The visible top-level window of type T, or a visible window among the children of one.
template <typename T>
T* terbuka() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
        for (T* t : w->findChildren<T*>())
            if (t->isVisible() && t->isWindow()) return t;
    }
    return nullptr;
}

// What a list, a combo box or a text shows, against what is stored; empty when they agree.
QString isiDaftar(const DaftarBergaris* lv, int baris);
QString isiItem(const QComboBox* c, const QStringList& item);
QString isiTeks(const QString& ada, const QString& tersimpan);

}  // namespace Uji::Dipegang
