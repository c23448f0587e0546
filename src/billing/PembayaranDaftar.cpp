/*
 * Builds the payments list's descriptor once: the Pembayaran table keyed by Faktur, its shown,
 * search and export columns, numbers prefixed "PEM-", a 30-day range on Tanggal, the filters, a
 * total of TotalTagihan, and bukaInputPembayaran to open a payment.
 */
#include "billing/PembayaranDaftar.h"

#include "billing/PembayaranInput.h"
#include "core/Schema.h"

namespace Billing {

const Transaksi::DeskriptorDaftar& daftarPembayaran() {
    // The lambda runs on the first call only; every later call returns a reference to the same
    // object.
    static const Transaksi::DeskriptorDaftar d = [] {
        Transaksi::DeskriptorDaftar x;
        namespace P = Schema::Pembayaran;
        const Schema::Tabel& tabel = Schema::tabel(QString::fromLatin1(P::namaTabel));
        x.namaJendela = QStringLiteral("BhPembayaran");
        x.judul = QStringLiteral("Pembayaran");
        x.tabel = P::namaTabel;
        x.kunci = P::Faktur;
        x.kolom = {P::Faktur, P::Tanggal, P::CaraBayar, P::TotalTagihan, P::Bayar, P::Kembali, P::SiswaSaldoBaru};
        x.prefixNomor = {QStringLiteral("PEM-")};
        x.kolomTanggal = tabel.namaKolom(Schema::Tipe::TanggalWaktu);
        x.kolomRentang = P::Tanggal;
        x.rentangMundur = 30;
        // A chosen student or bill narrows the list too; the report names the method alone.
        x.filter = {{P::SiswaKode, QStringLiteral("Siswa Kode"), false},
                    {P::TagihanKode, QStringLiteral("Tagihan Kode"), false},
                    {P::CaraBayar, QStringLiteral("CaraBayar")}};
        x.total = {{QStringLiteral("TotalTagihan"), P::TotalTagihan}};
        // The date, the student and the bill take no part in the search.
        x.kolomCari = {P::Faktur, P::CaraBayar, P::TotalTagihan, P::Bayar, P::Kembali, P::SiswaSaldoBaru};
        x.kolomEksportSemua = tabel.namaKolom();
        x.awalanHak = QStringLiteral("Pembayaran");
        x.jumlahKolomHapus = 8;
        x.teksTambah = QStringLiteral("Input Transaksi Pembayaran Baru");
        x.lebarTambah = 4935;
        // Called with an empty key it opens a new payment; with a key it reads the stored row and,
        // when that fails, warns and opens nothing.
        x.buatInput = &bukaInputPembayaran;
        return x;
    }();
    return d;
}

}  // namespace Billing
