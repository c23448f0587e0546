// The bills list window that the ribbon opens.
#include "billing/DaftarTagihan.h"
#include "shell/Modul.h"
#include "transaksi/JendelaDaftar.h"

void daftarModulBilling() {
    Modul::daftar(QStringLiteral("Tagihan"), [] { return new Transaksi::JendelaDaftar(Billing::daftarTagihan()); });
}
