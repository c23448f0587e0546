#pragma once
// Waiting for the database file while another connection holds it. SQLite's own wait (the busy
// timeout) sleeps inside the statement, so a save on the window's thread would freeze the window
// for as long as it waits. The steps of a save that may wait (BEGIN IMMEDIATE, COMMIT) are tried
// without waiting instead, and tried again until they go through or the connection's busy time
// has passed; between two tries the window's thread keeps its events going (repaint, timers)
// through the way of waiting the window layer installs, which takes no input meanwhile.
#include <QString>
#include <atomic>
#include <functional>

struct sqlite3;

namespace Db {

// Waits on the window's thread until selesai() (which makes one more try) says the wait is
// over. Installed by the window layer; without one, or on another thread, the wait sleeps.
using CaraMenunggu = std::function<void(const std::function<bool()>& selesai)>;
void pasangCaraMenunggu(CaraMenunggu cara);

// Runs langkah (one call on h that SQLite may refuse as SQLITE_BUSY) until it is not refused as
// busy or h's busy time has passed, and returns its last result. A connection with a busy
// handler of its own (no busy time) runs langkah once, as it stands.
int cobaSampaiBebas(sqlite3* h, const std::function<int()>& langkah);

// A write of the program's own that holds the file (a transaction begun on any connection of this
// program), so that a save refused for a held file can tell the program's own work from another
// copy's. Counted while it stands.
class PenulisSendiri {
public:
    PenulisSendiri();
    ~PenulisSendiri();
    PenulisSendiri(const PenulisSendiri&) = delete;
    PenulisSendiri& operator=(const PenulisSendiri&) = delete;
    // Writes of the program now holding the file.
    static int jumlah();
};

// The cause of a write refused for a held file: SQLite's text, marked when the holder is this
// program's own work (other than the write itself), which the translator tells the user.
QString sebabTerkunci(const QString& teksSqlite, bool sendiri);
inline constexpr char kTandaSendiri[] = "(dipakai pekerjaan program ini sendiri)";

}  // namespace Db
