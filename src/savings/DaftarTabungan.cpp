/*
 * Builds each savings kind's list descriptor once through untukJenis, from the kind's names,
 * number prefix and table.
 */
#include "savings/DaftarTabungan.h"

#include "savings/InputTabungan.h"
#include "savings/Tabungan.h"

using namespace Transaksi;

namespace Tabungan {

namespace {

DeskriptorDaftar buat(const Jenis& j) {
    DeskriptorDaftar d;
    d.namaJendela = j.namaList;
    d.judul = j.tabel;
    d.tabel = j.tabel;
    d.kunci = Kolom::Faktur;
    d.kolom = {Kolom::Faktur, Kolom::Tanggal, Kolom::Nominal, Kolom::SiswaSaldoBaru, Kolom::Operator};
    d.prefixNomor = {j.prefixNomor};
    // The date column is the one the schema reports for the table's date-time type.
    d.kolomTanggal = Schema::tabel(j.tabel).namaKolom(Schema::Tipe::TanggalWaktu);
    d.kolomRentang = Kolom::Tanggal;
    d.rentangMundur = 30;
    d.rentangMaju = 0;
    // The list does not show the student; its report names no filter.
    d.filter = {{Kolom::SiswaKode, QStringLiteral("Siswa Kode"), false}};
    d.total = {{QStringLiteral("TotalNominal"), Kolom::Nominal}};
    d.kolomCari = {Kolom::Faktur, Kolom::Nominal, Kolom::SiswaSaldoBaru, Kolom::Operator};
    d.kolomEksportSemua = kolom();
    d.awalanHak = j.tabel;
    d.jumlahKolomHapus = 8;
    d.teksTambah = j.captionTambah();
    d.lebarTambah = 4935;
    // The captured pointer refers to the function-local static returned by tambahSaldo() or
    // tarikSaldo(), so it stays valid for as long as the descriptor lives.
    d.buatInput = [pj = &j](QWidget* pemilik, const QString& kunciLama) { return bukaInput(*pj, pemilik, kunciLama); };
    return d;
}

}  // namespace

const DeskriptorDaftar& deskriptorDaftar(const Jenis& j) { return untukJenis<buat>(j); }

}  // namespace Tabungan
