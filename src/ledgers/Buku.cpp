#include "ledgers/Buku.h"

namespace Ledger {

namespace {

const QString kFaktur = QStringLiteral("Faktur");

// What both lists share: numbered rows by `Faktur`, the range over `Tanggal`, the search over
// every column but the date, the whole-table export without `Operator`.
Daftar daftarDasar(const Buku& b, const QStringList& tampil, const QStringList& filter, const QStringList& total) {
    Daftar d;
    d.deskripsi.tabel = b.tabel;
    d.deskripsi.kunci = kFaktur;
    d.deskripsi.urut = {kFaktur};
    d.deskripsi.kolom = tampil;
    d.deskripsi.filter = filter;
    d.deskripsi.cari = b.kolom;
    d.deskripsi.cari.removeAll(QStringLiteral("Tanggal"));
    d.deskripsi.kolomTanggal = QStringLiteral("Tanggal");
    d.deskripsi.total = total;
    for (const QString& t : total) d.labelTotal << QStringLiteral("Total") + t;
    d.kolomEksportSemua = b.kolom;
    d.kolomEksportSemua.removeAll(QStringLiteral("Operator"));
    d.judul = b.tabel;
    d.judulLaporan = b.tabel.toUpper();
    d.fileHtml = b.tabel + QStringLiteral(".htm");
    return d;
}

}  // namespace

const Buku& jurnal() {
    static const Buku b = [] {
        Buku x;
        x.tabel = QStringLiteral("Jurnal");
        x.tabelNomor = NomorFaktur::Tabel::Jurnal;
        x.label = QStringLiteral("jurnal");
        x.namaList = QStringLiteral("BlJurnal");
        x.namaInput = QStringLiteral("BlJurnalInput");
        x.namaKategori = QStringLiteral("BlJurnalKategori");
        x.prefixNomor = QStringLiteral("JUR-");
        x.kolom = {kFaktur,
                   QStringLiteral("Tanggal"),
                   QStringLiteral("Keterangan"),
                   QStringLiteral("Nominal"),
                   QStringLiteral("TagihanKode"),
                   QStringLiteral("TagihanNama"),
                   QStringLiteral("SiswaKode"),
                   QStringLiteral("SiswaNama"),
                   QStringLiteral("Operator")};
        x.kolomUang = {QStringLiteral("Nominal")};
        x.kolomLookup = {QStringLiteral("Keterangan"), QStringLiteral("TagihanKode"), QStringLiteral("TagihanNama"),
                         QStringLiteral("SiswaKode")};
        x.lebarKotak = {{QStringLiteral("Nominal"), 2655}};
        x.daftar = daftarDasar(x,
                               {kFaktur, QStringLiteral("Tanggal"), QStringLiteral("Keterangan"), QStringLiteral("Nominal"),
                                QStringLiteral("SiswaKode"), QStringLiteral("SiswaNama"), QStringLiteral("Operator")},
                               {QStringLiteral("Keterangan"), QStringLiteral("Nominal"), QStringLiteral("TagihanKode"),
                                QStringLiteral("TagihanNama"), QStringLiteral("SiswaKode")},
                               x.kolomUang);
        return x;
    }();
    return b;
}

const Buku& cashFlow() {
    static const Buku b = [] {
        Buku x;
        x.tabel = QStringLiteral("CashFlow");
        x.tabelNomor = NomorFaktur::Tabel::CashFlow;
        x.label = QStringLiteral("cash flow");
        x.namaList = QStringLiteral("BmCashFlow");
        x.namaInput = QStringLiteral("BmCashFlowInput");
        x.namaKategori = QStringLiteral("BmCashFlowKategori");
        x.prefixNomor = QStringLiteral("CAS-");
        x.kolom = {kFaktur,
                   QStringLiteral("Tanggal"),
                   QStringLiteral("Keterangan"),
                   QStringLiteral("KasMasuk"),
                   QStringLiteral("KasKeluar"),
                   QStringLiteral("PihakKode"),
                   QStringLiteral("PihakNama"),
                   QStringLiteral("Kategori"),
                   QStringLiteral("Operator")};
        x.kolomUang = {QStringLiteral("KasMasuk"), QStringLiteral("KasKeluar")};
        x.kolomLookup = {QStringLiteral("PihakKode"), QStringLiteral("PihakNama"), QStringLiteral("Kategori"),
                         QStringLiteral("Operator")};
        x.lebarKotak = {{kFaktur, 4095}, {QStringLiteral("Tanggal"), 2175}, {QStringLiteral("KasMasuk"), 2175},
                        {QStringLiteral("KasKeluar"), 2175}};
        // Every column is shown; no balance is worked out.
        x.daftar = daftarDasar(x, x.kolom,
                               {QStringLiteral("PihakKode"), QStringLiteral("PihakNama"), QStringLiteral("Kategori"),
                                QStringLiteral("Operator")},
                               x.kolomUang);
        return x;
    }();
    return b;
}

}  // namespace Ledger
