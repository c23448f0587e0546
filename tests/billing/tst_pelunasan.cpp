// Settling a bill: only an existing, unpaid bill of the paying student, exactly one row, and
// a settlement the database refuses takes the whole payment with it.
#include "billing/Pelunasan.h"
#include "core/UnitKerja.h"
#include "testsupport/Fixture.h"
#include "testsupport/IsiTabel.h"

#include <QtTest>

// Each settlement runs inside a Db::UnitKerja, and a test checks three things: what lunasiTagihan
// returns, whether the unit commits, and the unit's galat text. The whole Tagihan table is then
// compared row by row.
class TestPelunasan : public QObject {
    Q_OBJECT
private slots:
    void lunasi_data();
    void lunasi();
    void ditolakDatabaseDalamUnit_data();
    void ditolakDatabaseDalamUnit();
    void pembayaranYangMenyebut_data();
    void pembayaranYangMenyebut();
};

namespace {

// This fixed settlement moment is what every settled row expects as its TglLunas, "2024-08-01
// 00:00:00".
const QDateTime hariIni(QDate(2024, 8, 1), QTime(0, 0));

// Bills as the generation leaves them, one paid, and one of another student.
void isiTagihan(const Fixture& f) {
    // Every bill here has the same student name and due date, so the rows differ only in the
    // fields under test.
    const char* sql =
        "INSERT INTO Tagihan (Kode, Nama, SiswaKode, SiswaNama, Jumlah, Dibayar, Kurang, Status, TglJT) "
        "VALUES (?, ?, ?, 'Ani', ?, ?, ?, ?, '2024-07-15 00:00:00')";
    f.exec(sql, {"202407SPPS001", "Spp Juli", "S001", "150000", "", "150000", "belum lunas"});
    f.exec(sql, {"202408SPPS001", "Spp Agustus", "S001", "150000", "", "150000", "belum lunas"});
    // Two paid bills, one with LUNAS and one with lunas, check that the already-paid test ignores
    // letter case.
    f.exec(sql, {"202406SPPS001", "Spp Juni", "S001", "150000", "150000", "0", "LUNAS"});
    f.exec(sql, {"202405SPPS001", "Spp Mei", "S001", "150000", "150000", "0", "lunas"});
    // This unpaid bill belongs to S002, so settling it for S001 must be refused.
    f.exec(sql, {"202407SPPS002", "Spp Juli", "S002", "150000", "", "150000", "belum lunas"});
    // This row has no status and no Dibayar, and its settlement still succeeds. It sets Dibayar to
    // its Jumlah of 75000, Kurang to 0 and Status to LUNAS.
    f.exec("INSERT INTO Tagihan (Kode, SiswaKode, Jumlah) VALUES ('TAG-1', 'S001', '75000')");
}

}  // namespace

void TestPelunasan::lunasi_data() {
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("siswa");
    QTest::addColumn<QString>("sebab");  // empty: settled
    QTest::addColumn<QString>("jadi");   // the whole settled row; every other row stays as it was
    // A settled row shows Dibayar copied from Jumlah (150000), Kurang 0, Status LUNAS and TglLunas
    // at hariIni. All its other columns are unchanged.
    const QString juli = "202407SPPS001|Spp Juli|<null>|<null>|<null>|<null>|S001|Ani|150000|150000|0|LUNAS|"
                         "2024-07-15 00:00:00|2024-08-01 00:00:00|<null>|<null>";
    QTest::newRow("tagihan siswa belum lunas") << "202407SPPS001" << "S001" << "" << juli;
    // The code and the student are both given in lower case, yet the bill settles. The stored row
    // keeps its original upper-case values.
    QTest::newRow("kode dan siswa tanpa beda huruf") << "202407spps001" << "s001" << "" << juli;
    QTest::newRow("status kosong") << "TAG-1" << "S001" << ""
                                   << "TAG-1|<null>|<null>|<null>|<null>|<null>|S001|<null>|75000|75000|0|LUNAS|"
                                      "<null>|2024-08-01 00:00:00|<null>|<null>";
    // On every refusal, jadi is empty, so the expected table is the untouched snapshot.
    QTest::newRow("tagihan tidak ada") << "202499SPPS001" << "S001" << "Tagihan 202499SPPS001 tidak ditemukan" << "";
    QTest::newRow("tagihan siswa lain") << "202407SPPS002" << "S001"
                                        << "Tagihan 202407SPPS002 bukan milik siswa S001" << "";
    QTest::newRow("sudah lunas") << "202406SPPS001" << "S001" << "Tagihan 202406SPPS001 sudah lunas" << "";
    QTest::newRow("sudah lunas huruf kecil") << "202405SPPS001" << "S001" << "Tagihan 202405SPPS001 sudah lunas" << "";
}

void TestPelunasan::lunasi() {
    QFETCH(QString, kode);
    QFETCH(QString, siswa);
    QFETCH(QString, sebab);
    QFETCH(QString, jadi);
    Fixture f;
    isiTagihan(f);
    QStringList harap = Uji::isiTabel(f.db(), "Tagihan");
    if (!jadi.isEmpty()) {
        // The code is escaped so that it matches literally, and the trailing \| limits the match
        // to the row whose first field is exactly that code. QStringList::indexOf needs the
        // pattern to match the whole row.
        const int i = harap.indexOf(QRegularExpression(QRegularExpression::escape(jadi.section('|', 0, 0)) + "\\|.*"));
        QVERIFY(i >= 0);
        harap[i] = jadi;
    }
    {
        // The inner block ends the unit before the table is read again.
        Db::UnitKerja unit(f.db());
        QCOMPARE(Billing::lunasiTagihan(unit, kode, siswa, hariIni), sebab.isEmpty());
        QCOMPARE(unit.commit(), sebab.isEmpty());
        // galat is empty after a settlement and holds exactly the refusal reason otherwise.
        QCOMPARE(unit.galat(), sebab);
    }
    QCOMPARE(Uji::isiTabel(f.db(), "Tagihan"), harap);
}

void TestPelunasan::ditolakDatabaseDalamUnit_data() {
    // A trigger can refuse the update in two ways: by raising this message, or, when pesan is
    // empty, by skipping the row silently. Both must count as a failure.
    QTest::addColumn<QString>("pesan");  // empty: the update is skipped silently (no row changes)
    QTest::addColumn<QString>("sebab");
    QTest::newRow("ditolak") << "tagihan dikunci" << "Tagihan 202408SPPS001 tidak dapat dilunasi: tagihan dikunci";
    QTest::newRow("dilewati") << "" << "Tagihan 202408SPPS001 tidak dapat dilunasi";
}

void TestPelunasan::ditolakDatabaseDalamUnit() {
    QFETCH(QString, pesan);
    QFETCH(QString, sebab);
    Fixture f;
    isiTagihan(f);
    // The trigger fires only for the August bill, so the July bill on its own would settle.
    Uji::tolakDenganTrigger(f.db(), "UPDATE ON Tagihan", pesan, "OLD.Kode = '202408SPPS001'");
    const QStringList sebelum = Uji::isiTabel(f.db(), "Tagihan");
    {
        Db::UnitKerja luar(f.db());
        QVERIFY(Billing::lunasiTagihan(luar, "202407SPPS001", "S001", hariIni));
        QVERIFY(!Billing::lunasiTagihan(luar, "202408SPPS001", "S001", hariIni));
        // TAG-1 settles in lunasi, but here it is refused because the unit has already failed.
        QVERIFY(!Billing::lunasiTagihan(luar, "TAG-1", "S001", hariIni));
        QVERIFY(!luar.commit());
        // The unit reports the first refusal, the August bill's, not a later one.
        QVERIFY2(luar.galat().startsWith(sebab), qPrintable(luar.galat()));
    }
    // The July settlement made before the refusal is gone too.
    QCOMPARE(Uji::isiTabel(f.db(), "Tagihan"), sebelum);
}

// A payment's bill columns hold the code as the window's box held it: the bill is named by every
// payment whose code, trimmed of blanks, is the bill's to the letter, and by no other.
void TestPelunasan::pembayaranYangMenyebut_data() {
    QTest::addColumn<QString>("diKotak");  // the code as a payment stored it
    QTest::addColumn<bool>("menyebut");
    QTest::newRow("sama") << "202407SPPS001" << true;
    // Spaces at either end are trimmed away. A tab, a change of case or an extra character are
    // not, so those rows expect no match.
    QTest::newRow("spasi di depan") << "  202407SPPS001" << true;
    QTest::newRow("spasi di belakang") << "202407SPPS001   " << true;
    QTest::newRow("spasi di kedua sisi") << " 202407SPPS001 " << true;
    QTest::newRow("huruf kecil") << "202407spps001" << false;
    QTest::newRow("kode lebih panjang") << "202407SPPS0011" << false;
    QTest::newRow("tab di belakang") << "202407SPPS001\t" << false;
    QTest::newRow("kosong") << "" << false;
}

void TestPelunasan::pembayaranYangMenyebut() {
    QFETCH(QString, diKotak);
    QFETCH(bool, menyebut);
    Fixture f;
    isiTagihan(f);
    const char* sql = "INSERT INTO Pembayaran (Faktur, TagihanKode) VALUES (?, ?)";
    f.exec(sql, {"PEM-9", diKotak});
    // A payment that names another bill must not be reported for the July bill.
    f.exec(sql, {"PEM-8", "202408SPPS001"});  // another bill's payment
    QString galat;
    // alasan carries the reason, naming the payment, or is empty when no payment names the bill.
    // An empty galat shows that the lookup itself ran.
    const QString alasan = Billing::alasanTagihanTetap(f.db(), "202407SPPS001", &galat);
    QVERIFY2(galat.isEmpty(), qPrintable(galat));
    QCOMPARE(alasan, menyebut ? QString("Tagihan 202407SPPS001 tercantum pada pembayaran PEM-9. Tagihan yang sudah "
                                        "dibayar tetap disimpan, agar tidak ditagih lagi oleh sinkronisasi tagihan.")
                              : QString());
}

// The tests open no window, so the Qt test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPelunasan)
#include "tst_pelunasan.moc"
