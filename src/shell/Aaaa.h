#pragma once
// The start sequence: shared state, the database path from database.ini, the connection,
// then the login window, or the database location window, with why, when the file does not open
// or is not this program's database yet (empty, another program's: the start writes nothing to
// it). A file another copy of the program holds is no wrong path: the start waits for it, says
// why it could not open it, and offers to try again or to end the program.

namespace Aaaa {
void MulaiProgram();
void CekKoneksiAwal();
}  // namespace Aaaa
