// What a journal or cash-flow entry prints: the receipt of both layouts as the shared receipt
// print puts it on the printer, the default entry template, and the entry print of a stored row
// with its values escaped.
#include "core/AppState.h"
#include "ledgers/Cetakan.h"
#include "ledgers/Kasus.h"
#include "platform/Printer.h"
#include "testsupport/Fixture.h"

#include <QFile>
#include <QtTest>

using namespace Ledger;

class TestCetakan : public QObject {
    Q_OBJECT
private slots:
    void struk_data();
    void struk();
    void templateBawaan_data();
    void templateBawaan();
    void cetakHtml_data();
    void cetakHtml();
};

namespace {

// Sets the report header lines in the shared application state that both the receipt and the HTML
// print read. Header12 is cleared, so the expected footer has only "Terima kasih" and "TTD".
void aturHeader() {
    App::State& s = App::state();
    s.Header01 = "SEKOLAH";
    s.Header02 = "Jl. Mawar 1";
    s.Header03.clear();  // an empty header line prints no line
    s.Header11 = "Terima kasih";
    s.Header12.clear();
    s.Header13 = "TTD";
}

// label at column 1, ":" at 20, the amount right-aligned in ten characters at 25.
QString total(const QString& label, const QString& jumlah) {
    return label.leftJustified(19) + ":" + QString(4, ' ') + jumlah.rightJustified(10);
}

QString baca(const QString& path) {
    QFile f(path);
    // An unreadable file yields an empty string, so a missing page fails the comparison instead of
    // stopping the test.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

void TestCetakan::struk_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("jenis");  // the receipt-kind box
    QTest::addColumn<QString>("ketik");
    QTest::addColumn<QStringList>("baris");  // as printed, one character per column
    const QStringList kepala{"SEKOLAH", "Jl. Mawar 1", "     "};
    const QStringList kaki{"Terima kasih", "TTD"};
    // The typed line follows the ledger's column order. Its date is stored text, which the body
    // then shows in display form: 14:30 becomes "2:30:00 PM", and the midnight cash-flow date
    // shows with no time at all.
    const QString jurnal = "JUR-202503051430-0042|2025-03-05 14:30:00|Beli kapur|1.500.000|T01|SPP Juli|S001|Ani|kasir";
    const QStringList isiJurnal{"Jurnal",
                                "Faktur = JUR-202503051430-0042",
                                "Tanggal = 3/5/2025 2:30:00 PM",
                                "Keterangan = Beli kapur",
                                "Nominal = 1.500.000",
                                "TagihanKode = T01",
                                "TagihanNama = SPP Juli",
                                "SiswaKode = S001",
                                "SiswaNama = Ani",
                                "Operator = kasir"};
    const QString cashFlow = "CAS-202503050000-0007|2025-03-05 00:00:00|Jual seragam|0|20000|P01|Koperasi|Jual|kasir";
    const QStringList isiCashFlow{"CashFlow",
                                  "Faktur = CAS-202503050000-0007",
                                  "Tanggal = 3/5/2025",
                                  "Keterangan = Jual seragam",
                                  "KasMasuk = 0",
                                  "KasKeluar = 20000",
                                  "PihakKode = P01",
                                  "PihakNama = Koperasi",
                                  "Kategori = Jual",
                                  "Operator = kasir"};
    const QString sempit(15, '-');
    const QString lebar(100, '-');
    // KECIL58 draws a single 15-dash rule before the totals. Kecil draws five 100-dash rules
    // before the totals and one after them.
    QTest::newRow("jurnal kecil58") << "Jurnal" << "KECIL58" << jurnal
                                    << kepala + isiJurnal + QStringList{sempit, total("TotalNominal", "1.500.000")} + kaki;
    QTest::newRow("jurnal kecil")
        << "Jurnal" << "Kecil" << jurnal
        << kepala + isiJurnal + QStringList{lebar, lebar, lebar, lebar, lebar, total("TotalNominal", "1.500.000"), lebar} +
               kaki;
    QTest::newRow("cash flow kecil58")
        << "CashFlow" << "KECIL58" << cashFlow
        << kepala + isiCashFlow + QStringList{sempit, total("TotalKasMasuk", "0"), total("TotalKasKeluar", "20.000")} + kaki;
    QTest::newRow("cash flow kecil")
        << "CashFlow" << "Kecil" << cashFlow
        << kepala + isiCashFlow +
               QStringList{lebar, lebar, lebar, lebar, lebar, total("TotalKasMasuk", "0"), total("TotalKasKeluar", "20.000"),
                           lebar} +
               kaki;
}

void TestCetakan::struk() {
    QFETCH(QString, tabel);
    QFETCH(QString, jenis);
    QFETCH(QString, ketik);
    QFETCH(QStringList, baris);
    Fixture f(false);
    aturHeader();
    const Buku& b = Uji::buku(tabel);
    const Entri e = Uji::entri(b, ketik);

    // The document is expected to be named after the entry's Faktur, and its lines are compared as
    // plain text.
    QVERIFY(Transaksi::cetakStruk(modulStruk(b, e), e.nilai("Faktur"), jenis, "9"));
    QCOMPARE(f.cetak->dokumen.size(), 1);
    QCOMPARE(f.cetak->namaDokumen, QStringList{e.nilai("Faktur")});
    const Cetak::Dokumen& dok = f.cetak->dokumen.first();
    QCOMPARE(Cetak::barisTeks(dok), baris);
    // Only the first line, the first header line, may be bold.
    for (int i = 0; i < dok.size(); ++i) QCOMPARE(dok[i].tebal, i == 0);  // the first header line alone
}

void TestCetakan::templateBawaan_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("nama");   // line 2 names the user's template
    QTest::addColumn<QString>("judul");  // line 8
    QTest::addColumn<QStringList>("kolom");
    QTest::newRow("jurnal") << "Jurnal" << "JurnalInput.htm" << "<strong>JURNAL</strong>"
                            << QStringList{"Faktur",      "Tanggal",   "Keterangan", "Nominal", "TagihanKode",
                                           "TagihanNama", "SiswaKode", "SiswaNama",  "Operator"};
    QTest::newRow("cash flow") << "CashFlow" << "CashFlowInput.htm" << "<strong>CASHFLOW</strong>"
                               << QStringList{"Faktur",    "Tanggal",   "Keterangan", "KasMasuk", "KasKeluar",
                                              "PihakKode", "PihakNama", "Kategori",   "Operator"};
}

void TestCetakan::templateBawaan() {
    QFETCH(QString, tabel);
    QFETCH(QString, nama);
    QFETCH(QString, judul);
    QFETCH(QStringList, kolom);
    // The expected default template is built line by line and joined with CRLF. Each column of the
    // ledger adds one table row whose value is the placeholder "@" followed by the column name.
    QStringList baris{
        "",
        "ini adalah template. Silakan ubah tata letaknya sesuai format html dengan menggunakan software pengedit file "
        "html tanpa mengubah huruf besar dan kecil",
        "Lalu simpan dan berilah nama " + nama + " <br>Penjelasan ini silakan dihapus. <br>",
        "<br><strong>@DGHeader01</strong>",
        "<br>@DGHeader02",
        "<br>@DGHeader03",
        "<br>",
        "<br>",
        judul,
        "<br>",
        "<hr>",
        "<table width=\"100%\" border=\"0\">",
    };
    for (const QString& k : kolom) baris << "<tr><td>" + k + "</td><td>:</td><td>@" + k + "</td></tr>";
    baris << "</table>";
    const Buku& b = Uji::buku(tabel);
    QCOMPARE(Ledger::TemplateHTML(b), baris.join("\r\n"));
    // The template the entry print offers by default must be the very same text.
    QCOMPARE(entriHtml(b).templateBawaan, Ledger::TemplateHTML(b));
}

void TestCetakan::cetakHtml_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("ketik");
    QTest::addColumn<QString>("baris");  // the filled amount row of the default template
    // Keterangan carries HTML tags and an ampersand to check that values are escaped. The amount
    // is typed with dots, yet the page must show it as the plain 1500000.
    QTest::newRow("jurnal") << "Jurnal"
                            << "JUR-1|2025-03-05 14:30:00|<b>Kas & Bank</b>|1.500.000|T01|SPP|S001|Ani|kasir"
                            << "<tr><td>Nominal</td><td>:</td><td>1500000</td></tr>";
    QTest::newRow("cash flow") << "CashFlow"
                               << "CAS-1|2025-03-05 14:30:00|<b>Kas & Bank</b>|0|1.500.000|P01|Toko|Jual|kasir"
                               << "<tr><td>KasKeluar</td><td>:</td><td>1500000</td></tr>";
}

void TestCetakan::cetakHtml() {
    QFETCH(QString, tabel);
    QFETCH(QString, ketik);
    QFETCH(QString, baris);
    Fixture f;
    aturHeader();
    const Buku& b = Uji::buku(tabel);
    // The entry is stored first, and the print is made from the stored row, found by the Faktur
    // returned in h.baris.
    const Hasil h = Uji::simpanBaru(f.db(), b, Uji::entri(b, ketik), "admin");
    QVERIFY2(h.ok, qPrintable(h.pesan));
    const Transaksi::HasilHtml cetak = Transaksi::cetakHtml(f.db(), entriHtml(b), h.baris.nilai("Faktur"));
    QVERIFY2(cetak.ok, qPrintable(cetak.galat));
    // The filled page is written to htm/<table>Input.htm inside the fixture's folder.
    QCOMPARE(cetak.path, f.path("htm/" + tabel + "Input.htm"));
    const QString halaman = baca(cetak.path);
    QVERIFY(halaman.contains("<td>&lt;b&gt;Kas &amp; Bank&lt;/b&gt;</td>"));
    QVERIFY(halaman.contains(baris));
    QVERIFY(halaman.contains("<td>3/5/2025 2:30:00 PM</td>"));
    QVERIFY(halaman.contains("<td>admin</td>"));  // the stored operator, not the box
    // The print also leaves the default template in template/<table>Template.htm, equal to
    // TemplateHTML with one trailing CRLF.
    QCOMPARE(baca(f.path("template/" + tabel + "Template.htm")), Ledger::TemplateHTML(b) + "\r\n");
}

QTEST_MAIN(TestCetakan)
#include "tst_cetakan.moc"
