#pragma once
// The bills list window (BgTagihan): the transaction list's descriptor for the table Tagihan,
// with the two buttons that run the bill generation.
#include "transaksi/DeskriptorDaftar.h"

class QWidget;

namespace Billing {

const Transaksi::DeskriptorDaftar& daftarTagihan();

// "Sinkronisasi Tagihan": the generation for the current user under a wait cursor, its one
// line shown when it ends (also when the user may not add bills).
void sinkronisasiTagihan(QWidget* induk);
// What "Refresh" runs before its refill: the generation, only when the user may add bills;
// its line is shown when the run added, refused or failed something.
void generasiSebelumRefresh(QWidget* induk);

}  // namespace Billing
