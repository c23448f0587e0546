#pragma once
// The input window of a deposit or a withdrawal (BeTambahSaldoInput, BfTarikSaldoInput): the
// kind's descriptor on the shared transaction input window. The student's code looks the
// student up as it is typed; name, class, old balance and new balance are the program's
// figures. A save goes through the kind's saving logic, and the window then shows the row as
// stored: the balance before and after as the database held them, not as the window had
// worked them out.
#include "savings/Jenis.h"
#include "savings/Tabungan.h"
#include "transaksi/DeskriptorInput.h"
#include "transaksi/JendelaInput.h"

class QWidget;

namespace Tabungan {

// Boxes: Faktur (the number, drawn from the kind's counter), Tanggal, SiswaKode (with the
// student picker "..."; kept in a change), SiswaNama and SiswaKelas beside it, SiswaSaldo,
// Nominal and SiswaSaldoBaru with their money labels.
const Transaksi::DeskriptorInput& deskriptorInput(const Jenis& j);

// The kind's input window, window-modal over the main window (over pemilik's window when the
// main window is not open) and shown: a new entry with a number drawn when kunciLama is empty,
// otherwise the stored entry with that number. nullptr, after a message, when it cannot be read.
Transaksi::JendelaInput* bukaInput(const Jenis& j, QWidget* pemilik, const QString& kunciLama);

}  // namespace Tabungan
