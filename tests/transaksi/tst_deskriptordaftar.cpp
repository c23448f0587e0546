// The transaction list's descriptor without a screen: the checks that keep a wrong name out of
// the SQL, the range at opening, the "Eksport Semua" query, the lines above "Eksport Daftar",
// the head of the HTML report and the shown totals.
#include "core/AppState.h"
#include "transaksi/DeskriptorDaftar.h"
#include "testsupport/Fixture.h"

#include <QtTest>

using namespace Transaksi;

namespace {

// Builds a descriptor that `sah` accepts. The key Faktur is among the shown columns, and Tanggal
// is both a shown date column and the range column. It has one total, export columns that are
// plain names, filter columns taken from the shown ones, and an input factory that is set.
DeskriptorDaftar jurnal() {
    DeskriptorDaftar d;
    d.namaJendela = "UjiJurnal";
    d.judul = "Jurnal";
    d.tabel = "Jurnal";
    d.kunci = "Faktur";
    d.kolom = {"Faktur", "Tanggal", "Keterangan", "Nominal", "SiswaKode"};
    d.kolomTanggal = {"Tanggal"};
    d.kolomRentang = "Tanggal";
    // The false third field marks the SiswaKode box as one the report head leaves out: `kepala`
    // expects only Keterangan's value there.
    d.filter = {{"Keterangan", "Keterangan"}, {"SiswaKode", "Siswa Kode", false}};
    d.total = {{"TotalNominal", "Nominal"}};
    d.kolomCari = {"Faktur", "Keterangan"};
    d.kolomEksportSemua = {"Faktur", "Tanggal", "Nominal"};
    d.awalanHak = "Jurnal";
    // The factory only has to exist. Returning nullptr still passes; only a null factory (case
    // "input") is refused.
    d.buatInput = [](QWidget*, const QString&) -> JendelaInput* { return nullptr; };
    return d;
}

}  // namespace

class TstDeskriptorDaftar : public QObject {
    Q_OBJECT

private slots:
    void sah_data() {
        QTest::addColumn<QString>("salah");
        QTest::newRow("sound") << "";
        QTest::newRow("key not shown") << "kunci";
        QTest::newRow("no range column") << "rentang";
        QTest::newRow("date column not shown") << "tanggal";
        QTest::newRow("six totals") << "total";
        QTest::newRow("exported column with SQL") << "eksport";
        QTest::newRow("nothing exported") << "eksportKosong";
        QTest::newRow("rights prefix with SQL") << "hak";
        QTest::newRow("no input window") << "input";
        QTest::newRow("undeclared filter column") << "filter";
    }
    // Each case breaks one rule of `jurnal()`. A refused descriptor must fail, give a message and
    // yield an empty export query, so no SQL is built from it; the sound case must do the opposite
    // of all three.
    void sah() {
        QFETCH(QString, salah);
        DeskriptorDaftar d = jurnal();
        if (salah == "kunci") d.kolom.removeFirst();
        if (salah == "rentang") d.kolomRentang.clear();
        if (salah == "tanggal") d.kolomTanggal << "TagihanNama";
        // One total from `jurnal()` plus five more makes six.
        if (salah == "total")
            for (int i = 0; i < 5; ++i) d.total.append(TotalDaftar{"T", "Nominal"});
        if (salah == "eksport") d.kolomEksportSemua << "Nominal; DROP TABLE Jurnal";
        if (salah == "eksportKosong") d.kolomEksportSemua.clear();
        if (salah == "hak") d.awalanHak = "Jurnal'--";
        if (salah == "input") d.buatInput = nullptr;
        if (salah == "filter") d.filter.append(FilterDaftar{"Kelas", "Kelas"});
        QString galat;
        QCOMPARE(Transaksi::sah(d, &galat), salah.isEmpty());
        QCOMPARE(galat.isEmpty(), salah.isEmpty());
        QCOMPARE(kueriEksportSemua(d).sql.isEmpty(), !salah.isEmpty());
    }

    void rentang_data() {
        QTest::addColumn<int>("mundur");
        QTest::addColumn<int>("maju");
        QTest::addColumn<QDate>("hariIni");
        QTest::addColumn<QDate>("dari");
        QTest::addColumn<QDate>("sampai");
        // 2025 has no leap day, so 1 March minus 30 days is 30 January. Plus 365 days from 1 March
        // 2024 gives 1 March 2025. Minus 365 days crosses 29 February 2024 and lands on 2 March
        // 2023.
        QTest::newRow("last 30 days") << 30 << 0 << QDate(2025, 3, 1) << QDate(2025, 1, 30) << QDate(2025, 3, 1);
        QTest::newRow("a year both ways, over a leap day")
            << 365 << 365 << QDate(2024, 3, 1) << QDate(2023, 3, 2) << QDate(2025, 3, 1);
    }
    void rentang() {
        QFETCH(int, mundur);
        QFETCH(int, maju);
        QFETCH(QDate, hariIni);
        DeskriptorDaftar d = jurnal();
        d.rentangMundur = mundur;
        d.rentangMaju = maju;
        const Lists::Rentang r = rentangAwal(d, hariIni);
        QTEST(r.dari, "dari");
        QTEST(r.sampai, "sampai");
    }

    void eksport() {
        const DeskriptorDaftar d = jurnal();
        // Every name is quoted, rows with an empty key are skipped, and the rows are sorted by the
        // key.
        QCOMPARE(kueriEksportSemua(d).sql,
                 QString("SELECT \"Faktur\", \"Tanggal\", \"Nominal\" FROM \"Jurnal\" WHERE \"Faktur\" <> '' "
                         "ORDER BY \"Faktur\""));
        // The header block; row 7 names the first two columns.
        QCOMPARE(barisAtasEksportDaftar({"A", "B", "C"}, QDate(2025, 1, 5), QDate(2025, 12, 31)),
                 (QStringList{"A", "B", "C", "  ", "Mulai Tgl:1/5/2025  Sampai Tgl:12/31/2025", "  "}));
        // Without `judulEksportLengkap`, row 7 names only the first two shown columns.
        QCOMPARE(namaKolomEksportDaftar(d), (QStringList{"Faktur", "Tanggal"}));
        // A ledger names every column.
        DeskriptorDaftar lengkap = d;
        // The ledger flag switches row 7 to every column in `kolom`, in the same order.
        lengkap.judulEksportLengkap = true;
        QCOMPARE(namaKolomEksportDaftar(lengkap), d.kolom);
    }

    void kepala() {
        Fixture fx(false);
        // Header01 becomes the first line of the report head.
        App::state().Header01 = "Sekolah";
        const DeskriptorDaftar d = jurnal();
        Lists::KepalaLaporan k =
            kepalaLaporan(d, {"SPP", "S1"}, Lists::Rentang{QDate(2025, 1, 1), QDate(2025, 1, 31)}, {"1,500"});
        QCOMPARE(k.header.value(0), QString("Sekolah"));
        // The title is shown upper-cased: "Jurnal" becomes "JURNAL".
        QCOMPARE(k.judul, QString("JURNAL"));
        QVERIFY(k.transaksi);
        // A given range comes back as a from/to pair; with no range (checked below) the head has
        // none.
        QCOMPARE(k.rentang, std::make_optional(std::make_pair(QDate(2025, 1, 1), QDate(2025, 1, 31))));
        // A box the report does not name stays out.
        QCOMPARE(k.filter, (QList<std::pair<QString, QString>>{{"Keterangan", "SPP"}}));
        // Each shown total is paired with the descriptor's total caption, in the descriptor's
        // order.
        QCOMPARE(k.total, (QList<std::pair<QString, QString>>{{"TotalNominal", "1,500"}}));
        QVERIFY(!kepalaLaporan(d, {}, std::nullopt, {}).rentang);
    }

    void teksTotal_data() {
        QTest::addColumn<qint64>("nilai");
        QTest::addColumn<QString>("teks");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("thousands") << qint64(2000) << "2,000";
        // 6,000,000,002 does not fit in 32 bits, so the qint64 value must be formatted without
        // being cut short.
        QTest::newRow("past 32 bits") << qint64(6000000002) << "6,000,000,002";
        // The minus sign goes before the grouped digits.
        QTest::newRow("negative") << qint64(-1500) << "-1,500";
    }
    void teksTotal() {
        QFETCH(qint64, nilai);
        QTEST(Transaksi::teksTotal(nilai), "teks");
    }
};

// Runs without a screen, since only the descriptor's functions and a `Fixture` are used.
QTEST_GUILESS_MAIN(TstDeskriptorDaftar)
#include "tst_deskriptordaftar.moc"
