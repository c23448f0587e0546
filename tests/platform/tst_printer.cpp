#include "core/AppState.h"
#include "platform/Printer.h"
#include "testsupport/Fixture.h"

#include <QFile>
#include <QPrinterInfo>
#include <QtTest>

using Cetak::Item;

namespace {
// Items at (column, text) in one plain font.
Cetak::Dokumen dok(const QList<QPair<int, QString>>& items) {
    Cetak::Dokumen d;
    for (const auto& [k, t] : items) d.append(Item{"Arial", 10, false, false, k, t});
    return d;
}
}  // namespace

class TestPrinter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void lineRule_data();
    void lineRule();
    void recordsOperations();
    void refusedSizeKeepsSize();
    void pdfRendered();
    void noPrinterGivesPdfBesideProgram();
};

void TestPrinter::init() { Cetak::printer().reset(); }

void TestPrinter::lineRule_data() {
    QTest::addColumn<Cetak::Dokumen>("d");
    QTest::addColumn<QStringList>("baris");
    QTest::newRow("column 1 starts lines")
        << dok({{1, "Header01"}, {1, "Header02"}, {1, "Tagihan"}})
        << QStringList({"Header01", "Header02", "Tagihan"});
    QTest::newRow("empty item at column 1 makes no blank line")
        << dok({{1, "Header01"}, {1, ""}, {1, "Header03"}, {1, "     "}, {1, "TAMBAH SALDO"}})
        << QStringList({"Header01", "Header03", "     ", "TAMBAH SALDO"});
    QTest::newRow("empty items at the top")
        << dok({{1, ""}, {1, ""}, {1, "     "}, {1, "Judul"}})
        << QStringList({"     ", "Judul"});
    QTest::newRow("higher columns continue the line")
        << dok({{1, "TotalJumlah"}, {20, ":"}, {25, "    10.000"}, {1, "TotalKurang"}, {20, ":"}})
        << QStringList({"TotalJumlah        :        10.000", "TotalKurang        :"});
    QTest::newRow("text past the column goes to the next line")
        << dok({{1, "Nama yang sangat panjang"}, {5, "x"}, {3, "y"}})
        << QStringList({"Nama yang sangat panjang", "    x", "  y"});
    QTest::newRow("title at column 30")
        << dok({{30, "SURAT JALAN"}}) << QStringList({QString(29, ' ') + "SURAT JALAN"});
    QTest::newRow("column below 1 counts as 1") << dok({{0, "a"}, {-3, "b"}}) << QStringList({"a", "b"});
}

void TestPrinter::lineRule() {
    QFETCH(Cetak::Dokumen, d);
    QFETCH(QStringList, baris);
    QCOMPARE(Cetak::barisTeks(d), baris);
}

void TestPrinter::recordsOperations() {
    Fixture f(false);
    auto rek = std::make_shared<Cetak::Rekaman>();
    Cetak::pasang(rek);
    Cetak::Printer& p = Cetak::printer();
    p.setUkuranFont(8);
    p.setNamaFont("Verdana");
    p.setTebal(true);
    p.setGarisBawah(true);
    QVERIFY(p.setUkuranFont(p.ukuranFont() + 2));
    p.item(30, "SURAT JALAN");
    p.setUkuranFont(p.ukuranFont() - 2);
    p.setGarisBawah(false);
    p.setTebal(false);
    QVERIFY(p.akhirDokumen());
    QCOMPARE(p.catatan(), QStringList({"ukuran 8", "font Verdana", "tebal 1", "garisbawah 1", "ukuran 10",
                                       "item 30 SURAT JALAN", "ukuran 8", "garisbawah 0", "tebal 0", "akhir"}));
    QCOMPARE(rek->dokumen.size(), 1);
    const Item& it = rek->dokumen[0].at(0);
    QCOMPARE(it.font, QString("Verdana"));
    QCOMPARE(it.ukuran, 10.0);
    QVERIFY(it.tebal && it.garisBawah);
    QVERIFY(p.dokumen().isEmpty());

    // The font stays set into the next document; an end without items sends nothing.
    p.item(1, "Kecil");
    QVERIFY(p.akhirDokumen());
    QCOMPARE(rek->dokumen.size(), 2);
    QCOMPARE(rek->dokumen[1].at(0).font, QString("Verdana"));
    QCOMPARE(rek->dokumen[1].at(0).ukuran, 8.0);
    QVERIFY(!rek->dokumen[1].at(0).tebal);
    QVERIFY(p.akhirDokumen());
    QCOMPARE(rek->dokumen.size(), 2);
    Cetak::pasang(nullptr);
}

void TestPrinter::refusedSizeKeepsSize() {
    Cetak::Printer& p = Cetak::printer();
    QVERIFY(p.setUkuranFont(7));
    QVERIFY(!p.setUkuranFont(0));
    QVERIFY(!p.setUkuranFont(-2));
    QVERIFY(!p.setUkuranFont(std::nan("")));
    QCOMPARE(p.ukuranFont(), 7.0);
    QCOMPARE(p.catatan().mid(0, 2), QStringList({"ukuran 7", "ukuran 0 ditolak"}));
    QVERIFY(p.setUkuranFont(7.5));
    QCOMPARE(p.catatan().last(), QString("ukuran 7.5"));
}

void TestPrinter::pdfRendered() {
    Fixture f(false);
    Cetak::Dokumen d = dok({{1, "Header01"}, {1, "Kode = TAG-1"}, {20, ":"}});
    d[0].tebal = true;
    d.append(Item{"Verdana", 14, true, true, 30, "SURAT JALAN"});
    // Enough lines for a second page.
    for (int i = 0; i < 60; ++i) d.append(Item{"Arial", 12, false, false, 1, QString("Baris %1").arg(i)});
    const QString path = f.path("struk.pdf");
    QString galat;
    QVERIFY2(Cetak::tulisPdf(d, path, &galat), qPrintable(galat));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray isi = pdf.readAll();
    QVERIFY(isi.startsWith("%PDF"));
    QCOMPARE(isi.count("/Type /Page\n") + isi.count("/Type /Page\r") + isi.count("/Type /Page "), 2);

    QVERIFY(!Cetak::tulisPdf(d, f.path("tidak/ada/struk.pdf"), &galat));
    QVERIFY(!galat.isEmpty());
}

void TestPrinter::noPrinterGivesPdfBesideProgram() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed on this machine");
    Fixture f(false);
    Cetak::pasang(nullptr);  // the real output layer, not the fixture's recording double
    Cetak::Printer& p = Cetak::printer();
    p.setNamaFont("Arial");
    p.item(1, "Header01");
    const Cetak::Hasil h = p.akhirDokumen();
    const QString path = App::diFolderProgram("Cetak.pdf");
    QVERIFY(QFile::exists(path));
    QCOMPARE(f.shell->dibuka, QStringList{path});
    QCOMPARE(h.status, Cetak::Hasil::Status::Pdf);
    QCOMPARE(h.path, path);

    // Written, but no program opens it: still made, and the caller knows where it lies.
    f.shell->bisaBuka = false;
    p.item(1, "Header01");
    const Cetak::Hasil t = p.akhirDokumen();
    QVERIFY(t.ok());
    QCOMPARE(t.status, Cetak::Hasil::Status::PdfTidakTerbuka);
    QCOMPARE(t.path, path);

    // A file that cannot be written: a failure with its reason, nothing opened.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    p.item(1, "Header01");
    const Cetak::Hasil g = p.akhirDokumen();
    QCOMPARE(g.status, Cetak::Hasil::Status::Gagal);
    QVERIFY(!g.ok());
    QVERIFY(g.galat.contains(path));
    QCOMPARE(f.shell->dibuka.size(), 2);
}

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
