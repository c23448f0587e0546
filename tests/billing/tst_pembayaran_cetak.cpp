// What a payment prints: its part of the narrow and default receipts (bills, the cash or
// savings block), the default HTML entry template and the values of its placeholders.
#include "billing/PembayaranCetak.h"
#include "platform/Printer.h"

#include <QtTest>
#include <algorithm>

class TestPembayaranCetak : public QObject {
    Q_OBJECT
private slots:
    void struk_data();
    void struk();
    void templateBawaan();
    void placeholder();
};

namespace {

Billing::StrukPembayaran contoh(const QString& cara, int jumlahTagihan, const QString& nama) {
    Billing::StrukPembayaran s;
    Billing::BarisPembayaran& b = s.baris;
    b.Faktur = "PEM-1";
    b.Tanggal = QDateTime(QDate(2024, 7, 15), QTime(8, 5));
    b.SiswaKode = "S001";
    b.SiswaNama = nama;
    b.SiswaSaldo = "2000000";
    b.CaraBayar = cara;
    b.TotalTagihan = "1500000";
    if (cara == "TUNAI") {
        b.Bayar = "1525000";
        b.Kembali = "25000";
    } else {
        b.SiswaSaldoBaru = "500000";
    }
    const QList<Billing::TagihanDibayar> semua{{"B1", "Spp Juli", 750000, "SPP", "Spp"},
                                               {"B2", "Seragam", 750000, "SRG", "Seragam"}};
    s.tagihan = semua.mid(0, jumlahTagihan);
    s.operatorNama = "admin";
    return s;
}

// The items as the printer lays them out, one character per column.
QStringList tata(const Billing::Struk& s) {
    Cetak::Dokumen dok;
    for (const auto& i : s.isi) dok.append(Cetak::Item{"Arial", 7, i.tebal, i.garisBawah, i.kolom, i.teks});
    return Cetak::barisTeks(dok);
}

}  // namespace

void TestPembayaranCetak::struk_data() {
    QTest::addColumn<bool>("sempit");
    QTest::addColumn<QString>("cara");
    QTest::addColumn<int>("jumlahTagihan");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QStringList>("baris");
    const QString g70(70, '-');
    const QStringList kepalaLebar{"Faktur = PEM-1", "Tanggal = 7/15/2024 8:05:00 AM", "Operator = admin", g70,
                                  "Siswa:", "S001 - Ani", g70};
    const QStringList tagihanLebar{"1.  Spp Juli", "    Nominal: 750000", "2.  Seragam", "    Nominal: 750000", g70};
    QTest::newRow("sempit tunai")
        << true << "TUNAI" << 2 << "Ani"
        << QStringList{"Faktur = PEM-1", "Tanggal = 7/15/2024 8:05:00 AM", "CaraBayar = TUNAI",
                       "TotalTagihan = 1500000", "Bayar = 1525000", "Kembali = 25000", "SiswaSaldoBaru = ",
                       "---------------", "Siswa:", "S001 - Ani", "Spp Juli", "    750000    SPP            Spp",
                       "Seragam", "    750000    SRG            Seragam", "TotalTagihan       :     1.500.000"};
    QTest::newRow("sempit saldo, nama kosong")
        << true << "SALDO" << 0 << "  "
        << QStringList{"Faktur = PEM-1", "Tanggal = 7/15/2024 8:05:00 AM", "CaraBayar = SALDO",
                       "TotalTagihan = 1500000", "Bayar = ", "Kembali = ", "SiswaSaldoBaru = 500000",
                       "---------------", "TotalTagihan       :     1.500.000"};
    QTest::newRow("lebar tunai") << false << "TUNAI" << 2 << "Ani"
                                 << kepalaLebar + tagihanLebar +
                                        QStringList{"CaraBayar = TUNAI", "TotalTagihan = 1,500,000",
                                                    "Bayar = 1,525,000", "Kembali = 25,000", g70};
    QTest::newRow("lebar saldo") << false << "SALDO" << 2 << "Ani"
                                 << kepalaLebar + tagihanLebar +
                                        QStringList{"CaraBayar = SALDO", "TotalTagihan = 1,500,000",
                                                    "SaldoAwal = 2,000,000", "SaldoBaru = 500,000", g70};
    QTest::newRow("lebar tanpa tagihan, cara lain, nama kosong")
        << false << "KREDIT" << 0 << " "
        << QStringList{"Faktur = PEM-1", "Tanggal = 7/15/2024 8:05:00 AM", "Operator = admin", g70, g70, g70,
                       "CaraBayar = KREDIT", "TotalTagihan = 1,500,000", g70};
}

void TestPembayaranCetak::struk() {
    QFETCH(bool, sempit);
    QFETCH(QString, cara);
    QFETCH(int, jumlahTagihan);
    QFETCH(QString, nama);
    QFETCH(QStringList, baris);
    const auto s = contoh(cara, jumlahTagihan, nama);
    const Billing::Struk k = sempit ? Billing::strukKecil58(s) : Billing::strukKecil(s);
    QCOMPARE(k.judul, QString(sempit ? "Pembayaran" : "PEMBAYARAN TAGIHAN"));
    QCOMPARE(k.panjangGaris, sempit ? 15 : 70);
    QCOMPARE(tata(k), baris);
}

void TestPembayaranCetak::templateBawaan() {
    const QStringList t = Billing::barisTemplateBawaan();
    QCOMPARE(t.size(), 29);
    QCOMPARE(t[1], QString("Lalu simpan dan berilah nama PembayaranInput.htm <br>Penjelasan ini silakan dihapus. <br>"));
    QCOMPARE(t[7], QString("<strong>PEMBAYARAN</strong>"));
    QCOMPARE(t[10], QString("<table width=\"100%\" border=\"0\">"));
    QCOMPARE(t[11], QString("<tr><td>Faktur</td><td>:</td><td>@Faktur</td></tr>"));
    QCOMPARE(t[17], QString("<tr><td>SiswaSaldoBaru</td><td>:</td><td>@SiswaSaldoBaru</td></tr>"));
    QCOMPARE(t[22], QString("<tr><td>SiswaSaldo</td><td>:</td><td>@SiswaSaldo</td></tr>"));
    QCOMPARE(t[27], QString("<tr><td>TagihanJumlah</td><td>:</td><td>@TagihanJumlah</td></tr>"));
    QCOMPARE(t[28], QString("</table>"));
}

void TestPembayaranCetak::placeholder() {
    auto s = contoh("SALDO", 0, "Ani");
    s.baris.TagihanKode = "B7";
    s.baris.TagihanAkunKode = "SPP";
    const auto nilai = Billing::nilaiPlaceholder(s.baris);
    QStringList nama;
    for (const auto& n : nilai) nama << n.first;
    QCOMPARE(nama, QStringList({"@SiswaKode", "@SiswaNama", "@SiswaKelas", "@SiswaAlamat", "@SiswaSaldoBaru",
                                "@SiswaSaldo", "@TagihanKode", "@TagihanNama", "@TagihanAkunKode",
                                "@TagihanAkunNama", "@TagihanJumlah", "@Faktur", "@Tanggal", "@CaraBayar",
                                "@TotalTagihan", "@Bayar", "@Kembali"}));

    // In the given order, and longest name first as the entry print replaces them, each
    // placeholder takes its own column.
    const QString templat = "@SiswaSaldoBaru/@SiswaSaldo/@CaraBayar/@Bayar/@TagihanAkunKode/@TagihanKode/@Tanggal";
    const QString harap = "500000/2000000/SALDO//SPP/B7/7/15/2024 8:05:00 AM";
    QString urut = templat;
    for (const auto& n : nilai) urut.replace(n.first, n.second);
    QCOMPARE(urut, harap);
    auto panjangDulu = nilai;
    std::stable_sort(panjangDulu.begin(), panjangDulu.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    QString panjang = templat;
    for (const auto& n : panjangDulu) panjang.replace(n.first, n.second);
    QCOMPARE(panjang, harap);

    s.baris.Tanggal = QDateTime(QDate(2024, 12, 1), QTime(0, 0));
    QCOMPARE(Billing::nilaiPlaceholder(s.baris)[12].second, QString("12/1/2024"));
}

QTEST_GUILESS_MAIN(TestPembayaranCetak)
#include "tst_pembayaran_cetak.moc"
