#pragma once
// A payment saved or changed in a unit of its own and committed, as the payment window's save
// does inside its unit: for the tests that call the payment's logic without the window.
#include "billing/Pembayaran.h"

#include <QDate>
#include <QSqlDatabase>

namespace Uji {

Billing::HasilPembayaran simpanPembayaran(QSqlDatabase db, const Billing::PembayaranBaru& p,
                                          const QString& operatorNama,
                                          const QDate& hariIni = QDate::currentDate());
Billing::HasilPembayaran ubahPembayaran(QSqlDatabase db, const QString& fakturAsal,
                                        const Billing::BarisPembayaran& baris);

}  // namespace Uji
