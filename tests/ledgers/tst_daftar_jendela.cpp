// The list windows of both ledgers as the ribbon opens them, one body for the two: their
// controls and first fill (the last 30 days), the range, a filter box, the search and a
// deletion with the totals of the rows shown after each; the three exports read back; the
// input window opened from the list for a new entry (the list refills on its save) and for a
// change of the selected row.
#include "core/AppState.h"
#include "core/Lokal.h"
#include "core/Waktu.h"
#include "ledgers/DaftarBuku.h"
#include "ledgers/Kasus.h"
#include "platform/DaftarBergaris.h"
#include "platform/PemilihTanggal.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmInput.h"
#include "transaksi/JendelaDaftar.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using Transaksi::JendelaDaftar;
using Uji::anak;
using Uji::klik;
using Total = QList<Lists::Total>;

namespace {

const QDate kHariIni = QDate::currentDate();

// Rows in column order, "|" between values; "@-5 08:00:00" is a date five days ago at that
// time, "<null>" no value (deposits and withdrawals post no bill columns).
void isi(const Fixture& f, const Ledger::Buku& b, const QStringList& baris) {
    for (const QString& s : baris) {
        QVariantList v;
        for (const QString& x : s.split('|')) {
            if (x == "<null>") v << QVariant();
            else if (x.startsWith('@'))
                v << kHariIni.addDays(x.mid(1).section(' ', 0, 0).toInt()).toString("yyyy-MM-dd ") + x.section(' ', 1);
            else v << x;
        }
        QStringList tanda;
        for (int i = 0; i < v.size(); ++i) tanda << "?";
        f.exec(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(b.tabel, b.kolom.join(", "), tanda.join(", ")), v);
    }
}

QStringList kunci(const DaftarBergaris* lv) {
    QStringList out;
    for (int r = 0; r < lv->jumlahBaris(); ++r) out << lv->teks(r, 1).left(3);
    return out;
}

// The rows of both ledgers: a hand entry five days ago, a payment late today, a deposit 40
// days ago and a withdrawal at the first moment of the range.
QStringList contoh(const Ledger::Buku& b) {
    if (&b == &Ledger::jurnal())
        return {"JUR-202407150805-0001|@-5 08:00:00|Beli kapur|1500000|T01|SPP Juli|S001|Ani|admin",
                "PEM-202407200900-0001|@0 23:59:59|Pembayaran Tagihan|250000|||S002|Budi|admin",
                "TAM-202406010800-0001|@-40 08:00:00|Tambah Saldo, S001, Ani|50000|<null>|<null>|S001|Ani|",
                "TAR-202407210000-0001|@-30 00:00:00|Tarik Saldo, S002, Budi|9000|<null>|<null>|S002|Budi|admin"};
    return {"CAS-202407150805-0001|@-5 08:00:00|Beli kapur|0|1500000|P01|Toko Ani|Belanja|admin",
            "PEM-202407200900-0001|@0 23:59:59|Pembayaran Tagihan S002, Budi|250000|0|S002|Budi|Kas Masuk|admin",
            "TAM-202406010800-0001|@-40 08:00:00|TambahSaldo S001, Ani|50000|0|S001|Ani|TambahSaldo|",
            "TAR-202407210000-0001|@-30 00:00:00|TarikSaldo S002, Budi|0|9000|S002|Budi|TarikSaldo|admin"};
}


}  // namespace

class TestDaftarJendela : public UjiJendela<> {
    Q_OBJECT
    JendelaDaftar* w = nullptr;

    void buka(const Ledger::Buku& b) {
        isi(*fx, b, contoh(b));
        w = Uji::bukaModul<JendelaDaftar>(b.tabel);
        tunggu();
    }
    void tunggu() { QTRY_VERIFY(!w->sedangMengisi()); }
    // The list and its totals as the window shows them.
    void periksa(const QStringList& hasil, const Total& total) {
        QCOMPARE(kunci(w->daftar()), hasil);
        QCOMPARE(w->total(), total);
        for (int i = 0; i < total.size(); ++i)
            QCOMPARE(anak<QLabel>(w, qPrintable(QString("total%1").arg(i)))->text(), Transaksi::teksTotal(*total[i]));
    }

    void bereskan() override { w = nullptr; }

private slots:
    void dariRibbon_data();
    void dariRibbon();
    void isiCariHapus_data();
    void isiCariHapus();
    void eksport_data();
    void eksport();
    void input_data();
    void input();
};

void TestDaftarJendela::dariRibbon_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QStringList>("kolom");   // the list's columns after "No"
    QTest::addColumn<QStringList>("filter");  // the filter boxes' captions
    QTest::addColumn<QStringList>("label");   // the totals' captions
    QTest::newRow("jurnal") << "Jurnal"
                            << QStringList{"Faktur", "Tanggal", "Keterangan", "Nominal", "SiswaKode", "SiswaNama",
                                           "Operator"}
                            << QStringList{"Keterangan", "Nominal", "TagihanKode", "TagihanNama", "SiswaKode"}
                            << QStringList{"TotalNominal"};
    QTest::newRow("cash flow") << "CashFlow"
                               << QStringList{"Faktur",    "Tanggal",   "Keterangan", "KasMasuk", "KasKeluar",
                                              "PihakKode", "PihakNama", "Kategori",   "Operator"}
                               << QStringList{"PihakKode", "PihakNama", "Kategori", "Operator"}
                               << QStringList{"TotalKasMasuk", "TotalKasKeluar"};
}

void TestDaftarJendela::dariRibbon() {
    QFETCH(QString, tabel);
    QFETCH(QStringList, kolom);
    QFETCH(QStringList, filter);
    QFETCH(QStringList, label);
    const Ledger::Buku& b = Uji::buku(tabel);
    buka(b);
    QCOMPARE(w->objectName(), b.namaList);
    QCOMPARE(anak<QLabel>(w, "TxtJudul")->text(), tabel);
    QCOMPARE(w->daftar()->kolom(), QStringList{"No"} + kolom);
    for (const QString& f : filter) {
        QCOMPARE(anak<QLabel>(w, qPrintable("lbl" + f))->text(), f);
        QCOMPARE(anak<QComboBox>(w, qPrintable("txt" + f))->currentText(), QString("SEMUA"));
    }
    for (int i = 0; i < label.size(); ++i)
        QCOMPARE(anak<QLabel>(w, qPrintable(QString("l%1").arg(i)))->text(), label[i]);
    QVERIFY(!anak<QLabel>(w, qPrintable(QString("l%1").arg(label.size())))->isVisible());
    QCOMPARE(anak<PemilihTanggal>(w, "TxtTanggal1")->tanggal(), kHariIni.addDays(-30));
    QCOMPARE(anak<PemilihTanggal>(w, "TxtTanggal2")->tanggal(), kHariIni);
    // The window runs the very statements the ledger's list describes.
    const Lists::Permintaan p = Lists::Permintaan::isi(w->teksFilter(), w->rentang());
    QCOMPARE(Lists::susun(Transaksi::deskripsi(w->deskriptor()), p).sql, Lists::susun(b.daftar.deskripsi, p).sql);
    // Hand entries first, then the posted rows by their numbers; the stored date shown.
    QCOMPARE(kunci(w->daftar()), (QStringList{b.prefixNomor.left(3), "PEM", "TAR"}));
    QCOMPARE(w->daftar()->teks(1, 2), localeTetap().toString(kHariIni, "M/d/yyyy") + " 11:59:59 PM");
    // Seen on a common screen, the main window (and the list in it) maximised.
    w->window()->resize(1280, 800);
    QTRY_VERIFY(w->width() > 1200);
    QVERIFY(!Uji::simpanGambar(w->window(), tabel + "-daftar").isEmpty());
    const QString salah = Uji::salahTataLetak(w);
    QVERIFY2(salah.isEmpty(), qPrintable(salah));
}

void TestDaftarJendela::isiCariHapus_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<Total>("diRentang");  // the last 30 days, both ends whole
    QTest::addColumn<Total>("semua");      // the range off
    QTest::addColumn<QString>("filter");   // a box picked from its list
    QTest::addColumn<Total>("tersaring");
    QTest::addColumn<Total>("ditemukan");  // a search for "Ani": range and boxes take no part
    QTest::addColumn<Total>("sisa");       // the hand entry deleted from what was found
    QTest::newRow("jurnal") << "Jurnal" << Total{1759000} << Total{1809000} << "txtSiswaKode" << Total{259000}
                            << Total{1550000} << Total{50000};
    QTest::newRow("cash flow") << "CashFlow" << Total{250000, 1509000} << Total{300000, 1509000} << "txtPihakKode"
                               << Total{250000, 9000} << Total{50000, 1500000} << Total{50000, 0};
}

void TestDaftarJendela::isiCariHapus() {
    QFETCH(QString, tabel);
    QFETCH(Total, diRentang);
    QFETCH(Total, semua);
    QFETCH(QString, filter);
    QFETCH(Total, tersaring);
    QFETCH(Total, ditemukan);
    QFETCH(Total, sisa);
    const Ledger::Buku& b = Uji::buku(tabel);
    const QString sendiri = b.prefixNomor.left(3);
    buka(b);
    periksa({sendiri, "PEM", "TAR"}, diRentang);

    anak<QCheckBox>(w, "OpsiFilterTanggal")->click();
    tunggu();
    periksa({sendiri, "PEM", "TAM", "TAR"}, semua);
    anak<QCheckBox>(w, "OpsiFilterTanggal")->click();
    tunggu();

    // Entering a box offers "SEMUA" and the stored values; a pick refills at once.
    auto* c = anak<QComboBox>(w, qPrintable(filter));
    Uji::fokus(c);
    QCOMPARE(Uji::item(c).first(), QString("SEMUA"));
    Uji::pilih(c, "S002");
    tunggu();
    periksa({"PEM", "TAR"}, tersaring);

    auto* cari = anak<QLineEdit>(w, "TxtCari");
    Uji::fokus(cari);
    cari->setText("Ani");
    Uji::tekanEnter(cari);
    tunggu();
    periksa({sendiri, "TAM"}, ditemukan);

    // The hand entry deleted: gone from the table and the list, the totals of what is left.
    w->daftar()->pilih(0);
    fx->pesan->jawab(Pesan::Jawaban::Yes);
    klik(w, "CmdHapus");
    QCOMPARE(fx->pesan->catatan.size(), 1);
    QCOMPARE(fx->pesan->catatan.first().judul, QString("Hapus"));
    periksa({"TAM"}, sisa);
    QCOMPARE(fx->scalar("SELECT count(*) FROM " + tabel).toInt(), 3);

    // A row a deposit posted: first the question that it belongs to the deposit; No keeps it,
    // Yes goes on to the usual confirmation.
    w->daftar()->pilih(0);
    fx->pesan->catatan.clear();
    fx->pesan->jawab(Pesan::Jawaban::No);
    klik(w, "CmdHapus");
    QCOMPARE(fx->pesan->catatan.size(), 1);
    QVERIFY2(fx->pesan->catatan.first().teks.contains("Tambah Saldo"), qPrintable(fx->pesan->catatan.first().teks));
    QCOMPARE(fx->scalar("SELECT count(*) FROM " + tabel).toInt(), 3);
    fx->pesan->catatan.clear();
    fx->pesan->jawab(Pesan::Jawaban::Yes);
    fx->pesan->jawab(Pesan::Jawaban::Yes);
    klik(w, "CmdHapus");
    QCOMPARE(fx->pesan->catatan.size(), 2);
    QCOMPARE(fx->pesan->catatan.last().judul, QString("Hapus"));
    periksa({}, Total(sisa.size(), 0));
    QCOMPARE(fx->scalar("SELECT count(*) FROM " + tabel).toInt(), 2);
}

void TestDaftarJendela::eksport_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QStringList>("deposit");  // the deposit's row in "Eksport Semua"
    QTest::addColumn<QString>("kotak");        // the report's line of the range and the boxes, after the range
    QTest::addColumn<QString>("total");        // the report's line of totals
    QTest::addColumn<QStringList>("judul");    // "Eksport Daftar", row 7: one caption above each column
    QTest::newRow("jurnal") << "Jurnal"
                            << QStringList{"TAM-202406010800-0001", "", "Tambah Saldo, S001, Ani", "50000", "", "", "S001",
                                           "Ani"}
                            << "  Keterangan:SEMUA  Nominal:SEMUA  TagihanKode:SEMUA  TagihanNama:SEMUA  SiswaKode:SEMUA"
                            << "TotalNominal:1,759,000"
                            << QStringList{"Faktur", "Tanggal", "Keterangan", "Nominal", "SiswaKode", "SiswaNama",
                                           "Operator"};
    QTest::newRow("cash flow") << "CashFlow"
                               << QStringList{"TAM-202406010800-0001", "", "TambahSaldo S001, Ani", "50000", "0", "S001",
                                              "Ani", "TambahSaldo"}
                               << "  PihakKode:SEMUA  PihakNama:SEMUA  Kategori:SEMUA  Operator:SEMUA"
                               << "TotalKasMasuk:250,000  TotalKasKeluar:1,509,000"
                               << QStringList{"Faktur",    "Tanggal",   "Keterangan", "KasMasuk", "KasKeluar",
                                              "PihakKode", "PihakNama", "Kategori",   "Operator"};
}

void TestDaftarJendela::eksport() {
    QFETCH(QString, tabel);
    QFETCH(QStringList, deposit);
    QFETCH(QString, kotak);
    QFETCH(QString, total);
    QFETCH(QStringList, judul);
    const Ledger::Buku& b = Uji::buku(tabel);
    App::state().Header01 = "Sekolah <A&B>";
    App::state().Header02 = App::state().Header03 = "";
    buka(b);
    const QLocale l = localeTetap();
    Sheet::Tabel t;
    QString galat;

    // "Eksport Semua": every row in number order, every column but Operator, the list aside.
    klik(w, "CmdEksportAll");
    QTRY_VERIFY(!w->sedangMengeksport());
    QCOMPARE(fx->shell->dibuka.size(), 1);
    QVERIFY2(Sheet::bacaSheet(fx->shell->dibuka.last(), tabel, &t, &galat), qPrintable(galat));
    QStringList tanpaOperator = b.kolom;
    tanpaOperator.removeAll("Operator");
    QCOMPARE(t.header, tanpaOperator);
    QCOMPARE(t.baris.size(), 4);
    deposit[1] = kHariIni.addDays(-40).toString("yyyy-MM-dd") + " 08:00:00";
    QCOMPARE(t.baris.value(2), deposit);

    // "Eksport Daftar": the header block, the names, the rows as the list shows them.
    klik(w, "CmdEksportLV1");
    QTRY_VERIFY(!w->sedangMengeksport());
    QCOMPARE(fx->shell->dibuka.size(), 2);
    QVERIFY2(Sheet::bacaSheet(fx->shell->dibuka.last(), tabel, &t, &galat), qPrintable(galat));
    QCOMPARE(t.header.value(0), QString("Sekolah <A&B>"));
    QCOMPARE(t.baris.value(3).value(0), "Mulai Tgl:" + l.toString(kHariIni.addDays(-30), "M/d/yyyy") +
                                            "  Sampai Tgl:" + l.toString(kHariIni, "M/d/yyyy"));
    QStringList baris7 = t.baris.value(5);
    while (!baris7.isEmpty() && baris7.last().isEmpty()) baris7.removeLast();
    QCOMPARE(baris7, judul);
    for (int r = 0; r < 3; ++r) QCOMPARE(t.baris.value(6 + r).mid(0, b.daftar.deskripsi.kolom.size()), w->daftar()->baris(r).mid(1));
    QCOMPARE(t.baris.size(), 9);

    // "Cetak Daftar": the title, the range with the boxes, the totals, the rows escaped.
    klik(w, "CmdEksportHTML");
    QTRY_VERIFY(!w->sedangMengeksport());
    const QString path = fx->path("htm/" + tabel + ".htm");
    QCOMPARE(fx->shell->dibuka.last(), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains("\r\n<strong>SEKOLAH &lt;A&amp;B&gt;</strong>\r\n"));
    QVERIFY(html.contains("\r\n<strong>" + tabel.toUpper() + "</strong>\r\n"));
    const QString rentang = l.toString(kHariIni.addDays(-30), "dd-MM-yyyy") + " s/d " + l.toString(kHariIni, "dd-MM-yyyy");
    QVERIFY2(html.contains("\r\n" + rentang + kotak + "\r\n"), qPrintable(html));
    QVERIFY2(html.contains("\r\n" + total + "\r\n"), qPrintable(html));
    QCOMPARE(html.count("<tr>"), 3);
}

void TestDaftarJendela::input_data() {
    QTest::addColumn<QString>("tabel");
    QTest::newRow("jurnal") << "Jurnal";
    QTest::newRow("cash flow") << "CashFlow";
}

void TestDaftarJendela::input() {
    QFETCH(QString, tabel);
    const Ledger::Buku& b = Uji::buku(tabel);
    buka(b);
    const Total sebelum = w->total();
    // "Baru": the ledger's input window with a number drawn; its save refills the list.
    klik(w, "CmdTambah");
    auto* in = qobject_cast<Transaksi::FrmInput*>(w->input());
    QVERIFY(in);
    QCOMPARE(in->objectName(), b.namaInput);
    QVERIFY(in->teks("Faktur").startsWith(b.prefixNomor));
    for (const QString& k : b.kolom)
        if (k != "Faktur" && k != "Tanggal") in->setTeks(k, b.kolomUang.contains(k) ? "1.000" : "isi");
    klik(in, "CmdSimpan");
    QVERIFY(in->terkunci());
    tunggu();
    QCOMPARE(kunci(w->daftar()), (QStringList{b.prefixNomor.left(3), b.prefixNomor.left(3), "PEM", "TAR"}));
    for (int i = 0; i < sebelum.size(); ++i) QCOMPARE(w->total().value(i), *sebelum[i] + 1000);
    in->close();
    QTRY_VERIFY(!w->input());

    // "Ubah" on the payment's row: its window in change mode, whose Update asks first.
    w->daftar()->pilih(2);
    klik(w, "CmdRubah");
    in = qobject_cast<Transaksi::FrmInput*>(w->input());
    QVERIFY(in);
    QCOMPARE(in->kunciLama(), QString("PEM-202407200900-0001"));
    klik(in, "CmdSimpanEdit");
    QCOMPARE(fx->pesan->terakhir(), Ledger::tanyaSebelum(b, in->kunciLama(), Ledger::Aksi::Ubah));
    QVERIFY(!in->terkunci());
    QVERIFY(!Uji::simpanGambar(in, tabel + "-dari-daftar").isEmpty());
}

QTEST_MAIN(TestDaftarJendela)
#include "tst_daftar_jendela.moc"
