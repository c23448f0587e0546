// The input windows of both ledgers, one body for the two: their boxes, a hand entry refused
// for a number already stored (nothing stored, the window unlocked with what was typed), then
// stored with its amounts as plain digits and the logged-in user, printed as a receipt of what
// the boxes show and as the HTML entry with every value escaped; a stored row opened again and
// changed under the number it was opened with; a posted row changed only after its question.
#include "core/AppState.h"
#include "core/Berkas.h"
#include "core/Nomor.h"
#include "ledgers/InputBuku.h"
#include "ledgers/Kasus.h"
#include "platform/Printer.h"
#include "testsupport/Gui.h"
#include "testsupport/IsiTabel.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmInput.h"
#include "ui/FrmKategori.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using Transaksi::FrmInput;
using Uji::anak;
using Uji::klik;

class TestInputJendela : public UjiJendela<> {
    Q_OBJECT
private slots:
    void kotak_data();
    void kotak();
    void alur_data();
    void alur();
    void koreksiNegatif_data();
    void koreksiNegatif();
    void ubah_data();
    void ubah();
    void ditolakDatabase_data();
    void ditolakDatabase();
};

namespace {

FrmInput* buka(const Ledger::Buku& b, const QString& faktur = QString()) {
    return qobject_cast<FrmInput*>(Ledger::bukaInput(b, nullptr, faktur));
}

// Fills every box but the number from one line in column order (the number's place is skipped).
void isi(FrmInput* w, const Ledger::Buku& b, const QString& baris) {
    const QStringList v = baris.split('|');
    for (int i = 1; i < b.kolom.size(); ++i) w->setTeks(b.kolom[i], v.value(i));
}

QString tersimpan(const Fixture& f, const Ledger::Buku& b, const QString& faktur) {
    const auto e = Ledger::baca(f.db(), b, faktur);
    return e ? Uji::baris(b, *e) : QString();
}

int jumlahBaris(const Fixture& f, const Ledger::Buku& b) {
    return f.scalar("SELECT count(*) FROM " + b.tabel).toInt();
}


}  // namespace

void TestInputJendela::kotak_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QStringList>("kotak");   // objectName and kind of each box, in tab order
    QTest::addColumn<QStringList>("lookup");  // the lookup buttons
    QTest::addColumn<QStringList>("uang");    // the money labels
    QTest::newRow("jurnal") << "Jurnal"
                            << QStringList{"txtFaktur:QLineEdit",   "txtTanggal:KotakTanggal", "txtKeterangan:QComboBox",
                                           "txtNominal:QLineEdit",  "txtTagihanKode:QComboBox", "txtTagihanNama:QComboBox",
                                           "txtSiswaKode:QComboBox", "txtSiswaNama:QLineEdit",  "txtOperator:QLineEdit"}
                            << QStringList{"CmdKeterangan", "CmdTagihanKode", "CmdTagihanNama", "CmdSiswaKode"}
                            << QStringList{"UanglblNominal"};
    QTest::newRow("cash flow") << "CashFlow"
                               << QStringList{"txtFaktur:QLineEdit",     "txtTanggal:KotakTanggal", "txtKeterangan:QLineEdit",
                                              "txtKasMasuk:QLineEdit",   "txtKasKeluar:QLineEdit",  "txtPihakKode:QComboBox",
                                              "txtPihakNama:QComboBox", "txtKategori:QComboBox",   "txtOperator:QComboBox"}
                               << QStringList{"CmdPihakKode", "CmdPihakNama", "CmdKategori", "CmdOperator"}
                               << QStringList{"UanglblKasMasuk", "UanglblKasKeluar"};
}

void TestInputJendela::kotak() {
    QFETCH(QString, tabel);
    QFETCH(QStringList, kotak);
    QFETCH(QStringList, lookup);
    QFETCH(QStringList, uang);
    const Ledger::Buku& b = Uji::buku(tabel);
    const QString kunciNomor = b.tabel + "Faktur";  // the counter row and the prefix file
    fx->exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES (?, '41')", {kunciNomor});
    FrmInput* w = buka(b);
    QVERIFY(w);
    QCOMPARE(w->objectName(), b.namaInput);
    QCOMPARE(w->windowTitle(), b.tabel);
    QStringList ada, label;
    for (const QString& k : b.kolom) {
        QWidget* x = w->kotak(k);
        QString jenis = x->metaObject()->className();
        ada << x->objectName() + ':' + jenis;
        label << anak<QLabel>(w, qPrintable("lbl" + k))->text();
    }
    QCOMPARE(ada, kotak);
    QCOMPARE(label, b.kolom);
    for (const QString& n : lookup) QVERIFY(anak(w, qPrintable(n))->isEnabled());
    for (const QString& n : uang) QCOMPARE(anak<QLabel>(w, qPrintable(n))->text(), QString(" "));
    // A drawn number: the ledger's prefix, the time and the counter moved on by one; its first
    // three characters kept.
    const QString nomor = w->teks("Faktur");
    QVERIFY2(nomor.startsWith(b.prefixNomor) && nomor.endsWith("-0042"), qPrintable(nomor));
    QCOMPARE(BacaIni(kunciNomor), b.prefixNomor.left(3));
    QCOMPARE(w->teks("Tanggal"), QLocale(QLocale::English, QLocale::UnitedStates)
                                     .toString(QDate::currentDate(), "dd-MMM-yyyy"));

    // A lookup button: the ledger's own lookup-list window on its table, made first.
    klik(w, qPrintable(lookup.first()));
    FrmKategori* k = w->kategori();
    QVERIFY(k);
    QCOMPARE(k->objectName(), b.namaKategori);
    const QString tabelLookup = b.tabelLookup(lookup.first().mid(3));
    QCOMPARE(k->windowTitle(), tabelLookup);
    QCOMPARE(fx->scalar("SELECT count(*) FROM sqlite_master WHERE name = ?", {tabelLookup}).toInt(), 1);
    QVERIFY(!Uji::simpanGambar(w, tabel + "-baru").isEmpty());
}

void TestInputJendela::alur_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("ketik");      // every box but the number, in column order
    QTest::addColumn<QString>("disimpan");   // the stored row after the number
    QTest::addColumn<QStringList>("label");  // the money labels, in column order
    QTest::addColumn<QStringList>("struk");  // the receipt's lines after the title, to the first rule
    QTest::newRow("jurnal")
        << "Jurnal" << "|2024-07-15|<b>Kas & @Nominal</b>|1.500.000|T01|SPP Juli|S001|Ani|siapa saja"
        << "2024-07-15 00:00:00|<b>Kas & @Nominal</b>|1500000|T01|SPP Juli|S001|Ani|kasir"
        << QStringList{"1,500,000"}
        << QStringList{"Tanggal = 7/15/2024", "Keterangan = <b>Kas & @Nominal</b>", "Nominal = 1.500.000",
                       "TagihanKode = T01", "TagihanNama = SPP Juli", "SiswaKode = S001", "SiswaNama = Ani",
                       "Operator = siapa saja"};
    QTest::newRow("cash flow")
        << "CashFlow" << "|2024-07-15|<b>Kas & @KasMasuk</b>|0|20,000|P01|Koperasi|Jual|siapa saja"
        << "2024-07-15 00:00:00|<b>Kas & @KasMasuk</b>|0|20000|P01|Koperasi|Jual|kasir"
        << QStringList{"0", "20,000"}
        << QStringList{"Tanggal = 7/15/2024", "Keterangan = <b>Kas & @KasMasuk</b>", "KasMasuk = 0",
                       "KasKeluar = 20,000", "PihakKode = P01", "PihakNama = Koperasi", "Kategori = Jual",
                       "Operator = siapa saja"};
}

void TestInputJendela::alur() {
    QFETCH(QString, tabel);
    QFETCH(QString, ketik);
    QFETCH(QString, disimpan);
    QFETCH(QStringList, label);
    QFETCH(QStringList, struk);
    const Ledger::Buku& b = Uji::buku(tabel);
    App::State& st = App::state();
    st.UserLogin = "kasir";
    st.Header01 = "SEKOLAH";
    st.Header02 = st.Header03 = st.Header11 = st.Header12 = st.Header13 = "";
    // A payment's row under a number the user types again.
    fx->exec("INSERT INTO " + b.tabel + " (Faktur, Tanggal, Keterangan) VALUES ('PEM-1', '2024-07-01 00:00:00', 'x')");
    FrmInput* w = buka(b);
    QVERIFY(w);
    QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
    const QString nomor = w->teks("Faktur");
    isi(w, b, ketik);
    for (int i = 0; i < b.kolomUang.size(); ++i)
        QCOMPARE(anak<QLabel>(w, qPrintable("Uanglbl" + b.kolomUang[i]))->text(), label[i]);

    // A number stored already (typed in another case): refused, nothing stored, all as typed.
    w->setTeks("Faktur", "pem-1");
    klik(w, "CmdSimpan");
    QVERIFY2(fx->pesan->terakhir().contains("pem-1"), qPrintable(fx->pesan->terakhir()));
    QVERIFY(!w->terkunci());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(jumlahBaris(*fx, b), 1);
    QCOMPARE(w->teks("Faktur"), QString("pem-1"));
    QCOMPARE(w->focusWidget(), w->kotak("Faktur"));
    for (const QString& k : b.kolom) QVERIFY(w->kotak(k)->isEnabled());
    QCOMPARE(w->teks("Keterangan"), ketik.section('|', 2, 2));

    // Stored: the amounts as plain digits, the user logged in, whatever the Operator box says.
    w->setTeks("Faktur", nomor);
    klik(w, "CmdSimpan");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), nomor);
    QVERIFY(w->terkunci());
    QCOMPARE(tersimpan(*fx, b, nomor), nomor + '|' + disimpan);
    QCOMPARE(jumlahBaris(*fx, b), 2);

    // The receipt of what the boxes show, as typed.
    klik(w, "CmdCetak");
    QCOMPARE(fx->cetak->dokumen.size(), 1);
    QCOMPARE(fx->cetak->namaDokumen, QStringList{nomor});  // the entry's own receipt
    const QStringList baris = Cetak::barisTeks(fx->cetak->dokumen.first());
    QCOMPARE(baris.mid(0, 4), (QStringList{"SEKOLAH", "     ", b.tabel, "Faktur = " + nomor}));
    QCOMPARE(baris.mid(4, struk.size()), struk);
    QCOMPARE(w->focusWidget()->objectName(), QString("CmdBaru"));

    // The HTML entry print of the stored row, its values escaped and put in once.
    klik(w, "CmdCetakHTML");
    const QString path = fx->path("htm/" + b.tabel + "Input.htm");
    QCOMPARE(fx->shell->dibuka, QStringList{path});
    const QString html = BacaFile(path);
    QVERIFY2(html.contains("<td>&lt;b&gt;Kas &amp; @" + b.kolomUang.first() + "&lt;/b&gt;</td>"), qPrintable(html));
    QVERIFY(html.contains("<td>kasir</td>"));
}

void TestInputJendela::koreksiNegatif_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("ketik");     // every box but the number, in column order
    QTest::addColumn<QString>("disimpan");  // the stored row after the number
    QTest::addColumn<QStringList>("label");
    QTest::newRow("jurnal") << "Jurnal" << "|2024-07-15|Koreksi SPP|-150.000|T01|SPP Juli|S001|Ani|x"
                            << "2024-07-15 00:00:00|Koreksi SPP|-150000|T01|SPP Juli|S001|Ani|kasir"
                            << QStringList{"-150,000"};
    QTest::newRow("cash flow") << "CashFlow" << "|2024-07-15|Koreksi|-150.000|-2,500|P01|Koperasi|Koreksi|x"
                               << "2024-07-15 00:00:00|Koreksi|-150000|-2500|P01|Koperasi|Koreksi|kasir"
                               << QStringList{"-150,000", "-2,500"};
}

void TestInputJendela::koreksiNegatif() {
    // A correction is written as a line below 0: taken as the whole number it is, shown with its
    // sign beside the box, stored as plain digits with the sign.
    QFETCH(QString, tabel);
    QFETCH(QString, ketik);
    QFETCH(QString, disimpan);
    QFETCH(QStringList, label);
    const Ledger::Buku& b = Uji::buku(tabel);
    App::state().UserLogin = "kasir";
    FrmInput* w = buka(b);
    QVERIFY(w);
    const QString nomor = w->teks("Faktur");
    isi(w, b, ketik);
    for (int i = 0; i < b.kolomUang.size(); ++i)
        QCOMPARE(anak<QLabel>(w, qPrintable("Uanglbl" + b.kolomUang[i]))->text(), label[i]);
    Uji::simpanGambar(w, tabel + "-koreksi");
    klik(w, "CmdSimpan");
    QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));
    QVERIFY(w->terkunci());
    QCOMPARE(tersimpan(*fx, b, nomor), nomor + '|' + disimpan);
}

void TestInputJendela::ubah_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<bool>("ditanya");
    Uji::perBuku("sendiri", [](QTestData& t, const Ledger::Buku& b) { t << b.tabel << b.prefixNomor + "202407150805-0001" << false; });
    Uji::perBuku("pembayaran", [](QTestData& t, const Ledger::Buku& b) { t << b.tabel << "PEM-202407150805-0001" << true; });
    Uji::perBuku("tarik saldo", [](QTestData& t, const Ledger::Buku& b) { t << b.tabel << "TAR-202407150805-0001" << true; });
}

void TestInputJendela::ubah() {
    QFETCH(QString, tabel);
    QFETCH(QString, faktur);
    QFETCH(bool, ditanya);
    const Ledger::Buku& b = Uji::buku(tabel);
    App::state().UserLogin = "kasir";
    for (const QString& f : {faktur, QString("ZZZ-1")})
        fx->exec(QString("INSERT INTO %1 (%2) VALUES ('%3', '2024-07-15 08:05:00', 'lama', '5', '6', '7', '8', '9', 'x')")
                     .arg(b.tabel, b.kolom.join(", "), f));
    FrmInput* w = buka(b, faktur);
    QVERIFY(w);
    QVERIFY(anak<QLineEdit>(w, "txtFaktur")->isReadOnly());
    QVERIFY(!anak(w, "CmdSimpan")->isVisible());
    QCOMPARE(w->teks("Keterangan"), QString("lama"));
    w->setTeks("Keterangan", "baru");
    const QString awal = tersimpan(*fx, b, faktur);

    if (ditanya) {
        // No (the default): nothing changes and the window stays open to edit.
        klik(w, "CmdSimpanEdit");
        QCOMPARE(fx->pesan->catatan.size(), 1);
        const Pesan::Catatan c = fx->pesan->catatan.first();
        QCOMPARE(c.teks, Ledger::tanyaSebelum(b, faktur, Ledger::Aksi::Ubah));
        QCOMPARE(c.tombol, Pesan::Tombol::YesNo);
        QCOMPARE(c.bawaan, Pesan::Jawaban::No);
        QCOMPARE(tersimpan(*fx, b, faktur), awal);
        QVERIFY(!w->terkunci());
        fx->pesan->jawab(Pesan::Jawaban::Yes);
    }
    // Enter on the focused "Update" presses it as a click does.
    anak(w, "CmdSimpanEdit")->setFocus();
    Uji::tekanEnter(anak(w, "CmdSimpanEdit"));
    QVERIFY(w->terkunci());
    QCOMPARE(fx->pesan->catatan.size(), ditanya ? 2 : 0);
    // The row the window was opened with, every box written back, Operator the user; the
    // other row as it was.
    QStringList v = awal.split('|');
    v[2] = "baru";
    v[8] = "kasir";
    QCOMPARE(tersimpan(*fx, b, faktur), v.join('|'));
    QCOMPARE(fx->scalar("SELECT Keterangan FROM " + b.tabel + " WHERE Faktur = 'ZZZ-1'").toString(), QString("lama"));
    QVERIFY(!Uji::simpanGambar(w, tabel + "-ubah").isEmpty());
}


void TestInputJendela::ditolakDatabase_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<bool>("ubah");  // the change of a stored row, else a new row
    QTest::newRow("jurnal baru") << "Jurnal" << false;
    QTest::newRow("jurnal ubah") << "Jurnal" << true;
    QTest::newRow("cash flow baru") << "CashFlow" << false;
    QTest::newRow("cash flow ubah") << "CashFlow" << true;
}

// The database refuses the one write of a save: every table as before, the window open with
// what was typed, and the message names the cause.
void TestInputJendela::ditolakDatabase() {
    QFETCH(QString, tabel);
    QFETCH(bool, ubah);
    const Ledger::Buku& b = Uji::buku(tabel);
    App::state().UserLogin = "kasir";
    const QString lama = b.prefixNomor + "202407010800-0001";
    fx->exec("INSERT INTO " + b.tabel + " (Faktur, Tanggal, Keterangan) VALUES (?, '2024-07-01 08:00:00', 'lama')",
             {lama});
    FrmInput* w = buka(b, ubah ? lama : QString());
    QVERIFY(w);
    QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
    isi(w, b, "|2024-07-15|Ditolak|1000|0|A|B|C|kasir");
    const QStringList sebelum = Uji::isiTabel(fx->db(), b.tabel);
    Uji::tolakDenganTrigger(fx->db(), (ubah ? "UPDATE ON " : "INSERT ON ") + b.tabel, "buku ditutup");

    klik(w, ubah ? "CmdSimpanEdit" : "CmdSimpan");
    QVERIFY2(fx->pesan->terakhir().contains("buku ditutup"), qPrintable(fx->pesan->terakhir()));
    QCOMPARE(Uji::isiTabel(fx->db(), b.tabel), sebelum);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!w->terkunci());
    QCOMPARE(w->teks("Keterangan"), QString("Ditolak"));
    QVERIFY(w->kotak("Keterangan")->isEnabled());
}

QTEST_MAIN(TestInputJendela)
#include "tst_input_jendela.moc"
