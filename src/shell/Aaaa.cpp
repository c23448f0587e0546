#include "shell/Aaaa.h"

#include "core/AppState.h"
#include "core/Koneksi.h"
#include "shell/FrmLokasiDatabase.h"
#include "shell/frmLogin.h"

namespace Aaaa {

void MulaiProgram() {
    App::aturVariabel();
    CekKoneksiAwal();
}

void CekKoneksiAwal() {
    Db::BacaLokasiDatabase();
    if (Db::BukaKoneksi()) {
        auto* login = new frmLogin;
        if (login->muat()) login->show();
    } else {
        auto* lokasi = new FrmLokasiDatabase;
        lokasi->muat();
        lokasi->show();
    }
}

}  // namespace Aaaa
