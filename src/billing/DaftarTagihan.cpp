#include "billing/DaftarTagihan.h"

#include "billing/GenerasiTagihan.h"
#include "billing/InputTagihan.h"
#include "core/Hak.h"
#include "core/Koneksi.h"
#include "platform/Messages.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/KursorTunggu.h"

namespace Billing {

namespace {

const QString kHakTambah = QStringLiteral("TagihanA");

HasilGenerasi jalankan(const Hak::Hak& hak) {
    Jendela::KursorTunggu tunggu;
    return generasiTagihan(Db::koneksi(), hak);
}

void lapor(QWidget* induk, const HasilGenerasi& h) {
    if (h.ok)
        Pesan::info(induk, h.ringkasan());
    else
        Pesan::peringatan(induk, h.ringkasan());
}

}  // namespace

void sinkronisasiTagihan(QWidget* induk) { lapor(induk, jalankan(Hak::hakSaatIni())); }

void generasiSebelumRefresh(QWidget* induk) {
    const Hak::Hak hak = Hak::hakSaatIni();
    if (!hak.boleh(kHakTambah)) return;
    const HasilGenerasi h = jalankan(hak);
    // A run that found every bill in place needs no word: the refill shows the list.
    if (!h.ok || h.ditambah > 0 || h.akunDitolak > 0) lapor(induk, h);
}

const Transaksi::DeskriptorDaftar& daftarTagihan() {
    static const Transaksi::DeskriptorDaftar d = [] {
        Transaksi::DeskriptorDaftar x;
        x.namaJendela = QStringLiteral("BgTagihan");
        x.judul = QStringLiteral("Tagihan");
        x.tabel = QStringLiteral("Tagihan");
        x.kunci = QStringLiteral("Kode");
        x.kolom = {"Kode",     "Nama",      "Kelas",     "AkunKode", "AkunNama", "Kategori", "SiswaKode",   "SiswaNama",
                   "Jumlah",   "Dibayar",   "Kurang",    "Status",   "TglJT",    "TglLunas", "TahunAjaran", "Tanggal"};
        x.prefixNomor = {QStringLiteral("TAG-")};
        x.kolomTanggal = {"TglJT", "TglLunas", "Tanggal"};
        x.kolomRentang = QStringLiteral("Tanggal");
        x.rentangMundur = 365;
        x.rentangMaju = 365;
        for (const char* k : {"Kelas", "AkunKode", "Kategori", "SiswaKode", "Jumlah", "Status", "TahunAjaran"})
            x.filter.append({QLatin1String(k), QLatin1String(k)});
        x.total = {{QStringLiteral("TotalJumlah"), QStringLiteral("Jumlah")},
                   {QStringLiteral("TotalDibayar"), QStringLiteral("Dibayar")},
                   {QStringLiteral("TotalKurang"), QStringLiteral("Kurang")}};
        // The three dates take no part in the search.
        x.kolomCari = {"Kode",    "Nama",   "Kelas",  "AkunKode", "AkunNama", "Kategori",   "SiswaKode",
                       "SiswaNama", "Jumlah", "Dibayar", "Kurang", "Status",  "TahunAjaran"};
        x.kolomEksportSemua = x.kolom.mid(0, 8);
        x.awalanHak = QStringLiteral("Tagihan");
        x.jumlahKolomHapus = 8;
        x.buatInput = &bukaInputTagihan;
        x.tombol = {{QStringLiteral("CmdSinkronisasiTagihan"), QStringLiteral("Sinkronisasi Tagihan"),
                     QStringLiteral("Setelah memasukkan data akun dan akun tagihan agar masuk ke menu tagihan, "
                                    "klik tombol ini."),
                     QColor(80, 153, 233), QRect(5760, 960, 1815, 375),
                     [](Transaksi::JendelaDaftar& w) { sinkronisasiTagihan(&w); }}};
        x.sebelumRefresh = [](Transaksi::JendelaDaftar& w) { generasiSebelumRefresh(&w); };
        return x;
    }();
    return d;
}

}  // namespace Billing
