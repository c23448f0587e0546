#pragma once
// The payments list window (BhPembayaran): the transaction list's descriptor for the table
// Pembayaran, opening the payment window for a new or a stored payment.
#include "transaksi/DeskriptorDaftar.h"

namespace Billing {

// The last 30 days, the student, bill and method filter boxes (the report names the method
// only), the search over the number, the method and the amounts, the total of TotalTagihan.
const Transaksi::DeskriptorDaftar& daftarPembayaran();

}  // namespace Billing
