#pragma once
// The list window of a deposit or a withdrawal kind (BeTambahSaldo, BfTarikSaldo): its
// descriptor on the shared transaction list window.
#include "savings/Jenis.h"
#include "transaksi/DeskriptorDaftar.h"

namespace Tabungan {

// The kind's rows of the last 30 days with Faktur, Tanggal, Nominal, SiswaSaldoBaru and
// Operator; the student filter "Siswa Kode"; the total "TotalNominal"; the search over
// Faktur, Nominal, SiswaSaldoBaru and Operator; "Eksport Semua" of the nine columns; the
// rights <table>A/B/C; adding and changing in the kind's input window.
const Transaksi::DeskriptorDaftar& deskriptorDaftar(const Jenis& j);

}  // namespace Tabungan
