// What a payment prints, read from the printer double through the shared receipt print: its
// part of the narrow and default receipts (bills, the cash or savings block); the default HTML
// entry template, and the entry print of a stored payment with every placeholder in its place.
#include "billing/PembayaranCetak.h"
#include "core/AppState.h"
#include "core/Berkas.h"
#include "platform/Printer.h"
#include "testsupport/Fixture.h"

#include <QDir>
#include <QtTest>

// Checks printed receipts against the printer double held by the fixture, and the HTML entry
// print.
class TestPembayaranCetak : public QObject {
    Q_OBJECT
private slots:
    void struk_data();
    void struk();
    void templateBawaan();
    void placeholder();
};

namespace {

// Receipt data for PEM-1. Cash gets Bayar 1525000 and Kembali 25000 (1525000 - 1500000); any other
// method gets SiswaSaldoBaru 500000. The total of 1500000 is the two bills of 750000.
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
    // Takes the first 0, 1 or 2 bills.
    s.tagihan = semua.mid(0, jumlahTagihan);
    s.operatorNama = "admin";
    return s;
}

// Without header and footer lines the frame leaves the line of five blanks, the title and an
// empty line at the end.
void tanpaHeader() {
    App::State& st = App::state();
    // The header lines live in the shared application state, so clearing them affects every print
    // that follows in this process.
    st.Header01 = st.Header02 = st.Header03 = st.Header11 = st.Header12 = st.Header13 = QString();
}

}  // namespace

void TestPembayaranCetak::struk_data() {
    QTest::addColumn<bool>("sempit");
    QTest::addColumn<QString>("cara");
    QTest::addColumn<int>("jumlahTagihan");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QStringList>("baris");
    // The 70-dash rule of the default receipt.
    const QString g70(70, '-');
    // The date prints as M/d/yyyy h:mm:ss AP, for example 7/15/2024 8:05:00 AM.
    const QStringList kepalaLebar{"Faktur = PEM-1", "Tanggal = 7/15/2024 8:05:00 AM", "Operator = admin", g70,
                                  "Siswa:", "S001 - Ani", g70};
    const QStringList tagihanLebar{"1.  Spp Juli", "    Nominal: 750000", "2.  Seragam", "    Nominal: 750000", g70};
    // The narrow receipt lists raw key = value lines with ungrouped numbers and a 15-dash rule. It
    // then shows the student, each bill with its amount and account, and finally the total grouped
    // with dots. SiswaSaldoBaru prints empty for cash.
    QTest::newRow("sempit tunai")
        << true << "TUNAI" << 2 << "Ani"
        << QStringList{"Faktur = PEM-1", "Tanggal = 7/15/2024 8:05:00 AM", "CaraBayar = TUNAI",
                       "TotalTagihan = 1500000", "Bayar = 1525000", "Kembali = 25000", "SiswaSaldoBaru = ",
                       "---------------", "Siswa:", "S001 - Ani", "Spp Juli", "    750000    SPP            Spp",
                       "Seragam", "    750000    SRG            Seragam", "TotalTagihan       :     1.500.000"};
    // A name made only of spaces drops the student block, and no bills drops the bill lines.
    QTest::newRow("sempit saldo, nama kosong")
        << true << "SALDO" << 0 << "  "
        << QStringList{"Faktur = PEM-1", "Tanggal = 7/15/2024 8:05:00 AM", "CaraBayar = SALDO",
                       "TotalTagihan = 1500000", "Bayar = ", "Kembali = ", "SiswaSaldoBaru = 500000",
                       "---------------", "TotalTagihan       :     1.500.000"};
    // The default receipt groups numbers with commas and numbers each bill. The cash block shows
    // cash and change.
    QTest::newRow("lebar tunai") << false << "TUNAI" << 2 << "Ani"
                                 << kepalaLebar + tagihanLebar +
                                        QStringList{"CaraBayar = TUNAI", "TotalTagihan = 1,500,000",
                                                    "Bayar = 1,525,000", "Kembali = 25,000", g70};
    // The savings block shows the balance before (SiswaSaldo) and after.
    QTest::newRow("lebar saldo") << false << "SALDO" << 2 << "Ani"
                                 << kepalaLebar + tagihanLebar +
                                        QStringList{"CaraBayar = SALDO", "TotalTagihan = 1,500,000",
                                                    "SaldoAwal = 2,000,000", "SaldoBaru = 500,000", g70};
    // A method other than TUNAI or SALDO prints neither block. With no name and no bills, three
    // rules follow one another.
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
    Fixture f(false);
    tanpaHeader();
    const auto s = contoh(cara, jumlahTagihan, nama);
    // "kecil58" selects the narrow receipt and "kecil" the default one.
    QVERIFY(Transaksi::cetakStruk(Billing::modulStruk(s), s.baris.Faktur, sempit ? "kecil58" : "kecil", "7"));
    // Exactly one document is printed, named after the payment number.
    QCOMPARE(f.cetak->dokumen.size(), 1);
    QCOMPARE(f.cetak->namaDokumen, QStringList{"PEM-1"});
    // The title differs between the narrow and default receipts.
    const QString judul = sempit ? "Pembayaran" : "PEMBAYARAN TAGIHAN";
    // The empty footer lines leave one empty line at the end.
    QCOMPARE(Cetak::barisTeks(f.cetak->dokumen.first()), QStringList({"     ", judul}) + baris + QStringList{""});
}

void TestPembayaranCetak::templateBawaan() {
    // Every line is preceded by CR LF, so 30 parts hold 29 lines.
    const QStringList t = Billing::entriHtmlPembayaran().templateBawaan.split("\r\n");
    QCOMPARE(t.size(), 30);
    QCOMPARE(t[0], QString());  // every line follows a CR LF
    QCOMPARE(t[2], QString("Lalu simpan dan berilah nama PembayaranInput.htm <br>Penjelasan ini silakan dihapus. <br>"));
    QCOMPARE(t[8], QString("<strong>PEMBAYARAN</strong>"));
    QCOMPARE(t[11], QString("<table width=\"100%\" border=\"0\">"));
    QCOMPARE(t[12], QString("<tr><td>Faktur</td><td>:</td><td>@Faktur</td></tr>"));
    QCOMPARE(t[18], QString("<tr><td>SiswaSaldoBaru</td><td>:</td><td>@SiswaSaldoBaru</td></tr>"));
    QCOMPARE(t[23], QString("<tr><td>SiswaSaldo</td><td>:</td><td>@SiswaSaldo</td></tr>"));
    QCOMPARE(t[28], QString("<tr><td>TagihanJumlah</td><td>:</td><td>@TagihanJumlah</td></tr>"));
    QCOMPARE(t[29], QString("</table>"));
}

void TestPembayaranCetak::placeholder() {
    QStringList kolom = Billing::entriHtmlPembayaran().kolom;
    // Sorted because only the set of names is fixed, not its order.
    kolom.sort();
    QCOMPARE(kolom, QStringList({"Bayar", "CaraBayar", "Faktur", "Kembali", "SiswaAlamat", "SiswaKelas", "SiswaKode",
                                 "SiswaNama", "SiswaSaldo", "SiswaSaldoBaru", "TagihanAkunKode", "TagihanAkunNama",
                                 "TagihanJumlah", "TagihanKode", "TagihanNama", "Tanggal", "TotalTagihan"}));

    Fixture f;
    tanpaHeader();
    const QString sql =
        "INSERT INTO Pembayaran (Faktur, Tanggal, SiswaKode, SiswaNama, SiswaSaldo, SiswaSaldoBaru, CaraBayar, "
        "TotalTagihan, Bayar, Kembali, TagihanKode, TagihanAkunKode) VALUES (?, ?, 'S001', 'Ani', '2000000', "
        "'500000', 'SALDO', '1500000', '', '', 'B7', 'SPP')";
    // The payment number and date differ between the two rows. The first has a time of day, the
    // second is midnight.
    f.exec(sql, {"PEM-1", "2024-07-15 08:05:00"});
    f.exec(sql, {"PEM-2", "2024-12-01 00:00:00"});
    // The entry print reads its template from the template folder, which is created here.
    QDir().mkpath(f.path("template"));
    // Each placeholder takes its own column, a longer name before the one it begins with.
    QVERIFY(TulisFile(f.path("template/PembayaranInput.htm"),
                      "@SiswaSaldoBaru/@SiswaSaldo/@CaraBayar/@Bayar/@TagihanAkunKode/@TagihanKode/@Tanggal"));
    // Returns the printed file's text, or the error text, so that a failure shows in the check's
    // message.
    const auto cetak = [&](const QString& faktur) {
        const Transaksi::HasilHtml h = Transaksi::cetakHtml(f.db(), Billing::entriHtmlPembayaran(), faktur);
        return h.ok ? BacaFile(h.path) : h.galat;
    };
    // @SiswaSaldoBaru gives 500000, not 2000000 followed by "Baru". Bayar is empty, so "//"
    // appears. @TagihanKode gives B7 while @TagihanAkunKode gives SPP.
    QVERIFY2(cetak("PEM-1").startsWith("500000/2000000/SALDO//SPP/B7/7/15/2024 8:05:00 AM"), qPrintable(cetak("PEM-1")));
    // A midnight date prints as the date alone, and CR LF follows the template's text.
    QVERIFY(cetak("PEM-2").startsWith("500000/2000000/SALDO//SPP/B7/12/1/2024\r\n"));
}

QTEST_GUILESS_MAIN(TestPembayaranCetak)
#include "tst_pembayaran_cetak.moc"
