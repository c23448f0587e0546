/*
 * Describes the two ledgers, jurnal and cashFlow, as Buku records built once, on the first call of
 * their accessor, and kept in function statics. Each fills in its table, its number table, its
 * window names, its number prefix, its money and lookup columns and its box widths. It then passes
 * itself to daftarDasar, which derives the list settings every ledger list shares from the table's
 * columns. Callers get a const reference, so the records are never changed after they are built.
 */
#include "ledgers/Buku.h"

namespace Ledger {

namespace {

namespace B = KolomBersama;

// What both lists share: numbered rows by `Faktur`, the range over `Tanggal`, the search over
// every column but the date, the whole-table export without `Operator`.
Daftar daftarDasar(const Buku& b, const QStringList& tampil, const QStringList& filter, const QStringList& total) {
    Daftar d;
    d.deskripsi.tabel = b.tabel;
    d.deskripsi.kunci = B::Faktur;
    d.deskripsi.urut = {B::Faktur};
    d.deskripsi.kolom = tampil;
    d.deskripsi.filter = filter;
    d.deskripsi.cari = b.kolom;
    // The date is left out of the search because kolomTanggal already filters it by range.
    d.deskripsi.cari.removeAll(B::Tanggal);
    d.deskripsi.kolomTanggal = B::Tanggal;
    d.deskripsi.total = total;
    // Each total column gets a label of "Total" followed by its name, so Nominal becomes
    // "TotalNominal".
    for (const QString& t : total) d.labelTotal << QStringLiteral("Total") + t;
    d.kolomEksportSemua = b.kolom;
    d.kolomEksportSemua.removeAll(B::Operator);
    d.judul = b.tabel;
    d.judulLaporan = b.tabel.toUpper();
    d.fileHtml = b.tabel + QStringLiteral(".htm");
    return d;
}

}  // namespace

const Buku& jurnal() {
    static const Buku b = [] {
        namespace J = Schema::Jurnal;
        Buku x;
        x.tabel = QString::fromLatin1(J::namaTabel);
        x.tabelNomor = NomorFaktur::Tabel::Jurnal;
        x.label = QStringLiteral("jurnal");
        x.namaList = QStringLiteral("BlJurnal");
        x.namaInput = QStringLiteral("BlJurnalInput");
        x.namaKategori = QStringLiteral("BlJurnalKategori");
        x.prefixNomor = QStringLiteral("JUR-");
        // The columns come from the schema's table definition, so the searched and exported
        // columns follow it.
        x.kolom = Schema::tabel(x.tabel).namaKolom();
        x.kolomUang = {J::Nominal};
        x.kolomLookup = {J::Keterangan, J::TagihanKode, J::TagihanNama, J::SiswaKode};
        x.lebarKotak = {{J::Nominal, 2655}};
        x.daftar = daftarDasar(
            x, {J::Faktur, J::Tanggal, J::Keterangan, J::Nominal, J::SiswaKode, J::SiswaNama, J::Operator},
            {J::Keterangan, J::Nominal, J::TagihanKode, J::TagihanNama, J::SiswaKode}, x.kolomUang);
        return x;
    }();
    return b;
}

const Buku& cashFlow() {
    static const Buku b = [] {
        namespace C = Schema::CashFlow;
        Buku x;
        x.tabel = QString::fromLatin1(C::namaTabel);
        x.tabelNomor = NomorFaktur::Tabel::CashFlow;
        x.label = QStringLiteral("cash flow");
        x.namaList = QStringLiteral("BmCashFlow");
        x.namaInput = QStringLiteral("BmCashFlowInput");
        x.namaKategori = QStringLiteral("BmCashFlowKategori");
        x.prefixNomor = QStringLiteral("CAS-");
        x.kolom = Schema::tabel(x.tabel).namaKolom();
        x.kolomUang = {C::KasMasuk, C::KasKeluar};
        x.kolomLookup = {C::PihakKode, C::PihakNama, C::Kategori, C::Operator};
        x.lebarKotak = {{C::Faktur, 4095}, {C::Tanggal, 2175}, {C::KasMasuk, 2175}, {C::KasKeluar, 2175}};
        // Every column is shown; no balance is worked out.
        x.daftar = daftarDasar(x, x.kolom, {C::PihakKode, C::PihakNama, C::Kategori, C::Operator}, x.kolomUang);
        return x;
    }();
    return b;
}

}  // namespace Ledger
