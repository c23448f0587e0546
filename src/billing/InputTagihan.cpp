#include "billing/InputTagihan.h"

namespace Billing {

// Stands in until the bill input window is merged.
Transaksi::JendelaInput* bukaInputTagihan(QWidget*, const QString&) { return nullptr; }

}  // namespace Billing
