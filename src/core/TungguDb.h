#pragma once
// Waiting for the database file while another connection holds it. SQLite's own wait (the busy
// timeout) sleeps inside the statement, so a save on the window's thread would freeze the window
// for as long as it waits. The steps of a save that may wait (BEGIN IMMEDIATE, COMMIT) are tried
// without waiting instead, and tried again until they go through or the connection's busy time
// has passed; between two tries the window's thread keeps its events going (repaint, timers)
// through the way of waiting the window layer installs, which takes no input meanwhile.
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

// How long h waits for a file another connection holds (its busy time, in ms); -1 when it
// cannot be read.
int waktuTunggu(sqlite3* h);

}  // namespace Db
