// Deletions that do not happen are told apart from "No": a refusal of the database shows its
// cause, a row another user deleted first is reported, and the lists follow the table.
#include "masterdata/Deskriptor.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"
#include "testsupport/KoneksiLain.h"
#include "ui/FrmKategori.h"

#include <QLabel>
#include <QtTest>

using Pesan::Jawaban;
using Uji::anak;
using Uji::klik;

// Runs each deletion case against a list that already shows the row; fx, inherited from
// UjiJendela<>, gives the database, the recorded messages and the queued answers.
class TstHapus : public UjiJendela<> {
    Q_OBJECT
private slots:
    // Each row names a keadaan for KoneksiLain::ganggu. The empty keadaan is the plain deletion,
    // and the only row where TxtInformasi is expected to show. "hilang" still expects the row gone
    // from both the list and the table.
    void daftarMaster_data() {
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QString>("pesan");   // part of the last message
        QTest::addColumn<bool>("barisPergi");  // the row leaves the list
        QTest::newRow("deleted") << "" << "Jika yakin HAPUS" << true;
        QTest::newRow("trigger refuses") << "trigger" << "Kelas masih dipakai siswa" << false;
        QTest::newRow("another copy holds the write lock") << "kunci" << "Database sedang dipakai oleh pengguna lain"
                                                           << false;
        QTest::newRow("deleted by another user first") << "hilang" << "sudah tidak ada" << true;
    }

    // K1 and K2 are stored and listed before the other connection acts, so K1 is row 0 when
    // CmdHapus is clicked. Afterwards row 0 shows K2 if K1 left the list, or K1 if it stayed.
    void daftarMaster() {
        QFETCH(QString, keadaan);
        QFETCH(QString, pesan);
        QFETCH(bool, barisPergi);
        fx->exec("INSERT INTO Kelas VALUES ('K1','Satu'),('K2','Dua')");
        auto* list = Uji::bukaModul<FrmMasterList>("Kelas");
        DaftarBergaris* lv = list->daftar();
        list->IsiLV1();
        // Polls until the fill is over, so the count of 2 is read from a finished list.
        QTRY_VERIFY(!list->sedangMengisi());
        QCOMPARE(lv->jumlahBaris(), 2);
        KoneksiLain lain(fx->dbPath);
        // The disturbance is armed only after the list was filled, so the fill itself still sees
        // both rows.
        lain.ganggu(keadaan, "Kelas", "Kelas masih dipakai siswa", "DELETE FROM Kelas WHERE Kode = 'K1'");

        lv->pilih(0);
        // The answer is queued before the click, so the question CmdHapus asks gets Yes.
        fx->pesan->jawab(Jawaban::Yes);
        klik(list, "CmdHapus");
        QVERIFY2(fx->pesan->terakhir().contains(pesan), qPrintable(fx->pesan->terakhir()));
        QCOMPARE(lv->jumlahBaris(), barisPergi ? 1 : 2);
        QCOMPARE(lv->teks(0, 1), QString(barisPergi ? "K2" : "K1"));
        // "Data telah dihapus" only after a deletion that happened.
        QCOMPARE(anak<QLabel>(list, "TxtInformasi")->isVisible(), keadaan.isEmpty());
        // Checks the table itself, apart from the list: the count is 0 for "hilang" too, because
        // the other connection's DELETE removed K1.
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas WHERE Kode = 'K1'").toInt(), barisPergi ? 0 : 1);
    }

    void daftarLookup_data() {
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<int>("sisa");  // values listed afterwards
        QTest::newRow("trigger refuses") << "trigger" << "Nilai X-A tidak dapat dihapus.\n\nmasih dipakai" << 2;
        QTest::newRow("another copy holds the write lock") << "kunci" << "sedang dipakai oleh pengguna lain" << 2;
        QTest::newRow("deleted by another user first") << "hilang" << "Nilai X-A sudah tidak ada di SiswaKelas" << 1;
    }

    // The lookup list is reached through a new student's input dialog. SiswaKelas is made here
    // with X-A first, so pilih(0) targets X-A.
    void daftarLookup() {
        QFETCH(QString, keadaan);
        QFETCH(QString, pesan);
        QFETCH(int, sisa);
        fx->exec("CREATE TABLE SiswaKelas (Kode VARCHAR(250))");
        fx->exec("INSERT INTO SiswaKelas VALUES ('X-A'), ('X-B')");
        FrmMasterList list(Master::siswa());
        FrmMasterInput* in = list.tambah();
        QVERIFY(in);
        in->bukaLookup("SiswaKelas");
        FrmKategori* k = in->kategori();
        auto* lv = anak<DaftarBergaris>(k, "LV1");
        QCOMPARE(lv->jumlahBaris(), 2);
        KoneksiLain lain(fx->dbPath);
        lain.ganggu(keadaan, "SiswaKelas", "masih dipakai", "DELETE FROM SiswaKelas WHERE Kode = 'X-A'");

        lv->pilih(0);
        fx->pesan->jawab(Jawaban::Yes);
        klik(k, "CmdHapus");
        // Exactly two messages: a refused or vanished deletion adds one report after the question,
        // and nothing more.
        QCOMPARE(fx->pesan->catatan.size(), 2);  // the question, then what happened
        QVERIFY2(fx->pesan->terakhir().contains(pesan), qPrintable(fx->pesan->terakhir()));
        // 2 where the value stayed; 1 for "hilang", matching the table.
        QCOMPARE(lv->jumlahBaris(), sisa);
        in->close();
    }
};

// QTEST_MAIN creates a QApplication, which the windows need.
QTEST_MAIN(TstHapus)
#include "tst_hapus.moc"
