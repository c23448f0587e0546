// Journal and cash-flow rows: every column stored as declared, refusals fail the unit with a
// cause naming the row, and a row the database refuses takes the whole save with it.
#include "core/UnitKerja.h"
#include "ledgers/Posting.h"
#include "testsupport/Fixture.h"
#include "testsupport/IsiTabel.h"

#include <QtTest>

// Each slot builds its own Fixture, so no rows or triggers carry over from one test to the next.
class TestPosting : public QObject {
    Q_OBJECT
private slots:
    void jurnalSemuaKolom_data();
    void jurnalSemuaKolom();
    void cashFlowSemuaKolom();
    void barisDitolak_data();
    void barisDitolak();
    void ditolakDatabaseDalamUnit_data();
    void ditolakDatabaseDalamUnit();
};

namespace {

// The time has seconds, so a stored "08:05:09" shows that seconds are kept and not cut to minutes.
const QDateTime tanggal(QDate(2024, 7, 15), QTime(8, 5, 9));

// The bill code and name are set to empty strings rather than cleared, so by default they are
// stored as empty text and show as "||"; resetting them instead gives "<null>".
Ledger::BarisJurnal jurnal(const QString& faktur) {
    Ledger::BarisJurnal b;
    b.Faktur = faktur;
    b.Tanggal = tanggal;
    b.Keterangan = QStringLiteral("Pembayaran Tagihan");
    b.Nominal = 150000;
    b.TagihanKode = QString();
    b.TagihanNama = QString();
    b.SiswaKode = QStringLiteral("S001");
    b.SiswaNama = QStringLiteral("Ani");
    b.Operator = QStringLiteral("admin");
    return b;
}

Ledger::BarisCashFlow cashFlow(const QString& faktur) {
    Ledger::BarisCashFlow b;
    b.Faktur = faktur;
    b.Tanggal = tanggal;
    b.Keterangan = QStringLiteral("TarikSaldo S001, Ani");
    b.KasMasuk = 0;
    b.KasKeluar = 25000;
    b.PihakKode = QStringLiteral("S001");
    b.PihakNama = QStringLiteral("Ani");
    b.Kategori = QStringLiteral("TarikSaldo");
    return b;  // Operator left null: a program without users
}

// Adds one row of the kind ("Jurnal" or "CashFlow") in the unit.
bool tambah(Db::UnitKerja& unit, const QString& jenis, const QString& faktur) {
    // Only the exact text "Jurnal" picks the journal. Any other kind, a misspelled one included,
    // adds a cash-flow row.
    return jenis == QLatin1String("Jurnal") ? Ledger::tambahJurnal(unit, jurnal(faktur))
                                            : Ledger::tambahCashFlow(unit, cashFlow(faktur));
}

}  // namespace

void TestPosting::jurnalSemuaKolom_data() {
    QTest::addColumn<qint64>("nominal");
    QTest::addColumn<bool>("adaTagihan");  // false: a deposit's row, no bill columns
    QTest::addColumn<QString>("disimpan");
    // The bill columns hold empty strings here, stored as empty text between the bars.
    QTest::newRow("pembayaran") << qint64(150000) << true
                                << "PEM-202407150805-0001|2024-07-15 08:05:09|Pembayaran Tagihan|150000|||S001|Ani|admin";
    // Both bill columns are reset, so they are stored as NULL and shown as "<null>".
    QTest::newRow("setoran tanpa tagihan") << qint64(50000) << false
                                           << "PEM-202407150805-0001|2024-07-15 08:05:09|Pembayaran Tagihan|50000|<null>|<null>|S001|Ani|admin";
    // This value fits in qint64 but not exactly in a double. A double would round it, so this row
    // shows the amount goes through as a full 64-bit integer.
    QTest::newRow("negatif dan besar") << qint64(-9000000000000000001) << true
                                       << "PEM-202407150805-0001|2024-07-15 08:05:09|Pembayaran Tagihan|-9000000000000000001|||S001|Ani|admin";
}

void TestPosting::jurnalSemuaKolom() {
    QFETCH(qint64, nominal);
    QFETCH(bool, adaTagihan);
    QFETCH(QString, disimpan);
    Fixture f;
    Ledger::BarisJurnal b = jurnal("PEM-202407150805-0001");
    b.Nominal = nominal;
    if (!adaTagihan) {
        b.TagihanKode.reset();
        b.TagihanNama.reset();
    }
    {
        Db::UnitKerja unit(f.db());
        QVERIFY(Ledger::tambahJurnal(unit, b));
        QVERIFY(unit.commit());
    }
    QCOMPARE(Uji::isiTabel(f.db(), "Jurnal"), QStringList{disimpan});
}

void TestPosting::cashFlowSemuaKolom() {
    Fixture f;
    {
        Db::UnitKerja unit(f.db());
        QVERIFY(Ledger::tambahCashFlow(unit, cashFlow("TAR-202407150805-0001")));
        QVERIFY(unit.commit());
    }
    QCOMPARE(Uji::isiTabel(f.db(), "CashFlow"),
             QStringList{"TAR-202407150805-0001|2024-07-15 08:05:09|TarikSaldo S001, Ani|0|25000|S001|Ani|TarikSaldo|"});
}

void TestPosting::barisDitolak_data() {
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<bool>("tanggalSah");
    QTest::addColumn<QString>("sebab");
    // "pem-1" is stored already; the key compares without regard to case.
    QTest::newRow("jurnal nomor dipakai") << "Jurnal" << "PEM-1" << true << "Baris jurnal PEM-1 tidak tersimpan: ";
    QTest::newRow("jurnal nomor kosong") << "Jurnal" << "" << true << "Nomor Faktur jurnal kosong";
    QTest::newRow("jurnal tanggal tidak sah") << "Jurnal" << "PEM-2" << false << "Tanggal jurnal PEM-2 tidak sah";
    QTest::newRow("cash flow nomor dipakai") << "CashFlow" << "PEM-1" << true << "Baris cash flow PEM-1 tidak tersimpan: ";
    QTest::newRow("cash flow nomor kosong") << "CashFlow" << "" << true << "Nomor Faktur cash flow kosong";
    QTest::newRow("cash flow tanggal tidak sah") << "CashFlow" << "PEM-2" << false << "Tanggal cash flow PEM-2 tidak sah";
}

void TestPosting::barisDitolak() {
    QFETCH(QString, jenis);
    QFETCH(QString, faktur);
    QFETCH(bool, tanggalSah);
    QFETCH(QString, sebab);
    Fixture f;
    {
        Db::UnitKerja unit(f.db());
        // The clashing row is stored in its own committed unit first, so `sebelum` holds one row
        // to compare against after the refused unit.
        QVERIFY(tambah(unit, jenis, "pem-1"));
        QVERIFY(unit.commit());
    }
    const QStringList sebelum = Uji::isiTabel(f.db(), jenis);
    {
        Db::UnitKerja unit(f.db());
        bool ok;
        if (jenis == QLatin1String("Jurnal")) {
            Ledger::BarisJurnal b = jurnal(faktur);
            // A default-built QDateTime is invalid, and that is what makes the row's date refused
            // before anything is written.
            if (!tanggalSah) b.Tanggal = QDateTime();
            ok = Ledger::tambahJurnal(unit, b);
        } else {
            Ledger::BarisCashFlow b = cashFlow(faktur);
            if (!tanggalSah) b.Tanggal = QDateTime();
            ok = Ledger::tambahCashFlow(unit, b);
        }
        QVERIFY(!ok);
        // After a refused add the unit will not commit, and galat keeps the cause naming the row.
        QVERIFY(!unit.commit());
        QVERIFY2(unit.galat().startsWith(sebab), qPrintable(unit.galat()));
    }
    // The table still holds only the seeded row: the refused unit left nothing behind.
    QCOMPARE(Uji::isiTabel(f.db(), jenis), sebelum);
}

void TestPosting::ditolakDatabaseDalamUnit_data() {
    QTest::addColumn<QString>("ditolak");   // the table whose row the database refuses
    QTest::addColumn<QString>("sebelumnya");  // the table written before it in the same unit
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("pesan");  // empty: the trigger skips the insert without an error
    QTest::newRow("jurnal") << "Jurnal" << "CashFlow" << "jurnal" << "buku ditutup";
    QTest::newRow("cash flow") << "CashFlow" << "Jurnal" << "cash flow" << "buku ditutup";
    // Even when the trigger drops the insert without an error, the add must return false and the
    // whole unit must fail.
    QTest::newRow("jurnal dilewati diam-diam") << "Jurnal" << "CashFlow" << "jurnal" << "";
    QTest::newRow("cash flow dilewati diam-diam") << "CashFlow" << "Jurnal" << "cash flow" << "";
}

void TestPosting::ditolakDatabaseDalamUnit() {
    QFETCH(QString, ditolak);
    QFETCH(QString, sebelumnya);
    QFETCH(QString, label);
    QFETCH(QString, pesan);
    Fixture f;
    // The trigger refuses inserts into just one table, so the first add below, into the other
    // table, succeeds.
    Uji::tolakDenganTrigger(f.db(), "INSERT ON " + ditolak, pesan);
    {
        Db::UnitKerja luar(f.db());
        // This earlier write succeeds, so the empty tables at the end show that the unit's failure
        // undid it too.
        QVERIFY(tambah(luar, sebelumnya, "TAM-1"));
        QVERIFY(!tambah(luar, ditolak, "TAM-1"));
        QVERIFY(!tambah(luar, sebelumnya, "TAM-2"));  // nothing more is written after a refusal
        QVERIFY(!luar.commit());
        // The cause names TAM-1, the first refused row, and not TAM-2, which was never tried.
        QVERIFY2(luar.galat().startsWith("Baris " + label + " TAM-1 tidak tersimpan"), qPrintable(luar.galat()));
        QVERIFY2(luar.galat().contains(pesan), qPrintable(luar.galat()));
    }
    // Neither table keeps anything: the row that went into `sebelumnya` before the refusal is gone
    // with the unit.
    QVERIFY(Uji::isiTabel(f.db(), "Jurnal").isEmpty());
    QVERIFY(Uji::isiTabel(f.db(), "CashFlow").isEmpty());
}

// No widget is built here, so the test starts without a GUI.
QTEST_GUILESS_MAIN(TestPosting)
#include "tst_posting.moc"
