/*
 * Ties a module panel to its input window, which also parents it.
 */
#include "transaksi/PanelInput.h"

#include "transaksi/FrmInput.h"

namespace Transaksi {

PanelInput::PanelInput(FrmInput& w) : QObject(&w), w_(w) {}

}  // namespace Transaksi
