// Receipts of the transaction windows: the layout each receipt-kind text chooses, the frame of
// header, title and footer lines, the font-size rule, the delivery note's fonts, the total
// line's columns and the stored settings.
#include "core/AppState.h"
#include "core/Nomor.h"
#include "platform/Printer.h"
#include "testsupport/Fixture.h"
#include "transaksi/Struk.h"

#include <QtTest>

using Transaksi::cetakStruk;
using Transaksi::ModulStruk;

namespace {

// A module with one item line and one total line in both layouts, and one detail row in the
// narrow one.
ModulStruk contoh() {
    ModulStruk m;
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
    QVERIFY(cetakStruk(contoh(), jenis, "9"));
    if (baris.isEmpty()) {
        QVERIFY(f.cetak->dokumen.isEmpty());
        QVERIFY(Cetak::printer().catatan().isEmpty());
        return;
    }
    QCOMPARE(f.cetak->dokumen.size(), 1);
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
    QVERIFY(cetakStruk(contoh(), "kecil", teks));
    QCOMPARE(f.cetak->dokumen.first().first().ukuran, ukuran);
}

void TestStruk::suratJalanLaluStrukBiasa() {
    Fixture f(false);
    header();
    QVERIFY(cetakStruk(contoh(), "suratjalan", "10"));
    QCOMPARE(Cetak::printer().catatan(),
             (QStringList{"ukuran 8", "ukuran 10", "font Verdana", "tebal 1", "garisbawah 1", "ukuran 12",
                          "item 30 SURAT JALAN", "ukuran 10", "garisbawah 0", "tebal 0", "akhir"}));
    const Cetak::Item judul = f.cetak->dokumen.first().first();
    QVERIFY(judul.tebal && judul.garisBawah);
    QCOMPARE(judul.font, QString("Verdana"));
    QCOMPARE(judul.ukuran, 12.0);

    // The next receipt is plain again after its first header line.
    QVERIFY(cetakStruk(contoh(), "kecil", "10"));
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

QTEST_GUILESS_MAIN(TestStruk)
#include "tst_struk.moc"
