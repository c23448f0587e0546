// The bills list window as the ribbon's "Tagihan" opens it: its controls and first fill, the
// bill generation from "Sinkronisasi Tagihan" and "Refresh", with and without the right to add
// bills, and "Hapus", which keeps a paid bill.
#include "billing/DaftarTagihan.h"
#include "core/AppState.h"
#include "core/Lokal.h"
#include "core/Waktu.h"
#include "platform/DaftarBergaris.h"
#include "platform/PemilihTanggal.h"
#include "shell/FrmUtama.h"
#include "testsupport/Gui.h"
#include "testsupport/TungguUji.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/PembayaranUji.h"
#include "testsupport/SaatDitanya.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/JendelaDaftar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QtTest>

using Transaksi::JendelaDaftar;
using Uji::anak;
using Uji::klik;

namespace {

const QDate kHariIni = QDate::currentDate();

QString tanggal(int hari) { return Waktu::simpan(kHariIni.addDays(hari)); }

}  // namespace

class TstDaftarTagihan : public UjiJendela<> {
    Q_OBJECT

    JendelaDaftar* buka() {
        auto* w = Uji::bukaModul<JendelaDaftar>("Tagihan");
        [&] { QTRY_VERIFY(!w->sedangMengisi()); }();
        return w;
    }
    // The generation's run and the list's fill have both ended.
    static void selesai(JendelaDaftar* w) {
        QTRY_VERIFY(!w->findChild<QObject*>("GenerasiBerjalan"));
        QTRY_VERIFY(!w->sedangMengisi());
    }
    void tagihan(const QString& kode, int hari, const QString& jumlah, const QString& dibayar) {
        fx->exec("INSERT INTO Tagihan (Kode, Nama, Kelas, Jumlah, Dibayar, Kurang, Status, TglJT, Tanggal) "
                 "VALUES (?, 'Nama', '7A', ?, ?, '0', 'belum lunas', ?, ?)",
                 {kode, jumlah, dibayar, tanggal(hari), tanggal(hari)});
    }

private slots:
    void dariRibbon() {
        tagihan("B1", -366, "1", "");
        tagihan("B2", -365, "500", "");
        tagihan("B3", 365, "700", "700");
        tagihan("B4", 366, "9", "");
        tagihan("A0", 0, "800", "");
        JendelaDaftar* w = buka();
        QCOMPARE(w->objectName(), QString("BgTagihan"));
        QCOMPARE(anak<QLabel>(w, "TxtJudul")->text(), QString("Tagihan"));
        QCOMPARE(w->daftar()->kolom(),
                 (QStringList{"No", "Kode", "Nama", "Kelas", "AkunKode", "AkunNama", "Kategori", "SiswaKode",
                              "SiswaNama", "Jumlah", "Dibayar", "Kurang", "Status", "TglJT", "TglLunas",
                              "TahunAjaran", "Tanggal"}));
        const QList<std::pair<const char*, const char*>> tombol = {
            {"CmdTambah", "Baru"},          {"CmdRubah", "Ubah"},          {"CmdHapus", "Hapus"},
            {"CmdRefresh", "Refresh"},      {"CmdKeluar", "Tutup"},        {"CmdEksportAll", "Eksport Semua"},
            {"CmdEksportLV1", "Eksport Daftar"}, {"CmdEksportHTML", "Cetak Daftar"},
            {"CmdSinkronisasiTagihan", "Sinkronisasi Tagihan"}};
        for (const auto& [nama, teks] : tombol) QCOMPARE(anak<QPushButton>(w, nama)->text(), QString(teks));
        QCOMPARE(anak<QPushButton>(w, "CmdSinkronisasiTagihan")->toolTip(),
                 QString("Setelah memasukkan data akun dan akun tagihan agar masuk ke menu tagihan, klik tombol ini."));
        for (const char* f : {"txtKelas", "txtAkunKode", "txtKategori", "txtSiswaKode", "txtJumlah", "txtStatus",
                              "txtTahunAjaran"})
            QCOMPARE(anak<QComboBox>(w, f)->currentText(), QString("SEMUA"));
        QCOMPARE(anak<QLabel>(w, "lblTahunAjaran")->text(), QString("TahunAjaran"));
        QVERIFY(anak<QCheckBox>(w, "OpsiFilterTanggal")->isChecked());
        QCOMPARE(anak<QLineEdit>(w, "TxtCari")->text(), QString("Cari..."));

        // A year back and a year ahead, both ends whole; three totals of the rows shown.
        QCOMPARE(anak<PemilihTanggal>(w, "TxtTanggal1")->tanggal(), kHariIni.addDays(-365));
        QCOMPARE(anak<PemilihTanggal>(w, "TxtTanggal2")->tanggal(), kHariIni.addDays(365));
        DaftarBergaris* lv = w->daftar();
        QCOMPARE(lv->jumlahBaris(), 3);
        QCOMPARE(lv->baris(0).value(1), QString("A0"));
        const QString hariIni = localeTetap().toString(kHariIni, "M/d/yyyy");
        QCOMPARE(lv->baris(0).mid(13), (QStringList{hariIni, "", "", hariIni}));
        const QList<std::pair<const char*, const char*>> total = {
            {"l0", "TotalJumlah"}, {"total0", "2,000"}, {"l1", "TotalDibayar"}, {"total1", "700"},
            {"l2", "TotalKurang"}, {"total2", "0"},     {"l3", ""},             {"total3", ""}};
        for (const auto& [nama, teks] : total) QCOMPARE(anak<QLabel>(w, nama)->text(), QString(teks));

        // "Tutup" goes back to the front page.
        FrmUtama* u = FrmUtama::instance();
        klik(w, "CmdKeluar");
        QTRY_VERIFY(!u->anak("Tagihan"));
        QCOMPARE(u->mdi()->activeSubWindow()->widget()->objectName(), QString("FrmMuka"));
    }

    void tataLetak() {
        // Seven filter boxes and the module's button fit the narrowest screen the school has.
        tagihan("B1", 0, "123456789012", "");
        JendelaDaftar w(Billing::daftarTagihan());
        w.show();
        QTRY_VERIFY(!w.sedangMengisi());
        for (const QSize& ukuran : {QSize(1000, 600), QSize(1900, 1000)}) {
            w.resize(ukuran);
            const QString salah = Uji::salahTataLetak(&w);
            QVERIFY2(salah.isEmpty(), qPrintable(salah));
        }
    }

    void generasi_data() {
        QTest::addColumn<bool>("hak");
        QTest::addColumn<QString>("tombol");
        QTest::addColumn<int>("tersimpan");   // bills in the table afterwards
        QTest::addColumn<int>("terdaftar");   // rows the list shows afterwards
        QTest::addColumn<QString>("pesan");   // the one message; empty: none
        const QString baru = "Tagihan baru: 12, sudah ada: 0, akun tagihan ditolak: 0";
        QTest::newRow("sync: the list is not read again") << true << "CmdSinkronisasiTagihan" << 13 << 0 << baru;
        QTest::newRow("sync without the right")
            << false << "CmdSinkronisasiTagihan" << 1 << 0 << "Anda tidak berhak menambah tagihan.";
        QTest::newRow("refresh") << true << "CmdRefresh" << 13 << 13 << baru;
        QTest::newRow("refresh without the right: only the refill") << false << "CmdRefresh" << 1 << 1 << "";
    }
    void generasi() {
        QFETCH(bool, hak);
        QFETCH(QString, tombol);
        QFETCH(int, tersimpan);
        QFETCH(int, terdaftar);
        QFETCH(QString, pesan);
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('SIS0001', 'ANAK PERTAMA', '7A', '0')");
        fx->exec("INSERT INTO AkunTagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Jumlah, Kategori, TahunAjaran) "
                 "VALUES ('AT1', 'SPP 7A', '7A', 'AKN0001', 'SPP', '150000', 'PERBULAN', '2024/2025')");
        fx->tambahUser("Ani", "a");
        if (!hak) fx->exec("UPDATE MasterUser SET TagihanA = '0'");
        App::state().KodeLogin = "Ani";
        JendelaDaftar* w = buka();
        QCOMPARE(w->daftar()->jumlahBaris(), 0);
        // A bill stored after the window opened shows only when the list is read again.
        tagihan("TAG-1", 0, "5", "");
        klik(w, qPrintable(tombol));
        selesai(w);
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), tersimpan);
        QCOMPARE(w->daftar()->jumlahBaris(), terdaftar);
        QCOMPARE(fx->pesan->teks(), pesan.isEmpty() ? QStringList() : QStringList{pesan});
        if (!pesan.isEmpty())
            QCOMPARE(fx->pesan->catatan.last().ikon, hak ? Pesan::Ikon::Informasi : Pesan::Ikon::Peringatan);
        if (hak && tombol == "CmdRefresh") {
            // A run that finds every bill in place says nothing; the list is read again.
            klik(w, "CmdRefresh");
            selesai(w);
            QCOMPARE(fx->pesan->catatan.size(), 1);
            QCOMPARE(w->daftar()->jumlahBaris(), 13);
            QCOMPARE(w->total().value(0), qint64(12) * 150000 + 5);
        }
    }

    // Shared by the cases below: a student and a monthly billing account (twelve bills).
    void siapkanGenerasi() {
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('SIS0001', 'ANAK PERTAMA', '7A', '0')");
        fx->exec("INSERT INTO AkunTagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Jumlah, Kategori, TahunAjaran) "
                 "VALUES ('AT1', 'SPP 7A', '7A', 'AKN0001', 'SPP', '150000', 'PERBULAN', '2024/2025')");
    }

    void generasiGagal_data() {
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QString>("tombol");
        QTest::addColumn<QString>("pesan");  // how the one message begins
        const QString gagal = "Sinkronisasi tagihan gagal, tidak ada tagihan yang disimpan: ";
        const QString dipakai = gagal + "Database sedang dipakai oleh pengguna lain.";
        QTest::newRow("another copy holds the file, sync") << "kunci" << "CmdSinkronisasiTagihan" << dipakai;
        QTest::newRow("another copy holds the file, refresh") << "kunci" << "CmdRefresh" << dipakai;
        QTest::newRow("a trigger skips a bill") << "lewati" << "CmdSinkronisasiTagihan"
                                                << gagal + "Tagihan 202409AKN0001SIS0001: baris tidak tersimpan";
    }
    void generasiGagal() {
        QFETCH(QString, keadaan);
        QFETCH(QString, tombol);
        QFETCH(QString, pesan);
        siapkanGenerasi();
        JendelaDaftar* w = buka();
        KoneksiLain lain(fx->dbPath);
        if (keadaan == "kunci") {
            Uji::waktuTunggu(20);
            lain.kunci();
        } else {
            lain.exec("CREATE TRIGGER lewati BEFORE INSERT ON Tagihan WHEN NEW.Kode = '202409AKN0001SIS0001' "
                      "BEGIN SELECT RAISE(IGNORE); END");
        }
        klik(w, qPrintable(tombol));
        selesai(w);
        QTRY_COMPARE(fx->pesan->teks().size(), 1);
        const QString teks = fx->pesan->teks().first();
        QVERIFY2(teks.startsWith(pesan), qPrintable(teks));
        QVERIFY2(!teks.contains("Unable to fetch row") && !teks.contains("Tagihan baru"), qPrintable(teks));
        if (keadaan == "kunci") QVERIFY2(teks.contains("\n\nKeterangan teknis: "), qPrintable(teks));
        QCOMPARE(fx->pesan->catatan.last().ikon, Pesan::Ikon::Peringatan);
        if (keadaan == "kunci") lain.lepas();
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), 0);
        QVERIFY(!QApplication::overrideCursor());
    }

    // Both buttons that run the bill generation, pressed while another copy holds the file: one
    // wait on the window's thread at most and one message, with the cause; the list keeps its rows
    // (its refill would be refused the same way) and nothing is stored. Free again, they work.
    void generasiSaatDipegang_data() {
        QTest::addColumn<bool>("pengguna");  // a user is logged in, whose rights are read first
        QTest::addColumn<QString>("tombol");
        for (const bool pengguna : {false, true})
            for (const char* tombol : {"CmdRefresh", "CmdSinkronisasiTagihan"})
                QTest::addRow("%s, %s", tombol, pengguna ? "logged in" : "no users") << pengguna << tombol;
    }
    void generasiSaatDipegang() {
        QFETCH(bool, pengguna);
        QFETCH(QString, tombol);
        siapkanGenerasi();
        tagihan("TAG-1", 0, "5", "");
        if (pengguna) {
            fx->tambahUser("Ani", "a");
            App::state().KodeLogin = "Ani";
        } else {
            App::state().tanpaLogin = true;
        }
        JendelaDaftar* w = buka();
        QCOMPARE(w->daftar()->jumlahBaris(), 1);
        KoneksiLain lain(fx->dbPath);
        Uji::waktuTunggu(20);
        lain.exec("BEGIN EXCLUSIVE");
        {
            const Uji::HitungTunggu tunggu;
            klik(w, qPrintable(tombol));
            selesai(w);
            QTRY_COMPARE(fx->pesan->catatan.size(), 1);
            QTest::qWait(100);  // a second message would come now
            selesai(w);
            QVERIFY2(tunggu.jumlah() <= 1, qPrintable(QString::number(tunggu.jumlah())));
        }
        QCOMPARE(fx->pesan->catatan.size(), 1);
        const QString teks = fx->pesan->terakhir();
        QVERIFY2(teks.contains("Database sedang dipakai oleh pengguna lain."), qPrintable(teks));
        QVERIFY2(!teks.contains("tidak berhak") && !teks.startsWith("database"), qPrintable(teks));
        QCOMPARE(w->daftar()->jumlahBaris(), 1);
        QCOMPARE(w->total().value(0), qint64(5));

        lain.exec("ROLLBACK");
        klik(w, qPrintable(tombol));
        selesai(w);
        QTRY_COMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), 13);
        if (tombol == "CmdRefresh") QTRY_COMPARE(w->daftar()->jumlahBaris(), 13);
        QTRY_COMPARE(fx->pesan->catatan.size(), 2);
        QVERIFY2(fx->pesan->terakhir().startsWith("Tagihan baru: 12"), qPrintable(fx->pesan->terakhir()));
    }

    // "Hapus" on the bill K1 of a student's twelve, with K0 paid by PEM-1 in every case: an unpaid
    // bill goes; a bill a payment paid or names stays, and the user is told so, with the
    // payment's number where one is stored, before any question, or after it when the payment was
    // stored by another copy while the question stood. The next "Refresh" (the bill run) bills
    // nothing again: the list's paid total agrees with the payments stored.
    void hapus_data() {
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<bool>("terhapus");
        QTest::addColumn<int>("pertanyaan");  // questions asked
        QTest::addColumn<QString>("alasan");  // why the bill stays; %1 is K1
        const QString tetap = " Tagihan yang sudah dibayar tetap disimpan, agar tidak ditagih lagi oleh sinkronisasi "
                              "tagihan.";
        const QString lunas = "Tagihan %1 sudah lunas (tanggal lunas " + kHariIni.toString("M/d/yyyy") +
                              "); nomor pembayarannya tidak tercatat pada tagihan." + tetap;
        QTest::newRow("unpaid: deleted") << "belum" << true << 1 << "";
        QTest::newRow("paid, the payment names it") << "dinamai" << false << 0
                                                    << "Tagihan %1 sudah lunas, dibayar dengan pembayaran PEM-2." + tetap;
        QTest::newRow("paid from the list of bills to pay") << "lunas" << false << 0 << lunas;
        QTest::newRow("named by a payment, not settled")
            << "disebut" << false << 0 << "Tagihan %1 tercantum pada pembayaran PEM-2." + tetap;
        QTest::newRow("paid by another copy while asked") << "saatDitanya" << false << 1 << lunas;
    }
    void hapus() {
        QFETCH(QString, keadaan);
        QFETCH(bool, terhapus);
        QFETCH(int, pertanyaan);
        QFETCH(QString, alasan);
        const auto pesan = Uji::pasangSaatDitanya(*fx);
        siapkanGenerasi();
        JendelaDaftar* w = buka();
        klik(w, "CmdRefresh");
        selesai(w);
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), 12);
        // The first three bills the run made, by code: K0, K1, K2.
        QStringList k;
        for (int i = 0; i < 3; ++i)
            k << fx->scalar("SELECT Kode FROM Tagihan ORDER BY Kode LIMIT 1 OFFSET ?", {i}).toString();
        auto bayar = [](QSqlDatabase db, const QString& faktur, const QString& tagihan, const QString& diKotak) {
            Billing::PembayaranBaru p;
            p.Faktur = faktur;
            p.Tanggal = QDateTime(kHariIni, QTime(9, 0));
            p.SiswaKode = "SIS0001";
            p.CaraBayar = "TUNAI";
            p.Bayar = "150000";
            p.tagihan = {tagihan};
            p.kotak.Kode = diKotak;
            const Billing::HasilPembayaran h = Uji::simpanPembayaran(db, p, "admin", kHariIni);
            QVERIFY2(h.ok, qPrintable(h.pesan));
        };
        bayar(fx->db(), "PEM-1", k[0], "");
        if (keadaan == "dinamai") bayar(fx->db(), "PEM-2", k[1], k[1]);
        if (keadaan == "lunas") bayar(fx->db(), "PEM-2", k[1], "");
        if (keadaan == "disebut") bayar(fx->db(), "PEM-2", k[2], k[1]);
        KoneksiLain lain(fx->dbPath);
        if (keadaan == "saatDitanya") pesan->saat = [&] { bayar(lain.db(), "PEM-2", k[1], ""); };
        klik(w, "CmdRefresh");
        selesai(w);
        pesan->catatan.clear();

        w->daftar()->pilih(w->daftar()->cariBaris(1, k[1]));
        pesan->jawab(Pesan::Jawaban::Yes);
        klik(w, "CmdHapus");
        int ditanya = 0;
        for (const Pesan::Catatan& c : pesan->catatan) ditanya += c.tombol == Pesan::Tombol::YesNo;
        QCOMPARE(ditanya, pertanyaan);
        QCOMPARE(pesan->catatan.size(), pertanyaan + (terhapus ? 0 : 1));
        if (!terhapus) {
            QCOMPARE(pesan->terakhir(), QString("Data %1 tidak dapat dihapus.\n\n" + alasan).arg(k[1]));
            QCOMPARE(pesan->catatan.last().ikon, Pesan::Ikon::Peringatan);
            QCOMPARE(pesan->catatan.last().judul, QString("Hapus"));
        }
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan WHERE Kode = ?", {k[1]}).toInt(), terhapus ? 0 : 1);
        QCOMPARE(w->daftar()->cariBaris(1, k[1]) >= 0, !terhapus);

        klik(w, "CmdRefresh");
        selesai(w);
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), 12);
        const qint64 dibayar = fx->scalar("SELECT sum(TotalTagihan) FROM Pembayaran").toLongLong();
        QCOMPARE(w->total().value(1), dibayar);
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan WHERE Status = 'LUNAS'").toLongLong() * 150000, dibayar);
    }

    void ditutupSebelumSelesai() {
        // Another copy holds the file, so the run waits; past a second the window shows that it
        // works, then closes before the run could start writing.
        siapkanGenerasi();
        JendelaDaftar* w = buka();
        KoneksiLain lain(fx->dbPath);
        Uji::waktuTunggu(30000);
        lain.kunci();
        klik(w, "CmdSinkronisasiTagihan");
        QVERIFY(QApplication::overrideCursor());
        QTRY_VERIFY(w->findChild<QProgressDialog*>("KemajuanGenerasi") &&
                    w->findChild<QProgressDialog*>("KemajuanGenerasi")->isVisible());
        klik(w, "CmdKeluar");
        QTRY_VERIFY(!FrmUtama::instance()->anak("Tagihan"));
        QVERIFY(!QApplication::overrideCursor());
        // The run goes on and stores whole; no word reaches a window that is gone.
        lain.lepas();
        QTRY_COMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), 12);
        QCOMPARE(fx->pesan->teks(), QStringList());
    }
};

QTEST_MAIN(TstDaftarTagihan)
#include "tst_daftartagihan.moc"
