// A student's balance moves from the value stored at that moment, never below 0 where it may
// not go, exactly one row, and a move the database refuses takes the whole save with it.
#include "core/UnitKerja.h"
#include "masterdata/Saldo.h"
#include "testsupport/Fixture.h"
#include "testsupport/IsiTabel.h"
#include "testsupport/KoneksiLain.h"

#include <QtTest>

using Master::Saldo::Batas;

// Registers Batas with Qt's meta-type system so it can be a QTest data column and be read back
// with QFETCH; without it addColumn<Batas> does not compile.
Q_DECLARE_METATYPE(Batas)

class TestSaldo : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs each name_data slot with the slot of the same name and runs the test once per
    // row the data slot adds.
    void geser_data();
    void geser();
    void dariNilaiTersimpanSaatItu();
    void ditolakDatabaseDalamUnit_data();
    void ditolakDatabaseDalamUnit();
};

namespace {

// S001 gets the stored value under test, which may be text, an empty string or a null QVariant.
// S002 is fixed at '40000' as a neighbour row that shows a move changes only one row.
void isiSiswa(const Fixture& f, const QVariant& saldoS001) {
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S001', 'Ani', '7A', ?)", {saldoS001});
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S002', 'Budi', '7A', '40000')");
}

// Reads the balance as text, so a null column compares as an empty string and results such as "-1"
// compare directly.
QString saldo(const Fixture& f, const QString& kode) {
    return f.scalar("SELECT Saldo FROM Siswa WHERE Kode = ?", {kode}).toString();
}

}  // namespace

void TestSaldo::geser_data() {
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QVariant>("tersimpan");
    QTest::addColumn<qint64>("selisih");
    QTest::addColumn<Batas>("batas");
    QTest::addColumn<QString>("sebab");  // empty: moved
    QTest::addColumn<qint64>("sebelum");
    QTest::addColumn<QString>("jadi");   // the stored balance afterwards
    const Batas nol = Batas::TidakDiBawahNol;
    const Batas bebas = Batas::BolehNegatif;
    // Traced: 100000 + (-30000) = 70000, and sebelum reports the 100000 read before the move.
    QTest::newRow("tarik") << "S001" << QVariant("100000") << qint64(-30000) << nol << "" << qint64(100000) << "70000";
    QTest::newRow("tarik sampai tepat nol") << "S001" << QVariant("100000") << qint64(-100000) << nol << ""
                                            << qint64(100000) << "0";
    // 100000 - 100001 would be -1, which TidakDiBawahNol refuses. No result is returned, so
    // sebelum is never compared, and S001 keeps 100000.
    QTest::newRow("tarik di bawah nol") << "S001" << QVariant("100000") << qint64(-100001) << nol
                                        << "Saldo tidak cukup" << qint64(0) << "100000";
    QTest::newRow("boleh di bawah nol") << "S001" << QVariant("100000") << qint64(-100001) << bebas << ""
                                        << qint64(100000) << "-1";
    // An empty string and a null stored balance are both read as 0, so a deposit of 5000 gives
    // 5000.
    QTest::newRow("setor ke saldo kosong") << "S001" << QVariant("") << qint64(5000) << nol << "" << qint64(0) << "5000";
    QTest::newRow("setor ke saldo null") << "S001" << QVariant() << qint64(5000) << nol << "" << qint64(0) << "5000";
    // Only the leading digits of "250abc" are read. With a difference of 0 the value written back
    // becomes the clean "250".
    QTest::newRow("angka di depan teks") << "S001" << QVariant("250abc") << qint64(0) << nol << "" << qint64(250)
                                         << "250";
    // The code is matched without regard to letter case, so "s001" moves S001: 10 + 1 = 11.
    QTest::newRow("kode tanpa beda huruf") << "s001" << QVariant("10") << qint64(1) << nol << "" << qint64(10) << "11";
    // 9000000000000000000 + 300000000000000000 exceeds the qint64 maximum of 9223372036854775807,
    // so the move is refused even with BolehNegatif and the stored value stays.
    QTest::newRow("melampaui batas") << "S001" << QVariant("9000000000000000000") << qint64(300000000000000000)
                                     << bebas << "Saldo siswa S001 melampaui batas" << qint64(0)
                                     << "9000000000000000000";
    // The expected value is S001's balance, which is unchanged; row 159 also checks that no S009
    // row is created.
    QTest::newRow("siswa tidak ada") << "S009" << QVariant("100000") << qint64(1000) << bebas
                                     << "Siswa S009 tidak ditemukan" << qint64(0) << "100000";
}

void TestSaldo::geser() {
    QFETCH(QString, kode);
    QFETCH(QVariant, tersimpan);
    QFETCH(qint64, selisih);
    QFETCH(Batas, batas);
    QFETCH(QString, sebab);
    QFETCH(qint64, sebelum);
    QFETCH(QString, jadi);
    Fixture f;
    isiSiswa(f, tersimpan);
    // The text of S002's row is taken before the move so it can be compared afterwards.
    const QString lain = Uji::isiTabel(f.db(), "Siswa").last();
    {
        Db::UnitKerja unit(f.db());
        const auto p = Master::Saldo::geser(unit, kode, selisih, batas);
        QCOMPARE(p.has_value(), sebab.isEmpty());
        if (p) {
            QCOMPARE(p->sebelum, sebelum);
            QCOMPARE(QString::number(p->sesudah), jadi);
        }
        // Commit succeeds only if every move in the unit succeeded; otherwise galat holds the
        // first refusal's reason, and it is empty on success.
        QCOMPARE(unit.commit(), sebab.isEmpty());
        QCOMPARE(unit.galat(), sebab);
    }
    // Read after the block's closing brace has destroyed the unit, so only what was committed is
    // seen.
    QCOMPARE(saldo(f, "S001"), jadi);
    QCOMPARE(Uji::isiTabel(f.db(), "Siswa").size(), 2);  // a missing student is not made
    QCOMPARE(Uji::isiTabel(f.db(), "Siswa").last(), lain);
}

void TestSaldo::dariNilaiTersimpanSaatItu() {
    // Another copy of the program deposits after this one showed the balance; the moves of one
    // save each start from what is stored, and the one that would go below 0 undoes them all.
    Fixture f;
    isiSiswa(f, "100000");
    // A second connection to the same database file. Its update is stored before the unit opens,
    // so the shown 100000 is stale.
    KoneksiLain kedua(f.dbPath);
    kedua.exec("UPDATE Siswa SET Saldo = '150000' WHERE Kode = 'S001'");
    {
        Db::UnitKerja unit(f.db());
        // Traced: 150000 - 120000 = 30000, then 30000 - 30000 = 0 in the same unit, then -1 from 0
        // is refused.
        const auto a = Master::Saldo::geser(unit, "S001", -120000, Batas::TidakDiBawahNol);
        QVERIFY(a);
        QCOMPARE(a->sebelum, qint64(150000));
        QCOMPARE(a->sesudah, qint64(30000));
        const auto b = Master::Saldo::geser(unit, "S001", -30000, Batas::TidakDiBawahNol);
        QVERIFY(b);
        QCOMPARE(b->sebelum, qint64(30000));
        QVERIFY(!Master::Saldo::geser(unit, "S001", -1, Batas::TidakDiBawahNol));
        QVERIFY(!unit.commit());
        QCOMPARE(unit.galat(), QString("Saldo tidak cukup"));
    }
    // The refused third move undoes both earlier ones, leaving the second connection's 150000.
    QCOMPARE(saldo(f, "S001"), QString("150000"));
}

void TestSaldo::ditolakDatabaseDalamUnit_data() {
    // Each row gives the trigger's message and the reason the unit is expected to report.
    QTest::addColumn<QString>("pesan");  // empty: the update is skipped silently (no row changes)
    QTest::addColumn<QString>("sebab");
    QTest::newRow("ditolak") << "saldo dikunci" << "Saldo siswa S001 tidak tersimpan: saldo dikunci";
    QTest::newRow("dilewati") << "" << "Saldo siswa S001 tidak tersimpan";
}

void TestSaldo::ditolakDatabaseDalamUnit() {
    QFETCH(QString, pesan);
    QFETCH(QString, sebab);
    Fixture f;
    isiSiswa(f, "100000");
    // The trigger acts only on updates to S001's row. With an empty message, the update leaves the
    // row unchanged instead of raising an error.
    Uji::tolakDenganTrigger(f.db(), "UPDATE ON Siswa", pesan, "OLD.Kode = 'S001'");
    const QStringList sebelum = Uji::isiTabel(f.db(), "Siswa");
    {
        Db::UnitKerja luar(f.db());
        // The S002 deposit succeeds, the S001 move is refused by the database, and the next move
        // is refused because the unit has already failed.
        QVERIFY(Master::Saldo::geser(luar, "S002", 10000, Batas::BolehNegatif));
        QVERIFY(!Master::Saldo::geser(luar, "S001", -10000, Batas::TidakDiBawahNol));
        QVERIFY(!Master::Saldo::geser(luar, "S002", 10000, Batas::BolehNegatif));
        QVERIFY(!luar.commit());
        // Only the start of the reason is checked, so any text after it is allowed.
        QVERIFY2(luar.galat().startsWith(sebab), qPrintable(luar.galat()));
    }
    // The whole table matches the snapshot, including S002, whose earlier successful deposit was
    // rolled back.
    QCOMPARE(Uji::isiTabel(f.db(), "Siswa"), sebelum);
}

QTEST_GUILESS_MAIN(TestSaldo)
#include "tst_saldo.moc"
