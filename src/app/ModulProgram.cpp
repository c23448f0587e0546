#include "app/ModulProgram.h"

#include "admin/FfPengaturan.h"
#include "ui/TungguDatabase.h"

// Each module folder's registration (in its Modul*.cpp).
void daftarModulMaster();
void daftarModulTabungan();
void daftarModulBilling();
void daftarModulBuku();

namespace Program {

void daftarModul() {
    static bool sudah = false;
    if (sudah) return;
    sudah = true;
    // Saves that wait for the database keep their window answering.
    Jendela::pasangTungguDatabase();
    daftarModulAdmin();
    daftarModulMaster();
    daftarModulTabungan();
    daftarModulBilling();
    daftarModulBuku();
}

}  // namespace Program
