#include "billing/PembayaranDaftar.h"

#include "billing/PembayaranInput.h"

namespace Billing {

const Transaksi::DeskriptorDaftar& daftarPembayaran() {
    static const Transaksi::DeskriptorDaftar d = [] {
        Transaksi::DeskriptorDaftar x;
        x.namaJendela = QStringLiteral("BhPembayaran");
        x.judul = QStringLiteral("Pembayaran");
        x.tabel = QStringLiteral("Pembayaran");
        x.kunci = QStringLiteral("Faktur");
        x.kolom = {"Faktur", "Tanggal", "CaraBayar", "TotalTagihan", "Bayar", "Kembali", "SiswaSaldoBaru"};
        x.prefixNomor = {QStringLiteral("PEM-")};
        x.kolomTanggal = {"Tanggal"};
        x.kolomRentang = QStringLiteral("Tanggal");
        x.rentangMundur = 30;
        // A chosen student or bill narrows the list too; the report names the method alone.
        x.filter = {{QStringLiteral("SiswaKode"), QStringLiteral("Siswa Kode"), false},
                    {QStringLiteral("TagihanKode"), QStringLiteral("Tagihan Kode"), false},
                    {QStringLiteral("CaraBayar"), QStringLiteral("CaraBayar")}};
        x.total = {{QStringLiteral("TotalTagihan"), QStringLiteral("TotalTagihan")}};
        // The date, the student and the bill take no part in the search.
        x.kolomCari = {"Faktur", "CaraBayar", "TotalTagihan", "Bayar", "Kembali", "SiswaSaldoBaru"};
        x.kolomEksportSemua = {"SiswaKode",       "SiswaNama",       "SiswaKelas",    "SiswaAlamat", "SiswaSaldo",
                               "TagihanKode",     "TagihanNama",     "TagihanAkunKode", "TagihanAkunNama",
                               "TagihanJumlah",   "Faktur",          "Tanggal",       "CaraBayar",   "TotalTagihan",
                               "Bayar",           "Kembali",         "SiswaSaldoBaru"};
        x.awalanHak = QStringLiteral("Pembayaran");
        x.jumlahKolomHapus = 8;
        x.teksTambah = QStringLiteral("Input Transaksi Pembayaran Baru");
        x.lebarTambah = 4935;
        x.buatInput = &bukaInputPembayaran;
        return x;
    }();
    return d;
}

}  // namespace Billing
