/*
 * Tests the project's widgets: DaftarBergaris as a striped list filled from row lists,
 * PemilihTanggal as a date edit, and TombolWarna and PanelBingkai as colour-painted controls.
 * State is checked through each widget's own accessors. Painting is checked by grabbing the widget
 * into an image and reading single pixels, so the expected colours depend on App's palette and on
 * the sizes set before grabbing. Each test makes its own Fixture and widgets.
 */
#include "core/AppState.h"
#include "platform/DaftarBergaris.h"
#include "platform/PanelBingkai.h"
#include "platform/PemilihTanggal.h"
#include "platform/TombolWarna.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"

#include <QSignalSpy>
#include <QtTest>

class TestWidgets : public UjiJendela<Uji::TanpaFixture> {
    Q_OBJECT
private slots:
    void daftarFillSelectDelete();
    void daftarLargeFill();
    void daftarDoubleClick();
    void daftarStripes();
    void pemilihTanggalFormat();
    void tombolDanPanel();
    void tombolWarnaTeks_data();
    void tombolWarnaTeks();
    void daftarNonaktifTerbaca();
};

// Builds n two-cell rows. The first cell counts from 1 while the name counts from 0, so index 4
// reads {"5", "Nama 4"}.
static QList<QStringList> contoh(int n) {
    QList<QStringList> b;
    for (int i = 0; i < n; ++i) b.append({QString::number(i + 1), QStringLiteral("Nama %1").arg(i)});
    return b;
}

void TestWidgets::daftarFillSelectDelete() {
    Fixture f(false);
    DaftarBergaris d;
    // Only two widths are given for three columns, so the third falls back to 100.
    d.setKolom({"NO", "Nama", "Saldo"}, {40, 200});
    QCOMPARE(d.kolom(), QStringList({"NO", "Nama", "Saldo"}));
    QCOMPARE(d.columnWidth(1), 200);
    QCOMPARE(d.columnWidth(2), 100);
    QCOMPARE(d.jumlahBaris(), 0);
    // -1 means there is no current row.
    QCOMPARE(d.barisAktif(), -1);

    d.setBaris(contoh(5));
    QCOMPARE(d.jumlahBaris(), 5);
    QCOMPARE(d.teks(2, 1), QString("Nama 2"));
    QCOMPARE(d.teks(2, 2), QString());  // short row: missing cell is empty
    QCOMPARE(d.teks(9, 0), QString());  // out of range
    QCOMPARE(d.baris(4), QStringList({"5", "Nama 4"}));

    d.pilih(3);
    QCOMPARE(d.barisAktif(), 3);
    // Deleting row 3 moves the former index 4, {"5", …}, up to index 3.
    d.hapusBaris(3);
    QCOMPARE(d.jumlahBaris(), 4);
    QCOMPARE(d.teks(3, 0), QString("5"));
    d.hapusBaris(99);  // ignored
    QCOMPARE(d.jumlahBaris(), 4);

    d.tambahBaris({"9", "Baru"});
    QCOMPARE(d.baris(4), QStringList({"9", "Baru"}));

    // A new fill replaces everything and leaves no current row.
    d.setBaris({});
    QCOMPARE(d.jumlahBaris(), 0);
    QCOMPARE(d.barisAktif(), -1);
    QVERIFY(d.tabel().kosong());
    // Selecting a row that doesn't exist leaves no current row rather than clamping.
    d.pilih(0);
    QCOMPARE(d.barisAktif(), -1);
}

void TestWidgets::daftarLargeFill() {
    Fixture f(false);
    DaftarBergaris d;
    d.setKolom({"Kode", "Nama"});
    d.resize(400, 300);
    d.show();
    // Fills 100000 rows while shown and then selects the last one.
    d.setBaris(contoh(100000));
    QCOMPARE(d.jumlahBaris(), 100000);
    d.pilih(99999);
    QCOMPARE(d.barisAktif(), 99999);
    QCOMPARE(d.teks(99999, 0), QString("100000"));
}

void TestWidgets::daftarDoubleClick() {
    Fixture f(false);
    DaftarBergaris d;
    d.setKolom({"Kode", "Nama"});
    d.setBaris(contoh(3));
    d.resize(300, 200);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QSignalSpy spy(&d, &DaftarBergaris::barisDiklikDua);
    const QRect r = d.visualRect(d.model()->index(1, 0));
    // Item views take a double click only after the press that began it.
    QTest::mouseClick(d.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(d.viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(spy.size(), 1);
    // The signal's first argument is the row index, 1 for the second row.
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
}

void TestWidgets::daftarStripes() {
    Fixture f(false);
    DaftarBergaris d;
    d.setKolom({"Kode", "Nama"}, {100, 100});
    d.resize(300, 300);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QColor w2 = App::warna2(), w3 = App::warna3();

    // An empty list shows stripes in its empty area and still has no row.
    QImage img = d.viewport()->grab().toImage();
    QCOMPARE(d.jumlahBaris(), 0);
    bool adaW2 = false, adaW3 = false;
    for (int y = 0; y < img.height(); ++y) {
        // x = 250 is inside the viewport but right of both 100-pixel columns, where no column
        // paints.
        const QColor c = img.pixelColor(250, y);
        adaW2 |= c == w2;
        adaW3 |= c == w3;
    }
    QVERIFY(adaW2 && adaW3);

    // Rows alternate Warna2 / Warna3, and the empty area below carries on the pattern.
    d.setBaris(contoh(2));
    img = d.viewport()->grab().toImage();
    // h is one row's height. Sampling the middle of each band reads rows 0 and 1 and then the two
    // empty bands below them.
    const int h = d.visualRect(d.model()->index(0, 0)).height();
    QCOMPARE(img.pixelColor(250, h / 2), w2);
    QCOMPARE(img.pixelColor(250, h + h / 2), w3);
    QCOMPARE(img.pixelColor(250, 2 * h + h / 2), w2);
    QCOMPARE(img.pixelColor(250, 3 * h + h / 2), w3);

    d.setWarnaGaris(Qt::red, Qt::blue);
    img = d.viewport()->grab().toImage();
    QCOMPARE(img.pixelColor(250, h / 2), QColor(Qt::red));
    QCOMPARE(img.pixelColor(250, 3 * h + h / 2), QColor(Qt::blue));

    d.setBergaris(false);
    img = d.viewport()->grab().toImage();
    // With stripes off, both the rows and the empty area paint plain white.
    QCOMPARE(img.pixelColor(250, h + h / 2), QColor(Qt::white));
    QCOMPARE(img.pixelColor(250, 3 * h + h / 2), QColor(Qt::white));
}

void TestWidgets::pemilihTanggalFormat() {
    Fixture f(false);
    // The Indonesian default applies only while the picker is built, and C applies afterwards. The
    // expected text is dd-MMM-yyyy with an English month.
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    PemilihTanggal p;
    QLocale::setDefault(QLocale::c());
    QVERIFY(p.calendarPopup());
    // A new picker starts at today's date.
    QCOMPARE(p.tanggal(), QDate::currentDate());
    p.setTanggal(QDate(2024, 8, 5));
    QCOMPARE(p.text(), QString("05-Aug-2024"));
    QCOMPARE(p.tanggal(), QDate(2024, 8, 5));
}

void TestWidgets::tombolDanPanel() {
    Fixture f(false);
    TombolWarna t("Simpan");
    QCOMPARE(t.warnaAtas(), App::warna1());
    t.setWarnaAtas(QColor(10, 20, 30));
    QCOMPARE(t.warnaAtas(), QColor(10, 20, 30));
    t.resize(80, 24);
    const QImage img = t.grab().toImage();
    // Left of the caption, which a wider font draws across the middle.
    QCOMPARE(img.pixelColor(4, 12), QColor(10, 20, 30));

    PanelBingkai p;
    p.setWarna(Qt::red, Qt::blue, Qt::yellow);
    p.resize(100, 60);
    const QImage pi = p.grab().toImage();
    // The panel's centre shows the third colour given, which is yellow.
    QCOMPARE(pi.pixelColor(50, 30), QColor(Qt::yellow));
}

void TestWidgets::tombolWarnaTeks_data() {
    QTest::addColumn<QColor>("muka");
    QTest::addColumn<QColor>("teks");     // set; invalid: the button's own choice
    QTest::addColumn<QColor>("terlihat");  // the colour the caption is drawn in
    const QColor w1(140, 180, 220);
    QTest::newRow("export button") << w1 << QColor(0, 0, 255) << QColor(0, 0, 255);
    QTest::newRow("row button") << w1 << QColor(0, 0, 128) << QColor(0, 0, 128);
    QTest::newRow("MASUKKAN") << w1 << QColor(0, 0, 192) << QColor(0, 0, 192);
    // With no caption colour set, the button draws black on a light face and white on a dark one.
    QTest::newRow("light face") << w1 << QColor() << QColor(Qt::black);
    QTest::newRow("dark face") << QColor(10, 20, 30) << QColor() << QColor(Qt::white);
}

void TestWidgets::tombolWarnaTeks() {
    QFETCH(QColor, muka);
    QFETCH(QColor, teks);
    QFETCH(QColor, terlihat);
    Fixture f(false);
    TombolWarna t("MASUKKAN");
    t.setWarnaTeks(teks);
    t.setWarnaAtas(muka);  // the face may change after the caption's colour
    t.resize(120, 28);
    QCOMPARE(t.warnaTeks(), terlihat);
    QVERIFY(Uji::adaWarna(&t, terlihat));
    // Disabled, a coloured caption is greyed as any button's.
    t.setEnabled(false);
    // Only colours that were set are checked for greying. The button's own black or white may
    // still appear when disabled.
    if (teks.isValid()) QVERIFY(!Uji::adaWarna(&t, terlihat));
}

void TestWidgets::daftarNonaktifTerbaca() {
    Fixture f(false);
    QWidget jendela;
    auto* d = new DaftarBergaris(&jendela);
    d->setObjectName("LV1");
    d->setKolom({"NO", "Kode"});
    d->setBaris(contoh(3));
    jendela.show();
    d->setEnabled(false);
    // The test passes when Uji::terkunciSamar returns an empty text. Anything else is shown as the
    // failure message.
    const QString samar = Uji::terkunciSamar(&jendela);
    QVERIFY2(samar.isEmpty(), qPrintable(samar));
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
