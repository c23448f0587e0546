#include "app/ModulProgram.h"

#include "admin/FfPengaturan.h"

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
    daftarModulAdmin();
    daftarModulMaster();
    daftarModulTabungan();
    daftarModulBilling();
    daftarModulBuku();
}

}  // namespace Program
