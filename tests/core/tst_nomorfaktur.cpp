// Whether a transaction number is free: asked of the given tables only, a used number named
// with its table, and a table that cannot be read fails the save rather than passing it.
#include "core/NomorFaktur.h"
#include "core/UnitKerja.h"
#include "testsupport/Fixture.h"
#include "testsupport/IsiTabel.h"

#include <QtTest>

using NomorFaktur::Tabel;

Q_DECLARE_METATYPE(QList<Tabel>)

class TestNomorFaktur : public QObject {
    Q_OBJECT
private slots:
    void bebas_data();
    void bebas();
    void tabelTakTerbacaDalamUnit();
};

void TestNomorFaktur::bebas_data() {
    QTest::addColumn<QString>("tabelTerpakai");  // where the number "TAR-0001" stands
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<QList<Tabel>>("tanya");
    QTest::addColumn<QString>("sebab");  // empty: free
    const QList<Tabel> pembayaran{Tabel::Pembayaran, Tabel::Jurnal, Tabel::CashFlow};
    const QList<Tabel> semua{Tabel::Pembayaran, Tabel::Jurnal, Tabel::CashFlow, Tabel::TambahSaldo,
                             Tabel::TarikSaldo};
    QTest::newRow("bebas") << "TarikSaldo" << "TAR-0002" << semua << "";
    QTest::newRow("dipakai di jurnal") << "Jurnal" << "TAR-0001" << pembayaran
                                       << "Nomor Faktur TAR-0001 sudah dipakai di tabel Jurnal";
    QTest::newRow("dipakai di cash flow") << "CashFlow" << "TAR-0001" << semua
                                          << "Nomor Faktur TAR-0001 sudah dipakai di tabel CashFlow";
    QTest::newRow("dipakai tanpa beda huruf") << "TarikSaldo" << "tar-0001" << semua
                                              << "Nomor Faktur tar-0001 sudah dipakai di tabel TarikSaldo";
    QTest::newRow("dipakai di tabel yang tidak ditanya") << "TarikSaldo" << "TAR-0001" << pembayaran << "";
    QTest::newRow("kosong") << "Pembayaran" << "" << semua << "Nomor Faktur kosong";
}

void TestNomorFaktur::bebas() {
    QFETCH(QString, tabelTerpakai);
    QFETCH(QString, faktur);
    QFETCH(QList<Tabel>, tanya);
    QFETCH(QString, sebab);
    Fixture f;
    f.exec(QString("INSERT INTO %1 (Faktur) VALUES ('TAR-0001')").arg(tabelTerpakai));
    Db::UnitKerja unit(f.db());
    QCOMPARE(NomorFaktur::bebas(unit, faktur, tanya), sebab.isEmpty());
    QCOMPARE(unit.galat(), sebab);
    QCOMPARE(unit.commit(), sebab.isEmpty());
}

void TestNomorFaktur::tabelTakTerbacaDalamUnit() {
    // A check that cannot read a table gives no answer: the save stops with the database's cause
    // and what it wrote before is not stored.
    Fixture f;
    f.exec("DROP TABLE CashFlow");
    {
        Db::UnitKerja luar(f.db());
        f.exec("INSERT INTO Jurnal (Faktur) VALUES ('PEM-0001')");
        QVERIFY(!NomorFaktur::bebas(luar, "PEM-0002", {Tabel::Jurnal, Tabel::CashFlow, Tabel::Pembayaran}));
        QVERIFY(!NomorFaktur::bebas(luar, "PEM-0002", {Tabel::Jurnal}));
        QVERIFY(!luar.commit());
        QVERIFY2(luar.galat().startsWith("Nomor Faktur tidak dapat diperiksa di tabel CashFlow: "),
                 qPrintable(luar.galat()));
        QVERIFY2(luar.galat().contains("no such table"), qPrintable(luar.galat()));
    }
    QVERIFY(Uji::isiTabel(f.db(), "Jurnal").isEmpty());
}

QTEST_GUILESS_MAIN(TestNomorFaktur)
#include "tst_nomorfaktur.moc"
