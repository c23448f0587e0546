// The deposit and withdrawal list windows that the ribbon opens.
#include "savings/DaftarTabungan.h"
#include "shell/Modul.h"
#include "transaksi/JendelaDaftar.h"

void daftarModulTabungan() {
    for (const Tabungan::Jenis* j : {&Tabungan::tambahSaldo(), &Tabungan::tarikSaldo()})
        Modul::daftar(j->tabel, [j] { return new Transaksi::JendelaDaftar(Tabungan::deskriptorDaftar(*j)); });
}
