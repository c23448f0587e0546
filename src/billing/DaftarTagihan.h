#pragma once
// The bills list window (BgTagihan): the transaction list's descriptor for the table Tagihan,
// with the two buttons that run the bill generation.
#include "transaksi/DeskriptorDaftar.h"

namespace Billing {

const Transaksi::DeskriptorDaftar& daftarTagihan();

// Both run the generation away from the window's thread, on a connection of their own, with
// the wait cursor and, past a second, a progress box; one run at a time per window. The run
// always ends whole; what it found is shown only while the window is still open.
//
// "Sinkronisasi Tagihan": the generation for the current user, its one line shown when it ends
// (also when the user may not add bills).
void sinkronisasiTagihan(Transaksi::JendelaDaftar& w);
// What "Refresh" runs before its refill: the generation, only when the user may add bills, and
// the list read once the run has ended (not when the held file stopped the run: it has told why
// and the list keeps its rows); its line is shown when the run added, refused or failed
// something. Rights that could not be read are told and nothing runs. False when the list is not
// to be read now.
bool generasiSebelumRefresh(Transaksi::JendelaDaftar& w);

}  // namespace Billing
