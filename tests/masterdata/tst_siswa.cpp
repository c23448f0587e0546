// A student read by code, as every module looks one up: the code trimmed and compared without
// regard to case, a quote in it bound as a value, nothing for a blank code.
#include "masterdata/Siswa.h"
#include "testsupport/Fixture.h"

#include <QtTest>

class TestSiswa : public QObject {
    Q_OBJECT
private slots:
    void baca_data();
    void baca();
    void gagalBaca();
};

void TestSiswa::baca_data() {
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("ditemukan");  // empty: none
    QTest::newRow("kode") << "S001" << "S001|Ani|7A|Jl. Mawar|100000";
    QTest::newRow("blank di sekitar dan huruf kecil") << "  s001 " << "S001|Ani|7A|Jl. Mawar|100000";
    QTest::newRow("tanda petik") << "S'03" << "S'03|O'Neil|8A||0";
    QTest::newRow("bukan sisipan SQL") << "S001' OR '1'='1" << "";
    QTest::newRow("tidak ada") << "S009" << "";
    QTest::newRow("kosong") << "   " << "";
}

void TestSiswa::baca() {
    QFETCH(QString, kode);
    QFETCH(QString, ditemukan);
    Fixture f;
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, Saldo) VALUES ('S001', 'Ani', '7A', 'Jl. Mawar', '100000')");
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S''03', 'O''Neil', '8A', '0')");
    QString galat;
    const auto s = Master::bacaSiswa(f.db(), kode, &galat);
    QCOMPARE(galat, QString());
    QCOMPARE(s.has_value(), !ditemukan.isEmpty());
    if (s) QCOMPARE(QStringList({s->Kode, s->Nama, s->Kelas, s->Alamat, s->Saldo}).join('|'), ditemukan);
}

void TestSiswa::gagalBaca() {
    Fixture f;
    f.exec("DROP TABLE Siswa");
    QString galat;
    QVERIFY(!Master::bacaSiswa(f.db(), "S001", &galat));
    QVERIFY(!galat.isEmpty());
}

QTEST_GUILESS_MAIN(TestSiswa)
#include "tst_siswa.moc"
