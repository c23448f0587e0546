#pragma once
// Bill generation: every student of a billing account's class gets the bills that account
// charges (twelve monthly bills, July to June, or one single bill). A bill whose code is
// stored already is left exactly as it is, so a run adds only what is missing.
//
// A run reads first and writes after. It reads the billing accounts in Kode order and each
// class's students in Kode order, and looks each code up by the key rather than loading every
// stored code, in short read transactions, so that a save of another window or another copy
// of the program gets the file between two of them. A run that finds every bill in place
// writes nothing and takes no write lock. The bills it did not find are stored in one unit of
// work: all of them or none, each looked up again first (another copy may have stored it since,
// or an earlier billing account of this run gave the same code, so the same account wins every
// time), and every bill it counts as new is a row the database stored. Once it holds the write
// lock it checks that no other connection changed the file since its first read (the file's
// data version); if one did, it reads everything again under that lock and writes from that, so
// a student removed or an amount changed meanwhile is written as the file holds it then.
//
// All the run's waits for a file another connection holds (its reads, BEGIN IMMEDIATE, COMMIT)
// together last no longer than the connection's busy time; past it the run stops, stores
// nothing and gives SQLite's cause ("database is locked"), which Db::pesanGalat puts in words.
#include "core/Hak.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <atomic>

namespace Billing {

// A billing account as stored (AkunTagihan), before any reading rule.
struct AkunTagihan {
    QString kode;
    QString kelas;
    QString akunKode;
    QString akunNama;
    QString jumlah;
    QString kategori;
    QString tahunAjaran;
};

// Why no bill can be generated from the billing account (its Kode first); empty when bills
// can be. Its school year must begin with a four-digit year (the due dates come from it) and
// its amount must be a whole number as the program stores amounts: plain digits. "150.000"
// is refused rather than read as 150.
QString alasanTolak(const AkunTagihan& a);

struct HasilGenerasi {
    bool ok = false;        // the run ended whole: its new bills are stored (maybe none)
    bool tanpaHak = false;  // the rights in `hak` do not let the user add bills; nothing ran
    Hak::Hak hak;           // tanpaHak: the rights refused under, which may be rights that could not be read
    int ditambah = 0;       // bills stored by this run
    int sudahAda = 0;       // bills whose code was stored already (also by an earlier account of this run)
    int akunDitolak = 0;    // billing accounts that gave no bill, see alasan
    QStringList alasan;     // the first reasons for refusing billing accounts
    QString galat;          // why nothing was stored (ok false): the cause as the database gave it

    // The one line the user is shown when the run ends; a database's refusal in plain words
    // first, its own text after.
    QString ringkasan() const;
};

// The result of a run the rights given do not allow: nothing runs. Rights that could not be read
// are told as such, with the cause, never as a missing right.
HasilGenerasi tanpaHakTambah(const Hak::Hak& hak);
// Whether the rights let the user add bills, which a run needs.
bool bolehGenerasi(const Hak::Hak& hak);

// How many refusal reasons a result keeps.
inline constexpr int kAlasanDisimpan = 3;

// Runs the generation with the rights given (adding bills needs TagihanA); `hariIni` is the
// date the new bills are entered on. The run's reads and, when it has bills to store, its
// write transaction (BEGIN IMMEDIATE) go through the connection given, which has no
// transaction open, and none is left open when the run ends, whole or failed: the list window
// runs it on a connection of its own, on a thread of its own, and reads the bills it has
// looked at from *kemajuan.
HasilGenerasi generasiTagihanSendiri(QSqlDatabase db, const Hak::Hak& hak, const QDate& hariIni,
                                     std::atomic<qint64>* kemajuan = nullptr);

}  // namespace Billing
