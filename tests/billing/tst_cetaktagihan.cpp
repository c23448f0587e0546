// The bill's receipt in each kind and its HTML entry print from the default template.
#include "billing/StrukTagihan.h"
#include "core/AppState.h"
#include "core/Berkas.h"
#include "platform/Printer.h"
#include "testsupport/Fixture.h"

#include <QtTest>

namespace {

// The bill's fields as the receipt reads them. Jumlah already has a dot separator, Dibayar is
// empty and Kurang is bare digits. Status is given here but is not among the printed item lines.
QHash<QString, QString> kotak() {
    return {{"Kode", "202407AKN0001SIS0001"}, {"Nama", "Perbulan Juli 2024 Spp"}, {"Kelas", "7A"},
            {"AkunKode", "AKN0001"},          {"AkunNama", "SPP"},                {"Kategori", "PERBULAN"},
            {"SiswaKode", "SIS0001"},         {"SiswaNama", "ANAK PERTAMA"},      {"Jumlah", "150.000"},
            {"Dibayar", ""},                  {"Kurang", "1500000"},              {"Status", "belum lunas"}};
}

// A totals line: the label padded to 19, a colon, four spaces, then the amount right-aligned in
// 10. For example, "TotalDibayar" gets 7 spaces, and "0" gets 9 spaces before it, 34 characters in
// all.
QString total(const QString& label, const QString& jumlah) {
    return label.leftJustified(19) + ":" + QString(4, ' ') + jumlah.rightJustified(10);
}

}  // namespace

// One data-driven test for the receipt kinds, and two tests of the HTML entry: the default
// template's exact text, and a filled copy written and opened.
class TestCetakTagihan : public QObject {
    Q_OBJECT
private slots:
    void struk_data();
    void struk();
    void templateBawaan();
    void cetakHtml();
};

void TestCetakTagihan::struk_data() {
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QStringList>("baris");
    // Three header lines, a line of five spaces, then the title.
    const QStringList kepala = {"SEKOLAH", "Jalan Mawar", "Kota", "     ", "Tagihan"};
    // Amounts print as typed; the totals are the bill's own amounts, read as whole numbers.
    const QStringList item = {"Kode = 202407AKN0001SIS0001",
                              "Nama = Perbulan Juli 2024 Spp",
                              "Kelas = 7A",
                              "AkunKode = AKN0001",
                              "AkunNama = SPP",
                              "Kategori = PERBULAN",
                              "SiswaKode = SIS0001",
                              "SiswaNama = ANAK PERTAMA",
                              "Jumlah = 150.000",
                              "Dibayar = ",
                              "Kurang = 1500000"};
    // The amounts are grouped with dots: "1500000" prints as "1.500.000", and the empty Dibayar
    // prints as "0".
    const QStringList totals = {total("TotalJumlah", "150.000"), total("TotalDibayar", "0"),
                                total("TotalKurang", "1.500.000")};
    const QStringList kaki = {"Terima kasih", "Bendahara", "TU"};
    const QString g100(100, '-');
    // KECIL58 has one 15-dash rule before the totals. KECIL has five 100-dash rules before them
    // and one after.
    QTest::newRow("kecil58") << "KECIL58"
                             << kepala + item + QStringList{QString(15, '-')} + totals + kaki;
    QTest::newRow("default") << "KECIL"
                             << kepala + item + QStringList{g100, g100, g100, g100, g100} + totals +
                                    QStringList{g100} + kaki;
    // The delivery note prints only its title, indented 29 spaces.
    QTest::newRow("suratjalan") << "suratjalan" << QStringList{QString(29, ' ') + "SURAT JALAN"};
    // An empty list means this kind must print no document.
    QTest::newRow("faktur") << "faktur" << QStringList();
}

void TestCetakTagihan::struk() {
    QFETCH(QString, jenis);
    QFETCH(QStringList, baris);
    Fixture f(false);
    App::State& st = App::state();
    st.Header01 = "SEKOLAH";
    st.Header02 = "Jalan Mawar";
    st.Header03 = "Kota";
    st.Header11 = "Terima kasih";
    st.Header12 = "Bendahara";
    st.Header13 = "TU";
    // The document is named after the bill's Kode.
    QVERIFY(Transaksi::cetakStruk(Billing::strukTagihan(kotak()), kotak().value("Kode"), jenis, "8"));
    if (baris.isEmpty()) {
        QVERIFY(f.cetak->dokumen.isEmpty());
        return;
    }
    QCOMPARE(f.cetak->dokumen.size(), 1);
    QCOMPARE(f.cetak->namaDokumen, QStringList{"202407AKN0001SIS0001"});
    // barisTeks gives the printed text line by line; the lines must match in full and in order.
    QCOMPARE(Cetak::barisTeks(f.cetak->dokumen.first()), baris);
}

void TestCetakTagihan::templateBawaan() {
    const QStringList baris = {
        "",
        "ini adalah template. Silakan ubah tata letaknya sesuai format html dengan menggunakan software pengedit "
        "file html tanpa mengubah huruf besar dan kecil",
        "Lalu simpan dan berilah nama TagihanInput.htm <br>Penjelasan ini silakan dihapus. <br>",
        "<br><strong>@DGHeader01</strong>",
        "<br>@DGHeader02",
        "<br>@DGHeader03",
        "<br>",
        "<br>",
        "<strong>TAGIHAN</strong>",
        "<br>",
        "<hr>",
        "<table width=\"100%\" border=\"0\">",
        "<tr><td>Kode</td><td>:</td><td>@Kode</td></tr>",
        "<tr><td>Nama</td><td>:</td><td>@Nama</td></tr>",
        "<tr><td>Kelas</td><td>:</td><td>@Kelas</td></tr>",
        "<tr><td>AkunKode</td><td>:</td><td>@AkunKode</td></tr>",
        "<tr><td>AkunNama</td><td>:</td><td>@AkunNama</td></tr>",
        "<tr><td>Kategori</td><td>:</td><td>@Kategori</td></tr>",
        "<tr><td>SiswaKode</td><td>:</td><td>@SiswaKode</td></tr>",
        "<tr><td>SiswaNama</td><td>:</td><td>@SiswaNama</td></tr>",
        "<tr><td>Jumlah</td><td>:</td><td>@Jumlah</td></tr>",
        "<tr><td>Dibayar</td><td>:</td><td>@Dibayar</td></tr>",
        "<tr><td>Kurang</td><td>:</td><td>@Kurang</td></tr>",
        "<tr><td>Status</td><td>:</td><td>@Status</td></tr>",
        "<tr><td>TglJT</td><td>:</td><td>@TglJT</td></tr>",
        "<tr><td>TglLunas</td><td>:</td><td>@TglLunas</td></tr>",
        "<tr><td>TahunAjaran</td><td>:</td><td>@TahunAjaran</td></tr>",
        "<tr><td>Tanggal</td><td>:</td><td>@Tanggal</td></tr>",
        "</table>",
    };
    // The template's lines are joined with CRLF and compared whole.
    QCOMPARE(Billing::templateTagihan(), baris.join("\r\n"));
}

// Placeholders and markup inside a header or a value are not expanded again; markup is escaped as
// HTML.
void TestCetakTagihan::cetakHtml() {
    Fixture f;
    // A header line and a value that hold a placeholder and markup come out as written.
    App::state().Header01 = "SEKOLAH @Nama";
    App::state().Header02 = "A & B";
    // Dates are stored as yyyy-MM-dd hh:mm:ss. A NULL TglLunas must print as empty.
    f.exec("INSERT INTO Tagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, Jumlah, "
           "Dibayar, Kurang, Status, TglJT, TglLunas, TahunAjaran, Tanggal) VALUES ('TAG-1', '<b>@Nama</b> @Kode', "
           "'7A', 'AKN0001', 'SPP', 'SEKALI', 'SIS0001', 'ANAK', '150000', '', '150000', 'belum lunas', "
           "'2024-07-15 00:00:00', NULL, '2024/2025', '2024-08-01 13:05:00')");
    const Transaksi::HasilHtml h = Transaksi::cetakHtml(f.db(), Billing::entriHtmlTagihan(), "TAG-1");
    QVERIFY2(h.ok && h.galat.isEmpty(), qPrintable(h.galat));
    // The filled copy is written to htm/TagihanInput.htm under the fixture's folder and opened
    // once through the shell.
    QCOMPARE(h.path, f.path("htm/TagihanInput.htm"));
    QCOMPARE(f.shell->dibuka, QStringList{h.path});
    const QStringList baris = BacaFile(h.path).split("\r\n");
    QCOMPARE(baris.mid(3, 3), (QStringList{"<br><strong>SEKOLAH @Nama</strong>", "<br>A &amp; B", "<br>"}));
    // The table rows start at index 12, after the "<table>" line at 11, and run through all 16
    // fields. Dates print as M/d/yyyy, with a 12-hour time when one is stored: 13:05 becomes
    // 1:05:00 PM.
    QCOMPARE(baris.mid(12, 16),
             (QStringList{"<tr><td>Kode</td><td>:</td><td>TAG-1</td></tr>",
                          "<tr><td>Nama</td><td>:</td><td>&lt;b&gt;@Nama&lt;/b&gt; @Kode</td></tr>",
                          "<tr><td>Kelas</td><td>:</td><td>7A</td></tr>",
                          "<tr><td>AkunKode</td><td>:</td><td>AKN0001</td></tr>",
                          "<tr><td>AkunNama</td><td>:</td><td>SPP</td></tr>",
                          "<tr><td>Kategori</td><td>:</td><td>SEKALI</td></tr>",
                          "<tr><td>SiswaKode</td><td>:</td><td>SIS0001</td></tr>",
                          "<tr><td>SiswaNama</td><td>:</td><td>ANAK</td></tr>",
                          "<tr><td>Jumlah</td><td>:</td><td>150000</td></tr>",
                          "<tr><td>Dibayar</td><td>:</td><td></td></tr>",
                          "<tr><td>Kurang</td><td>:</td><td>150000</td></tr>",
                          "<tr><td>Status</td><td>:</td><td>belum lunas</td></tr>",
                          "<tr><td>TglJT</td><td>:</td><td>7/15/2024</td></tr>",
                          "<tr><td>TglLunas</td><td>:</td><td></td></tr>",
                          "<tr><td>TahunAjaran</td><td>:</td><td>2024/2025</td></tr>",
                          "<tr><td>Tanggal</td><td>:</td><td>8/1/2024 1:05:00 PM</td></tr>"}));
}

// Runs with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestCetakTagihan)
#include "tst_cetaktagihan.moc"
