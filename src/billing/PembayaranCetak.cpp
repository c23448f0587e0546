/*
 * Turns a stored payment and its settled bills into a receipt printout, in two layouts and an HTML
 * entry. modulStruk hands the printer both layouts as callbacks; sempit lists the stored columns
 * under their own names, while lebar formats the amounts and shows only the lines of the payment's
 * method. entriHtmlPembayaran builds the table's HTML template once and reuses it on later calls.
 */
#include "billing/PembayaranCetak.h"

#include "core/Angka.h"
#include "core/Schema.h"
#include "core/Waktu.h"

#include <QStringList>

namespace Billing {

namespace {

namespace P = Schema::Pembayaran;

// A line of the receipt that shows a stored column, labelled with the column's name.
void kolom(Transaksi::Struk& k, const char* nama, const QString& isi) { k.baris(QString::fromLatin1(nama), isi); }

// Every amount column is printed whatever the method, so a cash receipt shows an empty
// SiswaSaldoBaru line and a savings receipt shows empty Bayar and Kembali lines.
void sempit(Transaksi::Struk& k, const StrukPembayaran& s) {
    const BarisPembayaran& b = s.baris;
    // The stored texts as they are, whatever the method.
    kolom(k, P::Faktur, b.Faktur);
    kolom(k, P::Tanggal, Waktu::tampil(b.Tanggal));
    kolom(k, P::CaraBayar, b.CaraBayar);
    kolom(k, P::TotalTagihan, b.TotalTagihan);
    kolom(k, P::Bayar, b.Bayar);
    kolom(k, P::Kembali, b.Kembali);
    kolom(k, P::SiswaSaldoBaru, b.SiswaSaldoBaru);
    k.garis();
    k.siswa(b.SiswaKode, b.SiswaNama);
    QList<QStringList> detail;
    for (const TagihanDibayar& t : s.tagihan)
        detail.append({QString(), t.Kode, t.Nama, Angka::simpan(t.Jumlah), t.AkunKode, t.AkunNama});
    k.detailSempit(detail);
    k.total(QString::fromLatin1(P::TotalTagihan), b.TotalTagihan);
}

void lebar(Transaksi::Struk& k, const StrukPembayaran& s) {
    using Transaksi::uangLebar;
    const BarisPembayaran& b = s.baris;
    kolom(k, P::Faktur, b.Faktur);
    kolom(k, P::Tanggal, Waktu::tampil(b.Tanggal));
    k.baris(QStringLiteral("Operator"), s.operatorNama);
    k.garis();
    k.siswa(b.SiswaKode, b.SiswaNama);
    k.garis();
    int i = 0;
    for (const TagihanDibayar& t : s.tagihan) {
        // The bills are numbered from 1 in list order, so the second bill gets "2. ".
        k.item(1, QString::number(++i) + QStringLiteral(". "));
        k.item(5, t.Nama);
        k.item(5, QStringLiteral("Nominal: ") + Angka::simpan(t.Jumlah));
    }
    k.garis();
    kolom(k, P::CaraBayar, b.CaraBayar);
    kolom(k, P::TotalTagihan, uangLebar(b.TotalTagihan));
    // The method is read again from the stored text; a value other than TUNAI or SALDO prints
    // neither the cash nor the balance lines.
    switch (cara(b.CaraBayar)) {
    case Cara::Tunai:
        kolom(k, P::Bayar, uangLebar(b.Bayar));
        kolom(k, P::Kembali, uangLebar(b.Kembali));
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
    m.tabel = m.judulSempit = QString::fromLatin1(P::namaTabel);
    m.judulBesar = QStringLiteral("PEMBAYARAN TAGIHAN");
    m.garisBesar = 70;
    // The receipt data is copied into each callback, so the module stays usable after the caller's
    // StrukPembayaran is gone.
    m.isiSempit = [s](Transaksi::Struk& k) { sempit(k, s); };
    m.isiBesar = [s](Transaksi::Struk& k) { lebar(k, s); };
    return m;
}

Transaksi::EntriHtml entriHtmlPembayaran() {
    // The template's rows follow the stored row from the number on, then the columns before it.
    static const QStringList template_ = [] {
        const QStringList k = Schema::tabel(QString::fromLatin1(P::namaTabel)).namaKolom();
        const qsizetype nomor = k.indexOf(QLatin1String(P::Faktur));
        // Columns [A, B, Faktur, C] give [Faktur, C, A, B].
        return k.mid(nomor) + k.mid(0, nomor);
    }();
    const QString tabel = QString::fromLatin1(P::namaTabel);
    return {tabel, QString::fromLatin1(P::Faktur), template_, Transaksi::TemplateHTML(tabel, template_)};
}

}  // namespace Billing
