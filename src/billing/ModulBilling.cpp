// The ribbon's payment group: the bills and payments list windows.
#include "billing/DaftarTagihan.h"
#include "billing/PembayaranDaftar.h"
#include "billing/StrukTagihan.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/Modul.h"

// The group is registered first under the id "3", and both ribbon buttons name that id, the bills
// list before the payments list.
void daftarModulBilling() {
    const QString grup = QStringLiteral("3");
    Modul::daftarGrup({grup, QStringLiteral("1"), QStringLiteral("PEMBAYARAN")});
    Modul::daftar(Transaksi::tombolRibbon(Billing::kTabelTagihan, grup, 14, &Billing::daftarTagihan));
    Modul::daftar(Transaksi::tombolRibbon(QStringLiteral("Pembayaran"), grup, 44, &Billing::daftarPembayaran));
}
