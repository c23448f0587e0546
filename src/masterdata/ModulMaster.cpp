// The ribbon's master group: the four master-data list windows.
#include "masterdata/Akun.h"
#include "masterdata/Deskriptor.h"
#include "masterdata/FrmMasterList.h"
#include "ui/Modul.h"

void daftarModulMaster() {
    Modul::daftarGrup({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("MASTER")});
    // One row per window: its id, a picture number and the function that returns its descriptor.
    const struct {
        const char* id;
        int gambar;
        const Master::Deskriptor& (*deskriptor)();
    } daftar[] = {{"Kelas", 43, &Master::kelas},
                  {"Siswa", 27, &Master::siswa},
                  {"Akun", 38, &Master::akun},
                  {"AkunTagihan", 13, &Master::akunTagihan}};
    for (const auto& x : daftar) {
        const QString id = QLatin1String(x.id);
        // The factory captures the descriptor function and calls it each time it builds a window,
        // handing the window that descriptor.
        Modul::daftar({id, id, QStringLiteral("1"), x.gambar, id, [d = x.deskriptor] { return new FrmMasterList(d()); }});
    }
}
