#pragma once
// What one transaction list window (bills, payments, deposits, withdrawals, journal, cash
// flow) looks like to the one list window of the family: its table and columns, its date
// range, filter boxes, totals, search, exports, rights, its input window and its own buttons.
// A module fills one of these; the window knows no module.
//
// Every table and column name here is a constant of the module's code, checked against the
// declared schema (sah) before the window runs a statement.
#include "core/HapusData.h"
#include "lists/Daftar.h"
#include "lists/Laporan.h"
#include "lists/LaporanBaris.h"
#include "transaksi/JendelaInput.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QRect>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Transaksi {

class JendelaDaftar;

// A filter box: "txt" + kolom under its caption "lbl" + kolom.
struct FilterDaftar {
    QString kolom;
    QString label;           // the caption; the HTML report writes label + ":" and the box's text
    bool diLaporan = true;   // whether the HTML report names the box
};

// A total over the rows shown: caption in l<i>, the grouped sum of kolom in total<i>.
struct TotalDaftar {
    QString label;  // "TotalJumlah"
    QString kolom;  // a shown column
};

// A button of the module's own, in the row of "Baru" ... "Refresh".
struct TombolModul {
    QString nama;   // objectName
    QString teks;
    QString tip;    // tool tip (may be empty)
    QColor warna;   // face colour; Warna1 when not set
    QRect tempat;   // left, top, width, height in twips (the width grows with its caption)
    std::function<void(JendelaDaftar&)> aksi;
};

inline constexpr int kTotalMaks = 5;

struct DeskriptorDaftar {
    QString namaJendela;      // objectName of the window ("BgTagihan")
    QString judul;            // TxtJudul ("Tagihan")
    QString tabel;            // the table listed; the HTML report is htm/<tabel>.htm titled in upper case
    // Key column: a shown column; the row commands take the key from it. It holds the
    // transaction's number, which no change ever alters (the long reads rely on it).
    QString kunci;
    QStringList kolom;        // the list's columns after "No", in order; their names are the captions
    // The prefixes of the numbers drawn into the key column ("TAM-"): the column is widened
    // from its design width until a whole one shows, the counter that tells them apart included.
    QStringList prefixNomor;
    QStringList kolomTanggal; // shown columns holding stored dates (shown as the lists show a date)
    QString kolomRentang;     // the column the date range filters
    int rentangMundur = 30;   // the range at opening: today - rentangMundur .. today + rentangMaju
    int rentangMaju = 0;
    QList<FilterDaftar> filter;        // the filter boxes, in order
    QList<TotalDaftar> total;          // at most kTotalMaks
    QStringList kolomCari;             // joined by the search
    QStringList kolomEksportSemua;     // "Eksport Semua": these columns of every row, in key order
    // "Eksport Daftar", row 7: a caption above every exported column (the ledgers), or only
    // above the first two (bills, payments, savings).
    bool judulEksportLengkap = false;
    QString awalanHak;                 // awalanHak + "A"/"B"/"C": add, change, delete
    int jumlahKolomHapus = 8;          // values the delete question lists
    QString teksTambah = QStringLiteral("Baru");  // caption of CmdTambah ...
    int lebarTambah = 855;                        // ... and its design width in twips
    PembuatInput buatInput;            // the module's input window
    QList<TombolModul> tombol;         // the module's own buttons
    // Optional. Runs when "Refresh" is pressed, before the refill: false when the list is not to be
    // read now (the module reads it itself once its own step has ended, or has told the user why
    // it cannot be read).
    std::function<bool(JendelaDaftar&)> sebelumRefresh;
    // Optional. Runs when "Hapus" is pressed on a row, after the rights check and before the
    // confirmation: false keeps the row (the module has asked the user or told them why).
    std::function<bool(JendelaDaftar&, const QString& kunci)> sebelumHapus;
    // Optional. The module's condition on deleting a row (a row that must stay, and why), checked
    // before the confirmation and again inside the deletion's unit of work (see HapusData).
    SyaratHapus syaratHapus;

    QString hakTambah() const { return awalanHak + QLatin1Char('A'); }
    QString hakUbah() const { return awalanHak + QLatin1Char('B'); }
    QString hakHapus() const { return awalanHak + QLatin1Char('C'); }
    QString judulLaporan() const { return tabel.toUpper(); }
    QString fileHtml() const { return tabel + QStringLiteral(".htm"); }
};

// Every name a declared column of the table (the key, the range column and the totals, dates
// and exported columns among them as they must be), at most kTotalMaks totals, a rights prefix
// that is a plain name and an input window maker. The window refuses to run on one that fails.
bool sah(const DeskriptorDaftar& d, QString* galat = nullptr);

// The list logic's description of the window's list: key order, the range column, the totals.
Lists::Deskripsi deskripsi(const DeskriptorDaftar& d);

// The range at opening, from hariIni.
Lists::Rentang rentangAwal(const DeskriptorDaftar& d, const QDate& hariIni = QDate::currentDate());

// Whether the row with this key is stored; *ok false when the table could not be read.
bool ada(QSqlDatabase db, const DeskriptorDaftar& d, const QString& kunci, bool* ok = nullptr);

// "Eksport Semua": every row whose key is not empty, the exported columns, in key order.
Lists::Kueri kueriEksportSemua(const DeskriptorDaftar& d);

// The lines above the rows of "Eksport Daftar" (column A): the three report header lines, a
// blank line, the picked range (always, "Mulai Tgl:7/1/2024  Sampai Tgl:7/31/2024"), a blank
// line. Row 7, the row of names, holds the captions of the list columns: all of them, or the
// first two (judulEksportLengkap).
QStringList barisAtasEksportDaftar(const QStringList& header, const QDate& dari, const QDate& sampai);
QStringList namaKolomEksportDaftar(const DeskriptorDaftar& d);

// The head of the HTML list report: header lines, title, print date, the range when the date
// filter is on, each filter box the report names with its text, each total with its text.
Lists::KepalaLaporan kepalaLaporan(const DeskriptorDaftar& d, const QStringList& teksFilter,
                                   const std::optional<Lists::Rentang>& rentang, const QStringList& teksTotal);

// A total as the window shows it: grouped by thousands with "," ("1,500,000").
QString teksTotal(qint64 nilai);

}  // namespace Transaksi
