// Accounts and billing accounts without a screen: how stored values are read, the composed
// name, the account look-up, the amount and school-year checks, the six-filter fill, the
// report and the imports on .xls and .xlsx workbooks.
#include "masterdata/Akun.h"
#include "masterdata/Impor.h"
#include "masterdata/LaporanUji.h"
#include "masterdata/MasterData.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Fixture.h"

#include <QtTest>

using namespace Master;

namespace {

// Prefixes the masterdata folder to a fixture name before fixturePath resolves it, so both the
// workbook reads and the sheet-driven tests name files by their bare names.
QString fixture(const QString& nama) { return fixturePath(QStringLiteral("masterdata/") + nama); }

// Reads the sheet named by the descriptor's table from a fixture workbook and maps its header and
// rows through petakan into the row lists impor takes; a read failure aborts the whole test run
// with the error text through qFatal, not just one test.
QList<QStringList> bacaSheet(const Deskriptor& d, const QString& file) {
    Sheet::Tabel t;
    QString galat;
    if (!Sheet::bacaSheet(fixture(file), d.tabel, &t, &galat)) qFatal("%s", qPrintable(galat));
    return petakan(d, t.header, t.baris);
}

// The amount-format message shared by the check table and the billing import, whose reasons carry
// it after a "Baris NO n: " prefix.
const QString kPesanJumlah = QStringLiteral("Jumlah harus berupa angka bulat, misalnya 150000 atau 150.000");

}  // namespace

// Each slot runs against a fresh Fixture built in init and dropped in cleanup, so rows inserted,
// changed or tables dropped by one test never reach the next.
class TstAkun : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;

    // Reads one stored row as its columns joined by "|", in the descriptor's column order, with
    // SQL NULL shown as "~", so one string comparison checks every column and tells an empty text
    // from a missing value; "Akun" picks the account descriptor and any other table name the
    // billing one. The by-name import test expects an empty string for a code no longer stored.
    QString baris(const QString& tabel, const QString& kode) {
        QStringList kol;
        for (const QString& k : (tabel == "Akun" ? akun() : akunTagihan()).kolom)
            kol << QString("IFNULL(%1,'~')").arg(k);
        // The code goes in as a bound parameter, while the column expressions and table name are
        // built into the statement text.
        return fx->scalar(QString("SELECT %1 FROM %2 WHERE Kode = ?").arg(kol.join(" || '|' || "), tabel), {kode})
            .toString();
    }

private slots:
    // Three accounts, one whose code and name carry an apostrophe (doubled inside the SQL literal)
    // for the look-up test, and three billing accounts: two for class 7A, two on AKN0001, one
    // SEKALI; the filter test counts on exactly this mix.
    void init() {
        fx = std::make_unique<Fixture>();
        fx->exec("INSERT INTO Akun VALUES ('AKN0001','SPP','KAS MASUK'),('AKN0002','Gedung','KAS MASUK'),"
                 "('K''1','O''Neil','KAS KELUAR')");
        fx->exec("INSERT INTO AkunTagihan VALUES "
                 "('ATG0001','Spp 7a Perbulan 2024/2025','7A','AKN0001','SPP','150000','PERBULAN','2024/2025'),"
                 "('ATG0002','Gedung 7a Sekali 2024/2025','7A','AKN0002','Gedung','2500000','SEKALI','2024/2025'),"
                 "('ATG0003','Spp 7b Perbulan 2024/2025','7B','AKN0001','SPP','150000','PERBULAN','2024/2025')");
    }
    void cleanup() { fx.reset(); }

    // Both descriptors must pass sah before other tests lean on them; galat carries the reason
    // into the failure message.
    void descriptors() {
        QString galat;
        QVERIFY2(sah(akun(), &galat), qPrintable(galat));
        QVERIFY2(sah(akunTagihan(), &galat), qPrintable(galat));
    }

    // Akun::jumlah reads a point as a decimal point, not a grouping mark: "150.000" gives 150 and
    // "99.5" rounds to 100. Blanks inside are skipped, digits before trailing text are kept, and a
    // leading non-digit or empty text gives 0.
    void jumlah_data() {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<qint64>("nilai");
        QTest::newRow("plain") << "150000" << qint64(150000);
        QTest::newRow("point is the decimal point") << "150.000" << qint64(150);
        QTest::newRow("currency first") << "Rp150000" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("blanks inside") << " 1 500" << qint64(1500);
        QTest::newRow("tab and line feed first") << "\t\n2500" << qint64(2500);
        QTest::newRow("text after") << "12abc" << qint64(12);
        QTest::newRow("decimal rounds") << "99.5" << qint64(100);
    }
    void jumlah() {
        QFETCH(QString, teks);
        QFETCH(qint64, nilai);
        QCOMPARE(Akun::jumlah(teks), nilai);
    }

    // Only PERBULAN and BULANAN count as monthly, in any case and with blanks or tabs around them;
    // "per bulan" with its inner space does not.
    void bulanan_data() {
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<bool>("bulanan");
        QTest::newRow("PERBULAN") << "PERBULAN" << true;
        QTest::newRow("Perbulan") << "Perbulan" << true;
        QTest::newRow("BULANAN") << "BULANAN" << true;
        QTest::newRow("blanks around") << "  PERBULAN \t" << true;
        QTest::newRow("SEKALI") << "SEKALI" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("per bulan") << "per bulan" << false;
        QTest::newRow("other word") << "TAHUNAN" << false;
    }
    void bulanan() {
        QFETCH(QString, kategori);
        QFETCH(bool, bulanan);
        QCOMPARE(Akun::bulanan(kategori), bulanan);
    }

    // teksMulai is the first four characters after trimming, digits or not ("24/25" gives "24/2",
    // "TA 2024" gives "TA 2"); mulai is the leading number (0 when there is none) and in every row
    // akhir is mulai plus one, so "24/25" gives 24 and 25.
    void tahun_data() {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("teksMulai");
        QTest::addColumn<qint64>("mulai");
        QTest::addColumn<qint64>("akhir");
        QTest::newRow("2024/2025") << "2024/2025" << "2024" << qint64(2024) << qint64(2025);
        QTest::newRow("year alone") << "2024" << "2024" << qint64(2024) << qint64(2025);
        QTest::newRow("blanks around") << "  2024/2025 " << "2024" << qint64(2024) << qint64(2025);
        QTest::newRow("short year") << "24/25" << "24/2" << qint64(24) << qint64(25);
        QTest::newRow("no number") << "TA 2024" << "TA 2" << qint64(0) << qint64(1);
        QTest::newRow("empty") << "" << "" << qint64(0) << qint64(1);
    }
    void tahun() {
        QFETCH(QString, teks);
        QFETCH(QString, teksMulai);
        QFETCH(qint64, mulai);
        QFETCH(qint64, akhir);
        const Akun::Tahun t = Akun::tahun(teks);
        QCOMPARE(t.teksMulai, teksMulai);
        QCOMPARE(t.mulai, mulai);
        QCOMPARE(t.akhir, akhir);
    }

    // Only blank, tab, line feed and carriage return start a word; after a bracket, hyphen or
    // slash the rest is lowered, and capitals inside a word are lowered too, as "AkunTagihan"
    // becomes "Akuntagihan".
    void properCase_data() {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("hasil");
        QTest::newRow("bracket starts no word") << "(SIS0001 ANAK" << "(sis0001 Anak";
        QTest::newRow("hyphen starts no word") << "X-IPA" << "X-ipa";
        QTest::newRow("one word") << "AkunTagihan" << "Akuntagihan";
        QTest::newRow("slash starts no word") << "2024/2025 tahun/ajaran" << "2024/2025 Tahun/ajaran";
        QTest::newRow("tab and line feed start words") << "a\tb\nc\rd" << "A\tB\nC\rD";
        QTest::newRow("empty") << "" << "";
    }
    void properCase() {
        QFETCH(QString, teks);
        QFETCH(QString, hasil);
        QCOMPARE(Akun::properCase(teks), hasil);
    }

    // Each part is proper-cased and joined by one blank, and an empty part keeps its blanks: the
    // account alone gives "Spp" followed by three blanks.
    void aturNama_data() {
        QTest::addColumn<QStringList>("bagian");  // account name, class, category, school year
        QTest::addColumn<QString>("nama");
        QTest::newRow("all four") << QStringList{"SPP", "X-IPA", "PERBULAN", "2024/2025"}
                                  << "Spp X-ipa Perbulan 2024/2025";
        QTest::newRow("only the account") << QStringList{"SPP", "", "", ""} << "Spp   ";
        QTest::newRow("only the class") << QStringList{"", "X-IPA", "", ""} << " X-ipa  ";
        QTest::newRow("two-word account") << QStringList{"UANG GEDUNG", "7A", "SEKALI", "2025"}
                                          << "Uang Gedung 7a Sekali 2025";
    }
    void aturNama() {
        QFETCH(QStringList, bagian);
        QFETCH(QString, nama);
        QCOMPARE(Akun::aturNama(bagian[0], bagian[1], bagian[2], bagian[3]), nama);
    }

    // The look-up trims the code and matches it in any case; an unknown or empty code is still a
    // successful look-up, with an empty name.
    void namaAkun_data() {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("nama");
        QTest::newRow("stored code") << "AKN0001" << "SPP";
        QTest::newRow("blanks around") << "  AKN0002 " << "Gedung";
        QTest::newRow("another case") << "akn0001" << "SPP";
        QTest::newRow("apostrophe") << "K'1" << "O'Neil";
        QTest::newRow("unknown code empties") << "AKN9" << "";
        QTest::newRow("empty code") << "" << "";
    }
    void namaAkun() {
        QFETCH(QString, kode);
        QFETCH(QString, nama);
        const std::optional<QString> n = Akun::namaAkun(fx->db(), kode);
        QVERIFY(n.has_value());
        QCOMPARE(*n, nama);
    }

    void namaAkunGagal() {
        // A failed query is no "no account": the caller keeps the name it shows.
        fx->exec("DROP TABLE Akun");
        QVERIFY(!Akun::namaAkun(fx->db(), "AKN0001").has_value());
    }

    // Amounts may group thousands with points or commas, stored as plain digits; "15.00" has a bad
    // group and a decimal fails. The year must open with four digits not starting with zero. When
    // both are bad the amount is reported first, and fokus names the box that gets the cursor.
    void periksaTagihan_data() {
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("tahunAjaran");
        QTest::addColumn<QString>("pesan");  // empty: passes
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<QString>("disimpan");
        const QString pesanTahun = "TahunAjaran harus diawali tahun empat angka, misalnya 2024/2025 "
                                   "(tanggal jatuh tempo tagihan dihitung dari tahun itu)";
        QTest::newRow("plain") << "150000" << "2024/2025" << "" << "" << "150000";
        QTest::newRow("grouped with points") << "1.250.000" << "2024" << "" << "" << "1250000";
        QTest::newRow("grouped with commas") << "1,250,000" << " 2024-2025 " << "" << "" << "1250000";
        QTest::newRow("blanks around the amount") << " 5000 " << "2024/2025" << "" << "" << "5000";
        QTest::newRow("currency") << "Rp 5000" << "2024/2025" << kPesanJumlah << "Jumlah" << "";
        QTest::newRow("decimal") << "150000.5" << "2024/2025" << kPesanJumlah << "Jumlah" << "";
        QTest::newRow("bad grouping") << "15.00" << "2024/2025" << kPesanJumlah << "Jumlah" << "";
        QTest::newRow("negative") << "-5000" << "2024/2025" << QString("Jumlah harus lebih dari 0") << "Jumlah" << "";
        QTest::newRow("amount before year") << "abc" << "24/25" << kPesanJumlah << "Jumlah" << "";
        QTest::newRow("two-digit year") << "5000" << "24/25" << pesanTahun << "TahunAjaran" << "";
        QTest::newRow("words first") << "5000" << "TA 2024/2025" << pesanTahun << "TahunAjaran" << "";
        QTest::newRow("five digits") << "5000" << "20245" << pesanTahun << "TahunAjaran" << "";
        QTest::newRow("leading zero") << "5000" << "0224/0225" << pesanTahun << "TahunAjaran" << "";
        QTest::newRow("blanks only") << "5000" << "   " << pesanTahun << "TahunAjaran" << "";
        QTest::newRow("empty amount") << "" << "2024/2025" << "Isikan Jumlah" << "Jumlah" << "";
        QTest::newRow("empty year") << "5000" << "" << "Isikan TahunAjaran" << "TahunAjaran" << "";
    }
    void periksaTagihan() {
        QFETCH(QString, jumlah);
        QFETCH(QString, tahunAjaran);
        QFETCH(QString, pesan);
        QFETCH(QString, fokus);
        QFETCH(QString, disimpan);
        // Every box is filled with a valid value, so only Jumlah and TahunAjaran decide each row's
        // outcome.
        Nilai n{{"Kode", "ATG9"},        {"Nama", "N"},          {"Kelas", "7A"},
                {"AkunKode", "AKN0001"}, {"AkunNama", "SPP"},    {"Jumlah", jumlah},
                {"Kategori", "SEKALI"},  {"TahunAjaran", tahunAjaran}};
        // On success periksa writes the normalised amount back into n, which disimpan checks;
        // TahunAjaran stays as typed, surrounding blanks included.
        const Hasil h = periksa(akunTagihan(), n);
        QCOMPARE(h.pesan, pesan);
        QCOMPARE(h.ok, pesan.isEmpty());
        QCOMPARE(h.kolom, fokus);
        if (h.ok) {
            QCOMPARE(n.value("Jumlah"), disimpan);
            QCOMPARE(n.value("TahunAjaran"), tahunAjaran);  // stored as typed
        }
    }

    void periksaUrutan() {
        // The empty-box checks run in box order, each naming its column.
        Nilai kosong;
        QCOMPARE(periksa(akunTagihan(), kosong).pesan, QString("Isikan Kode"));
        // Jumlah onward are empty too, yet the message names AkunNama, the first empty box in
        // column order.
        Nilai tanpaAkunNama{{"Kode", "A"}, {"Nama", "N"}, {"Kelas", "7A"}, {"AkunKode", "X"}};
        QCOMPARE(periksa(akunTagihan(), tanpaAkunNama).pesan, QString("Isikan AkunNama"));
        Nilai akunKosong{{"Kode", "A"}, {"Nama", "N"}};
        QCOMPARE(periksa(akun(), akunKosong).pesan, QString("Isikan Kategori"));
        // Blanks fill a box; a free category is accepted.
        Nilai akunBebas{{"Kode", "   "}, {"Nama", "N"}, {"Kategori", "LAIN-LAIN"}};
        QVERIFY(periksa(akun(), akunBebas).ok);
    }

    void isiEnamFilter() {
        // Filters in their order, each compared untrimmed; "semua" in any case is no filter.
        auto kode = [this](const QStringList& f) {
            QStringList out;
            const Lists::TabelTeks t = isi(fx->db(), akunTagihan(), f);
            for (qsizetype r = 0; r < t.jumlahBaris(); ++r) out << t.sel(r, 0);
            return out;
        };
        QCOMPARE(kode({"SEMUA", "SEMUA", "SEMUA", "SEMUA", "SEMUA", "SEMUA"}),
                 (QStringList{"ATG0001", "ATG0002", "ATG0003"}));
        QCOMPARE(kode({"7A", " semua ", "SEMUA", "SEMUA", "PERBULAN", "Semua"}), QStringList{"ATG0001"});
        QCOMPARE(kode({"SEMUA", "AKN0001", "SEMUA", "150000", "SEMUA", "2024/2025"}),
                 (QStringList{"ATG0001", "ATG0003"}));
        // The trailing blank in "7A " makes the class filter match nothing, because filters are
        // compared untrimmed.
        QCOMPARE(kode({"7A ", "SEMUA", "SEMUA", "SEMUA", "SEMUA", "SEMUA"}), QStringList{});
        // The account list's one filter.
        QCOMPARE(isi(fx->db(), akun(), {"KAS KELUAR"}).jumlahBaris(), 1);
    }

    // The header line holds the print time as weekday, day-month-year and hour:minute (1 July 2024
    // prints as "Senin"), then each filter as column:value separated by three blanks; every line
    // ends in CR LF. The account report with no rows still writes the title and header.
    void laporan() {
        const QString s = Uji::laporanHtml(akunTagihan(), {"7A", "SEMUA", "SEMUA", "SEMUA", "SEMUA", "2024/2025"},
                                      {{"ATG0001", "Spp", "7A", "AKN0001", "SPP", "150000", "PERBULAN", "2024/2025"}},
                                      QDateTime(QDate(2024, 7, 1), QTime(8, 5)));
        QVERIFY(s.contains("\r\n<strong>AKUNTAGIHAN</strong>\r\n"));
        QVERIFY(s.contains("\r\nSenin, 01-07-2024 08:05   Kelas:7A   AkunKode:SEMUA   AkunNama:SEMUA   Jumlah:SEMUA"
                           "   Kategori:SEMUA   TahunAjaran:2024/2025\r\n"));
        QVERIFY(s.contains("<td>PERBULAN</td>"));
        QVERIFY(Uji::laporanHtml(akun(), {"KAS MASUK"}, {}, QDateTime(QDate(2024, 7, 1), QTime(8, 5)))
                    .contains("\r\n<strong>AKUN</strong>\r\n<br>\r\n<pre>\r\nSenin, 01-07-2024 08:05   Kategori:KAS MASUK\r\n"));
    }

    // The same rows in both workbook formats, so the .xls and .xlsx readers must yield identical
    // results.
    void imporAkun_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "akun.xls";
        QTest::newRow("xlsx") << "akun.xlsx";
    }
    // The workbook gives two new accounts, one change to AKN0001 and one row without a code,
    // refused with a reason naming its NO value.
    void imporAkun() {
        QFETCH(QString, file);
        const HasilImpor h = impor(fx->db(), akun(), bacaSheet(akun(), file), ModeImpor::Normal, true);
        QVERIFY(!h.gagal);
        QCOMPARE(h.ditambah, 2);
        QCOMPARE(h.diubah, 1);
        QCOMPARE(h.alasan, QStringList{"Baris NO 3: Kode kosong"});
        // An empty cell keeps the stored category; a category outside the list is taken as written.
        QCOMPARE(baris("Akun", "AKN0001"), QString("AKN0001|SPP Baru|KAS MASUK"));
        QCOMPARE(baris("Akun", "AKN0010"), QString("AKN0010|Donasi|KAS MASUK"));
        QCOMPARE(baris("Akun", "AKN0011"), QString("AKN0011|Lain|LAIN-LAIN"));
        // The billing account keeps the account name it was entered with.
        QCOMPARE(baris("AkunTagihan", "ATG0001"), QString("ATG0001|Spp 7a Perbulan 2024/2025|7A|AKN0001|SPP|150000|PERBULAN|2024/2025"));
    }

    // The billing import reads the same two workbooks, from their AkunTagihan sheet.
    void imporAkunTagihan_data() { imporAkun_data(); }
    // Two rows are added (ATG0010 and ATG0014), one changed and three refused for amount or year,
    // and none of ATG0011 to ATG0013 is stored.
    void imporAkunTagihan() {
        QFETCH(QString, file);
        const HasilImpor h = impor(fx->db(), akunTagihan(), bacaSheet(akunTagihan(), file), ModeImpor::Normal, true);
        QVERIFY(!h.gagal);
        QCOMPARE(h.diubah, 1);
        QCOMPARE(h.ditambah, 2);
        QCOMPARE(h.alasan, (QStringList{"Baris NO 3: " + kPesanJumlah,
                                        "Baris NO 4: TahunAjaran harus diawali tahun empat angka, misalnya 2024/2025 "
                                        "(tanggal jatuh tempo tagihan dihitung dari tahun itu)",
                                        "Baris NO 5: " + kPesanJumlah}));
        // A number cell changes the amount alone; grouped text is stored as plain digits.
        QCOMPARE(baris("AkunTagihan", "ATG0001"),
                 QString("ATG0001|Spp 7a Perbulan 2024/2025|7A|AKN0001|SPP|175000|PERBULAN|2024/2025"));
        QCOMPARE(baris("AkunTagihan", "ATG0010"),
                 QString("ATG0010|Spp 7a Perbulan 2025/2026|7A|AKN0001|SPP|1250000|PERBULAN|2025/2026"));
        // A school year typed as a number comes in as its digits; an empty amount stays empty.
        QCOMPARE(baris("AkunTagihan", "ATG0014"), QString("ATG0014|Tanpa Jumlah|7B|AKN0002|Gedung|~|SEKALI|2025"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM AkunTagihan WHERE Kode IN ('ATG0011','ATG0012','ATG0013')").toInt(), 0);
    }

    void imporMenurutNama() {
        // By name: the stored row of that name takes the sheet's non-empty cells, its code too.
        const QList<QStringList> rows = {{"ATG0020", "Gedung 7a Sekali 2024/2025", "", "", "", "3000000", "", ""},
                                         {"", "Baru Tanpa Kode", "", "", "", "", "", ""}};
        // UpdateKolom2 matches rows by the second column, Nama: the first row renames the stored
        // ATG0002 to ATG0020, and the second, whose name matches nothing, is refused rather than
        // added.
        const HasilImpor h = impor(fx->db(), akunTagihan(), rows, ModeImpor::UpdateKolom2, true);
        QCOMPARE(h.diubah, 1);
        QCOMPARE(h.ditolak, 1);
        QCOMPARE(baris("AkunTagihan", "ATG0020"),
                 QString("ATG0020|Gedung 7a Sekali 2024/2025|7A|AKN0002|Gedung|3000000|SEKALI|2024/2025"));
        QVERIFY(baris("AkunTagihan", "ATG0002").isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs these tests under a core application without widgets, since nothing here
// opens a window.
QTEST_GUILESS_MAIN(TstAkun)
#include "tst_akun.moc"
