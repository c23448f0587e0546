// The journal and cash-flow list windows that the ribbon opens (ids "Jurnal" and "CashFlow",
// the ledgers' table names).
#include "ledgers/DaftarBuku.h"
#include "shell/Modul.h"
#include "transaksi/JendelaDaftar.h"

void daftarModulBuku() {
    for (const Ledger::Buku* b : {&Ledger::jurnal(), &Ledger::cashFlow()})
        Modul::daftar(b->tabel, [b] { return new Transaksi::JendelaDaftar(Ledger::deskriptorDaftar(*b)); });
}
