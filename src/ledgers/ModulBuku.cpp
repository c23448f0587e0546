// The ribbon's report group: the journal and cash-flow list windows.
#include "ledgers/DaftarBuku.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/Modul.h"

void daftarModulBuku() {
    const QString grup = QStringLiteral("4");
    Modul::daftarGrup({grup, QStringLiteral("1"), QStringLiteral("LAPORAN")});
    // The journal and cash-flow buttons use images 45 and 46; each click builds the list
    // descriptor afresh from the ledger, which is captured by pointer and so must outlive the
    // ribbon.
    for (const auto& [buku, gambar] : {std::pair{&Ledger::jurnal(), 45}, std::pair{&Ledger::cashFlow(), 46}})
        Modul::daftar(Transaksi::tombolRibbon(buku->tabel, grup, gambar,
                                              [b = buku] { return Ledger::deskriptorDaftar(*b); }));
}
