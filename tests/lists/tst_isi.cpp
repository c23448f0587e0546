// The list logic every list window shares: the fill under its filter boxes and date range,
// the search, the exact totals, and the checks that keep window text out of the SQL.
#include "core/GalatDb.h"
#include "lists/Daftar.h"
#include "lists/DaftarPengisi.h"
#include "testsupport/Fixture.h"
#include "testsupport/KoneksiLain.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

using namespace Lists;

namespace {

// A bills list: a date range, two filters, three summed amount columns.
Deskripsi tagihan() {
    Deskripsi d;
    d.tabel = "Tagihan";
    d.kunci = "Kode";
    d.urut = {"Kode"};
    d.kolom = {"Kode", "Nama", "Kelas", "Jumlah", "Dibayar", "Kurang", "Status", "Tanggal"};
    d.filter = {"Kelas", "Status"};
    d.cari = {"Kode", "Nama", "Status"};
    d.kolomTanggal = "Tanggal";
    d.total = {"Jumlah", "Dibayar", "Kurang"};
    return d;
}

QStringList kode(const TabelTeks& t) {
    QStringList out;
    for (qsizetype r = 0; r < t.jumlahBaris(); ++r) out << t.sel(r, 0);
    return out;
}

using Totals = QList<Lists::Total>;

}  // namespace

class TstIsi : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;

private slots:
    void init() {
        fx = std::make_unique<Fixture>();
        const QVariant nul;
        // Jumlah, Dibayar, Kurang; each column sums past 32 bits.
        const QList<QVariantList> baris = {
            {"T03", "Citra", "X-B", "150000", "150.000", "0", "LUNAS", "2025-01-15 08:00:00"},
            {"T01", "Ani", "X-A", "3000000000", "0", "3000000000", "BELUM LUNAS", "2025-01-01 00:00:00"},
            {"T02", "Budi", "X-A", "3000000000", "3000000000", "0", "LUNAS", "2025-01-31 23:59:59"},
            {"T04", "Dodi", "x-a", "1000", "12abc", " 1 000", "LUNAS", "2025-02-01 00:00:00"},
            {"", "Hantu", "X-A", "5", "5", "5", "LUNAS", "2025-01-10 00:00:00"},
            {"T05", "Eka", "X-A", nul, nul, nul, "BELUM LUNAS", nul},
            {"T00", "Fajar", "X-B", "2.5", "-7", "", "BELUM LUNAS", "2024-12-31 23:59:59"},
        };
        for (const QVariantList& b : baris)
            fx->exec("INSERT INTO Tagihan (Kode, Nama, Kelas, Jumlah, Dibayar, Kurang, Status, Tanggal) "
                     "VALUES (?,?,?,?,?,?,?,?)",
                     b);
    }
    void cleanup() { fx.reset(); }

    void isi_data() {
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<bool>("pakaiRentang");
        QTest::addColumn<QStringList>("hasil");
        QTest::addColumn<Totals>("total");
        const QStringList semua{"SEMUA", "SEMUA"};
        QTest::newRow("everything, empty key left out")
            << semua << false << QStringList{"T00", "T01", "T02", "T03", "T04", "T05"}
            << Totals{6000151003, 3000000155, 3000001000};
        QTest::newRow("SEMUA any case, blanks around") << QStringList{" semua ", "Semua"} << false
                                                       << QStringList{"T00", "T01", "T02", "T03", "T04", "T05"}
                                                       << Totals{6000151003, 3000000155, 3000001000};
        QTest::newRow("missing filter texts apply none")
            << QStringList{} << false << QStringList{"T00", "T01", "T02", "T03", "T04", "T05"}
            << Totals{6000151003, 3000000155, 3000001000};
        QTest::newRow("one class, the column's case rule")
            << QStringList{"X-A", "SEMUA"} << false << QStringList{"T01", "T02", "T04", "T05"}
            << Totals{6000001000, 3000000012, 3000001000};
        QTest::newRow("filter text untrimmed") << QStringList{"X-A ", "SEMUA"} << false << QStringList{}
                                               << Totals{0, 0, 0};
        QTest::newRow("two filters") << QStringList{"X-A", "BELUM LUNAS"} << false << QStringList{"T01", "T05"}
                                     << Totals{3000000000, 0, 3000000000};
        QTest::newRow("January, the whole last day")
            << semua << true << QStringList{"T01", "T02", "T03"} << Totals{6000150000, 3000000150, 3000000000};
        QTest::newRow("range and a filter") << QStringList{"SEMUA", "LUNAS"} << true << QStringList{"T02", "T03"}
                                            << Totals{3000150000, 3000000150, 0};
    }
    void isi() {
        QFETCH(QStringList, filter);
        QFETCH(bool, pakaiRentang);
        QFETCH(QStringList, hasil);
        QFETCH(Totals, total);
        std::optional<Rentang> r;
        if (pakaiRentang) r = Rentang{QDate(2025, 1, 1), QDate(2025, 1, 31)};
        const Hasil h = jalankan(fx->db(), tagihan(), Permintaan::isi(filter, r));
        QVERIFY2(h.ok, qPrintable(h.galat));
        QCOMPARE(kode(h.baris), hasil);
        QCOMPARE(h.baris.jumlahKolom(), 8);
        QCOMPARE(h.total, total);
    }

    void cari_data() {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QStringList>("hasil");
        QTest::newRow("empty: every row, empty key too")
            << "" << QStringList{"", "T00", "T01", "T02", "T03", "T04", "T05"};
        QTest::newRow("across columns, Null-free") << "T01ANI" << QStringList{"T01"};
        QTest::newRow("outside every range and filter") << "Fajar" << QStringList{"T00"};
        QTest::newRow("row with an empty key") << "Hantu" << QStringList{""};
        QTest::newRow("wildcard") << "T0_Budi" << QStringList{"T02"};
        QTest::newRow("apostrophe") << "O'" << QStringList{};
    }
    void cari() {
        QFETCH(QString, teks);
        QFETCH(QStringList, hasil);
        // A search ignores the filter boxes and the range, whatever they hold.
        Permintaan p = Permintaan::cari(teks);
        p.teksFilter = {"X-B", "LUNAS"};
        p.rentang = Rentang{QDate(2030, 1, 1), QDate(2030, 1, 1)};
        const Hasil h = jalankan(fx->db(), tagihan(), p);
        QVERIFY2(h.ok, qPrintable(h.galat));
        QCOMPARE(kode(h.baris), hasil);
    }

    void nilaiApaAdanya() {
        // Cells as stored (a Null is empty), in the description's column order.
        const Hasil h = jalankan(fx->db(), tagihan(), Permintaan::cari("Eka"));
        QCOMPARE(h.baris.baris(0), (QStringList{"T05", "Eka", "X-A", "", "", "", "BELUM LUNAS", ""}));
    }

    void tanggalTampil() {
        // A date column shows the date as the lists show one; the search reads the same way.
        Deskripsi d = tagihan();
        d.tampilTanggal = {"Tanggal"};
        fx->exec("UPDATE Tagihan SET Tanggal = 'kemarin' WHERE Kode = 'T04'");
        const Hasil h = jalankan(fx->db(), d, Permintaan::isi({}));
        QStringList tanggal;
        for (qsizetype r = 0; r < h.baris.jumlahBaris(); ++r) tanggal << h.baris.sel(r, 7);
        QCOMPARE(tanggal, (QStringList{"12/31/2024 11:59:59 PM", "1/1/2025", "1/31/2025 11:59:59 PM",
                                       "1/15/2025 8:00:00 AM", "kemarin", ""}));
        QCOMPARE(jalankan(fx->db(), d, Permintaan::cari("Budi")).baris.sel(0, 7), QString("1/31/2025 11:59:59 PM"));
        d.tampilTanggal = {"TglJT"};  // not shown
        QVERIFY(!jalankan(fx->db(), d, Permintaan::isi({})).ok);
    }

    void totalSetelahHapus() {
        // Recomputed from the rows left; exact past 2^53, where a double would round.
        Deskripsi d = tagihan();
        fx->exec("UPDATE Tagihan SET Jumlah = '9007199254740993' WHERE Kode = 'T01'");
        Hasil h = jalankan(fx->db(), d, Permintaan::isi({"X-A", "SEMUA"}));
        QCOMPARE(h.total.value(0), qint64(9007199254740993) + 3000000000 + 1000);
        h.baris.hapusBaris(1);  // T02
        QCOMPARE(jumlahkan(d, h.baris), (Totals{qint64(9007199254740993) + 1000, 12, 3000001000}));
        // A column that is not summed adds nothing; totals follow the description's order.
        d.total = {"Kurang"};
        QCOMPARE(jumlahkan(d, h.baris), Totals{3000001000});
    }

    void totalMelampauiBatas_data() {
        QTest::addColumn<QStringList>("jumlah");  // T01, T02; the other rows add 151003
        QTest::addColumn<Lists::Total>("total");
        const QString batas = "9223372036854775807";
        QTest::newRow("the sum passes 64 bits") << QStringList{batas, "3000000000"} << Lists::Total();
        QTest::newRow("a cell past 64 bits") << QStringList{"99999999999999999999", "0"} << Lists::Total();
        QTest::newRow("a cell below -2^63") << QStringList{"-99999999999999999999", "0"} << Lists::Total();
        QTest::newRow("exactly the limit") << QStringList{"9223372036854624804", "0"}
                                           << Lists::Total(std::numeric_limits<qint64>::max());
        QTest::newRow("past it on the way, back within")
            << QStringList{batas, "-9223372036854775807"} << Lists::Total(qint64(151003));
    }
    void totalMelampauiBatas() {
        // A total that 64 bits cannot hold has no value; the others of the row are unaffected.
        QFETCH(QStringList, jumlah);
        QFETCH(Lists::Total, total);
        fx->exec("UPDATE Tagihan SET Jumlah = ? WHERE Kode = 'T01'", {jumlah[0]});
        fx->exec("UPDATE Tagihan SET Jumlah = ? WHERE Kode = 'T02'", {jumlah[1]});
        const Hasil semua = jalankan(fx->db(), tagihan(), Permintaan::isi({}));
        QVERIFY(semua.ok);
        QCOMPARE(semua.total.value(0), total);
        QCOMPARE(semua.total.value(2), Lists::Total(3000001000));
        QCOMPARE(jumlahkan(tagihan(), semua.baris), semua.total);
    }

    void deskripsiSalah_data() {
        QTest::addColumn<QString>("apa");
        QTest::newRow("column with SQL") << "kolom";
        QTest::newRow("undeclared column") << "filter";
        QTest::newRow("undeclared table") << "tabel";
        QTest::newRow("total not shown") << "total";
        QTest::newRow("no search columns") << "cari";
        QTest::newRow("range without a date column") << "rentang";
    }
    void deskripsiSalah() {
        QFETCH(QString, apa);
        Deskripsi d = tagihan();
        Permintaan p = Permintaan::isi({});
        if (apa == "kolom") d.kolom << "Nama; DROP TABLE Tagihan";
        if (apa == "filter") d.filter << "Siswa";
        if (apa == "tabel") d.tabel = "TagihanLain";
        if (apa == "total") d.total << "Status2";
        if (apa == "cari") d.cari.clear();
        if (apa == "rentang") {
            d.kolomTanggal.clear();
            p.rentang = Rentang{QDate(2025, 1, 1), QDate(2025, 1, 2)};
        }
        QString galat;
        QVERIFY(susun(d, p, &galat).sql.isEmpty());
        QVERIFY(!galat.isEmpty());
        const Hasil h = jalankan(fx->db(), d, p);
        QVERIFY(!h.ok);
        QVERIFY(h.baris.kosong());
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), 7);
    }

    void itemKotak() {
        QStringList f = itemFilter(fx->db(), tagihan(), "Status");
        QCOMPARE(f.takeFirst(), QString("SEMUA"));
        f.sort();
        QCOMPARE(f, (QStringList{"BELUM LUNAS", "LUNAS"}));
        // A column that is no filter of the list gives nothing to choose.
        QCOMPARE(itemFilter(fx->db(), tagihan(), "Nama"), QStringList{"SEMUA"});
    }

    void pengisiLatar() {
        // Read on its own thread and connection; the newer request wins, the older never arrives.
        PengisiDaftar p;
        QSignalSpy selesai(&p, &PengisiDaftar::selesai);
        p.mulai(fx->db(), tagihan(), Permintaan::isi({"X-B", "SEMUA"}));
        QVERIFY(p.sibuk());
        p.mulai(fx->db(), tagihan(), Permintaan::cari("Budi"));
        QTRY_VERIFY(!p.sibuk());
        QCOMPARE(selesai.size(), 1);
        QCOMPARE(selesai.at(0).at(0).toBool(), true);
        Hasil h = p.ambil();
        QCOMPARE(kode(h.baris), QStringList{"T02"});
        QCOMPARE(h.total, (Totals{3000000000, 3000000000, 0}));
        QVERIFY(p.ambil().baris.kosong());  // taken out, not copied

        // A cancelled read reports nothing; a failed one reports false.
        p.mulai(fx->db(), tagihan(), Permintaan::isi({}));
        p.batal();
        Deskripsi salah = tagihan();
        salah.tabel = "TidakAda";
        p.mulai(fx->db(), salah, Permintaan::isi({}));
        QTRY_COMPARE(selesai.size(), 2);
        QCOMPARE(selesai.at(1).at(0).toBool(), false);
        QVERIFY(!p.ambil().galat.isEmpty());
    }

    void pengisiDiulang_data() {
        QTest::addColumn<QString>("lalu");  // what refuses the tries once the hold is over
        QTest::newRow("tabel hilang") << "tabel hilang";
        QTest::newRow("file dipindahkan") << "file dipindahkan";
    }
    void pengisiDiulang() {
        // A read another copy's hold refused is tried again on its own, saying nothing while the
        // hold refuses the tries. A try refused for another cause, which would refuse every try
        // the same way, ends them: the read ends refused with that cause, for the window to tell.
        // The next read asked for reads the list once it can.
        QFETCH(QString, lalu);
        Uji::waktuTunggu(20);
        PengisiDaftar p;
        QSignalSpy selesai(&p, &PengisiDaftar::selesai);
        QSignalSpy dicoba(p.findChild<QTimer*>("TimerIsiUlang"), &QTimer::timeout);
        const QString dipindah = fx->dbPath + ".pindah";
        {
            KoneksiLain lain(fx->dbPath);
            lain.exec("BEGIN EXCLUSIVE");
            p.mulai(fx->db(), tagihan(), Permintaan::isi({}));
            QTRY_COMPARE(selesai.size(), 1);
            QCOMPARE(selesai.at(0).at(0).toBool(), false);
            QVERIFY(Db::karenaDipegang(p.ambil().galat));
            QVERIFY(p.akanDiulang());
            QTRY_VERIFY_WITH_TIMEOUT(dicoba.size() == 1 && !p.sibuk(), 2 * PengisiDaftar::kSelangUlangMs);
            QCOMPARE(selesai.size(), 1);
            QVERIFY(p.akanDiulang());
            if (lalu == "tabel hilang") lain.exec("ALTER TABLE Tagihan RENAME TO TagihanLama");
            lain.exec("COMMIT");
        }
        if (lalu == "file dipindahkan") QVERIFY(QFile::rename(fx->dbPath, dipindah));

        QTRY_COMPARE_WITH_TIMEOUT(selesai.size(), 2, 2 * PengisiDaftar::kSelangUlangMs);
        QCOMPARE(selesai.at(1).at(0).toBool(), false);
        QVERIFY(p.hasilUlang());
        const QString galat = p.ambil().galat;
        QVERIFY2(galat.startsWith(lalu == "tabel hilang" ? "no such table" : "unable to open"), qPrintable(galat));
        QCOMPARE(dicoba.size(), 2);
        QVERIFY(!p.akanDiulang());
        QTest::qWait(PengisiDaftar::kSelangUlangMs + 500);  // a further try would run meanwhile
        QCOMPARE(dicoba.size(), 2);
        QCOMPARE(selesai.size(), 2);

        if (lalu == "tabel hilang") fx->exec("ALTER TABLE TagihanLama RENAME TO Tagihan");
        else QVERIFY(QFile::rename(dipindah, fx->dbPath));
        p.mulai(fx->db(), tagihan(), Permintaan::isi({}));
        QTRY_COMPARE(selesai.size(), 3);
        QCOMPARE(selesai.at(2).at(0).toBool(), true);
        QVERIFY(!p.hasilUlang());
        QCOMPARE(kode(p.ambil().baris), (QStringList{"T00", "T01", "T02", "T03", "T04", "T05"}));
        QVERIFY(!p.akanDiulang());
    }

    void pengisiDiMemori() {
        // A database in memory has no file for a second connection: it is read in place,
        // and the rows still come after mulai() returns.
        QSqlDatabase m = QSqlDatabase::addDatabase("QSQLITE", "memori");
        m.setDatabaseName(":memory:");
        QVERIFY(m.open());
        QSqlQuery(m).exec("CREATE TABLE Tagihan (Kode, Nama, Kelas, Jumlah, Dibayar, Kurang, Status, Tanggal)");
        QSqlQuery(m).exec("INSERT INTO Tagihan VALUES ('A1','Ani','X','10','0','10','BELUM LUNAS','')");
        {
            PengisiDaftar p;
            QSignalSpy selesai(&p, &PengisiDaftar::selesai);
            p.mulai(m, tagihan(), Permintaan::isi({}));
            QCOMPARE(selesai.size(), 0);
            QTRY_COMPARE(selesai.size(), 1);
            QCOMPARE(kode(p.ambil().baris), QStringList{"A1"});
        }
        m.close();
        m = QSqlDatabase();
        QSqlDatabase::removeDatabase("memori");
    }

    void pengisiDitutup() {
        // A list closed while it reads waits for its thread and sends nothing.
        auto p = std::make_unique<PengisiDaftar>();
        QSignalSpy selesai(p.get(), &PengisiDaftar::selesai);
        p->mulai(fx->db(), tagihan(), Permintaan::isi({}));
        p.reset();
        QCoreApplication::processEvents();
        QCOMPARE(selesai.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TstIsi)
#include "tst_isi.moc"
