// The list fill and the search of the master lists: filters, search rules, order, numbering.
#include "lists/LaporanBaris.h"
#include "masterdata/MasterData.h"
#include "testsupport/Fixture.h"

#include <QtTest>

using namespace Master;

namespace {

// The rows the .xlsx export reads: the fill's statement, row by row.
Lists::TabelTeks barisEksport(QSqlDatabase db, const Deskriptor& d, const QStringList& teksFilter) {
    // The table is built with one column per descriptor column. If the statement cannot be read,
    // this empty table is returned, so a failed read compares equal to an empty list.
    Lists::TabelTeks t(int(d.kolom.size()));
    const std::unique_ptr<Lists::SumberBaris> baris = Lists::bacaKueri(db, kueriIsi(d, teksFilter));
    if (!baris) return t;
    // Cells are appended one after another, row by row, in the order the statement returns them.
    while (baris->berikut())
        for (int k = 0; k < baris->jumlahKolom(); ++k) t.tambahSel(baris->sel(k));
    return t;
}

}  // namespace

class TstDaftar : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;

    // Only column 0, the Kode, is collected, so each test compares which rows came back and in
    // what order.
    static QStringList kode(const Lists::TabelTeks& baris) {
        QStringList out;
        for (qsizetype r = 0; r < baris.jumlahBaris(); ++r) out << baris.sel(r, 0);
        return out;
    }

private slots:
    // QtTest runs init before each test function, so every test starts from a fresh Fixture. The
    // rows hold Null and empty cells, a lowercase "x-a", an empty code and apostrophes, one for
    // each edge case below.
    void init() {
        fx = std::make_unique<Fixture>();
        const QVariant nul;
        const QList<QVariantList> siswa = {
            {"SIS0002", "Ani", "X-B", nul, "0813", nul},
            {"SIS0001", "Budi", "X-A", "Jl. Mawar", "0812", "1000"},
            {"SIS0003", "O'Neil", "X-A", "", "", ""},
            {"", "Hantu", "X-A", "", "", ""},
            {"SIS0010", "Citra", "x-a", "", "", ""},
            {"SIS0004", "Dodi", "", "", "", ""},
            {"SIS0005", "Eka", nul, nul, nul, nul},
            {"SIS0006", "Fajar", "K'1", "", "", ""},
        };
        // The six values are bound as parameters, so nul is stored as SQL Null and apostrophes
        // need no escaping.
        for (const QVariantList& r : siswa)
            fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, NomorHP, Saldo) VALUES (?,?,?,?,?,?)", r);
        // Numerically these codes order KLS0001, KLS9, KLS10, but as text KLS10 sorts before KLS9.
        fx->exec("INSERT INTO Kelas (Kode, Nama) VALUES ('KLS10', 'Sepuluh'), ('KLS9', 'Sembilan'), ('KLS0001', 'Satu')");
    }
    void cleanup() { fx.reset(); }

    void filter_data() {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QStringList>("hasil");
        // This holds every row except "Hantu", whose Kode is empty. The filtered fill drops that
        // row even where its class would match.
        const QStringList semua{"SIS0001", "SIS0002", "SIS0003", "SIS0004", "SIS0005", "SIS0006", "SIS0010"};
        QTest::newRow("SEMUA") << "SEMUA" << semua;
        QTest::newRow("semua, blanks around") << "  semua " << semua;
        QTest::newRow("Semua") << "Semua" << semua;
        QTest::newRow("one class, any case") << "X-A" << QStringList{"SIS0001", "SIS0003", "SIS0010"};
        QTest::newRow("filter text untrimmed") << "X-A " << QStringList{};
        // An empty filter matches only the empty class. Null-class SIS0005 is left out.
        QTest::newRow("empty box: empty class only") << "" << QStringList{"SIS0004"};
        QTest::newRow("apostrophe") << "K'1" << QStringList{"SIS0006"};
        QTest::newRow("no such class") << "XII" << QStringList{};
    }
    void filter() {
        QFETCH(QString, teks);
        QFETCH(QStringList, hasil);
        bool ok = false;
        const auto baris = isi(fx->db(), siswa(), {teks}, &ok);
        QVERIFY(ok);
        QCOMPARE(kode(baris), hasil);
        // The count is six: the descriptor's six columns, with no row-number column.
        QCOMPARE(baris.jumlahKolom(), 6);  // the list numbers the rows itself
        // The export takes the same rows.
        QCOMPARE(barisEksport(fx->db(), siswa(), {teks}), baris);
    }

    void pencarian_data() {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QStringList>("hasil");
        // The search joins a row's columns into one text and matches a substring, ignoring case.
        // For example, "SIS0001" followed by "Budi" contains "0001Bud".
        QTest::newRow("empty: every row, empty code too")
            << "" << QStringList{"", "SIS0001", "SIS0002", "SIS0003", "SIS0004", "SIS0005", "SIS0006", "SIS0010"};
        QTest::newRow("case ignored") << "budi" << QStringList{"SIS0001"};
        QTest::newRow("apostrophe") << "O'Ne" << QStringList{"SIS0003"};
        QTest::newRow("across two columns") << "0001Bud" << QStringList{"SIS0001"};
        QTest::newRow("row with empty code") << "Hantu" << QStringList{""};
        QTest::newRow("row with Null columns") << "Eka" << QStringList{"SIS0005"};
        // SIS0002 has a Null Alamat between Kelas "X-B" and NomorHP "0813", so the joined text
        // reads "X-B0813".
        QTest::newRow("Null column joins as empty") << "X-B0813" << QStringList{"SIS0002"};
        // The class filter is not applied. Every row containing "x-a" in any case is found,
        // including the empty-code row.
        QTest::newRow("ignores the class filter") << "x-a" << QStringList{"", "SIS0001", "SIS0003", "SIS0010"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }
    void pencarian() {
        QFETCH(QString, teks);
        QFETCH(QStringList, hasil);
        bool ok = false;
        const auto baris = cari(fx->db(), siswa(), teks, &ok);
        QVERIFY(ok);
        QCOMPARE(kode(baris), hasil);
    }

    // Values come back as stored text, with Null read as empty. SIS0001 is first although it was
    // inserted second, because the rows are ordered by Kode.
    void nilaiApaAdanya() {
        const auto baris = isi(fx->db(), siswa(), {"SEMUA"});
        QCOMPARE(baris.baris(0), (QStringList{"SIS0001", "Budi", "X-A", "Jl. Mawar", "0812", "1000"}));
        QCOMPARE(baris.baris(1), (QStringList{"SIS0002", "Ani", "X-B", "", "0813", ""}));
    }

    void urutanTeksKode() {
        // Codes order as text: a code 10 comes before a code 9.
        const auto baris = isi(fx->db(), kelas(), {});
        QCOMPARE(kode(baris), (QStringList{"KLS0001", "KLS10", "KLS9"}));
        // "10Sep" spans the end of Kode "KLS10" and the start of Nama "Sepuluh".
        QCOMPARE(kode(cari(fx->db(), kelas(), "10Sep")), QStringList{"KLS10"});
    }

    // After "SEMUA", the class values X-A, x-a, X-B, "", K'1 and Null give four items: X-A and x-a
    // count once, and Null adds none.
    void itemKotak() {
        QStringList f = itemFilter(fx->db(), siswa(), "Kelas");
        QCOMPARE(f.first(), QString("SEMUA"));
        f.removeFirst();
        f.sort();
        // Distinct under the column's case-insensitive comparison; Null adds nothing.
        QCOMPARE(f.size(), 4);
        QVERIFY(f.contains("") && f.contains("K'1") && f.contains("X-B"));

        Sumber s;
        s.tabel = "Kelas";
        QStringList k = itemSumber(fx->db(), s);
        k.sort();
        QCOMPARE(k, (QStringList{"KLS0001", "KLS10", "KLS9"}));
        // A Sumber with fixed items returns them as given, in their own order, without reading the
        // database.
        Sumber tetap;
        tetap.tetap = {"KAS MASUK", "KAS KELUAR"};
        QCOMPARE(itemSumber(fx->db(), tetap), tetap.tetap);
    }

    void tabelHilang() {
        fx->exec("DROP TABLE Siswa");
        // ok starts true, so the check proves the call itself sets it to false.
        bool ok = true;
        QVERIFY(isi(fx->db(), siswa(), {"SEMUA"}, &ok).kosong());
        QVERIFY(!ok);
        ok = true;
        QVERIFY(cari(fx->db(), siswa(), "a", &ok).kosong());
        QVERIFY(!ok);
        QCOMPARE(itemFilter(fx->db(), siswa(), "Kelas"), QStringList{"SEMUA"});
    }

    void deskriptorSah() {
        QString galat;
        QVERIFY2(sah(kelas(), &galat), qPrintable(galat));
        QVERIFY2(sah(siswa(), &galat), qPrintable(galat));
        Deskriptor rusak = kelas();
        // sah rejects a column name carrying statement text. Both the stock descriptors pass, and
        // galat holds the reason when one fails.
        rusak.kolom << "Nama; DROP TABLE Kelas";
        QVERIFY(!sah(rusak));
    }
};

QTEST_GUILESS_MAIN(TstDaftar)
#include "tst_daftar.moc"
