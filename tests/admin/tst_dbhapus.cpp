/*
 * Tests the window that empties one table at a time. It checks the captions before and after
 * counting, the Yes/No question and what each answer leaves, a table that cannot be read, a
 * deletion a trigger refuses, and a user without the settings right. Each test builds its own
 * Fixture database and answers message boxes through the fixture's scripted pesan, then reads back
 * the recorded boxes, the rows left and the captions.
 */
#include "admin/FfDbHapus.h"
#include "core/AppState.h"
#include "testsupport/Fixture.h"
#include "testsupport/UjiJendela.h"

#include <QPushButton>
#include <QtTest>

class TestDbHapus : public UjiJendela<Uji::TanpaFixture> {
    Q_OBJECT
private slots:
    void captions();
    void deletion_data();
    void deletion();
    void unreadableTable();
    void failedDeletionKeepsEveryRow();
    void refusedWithoutSettingsRight();

private:
    static QPushButton* tombol(FfDbHapus& w, const char* nama) { return w.findChild<QPushButton*>(nama); }
    // Inserts n classes coded K1 to Kn, all named x; with n 3 that gives K1, K2 and K3.
    static void isiKelas(const Fixture& f, int n) {
        for (int i = 1; i <= n; ++i) f.exec("INSERT INTO Kelas (Kode, Nama) VALUES (?, ?)", {QString("K%1").arg(i), "x"});
    }
};

void TestDbHapus::captions() {
    Fixture f;
    isiKelas(f, 3);
    // Dropping Akun makes its count unreadable, and the caption then shows nothing between the
    // parentheses.
    f.exec("DROP TABLE Akun");
    FfDbHapus w;
    w.show();
    const QStringList awal = {"HAPUS SELURUH DATA  KELAS", "HAPUS SELURUH DATA  SISWA", "HAPUS SELURUH DATA  AKUN",
                              "HAPUS SELURUH DATA  AKUNTAGIHAN", "HAPUS SELURUH DATA  TAMBAHSALDO",
                              "HAPUS SELURUH DATA  TARIKSALDO", "HAPUS SELURUH DATA  TAGIHAN",
                              "HAPUS SELURUH DATA  PEMBAYARAN", "HAPUS SELURUH DATA  JURNAL",
                              "HAPUS SELURUH DATA  CASHFLOW"};
    const char* nama[] = {"CmdKelas", "CmdSiswa", "CmdAkun", "CmdAkunTagihan", "CmdTambahSaldo",
                          "CmdTarikSaldo", "CmdTagihan", "CmdPembayaran", "CmdJurnal", "CmdCashFlow"};
    // The ten captions are compared right after show, in their upper-case form, before any count
    // replaces them.
    for (int i = 0; i < 10; ++i) {
        QVERIFY2(tombol(w, nama[i]), nama[i]);
        QCOMPARE(tombol(w, nama[i])->text(), awal[i]);
    }
    QVERIFY(tombol(w, "CmdClose"));
    QCOMPARE(w.windowTitle(), QString());
    // QTRY_COMPARE polls until the Kelas count arrives; the later captions are compared without
    // waiting, so they must already be counted by then.
    QTRY_COMPARE(tombol(w, "CmdKelas")->text(), QString("Hapus Seluruh Data Kelas  (3 data)"));
    QCOMPARE(tombol(w, "CmdAkunTagihan")->text(), QString("Hapus Seluruh Data AkunTagihan  (0 data)"));
    QCOMPARE(tombol(w, "CmdAkun")->text(), QString("Hapus Seluruh Data Akun  ( data)"));
}

void TestDbHapus::deletion_data() {
    QTest::addColumn<bool>("ya");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestDbHapus::deletion() {
    QFETCH(bool, ya);
    Fixture f;
    // Forty rows make a count that cannot pass by chance, so the question's text shows the real
    // count was read.
    isiKelas(f, 40);
    f.exec("INSERT INTO Siswa (Kode, Kelas) VALUES ('S1', 'K1')");
    FfDbHapus w;
    w.show();
    QTRY_COMPARE(tombol(w, "CmdKelas")->text(), QString("Hapus Seluruh Data Kelas  (40 data)"));
    // The answer is queued before the click, since the question is asked and answered inside
    // click().
    f.pesan->jawab(ya ? Pesan::Jawaban::Yes : Pesan::Jawaban::No);
    tombol(w, "CmdKelas")->click();

    const auto& c = f.pesan->catatan;
    QVERIFY(!c.isEmpty());
    QCOMPARE(c[0].teks, QString("HAPUS DATA KELAS\n\n\n\nApakah Anda Yakin Akan Menghapus Seluruh Isi Tabel Berikut: "
                                "Kelas sebanyak 40 record ?\n\n\n\nKlik Yes jika ingin menghapus, klik No jika "
                                "ingin membatalkan !"));
    QCOMPARE(c[0].judul, QString("HAPUS DATA"));
    QCOMPARE(c[0].tombol, Pesan::Tombol::YesNo);
    // No is the preselected answer, so pressing Enter on the question keeps the data.
    QCOMPARE(c[0].bawaan, Pesan::Jawaban::No);
    if (ya) {
        // On Yes the question is followed by exactly one info box, the table is empty, and the
        // caption is recounted to 0.
        QCOMPARE(c.size(), 2);
        QCOMPARE(c[1].teks, QString("Proses hapus tabel Kelas sebanyak 40 record telah berhasil dilaksanakan!"));
        QCOMPARE(c[1].judul, QString("Info"));
        QCOMPARE(c[1].ikon, Pesan::Ikon::Informasi);
        QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 0);
        QCOMPARE(tombol(w, "CmdKelas")->text(), QString("Hapus Seluruh Data Kelas  (0 data)"));
    } else {
        QCOMPARE(c.size(), 1);
        QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 40);
        QCOMPARE(tombol(w, "CmdKelas")->text(), QString("Hapus Seluruh Data Kelas  (40 data)"));
    }
    // Other tables, even rows that refer to the deleted ones, stay as they are.
    QCOMPARE(f.scalar("SELECT count(*) FROM Siswa").toInt(), 1);
    QCOMPARE(w.windowTitle(), QString());
    // Whichever the answer, the window ends enabled and its title unchanged.
    QVERIFY(w.isEnabled());
}

void TestDbHapus::unreadableTable() {
    Fixture f;
    f.exec("DROP TABLE Jurnal");
    FfDbHapus w;
    w.show();
    // Yes is queued, yet the only box recorded is the critical one: the unreadable table gets no
    // question and no success message.
    f.pesan->jawab(Pesan::Jawaban::Yes);
    tombol(w, "CmdJurnal")->click();
    QCOMPARE(f.pesan->catatan.size(), 1);
    const Pesan::Catatan& c = f.pesan->catatan[0];
    QCOMPARE(c.ikon, Pesan::Ikon::Kritis);
    QVERIFY(c.teks.contains("Jurnal") && c.teks.contains("tidak dapat dibaca"));
    QVERIFY(!c.teks.contains("berhasil"));
    QCOMPARE(tombol(w, "CmdJurnal")->text(), QString("Hapus Seluruh Data Jurnal  ( data)"));
}

void TestDbHapus::failedDeletionKeepsEveryRow() {
    Fixture f;
    isiKelas(f, 5);
    // The fourth row refuses to go: the deletion must then leave all five.
    f.exec("CREATE TRIGGER tahan BEFORE DELETE ON Kelas WHEN old.Kode = 'K4' BEGIN SELECT RAISE(ABORT, 'ditahan'); END");
    FfDbHapus w;
    w.show();
    f.pesan->jawab(Pesan::Jawaban::Yes);
    tombol(w, "CmdKelas")->click();
    // Two boxes: the question answered Yes, then the warning.
    QCOMPARE(f.pesan->catatan.size(), 2);
    // The system's text, then the cause the database gave.
    QVERIFY(f.pesan->catatan[1].teks.startsWith("Proses hapus tabel Kelas belum selesai dilaksanakan!\n\nditahan"));
    QCOMPARE(f.pesan->catatan[1].ikon, Pesan::Ikon::Peringatan);
    // All five rows remain, so none of K1 to K3 stays deleted after the trigger aborts.
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 5);
    QCOMPARE(tombol(w, "CmdKelas")->text(), QString("Hapus Seluruh Data Kelas  (5 data)"));
    QVERIFY(w.isEnabled());
}

void TestDbHapus::refusedWithoutSettingsRight() {
    Fixture f;
    isiKelas(f, 2);
    // Ani is added with "0" as the test passes it and logged in; the only box is the refusal
    // naming the settings right, and both rows stay.
    f.tambahUser("Ani", "x", "0");
    App::state().KodeLogin = "Ani";
    FfDbHapus w;
    w.show();
    f.pesan->jawab(Pesan::Jawaban::Yes);
    tombol(w, "CmdKelas")->click();
    QCOMPARE(f.pesan->catatan.size(), 1);
    QVERIFY(f.pesan->terakhir().contains("hak akses Pengaturan"));
    QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 2);
}

// QTEST_MAIN makes the application object the window needs and runs every private slot, each data
// row of deletion as its own run.
QTEST_MAIN(TestDbHapus)
#include "tst_dbhapus.moc"
