#pragma once
// The modules this program is made of. Each registers its own ribbon group and buttons; only
// the program itself names them, so the main window and the module folders know none of the
// others.

namespace Program {

// Registers every module's ribbon entries, once; called before the main window is made.
void daftarModul();

}  // namespace Program
