#pragma once
// The list windows of the two ledgers (BlJurnal, BmCashFlow): the shared transaction list
// window driven by a descriptor made from the ledger's description, opening the ledger's
// input window.
#include "ledgers/Buku.h"
#include "transaksi/DeskriptorDaftar.h"

namespace Ledger {

// The shown columns, filter boxes, totals, search and "Eksport Semua" columns of
// Buku::daftar; the date range over `Tanggal`, the last 30 days at opening; the rights
// <tabel>A/B/C; the ledger's input window (bukaInput).
Transaksi::DeskriptorDaftar deskriptorDaftar(const Buku& b);

}  // namespace Ledger
