// The ribbon's report group: the journal and cash-flow list windows (ids, captions and rights
// are the ledgers' table names).
#include "ledgers/DaftarBuku.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/Modul.h"

void daftarModulBuku() {
    Modul::daftarGrup({QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("LAPORAN")});
    const struct {
        const Ledger::Buku* buku;
        int gambar;
    } buku[] = {{&Ledger::jurnal(), 45}, {&Ledger::cashFlow(), 46}};
    for (const auto& x : buku) {
        const Ledger::Buku* b = x.buku;
        Modul::daftar({b->tabel, b->tabel, QStringLiteral("4"), x.gambar, b->tabel,
                       [b] { return new Transaksi::JendelaDaftar(Ledger::deskriptorDaftar(*b)); }});
    }
}
