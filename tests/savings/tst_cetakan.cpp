// The receipts and the default HTML entry template of both kinds: the lines the shared receipt
// print puts on the printer, in order and at their columns, and where the kinds differ.
#include "core/AppState.h"
#include "platform/Printer.h"
#include "savings/Cetakan.h"
#include "savings/Kasus.h"
#include "testsupport/Fixture.h"

#include <QtTest>

using namespace Tabungan;

// Each test slot pairs with the slot of the same name ending in _data, which QtTest runs first to
// supply the rows; the test then runs once per row.
class TestCetakan : public QObject {
    Q_OBJECT
private slots:
    void struk_data();
    void struk();
    void templateBawaan_data();
    void templateBawaan();
};

namespace {

// Builds one sample entry of the given kind for the student S001, with whatever name the row
// gives, so only the kind and the name vary between rows.
Baris contoh(const Jenis& j, const QString& nama) {
    Baris b;
    b.SiswaKode = "S001";
    b.SiswaNama = nama;
    b.SiswaKelas = "7A";
    b.SiswaSaldo = "1200000";
    // The number starts with the kind's prefixNomor, so the rows expect TAM- for a deposit and
    // TAR- for a withdrawal.
    b.Faktur = j.prefixNomor + "202503051430-0042";
    b.Tanggal = QDateTime(QDate(2025, 3, 5), QTime(14, 30));  // a Wednesday
    b.Nominal = "50000";
    // Worked from the old balance of 1200000 and the amount of 50000: 1250000 when the kind takes
    // cash in, 1150000 when it pays out.
    b.SiswaSaldoBaru = j.kasMasuk() ? "1250000" : "1150000";
    b.Operator = "siapa saja";  // the receipt names the user who prints it
    return b;
}

}  // namespace

void TestCetakan::struk_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("jenis");  // the receipt-kind box
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QStringList>("baris");  // as printed, one character per column
    const QStringList kepala{"SEKOLAH", "Jl. Mawar 1"};  // the third header line is empty
    const QStringList kaki{"Terima kasih", "TTD"};       // so is the second footer line
    // The narrow receipt prints the entry as "Key = value" lines, the 14:30 of the sample as
    // 2:30:00 PM, and the amounts ungrouped.
    QTest::newRow("setoran kecil58") << "TambahSaldo" << "kecil58" << "Ani"
        << kepala + QStringList{"     ", "TambahSaldo", "Faktur = TAM-202503051430-0042", "Tanggal = 3/5/2025 2:30:00 PM",
                                "Nominal = 50000", "SiswaSaldoBaru = 1250000", "Operator = admin", QString(15, '-'),
                                "Siswa:", "S001 - Ani"} + kaki;
    // Only the withdrawal adds a TotalNominal line, its amount grouped with a dot and padded to
    // its column.
    QTest::newRow("penarikan kecil58") << "TarikSaldo" << "kecil58" << "Ani"
        << kepala + QStringList{"     ", "TarikSaldo", "Faktur = TAR-202503051430-0042", "Tanggal = 3/5/2025 2:30:00 PM",
                                "Nominal = 50000", "SiswaSaldoBaru = 1150000", "Operator = admin", QString(15, '-'),
                                "Siswa:", "S001 - Ani", "TotalNominal       :        50.000"} + kaki;
    // With the box empty the default layout prints an upper-case title, the weekday with two
    // blanks before the date, 60-dash rules, the old balance from SiswaSaldo, and amounts grouped
    // with commas.
    QTest::newRow("setoran bawaan") << "TambahSaldo" << "" << "Ani"
        << kepala + QStringList{"     ", "TAMBAH SALDO", "Faktur = TAM-202503051430-0042", "Tanggal = Rabu,  05-03-2025",
                                QString(60, '-'), "Siswa:", "S001, Ani", "SaldoLama = 1,200,000", "Nominal = 50,000",
                                "SaldoBaru = 1,250,000", "Operator = admin", QString(60, '-')} + kaki;
    QTest::newRow("penarikan bawaan") << "TarikSaldo" << "" << "Ani"
        << kepala + QStringList{"     ", "TARIK SALDO", "Faktur = TAR-202503051430-0042", "Tanggal = Rabu,  05-03-2025",
                                QString(60, '-'), "Siswa:", "S001, Ani", "SaldoLama = 1,200,000", "Nominal = 50,000",
                                "SaldoBaru = 1,150,000", "Operator = admin", QString(60, '-')} + kaki;
    // A name of blanks prints no student lines.
    QTest::newRow("penarikan tanpa nama") << "TarikSaldo" << "" << "   "
        << kepala + QStringList{"     ", "TARIK SALDO", "Faktur = TAR-202503051430-0042", "Tanggal = Rabu,  05-03-2025",
                                QString(60, '-'), "SaldoLama = 1,200,000", "Nominal = 50,000", "SaldoBaru = 1,150,000",
                                "Operator = admin", QString(60, '-')} + kaki;
}

// Sets the login and all six header lines before printing, since the receipt reads them from the
// shared application state rather than from the entry.
void TestCetakan::struk() {
    QFETCH(QString, tabel);
    QFETCH(QString, jenis);
    QFETCH(QString, nama);
    QFETCH(QStringList, baris);
    Fixture f(false);
    // The receipt names this login, which is why every row expects "Operator = admin" while the
    // sample entry holds another operator name.
    App::state().UserLogin = "admin";
    App::state().Header01 = "SEKOLAH";
    App::state().Header02 = "Jl. Mawar 1";
    // Cleared header and footer lines must not print at all, so the expected lists hold two lines
    // each; a stray blank line would fail the comparison.
    App::state().Header03.clear();
    App::state().Header11 = "Terima kasih";
    App::state().Header12.clear();
    App::state().Header13 = "TTD";
    const Jenis& j = Uji::jenis(tabel);
    const Baris b = contoh(j, nama);
    // The print must report success and give exactly one document, named after the entry's number.
    QVERIFY(Transaksi::cetakStruk(modulStruk(j, b), b.Faktur, jenis, "9"));
    QCOMPARE(f.cetak->dokumen.size(), 1);
    QCOMPARE(f.cetak->namaDokumen, QStringList{b.Faktur});
    const Cetak::Dokumen& dok = f.cetak->dokumen.first();
    // Compares the text of every line in order, so an extra, missing or reordered line fails the
    // row.
    QCOMPARE(Cetak::barisTeks(dok), baris);
    // Only the first header line is bold.
    for (int i = 0; i < dok.size(); ++i) QCOMPARE(dok[i].tebal, i == 0);
}

// The template differs between the kinds only in its third and ninth lines: the file name to save
// it as and the upper-case title.
void TestCetakan::templateBawaan_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("baris2");
    QTest::addColumn<QString>("baris8");
    QTest::newRow("setoran") << "TambahSaldo"
                             << "Lalu simpan dan berilah nama TambahSaldoInput.htm <br>Penjelasan ini silakan dihapus. <br>"
                             << "<strong>TAMBAHSALDO</strong>";
    QTest::newRow("penarikan") << "TarikSaldo"
                               << "Lalu simpan dan berilah nama TarikSaldoInput.htm <br>Penjelasan ini silakan dihapus. <br>"
                               << "<strong>TARIKSALDO</strong>";
}

void TestCetakan::templateBawaan() {
    QFETCH(QString, tabel);
    QFETCH(QString, baris2);
    QFETCH(QString, baris8);
    // The template begins with an empty line, so the joined text starts with a line break.
    const QStringList baris{
        "",
        "ini adalah template. Silakan ubah tata letaknya sesuai format html dengan menggunakan software pengedit file "
        "html tanpa mengubah huruf besar dan kecil",
        baris2,
        "<br><strong>@DGHeader01</strong>",
        "<br>@DGHeader02",
        "<br>@DGHeader03",
        "<br>",
        "<br>",
        baris8,
        "<br>",
        "<hr>",
        "<table width=\"100%\" border=\"0\">",
        "<tr><td>Faktur</td><td>:</td><td>@Faktur</td></tr>",
        "<tr><td>Tanggal</td><td>:</td><td>@Tanggal</td></tr>",
        "<tr><td>Nominal</td><td>:</td><td>@Nominal</td></tr>",
        "<tr><td>SiswaSaldoBaru</td><td>:</td><td>@SiswaSaldoBaru</td></tr>",
        "<tr><td>Operator</td><td>:</td><td>@Operator</td></tr>",
        "<tr><td>SiswaKode</td><td>:</td><td>@SiswaKode</td></tr>",
        "<tr><td>SiswaNama</td><td>:</td><td>@SiswaNama</td></tr>",
        "<tr><td>SiswaKelas</td><td>:</td><td>@SiswaKelas</td></tr>",
        "<tr><td>SiswaSaldo</td><td>:</td><td>@SiswaSaldo</td></tr>",
        "</table>",
    };
    // The lines are joined with CRLF and compared whole, so a change in line ending, letter case
    // or spacing fails the test.
    QCOMPARE(Tabungan::TemplateHTML(Uji::jenis(tabel)), baris.join("\r\n"));
}

// Runs the tests under a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(TestCetakan)
#include "tst_cetakan.moc"
