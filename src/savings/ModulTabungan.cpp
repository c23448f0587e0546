// The ribbon's savings group: the deposit and withdrawal list windows (ids, captions and rights
// are the kinds' table names).
#include "savings/DaftarTabungan.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/Modul.h"

void daftarModulTabungan() {
    Modul::daftarGrup({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("TABUNGAN")});
    const struct {
        const Tabungan::Jenis* jenis;
        int gambar;
    } jenis[] = {{&Tabungan::tambahSaldo(), 31}, {&Tabungan::tarikSaldo(), 32}};
    for (const auto& x : jenis) {
        const Tabungan::Jenis* j = x.jenis;
        Modul::daftar({j->tabel, j->tabel, QStringLiteral("2"), x.gambar, j->tabel,
                       [j] { return new Transaksi::JendelaDaftar(Tabungan::deskriptorDaftar(*j)); }});
    }
}
