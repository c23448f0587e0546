// The payment window driven as the staff use it: a student looked up as the code is typed, bills
// put on the list to pay from the bill frame and from the picker, cash with change and savings,
// the bills settled and the balance moved, a refused write that leaves everything as typed and
// the window open, the receipts and the HTML entry print of the stored payment, and a change of
// a stored payment that touches neither its bills nor the balance.
#include "billing/PembayaranInput.h"
#include "core/AppState.h"
#include "core/Berkas.h"
#include "platform/DaftarBergaris.h"
#include "testsupport/PembayaranUji.h"
#include "testsupport/Gui.h"
#include "testsupport/IsiTabel.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"
#include "transaksi/FrmInput.h"
#include "transaksi/KotakTanggal.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using Billing::PanelPembayaran;
using Transaksi::FrmInput;
using Uji::anak;
using Uji::klik;
using Uji::kolomDaftar;

namespace {

const QStringList tabelUang{"Pembayaran", "Jurnal", "CashFlow", "Tagihan", "Siswa"};

// What the user reads when the payment's save refused it for a box they can correct.
QString pesanDitolak(const QString& sebab) {
    return "Data Pembayaran tidak tersimpan:\n" + sebab + "\n\nIsian tetap seperti yang diketik; perbaiki lalu simpan lagi.";
}

QString teks(QWidget* w, const char* nama) { return anak<QLineEdit>(w, nama)->text(); }

// The payment's part of the family's input window.
PanelPembayaran* panel(FrmInput* w) { return w->panel<PanelPembayaran>(); }


}  // namespace

class TstPembayaranJendela : public UjiJendela<> {
    Q_OBJECT

    // Ani (S001, balance 300000): unpaid B1 and B2, paid B3, B5 without a status; Budi: B4.
    void isiData() {
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, Saldo) VALUES "
                 "('S001', 'Ani', 'X-1', 'Jl. Mawar', '300000'), ('S002', 'Budi', 'X-2', 'Jl. Melati', '0')");
        const char* sql = "INSERT INTO Tagihan (Kode, Nama, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, Jumlah, "
                          "Dibayar, Kurang, Status) VALUES (?, ?, 'SPP', 'Spp', 'Bulanan', ?, ?, ?, '', ?, ?)";
        fx->exec(sql, {"B2", "Spp Agustus", "S001", "Ani", "150000", "150000", "belum lunas"});
        fx->exec(sql, {"B1", "Spp Juli", "S001", "Ani", "150000", "150000", "belum lunas"});
        fx->exec(sql, {"B3", "Spp Juni", "S001", "Ani", "150000", "0", "LUNAS"});
        fx->exec(sql, {"B4", "Spp Juli", "S002", "Budi", "150000", "150000", "belum lunas"});
        fx->exec("INSERT INTO Tagihan (Kode, Nama, AkunKode, AkunNama, SiswaKode, Jumlah) "
                 "VALUES ('B5', 'Seragam', 'SRG', 'Seragam', 'S001', '100000')");
    }

    FrmInput* buka(const QString& kunci = QString()) {
        auto* w = qobject_cast<FrmInput*>(Billing::bukaInputPembayaran(nullptr, kunci));
        [&] {
            QVERIFY(w && panel(w));
            QVERIFY(QTest::qWaitForWindowActive(w));
        }();
        return w;
    }

    // Ani chosen by typing her code, B1 put on the list from the bill frame, B5 from the picker.
    void siapkan(FrmInput* w) {
        QTest::keyClicks(anak<QLineEdit>(w, "txtSiswaKode"), "S001");
        QTest::keyClick(anak<QLineEdit>(w, "txtSiswaKode"), Qt::Key_Return);
        QTest::keyClicks(anak<QLineEdit>(w, "txtTagihanKode"), "b1");
        QTest::keyClick(anak<QLineEdit>(w, "txtTagihanKode"), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // MASUKKAN
        klik(w, "CmdTagihanCari");
        Transaksi::FrmCari* c = panel(w)->cari();
        QVERIFY(c && QTest::qWaitForWindowActive(c));
        QCOMPARE(kolomDaftar(c->daftar(), 1), (QStringList{"B2", "B1", "B5"}));  // Ani's unpaid bills
        c->daftar()->pilih(2);
        QTest::keyClick(c->daftar(), Qt::Key_Return);
        QTRY_VERIFY(!panel(w)->cari());
        QCOMPARE(Uji::kendaliFokus(), QString("CmdTagihanInsert"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(panel(w)->tagihanDibayar(), (QStringList{"B1", "B5"}));
        QCOMPARE(teks(w, "txtTotalTagihan"), QString("250000"));
    }

    // A cash payment PEM-1 of Ani's B1 (150000), 200000 handed over, stored as a window would.
    void simpanPem1() {
        Billing::PembayaranBaru p;
        p.Faktur = "PEM-1";
        p.Tanggal = QDateTime(QDate(2024, 7, 15), QTime(0, 0));
        p.SiswaKode = "S001";
        p.CaraBayar = "TUNAI";
        p.Bayar = "200000";
        p.tagihan = {"B1"};
        QVERIFY(Uji::simpanPembayaran(fx->db(), p, "").ok);
    }

    // Paid in cash, 300000 for the 250000 of siapkan: the window locked.
    void simpan(FrmInput* w) {
        QTest::keyClicks(anak<QLineEdit>(w, "txtBayar"), "300000");
        klik(w, "CmdSimpan");
        QVERIFY(w->terkunci());
    }

    QMap<QString, QStringList> semuaTabel() {
        QMap<QString, QStringList> m;
        for (const QString& t : tabelUang) m[t] = Uji::isiTabel(fx->db(), t);
        return m;
    }

private slots:
    void bukaDanCariSiswa() {
        isiData();
        FrmInput* w = buka();
        QCOMPARE(w->windowTitle(), QString("Pembayaran"));
        QVERIFY(QRegularExpression("^PEM-\\d{12}-0001$").match(teks(w, "txtFaktur")).hasMatch());
        QCOMPARE(anak<QComboBox>(w, "txtCaraBayar")->currentText(), QString("TUNAI"));
        QCOMPARE(teks(w, "txtKembali"), QString("0"));
        QVERIFY(anak<QLineEdit>(w, "txtTotalTagihan")->isReadOnly());
        QVERIFY(anak<QLineEdit>(w, "txtKembali")->isReadOnly());
        QVERIFY(anak<QLineEdit>(w, "txtSiswaSaldoBaru")->isReadOnly());
        QVERIFY(anak<QWidget>(w, "CmdSimpan")->isVisible());
        QVERIFY(!anak<QWidget>(w, "CmdSimpanEdit")->isVisible());
        QVERIFY(!anak<QWidget>(w, "CmdCetak")->isEnabled());
        QCOMPARE(Uji::kendaliFokus(), QString("txtSiswaKode"));

        // Looked up as it is typed; the focus stays until Enter.
        auto* kode = anak<QLineEdit>(w, "txtSiswaKode");
        QTest::keyClicks(kode, "S00");
        QCOMPARE(teks(w, "txtSiswaNama"), QString());
        QTest::keyClicks(kode, "1");
        QCOMPARE(teks(w, "txtSiswaNama"), QString("Ani"));
        QCOMPARE(teks(w, "TxtSiswaKelas"), QString("X-1"));
        QCOMPARE(teks(w, "TxtSiswaSaldo"), QString("300000"));
        QCOMPARE(Uji::kendaliFokus(), QString("txtSiswaKode"));
        auto* lv0 = anak<DaftarBergaris>(w, "LV0");
        QCOMPARE(kolomDaftar(lv0, 1), (QStringList{"B1", "B2", "B5", "B3"}));  // unpaid first, then paid
        QCOMPARE(kolomDaftar(lv0, 0), (QStringList{"1", "2", "3", "1"}));
        QTest::keyClick(kode, Qt::Key_Return);
        QCOMPARE(Uji::kendaliFokus(), QString("txtTagihanKode"));

        // The student picker: the choice shows the student, the focus goes on to the bill.
        klik(w, "CmdSiswaCari");
        QVERIFY(panel(w)->cari());
        QTRY_COMPARE(QApplication::activeWindow(), panel(w)->cari());
        QCOMPARE(panel(w)->cari()->windowTitle(), QString("Siswa"));
        QVERIFY(w->isEnabled());
        QCOMPARE(Uji::kendaliFokus(), QString("TxtCari"));
        QTest::keyClicks(QApplication::focusWidget(), "budi");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Uji::kendaliFokus(), QString("LV1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!panel(w)->cari());
        QCOMPARE(teks(w, "txtSiswaKode"), QString("S002"));
        QCOMPARE(teks(w, "txtSiswaNama"), QString("Budi"));
        QCOMPARE(kolomDaftar(lv0, 1), QStringList{"B4"});
        QCOMPARE(Uji::kendaliFokus(), QString("txtTagihanKode"));

        // Enter goes on through what is typed, to "Simpan".
        QStringList jalan;
        anak<QLineEdit>(w, "txtFaktur")->setFocus();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            jalan << Uji::kendaliFokus();
        }
        QCOMPARE(jalan, (QStringList{"txtTanggal", "txtCaraBayar", "txtBayar", "CmdSimpan"}));
    }

    void bayar_data() {
        QTest::addColumn<QString>("cara");
        QTest::addColumn<QString>("bayar");
        QTest::addColumn<QString>("kembali");
        QTest::addColumn<QString>("saldoBaru");
        QTest::addColumn<QString>("saldoTersimpan");
        QTest::addColumn<int>("cashFlow");
        QTest::newRow("tunai dengan kembalian") << "TUNAI" << "300.000" << "50000" << "" << "300000" << 1;
        QTest::newRow("dari saldo") << "SALDO" << "" << "" << "50000" << "50000" << 0;
    }
    void bayar() {
        QFETCH(QString, cara);
        QFETCH(QString, bayar);
        QFETCH(QString, kembali);
        QFETCH(QString, saldoBaru);
        QFETCH(QString, saldoTersimpan);
        QFETCH(int, cashFlow);
        isiData();
        FrmInput* w = buka();
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        siapkan(w);
        Uji::pilih(anak<QComboBox>(w, "txtCaraBayar"), cara);
        QTest::keyClicks(anak<QLineEdit>(w, "txtBayar"), bayar);
        QCOMPARE(teks(w, "txtKembali"), kembali);
        if (cara == "SALDO") QCOMPARE(teks(w, "txtSiswaSaldoBaru"), saldoBaru);
        QCOMPARE(anak<QWidget>(w, "FrameTunai")->isVisible(), cara == "TUNAI");
        QCOMPARE(anak<QWidget>(w, "FrameSaldo")->isVisible(), cara == "SALDO");
        const QString faktur = teks(w, "txtFaktur");
        if (qEnvironmentVariableIsSet("ARK_GAMBAR"))
            w->grab().save(qEnvironmentVariable("ARK_GAMBAR") + "/pembayaran-" + cara + ".png");

        App::state().UserLogin = "Sari";
        klik(w, "CmdSiswaCari");  // left open: it closes with the save, choosing nothing more
        QVERIFY(panel(w)->cari());
        klik(w, "CmdSimpan");
        QTRY_VERIFY(!panel(w)->cari());
        QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));
        QVERIFY(w->terkunci());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), faktur);
        QVERIFY(!anak<QWidget>(w, "CmdSimpan")->isEnabled());
        QVERIFY(!anak<QWidget>(w, "txtSiswaKode")->isEnabled());
        QVERIFY(anak<QWidget>(w, "CmdCetak")->isEnabled());

        // The bills settled, the balance moved, the postings made.
        QCOMPARE(fx->scalar("SELECT group_concat(Kode || ':' || Status || ':' || Dibayar || ':' || Kurang, ' ') FROM "
                            "(SELECT * FROM Tagihan WHERE Kode IN ('B1', 'B5') ORDER BY Kode)")
                     .toString(),
                 QString("B1:LUNAS:150000:0 B5:LUNAS:100000:0"));
        QCOMPARE(fx->scalar("SELECT Saldo FROM Siswa WHERE Kode = 'S001'").toString(), saldoTersimpan);
        QCOMPARE(fx->scalar("SELECT Operator FROM Jurnal WHERE Faktur = ?", {faktur}).toString(), QString("Sari"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM CashFlow WHERE Faktur = ?", {faktur}).toInt(), cashFlow);
        QCOMPARE(fx->scalar("SELECT TotalTagihan FROM Pembayaran WHERE Faktur = ?", {faktur}).toString(),
                 QString("250000"));
        auto* lv0 = anak<DaftarBergaris>(w, "LV0");
        QCOMPARE(kolomDaftar(lv0, 1), (QStringList{"B2", "B1", "B3", "B5"}));
        QCOMPARE(kolomDaftar(lv0, 7).mid(1), (QStringList{"LUNAS", "LUNAS", "LUNAS"}));

        // The receipts of the stored payment: the narrow one and the default one.
        const QString tgl = QDate::currentDate().toString("M/d/yyyy");
        Uji::pilih(anak<QComboBox>(w, "TxtFontSize"), "8");
        anak<QComboBox>(w, "TxtCetak")->setEditText("kecil58");
        klik(w, "CmdCetak");
        QCOMPARE(Uji::kendaliFokus(), QString("CmdBaru"));
        anak<QComboBox>(w, "TxtCetak")->setEditText("");
        klik(w, "CmdCetak");
        QCOMPARE(fx->cetak->dokumen.size(), 2);
        QCOMPARE(fx->cetak->namaDokumen, QStringList({faktur, faktur}));  // the payment's own receipt
        const QStringList sempit = Cetak::barisTeks(fx->cetak->dokumen[0]);
        const QStringList besar = Cetak::barisTeks(fx->cetak->dokumen[1]);
        const int s = sempit.indexOf("Faktur = " + faktur);
        QVERIFY(s > 0);
        QCOMPARE(sempit.mid(s, 15),
                 (QStringList{"Faktur = " + faktur, "Tanggal = " + tgl, "CaraBayar = " + cara,
                              "TotalTagihan = 250000", "Bayar = " + (cara == "TUNAI" ? QString("300000") : QString()),
                              "Kembali = " + kembali, "SiswaSaldoBaru = " + saldoBaru, QString(15, '-'), "Siswa:",
                              "S001 - Ani", "Spp Juli", "    150000    SPP            Spp", "Seragam",
                              "    100000    SRG            Seragam", "TotalTagihan       :       250.000"}));
        const int b = besar.indexOf("Faktur = " + faktur);
        QVERIFY(b > 0);
        const QStringList akhir = cara == "TUNAI" ? QStringList{"Bayar = 300,000", "Kembali = 50,000"}
                                                  : QStringList{"SaldoAwal = 300,000", "SaldoBaru = 50,000"};
        QCOMPARE(besar.mid(b, 17),
                 QStringList({"Faktur = " + faktur, "Tanggal = " + tgl, "Operator = Sari", QString(70, '-'), "Siswa:",
                              "S001 - Ani", QString(70, '-'), "1.  Spp Juli", "    Nominal: 150000", "2.  Seragam",
                              "    Nominal: 100000", QString(70, '-'), "CaraBayar = " + cara,
                              "TotalTagihan = 250,000"}) +
                     akhir + QStringList{QString(70, '-')});

        // The HTML entry print of the stored row: the new balance and the old one each in its place.
        QDir().mkpath(fx->path("template"));
        TulisFile(fx->path("template/PembayaranInput.htm"), "<p>@Faktur|@SiswaSaldoBaru|@SiswaSaldo|@CaraBayar|@Bayar</p>");
        klik(w, "CmdCetakHTML");
        QCOMPARE(fx->shell->dibuka.size(), 1);
        QVERIFY(BacaFile(fx->shell->dibuka.first())
                    .contains(QString("<p>%1|%2|300000|%3|%4</p>")
                                  .arg(faktur, saldoBaru, cara, cara == "TUNAI" ? "300000" : "")));
        QVERIFY(BacaFile(fx->path("template/PembayaranTemplate.htm")).contains("<strong>PEMBAYARAN</strong>"));

        // "Baru": an empty window for the next payment, with the next number.
        klik(w, "CmdBaru");
        QVERIFY(!w->terkunci());
        QVERIFY(panel(w)->tagihanDibayar().isEmpty());
        QCOMPARE(teks(w, "txtSiswaKode"), QString());
        QVERIFY(teks(w, "txtFaktur").endsWith("-0002"));
        QCOMPARE(Uji::kendaliFokus(), QString("txtSiswaKode"));
        QVERIFY(!anak<QWidget>(w, "CmdCetak")->isEnabled());
    }

    void ditolak_data() {
        QTest::addColumn<QString>("cara");
        QTest::addColumn<QString>("peristiwa");
        QTest::newRow("baris pembayaran") << "TUNAI" << "INSERT ON Pembayaran";
        QTest::newRow("kas") << "TUNAI" << "INSERT ON CashFlow";
        QTest::newRow("jurnal") << "SALDO" << "INSERT ON Jurnal";
        QTest::newRow("pelunasan") << "TUNAI" << "UPDATE ON Tagihan";
        QTest::newRow("saldo") << "SALDO" << "UPDATE ON Siswa";
    }
    void ditolak() {
        QFETCH(QString, cara);
        QFETCH(QString, peristiwa);
        isiData();
        FrmInput* w = buka();
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        siapkan(w);
        Uji::pilih(anak<QComboBox>(w, "txtCaraBayar"), cara);
        if (cara == "TUNAI") QTest::keyClicks(anak<QLineEdit>(w, "txtBayar"), "250000");
        const auto sebelum = semuaTabel();
        Uji::tolakDenganTrigger(fx->db(), peristiwa, "ditolak database");

        klik(w, "CmdSimpan");
        QVERIFY(fx->pesan->terakhir().contains("ditolak database"));
        QCOMPARE(semuaTabel(), sebelum);
        QCOMPARE(spy.count(), 0);
        // Open to edit, with what was typed.
        QVERIFY(!w->terkunci());
        QVERIFY(anak<QWidget>(w, "CmdSimpan")->isEnabled());
        QVERIFY(anak<QWidget>(w, "txtSiswaKode")->isEnabled());
        QVERIFY(!anak<QWidget>(w, "CmdCetak")->isEnabled());
        QCOMPARE(panel(w)->tagihanDibayar(), (QStringList{"B1", "B5"}));
        QCOMPARE(teks(w, "txtSiswaKode"), QString("S001"));
        if (cara == "TUNAI") QCOMPARE(teks(w, "txtBayar"), QString("250000"));

        // Once the database takes it, the same window saves the same payment.
        fx->exec("DROP TRIGGER " + fx->scalar("SELECT name FROM sqlite_master WHERE type = 'trigger'").toString());
        klik(w, "CmdSimpan");
        QVERIFY(w->terkunci());
        QCOMPARE(spy.count(), 1);
    }

    // A refusal names the column at fault; the window puts the focus in its box.
    void fokusSetelahDitolak_data() {
        QTest::addColumn<QString>("cara");
        QTest::addColumn<QString>("bayar");
        QTest::addColumn<QString>("sql");  // run after the bills are listed
        QTest::addColumn<QString>("kotak");
        QTest::newRow("tunai kurang") << "TUNAI" << "1000" << "" << "txtBayar";
        QTest::newRow("saldo kurang") << "SALDO" << "" << "UPDATE Siswa SET Saldo = '0' WHERE Kode = 'S001'"
                                      << "txtCaraBayar";
        QTest::newRow("nomor terpakai") << "TUNAI" << "250000" << "INSERT INTO Jurnal (Faktur) VALUES (?)"
                                        << "txtFaktur";
    }
    void fokusSetelahDitolak() {
        QFETCH(QString, cara);
        QFETCH(QString, bayar);
        QFETCH(QString, sql);
        QFETCH(QString, kotak);
        isiData();
        FrmInput* w = buka();
        siapkan(w);
        Uji::pilih(anak<QComboBox>(w, "txtCaraBayar"), cara);
        if (!bayar.isEmpty()) QTest::keyClicks(anak<QLineEdit>(w, "txtBayar"), bayar);
        if (sql.contains('?')) fx->exec(sql, {teks(w, "txtFaktur")});
        else if (!sql.isEmpty()) fx->exec(sql);
        anak<QWidget>(w, "txtSiswaKode")->setFocus();
        klik(w, "CmdSimpan");
        QVERIFY(!w->terkunci());
        QCOMPARE(Uji::kendaliFokus(), kotak);
    }

    void masukkanDitolak_data() {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("bill of another student") << "B4" << "Tagihan B4 bukan milik siswa S001";
        QTest::newRow("already paid") << "B3" << "Tagihan B3 sudah lunas";
        QTest::newRow("listed twice") << "B1" << "Tagihan B1 sudah ada di daftar tagihan yang akan dibayar";
        QTest::newRow("no such bill") << "B9" << "";
    }
    void masukkanDitolak() {
        QFETCH(QString, kode);
        QFETCH(QString, pesan);
        isiData();
        FrmInput* w = buka();
        siapkan(w);
        auto* tagihan = anak<QLineEdit>(w, "txtTagihanKode");
        tagihan->setText(kode);
        klik(w, "CmdTagihanInsert");
        QCOMPARE(fx->pesan->terakhir(), pesan);
        QCOMPARE(panel(w)->tagihanDibayar(), (QStringList{"B1", "B5"}));
        QCOMPARE(teks(w, "txtTotalTagihan"), QString("250000"));

        // Another student: the list of bills to pay starts again.
        anak<QLineEdit>(w, "txtSiswaKode")->setText("S002");
        QVERIFY(panel(w)->tagihanDibayar().isEmpty());
        QCOMPARE(teks(w, "txtTotalTagihan"), QString());
    }

    void siswaYangSamaDipilihLagi() {
        // The picker empties the code box before it writes its choice: the same student chosen
        // again keeps the bills to pay; another student shown starts the list again.
        isiData();
        FrmInput* w = buka();
        QTest::keyClicks(anak<QLineEdit>(w, "txtSiswaKode"), "S001");
        QTest::keyClick(anak<QLineEdit>(w, "txtSiswaKode"), Qt::Key_Return);
        for (const char* kode : {"B1", "B2"}) {
            anak<QLineEdit>(w, "txtTagihanKode")->setText(kode);
            klik(w, "CmdTagihanInsert");
        }
        QCOMPARE(panel(w)->tagihanDibayar(), (QStringList{"B1", "B2"}));
        QCOMPARE(teks(w, "txtTotalTagihan"), QString("300000"));
        auto pilihSiswa = [&](const char* cari) {
            klik(w, "CmdSiswaCari");
            QVERIFY(panel(w)->cari());
            QTRY_COMPARE(QApplication::activeWindow(), panel(w)->cari());
            QTest::keyClicks(QApplication::focusWidget(), cari);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(!panel(w)->cari());
        };
        pilihSiswa("ani");
        QCOMPARE(teks(w, "txtSiswaKode"), QString("S001"));
        QCOMPARE(panel(w)->tagihanDibayar(), (QStringList{"B1", "B2"}));
        QCOMPARE(teks(w, "txtTotalTagihan"), QString("300000"));
        QCOMPARE(anak<QLabel>(w, "UanglblTotalTagihan")->text(), QString("300,000"));
        // A code typed over that names no student on the way leaves the list too.
        auto* kode = anak<QLineEdit>(w, "txtSiswaKode");
        kode->setFocus();
        QTest::keyClick(kode, Qt::Key_Backspace);
        QCOMPARE(teks(w, "txtSiswaNama"), QString());
        QTest::keyClicks(kode, "1");
        QCOMPARE(panel(w)->tagihanDibayar(), (QStringList{"B1", "B2"}));

        pilihSiswa("budi");
        QCOMPARE(teks(w, "txtSiswaKode"), QString("S002"));
        QVERIFY(panel(w)->tagihanDibayar().isEmpty());
        QCOMPARE(teks(w, "txtTotalTagihan"), QString());
        // Back to Ani: her bills were dropped with the change of student.
        pilihSiswa("ani");
        QVERIFY(panel(w)->tagihanDibayar().isEmpty());
    }

    void uangDiLuarBatas() {
        // Labels show only what a save would take; a bill that would carry the total past what
        // can be counted exactly is not put on the list.
        isiData();
        fx->exec("UPDATE Tagihan SET Jumlah = '9223372036854775000' WHERE Kode = 'B2'");
        FrmInput* w = buka();
        siapkan(w);
        anak<QLineEdit>(w, "txtTagihanKode")->setText("B2");
        klik(w, "CmdTagihanInsert");
        QCOMPARE(fx->pesan->terakhir(), QString("Total tagihan melampaui batas"));
        QCOMPARE(panel(w)->tagihanDibayar(), (QStringList{"B1", "B5"}));
        QCOMPARE(teks(w, "txtTotalTagihan"), QString("250000"));

        auto* bayar = anak<QLineEdit>(w, "txtBayar");
        auto* labelBayar = anak<QLabel>(w, "UanglblBayar");
        auto* labelKembali = anak<QLabel>(w, "UanglblKembali");
        bayar->setText("9.223.372.036.854.775.807");
        QCOMPARE(labelBayar->text(), QString(" "));
        QCOMPARE(teks(w, "txtKembali"), QString());
        QCOMPARE(labelKembali->text(), QString(" "));
        // Too little cash: the change below 0 is shown as it is; the cash is what gets refused.
        bayar->setText("100.000");
        QCOMPARE(labelBayar->text(), QString("100,000"));
        QCOMPARE(teks(w, "txtKembali"), QString("-150000"));
        QCOMPARE(labelKembali->text(), QString("-150,000"));
        // A sign in the cash is named as such.
        bayar->setText("-300.000");
        QCOMPARE(labelBayar->text(), QString(" "));
        const auto sebelum = semuaTabel();
        klik(w, "CmdSimpan");
        QCOMPARE(fx->pesan->terakhir(), pesanDitolak("Bayar harus lebih dari 0"));
        QCOMPARE(Uji::kendaliFokus(), QString("txtBayar"));
        QCOMPARE(semuaTabel(), sebelum);
        QVERIFY(!w->terkunci());
    }

    void dibacaLagi() {
        isiData();
        FrmInput* w = buka();
        siapkan(w);
        FrmInput* lain = buka();
        Uji::pilih(anak<QComboBox>(w, "txtCaraBayar"), "SALDO");
        QCOMPARE(teks(w, "txtSiswaSaldoBaru"), QString("50000"));
        anak<QLineEdit>(lain, "txtSiswaKode")->setText("S001");
        anak<QLineEdit>(lain, "txtTagihanKode")->setText("B1");
        klik(lain, "CmdTagihanInsert");
        anak<QLineEdit>(lain, "txtBayar")->setText("150000");

        // Another copy of the program deposits while the window is open: both movements stay.
        {
            KoneksiLain salinan(fx->dbPath);
            salinan.exec("UPDATE Siswa SET Saldo = '400000' WHERE Kode = 'S001'");
        }
        klik(w, "CmdSimpan");
        QVERIFY(w->terkunci());
        QCOMPARE(fx->scalar("SELECT Saldo FROM Siswa WHERE Kode = 'S001'").toString(), QString("150000"));
        QCOMPARE(teks(w, "TxtSiswaSaldo"), QString("400000"));
        QCOMPARE(teks(w, "txtSiswaSaldoBaru"), QString("150000"));

        // The other window listed B1 too: paid meanwhile, its save is refused and it stays open.
        const QStringList tagihan = Uji::isiTabel(fx->db(), "Tagihan");
        klik(lain, "CmdSimpan");
        QCOMPARE(fx->pesan->terakhir(), pesanDitolak("Tagihan B1 sudah lunas"));
        QVERIFY(!lain->terkunci());
        QCOMPARE(Uji::isiTabel(fx->db(), "Tagihan"), tagihan);
        QCOMPARE(fx->scalar("SELECT count(*) FROM Pembayaran").toInt(), 1);
    }

    void ubah() {
        isiData();
        simpanPem1();
        fx->exec("UPDATE Siswa SET Saldo = '999' WHERE Kode = 'S001'");  // a deposit since
        const QStringList tagihan = Uji::isiTabel(fx->db(), "Tagihan");

        FrmInput* w = buka("PEM-1");
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        QVERIFY(w->modeUbah());
        QVERIFY(anak<QWidget>(w, "CmdSimpanEdit")->isVisible());
        QVERIFY(!anak<QWidget>(w, "CmdSimpan")->isVisible());
        QVERIFY(anak<QLineEdit>(w, "txtFaktur")->isReadOnly());
        QVERIFY(anak<QLineEdit>(w, "txtSiswaKode")->isReadOnly());
        QVERIFY(!anak<QWidget>(w, "txtCaraBayar")->isEnabled());
        QVERIFY(!anak<QWidget>(w, "CmdTagihanInsert")->isEnabled());
        QCOMPARE(teks(w, "TxtSiswaSaldo"), QString("300000"));  // as stored with the payment
        QCOMPARE(teks(w, "txtTotalTagihan"), QString("150000"));
        QCOMPARE(teks(w, "txtKembali"), QString("50000"));

        auto* bayar = anak<QLineEdit>(w, "txtBayar");
        bayar->clear();
        QTest::keyClicks(bayar, "160.000");
        QCOMPARE(teks(w, "txtKembali"), QString("10000"));
        anak<KotakTanggal>(w, "txtTanggal")->setDate(QDate(2024, 7, 16));
        klik(w, "CmdSimpanEdit");
        QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QString("PEM-1"));
        QCOMPARE(fx->scalar("SELECT Tanggal || '|' || Bayar || '|' || Kembali FROM Pembayaran WHERE Faktur = 'PEM-1'")
                     .toString(),
                 QString("2024-07-16 00:00:00|160000|10000"));
        // Neither the bills nor the balance moved.
        QCOMPARE(Uji::isiTabel(fx->db(), "Tagihan"), tagihan);
        QCOMPARE(fx->scalar("SELECT Saldo FROM Siswa WHERE Kode = 'S001'").toString(), QString("999"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Pembayaran").toInt(), 1);
    }

    void ubahHitungan_data() {
        QTest::addColumn<QString>("tersimpan");  // PEM-1 as an older program or a hand left it
        QTest::addColumn<QString>("saldo");      // typed over the balance box; null: left alone
        QTest::addColumn<QString>("kembali");
        QTest::addColumn<QString>("saldoBaru");
        const QString saldo = "CaraBayar = 'SALDO', Bayar = '', Kembali = '', SiswaSaldoBaru = '150000'";
        // The change stores the total as the typed-amount rule reads it: 150000, not 150.
        QTest::newRow("total berkelompok") << "TotalTagihan = '150.000'" << QString() << "50000" << "";
        QTest::newRow("total bukan angka") << "TotalTagihan = '150000abc'" << QString() << "" << "";
        QTest::newRow("total 20 angka") << "TotalTagihan = '99999999999999999999'" << QString() << "" << "";
        QTest::newRow("saldo berpecahan") << saldo + ", SiswaSaldo = '300000.00'" << QString() << "" << "";
        QTest::newRow("saldo diketik") << saldo << "250.000" << "" << "100000";
        QTest::newRow("saldo 19 angka") << saldo << "9999999999999999999" << "" << "";
        QTest::newRow("saldo bukan angka") << saldo << "12abc" << "" << "";
    }
    // A change stores the payment's amounts as its boxes hold them, by the typed-amount rule: the
    // change and the new balance are worked out from them the same way, and stay empty while the
    // save would refuse one (never a figure of leading digits, nor one clamped to 64 bits). What
    // is shown is what is stored.
    void ubahHitungan() {
        QFETCH(QString, tersimpan);
        QFETCH(QString, saldo);
        QFETCH(QString, kembali);
        QFETCH(QString, saldoBaru);
        isiData();
        simpanPem1();
        fx->exec("UPDATE Pembayaran SET " + tersimpan + " WHERE Faktur = 'PEM-1'");
        FrmInput* w = buka("PEM-1");
        QVERIFY(w->modeUbah());
        if (!saldo.isNull()) {
            auto* kotak = anak<QLineEdit>(w, "TxtSiswaSaldo");
            kotak->setFocus();
            kotak->selectAll();
            QTest::keyClicks(kotak, saldo);
        }
        QCOMPARE(teks(w, "txtKembali"), kembali);
        QCOMPARE(teks(w, "txtSiswaSaldoBaru"), saldoBaru);

        const QStringList sebelum = Uji::isiTabel(fx->db(), "Pembayaran");
        klik(w, "CmdSimpanEdit");
        if (kembali.isEmpty() && saldoBaru.isEmpty()) {
            QVERIFY(!w->terkunci());
            QCOMPARE(Uji::isiTabel(fx->db(), "Pembayaran"), sebelum);
        } else {
            QVERIFY2(w->terkunci(), qPrintable(fx->pesan->terakhir()));
            QCOMPARE(
                fx->scalar("SELECT Kembali || '|' || SiswaSaldoBaru FROM Pembayaran WHERE Faktur = 'PEM-1'").toString(),
                kembali + "|" + saldoBaru);
        }
    }

    void ubahTunaiKurang() {
        // Cash below the total in a change: refused for the cash, with the focus there; the
        // change, which the window works out, is never blamed.
        isiData();
        simpanPem1();
        const auto sebelum = semuaTabel();

        FrmInput* w = buka("PEM-1");
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        auto* bayar = anak<QLineEdit>(w, "txtBayar");
        bayar->clear();
        QTest::keyClicks(bayar, "100.000");
        QCOMPARE(teks(w, "txtKembali"), QString("-50000"));
        QCOMPARE(anak<QLabel>(w, "UanglblKembali")->text(), QString("-50,000"));
        Uji::simpanGambar(w, "pembayaran-tunai-kurang");
        klik(w, "CmdSimpanEdit");
        QCOMPARE(fx->pesan->terakhir(), pesanDitolak("Isikan Pembayaran Tunai"));
        QCOMPARE(Uji::kendaliFokus(), QString("txtBayar"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(semuaTabel(), sebelum);
        QVERIFY(!w->terkunci());

        // Enough cash: the same window stores the change.
        bayar->setText("150.000");
        klik(w, "CmdSimpanEdit");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(fx->scalar("SELECT Bayar || '|' || Kembali FROM Pembayaran WHERE Faktur = 'PEM-1'").toString(),
                 QString("150000|0"));
    }

    // A change the database refuses: the payment's own words for it inside the family's frame
    // (nothing stored, the entry stays as typed), nothing stored, and the window still open on
    // the stored payment with what was typed.
    void ubahDitolak() {
        isiData();
        simpanPem1();
        const auto sebelum = semuaTabel();
        FrmInput* w = buka("PEM-1");
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        Uji::tolakDenganTrigger(fx->db(), "UPDATE ON Pembayaran", "ditolak database");
        auto* bayar = anak<QLineEdit>(w, "txtBayar");
        bayar->setText("170000");
        klik(w, "CmdSimpanEdit");
        QCOMPARE(fx->pesan->catatan.size(), 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith("Data Pembayaran tidak tersimpan:\nPembayaran PEM-1 tidak tersimpan"), qPrintable(pesan));
        QVERIFY(pesan.contains("ditolak database"));
        QVERIFY2(pesan.contains("\n\nIsian tetap seperti yang diketik"), qPrintable(pesan));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(semuaTabel(), sebelum);
        QVERIFY(w->modeUbah() && !w->terkunci());
        QCOMPARE(bayar->text(), QString("170000"));
        QVERIFY(anak<QWidget>(w, "CmdSimpanEdit")->isEnabled());
    }

    // A user without the right to add or to change payments is told so; nothing is written and
    // the window stays open to edit.
    void tanpaHak_data() {
        QTest::addColumn<QString>("kunci");  // empty: a new payment
        QTest::addColumn<QString>("pesan");
        QTest::newRow("tambah") << "" << "Anda tidak mempunyai hak menambah data Pembayaran.";
        QTest::newRow("ubah") << "PEM-1" << "Anda tidak mempunyai hak mengubah data Pembayaran.";
    }
    void tanpaHak() {
        QFETCH(QString, kunci);
        QFETCH(QString, pesan);
        isiData();
        if (!kunci.isEmpty()) simpanPem1();
        fx->tambahUser("Kasir", "rahasia", "0", "K1");
        App::state().KodeLogin = "K1";
        const auto sebelum = semuaTabel();
        FrmInput* w = buka(kunci);
        if (kunci.isEmpty()) siapkan(w);
        QTest::keyClicks(anak<QLineEdit>(w, "txtBayar"), "300000");
        klik(w, kunci.isEmpty() ? "CmdSimpan" : "CmdSimpanEdit");
        QCOMPARE(fx->pesan->terakhir(), pesan);
        QCOMPARE(semuaTabel(), sebelum);
        QVERIFY(!w->terkunci());
        QVERIFY(anak<QWidget>(w, "txtBayar")->isEnabled());
    }

    // What must read: "MASUKKAN" in dark blue, a whole bill number and status in the lists, the
    // locked boxes and bills to pay of a saved payment.
    void tampilan() {
        isiData();
        FrmInput* w = buka();
        QVERIFY(Uji::adaWarna(anak(w, "CmdTagihanInsert"), QColor(0, 0, 192)));
        siapkan(w);
        auto* lv0 = anak<DaftarBergaris>(w, "LV0");
        QVERIFY(kolomDaftar(lv0, 7).contains("belum lunas"));
        for (const QString& status : kolomDaftar(lv0, 7))
            QVERIFY2(Uji::lebarSel(lv0, status) <= lv0->columnWidth(7), qPrintable(status));
        QVERIFY(lv0->header()->sectionViewportPosition(7) + lv0->columnWidth(7) <= lv0->viewport()->width());
        for (const char* nama : {"LV0", "LV1"}) {
            auto* lv = anak<DaftarBergaris>(w, nama);
            QVERIFY2(Uji::lebarSel(lv, "TAG-202612141359-10001") <= lv->columnWidth(1), nama);
        }
        simpan(w);
        QVERIFY(!anak<QWidget>(w, "LV1")->isEnabled());
        const QString samar = Uji::terkunciSamar(w);
        QVERIFY2(samar.isEmpty(), qPrintable(samar));
        QVERIFY(!Uji::simpanGambar(w, "pembayaran-terkunci").isEmpty());
    }

    // With no printer the receipt is a PDF, and the user is told where it lies and whether a
    // program opened it.
    void strukTanpaPrinter() {
        if (Uji::adaPrinter()) QSKIP("this computer has a printer: the receipt goes there");
        isiData();
        FrmInput* w = buka();
        siapkan(w);
        simpan(w);
        const QString salah = Uji::salahStrukTanpaPrinter(w, *fx, w->deskriptor().tabel, w->teks(w->deskriptor().kolomNomor));
        QVERIFY2(salah.isEmpty(), qPrintable(salah));
    }
};

QTEST_MAIN(TstPembayaranJendela)
#include "tst_pembayaran_jendela.moc"
