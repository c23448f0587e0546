// The user list's deletion tells a refusal and a user already gone apart from "No", and names
// and takes off the user picked, whatever the list read meanwhile.
#include "admin/FfPengaturan.h"
#include "core/AppState.h"
#include "platform/DaftarBergaris.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/SaatDitanya.h"
#include "testsupport/SetelahTulis.h"
#include "testsupport/UjiJendela.h"

#include <QtTest>

using Pesan::Jawaban;
using Uji::anak;

namespace {

QStringList kodeDaftar(const DaftarBergaris* lv) {
    QStringList out;
    for (int i = 0; i < lv->jumlahBaris(); ++i) out << lv->teks(i, 1);
    return out;
}

}  // namespace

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

    // While the question stands the list is read again (its own try after a refused read, run by
    // the box's events), after another copy deleted the user listed before the one picked; right
    // after the deletion another copy takes the file, so the list cannot be read back. The user
    // told of is the one deleted, and the list shows what is stored.
    void dibacaSaatDitanya() {
        Fixture f;
        for (const char* u : {"U1", "U2", "U3"}) f.tambahUser(u, "x");
        App::state().KodeLogin = "U3";
        FfPengaturan w;
        auto* lv = anak<DaftarBergaris>(&w, "LV1");
        QCOMPARE(kodeDaftar(lv), (QStringList{"U1", "U2", "U3"}));
        lv->pilih(1);
        KoneksiLain lain(f.dbPath);
        const auto pesan = Uji::pasangSaatDitanya(f);
        bool dibaca = false;
        pesan->saat = [&] {
            lain.exec("DELETE FROM MasterUser WHERE Kode = 'U1'");
            dibaca = w.IsiLV1();
        };
        pesan->jawab(Jawaban::Yes);
        Uji::waktuTunggu(20);
        {
            Uji::SetelahTulis saat(f.db(), [&lain] { lain.exec("BEGIN EXCLUSIVE"); });
            Uji::klik(&w, "CmdUserHapus");
            QVERIFY(saat.sudah());
        }
        QVERIFY(dibaca);
        QCOMPARE(pesan->catatan.size(), 2);  // the question, then the list not read back
        QVERIFY2(pesan->terakhir().startsWith("Pengguna \"U2\" sudah dihapus"), qPrintable(pesan->terakhir()));
        QCOMPARE(kodeDaftar(lv), QStringList{"U3"});
        lain.exec("ROLLBACK");
        QCOMPARE(f.scalar("SELECT group_concat(Kode, ',') FROM MasterUser").toString(), QString("U3"));
    }
};

QTEST_MAIN(TstHapusUser)
#include "tst_hapususer.moc"
