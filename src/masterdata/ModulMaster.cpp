// The master-data list windows that the ribbon opens.
#include "masterdata/Akun.h"
#include "masterdata/Deskriptor.h"
#include "masterdata/FrmMasterList.h"
#include "shell/Modul.h"

void daftarModulMaster() {
    Modul::daftar(QStringLiteral("Kelas"), [] { return new FrmMasterList(Master::kelas()); });
    Modul::daftar(QStringLiteral("Siswa"), [] { return new FrmMasterList(Master::siswa()); });
    Modul::daftar(QStringLiteral("Akun"), [] { return new FrmMasterList(Master::akun()); });
    Modul::daftar(QStringLiteral("AkunTagihan"), [] { return new FrmMasterList(Master::akunTagihan()); });
}
