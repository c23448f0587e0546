#include "testsupport/PembayaranUji.h"

#include "core/UnitKerja.h"

namespace Uji {

namespace {

// Runs a save of the caller's unit in a unit of its own and commits it; a refused COMMIT
// reports its cause, and what was settled is kept only when everything was stored.
template <typename Simpan>
Billing::HasilPembayaran dalamUnitSendiri(QSqlDatabase db, Simpan simpan) {
    QList<Billing::TagihanDibayar> dibayar;
    Billing::HasilPembayaran h = Db::dalamUnit<Billing::HasilPembayaran>(
        std::move(db), [&](Db::UnitKerja& unit, Billing::BarisPembayaran* baris, QString* kolom) {
            const Billing::HasilPembayaran r = simpan(unit);
            *baris = r.baris;
            *kolom = r.kolom;
            dibayar = r.tagihan;
            return r.ok;
        });
    if (h.ok) h.tagihan = dibayar;
    return h;
}

}  // namespace

Billing::HasilPembayaran simpanPembayaran(QSqlDatabase db, const Billing::PembayaranBaru& p,
                                          const QString& operatorNama, const QDate& hariIni) {
    return dalamUnitSendiri(db, [&](Db::UnitKerja& unit) {
        return Billing::simpanPembayaran(unit, p, operatorNama, hariIni);
    });
}

Billing::HasilPembayaran ubahPembayaran(QSqlDatabase db, const QString& fakturAsal,
                                        const Billing::BarisPembayaran& baris) {
    return dalamUnitSendiri(db, [&](Db::UnitKerja& unit) { return Billing::ubahPembayaran(unit, fakturAsal, baris); });
}

}  // namespace Uji
