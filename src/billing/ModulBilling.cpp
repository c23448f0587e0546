// The ribbon's payment group: the bills and payments list windows.
#include "billing/DaftarTagihan.h"
#include "billing/PembayaranDaftar.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/Modul.h"

void daftarModulBilling() {
    Modul::daftarGrup({QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("PEMBAYARAN")});
    Modul::daftar({QStringLiteral("Tagihan"), QStringLiteral("Tagihan"), QStringLiteral("3"), 14, QStringLiteral("Tagihan"),
                   [] { return new Transaksi::JendelaDaftar(Billing::daftarTagihan()); }});
    Modul::daftar({QStringLiteral("Pembayaran"), QStringLiteral("Pembayaran"), QStringLiteral("3"), 44,
                   QStringLiteral("Pembayaran"),
                   [] { return new Transaksi::JendelaDaftar(Billing::daftarPembayaran()); }});
}
