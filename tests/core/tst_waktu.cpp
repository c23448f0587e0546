// A stored date as the lists show it: the fast path of the list fills gives exactly what the
// pages' path gives, and gives up (for the pages' path to decide) on anything else.
#include "core/Waktu.h"

#include <QtTest>

class TstWaktu : public QObject {
    Q_OBJECT
private slots:
    void tampil_data() {
        QTest::addColumn<QString>("simpan");
        QTest::addColumn<QString>("tampil");
        QTest::addColumn<bool>("cepat");  // the fill's path takes it itself
        QTest::newRow("date only") << "2024-07-15" << "7/15/2024" << true;
        QTest::newRow("midnight shows no time") << "2024-07-15 00:00:00" << "7/15/2024" << true;
        QTest::newRow("morning") << "2025-01-05 08:05:09" << "1/5/2025 8:05:09 AM" << true;
        QTest::newRow("a minute past midnight") << "2025-12-31 00:01:00" << "12/31/2025 12:01:00 AM" << true;
        QTest::newRow("noon") << "2025-06-01 12:00:00" << "6/1/2025 12:00:00 PM" << true;
        QTest::newRow("evening") << "2025-06-01 23:59:59" << "6/1/2025 11:59:59 PM" << true;
        QTest::newRow("leap day") << "2024-02-29 00:00:00" << "2/29/2024" << true;
        QTest::newRow("no such day") << "2025-02-29 00:00:00" << "2025-02-29 00:00:00" << false;
        QTest::newRow("no such hour") << "2025-02-01 24:00:00" << "2025-02-01 24:00:00" << false;
        QTest::newRow("slashes") << "2025/02/01" << "2025/02/01" << false;
        QTest::newRow("text") << "kemarin" << "kemarin" << false;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("letters in the digits") << "2O25-01-01" << "2O25-01-01" << false;
        QTest::newRow("year 0") << "0000-01-01" << "0000-01-01" << false;
    }
    void tampil() {
        QFETCH(QString, simpan);
        QFETCH(QString, tampil);
        QFETCH(bool, cepat);
        QCOMPARE(Waktu::tampil(simpan), tampil);
        // Both ways agree where the stored text reads as a date at all.
        const QDateTime d = Waktu::baca(simpan);
        if (d.isValid()) QCOMPARE(Waktu::tampil(d), tampil);
        char buf[Waktu::kPanjangTampil];
        const QByteArray u = simpan.toUtf8();
        const int n = Waktu::tampilUtf8(u, buf);
        QCOMPARE(n >= 0, cepat);
        if (cepat) QCOMPARE(QString::fromLatin1(buf, n), tampil);
    }
};

QTEST_GUILESS_MAIN(TstWaktu)
#include "tst_waktu.moc"
