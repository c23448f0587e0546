#pragma once
// The bill input window (BgTagihanInput): its descriptor on the shared transaction input
// window, its save, and the maker the bills list opens it with.
#include "transaksi/DeskriptorInput.h"
#include "transaksi/JendelaInput.h"

#include <QString>

class QWidget;

namespace Billing {

// The sixteen boxes of a bill in the table's order, numbers "TAG-" + time + counter
// `TagihanKode`, seven lookup tables (TagihanKelas ... TagihanTahunAjaran), the amounts Jumlah,
// Dibayar and Kurang, and a paid date that may stay empty.
const Transaksi::DeskriptorInput& inputTagihan();

// The bill's save. A new bill adds one `Tagihan` row and is refused when its Kode is stored
// already; a change rewrites the changed columns of the row the window was opened with, and
// exactly that one row must change. An empty date is stored as NULL.
bool simpanTagihan(Db::UnitKerja& unit, const Transaksi::Simpanan& s, QString* kolomFokus);

// The bill input window, window-modal over the main window (over pemilik's window when the
// main window is not open) and shown: a new bill when kunciLama is empty, otherwise the stored
// bill with that Kode. nullptr, after a message, when that bill cannot be read.
Transaksi::JendelaInput* bukaInputTagihan(QWidget* pemilik, const QString& kunciLama);

}  // namespace Billing
