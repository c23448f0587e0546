// Units of work that compose: an inner unit joins the open one, any failure fails the whole,
// the first cause is reported, and a counter step inside a unit is rolled back with it.
#include "core/Nomor.h"
#include "core/UnitKerja.h"
#include "testsupport/Fixture.h"

#include <QSqlQuery>
#include <QtTest>

class TestUnitKerja : public QObject {
    Q_OBJECT
private slots:
    void duaTulisanSatuUnit_data();
    void duaTulisanSatuUnit();
    void unitDalamTanpaCommitMenggagalkan();
    void nomorDalamUnitNaikSekaliSetiapPanggilan();
    void nomorDalamUnitIkutDibatalkan();
    void commitDitolakDilaporkan();
    void tulisanSatuBarisHarusSatu_data();
    void tulisanSatuBarisHarusSatu();
};

namespace {

// Inserts one Kelas row in its own (inner or outer) unit, as a write helper does.
bool tulisKelas(QSqlDatabase db, const QString& kode) {
    Db::UnitKerja unit(db);
    QSqlQuery q(db);
    q.prepare("INSERT INTO Kelas (Kode, Nama) VALUES (?, ?)");
    q.addBindValue(kode);
    q.addBindValue(kode);
    return unit.jalankan(q, "Kelas " + kode) && unit.commit();
}

}  // namespace

void TestUnitKerja::duaTulisanSatuUnit_data() {
    QTest::addColumn<QString>("tolak");  // the code the trigger refuses; empty: none
    QTest::addColumn<int>("tersimpan");
    QTest::newRow("keduanya diterima") << "" << 2;
    QTest::newRow("yang kedua ditolak") << "K2" << 0;
    QTest::newRow("yang pertama ditolak") << "K1" << 0;
}

void TestUnitKerja::duaTulisanSatuUnit() {
    QFETCH(QString, tolak);
    QFETCH(int, tersimpan);
    Fixture f;
    if (!tolak.isEmpty())
        f.exec(QString("CREATE TRIGGER tolak BEFORE INSERT ON Kelas WHEN NEW.Kode = '%1' "
                       "BEGIN SELECT RAISE(ABORT, 'ditolak %1'); END")
                   .arg(tolak));
    {
        Db::UnitKerja luar(f.db());
        QVERIFY(luar.luar());
        const bool a = tulisKelas(f.db(), "K1");
        const bool b = tulisKelas(f.db(), "K2");
        QCOMPARE(a && b, tolak.isEmpty());
        QCOMPARE(luar.commit(), tolak.isEmpty());
        if (!tolak.isEmpty()) {
            // The first cause, named by the helper that met it.
            QVERIFY2(luar.galat().startsWith("Kelas " + tolak), qPrintable(luar.galat()));
            QVERIFY(luar.galat().contains("ditolak " + tolak));
        }
    }
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), tersimpan);
    QVERIFY(!Db::UnitKerja::terbuka(f.db()));
    // Nothing is left open: a new unit begins.
    Db::UnitKerja lagi(f.db());
    QVERIFY(lagi.aktif());
}

void TestUnitKerja::unitDalamTanpaCommitMenggagalkan() {
    Fixture f;
    {
        Db::UnitKerja luar(f.db());
        QVERIFY(tulisKelas(f.db(), "K1"));
        {
            Db::UnitKerja dalam(f.db());
            QVERIFY(!dalam.luar());
            // left without commit(): a helper that stopped half-way
        }
        QVERIFY(!luar.aktif());
        QVERIFY(!luar.commit());
        QVERIFY(!luar.galat().isEmpty());
    }
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 0);
}

void TestUnitKerja::nomorDalamUnitNaikSekaliSetiapPanggilan() {
    Fixture f;
    {
        Db::UnitKerja luar(f.db());
        QCOMPARE(NomorNaik("JurnalFaktur").value_or("-"), QString("1"));
        QCOMPARE(NomorNaik("JurnalFaktur").value_or("-"), QString("2"));
        QCOMPARE(NomorNaik("JurnalFaktur").value_or("-"), QString("3"));
        QVERIFY(luar.commit());
    }
    QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode = 'JurnalFaktur'").toString(), QString("3"));
}

void TestUnitKerja::nomorDalamUnitIkutDibatalkan() {
    Fixture f;
    f.exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('JurnalFaktur', '7')");
    {
        Db::UnitKerja luar(f.db());
        QCOMPARE(NomorNaik("JurnalFaktur").value_or("-"), QString("8"));
        QCOMPARE(NomorNaik("JurnalFaktur").value_or("-"), QString("9"));
        luar.gagal("dibatalkan");
    }
    QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode = 'JurnalFaktur'").toString(), QString("7"));
}

void TestUnitKerja::commitDitolakDilaporkan() {
    // A deferred foreign key is checked at COMMIT: the commit is refused, and reported.
    Fixture f;
    f.exec("CREATE TABLE Induk (id INTEGER PRIMARY KEY)");
    f.exec("CREATE TABLE Anak (id INTEGER REFERENCES Induk(id) DEFERRABLE INITIALLY DEFERRED)");
    f.exec("PRAGMA foreign_keys = ON");
    {
        Db::UnitKerja luar(f.db());
        QSqlQuery q(f.db());
        q.prepare("INSERT INTO Anak (id) VALUES (5)");
        QVERIFY(luar.jalankan(q));
        QVERIFY(!luar.commit());
        QVERIFY(luar.galat().contains("FOREIGN KEY", Qt::CaseInsensitive));
    }
    f.exec("PRAGMA foreign_keys = OFF");
    QCOMPARE(f.scalar("SELECT count(*) FROM Anak").toInt(), 0);
}

void TestUnitKerja::tulisanSatuBarisHarusSatu_data() {
    QTest::addColumn<QString>("pemicu");  // a trigger made before the write; empty: none
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("ok");
    QTest::newRow("satu baris ditambah") << "" << "INSERT INTO Kelas (Kode, Nama) VALUES ('K9', 'x')" << true;
    QTest::newRow("tambah dilewati pemicu")
        << "CREATE TRIGGER t BEFORE INSERT ON Kelas BEGIN SELECT RAISE(IGNORE); END"
        << "INSERT INTO Kelas (Kode, Nama) VALUES ('K9', 'x')" << false;
    QTest::newRow("ubah baris yang tidak ada") << "" << "UPDATE Kelas SET Nama = 'y' WHERE Kode = 'K0'" << false;
    QTest::newRow("ubah dua baris") << "" << "UPDATE Kelas SET Nama = 'y'" << false;
}

void TestUnitKerja::tulisanSatuBarisHarusSatu() {
    // A write the database skipped without an error is a failed save, never a stored one.
    QFETCH(QString, pemicu);
    QFETCH(QString, sql);
    QFETCH(bool, ok);
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'a'), ('K2', 'b')");
    if (!pemicu.isEmpty()) f.exec(pemicu);
    {
        Db::UnitKerja unit(f.db());
        QSqlQuery q(f.db());
        QCOMPARE(unit.jalankanSatu(q, sql, {}, "Kelas"), ok);
        QCOMPARE(unit.commit(), ok);
        if (!ok) QVERIFY(unit.galat().startsWith("Kelas: "));
    }
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas WHERE Kode = 'K9' OR Nama = 'y'").toInt(), ok && sql.startsWith("INSERT") ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestUnitKerja)
#include "tst_unitkerja.moc"
