#include "billing/PembayaranCetak.h"

#include "core/Angka.h"
#include "core/Waktu.h"

#include <QStringList>

namespace Billing {

namespace {

constexpr const char* kTabel = "Pembayaran";

void sempit(Transaksi::Struk& k, const StrukPembayaran& s) {
    const BarisPembayaran& b = s.baris;
    // The stored texts as they are, whatever the method.
    k.baris(QStringLiteral("Faktur"), b.Faktur);
    k.baris(QStringLiteral("Tanggal"), Waktu::tampil(b.Tanggal));
    k.baris(QStringLiteral("CaraBayar"), b.CaraBayar);
    k.baris(QStringLiteral("TotalTagihan"), b.TotalTagihan);
    k.baris(QStringLiteral("Bayar"), b.Bayar);
    k.baris(QStringLiteral("Kembali"), b.Kembali);
    k.baris(QStringLiteral("SiswaSaldoBaru"), b.SiswaSaldoBaru);
    k.garis();
    k.siswa(b.SiswaKode, b.SiswaNama);
    QList<QStringList> detail;
    for (const TagihanDibayar& t : s.tagihan)
        detail.append({QString(), t.Kode, t.Nama, Angka::simpan(t.Jumlah), t.AkunKode, t.AkunNama});
    k.detailSempit(detail);
    k.total(QStringLiteral("TotalTagihan"), b.TotalTagihan);
}

void lebar(Transaksi::Struk& k, const StrukPembayaran& s) {
    using Transaksi::uangLebar;
    const BarisPembayaran& b = s.baris;
    k.baris(QStringLiteral("Faktur"), b.Faktur);
    k.baris(QStringLiteral("Tanggal"), Waktu::tampil(b.Tanggal));
    k.baris(QStringLiteral("Operator"), s.operatorNama);
    k.garis();
    k.siswa(b.SiswaKode, b.SiswaNama);
    k.garis();
    int i = 0;
    for (const TagihanDibayar& t : s.tagihan) {
        k.item(1, QString::number(++i) + QStringLiteral(". "));
        k.item(5, t.Nama);
        k.item(5, QStringLiteral("Nominal: ") + Angka::simpan(t.Jumlah));
    }
    k.garis();
    k.baris(QStringLiteral("CaraBayar"), b.CaraBayar);
    k.baris(QStringLiteral("TotalTagihan"), uangLebar(b.TotalTagihan));
    switch (cara(b.CaraBayar)) {
    case Cara::Tunai:
        k.baris(QStringLiteral("Bayar"), uangLebar(b.Bayar));
        k.baris(QStringLiteral("Kembali"), uangLebar(b.Kembali));
        break;
    case Cara::Saldo:
        k.baris(QStringLiteral("SaldoAwal"), uangLebar(b.SiswaSaldo));
        k.baris(QStringLiteral("SaldoBaru"), uangLebar(b.SiswaSaldoBaru));
        break;
    case Cara::Lain:
        break;
    }
    k.garis();
}

}  // namespace

Transaksi::ModulStruk modulStruk(const StrukPembayaran& s) {
    Transaksi::ModulStruk m;
    m.judulSempit = QString::fromLatin1(kTabel);
    m.judulBesar = QStringLiteral("PEMBAYARAN TAGIHAN");
    m.garisBesar = 70;
    m.isiSempit = [s](Transaksi::Struk& k) { sempit(k, s); };
    m.isiBesar = [s](Transaksi::Struk& k) { lebar(k, s); };
    return m;
}

Transaksi::EntriHtml entriHtmlPembayaran() {
    // The template's rows follow the stored row from the number on.
    static const QStringList template_ = {"Faktur",      "Tanggal",     "CaraBayar",      "TotalTagihan",    "Bayar",
                                          "Kembali",     "SiswaSaldoBaru", "SiswaKode",    "SiswaNama",       "SiswaKelas",
                                          "SiswaAlamat", "SiswaSaldo",  "TagihanKode",    "TagihanNama",     "TagihanAkunKode",
                                          "TagihanAkunNama", "TagihanJumlah"};
    const QString tabel = QString::fromLatin1(kTabel);
    return {tabel, QStringLiteral("Faktur"), template_, Transaksi::TemplateHTML(tabel, template_)};
}

}  // namespace Billing
