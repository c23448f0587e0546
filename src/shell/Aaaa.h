#pragma once
// The start sequence: shared state, the database path from database.ini, the connection,
// then the login window, or the database location window when the file does not open.

namespace Aaaa {
void MulaiProgram();
void CekKoneksiAwal();
}  // namespace Aaaa
