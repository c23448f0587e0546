// The ribbon's savings group: the deposit and withdrawal list windows.
#include "savings/DaftarTabungan.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/Modul.h"

void daftarModulTabungan() {
    const QString grup = QStringLiteral("2");
    Modul::daftarGrup({grup, QStringLiteral("1"), QStringLiteral("TABUNGAN")});
    // Adds one ribbon button per kind, with images 31 and 32. The button's callback returns that
    // kind's descriptor, looked up through the kind's static instance.
    for (const auto& [jenis, gambar] : {std::pair{&Tabungan::tambahSaldo(), 31}, std::pair{&Tabungan::tarikSaldo(), 32}})
        Modul::daftar(Transaksi::tombolRibbon(jenis->tabel, grup, gambar,
                                              [j = jenis] { return Tabungan::deskriptorDaftar(*j); }));
}
