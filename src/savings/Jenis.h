#pragma once
// Deposits and withdrawals are one piece of savings logic run for two kinds. A kind is this
// small description of what differs: its table and windows, its numbers, which way the money
// moves, whether the balance may end below 0, its two postings and the words on its screens
// and receipts. Everything else is the same code for both.
#include "core/NomorFaktur.h"
#include "masterdata/Saldo.h"

#include <QString>

namespace Tabungan {

struct Jenis {
    // The table (`TambahSaldo`); also the ribbon id, the prefix of the rights, the cash-flow
    // `Kategori`, the caption of the windows and the name of the template and report files.
    QString tabel;
    NomorFaktur::Tabel tabelNomor;  // the same table, as the free-number check knows it

    QString namaList;   // objectName of the list window (BeTambahSaldo)
    QString namaInput;  // ... of the input window (BeTambahSaldoInput)
    QString namaCari;   // ... of the student picker (BeTambahSaldoCari)

    QString prefixNomor;  // "TAM-": the drawn numbers begin with it

    // +1: the amount raises the balance (and is cash in); -1: it lowers it (cash out).
    int tanda = 1;
    // Whether a new entry may leave the balance below 0.
    Master::Saldo::Batas batas = Master::Saldo::Batas::BolehNegatif;

    // The postings: which one is written first, and how each describes the entry (followed by
    // the student's code, ", " and name).
    bool cashFlowDahulu = false;
    QString keteranganJurnal;    // "Tambah Saldo, "
    QString keteranganCashFlow;  // "TambahSaldo "

    // Captions of the input window that differ between the kinds.
    QString labelSaldoLama;  // "Saldo Lama"
    QString labelSaldoBaru;  // "Saldo Baru"

    // Design widths (twips) of the input window's boxes that differ between the kinds: the
    // number, the date, the student's code, the class and the three amounts.
    int lebarNomor = 0;
    int lebarTanggal = 0;
    int lebarKode = 0;
    int lebarKelas = 0;
    int lebarAngka = 0;

    // The title line of the default receipt ("TAMBAH SALDO"); the narrow one prints the table.
    QString judulStruk;
    // The narrow receipt ends with a "TotalNominal" line.
    bool totalStruk58 = false;

    bool kasMasuk() const { return tanda > 0; }
    QString kunciCetak() const { return QStringLiteral("Cetak") + tabel; }      // receipt kind file
    QString kunciFontSize() const { return QStringLiteral("FontSize") + tabel; }  // receipt font size file
    QString judul() const { return tabel.toUpper(); }                           // "TAMBAHSALDO": HTML titles
    QString captionTambah() const { return QStringLiteral("Input Transaksi %1 Baru").arg(tabel); }
};

// Deposits: `TambahSaldo`.
const Jenis& tambahSaldo();
// Withdrawals: `TarikSaldo`.
const Jenis& tarikSaldo();

// What `buat` makes of a kind (its list or input descriptor), made once for each kind.
template <auto buat>
const auto& untukJenis(const Jenis& j) {
    static const auto tambah = buat(tambahSaldo());
    static const auto tarik = buat(tarikSaldo());
    return j.tabel == tambahSaldo().tabel ? tambah : tarik;
}

}  // namespace Tabungan
