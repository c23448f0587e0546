/*
 * Tests the counters NomorNaik and NomorTurun, which step the number stored in Nilai01 of the
 * Pengaturan row for a key and return it as text, or nothing when the database or table cannot be
 * used. It also tests empatDigit padding and the per-key values SimpanIni writes and BacaIni reads
 * in the ini folder. Each counter test checks the stored row through the fixture's own queries
 * after the call, so both the returned and the stored value are compared.
 */
#include "core/AppState.h"
#include "core/Nomor.h"
#include "testsupport/Fixture.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

class TestNomor : public QObject {
    Q_OBJECT
private slots:
    void firstDrawCreatesRow_data();
    void firstDrawCreatesRow();
    void stepFromStoredValue_data();
    void stepFromStoredValue();
    void turunStopsAtZero();
    void sameKeyTwiceStepsFirstRowOnly();
    void unreachableDatabaseGivesNoNumber();
    void missingTableGivesNoNumber();
    void empatDigit_data();
    void empatDigit();

    void simpanBacaIni_data();
    void simpanBacaIni();
    void simpanWritesValueAndCrLf();
    void bacaIniMissingKey();
    void badKeyRefused_data();
    void badKeyRefused();
};

// Counts the rows for a key, to show that a first draw creates exactly one row and later draws
// reuse it.
static int barisKunci(const Fixture& f, const QString& k) {
    return f.scalar("SELECT count(*) FROM Pengaturan WHERE Kode = ?", {k}).toInt();
}

void TestNomor::firstDrawCreatesRow_data() {
    QTest::addColumn<bool>("naik");
    QTest::newRow("NomorNaik") << true;
    QTest::newRow("NomorTurun") << false;
}

void TestNomor::firstDrawCreatesRow() {
    QFETCH(bool, naik);
    Fixture f;
    // With no row yet, either direction gives "1" and stores it, so a first NomorTurun also gives
    // 1, not 0.
    QCOMPARE((naik ? NomorNaik("KelasKode") : NomorTurun("KelasKode")).value_or("-"), QString("1"));
    QCOMPARE(barisKunci(f, "KelasKode"), 1);
    QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode='KelasKode'").toString(), QString("1"));
    QCOMPARE(NomorNaik("KelasKode").value_or("-"), QString("2"));
    QCOMPARE(barisKunci(f, "KelasKode"), 1);
}

// The leading digits after blanks are the base, and no digits, empty or null count as 0. A
// negative base gives 1 upward and 0 downward, and values beyond 32 bits are kept whole. For
// example, "12abc" gives 13 upward and 11 downward.
void TestNomor::stepFromStoredValue_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("naik");
    QTest::addColumn<QString>("turun");
    QTest::newRow("plain") << QVariant("41") << "42" << "40";
    QTest::newRow("leading digits") << QVariant("12abc") << "13" << "11";
    QTest::newRow("no digits") << QVariant("abc") << "1" << "0";
    QTest::newRow("empty") << QVariant("") << "1" << "0";
    QTest::newRow("null") << QVariant() << "1" << "0";
    QTest::newRow("blank then 7") << QVariant(" 7") << "8" << "6";
    QTest::newRow("negative left by older copy") << QVariant("-3") << "1" << "0";
    QTest::newRow("beyond 32 bits") << QVariant("9999999999") << "10000000000" << "9999999998";
}

void TestNomor::stepFromStoredValue() {
    QFETCH(QVariant, stored);
    QFETCH(QString, naik);
    QFETCH(QString, turun);
    Fixture f;
    // Two rows with the same value, so each direction starts from the same stored number.
    f.exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('A', ?), ('B', ?)", {stored, stored});
    QCOMPARE(NomorNaik("A").value_or("-"), naik);
    QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode='A'").toString(), naik);
    QCOMPARE(NomorTurun("B").value_or("-"), turun);
    QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode='B'").toString(), turun);
}

// Downward steps stop at 0: from 1 to 0, then 0 again with 0 stored, and an upward step then gives
// 1.
void TestNomor::turunStopsAtZero() {
    Fixture f;
    f.exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('JurnalFaktur', '1')");
    QCOMPARE(NomorTurun("JurnalFaktur").value_or("-"), QString("0"));
    QCOMPARE(NomorTurun("JurnalFaktur").value_or("-"), QString("0"));
    QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode='JurnalFaktur'").toString(), QString("0"));
    QCOMPARE(NomorNaik("JurnalFaktur").value_or("-"), QString("1"));
}

void TestNomor::sameKeyTwiceStepsFirstRowOnly() {
    Fixture f;
    // With two rows under one key, only the row inserted first is stepped (5 to 6), and the other
    // keeps 9.
    f.exec("INSERT INTO Pengaturan (Kode, Jenis, Nilai01) VALUES ('SiswaKode', 'a', '5'), ('SiswaKode', 'b', '9')");
    QCOMPARE(NomorNaik("SiswaKode").value_or("-"), QString("6"));
    QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE Jenis='a'").toString(), QString("6"));
    QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE Jenis='b'").toString(), QString("9"));
    // The other columns of a counter row are left alone.
    QCOMPARE(f.scalar("SELECT count(*) FROM Pengaturan").toInt(), 2);
}

void TestNomor::unreachableDatabaseGivesNoNumber() {
    Fixture f(false);
    // Without a reachable database, both directions give an empty result rather than a number.
    QVERIFY(!NomorNaik("KelasKode"));
    QVERIFY(!NomorTurun("KelasKode"));
}

void TestNomor::missingTableGivesNoNumber() {
    Fixture f;
    f.exec("DROP TABLE Pengaturan");
    QVERIFY(!NomorNaik("KelasKode"));
    // The failed step left no transaction open.
    QSqlQuery q(f.db());
    // BEGIN IMMEDIATE fails if a transaction is still open on this connection or a write lock is
    // held, so its success shows the failed step cleaned up.
    QVERIFY(q.exec("BEGIN IMMEDIATE"));
    QVERIFY(q.exec("ROLLBACK"));
}

// empatDigit pads with leading zeros to four characters and leaves longer numbers as they are.
void TestNomor::empatDigit_data() {
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("hasil");
    QTest::newRow("one digit") << "7" << "0007";
    QTest::newRow("zero") << "0" << "0000";
    QTest::newRow("four") << "1234" << "1234";
    QTest::newRow("five never cut") << "10000" << "10000";
}

void TestNomor::empatDigit() {
    QFETCH(QString, n);
    QFETCH(QString, hasil);
    QCOMPARE(::empatDigit(n), hasil);
}

// The stored text is read back as its last line, then the part after the last comma unless quoted,
// trimmed, with the quotes removed. For example, "A,B" reads as "B", and "satu\r\ndua\r\ntiga"
// reads as "tiga".
void TestNomor::simpanBacaIni_data() {
    QTest::addColumn<QString>("nilai");
    QTest::addColumn<QString>("dibaca");
    QTest::newRow("plain") << "KLS" << "KLS";
    QTest::newRow("comma") << "A,B" << "B";
    QTest::newRow("blanks around") << "  SIS  " << "SIS";
    QTest::newRow("quoted") << "\"X, Y\"" << "X, Y";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("several lines") << "satu\r\ndua\r\ntiga" << "tiga";
    QTest::newRow("non-ASCII") << "Kls é" << "Kls é";
}

void TestNomor::simpanBacaIni() {
    QFETCH(QString, nilai);
    QFETCH(QString, dibaca);
    Fixture f(false);
    // A longer value is written first, so the shorter rewrite must replace the file and not leave
    // the old tail behind.
    SimpanIni("KelasKode", "lama yang lebih panjang");
    SimpanIni("KelasKode", nilai);
    QCOMPARE(BacaIni("KelasKode"), dibaca);
}

// Each key is its own file named after the key in the ini folder, holding the value plus CRLF.
void TestNomor::simpanWritesValueAndCrLf() {
    Fixture f(false);
    SimpanIni("FontSizeTagihan", "KLS");
    QFile file(f.path("ini/FontSizeTagihan"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("KLS\r\n"));
}

// Reading a missing key gives a null string and does not create the ini folder.
void TestNomor::bacaIniMissingKey() {
    Fixture f(false);
    QVERIFY(!QDir(f.path("ini")).exists());
    QCOMPARE(BacaIni("CetakJurnal"), QString());
    QVERIFY(!QDir(f.path("ini")).exists());
}

// Refused keys are those that would leave the ini folder, name a subfolder, are empty, or begin
// with a dot.
void TestNomor::badKeyRefused_data() {
    QTest::addColumn<QString>("kunci");
    QTest::newRow("parent") << "../rahasia";
    QTest::newRow("sub folder") << "a/rahasia";
    QTest::newRow("absolute") << "/tmp/rahasia";
    QTest::newRow("empty") << "";
    QTest::newRow("dot name") << ".rahasia";
}

void TestNomor::badKeyRefused() {
    QFETCH(QString, kunci);
    Fixture f(false);
    // ini/a exists, so a "a/rahasia" key would have somewhere to land if it were not refused. The
    // file beside ini is the one "../rahasia" would reach, and its content must stay unchanged.
    QDir().mkpath(f.path("ini/a"));
    QFile r(f.path("rahasia"));
    QVERIFY(r.open(QIODevice::WriteOnly));
    r.write("ASLI\r\n");
    r.close();
    SimpanIni(kunci, "X");
    QCOMPARE(BacaIni(kunci), QString());
    // Hidden is included so that a dot-named file would be listed.
    QCOMPARE(QDir(f.path("ini")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(f.path("ini/a")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(r.open(QIODevice::ReadOnly));
    QCOMPARE(r.readAll(), QByteArray("ASLI\r\n"));
}

QTEST_GUILESS_MAIN(TestNomor)
#include "tst_nomor.moc"
