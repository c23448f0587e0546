// The payments list as the ribbon's "Pembayaran" opens it: its columns, the last 30 days, the
// exact total, the method filter and the search, the exports naming the method alone, and the
// road through it: a new payment from "Input Transaksi Pembayaran Baru" that the list shows
// once it is stored, and a stored one opened for a change.
#include "billing/PembayaranDaftar.h"
#include "billing/PembayaranInput.h"
#include "core/Waktu.h"
#include "platform/DaftarBergaris.h"
#include "platform/PemilihTanggal.h"
#include "platform/Spreadsheet.h"
#include "shell/FrmUtama.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"
#include "transaksi/FrmInput.h"
#include "transaksi/JendelaDaftar.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using Transaksi::JendelaDaftar;
using Uji::anak;
using Uji::klik;
using Uji::kolomDaftar;

namespace {

// Read once. Payments and the list's default dates are placed relative to this day, so the tests
// run on any date.
const QDate kHariIni = QDate::currentDate();


}  // namespace

// Window tests. `fx`, the fixture used below, comes from the UjiJendela base.
class TstPembayaranDaftar : public UjiJendela<> {
    Q_OBJECT

    void bayar(const QString& faktur, int hari, const QString& cara, const QString& total, const QString& siswa = "S001") {
        // Bayar equals the total only for TUNAI, and SiswaSaldoBaru is 1000 only for SALDO. The
        // date is today shifted by `hari` days.
        fx->exec("INSERT INTO Pembayaran (Faktur, Tanggal, CaraBayar, TotalTagihan, Bayar, Kembali, SiswaSaldoBaru, "
                 "SiswaKode) VALUES (?, ?, ?, ?, ?, '0', ?, ?)",
                 {faktur, Waktu::simpan(kHariIni.addDays(hari)), cara, total, cara == "TUNAI" ? total : "",
                  cara == "SALDO" ? "1000" : "", siswa});
    }
    // Opens the list as the ribbon's "Pembayaran" does and waits until it has finished filling.
    JendelaDaftar* buka() {
        auto* w = Uji::bukaModul<JendelaDaftar>("Pembayaran");
        // QTRY_VERIFY returns from its function when it fails, which needs a void function. The
        // lambda gives it one, so `buka` can still return the window.
        [&] { QTRY_VERIFY(!w->sedangMengisi()); }();
        return w;
    }
    void tunggu(JendelaDaftar* w) { QTRY_VERIFY(!w->sedangMengisi()); }

private slots:
    // Checks that the list's descriptor is valid, printing the error if it is not.
    void deskriptor() {
        QString galat;
        QVERIFY2(Transaksi::sah(Billing::daftarPembayaran(), &galat), qPrintable(galat));
    }

    void dariRibbon() {
        // PEM-3 is today and PEM-1 is 30 days back, both inside the default range. PEM-0, 31 days
        // back, is outside. PEM-2, yesterday, belongs to S002.
        bayar("PEM-3", 0, "TUNAI", "150000");
        bayar("PEM-1", -30, "SALDO", "25000.6");
        bayar("PEM-0", -31, "TUNAI", "7");
        bayar("PEM-2", -1, "TUNAI", "1", "S002");
        JendelaDaftar* w = buka();
        QCOMPARE(w->objectName(), QString("BhPembayaran"));
        QCOMPARE(anak<QLabel>(w, "TxtJudul")->text(), QString("Pembayaran"));
        QCOMPARE(anak<QPushButton>(w, "CmdTambah")->text(), QString("Input Transaksi Pembayaran Baru"));
        QCOMPARE(w->daftar()->kolom(), (QStringList{"No", "Faktur", "Tanggal", "CaraBayar", "TotalTagihan", "Bayar",
                                                    "Kembali", "SiswaSaldoBaru"}));
        for (const char* f : {"txtSiswaKode", "txtTagihanKode", "txtCaraBayar"})
            QCOMPARE(anak<QComboBox>(w, f)->currentText(), QString("SEMUA"));
        QCOMPARE(anak<PemilihTanggal>(w, "TxtTanggal1")->tanggal(), kHariIni.addDays(-30));
        QCOMPARE(anak<PemilihTanggal>(w, "TxtTanggal2")->tanggal(), kHariIni);
        // The last 30 days, both ends whole, by number; the exact total of the rows shown.
        QCOMPARE(kolomDaftar(w->daftar(), 1), (QStringList{"PEM-1", "PEM-2", "PEM-3"}));
        QCOMPARE(anak<QLabel>(w, "l0")->text(), QString("TotalTagihan"));
        // 150000 + 25000.6 + 1 = 175001.6, which shows as 175,002.
        QCOMPARE(anak<QLabel>(w, "total0")->text(), QString("175,002"));

        // The method filter, then a search over every date and method.
        Uji::fokus(anak<QComboBox>(w, "txtCaraBayar"));
        Uji::pilih(anak<QComboBox>(w, "txtCaraBayar"), "TUNAI");
        tunggu(w);
        QCOMPARE(kolomDaftar(w->daftar(), 1), (QStringList{"PEM-2", "PEM-3"}));
        // PEM-2 and PEM-3 give 1 + 150000 = 150001.
        QCOMPARE(anak<QLabel>(w, "total0")->text(), QString("150,001"));
        Uji::fokus(anak<QComboBox>(w, "txtSiswaKode"));
        Uji::pilih(anak<QComboBox>(w, "txtSiswaKode"), "S002");
        tunggu(w);
        QCOMPARE(kolomDaftar(w->daftar(), 1), QStringList{"PEM-2"});
        auto* cari = anak<QLineEdit>(w, "TxtCari");
        cari->setText("PEM-0");
        Uji::tekanEnter(cari);
        tunggu(w);
        // PEM-0 lies outside the dates and is S001's, yet the search finds it with the S002 and
        // TUNAI filters set.
        QCOMPARE(kolomDaftar(w->daftar(), 1), QStringList{"PEM-0"});

        // The report names the method only; "Eksport Semua" writes the payment's 17 columns.
        klik(w, "CmdEksportHTML");
        QTRY_VERIFY(!w->sedangMengeksport());
        QFile f(fx->path("htm/Pembayaran.htm"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        QVERIFY(html.contains("\r\n<strong>PEMBAYARAN</strong>\r\n"));
        // The report names only the method filter, though the student filter is also set.
        QVERIFY(html.contains("  CaraBayar:TUNAI\r\n"));
        QVERIFY(!html.contains("Siswa Kode:"));
        klik(w, "CmdEksportAll");
        QTRY_VERIFY(!w->sedangMengeksport());
        Sheet::Tabel t;
        QString galat;
        // The shell double records the files it was asked to open. The last one is the exported
        // sheet.
        QVERIFY2(Sheet::bacaSheet(fx->shell->dibuka.last(), "Pembayaran", &t, &galat), qPrintable(galat));
        QCOMPARE(t.header, (QStringList{"SiswaKode", "SiswaNama", "SiswaKelas", "SiswaAlamat", "SiswaSaldo",
                                        "TagihanKode", "TagihanNama", "TagihanAkunKode", "TagihanAkunNama",
                                        "TagihanJumlah", "Faktur", "Tanggal", "CaraBayar", "TotalTagihan", "Bayar",
                                        "Kembali", "SiswaSaldoBaru"}));
        // All four stored payments are exported, not only the row the search shows.
        QCOMPARE(t.baris.size(), 4);
    }

    void bayarDariDaftar() {
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, Saldo) VALUES ('S001', 'Ani', 'X-1', 'Jl. Mawar', '0')");
        fx->exec("INSERT INTO Tagihan (Kode, Nama, AkunKode, AkunNama, SiswaKode, Jumlah, Status) VALUES "
                 "('B1', 'Spp Juli', 'SPP', 'Spp', 'S001', '150000', 'belum lunas'), "
                 "('B2', 'Spp Agustus', 'SPP', 'Spp', 'S001', '150000', 'belum lunas')");
        JendelaDaftar* w = buka();
        // No payment is stored yet, so the list starts empty.
        QCOMPARE(w->daftar()->jumlahBaris(), 0);

        // "Input Transaksi Pembayaran Baru": the payment window over the main window.
        klik(w, "CmdTambah");
        auto* in = qobject_cast<Transaksi::FrmInput*>(w->input());
        QVERIFY(in && in->panel<Billing::PanelPembayaran>());
        QCOMPARE(in->parentWidget(), FrmUtama::instance());
        // The input window belongs to the main window and blocks it while open.
        QCOMPARE(in->windowModality(), Qt::WindowModal);
        // The new payment's number is filled in already.
        const QString faktur = anak<QLineEdit>(in, "txtFaktur")->text();
        QVERIFY(faktur.startsWith("PEM-"));
        anak<QLineEdit>(in, "txtSiswaKode")->setText("S001");
        for (const char* kode : {"B1", "B2"}) {
            anak<QLineEdit>(in, "txtTagihanKode")->setText(kode);
            // Each code is added to the payment with the insert button.
            klik(in, "CmdTagihanInsert");
        }
        // 300000 exactly covers the two bills of 150000.
        anak<QLineEdit>(in, "txtBayar")->setText("300000");
        // Only when the environment variable is set, a screenshot is saved and the input window's
        // layout is checked.
        if (qEnvironmentVariableIsSet("ARK_GAMBAR")) {
            w->window()->grab().save(qEnvironmentVariable("ARK_GAMBAR") + "/daftar-pembayaran.png");
            const QString salah = Uji::salahTataLetak(in);
            QVERIFY2(salah.isEmpty(), qPrintable(salah));
        }
        klik(in, "CmdSimpan");
        // After a successful save the window is locked against further edits.
        QVERIFY(in->terkunci());
        // Stored: the list shows it at once.
        tunggu(w);
        QCOMPARE(kolomDaftar(w->daftar(), 1), QStringList{faktur});
        QCOMPARE(anak<QLabel>(w, "total0")->text(), QString("300,000"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan WHERE Status = 'LUNAS'").toInt(), 2);
        in->close();
        // Closing the input window clears the list's reference to it.
        QTRY_VERIFY(!w->input());

        // "Ubah": the selected payment, for a change.
        w->daftar()->pilih(0);
        klik(w, "CmdRubah");
        auto* ubah = qobject_cast<Transaksi::FrmInput*>(w->input());
        QVERIFY(ubah && ubah->modeUbah());
        // The change is keyed by the number the payment was opened with.
        QCOMPARE(ubah->kunciLama(), faktur);
        // The stored total is shown without grouping.
        QCOMPARE(anak<QLineEdit>(ubah, "txtTotalTagihan")->text(), QString("300000"));
    }

    void tataLetak() {
        JendelaDaftar w(Billing::daftarPembayaran());
        w.show();
        QTRY_VERIFY(!w.sedangMengisi());
        // The layout is checked at a small and a large size.
        for (const QSize& ukuran : {QSize(1000, 600), QSize(1900, 1000)}) {
            w.resize(ukuran);
            const QString salah = Uji::salahTataLetak(&w);
            QVERIFY2(salah.isEmpty(), qPrintable(salah));
        }
        // The payment window and its picker are checked with every window of fixed size, under
        // each font set (tests/app/tst_tata_letak.cpp).
    }
};

// QTEST_MAIN, unlike the other files, creates the application object that these widgets need.
QTEST_MAIN(TstPembayaranDaftar)
#include "tst_pembayaran_daftar.moc"
