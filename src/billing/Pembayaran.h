#pragma once
// Bill payments without a screen: what the payment window reads (the student, the student's
// bills, one bill, a stored payment) and its two saves.
//
// A new payment is one unit of work: its `Pembayaran` row, its journal row, its cash-flow row
// when paid in cash, every listed bill settled whole and, when paid from savings, the student's
// balance lowered from the value stored at that moment. Before anything is written the save
// reads again what it depends on, so what the window showed a while ago cannot slip through: a
// bill paid meanwhile by another window is refused, and a deposit made meanwhile is kept.
#include "core/Hasil.h"
#include "masterdata/Siswa.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace Db {
class UnitKerja;
}

namespace Billing {

// The two ways of paying, from the method box (any case, blanks around it).
enum class Cara { Tunai, Saldo, Lain };
Cara cara(const QString& teks);
// The stored word of a method: "TUNAI", "SALDO"; empty for any other.
QString teksCara(Cara c);

// The bill standing in the window's bill boxes when the payment is saved (looked up but not put
// on the list of bills to pay). The payment row keeps it as shown; as a rule it is empty.
struct TagihanDiKotak {
    QString Kode;
    QString Nama;
    QString AkunKode;
    QString AkunNama;
    QString Jumlah;
};

// A new payment as the window gathered it.
struct PembayaranBaru {
    QString Faktur;      // the drawn number
    QDateTime Tanggal;   // the payment date
    QString SiswaKode;   // the paying student
    QString CaraBayar;   // "TUNAI" or "SALDO"
    QString Bayar;       // cash handed over, as typed (cash only)
    QStringList tagihan; // codes of the bills to pay, in the order they were added
    TagihanDiKotak kotak;
};

// One `Pembayaran` row, every declared column of it (one row per payment, keyed by `Faktur`).
// Amounts are the stored texts: plain digits for every row this program writes.
struct BarisPembayaran {
    QString SiswaKode;
    QString SiswaNama;
    QString SiswaKelas;
    QString SiswaAlamat;
    QString SiswaSaldo;      // the balance before the payment
    QString TagihanKode;     // the five columns of TagihanDiKotak
    QString TagihanNama;
    QString TagihanAkunKode;
    QString TagihanAkunNama;
    QString TagihanJumlah;
    QString Faktur;
    QDateTime Tanggal;
    QString CaraBayar;
    QString TotalTagihan;    // the sum of the settled bills' stored amounts
    QString Bayar;           // cash handed over; empty for savings
    QString Kembali;         // the change; empty for savings
    QString SiswaSaldoBaru;  // the balance after a savings payment; empty for cash
};

// A bill settled by a payment: a row of the list of bills to pay, with its stored amount.
struct TagihanDibayar {
    QString Kode;
    QString Nama;
    qint64 Jumlah = 0;
    QString AkunKode;
    QString AkunNama;
};

// What a save did, or why it stored nothing.
// ok, pesan (the refusal, for the user) and the column it is about (TagihanKode for the list of
// bills to pay), with what was stored.
struct HasilPembayaran : Db::Hasil {
    BarisPembayaran baris;          // the row as stored
    QList<TagihanDibayar> tagihan;  // the settled bills (new payment only)
};

// Saves a new payment inside the caller's unit (so it joins a save that is already open). On a
// refusal the unit fails with the message, which the result repeats, and nothing is written.
// `operatorNama` is the logged-in user's name (empty without users); the bills are settled on
// `hariIni`.
HasilPembayaran simpanPembayaran(Db::UnitKerja& unit, const PembayaranBaru& p, const QString& operatorNama,
                                 const QDate& hariIni = QDate::currentDate());

// A change of a stored payment: rewrites the row whose number is `fakturAsal` (the number the
// window was opened with; the number itself stays) from `baris`. It settles no bill, writes no
// balance and posts nothing, so what happened since the payment is never undone. Amounts must be
// whole numbers and are stored as plain digits.
HasilPembayaran ubahPembayaran(Db::UnitKerja& unit, const QString& fakturAsal, const BarisPembayaran& baris);

// The student as stored (read by the master data's one reader, Master::bacaSiswa).
using DataSiswa = Master::DataSiswa;

// A bill as stored.
struct InfoTagihan {
    int nomor = 0;  // in a student's list: its place among the unpaid or among the paid bills
    QString Kode;   // trimmed
    QString Nama;
    QString Jumlah;  // as stored
    QString AkunKode;
    QString AkunNama;
    QString Kategori;
    QString Status;
    QString SiswaKode;
    bool lunas() const;  // Status "LUNAS" (any case)
};
// The student's bills: the unpaid ones by code, numbered from 1, then the paid ones by code,
// numbered from 1 again. A bill without a status is unpaid. *ok is false when the query failed,
// and then *galat holds SQLite's reason.
QList<InfoTagihan> tagihanSiswa(QSqlDatabase db, const QString& siswaKode, bool* ok = nullptr, QString* galat = nullptr);
// One bill by its trimmed code. None when it is not stored or the query failed, and then *galat
// holds SQLite's reason.
std::optional<InfoTagihan> bacaTagihan(QSqlDatabase db, const QString& kode, QString* galat = nullptr);

// A stored payment by its trimmed number, to open it for a change or print it. None when it is
// not stored or the query failed, and then *galat holds SQLite's reason.
std::optional<BarisPembayaran> bacaPembayaran(QSqlDatabase db, const QString& faktur, QString* galat = nullptr);

}  // namespace Billing
