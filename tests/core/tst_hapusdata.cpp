/*
 * Tests HapusData, which finds a row by its key, asks for a Yes/No confirmation that lists the
 * row's values, and deletes the row, returning a HasilHapus with a StatusHapus and a sebab. The
 * fixture's scripted Pesan records every message as a Catatan and gives the answer set with jawab.
 * Uji::pasangSaatDitanya installs a recorder whose saat callback runs while the question stands,
 * so a KoneksiLain can change the table at that moment. The cases cover the question's text and
 * limits, duplicate keys, each answer, rows gone before or during the question, refusals, another
 * key column and a caller's SyaratHapus.
 */
#include "core/GalatDb.h"
#include "core/HapusData.h"
#include "core/Koneksi.h"
#include "testsupport/Fixture.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/SaatDitanya.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using Pesan::Jawaban;

// This lets StatusHapus serve as a QTest data column in condition_data.
Q_DECLARE_METATYPE(StatusHapus)

class TestHapusData : public QObject {
    Q_OBJECT
private slots:
    void messageForClassRow();
    void yesDeletesFirstOfTwoSameKey();
    void noDeletesNothing();
    void defaultAnswerIsNo();
    void rowGoneBeforeQuestion_data();
    void rowGoneBeforeQuestion();
    void rowGoneWhileAsking();
    void refused_data();
    void refused();
    void fieldCount_data();
    void fieldCount();
    void otherKeyColumn();
    void condition_data();
    void condition();
};

// The question is kJudul, then one line per listed value, each ending in CRLF, then kPenutup.
static const QString kPenutup = "\r\n\r\nJika yakin HAPUS silakan klik YES\r\n\r\n";
static const QString kJudul = "Apakah anda yakin akan menghapus data berikut:\r\n\r\n";

// The values appear as stored, "Kelas <1>" with its angle brackets. The question uses the title
// "Hapus", the question icon and Yes/No buttons, with No as the default.
void TestHapusData::messageForClassRow() {
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Kelas <1>')");
    f.pesan->jawab(Jawaban::No);
    QCOMPARE(HapusData(nullptr, "Kelas", "K1", 15).status, StatusHapus::Batal);
    QCOMPARE(f.pesan->catatan.size(), 1);
    const Pesan::Catatan& c = f.pesan->catatan.first();
    QCOMPARE(c.teks, kJudul + "K1\r\nKelas <1>\r\n" + kPenutup);
    QCOMPARE(c.judul, QString("Hapus"));
    QCOMPARE(c.ikon, Pesan::Ikon::Tanya);
    QCOMPARE(c.tombol, Pesan::Tombol::YesNo);
    QCOMPARE(c.bawaan, Jawaban::No);
}

// Both rows have the key U1. The question lists the first row, Budi, and Yes removes only that
// one, leaving Badu.
void TestHapusData::yesDeletesFirstOfTwoSameKey() {
    Fixture f;
    f.tambahUser("Budi", "a", "1", "U1");
    f.tambahUser("Badu", "b", "1", "U1");
    f.pesan->jawab(Jawaban::Yes);
    QCOMPARE(HapusData(nullptr, "MasterUser", "U1", 2).status, StatusHapus::Terhapus);
    QCOMPARE(f.pesan->terakhir(), kJudul + "U1\r\nBudi\r\n" + kPenutup);
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), 1);
    QCOMPARE(f.scalar("SELECT Nama FROM MasterUser").toString(), QString("Badu"));
}

void TestHapusData::noDeletesNothing() {
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    f.pesan->jawab(Jawaban::No);
    QCOMPARE(HapusData(nullptr, "Kelas", "K1", 15).status, StatusHapus::Batal);
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 1);
}

// With no answer scripted, the default button is taken, which is No.
void TestHapusData::defaultAnswerIsNo() {
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    QCOMPARE(HapusData(nullptr, "Kelas", "K1", 15).status, StatusHapus::Batal);  // empty script: the default button
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 1);
}

void TestHapusData::rowGoneBeforeQuestion_data() {
    QTest::addColumn<QString>("nilai");
    QTest::newRow("missing row") << "K9";
    QTest::newRow("quote in value") << "K'1";
}

// A value with a quote must be matched as a value, finding no row, just like the absent K9. One
// OK-only notice is shown, and the K1 row is untouched.
void TestHapusData::rowGoneBeforeQuestion() {
    // Another user deleted the row: the user is told so, and no empty question is asked.
    QFETCH(QString, nilai);
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    f.pesan->jawab(Jawaban::Yes);
    QCOMPARE(HapusData(nullptr, "Kelas", nilai, 15).status, StatusHapus::TidakAda);
    QCOMPARE(f.pesan->catatan.size(), 1);
    QCOMPARE(f.pesan->catatan[0].tombol, Pesan::Tombol::OK);
    QCOMPARE(f.pesan->terakhir(), "Data " + nilai + " sudah tidak ada di tabel Kelas; mungkin sudah dihapus oleh pengguna lain.");
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 1);
}

// The other connection deletes K1 while the question stands. After Yes, a second message reports
// the row gone, and K2 survives.
void TestHapusData::rowGoneWhileAsking() {
    Fixture f;
    auto pesan = Uji::pasangSaatDitanya(f);
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu'), ('K2', 'Dua')");
    KoneksiLain lain(f.dbPath);
    pesan->saat = [&lain] { lain.exec("DELETE FROM Kelas WHERE Kode = 'K1'"); };
    pesan->jawab(Jawaban::Yes);
    QCOMPARE(HapusData(nullptr, "Kelas", "K1", 15).status, StatusHapus::TidakAda);
    QCOMPARE(pesan->catatan.size(), 2);
    QVERIFY(pesan->terakhir().contains("sudah tidak ada"));
    QCOMPARE(f.scalar("SELECT group_concat(Kode) FROM Kelas").toString(), QString("K2"));
}

// "nama" passes "Kelas; DROP TABLE Kelas" as the table and is refused before any question; the
// count at the end shows Kelas still there with its row. "tutup" closes the connection before the
// call.
void TestHapusData::refused_data() {
    QTest::addColumn<QString>("keadaan");
    QTest::addColumn<bool>("ditanya");  // the question comes before the refusal
    QTest::addColumn<QString>("sebab");  // part of the message that names the cause
    QTest::newRow("trigger refuses") << "trigger" << true << "Kelas ini dipakai";
    QTest::newRow("another copy holds the write lock") << "kunci" << true
                                                       << "Database sedang dipakai oleh pengguna lain";
    QTest::newRow("unsafe table name") << "nama" << false << "tidak sah";
    QTest::newRow("no database") << "tutup" << false << "Database tidak terbuka";
}

void TestHapusData::refused() {
    QFETCH(QString, keadaan);
    QFETCH(bool, ditanya);
    QFETCH(QString, sebab);
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    KoneksiLain lain(f.dbPath);
    lain.ganggu(keadaan, "Kelas", "Kelas ini dipakai");
    const QString tabel = keadaan == "nama" ? "Kelas; DROP TABLE Kelas" : "Kelas";
    f.pesan->jawab(Jawaban::Yes);
    if (keadaan == "tutup") Db::tutupKoneksi();

    const HasilHapus h = HapusData(nullptr, tabel, "K1", 15);
    QCOMPARE(h.status, StatusHapus::Gagal);
    QVERIFY(!h.sebab.isEmpty());
    QCOMPARE(f.pesan->catatan.size(), ditanya ? 2 : 1);
    const Pesan::Catatan& c = f.pesan->catatan.last();
    QCOMPARE(c.judul, QString("Hapus"));
    QCOMPARE(c.ikon, Pesan::Ikon::Kritis);
    QVERIFY2(c.teks.startsWith("Data K1 tidak dapat dihapus."), qPrintable(c.teks));
    QVERIFY2(c.teks.contains(sebab), qPrintable(c.teks));
    QVERIFY2(!c.teks.contains("Unable to"), qPrintable(c.teks));  // SQLite's words, not Qt's
    if (keadaan == "kunci") QVERIFY(c.teks.contains("Keterangan teknis: database is locked"));
    // Reopening the connection lets f.scalar read the table below.
    if (keadaan == "tutup") QVERIFY(Db::BukaKoneksi());
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 1);
}

// Zero and negative counts list no values, and 40 is capped at 31 lines.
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
    QCOMPARE(HapusData(nullptr, "MasterUser", "U1", jumlah).status, StatusHapus::Batal);
    const QString t = f.pesan->terakhir();
    QVERIFY(t.endsWith(kPenutup));
    // With no value lines, even kJudul is left out: the whole message is kPenutup.
    if (baris == 0) {
        QCOMPARE(t, kPenutup);
        return;
    }
    QVERIFY(t.startsWith(kJudul + "U1\r\n"));
    // nilai is the text between kJudul and kPenutup. Every value ends in CRLF, so counting CRLF
    // gives the line count: a count of 1 gives "U1\r\n", which is 1.
    const QString nilai = t.mid(kJudul.size(), t.size() - kJudul.size() - kPenutup.size());
    QCOMPARE(nilai.count("\r\n"), baris);
    if (baris > 1) QVERIFY(nilai.startsWith("U1\r\n\r\n"));  // Nama is empty
}

// The fifth argument makes Faktur the key column. The Tanggal value is listed as its stored text,
// and only JUR-1 goes.
void TestHapusData::otherKeyColumn() {
    Fixture f;
    f.exec("INSERT INTO Jurnal (Faktur, Tanggal) VALUES ('JUR-1', '2024-02-05 00:00:00')");
    f.exec("INSERT INTO Jurnal (Faktur) VALUES ('JUR-2')");
    f.pesan->jawab(Jawaban::Yes);
    QCOMPARE(HapusData(nullptr, "Jurnal", "JUR-1", 8, "Faktur").status, StatusHapus::Terhapus);
    QVERIFY(f.pesan->terakhir().contains("2024-02-05 00:00:00\r\n"));
    QCOMPARE(f.scalar("SELECT group_concat(Faktur) FROM Jurnal").toString(), QString("JUR-2"));
}

// pesan counts every message, the question included. In the "dipakai" case the condition refuses
// before the question, so only the refusal is shown. In the "saatDitanya" case the question comes
// first and the refusal second. In the "galat" case the condition's read fails and the status is
// Gagal.
void TestHapusData::condition_data() {
    QTest::addColumn<QString>("keadaan");
    QTest::addColumn<StatusHapus>("status");
    QTest::addColumn<int>("pesan");        // messages shown, the question included
    QTest::addColumn<QString>("terakhir");  // the last one; empty: the question
    const QString dipakai = "Data K1 tidak dapat dihapus.\n\nKelas K1 masih dipakai siswa.";
    QTest::newRow("free: deleted") << "bebas" << StatusHapus::Terhapus << 1 << "";
    QTest::newRow("in use: kept, nothing asked") << "dipakai" << StatusHapus::Ditolak << 1 << dipakai;
    QTest::newRow("put to use while asked: kept") << "saatDitanya" << StatusHapus::Ditolak << 2 << dipakai;
    QTest::newRow("the condition's read fails") << "galat" << StatusHapus::Gagal << 1
                                                << "Data K1 tidak dapat dihapus.\n\nTabel yang diperlukan tidak ada";
}

void TestHapusData::condition() {
    // A condition of the caller's: a class a student is in stays. It is read before the question
    // and again inside the deletion's unit, so a student another copy put in the class while the
    // question stood keeps it too.
    QFETCH(QString, keadaan);
    QFETCH(StatusHapus, status);
    QFETCH(int, pesan);
    QFETCH(QString, terakhir);
    Fixture f;
    auto tanya = Uji::pasangSaatDitanya(f);
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    const QString siswa = "INSERT INTO Siswa (Kode, Nama, Kelas) VALUES ('S1', 'Ani', 'K1')";
    if (keadaan == "dipakai") f.exec(siswa);
    KoneksiLain lain(f.dbPath);
    if (keadaan == "saatDitanya") tanya->saat = [&] { lain.exec(siswa); };
    const QString tabel = keadaan == "galat" ? "TidakAda" : "Siswa";
    // As used here, the condition returns a reason to refuse, or an empty string to allow. When
    // its read fails, it writes the cause into *galat and returns an empty string. The kelas
    // argument receives the key value, here K1.
    const SyaratHapus syarat = [tabel](QSqlDatabase db, const QString& kelas, QString* galat) {
        QSqlQuery q(db);
        if (!q.exec("SELECT count(*) FROM " + tabel + " WHERE Kelas = 'K1'")) {
            *galat = Db::teksGalat(q.lastError());
            return QString();
        }
        return q.next() && q.value(0).toInt() > 0 ? QString("Kelas %1 masih dipakai siswa.").arg(kelas) : QString();
    };
    tanya->jawab(Jawaban::Yes);
    const HasilHapus h = HapusData(nullptr, "Kelas", "K1", 15, QString(), syarat);
    QCOMPARE(h.status, status);
    QCOMPARE(tanya->catatan.size(), pesan);
    if (terakhir.isEmpty()) {
        QCOMPARE(tanya->catatan.last().tombol, Pesan::Tombol::YesNo);
    } else {
        QVERIFY2(tanya->terakhir().startsWith(terakhir), qPrintable(tanya->terakhir()));
        QCOMPARE(tanya->catatan.last().judul, QString("Hapus"));
    }
    // The Kelas row is gone only when the status is Terhapus.
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), status == StatusHapus::Terhapus ? 0 : 1);
}

QTEST_MAIN(TestHapusData)
#include "tst_hapusdata.moc"
