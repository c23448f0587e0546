#pragma once
// The bill input window (BgTagihanInput), as the bills list opens it.
#include "transaksi/JendelaInput.h"

#include <QString>

class QWidget;

namespace Billing {

// Makes the bill input window owned by pemilik: a new bill when kunciLama is empty, otherwise
// the stored bill with that Kode. Null when the bill cannot be opened (the user has been told).
Transaksi::JendelaInput* bukaInputTagihan(QWidget* pemilik, const QString& kunciLama);

}  // namespace Billing
