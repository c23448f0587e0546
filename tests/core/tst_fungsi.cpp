/*
 * Checks the text helpers that do not depend on the system locale: day-and-date formats, month
 * names and right-aligned money. It also covers the HTML row writer the reports use, and the file
 * helpers that write, read and open files. File tests each make a Fixture and work only under its
 * paths; opening a file is observed through the fixture's shell, whose list of opened paths the
 * test compares. Every expected string is written out in full, so spacing and line-ending changes
 * fail here.
 */
#include "core/Berkas.h"
#include "core/Html.h"
#include "core/Lokal.h"
#include "core/TeksUang.h"
#include "testsupport/Fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {
// A row as text, written by the reports' own row writer.
QString BarisHTML(const QStringList& sel) {
    // The byte arrays are all built first and kept alive here, so the views taken afterwards point
    // into buffers that no longer move.
    QList<QByteArray> utf8;
    QList<QByteArrayView> v;
    for (const QString& s : sel) utf8 << s.toUtf8();
    for (const QByteArray& b : utf8) v << b;
    QByteArray out;
    // The writer takes a pointer and a count of views and appends the row to out.
    tambahBarisHTML(out, v.constData(), v.size());
    return QString::fromUtf8(out);
}
}  // namespace

class TestFungsi : public QObject {
    Q_OBJECT
private slots:
    void formatTanggal_data();
    void formatTanggal();
    void formatIgnoresSystemLocale();
    void namaBulan_data();
    void namaBulan();
    void uangRataKanan_data();
    void uangRataKanan();
    void barisHtml_data();
    void barisHtml();
    void tulisFileWritesTextAndCrLf();
    void tulisFileFailureLeavesNothing();
    void bacaFile_data();
    void bacaFile();
    void bacaFileMissing();
    void bukaFileGoesThroughShell();
};

void TestFungsi::formatTanggal_data() {
    QTest::addColumn<QDateTime>("d");
    QTest::addColumn<QString>("panjang");
    QTest::addColumn<QString>("pendek");
    // The long form is the weekday name, dd-MM-yyyy and a 24-hour time; the short form drops the
    // time and has two blanks after the comma.
    QTest::newRow("monday morning") << QDateTime(QDate(2024, 2, 5), QTime(8, 5))
                                    << "Senin, 05-02-2024 08:05" << "Senin,  05-02-2024";
    QTest::newRow("afternoon 24h") << QDateTime(QDate(2024, 2, 6), QTime(13, 7))
                                   << "Selasa, 06-02-2024 13:07" << "Selasa,  06-02-2024";
    QTest::newRow("late evening") << QDateTime(QDate(2024, 2, 7), QTime(23, 59))
                                  << "Rabu, 07-02-2024 23:59" << "Rabu,  07-02-2024";
    QTest::newRow("thursday") << QDateTime(QDate(2024, 2, 8), QTime(0, 0))
                              << "Kamis, 08-02-2024 00:00" << "Kamis,  08-02-2024";
    QTest::newRow("friday") << QDateTime(QDate(2024, 2, 9), QTime(12, 0))
                            << "Jumat, 09-02-2024 12:00" << "Jumat,  09-02-2024";
    QTest::newRow("saturday") << QDateTime(QDate(2024, 2, 10), QTime(1, 2))
                              << "Sabtu, 10-02-2024 01:02" << "Sabtu,  10-02-2024";
    // The Sunday row sits in the year before the others, so day and month names come from the date
    // itself.
    QTest::newRow("sunday") << QDateTime(QDate(2023, 12, 31), QTime(9, 30))
                            << "Minggu, 31-12-2023 09:30" << "Minggu,  31-12-2023";
}

void TestFungsi::formatTanggal() {
    QFETCH(QDateTime, d);
    QFETCH(QString, panjang);
    QFETCH(QString, pendek);
    QCOMPARE(FormatTanggal(d), panjang);
    QCOMPARE(FormatTanggalPendek(d), pendek);
}

void TestFungsi::formatIgnoresSystemLocale() {
    // The current default locale is kept so it can be put back before any comparison.
    const QLocale lama;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));  // other digits, other names
    const QDateTime d(QDate(2024, 2, 5), QTime(20, 5));
    const QString panjang = FormatTanggal(d);
    const QString uang = UangRataKanan("1500000");
    // The default is restored before the QCOMPAREs, because a failing QCOMPARE returns at once and
    // would leave Arabic digits for later tests.
    QLocale::setDefault(lama);
    QCOMPARE(panjang, QString("Senin, 05-02-2024 20:05"));
    QCOMPARE(uang, QString(" 1.500.000"));
}

void TestFungsi::namaBulan_data() {
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("nama");
    // Only a whole number from 1 to 12 gives a name; leading zeros and trailing letters are
    // allowed, so "07" is Juli and "3x" is Maret.
    QTest::newRow("1") << "1" << "Januari";
    QTest::newRow("07") << "07" << "Juli";
    QTest::newRow("8") << "8" << "Agustus";
    QTest::newRow("12") << "12" << "Desember";
    QTest::newRow("13") << "13" << "";
    QTest::newRow("0") << "0" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("no digits") << "Mei" << "";
    // "1.5" leads with a fraction, not a whole month, so it gives no name.
    QTest::newRow("fraction") << "1.5" << "";
    QTest::newRow("leading digits") << "3x" << "Maret";
}

void TestFungsi::namaBulan() {
    QFETCH(QString, n);
    QFETCH(QString, nama);
    QCOMPARE(NamaBulan(n), nama);
}

void TestFungsi::uangRataKanan_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("hasil");
    // The amount is padded on the left to ten characters with dot groups; unreadable text counts
    // as 0.
    QTest::newRow("zero") << "0" << "         0";
    QTest::newRow("one and a half million") << "1500000" << " 1.500.000";
    QTest::newRow("minus five thousand") << "-5000" << "    -5.000";
    QTest::newRow("no digits") << "abc" << "         0";
    QTest::newRow("empty") << "" << "         0";
    // The dot is read as a decimal point, as in Angka::nilai, and 2.75 rounds to 3.
    QTest::newRow("dot read as decimal") << "2.750" << "         3";
    QTest::newRow("exactly ten") << "10000000" << "10.000.000";
    QTest::newRow("half rounds away from zero") << "2.5" << "         3";
    // Wider than ten characters the figure is kept whole, never cut to the width.
    QTest::newRow("one billion never cut") << "1000000000" << "1.000.000.000";
    QTest::newRow("leading blanks") << "  2500" << "     2.500";
}

void TestFungsi::uangRataKanan() {
    QFETCH(QString, x);
    QFETCH(QString, hasil);
    QCOMPARE(UangRataKanan(x), hasil);
}

void TestFungsi::barisHtml_data() {
    QTest::addColumn<QStringList>("sel");
    QTest::addColumn<QString>("hasil");
    // Each row starts with CRLF, the tr tag indented by two blanks and each td by four, every line
    // ending in CRLF.
    QTest::newRow("two cells")
        << QStringList{"K1", "Kelas 1"}
        << "\r\n  <tr>\r\n    <td>K1</td>\r\n    <td>Kelas 1</td>\r\n  </tr>\r\n";
    QTest::newRow("empty value keeps its cell")
        << QStringList{"", "B", ""}
        << "\r\n  <tr>\r\n    <td></td>\r\n    <td>B</td>\r\n    <td></td>\r\n  </tr>\r\n";
    // With no cells the tr pair is still written.
    QTest::newRow("no values") << QStringList{} << "\r\n  <tr>\r\n  </tr>\r\n";
    // The five HTML-special characters are escaped inside cells, quotes included.
    QTest::newRow("escaped")
        << QStringList{"<b>A & B</b>", "\"x\" 'y'"}
        << "\r\n  <tr>\r\n    <td>&lt;b&gt;A &amp; B&lt;/b&gt;</td>\r\n"
           "    <td>&quot;x&quot; &#39;y&#39;</td>\r\n  </tr>\r\n";
}

void TestFungsi::barisHtml() {
    QFETCH(QStringList, sel);
    QFETCH(QString, hasil);
    QCOMPARE(BarisHTML(sel), hasil);
}

void TestFungsi::tulisFileWritesTextAndCrLf() {
    Fixture f(false);
    const QString p = f.path("a.htm");
    // The second, shorter write must replace the first entirely, leaving none of its tail.
    QVERIFY(TulisFile(p, "lama\r\nisi yang lebih panjang"));
    QVERIFY(TulisFile(p, "Kls é"));
    QFile file(p);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are UTF-8, with a CRLF added after the last line.
    QCOMPARE(file.readAll(), QString("Kls é\r\n").toUtf8());
    bool ok = false;
    QCOMPARE(BacaFile(p, &ok), QString("Kls é\r\n"));
    QVERIFY(ok);
}

void TestFungsi::tulisFileFailureLeavesNothing() {
    Fixture f(false);
    // The folder does not exist, so the write fails and must create neither the file nor the
    // folder.
    const QString p = f.path("tidakada/a.htm");
    QVERIFY(!TulisFile(p, "x"));
    QVERIFY(!QFileInfo::exists(p));
    QVERIFY(!QFileInfo::exists(f.path("tidakada")));
}

void TestFungsi::bacaFile_data() {
    QTest::addColumn<QByteArray>("isi");
    QTest::addColumn<QString>("hasil");
    // An empty file reads as empty; otherwise every line comes back ending in CRLF.
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("no line break") << QByteArray("Judul") << "Judul\r\n";
    QTest::newRow("crlf lines") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
    QTest::newRow("last line open") << QByteArray("a\r\nb") << "a\r\nb\r\n";
    // A lone CR ends a line, but a lone LF stays inside it, so "a\nb\n" gains one CRLF at the very
    // end.
    QTest::newRow("lone cr ends a line") << QByteArray("a\rb") << "a\r\nb\r\n";
    QTest::newRow("lone lf stays inside") << QByteArray("a\nb\n") << "a\nb\n\r\n";
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\nb\r\n") << "a\r\n\r\nb\r\n";
    // A leading UTF-8 byte-order mark is dropped.
    QTest::newRow("utf-8 bom dropped") << QByteArray("\xEF\xBB\xBFJudul\r\n") << "Judul\r\n";
    // Bytes that are not UTF-8 are read as single-byte text, so 0xE9 becomes é.
    QTest::newRow("single-byte file") << QByteArray("Caf\xE9\r\n") << QString::fromUtf8("Café\r\n");
}

void TestFungsi::bacaFile() {
    QFETCH(QByteArray, isi);
    QFETCH(QString, hasil);
    Fixture f(false);
    QFile file(f.path("Judul.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(isi);
    file.close();
    bool ok = false;
    QCOMPARE(BacaFile(file.fileName(), &ok), hasil);
    QVERIFY(ok);
}

void TestFungsi::bacaFileMissing() {
    Fixture f(false);
    // The flag starts true, so the test proves a missing file clears it and gives a null string.
    bool ok = true;
    QCOMPARE(BacaFile(f.path("tidakada.ini"), &ok), QString());
    QVERIFY(!ok);
}

void TestFungsi::bukaFileGoesThroughShell() {
    Fixture f(false);
    // Opening goes through the fixture's shell, which records the exact path it was handed.
    BukaFile(f.path("htm/Kelas.htm"));
    QCOMPARE(f.shell->dibuka, QStringList{f.path("htm/Kelas.htm")});
}

// The class is declared in this .cpp with Q_OBJECT, so the moc output is included to build it.
QTEST_GUILESS_MAIN(TestFungsi)
#include "tst_fungsi.moc"
