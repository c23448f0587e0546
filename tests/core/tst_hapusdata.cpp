#include "core/HapusData.h"
#include "testsupport/Fixture.h"
#include "testsupport/IsiTabel.h"

#include <QtTest>

using Pesan::Jawaban;

class TestHapusData : public QObject {
    Q_OBJECT
private slots:
    void messageForClassRow();
    void yesDeletesFirstOfTwoSameKey();
    void noDeletesNothing();
    void defaultAnswerIsNo();
    void nothingToDelete_data();
    void nothingToDelete();
    void fieldCount_data();
    void fieldCount();
    void otherKeyColumn();
    void hasil_data();
    void hasil();
};

static const QString kPenutup = "\r\n\r\nJika yakin HAPUS silakan klik YES\r\n\r\n";
static const QString kJudul = "Apakah anda yakin akan menghapus data berikut:\r\n\r\n";

void TestHapusData::messageForClassRow() {
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Kelas <1>')");
    f.pesan->jawab(Jawaban::No);
    QVERIFY(!HapusData(nullptr, "Kelas", "K1", 15));
    QCOMPARE(f.pesan->catatan.size(), 1);
    const Pesan::Catatan& c = f.pesan->catatan.first();
    QCOMPARE(c.teks, kJudul + "K1\r\nKelas <1>\r\n" + kPenutup);
    QCOMPARE(c.judul, QString("Hapus"));
    QCOMPARE(c.ikon, Pesan::Ikon::Tanya);
    QCOMPARE(c.tombol, Pesan::Tombol::YesNo);
    QCOMPARE(c.bawaan, Jawaban::No);
}

void TestHapusData::yesDeletesFirstOfTwoSameKey() {
    Fixture f;
    f.tambahUser("Budi", "a", "1", "U1");
    f.tambahUser("Badu", "b", "1", "U1");
    f.pesan->jawab(Jawaban::Yes);
    QVERIFY(HapusData(nullptr, "MasterUser", "U1", 2));
    QCOMPARE(f.pesan->terakhir(), kJudul + "U1\r\nBudi\r\n" + kPenutup);
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), 1);
    QCOMPARE(f.scalar("SELECT Nama FROM MasterUser").toString(), QString("Badu"));
}

void TestHapusData::noDeletesNothing() {
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    f.pesan->jawab(Jawaban::No);
    QVERIFY(!HapusData(nullptr, "Kelas", "K1", 15));
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 1);
}

void TestHapusData::defaultAnswerIsNo() {
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    QVERIFY(!HapusData(nullptr, "Kelas", "K1", 15));  // empty script: the default button
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 1);
}

void TestHapusData::nothingToDelete_data() {
    QTest::addColumn<bool>("denganDb");
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("nilai");
    QTest::newRow("missing row") << true << "Kelas" << "K9";
    QTest::newRow("quote in value") << true << "Kelas" << "K'1";
    QTest::newRow("unsafe table name") << true << "Kelas; DROP TABLE Kelas" << "K1";
    QTest::newRow("no database") << false << "Kelas" << "K1";
}

void TestHapusData::nothingToDelete() {
    QFETCH(bool, denganDb);
    QFETCH(QString, tabel);
    QFETCH(QString, nilai);
    Fixture f(denganDb);
    if (denganDb) f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    f.pesan->jawab(Jawaban::Yes);
    QVERIFY(!HapusData(nullptr, tabel, nilai, 15));
    QCOMPARE(f.pesan->terakhir(), kPenutup);
    if (denganDb) QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 1);
}

void TestHapusData::fieldCount_data() {
    QTest::addColumn<int>("jumlah");
    QTest::addColumn<int>("baris");  // value lines listed
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("negative") << -3 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("forty stops at 31") << 40 << 31;
}

void TestHapusData::fieldCount() {
    QFETCH(int, jumlah);
    QFETCH(int, baris);
    Fixture f;
    f.tambahUser("Budi", "a", "1", "U1");
    f.exec("UPDATE MasterUser SET Nama = ''");  // an empty value still takes its line
    f.pesan->jawab(Jawaban::No);
    QVERIFY(!HapusData(nullptr, "MasterUser", "U1", jumlah));
    const QString t = f.pesan->terakhir();
    QVERIFY(t.endsWith(kPenutup));
    if (baris == 0) {
        QCOMPARE(t, kPenutup);
        return;
    }
    QVERIFY(t.startsWith(kJudul + "U1\r\n"));
    const QString nilai = t.mid(kJudul.size(), t.size() - kJudul.size() - kPenutup.size());
    QCOMPARE(nilai.count("\r\n"), baris);
    if (baris > 1) QVERIFY(nilai.startsWith("U1\r\n\r\n"));  // Nama is empty
}

void TestHapusData::otherKeyColumn() {
    Fixture f;
    f.exec("INSERT INTO Jurnal (Faktur, Tanggal) VALUES ('JUR-1', '2024-02-05 00:00:00')");
    f.exec("INSERT INTO Jurnal (Faktur) VALUES ('JUR-2')");
    f.pesan->jawab(Jawaban::Yes);
    QVERIFY(HapusData(nullptr, "Jurnal", "JUR-1", 8, "Faktur"));
    QVERIFY(f.pesan->terakhir().contains("2024-02-05 00:00:00\r\n"));
    QCOMPARE(f.scalar("SELECT group_concat(Faktur) FROM Jurnal").toString(), QString("JUR-2"));
}

void TestHapusData::hasil_data() {
    QTest::addColumn<QString>("nilai");
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<int>("jawaban");
    QTest::addColumn<QString>("tolak");  // a trigger's message; "-" passes the delete over silently
    QTest::addColumn<int>("hasil");
    QTest::addColumn<int>("sisa");
    const int ya = int(Jawaban::Yes), tidak = int(Jawaban::No);
    QTest::newRow("deleted") << "K1" << "Kelas" << ya << "" << int(HasilHapus::Dihapus) << 0;
    QTest::newRow("answered No") << "K1" << "Kelas" << tidak << "" << int(HasilHapus::Batal) << 1;
    QTest::newRow("no such row") << "K9" << "Kelas" << ya << "" << int(HasilHapus::TidakAda) << 1;
    QTest::newRow("delete refused") << "K1" << "Kelas" << ya << "dikunci" << int(HasilHapus::Gagal) << 1;
    QTest::newRow("delete passed over") << "K1" << "Kelas" << ya << "-" << int(HasilHapus::Gagal) << 1;
    QTest::newRow("table unreadable") << "K1" << "Kelas; DROP" << ya << "" << int(HasilHapus::Gagal) << 1;
}

void TestHapusData::hasil() {
    QFETCH(QString, nilai);
    QFETCH(QString, tabel);
    QFETCH(int, jawaban);
    QFETCH(QString, tolak);
    QFETCH(int, hasil);
    QFETCH(int, sisa);
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    if (!tolak.isEmpty()) Uji::tolakDenganTrigger(f.db(), "DELETE ON Kelas", tolak == "-" ? QString() : tolak);
    f.pesan->jawab(Jawaban(jawaban));
    QString galat;
    QCOMPARE(int(hapusData(nullptr, tabel, nilai, 2, QString(), &galat)), hasil);
    QCOMPARE(galat.isEmpty(), hasil != int(HasilHapus::Gagal));
    if (tolak.size() > 1) QVERIFY(galat.contains(tolak));
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), sisa);
}

QTEST_MAIN(TestHapusData)
#include "tst_hapusdata.moc"
