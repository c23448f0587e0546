#include "billing/PembayaranCetak.h"

#include "core/Waktu.h"

#include "core/Angka.h"
#include "core/Fungsi.h"

#include <initializer_list>
#include <utility>

namespace Billing {

namespace {

// An amount on the default receipt: the number the text begins with, whole, grouped with ",".
QString uang(const QString& teks) { return localeTetap().toString(Angka::bulat(teks)); }

void tambah(Struk& s, int kolom, const QString& teks) { s.isi.append(ItemStruk{kolom, teks}); }
void garis(Struk& s) { tambah(s, 1, QString(s.panjangGaris, QLatin1Char('-'))); }
// Lines of a label, " = " and a value, each at column 1.
void butir(Struk& s, std::initializer_list<std::pair<const char*, QString>> baris) {
    for (const auto& [label, nilai] : baris) tambah(s, 1, QLatin1String(label) + QStringLiteral(" = ") + nilai);
}

// Shown only when the student has a name.
void blokSiswa(Struk& s, const BarisPembayaran& b) {
    if (b.SiswaNama.trimmed().isEmpty()) return;
    tambah(s, 1, QStringLiteral("Siswa:"));
    tambah(s, 1, b.SiswaKode + QStringLiteral(" - ") + b.SiswaNama);
}

}  // namespace

QString teksTanggal(const QDateTime& d) { return Waktu::tampil(d); }

Struk strukKecil58(const StrukPembayaran& s) {
    const BarisPembayaran& b = s.baris;
    Struk k{QStringLiteral("Pembayaran"), 15, {}};
    // The stored texts as they are, whatever the method.
    butir(k, {{"Faktur", b.Faktur},
              {"Tanggal", teksTanggal(b.Tanggal)},
              {"CaraBayar", b.CaraBayar},
              {"TotalTagihan", b.TotalTagihan},
              {"Bayar", b.Bayar},
              {"Kembali", b.Kembali},
              {"SiswaSaldoBaru", b.SiswaSaldoBaru}});
    garis(k);
    blokSiswa(k, b);
    for (const TagihanDibayar& t : s.tagihan) {
        tambah(k, 1, t.Nama);
        tambah(k, 5, Angka::simpan(t.Jumlah));
        tambah(k, 15, t.AkunKode);
        tambah(k, 30, t.AkunNama);
    }
    tambah(k, 1, QStringLiteral("TotalTagihan"));
    tambah(k, 20, QStringLiteral(":"));
    tambah(k, 25, UangRataKanan(b.TotalTagihan));
    return k;
}

Struk strukKecil(const StrukPembayaran& s) {
    const BarisPembayaran& b = s.baris;
    Struk k{QStringLiteral("PEMBAYARAN TAGIHAN"), 70, {}};
    butir(k, {{"Faktur", b.Faktur}, {"Tanggal", teksTanggal(b.Tanggal)}, {"Operator", s.operatorNama}});
    garis(k);
    blokSiswa(k, b);
    garis(k);
    int i = 0;
    for (const TagihanDibayar& t : s.tagihan) {
        tambah(k, 1, QString::number(++i) + QStringLiteral(". "));
        tambah(k, 5, t.Nama);
        tambah(k, 5, QStringLiteral("Nominal: ") + Angka::simpan(t.Jumlah));
    }
    garis(k);
    butir(k, {{"CaraBayar", b.CaraBayar}, {"TotalTagihan", uang(b.TotalTagihan)}});
    switch (cara(b.CaraBayar)) {
    case Cara::Tunai: butir(k, {{"Bayar", uang(b.Bayar)}, {"Kembali", uang(b.Kembali)}}); break;
    case Cara::Saldo: butir(k, {{"SaldoAwal", uang(b.SiswaSaldo)}, {"SaldoBaru", uang(b.SiswaSaldoBaru)}}); break;
    case Cara::Lain: break;
    }
    garis(k);
    return k;
}

QStringList barisTemplateBawaan() {
    QStringList t{
        QStringLiteral("ini adalah template. Silakan ubah tata letaknya sesuai format html dengan menggunakan "
                       "software pengedit file html tanpa mengubah huruf besar dan kecil"),
        QStringLiteral("Lalu simpan dan berilah nama PembayaranInput.htm <br>Penjelasan ini silakan dihapus. <br>"),
        QStringLiteral("<br><strong>@DGHeader01</strong>"),
        QStringLiteral("<br>@DGHeader02"),
        QStringLiteral("<br>@DGHeader03"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>"),
        QStringLiteral("<strong>PEMBAYARAN</strong>"),
        QStringLiteral("<br>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<table width=\"100%\" border=\"0\">"),
    };
    // One row per column, in the order of the stored row from the number on.
    static const char* const kolom[] = {"Faktur",         "Tanggal",        "CaraBayar",   "TotalTagihan",
                                        "Bayar",          "Kembali",        "SiswaSaldoBaru", "SiswaKode",
                                        "SiswaNama",      "SiswaKelas",     "SiswaAlamat", "SiswaSaldo",
                                        "TagihanKode",    "TagihanNama",    "TagihanAkunKode", "TagihanAkunNama",
                                        "TagihanJumlah"};
    for (const char* k : kolom)
        t << QStringLiteral("<tr><td>%1</td><td>:</td><td>@%1</td></tr>").arg(QLatin1String(k));
    t << QStringLiteral("</table>");
    return t;
}

Transaksi::ModulStruk modulStruk(const StrukPembayaran& s) {
    const Struk sempit = strukKecil58(s);
    const Struk besar = strukKecil(s);
    auto tulis = [](const Struk& k) {
        return [isi = k.isi](Transaksi::Struk& t) {
            for (const ItemStruk& i : isi) t.item(i.kolom, i.teks);
        };
    };
    return {sempit.judul, besar.judul, besar.panjangGaris, tulis(sempit), tulis(besar)};
}

Transaksi::EntriHtml entriHtmlPembayaran() {
    const QStringList baris = barisTemplateBawaan();
    QString bawaan;
    for (const QString& b : baris) bawaan += QStringLiteral("\r\n") + b;
    // The placeholders are those of the template's rows; the entry print puts the longest
    // name in first, so "@SiswaSaldoBaru" is never read as "@SiswaSaldo" followed by "Baru".
    QStringList kolom;
    for (const auto& [nama, nilai] : nilaiPlaceholder(BarisPembayaran{})) kolom << nama.mid(1);
    return {QString::fromLatin1(kTabelCetak), QStringLiteral("Faktur"), kolom, bawaan};
}

QList<QPair<QString, QString>> nilaiPlaceholder(const BarisPembayaran& b) {
    return {
        {QStringLiteral("@SiswaKode"), b.SiswaKode},
        {QStringLiteral("@SiswaNama"), b.SiswaNama},
        {QStringLiteral("@SiswaKelas"), b.SiswaKelas},
        {QStringLiteral("@SiswaAlamat"), b.SiswaAlamat},
        {QStringLiteral("@SiswaSaldoBaru"), b.SiswaSaldoBaru},
        {QStringLiteral("@SiswaSaldo"), b.SiswaSaldo},
        {QStringLiteral("@TagihanKode"), b.TagihanKode},
        {QStringLiteral("@TagihanNama"), b.TagihanNama},
        {QStringLiteral("@TagihanAkunKode"), b.TagihanAkunKode},
        {QStringLiteral("@TagihanAkunNama"), b.TagihanAkunNama},
        {QStringLiteral("@TagihanJumlah"), b.TagihanJumlah},
        {QStringLiteral("@Faktur"), b.Faktur},
        {QStringLiteral("@Tanggal"), teksTanggal(b.Tanggal)},
        {QStringLiteral("@CaraBayar"), b.CaraBayar},
        {QStringLiteral("@TotalTagihan"), b.TotalTagihan},
        {QStringLiteral("@Bayar"), b.Bayar},
        {QStringLiteral("@Kembali"), b.Kembali},
    };
}

}  // namespace Billing
