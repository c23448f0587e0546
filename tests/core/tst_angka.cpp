/*
 * Checks the number helpers that turn text into amounts and amounts into text, each test function
 * paired with a _data function of the same name whose rows Qt runs one by one. Two readings are
 * compared: a loose one that takes whatever number leads the text, and a strict one for typed
 * amounts that either accepts the whole text or refuses it with a reason. The clipping flag, dot
 * grouping and the comma money labels built on the strict rules are checked last, so a change to
 * one reading shows up in every place that leans on it.
 */
#include "core/Angka.h"
#include "core/TeksUang.h"

#include <QtTest>
#include <limits>

class TestAngka : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void typedAmount_data();
    void typedAmount();
    void typedAmountKind_data();
    void typedAmountKind();
    void clippedRead();
    void grouping();
    void labelUang_data();
    void labelUang();
};

void TestAngka::leadingNumber_data() {
    QTest::addColumn<QString>("teks");
    QTest::addColumn<double>("nilai");
    QTest::addColumn<qint64>("bulat");
    QTest::newRow("plain") << "150000" << 150000.0 << qint64(150000);
    QTest::newRow("trailing text") << "12abc" << 12.0 << qint64(12);
    QTest::newRow("no digits") << "abc" << 0.0 << qint64(0);
    QTest::newRow("empty") << "" << 0.0 << qint64(0);
    QTest::newRow("leading blank") << " 7" << 7.0 << qint64(7);
    QTest::newRow("negative") << "-5000" << -5000.0 << qint64(-5000);
    // The dot is read as a decimal point, so nilai gives 2.75 while bulat rounds it to 3 rather
    // than cutting it to 2.
    QTest::newRow("dot is a decimal point") << "2.750" << 2.75 << qint64(3);
    // A comma ends the leading number, so "2,750" reads as 2, not 2.75 or 2750.
    QTest::newRow("comma stops") << "2,750" << 2.0 << qint64(2);
    // Five billion is past 32 bits, so this row fails if any of the three reads narrows to int.
    QTest::newRow("beyond 32 bits") << "5000000000" << 5e9 << qint64(5000000000LL);
}

void TestAngka::leadingNumber() {
    QFETCH(QString, teks);
    QFETCH(double, nilai);
    QFETCH(qint64, bulat);
    QCOMPARE(Angka::nilai(teks), nilai);
    QCOMPARE(Angka::bulat(teks), bulat);
    // The UTF-8 byte read must give the same whole number as the QString read of the same text.
    QCOMPARE(Angka::bulatUtf8(teks.toUtf8()), bulat);
}

void TestAngka::typedAmount_data() {
    QTest::addColumn<QString>("teks");
    QTest::addColumn<bool>("negatifBoleh");
    QTest::addColumn<bool>("sah");
    QTest::addColumn<qint64>("nilai");
    QTest::newRow("digits") << "150000" << false << true << qint64(150000);
    // Dots and commas are both accepted as thousands marks, but only in groups of exactly three
    // digits, as the next rows show.
    QTest::newRow("dot groups") << "1.500.000" << false << true << qint64(1500000);
    QTest::newRow("comma groups") << "1,500,000" << false << true << qint64(1500000);
    QTest::newRow("blanks around") << "  2500 " << false << true << qint64(2500);
    QTest::newRow("zero") << "0" << false << true << qint64(0);
    // A group of two digits after a mark is refused, so a mistyped "1.50.000" never saves as
    // 150000.
    QTest::newRow("bad group") << "1.50.000" << false << false << qint64(0);
    QTest::newRow("mixed marks") << "1.500,000" << false << false << qint64(0);
    // One dot followed by a single digit is no group of three, so a decimal is refused, not
    // rounded.
    QTest::newRow("decimal") << "1500.5" << false << false << qint64(0);
    QTest::newRow("letters") << "15rb" << false << false << qint64(0);
    QTest::newRow("empty") << "" << false << false << qint64(0);
    QTest::newRow("negative refused") << "-500" << false << false << qint64(0);
    QTest::newRow("negative allowed") << "-1.500" << true << true << qint64(-1500);
    // Twenty digits are refused outright rather than clipped to the 64-bit range.
    QTest::newRow("too long") << "99999999999999999999" << false << false << qint64(0);
    QTest::newRow("eighteen digits") << "999999999999999999" << false << true << qint64(999999999999999999);
    QTest::newRow("eighteen digits grouped") << "999.999.999.999.999.999" << false << true
                                             << qint64(999999999999999999);
    // Leading zeros do not count toward the limit: twenty-two characters still read as 1.
    QTest::newRow("leading zeros are no digits") << "0000000000000000000001" << false << true << qint64(1);
    // Grouped or not, one limit: the 64-bit maximum is past it either way.
    QTest::newRow("nineteen digits") << "9223372036854775807" << false << false << qint64(0);
    QTest::newRow("nineteen digits, dots") << "9.223.372.036.854.775.807" << false << false << qint64(0);
    QTest::newRow("nineteen digits, commas") << "1,000,000,000,000,000,000" << false << false << qint64(0);
    QTest::newRow("nineteen digits below 0") << "-1.000.000.000.000.000.000" << true << false << qint64(0);
    // A sign allowed, eighteen digits with comma groups stay within the limit, like the unsigned
    // case.
    QTest::newRow("eighteen digits below 0") << "-999,999,999,999,999,999" << true << true
                                             << qint64(-999999999999999999);
}

void TestAngka::typedAmountKind_data() {
    QTest::addColumn<QString>("teks");
    QTest::addColumn<bool>("negatifBoleh");
    QTest::addColumn<int>("jenis");
    // Each refused text maps to one reason, so a sign on a box that forbids it reports Negatif,
    // not BukanAngka.
    QTest::newRow("whole") << "150.000" << false << int(Angka::Masukan::Sah);
    QTest::newRow("letters") << "15rb" << false << int(Angka::Masukan::BukanAngka);
    QTest::newRow("sign") << "-150.000" << false << int(Angka::Masukan::Negatif);
    QTest::newRow("sign allowed") << "-150.000" << true << int(Angka::Masukan::Sah);
    QTest::newRow("size") << "9.223.372.036.854.775.807" << false << int(Angka::Masukan::TerlaluBesar);
}

void TestAngka::typedAmountKind() {
    QFETCH(QString, teks);
    QFETCH(bool, negatifBoleh);
    QFETCH(int, jenis);
    // The output pointer is nullptr here, so only the returned kind is compared.
    QCOMPARE(int(Angka::bacaMasukan(teks, nullptr, negatifBoleh)), jenis);
}

void TestAngka::clippedRead() {
    // A stored figure past 64 bits is clipped, and says so; the limits themselves are exact.
    bool lewat = true;
    QCOMPARE(Angka::bulat("9223372036854775807", &lewat), std::numeric_limits<qint64>::max());
    QVERIFY(!lewat);
    QCOMPARE(Angka::bulat("-9223372036854775808", &lewat), std::numeric_limits<qint64>::min());
    QVERIFY(!lewat);
    // One past the maximum comes back as the maximum itself, with the flag set.
    QCOMPARE(Angka::bulat("9223372036854775808", &lewat), std::numeric_limits<qint64>::max());
    QVERIFY(lewat);
    QCOMPARE(Angka::bulatUtf8("-99999999999999999999", &lewat), std::numeric_limits<qint64>::min());
    QVERIFY(lewat);
    // After a clipped read, a plain one clears the flag again, so it speaks only for the latest
    // call.
    QCOMPARE(Angka::bulat("150000", &lewat), qint64(150000));
    QVERIFY(!lewat);
}

void TestAngka::typedAmount() {
    QFETCH(QString, teks);
    QFETCH(bool, negatifBoleh);
    QFETCH(bool, sah);
    QFETCH(qint64, nilai);
    // The -1 is compared only on accepted rows; what a refused parse leaves in v is not checked.
    qint64 v = -1;
    QCOMPARE(Angka::parseMasukan(teks, &v, negatifBoleh), sah);
    if (sah) QCOMPARE(v, nilai);
}

void TestAngka::grouping() {
    // Groups of three take dots and the sign stays in front, so -5000 becomes "-5.000".
    QCOMPARE(Angka::kelompok(0), QString("0"));
    QCOMPARE(Angka::kelompok(999), QString("999"));
    QCOMPARE(Angka::kelompok(1500000), QString("1.500.000"));
    QCOMPARE(Angka::kelompok(-5000), QString("-5.000"));
    QCOMPARE(Angka::kelompok(5000000000LL), QString("5.000.000.000"));
}

void TestAngka::labelUang_data() {
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QString>("label");
    // The label regroups with commas whatever mark was typed, so "150.000" and "150000" both show
    // "150,000".
    QTest::newRow("plain") << "150000" << "150,000";
    QTest::newRow("grouped with points") << "150.000" << "150,000";
    QTest::newRow("grouped with commas") << "1,250,000" << "1,250,000";
    // Text that the strict parse refuses, empty included, shows a single blank.
    QTest::newRow("empty") << "" << " ";
    QTest::newRow("blanks") << "  " << " ";
    // What the save would refuse shows nothing, never a rounded or clipped figure.
    QTest::newRow("no leading number") << "Rp150000" << " ";
    QTest::newRow("text after the number") << "12abc" << " ";
    QTest::newRow("decimal") << "2.75" << " ";
    QTest::newRow("below 0") << "-150.000" << " ";
    QTest::newRow("past the limit, grouped") << "9.223.372.036.854.775.807" << " ";
    // Eighteen nines is the largest amount the strict parse accepts, so it is the largest label.
    QTest::newRow("the limit") << "999.999.999.999.999.999" << "999,999,999,999,999,999";
}

void TestAngka::labelUang() {
    QFETCH(QString, teks);
    QFETCH(QString, label);
    QCOMPARE(Angka::teksLabelUang(teks), label);
    // A box that may hold an amount below 0 shows it with its sign; nothing else differs.
    QCOMPARE(Angka::teksLabelUangBertanda(teks), teks == "-150.000" ? QString("-150,000") : label);
}

// The class is declared in this .cpp with Q_OBJECT, so the moc output must be included for it to
// link.
QTEST_GUILESS_MAIN(TestAngka)
#include "tst_angka.moc"
