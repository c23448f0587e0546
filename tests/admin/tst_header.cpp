/*
 * Tests how the report header lines are stored in and read from the Pengaturan row whose Kode is
 * Header. simpanHeader writes six lines into the first such row, creating it when none exists.
 * BacaHeader copies the stored lines into App::state(). The tests cover creation, an update that
 * touches only the first row and only those six columns, a read that keeps lines the row lacks,
 * and a failed save that changes nothing.
 */
#include "core/AppState.h"
#include "core/HeaderLaporan.h"
#include "testsupport/Fixture.h"

#include <QtTest>

class TestHeader : public QObject {
    Q_OBJECT
private slots:
    void saveCreatesRowAndReachesState();
    void saveUpdatesFirstRowOnly();
    void readKeepsLinesItCannotRead();
    void failedSaveWritesNothing();
};

// contoh("SD ") gives SD 1, SD 2, SD 3, SD F1, SD F2 and SD F3, in the order h01, h02, h03, h11,
// h12, h13.
static BarisHeader contoh(const QString& awal) {
    return {awal + "1", awal + "2", awal + "3", awal + "F1", awal + "F2", awal + "F3"};
}

static QStringList keDaftar(const BarisHeader& h) { return {h.h01, h.h02, h.h03, h.h11, h.h12, h.h13}; }

// The lines as they stand in App::state(), in the same order.
static QStringList keadaan() {
    const App::State& s = App::state();
    return {s.Header01, s.Header02, s.Header03, s.Header11, s.Header12, s.Header13};
}

void TestHeader::saveCreatesRowAndReachesState() {
    Fixture f;
    QVERIFY(!BacaHeader());  // no row yet: the lines stay empty
    QCOMPARE(keadaan(), QStringList(6, QString()));

    QString galat;
    QVERIFY2(simpanHeader(f.db(), contoh("SD "), &galat), qPrintable(galat));
    QCOMPARE(f.scalar("SELECT count(*) FROM Pengaturan WHERE Kode = 'Header'").toInt(), 1);
    // Nilai12 takes h12, the fifth field, which is SD F2.
    QCOMPARE(f.scalar("SELECT Nilai12 FROM Pengaturan").toString(), QString("SD F2"));
    // A new row is written with Jenis left null.
    QVERIFY(f.scalar("SELECT Jenis FROM Pengaturan").isNull());
    QVERIFY(BacaHeader());
    QCOMPARE(keadaan(), keDaftar(contoh("SD ")));
    // Header04 and Header05 are outside the six lines and stay empty.
    QVERIFY(App::state().Header04.isEmpty() && App::state().Header05.isEmpty());
}

void TestHeader::saveUpdatesFirstRowOnly() {
    Fixture f;
    f.exec("INSERT INTO Pengaturan (Kode, Jenis, Nilai01, Nilai04) VALUES ('Header', 'J', 'lama', 'tetap')");
    f.exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('Header', 'kedua')");
    f.exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('TitleBar', 'judul')");
    QVERIFY(simpanHeader(f.db(), contoh("X")));
    QVERIFY(simpanHeader(f.db(), {"", "", "", "", "", "akhir"}));
    QCOMPARE(f.scalar("SELECT count(*) FROM Pengaturan").toInt(), 3);
    // The second save overwrote every line of the first, while Jenis and Nilai04 kept the values
    // the row already had.
    QCOMPARE(f.scalar("SELECT Nilai01 || '|' || Nilai13 || '|' || Jenis || '|' || Nilai04 FROM Pengaturan "
                      "ORDER BY rowid LIMIT 1").toString(),
             QString("|akhir|J|tetap"));
    // The second Header row, and the TitleBar row below it, keep their values: only the first
    // Header row by rowid is updated.
    QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE rowid = 2").toString(), QString("kedua"));
    QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode = 'TitleBar'").toString(), QString("judul"));
    // Empty boxes are stored as empty lines and empty the lines in memory too.
    App::state().Header01 = "sebelumnya";
    QVERIFY(BacaHeader());
    QCOMPARE(keadaan(), QStringList({"", "", "", "", "", "akhir"}));
}

void TestHeader::readKeepsLinesItCannotRead() {
    Fixture f;
    App::state().Header02 = "dari memori";
    App::state().Header13 = "juga";
    f.exec("INSERT INTO Pengaturan (Kode, Nilai01, Nilai03) VALUES ('Header', 'satu', 'tiga')");
    QVERIFY(BacaHeader());
    // Columns left null keep what memory held, and the stored columns replace it.
    QCOMPARE(keadaan(), QStringList({"satu", "dari memori", "tiga", "", "", "juga"}));
}

void TestHeader::failedSaveWritesNothing() {
    Fixture f;
    App::state().Header01 = "tetap";
    f.exec("DROP TABLE Pengaturan");
    QString galat;
    QVERIFY(!simpanHeader(f.db(), contoh("Y"), &galat));
    QVERIFY(!galat.isEmpty());
    // With the table gone, the read reports failure and leaves the line in memory as it was.
    QVERIFY(!BacaHeader());
    QCOMPARE(App::state().Header01, QString("tetap"));
}

// The test makes no widgets, so QTEST_GUILESS_MAIN is enough.
QTEST_GUILESS_MAIN(TestHeader)
#include "tst_header.moc"
