#pragma once
// The input windows of the two ledgers (BlJurnalInput, BmCashFlowInput): each is the shared
// transaction input window driven by a descriptor made from the ledger's description, with the
// ledger's own save, receipt and HTML entry print.
#include "ledgers/Buku.h"
#include "ledgers/Entri.h"
#include "transaksi/DeskriptorInput.h"
#include "transaksi/JendelaInput.h"

#include <QString>

class QWidget;

namespace Ledger {

// The boxes in the ledger's column order (every one required, the date a picker, the amounts
// with their money labels, the columns with a lookup list as combo boxes with their buttons),
// numbers prefixNomor + time + counter <tabel>Faktur, the receipt, the HTML entry print and
// the save below.
Transaksi::DeskriptorInput deskriptorInput(const Buku& b);

// The save of an input window: a new hand entry (simpanBaru), or the change of the row the
// window was opened with (simpanUbah), `Operator` the logged-in user. *kolomFokus names the
// column whose box is to blame for a refusal.
bool simpanInput(const Buku& b, Db::UnitKerja& unit, const Transaksi::Simpanan& s, QString* kolomFokus);

// The entry the boxes hold, from their texts by column (a date as stored, or as the picker
// shows it, "dd-MMM-yyyy").
Entri entriDari(const Buku& b, const Transaksi::Nilai& nilai);

// The input window, window-modal over the main window (over pemilik's window when the main
// window is not open) and shown: a new entry with a drawn number when kunciLama is empty,
// otherwise the stored row with that number, whose "Update" first asks tanyaSebelum's
// question (No the default) when a payment, deposit or withdrawal posted the row. nullptr,
// after a message, when that row cannot be read.
Transaksi::JendelaInput* bukaInput(const Buku& b, QWidget* pemilik, const QString& kunciLama);

// Before a change or deletion of the row with this number: when a payment, deposit or
// withdrawal posted it, asks whether to go on (Yes/No, No the default). True to go on.
bool lanjutkan(const Buku& b, const QString& faktur, Aksi aksi, QWidget* induk);

}  // namespace Ledger
