#include "shell/Modul.h"

void daftarModulAdmin();

// One registration function per module folder; each adds its list windows by ribbon id.

void daftarModulMaster();
void daftarModulBilling();
void daftarModulTabungan();
void daftarModulBuku();

namespace Modul {

void daftarSemua() {
    static bool sudah = false;
    if (sudah) return;
    sudah = true;
    daftarModulAdmin();
    daftarModulMaster();
    daftarModulBilling();
    daftarModulTabungan();
    daftarModulBuku();
}

}  // namespace Modul
