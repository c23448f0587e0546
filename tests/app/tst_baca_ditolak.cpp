// A read the database refuses, because another copy of the program holds the file or the file
// has been moved away, is told as a refused write is: the window's own first line, then the
// reason in plain words and SQLite's text, and never the words of Qt's driver. The same holds
// for every window that reads: both list families, the search picker, the HTML entry print and
// the input windows opened for a change.
#include "admin/FfDbHapus.h"
#include "billing/Pembayaran.h"
#include "core/AppState.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "savings/Jenis.h"
#include "savings/Tabungan.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/TungguUji.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"
#include "transaksi/JendelaDaftar.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <functional>
#include <memory>

using Transaksi::JendelaDaftar;

namespace {

// What Qt's SQLite driver puts after SQLite's own text; none of it may reach the user.
const QStringList kTeksDriver = {"Unable to", "Error opening database", "Parameter count mismatch"};

template <typename T>
T* bukaTerisi(const QString& id) {
    auto* w = Uji::bukaModul<T>(id);
    [&] { QTRY_VERIFY(w->daftar()->jumlahBaris() > 0 && !w->sedangMengisi()); }();
    return w;
}

}  // namespace

class TstBacaDitolak : public UjiJendela<> {
    Q_OBJECT

    std::unique_ptr<KoneksiLain> lain_;

    void siapkan() override {
        // Opened without a login: the rights are not read again, so the refused read is the
        // window's own, not the rights lookup's.
        App::state().tanpaLogin = true;
        const QString hariIni = Waktu::simpan(QDate::currentDate());
        Db::UnitKerja tx(fx->db());
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S1', 'Ani', 'X-A', '5000')");
        fx->exec("INSERT INTO Jurnal (Faktur, Tanggal, Keterangan, Nominal, TagihanKode, TagihanNama, SiswaKode, "
                 "SiswaNama, Operator) VALUES ('JUR-1', ?, 'Bayar', '1000', 'T1', 'SPP', 'S1', 'Ani', 'admin')",
                 {hariIni});
        fx->exec("INSERT INTO Pembayaran (Faktur, Tanggal, SiswaKode, CaraBayar, TotalTagihan) "
                 "VALUES ('PEM-1', ?, 'S1', 'TUNAI', '1000')",
                 {hariIni});
        fx->exec("INSERT INTO TambahSaldo (Faktur, Tanggal, SiswaKode, Nominal) VALUES ('TAB-1', ?, 'S1', '1000')",
                 {hariIni});
        QVERIFY(tx.commit());
    }

    void bereskan() override { lain_.reset(); }

    // The database refuses the next read: "dikunci", another copy holds the file past the
    // program's (shortened) patience; "dipindahkan", the file is no longer where it was.
    void tolakBaca(const QString& keadaan) {
        if (keadaan == "dikunci") {
            Uji::waktuTunggu(20);
            lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
            lain_->exec("BEGIN EXCLUSIVE");
        } else {
            QVERIFY(QFile::rename(fx->dbPath, fx->dbPath + ".pindah"));
        }
    }

    // The reason the user reads for the refusal, after the window's own line.
    QString alasan(const QString& keadaan) const {
        return keadaan == "dikunci" ? QStringLiteral("Database sedang dipakai oleh pengguna lain.")
                                    : QStringLiteral("File database tidak ditemukan:\n") + fx->dbPath;
    }

    // Opens the window of a reading place and lets it read once; *baca then reads again.
    void siapkanBaca(const QString& tempat, std::function<void()>* bacaKeluar) {
        // Each window is opened and has read once before the file is refused.
        std::function<void()>& baca = *bacaKeluar;
        if (tempat == "daftar transaksi" || tempat == "ubah transaksi") {
            JendelaDaftar* w = bukaTerisi<JendelaDaftar>("Jurnal");
            w->daftar()->pilih(0);
            baca = tempat == "ubah transaksi" ? std::function<void()>([w] { w->ubah(); }) : [w] { w->IsiLV1(); };
        } else if (tempat == "daftar master" || tempat == "ubah master") {
            FrmMasterList* w = bukaTerisi<FrmMasterList>("Siswa");
            w->daftar()->pilih(0);
            baca = tempat == "ubah master" ? std::function<void()>([w] { w->ubah(); }) : [w] { w->IsiLV1(); };
        } else if (tempat == "ubah pembayaran") {
            JendelaDaftar* w = bukaTerisi<JendelaDaftar>("Pembayaran");
            w->daftar()->pilih(0);
            baca = [w] { w->ubah(); };
        } else if (tempat == "login") {
            fx->tambahUser("Ani", "rahasia");
            auto* login = new frmLogin;
            QVERIFY(login->muat());
            login->show();
            auto* sandi = Uji::anak<QLineEdit>(login, "TxtPassword");
            sandi->setText("rahasia");
            baca = [login, sandi] {
                login->CekNamaDanPassword();
                // Not told as a wrong password, and nothing typed is lost.
                QCOMPARE(Uji::anak<QComboBox>(login, "TxtNama")->currentText(), QString("Ani"));
                QCOMPARE(sandi->text(), QString("rahasia"));
                QVERIFY(!FrmUtama::instance());
            };
        } else if (tempat == "hapus seluruh") {
            auto* w = new FfDbHapus;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            auto* kelas = Uji::anak<QPushButton>(w, "CmdKelas");
            QTRY_VERIFY(!kelas->text().startsWith("HAPUS SELURUH"));
            baca = [kelas] { kelas->click(); };
        } else if (tempat == "pencarian") {
            auto* pemilik = new QWidget;
            pemilik->setAttribute(Qt::WA_DeleteOnClose);
            pemilik->show();
            QPointer<Transaksi::FrmCari> cari;
            const Transaksi::ModeCari siswa{"Siswa", {{"Kode", "Kode"}, {"Nama", "Nama"}}, {"Kode", "Nama"}, {}, {}, "Kode"};
            Transaksi::FrmCari::buka(cari, "FrmCariUji", siswa, pemilik, {});
            QCOMPARE(cari->findChild<DaftarBergaris*>()->jumlahBaris(), 1);
            baca = [cari] { cari->LakukanPencarian(); };
        } else {
            JendelaDaftar* w = bukaTerisi<JendelaDaftar>("Jurnal");
            w->daftar()->pilih(0);
            QWidget* input = w->ubah();
            QVERIFY(input);
            // The entry prints once it is stored: "Update" first, as the user does.
            Uji::klik(input, "CmdSimpanEdit");
            QVERIFY2(Uji::anak<QPushButton>(input, "CmdCetakHTML")->isEnabled(), qPrintable(fx->pesan->terakhir()));
            fx->pesan->catatan.clear();
            baca = [input] { Uji::klik(input, "CmdCetakHTML"); };
        }
    }

private slots:
    void pesan_data() {
        QTest::addColumn<QString>("tempat");
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QString>("awal");  // the window's own first line
        struct Tempat {
            const char* nama;
            const char* awal;
            bool sambunganSendiri;  // reads on a connection of its own, opened for the read
        };
        const QList<Tempat> tempat = {
            {"daftar transaksi", "Daftar Jurnal tidak bisa dibaca.\n", true},
            {"daftar master", "Daftar Siswa tidak bisa dibaca.\n", true},
            {"pencarian", "Data Siswa tidak dapat dibaca.\n\n", false},
            {"cetak html", "Data Jurnal tidak bisa dibaca:\n", false},
            {"ubah transaksi", "Data Jurnal tidak bisa dibaca:\n", false},
            {"ubah master", "Data dengan kode S1 tidak bisa dibaca.\n\n", false},
            {"ubah pembayaran", "Pembayaran PEM-1 tidak ditemukan atau tidak dapat dibaca.\n\n", false},
            {"login", "Data user tidak bisa dibaca dari database.\n\n", false},
            {"hapus seluruh", "Tabel Kelas tidak dapat dibaca. Tidak ada data yang dihapus.\n\n", false},
        };
        // The program's own connection keeps reading a moved file through the handle it holds;
        // only a read that opens the file anew finds it gone.
        for (const Tempat& t : tempat) {
            QTest::addRow("%s, dikunci", t.nama) << t.nama << "dikunci" << t.awal;
            if (t.sambunganSendiri) QTest::addRow("%s, dipindahkan", t.nama) << t.nama << "dipindahkan" << t.awal;
        }
    }

    void pesan() {
        QFETCH(QString, tempat);
        QFETCH(QString, keadaan);
        QFETCH(QString, awal);

        std::function<void()> baca;
        siapkanBaca(tempat, &baca);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));

        tolakBaca(keadaan);
        baca();
        QTRY_VERIFY(!fx->pesan->catatan.isEmpty());
        QCOMPARE(fx->pesan->catatan.size(), 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith(awal + alasan(keadaan)), qPrintable(pesan));
        QVERIFY2(pesan.contains("\n\nKeterangan teknis: "), qPrintable(pesan));
        if (keadaan == "dikunci") QVERIFY2(pesan.endsWith("Keterangan teknis: database is locked"), qPrintable(pesan));
        for (const QString& driver : kTeksDriver) {
            QVERIFY2(!pesan.contains(driver), qPrintable(pesan));
        }
    }

    // A read on the window's thread that finds the file held waits as a save does: the window's
    // timers keep running, the panel shows past a second, and once the other copy lets go the
    // read goes through with nothing to tell.
    void menunggu_data() {
        QTest::addColumn<QString>("tempat");
        for (const char* t : {"pencarian", "cetak html", "ubah transaksi", "ubah master", "ubah pembayaran"})
            QTest::newRow(t) << QString(t);
    }

    void menunggu() {
        QFETCH(QString, tempat);
        std::function<void()> baca;
        siapkanBaca(tempat, &baca);
        if (QTest::currentTestFailed()) return;
        fx->pesan->catatan.clear();

        Uji::waktuTunggu(10000);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
        Uji::PantauTunggu pantau(1500, [this] { lain_->lepas(); });
        baca();
        pantau.berhenti();

        QVERIFY2(pantau.detak > 20, qPrintable(QString::number(pantau.detak)));
        QVERIFY(pantau.panel);
        QVERIFY(!Uji::panelTunggu());
        // A list's refill that ended during the wait is taken in after it; then the cursor is back.
        QTRY_VERIFY(!QApplication::overrideCursor());
        QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));
    }

    // With users in the file, a refused read of the rights refuses the action and says that the
    // database could not be read, not that the user has no right.
    void hakTidakTerbaca() {
        fx->tambahUser("Ani", "rahasia", "1", "U1");
        App::state().tanpaLogin = false;
        App::state().KodeLogin = "U1";
        JendelaDaftar* w = bukaTerisi<JendelaDaftar>("Jurnal");
        w->daftar()->pilih(0);
        tolakBaca("dikunci");
        QVERIFY(!w->ubah());
        QCOMPARE(fx->pesan->catatan.size(), 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith("Hak akses tidak dapat dibaca dari database, jadi Anda belum dapat mengubah data "
                                  "Jurnal.\n\nDatabase sedang dipakai oleh pengguna lain."),
                 qPrintable(pesan));
        QVERIFY2(!pesan.contains("tidak mempunyai hak"), qPrintable(pesan));
    }

    // The savings read and the payment read give the caller SQLite's reason alone, for the
    // save that runs them to put plainly.
    void sebabBacaan() {
        tolakBaca("dikunci");
        QString tabungan;
        QVERIFY(!Tabungan::baca(fx->db(), Tabungan::tambahSaldo(), "TAB-1", &tabungan));
        QCOMPARE(tabungan, QString("database is locked"));
        QString pembayaran;
        QVERIFY(!Billing::bacaPembayaran(fx->db(), "PEM-1", &pembayaran));
        QCOMPARE(pembayaran, QString("database is locked"));
    }
};

QTEST_MAIN(TstBacaDitolak)
#include "tst_baca_ditolak.moc"
