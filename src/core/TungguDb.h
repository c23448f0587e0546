#pragma once
// Waiting for the database file while another connection holds it. SQLite's own wait (the busy
// timeout) sleeps inside the statement, so a save on the window's thread would freeze the window
// for as long as it waits. The steps of a save that may wait (BEGIN IMMEDIATE, COMMIT) and the
// first step of a read on the window's thread are tried without waiting instead, and tried again
// until they go through or the connection's busy time has passed; between two tries the window's
// thread keeps its events going (repaint, timers) through the way of waiting the window layer
// installs, which takes no input meanwhile.
//
// A wait is whole: what background work hands back to the window meanwhile (a fill's rows, an
// export's end, a bill run's result, any of which may open a box or read) is put off until the
// wait has ended (setelahMenunggu), and a wait never starts inside another one. While a wait runs
// on the window's thread the connection waits for nothing: whatever else reads on it meanwhile (a
// timer, a focus or activation handler, a read guard of its own) finds a held file refused at once
// instead of sleeping inside SQLite with the window frozen.
#include <QSqlDatabase>
#include <QString>
#include <functional>

struct sqlite3;

namespace Db {

// Waits on the window's thread until selesai() (which makes one more try) says the wait is
// over. Installed by the window layer; without one, or on another thread, the wait sleeps.
// selesai() is never called again once it has returned true. menahan: the connection holds the
// file while the step waits (a COMMIT keeps its write lock), so the step is tried on even while a
// box raised during the wait stands; a step that holds nothing (BEGIN, a read's first lock) is not
// tried while such a box stands, since going through then would take the file for as long as the
// box is open.
using CaraMenunggu = std::function<void(const std::function<bool()>& selesai, bool menahan)>;
void pasangCaraMenunggu(CaraMenunggu cara);

// Runs langkah (one call on h that SQLite may refuse as SQLITE_BUSY) until it is not refused as
// busy or h's busy time has passed, and returns its last result. A connection with a busy
// handler of its own (no busy time) runs langkah once, as it stands; so does a step asked for
// on the window's thread while a wait runs there already.
//
// lepas, when given, marks a step whose connection holds the file while it waits (a COMMIT): it
// is tried on whatever stands meanwhile, and when the busy time passes first lepas runs at once,
// inside the wait (it rolls the transaction back), so the file is given back then and not only
// once a box raised meanwhile has been answered.
int cobaSampaiBebas(sqlite3* h, const std::function<int()>& langkah, const std::function<void()>& lepas = {});

// How long h waits for a file another connection holds (its busy time, in ms); -1 when it
// cannot be read.
int waktuTunggu(sqlite3* h);

// True while a wait for the file runs on the window's thread.
bool sedangMenunggu();
// Runs kerja now, or, while a wait runs on the window's thread, from the window's event loop
// once the wait has ended (in the order they came). For results of work off the window's thread
// and for timers that may open a box or touch the window's connection.
void setelahMenunggu(std::function<void()> kerja);

// One action of the user's (a button pressed, a code typed or picked, a box entered): all its reads
// and saves on the window's thread wait one busy time at most together. Once a wait of the action
// has run out with the file still held, the window's connection waits for nothing more until the
// action ends: each further read or save of it (a table check, a focus read, a recount, a re-read
// after a refused save) finds the held file refused at once, for the same cause. The action ends
// with the outermost of these objects (one made while another stands joins it); its connection
// then has its busy time back. Made off the window's thread it does nothing.
//
// The action also remembers whether the user has been told of a refusal already, so that the
// action gives one message (see Jendela::Aksi, which windows use).
class SatuAksi {
public:
    SatuAksi();
    ~SatuAksi();
    SatuAksi(const SatuAksi&) = delete;
    SatuAksi& operator=(const SatuAksi&) = delete;

    // True while an action stands on the window's thread.
    static bool berjalan();
    // True once a wait of the standing action ran out with the file held; galat() is SQLite's
    // text of that refusal.
    static bool ditolak();
    static QString galat();
    // Whether the user has been told of a refusal in the standing action (always false outside
    // one), and marking that they have.
    static bool sudahDiberitahu();
    static void tandaiDiberitahu();
    // The standing action's number (0 outside one), for work it started that ends later (a
    // list's refill after a save): that work's refusal belongs to the action, and is told only
    // when the action told nothing. sudahDiberitahu(n): whether action n has told the user.
    static quint64 nomor();
    static bool sudahDiberitahu(quint64 n);
    static void tandaiDiberitahu(quint64 n);
};

// A read on the window's thread that may have to wait for the file (a picker, an entry opened,
// an entry print, the rights): made before the read's first statement, it takes the file for
// reading (a read transaction) and waits for it as a save does, so the window answers meanwhile;
// the read then runs without waiting and the transaction ends with this object, so it spans the
// read only: no write begins on the connection while it stands. When the busy time passes first,
// the read's statements fail at once with SQLite's "database is locked" rather than wait a second
// busy time. Made while another wait runs on the window's thread (a timer's or a handler's read
// inside a save's or a read's wait) it does not wait at all: on a file still held the read is
// refused at once, with the same cause. On a connection already inside a transaction (a save
// reading what it depends on), off the window's thread, or on a connection that is not a SQLite
// file, it does nothing.
//
// Sekali: one try and no wait, as inside another wait: a file still held refuses the read at
// once. For a read that runs again on its own (a timer, an activation) after the user has been
// told that it was refused: it must never hold the window for a busy time each time it comes.
// Made around other reads, it makes their guards part of it.
class TungguBaca {
public:
    enum class Cara { Tunggu, Sekali };
    explicit TungguBaca(const QSqlDatabase& db, Cara cara = Cara::Tunggu);
    ~TungguBaca();
    TungguBaca(const TungguBaca&) = delete;
    TungguBaca& operator=(const TungguBaca&) = delete;

    // True when the file was still held once the wait (or the single try) was over: the reads
    // under this object are refused, for the cause galat() (SQLite's own words).
    bool ditolak() const { return batas_ >= 0; }
    QString galat() const { return galat_; }

private:
    sqlite3* h_ = nullptr;  // the connection whose read transaction (or busy time) is ours
    int batas_ = -1;        // after a refusal, the busy time to put back; -1 otherwise
    QString galat_;
};

}  // namespace Db
