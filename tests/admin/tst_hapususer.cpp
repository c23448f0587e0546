// The user list's deletion tells a refusal and a user already gone apart from "No".
#include "admin/FfPengaturan.h"
#include "core/AppState.h"
#include "platform/DaftarBergaris.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"

#include <QtTest>

using Pesan::Jawaban;
using Uji::anak;

class TstHapusUser : public UjiJendela<Uji::TanpaFixture> {
    Q_OBJECT
private slots:
    void gagalAtauHilang_data() {
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<int>("sisa");  // users listed afterwards
        QTest::newRow("trigger refuses") << "trigger" << "Data U1 tidak dapat dihapus.\n\npengguna terkunci" << 2;
        QTest::newRow("another copy holds the write lock") << "kunci" << "sedang dipakai oleh pengguna lain" << 2;
        QTest::newRow("deleted by another user first") << "hilang" << "Data U1 sudah tidak ada di tabel MasterUser" << 1;
    }

    void gagalAtauHilang() {
        QFETCH(QString, keadaan);
        QFETCH(QString, pesan);
        QFETCH(int, sisa);
        Fixture f;
        f.tambahUser("U1", "x");
        f.tambahUser("U2", "x");
        App::state().KodeLogin = "U2";
        FfPengaturan w;
        auto* lv = anak<DaftarBergaris>(&w, "LV1");
        QCOMPARE(lv->jumlahBaris(), 2);
        KoneksiLain lain(f.dbPath);
        lain.ganggu(keadaan, "MasterUser", "pengguna terkunci", "DELETE FROM MasterUser WHERE Kode = 'U1'");

        lv->pilih(0);
        QCOMPARE(lv->teks(0, 1), QString("U1"));
        f.pesan->jawab(Jawaban::Yes);
        Uji::klik(&w, "CmdUserHapus");
        QVERIFY2(f.pesan->terakhir().contains(pesan), qPrintable(f.pesan->terakhir()));
        QCOMPARE(lv->jumlahBaris(), sisa);
        QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), sisa);
    }
};

QTEST_MAIN(TstHapusUser)
#include "tst_hapususer.moc"
