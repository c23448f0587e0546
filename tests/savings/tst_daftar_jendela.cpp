// The deposit and withdrawal list windows as the ribbon opens them, both kinds through one
// table of cases: the controls and the last 30 days listed, a new entry saved from "Input
// Transaksi ... Baru" refilling the list and showing in the students list, a change, a deletion
// of the row only, the three exports of the kind's own rows, and the rights of each kind.
#include "core/AppState.h"
#include "core/Waktu.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "platform/PemilihTanggal.h"
#include "platform/Spreadsheet.h"
#include "savings/DaftarTabungan.h"
#include "savings/Kasus.h"
#include "savings/Tabungan.h"
#include "shell/frmLogin.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmInput.h"
#include "transaksi/JendelaDaftar.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using Transaksi::FrmInput;
using Transaksi::JendelaDaftar;
using Uji::anak;
using Uji::klik;

namespace {

const QDate kHariIni = QDate::currentDate();

// The keys the list shows, in order.
QStringList kunci(const DaftarBergaris* lv) { return Uji::kolomDaftar(lv, 1); }

}  // namespace

class TstDaftarTabungan : public UjiJendela<> {
    Q_OBJECT
    JendelaDaftar* buka(const QString& id) {
        auto* w = Uji::bukaModul<JendelaDaftar>(id);
        tunggu(w);
        return w;
    }
    static void tunggu(JendelaDaftar* w) {
        [&] { QTRY_VERIFY(!w->sedangMengisi()); }();
    }
    // A stored entry of the kind, `hari` days from today.
    void entri(const QString& tabel, const QString& faktur, int hari, const QString& kode, const QString& nominal) {
        fx->exec(QString("INSERT INTO %1 (SiswaKode, SiswaNama, Faktur, Tanggal, Nominal, SiswaSaldoBaru, Operator) "
                         "VALUES (?, 'Ani', ?, ?, ?, '0', 'kasir')")
                     .arg(tabel),
                 {kode, faktur, Waktu::simpan(kHariIni.addDays(hari)), nominal});
    }

private slots:
    void dariRibbon_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("saldo");  // Ani's balance after 2.500
        QTest::newRow("TambahSaldo") << "TambahSaldo" << "102500";
        QTest::newRow("TarikSaldo") << "TarikSaldo" << "97500";
    }
    void dariRibbon() {
        QFETCH(QString, tabel);
        QFETCH(QString, saldo);
        const Tabungan::Jenis& j = Uji::jenis(tabel);
        const QString lain = tabel == "TambahSaldo" ? "TarikSaldo" : "TambahSaldo";
        Uji::isiSiswa(*fx, "100000");
        entri(tabel, "A-31", -31, "S001", "7");
        entri(tabel, "A-30", -30, "S001", "1000");
        entri(tabel, "A-00", 0, "S002", "500");
        entri(lain, "L-00", 0, "S001", "9");
        App::state().Header01 = "SEKOLAH";

        JendelaDaftar* w = buka(tabel);
        QCOMPARE(w->objectName(), j.namaList);
        QCOMPARE(anak<QLabel>(w, "TxtJudul")->text(), tabel);
        QCOMPARE(anak<QPushButton>(w, "CmdTambah")->text(), "Input Transaksi " + tabel + " Baru");
        QCOMPARE(w->daftar()->kolom(), (QStringList{"No", "Faktur", "Tanggal", "Nominal", "SiswaSaldoBaru", "Operator"}));
        QCOMPARE(anak<QLabel>(w, "lblSiswaKode")->text(), QString("Siswa Kode"));
        QCOMPARE(anak<PemilihTanggal>(w, "TxtTanggal1")->tanggal(), kHariIni.addDays(-30));
        QCOMPARE(anak<PemilihTanggal>(w, "TxtTanggal2")->tanggal(), kHariIni);
        QCOMPARE(kunci(w->daftar()), (QStringList{"A-00", "A-30"}));
        QCOMPARE(anak<QLabel>(w, "l0")->text(), QString("TotalNominal"));
        QCOMPARE(anak<QLabel>(w, "total0")->text(), QString("1,500"));

        // The student filter offers the kind's own codes; a pick lists that student's rows.
        auto* siswa = anak<QComboBox>(w, "txtSiswaKode");
        Uji::fokus(siswa);
        QCOMPARE(Uji::item(siswa), (QStringList{"SEMUA", "S001", "S002"}));
        Uji::pilih(siswa, "S002");
        tunggu(w);
        QCOMPARE(kunci(w->daftar()), QStringList{"A-00"});
        Uji::pilih(siswa, "SEMUA");
        tunggu(w);

        // A new entry from the list: the list reads the table again once it is stored.
        klik(w, "CmdTambah");
        auto* in = qobject_cast<FrmInput*>(w->input());
        QVERIFY(in);
        QCOMPARE(in->objectName(), j.namaInput);
        const QString faktur = in->teks("Faktur");
        in->setTeks("SiswaKode", "S001");
        in->setTeks("Nominal", "2.500");
        klik(in, "CmdSimpan");
        QVERIFY2(in->terkunci(), qPrintable(fx->pesan->terakhir()));
        tunggu(w);
        QCOMPARE(kunci(w->daftar()), (QStringList{"A-00", "A-30", faktur}));
        QCOMPARE(anak<QLabel>(w, "total0")->text(), QString("4,000"));
        in->close();

        // The students list shows the balance as stored.
        auto* murid = Uji::bukaModul<FrmMasterList>("Siswa");
        QTRY_COMPARE(murid->daftar()->jumlahBaris(), 2);
        const int kolomSaldo = murid->daftar()->kolom().indexOf("Saldo");
        QCOMPARE(murid->daftar()->teks(0, kolomSaldo), saldo);
        murid->close();

        // "Ubah" opens the selected row for a change.
        w = buka(tabel);
        w->daftar()->pilih(2);
        klik(w, "CmdRubah");
        in = qobject_cast<FrmInput*>(w->input());
        QVERIFY(in && in->modeUbah());
        QCOMPARE(in->kunciLama(), faktur);
        QCOMPARE(in->teks("Nominal"), QString("2500"));
        in->close();

        // "Hapus" removes the row only: the balance and the postings stay; the total follows.
        fx->pesan->jawab(Pesan::Jawaban::Yes);
        klik(w, "CmdHapus");
        QCOMPARE(kunci(w->daftar()), (QStringList{"A-00", "A-30"}));
        QCOMPARE(anak<QLabel>(w, "total0")->text(), QString("1,500"));
        QCOMPARE(Uji::saldo(*fx), saldo);
        QCOMPARE(fx->scalar("SELECT count(*) FROM Jurnal WHERE Faktur = ?", {faktur}).toInt(), 1);
        QCOMPARE(fx->scalar("SELECT count(*) FROM CashFlow WHERE Faktur = ?", {faktur}).toInt(), 1);

        // "Eksport Semua": the nine columns of every row of this kind.
        klik(w, "CmdEksportAll");
        QTRY_VERIFY(!w->sedangMengeksport());
        Sheet::Tabel t;
        QString galat;
        QVERIFY2(Sheet::bacaSheet(fx->shell->dibuka.last(), tabel, &t, &galat), qPrintable(galat));
        QCOMPARE(t.header, Tabungan::kolom());
        QCOMPARE(t.baris.size(), 3);
        QCOMPARE(t.baris.value(0).value(4), QString("A-00"));

        // "Cetak Daftar": the kind's own report, its title, the range while ticked, the total, no filter line.
        klik(w, "CmdEksportHTML");
        QTRY_VERIFY(!w->sedangMengeksport());
        const QString path = fx->path("htm/" + tabel + ".htm");
        QCOMPARE(fx->shell->dibuka.last(), path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        QVERIFY(html.contains("\r\n<strong>" + j.judul() + "</strong>\r\n"));
        QVERIFY(html.contains(kHariIni.addDays(-30).toString("dd-MM-yyyy") + " s/d " + kHariIni.toString("dd-MM-yyyy")));
        QVERIFY(html.contains("\r\nTotalNominal:1,500\r\n"));
        QVERIFY(!html.contains("SiswaKode:"));
        QVERIFY(!QFile::exists(fx->path("htm/" + lain + ".htm")));
    }

    void tataLetak_data() {
        QTest::addColumn<QString>("tabel");
        QTest::newRow("TambahSaldo") << "TambahSaldo";
        QTest::newRow("TarikSaldo") << "TarikSaldo";
    }
    void tataLetak() {
        // The long add button and the totals fit the narrowest screen the school has.
        QFETCH(QString, tabel);
        entri(tabel, "A-00", 0, "S001", "123456789012");
        JendelaDaftar w(Tabungan::deskriptorDaftar(Uji::jenis(tabel)));
        w.show();
        tunggu(&w);
        for (const QSize& ukuran : {QSize(1000, 600), QSize(1900, 1000)}) {
            w.resize(ukuran);
            const QString salah = Uji::salahTataLetak(&w);
            QVERIFY2(salah.isEmpty(), qPrintable(salah));
        }
        w.resize(1000, 600);
        QVERIFY(!Uji::simpanGambar(&w, tabel + "-daftar").isEmpty());
    }

    void hak() {
        // Each list follows its own kind's rights.
        fx->tambahUser("Kasir", "a", "1", "K1");
        fx->exec("UPDATE MasterUser SET TambahSaldoB = '1', TarikSaldoB = '0', TarikSaldoC = '0'");
        App::state().KodeLogin = "K1";
        App::state().UserLogin = "Kasir";
        JendelaDaftar* tambah = buka("TambahSaldo");
        JendelaDaftar* tarik = buka("TarikSaldo");
        QVERIFY(tambah != tarik);
        QVERIFY(!anak(tambah, "CmdRubah")->isHidden());
        QVERIFY(!anak(tambah, "CmdHapus")->isHidden());
        QVERIFY(anak(tarik, "CmdRubah")->isHidden());
        QVERIFY(anak(tarik, "CmdHapus")->isHidden());
        QVERIFY(!anak(tarik, "CmdTambah")->isHidden());
        App::state().UserLogin.clear();
    }
};

QTEST_MAIN(TstDaftarTabungan)
#include "tst_daftar_jendela.moc"
