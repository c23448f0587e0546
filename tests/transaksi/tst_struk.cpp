// Receipts of the transaction windows: the layout each receipt-kind text chooses, the frame of
// header, title and footer lines, the font-size rule, the delivery note's fonts, the total
// line's columns, the stored settings, and the entry each receipt is for (with no printer, the
// entry's own PDF file).
#include "core/AppState.h"
#include "core/Nomor.h"
#include "platform/Printer.h"
#include "testsupport/Fixture.h"
#include "transaksi/Struk.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QtTest>

using Transaksi::cetakStruk;
using Transaksi::ModulStruk;

namespace {

// A module of the table `tabel` with one item line and one total line in both layouts, and
// one detail row in the narrow one.
ModulStruk contoh(const QString& tabel = "Pembayaran") {
    ModulStruk m;
    m.tabel = tabel;
    m.judulSempit = "Kecil";
    m.judulBesar = "BESAR";
    m.garisBesar = 20;
    m.isiSempit = [](Transaksi::Struk& s) {
        s.baris("Faktur", "F-1");
        s.garis();
        s.detailSempit({{"1", "T1", "Bulan Juli", "150000", "AKN1", "SPP"}, {"2", "T2", "Agt"}});
        s.total("Total", "1500000");
    };
    m.isiBesar = [](Transaksi::Struk& s) {
        s.baris("Faktur", "F-1");
        s.garis(2);
        s.total("Total", "1500000");
    };
    return m;
}

QByteArray isiFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void header() {
    App::State& st = App::state();
    st.Header01 = "SEKOLAH";
    st.Header02 = "Jalan";
    st.Header03 = "";
    st.Header11 = "Terima kasih";
    st.Header12 = "TU";
    st.Header13 = "Kasir";
}

}  // namespace

class TestStruk : public QObject {
    Q_OBJECT
private slots:
    void jenis_data();
    void jenis();
    void ukuranFont_data();
    void ukuranFont();
    void suratJalanLaluStrukBiasa();
    void settingDisimpanHurufBesar();
    void pdfPerEntri();
    void pdfNomorAsing_data();
    void pdfNomorAsing();
};

void TestStruk::jenis_data() {
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QStringList>("baris");  // the document's lines; empty: no document

    const QString total = QString("Total").leftJustified(19) + ":" + QString(4, ' ') + " 1.500.000";
    const QStringList sempit = {"SEKOLAH",
                                "Jalan",
                                "     ",
                                "Kecil",
                                "Faktur = F-1",
                                QString(15, '-'),
                                // name at 1, amount at 5 (pushed to the next line), code at 15, name at 30
                                "Bulan Juli",
                                "    150000    AKN1           SPP",
                                "Agt",
                                total,
                                "Terima kasih",
                                "TU",
                                "Kasir"};
    const QStringList besar = {"SEKOLAH",          "Jalan",          "     ", "BESAR", "Faktur = F-1",
                               QString(20, '-'),   QString(20, '-'), total,   "Terima kasih", "TU",
                               "Kasir"};
    const QStringList suratJalan = {QString(29, ' ') + "SURAT JALAN"};
    QTest::newRow("kecil58") << "kecil58" << sempit;
    QTest::newRow("KECIL58") << "KECIL58" << sempit;
    QTest::newRow("Kecil58") << "Kecil58" << sempit;
    QTest::newRow("kecil58 with a blank after") << "kecil58 " << besar;
    QTest::newRow("kecil 58") << "kecil 58" << besar;
    QTest::newRow("KECIL") << "KECIL" << besar;
    QTest::newRow("empty") << "" << besar;
    QTest::newRow("other text") << "A4" << besar;
    QTest::newRow("suratjalan") << "suratjalan" << suratJalan;
    QTest::newRow("SuratJalan") << "SuratJalan" << suratJalan;
    QTest::newRow("faktur") << "faktur" << QStringList();
    QTest::newRow("FAKTUR") << "FAKTUR" << QStringList();
}

void TestStruk::jenis() {
    QFETCH(QString, jenis);
    QFETCH(QStringList, baris);
    Fixture f(false);
    header();
    QVERIFY(cetakStruk(contoh(), "F-1", jenis, "9"));
    if (baris.isEmpty()) {
        QVERIFY(f.cetak->dokumen.isEmpty());
        QVERIFY(Cetak::printer().catatan().isEmpty());
        return;
    }
    QCOMPARE(f.cetak->dokumen.size(), 1);
    QCOMPARE(f.cetak->namaDokumen, QStringList{"F-1"});  // sent as the entry's receipt
    QCOMPARE(Cetak::barisTeks(f.cetak->dokumen.first()), baris);
    // Header line 1 alone is bold; the receipt is in Arial at the size set.
    const Cetak::Dokumen& d = f.cetak->dokumen.first();
    if (jenis.toLower() != "suratjalan") {
        QVERIFY(d.first().tebal);
        for (int i = 1; i < d.size(); ++i) QVERIFY(!d[i].tebal && !d[i].garisBawah);
        for (const Cetak::Item& it : d) {
            QCOMPARE(it.font, QString("Arial"));
            QCOMPARE(it.ukuran, 9.0);
        }
    }
}

void TestStruk::ukuranFont_data() {
    QTest::addColumn<QString>("teks");
    QTest::addColumn<double>("ukuran");
    QTest::newRow("empty") << "" << 7.0;
    QTest::newRow("0") << "0" << 7.0;
    QTest::newRow("not a number") << "besar" << 7.0;
    QTest::newRow("negative") << "-3" << 7.0;
    QTest::newRow("too large") << "99999" << 7.0;
    QTest::newRow("14") << "14" << 14.0;
    QTest::newRow("leading number") << "13pt" << 13.0;
    QTest::newRow("half") << "7.5" << 7.5;
}

void TestStruk::ukuranFont() {
    QFETCH(QString, teks);
    QFETCH(double, ukuran);
    Fixture f(false);
    Cetak::printer().setUkuranFont(22);  // left from an earlier receipt
    QVERIFY(cetakStruk(contoh(), "F-1", "kecil", teks));
    QCOMPARE(f.cetak->dokumen.first().first().ukuran, ukuran);
}

void TestStruk::suratJalanLaluStrukBiasa() {
    Fixture f(false);
    header();
    QVERIFY(cetakStruk(contoh(), "F-1", "suratjalan", "10"));
    QCOMPARE(Cetak::printer().catatan(),
             (QStringList{"ukuran 8", "ukuran 10", "font Verdana", "tebal 1", "garisbawah 1", "ukuran 12",
                          "item 30 SURAT JALAN", "ukuran 10", "garisbawah 0", "tebal 0", "akhir"}));
    const Cetak::Item judul = f.cetak->dokumen.first().first();
    QVERIFY(judul.tebal && judul.garisBawah);
    QCOMPARE(judul.font, QString("Verdana"));
    QCOMPARE(judul.ukuran, 12.0);

    // The next receipt is plain again after its first header line.
    QVERIFY(cetakStruk(contoh(), "F-2", "kecil", "10"));
    QCOMPARE(f.cetak->namaDokumen, QStringList({"F-1", "F-2"}));
    QCOMPARE(f.cetak->jenisDokumen, QStringList({"Pembayaran", "Pembayaran"}));
    const Cetak::Dokumen& d = f.cetak->dokumen.last();
    QVERIFY(d.first().tebal && !d.first().garisBawah);
    QVERIFY(!d[1].tebal && !d[1].garisBawah);
}

void TestStruk::settingDisimpanHurufBesar() {
    Fixture f(false);
    QCOMPARE(Transaksi::bacaSetting("Tagihan").cetak, QString());
    Transaksi::simpanCetak("Tagihan", "Kecil58");
    Transaksi::simpanFontSize("Tagihan", "14");
    Transaksi::simpanCetak("Pembayaran", "suratjalan");
    QCOMPARE(BacaIni("CetakTagihan"), QString("KECIL58"));
    QCOMPARE(BacaIni("FontSizeTagihan"), QString("14"));
    const Transaksi::SettingStruk s = Transaksi::bacaSetting("Tagihan");
    QCOMPARE(s.cetak, QString("KECIL58"));
    QCOMPARE(s.fontSize, QString("14"));
    QCOMPARE(Transaksi::bacaSetting("Pembayaran").cetak, QString("SURATJALAN"));
}

// With no printer, the receipts of different entries are different files, each named after its
// table and number: a deposit and the journal row it posted under its number, two numbers
// alike but for a character no file name takes. Printing one again replaces its own file only.
void TestStruk::pdfPerEntri() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed on this machine");
    Fixture f(false);
    header();
    Cetak::pasang(nullptr);  // the real output layer, which writes the PDF
    const QDir struk(App::diFolderProgram("struk"));
    const Cetak::Hasil bayar = cetakStruk(contoh("Pembayaran"), "PEM/202501011200-0001", "kecil", "9");
    const Cetak::Hasil tambah = cetakStruk(contoh("TambahSaldo"), "TAM-202501011200-0001", "kecil58", "9");
    const Cetak::Hasil jurnal = cetakStruk(contoh("Jurnal"), "TAM-202501011200-0001", "kecil", "9");
    const Cetak::Hasil mirip = cetakStruk(contoh("Pembayaran"), "PEM:202501011200-0001", "kecil", "9");
    const QStringList semua = {"Jurnal-TAM-202501011200-0001.pdf", "Pembayaran-PEM_202501011200-0001-2.pdf",
                               "Pembayaran-PEM_202501011200-0001.pdf", "TambahSaldo-TAM-202501011200-0001.pdf"};
    for (const Cetak::Hasil& h : {bayar, tambah, jurnal, mirip}) QCOMPARE(h.status, Cetak::Hasil::Status::Pdf);
    QCOMPARE(bayar.path, struk.filePath(semua[2]));
    QCOMPARE(tambah.path, struk.filePath(semua[3]));
    QCOMPARE(jurnal.path, struk.filePath(semua[0]));
    QCOMPARE(mirip.path, struk.filePath(semua[1]));
    QCOMPARE(struk.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), semua);
    QVERIFY(!QFile::exists(App::diFolderProgram("Cetak.pdf")));

    const QByteArray isiTambah = isiFile(tambah.path);
    const Cetak::Hasil lagi = cetakStruk(contoh("Pembayaran"), "PEM:202501011200-0001", "suratjalan", "9");
    const Cetak::Hasil lagiJurnal = cetakStruk(contoh("Jurnal"), "TAM-202501011200-0001", "suratjalan", "9");
    QCOMPARE(lagi.path, mirip.path);
    QCOMPARE(lagiJurnal.path, jurnal.path);
    QCOMPARE(struk.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), semua);
    QCOMPARE(isiFile(tambah.path), isiTambah);
    QVERIFY(isiTambah.startsWith("%PDF"));
    QCOMPARE(f.shell->dibuka, QStringList({bayar.path, tambah.path, jurnal.path, mirip.path, mirip.path, jurnal.path}));
}

void TestStruk::pdfNomorAsing_data() {
    QTest::addColumn<QString>("nomor");  // the entry's number, with its prefix from the settings
    QTest::addColumn<QString>("file");   // its receipt below the program folder
    QTest::newRow("up and down") << "../x/y" << "struk/Pembayaran-_x_y.pdf";
    QTest::newRow("drive") << "a:b" << "struk/Pembayaran-a_b.pdf";
    QTest::newRow("prefix with a slash") << "PEM/202501011200-0001" << "struk/Pembayaran-PEM_202501011200-0001.pdf";
    QTest::newRow("hidden") << ".PEM-1" << "struk/Pembayaran-PEM-1.pdf";
    QTest::newRow("nothing left") << ".." << "struk/Pembayaran-Struk.pdf";
}

// A number holding what a path holds names one file inside struk/, never a path elsewhere.
void TestStruk::pdfNomorAsing() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed on this machine");
    QFETCH(QString, nomor);
    QFETCH(QString, file);
    Fixture f(false);
    Cetak::pasang(nullptr);
    const Cetak::Hasil h = cetakStruk(contoh(), nomor, "kecil", "9");
    QCOMPARE(h.status, Cetak::Hasil::Status::Pdf);
    QCOMPARE(h.path, App::diFolderProgram(file));
    QVERIFY(QFile::exists(h.path));
    QCOMPARE(QDir(App::diFolderProgram("struk")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QFileInfo(file).fileName()});
    QVERIFY(!QFileInfo::exists(App::diFolderProgram("x")));
}

// A GUI application: the PDF receipts are painted with fonts.
QTEST_MAIN(TestStruk)
#include "tst_struk.moc"
