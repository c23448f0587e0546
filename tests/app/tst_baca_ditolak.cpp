// A read the database refuses, because another copy of the program holds the file or the file
// has been moved away, is told as a refused write is: the window's own first line, then the
// reason in plain words and SQLite's text, and never the words of Qt's driver. The same holds
// for every window that reads: both list families, the search picker, the HTML entry print and
// the input windows opened for a change, the login and the whole-table deletion. A refused read
// leaves what the window showed (no picker stands empty), and rights that could not be read are
// told as such and read again. What the main window, the settings window and the deletion window
// read as they open is told once when refused and read again on its own, a single try each time,
// while the file is held; a try refused for another cause (the file moved away) is told with that
// cause and ends the tries, and the window coming to the front reads again.
#include "admin/FfDbHapus.h"
#include "admin/FfPengaturan.h"
#include "billing/Pembayaran.h"
#include "billing/PembayaranInput.h"
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "platform/Ribbon.h"
#include "savings/InputTabungan.h"
#include "savings/Jenis.h"
#include "savings/Tabungan.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/KunciLatar.h"
#include "testsupport/TungguUji.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/BacaUlang.h"
#include "ui/Modul.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <sqlite3.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using Transaksi::JendelaDaftar;

namespace {

// What Qt's SQLite driver puts after SQLite's own text; none of it may reach the user.
const QStringList kTeksDriver = {"Unable to", "Error opening database", "Parameter count mismatch"};

// The picker that stands open over an input window, if any.
Transaksi::FrmCari* pemilihTerbuka(QWidget* input) {
    for (auto* c : input->findChildren<Transaksi::FrmCari*>())
        if (c->isVisible()) return c;
    return nullptr;
}

// The messages told so far that begin with awal.
QStringList pesanAwal(const Pesan::Rekaman& pesan, const QString& awal) {
    QStringList out;
    for (const QString& p : pesan.teks())
        if (p.startsWith(awal)) out << p;
    return out;
}

const QString kHakTakTerbaca = QStringLiteral("Hak akses tidak dapat dibaca dari database, jadi ");

// A window of its own, shown and gone once closed.
template <typename T>
T* bukaSendiri() {
    auto* w = new T;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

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

    // A school with users: Ani (U1), who holds every right, is logged in.
    void masukSebagaiPengguna() {
        fx->tambahUser("Ani", "rahasia", "1", "U1");
        App::state().tanpaLogin = false;
        App::state().KodeLogin = "U1";
    }

    // A new entry's input window of the payments or of a savings kind, shown and active; the
    // payment window shows student S1, whose bills its bill picker lists.
    QWidget* bukaPemilik(const QString& jendela) {
        QWidget* w = jendela == "Pembayaran" ? Billing::bukaInputPembayaran(nullptr, QString())
                     : jendela == "TambahSaldo" ? Tabungan::bukaInput(Tabungan::tambahSaldo(), nullptr, QString())
                                                : Tabungan::bukaInput(Tabungan::tarikSaldo(), nullptr, QString());
        if (!w || !QTest::qWaitForWindowActive(w)) return nullptr;
        if (jendela == "Pembayaran") {
            auto* siswa = Uji::anak<QLineEdit>(w, "txtSiswaKode");
            QTest::keyClicks(siswa, "S1");
            QTest::keyClick(siswa, Qt::Key_Return);
        }
        return w;
    }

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
        } else if (tempat == "nomor master") {
            auto* w = Uji::bukaModul<FrmMasterList>("Kelas");
            QTRY_VERIFY(!w->sedangMengisi());
            QWidget* input = w->tambah();
            QVERIFY(input);
            baca = [input] { Uji::klik(input, "CmdAutoPlus"); };
        } else if (tempat == "hapus seluruh") {
            auto* kelas = Uji::anak<QPushButton>(bukaSendiri<FfDbHapus>(), "CmdKelas");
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

    // The windows that read again on its own what they could not read as they opened, with the
    // first words of what each tells.
    // With lalu, each window once for every way the hold ends.
    static void kasusDibacaLagi(const QStringList& lalu = {}) {
        QTest::addColumn<QString>("jendela");
        QTest::addColumn<QString>("awal");  // the message's first words
        if (!lalu.isEmpty()) QTest::addColumn<QString>("lalu");
        const QList<std::pair<const char*, QString>> kasus = {
            {"menu", kHakTakTerbaca + "tombol menu belum dapat ditampilkan"},
            {"judul", "Pengaturan program tidak dapat dibaca dari database, jadi judul"},
            {"pengguna", "Data pengguna tidak dapat dibaca, jadi daftar pengguna"},
            {"jumlah data", "Jumlah data tiap tabel belum dapat dihitung"},
        };
        for (const auto& [jendela, awal] : kasus) {
            if (lalu.isEmpty()) QTest::newRow(jendela) << QString(jendela) << awal;
            for (const QString& l : lalu) QTest::addRow("%s, %s", jendela, qPrintable(l)) << QString(jendela) << awal << l;
        }
    }
    // A window whose first read is told when refused and read again on its own: buka opens it,
    // terisi says whether it shows what is stored.
    void siapkanDibacaLagi(const QString& jendela, std::function<void()>* bukaKeluar, std::function<bool()>* terisiKeluar) {
        std::function<void()>& buka = *bukaKeluar;
        std::function<bool()>& terisi = *terisiKeluar;
        if (jendela == "menu") {
            masukSebagaiPengguna();
            buka = [] { frmLogin::bukaUtama(); };
            // Ani holds every right: every button of the ribbon.
            terisi = [] { return FrmUtama::instance()->ribbon()->idTombol().size() == Modul::tombol().size(); };
        } else if (jendela == "judul") {
            // No user: the rights are not read, but the title is.
            fx->exec("INSERT INTO Pengaturan (Kode, Jenis, Nilai01) VALUES ('TitleBar', 'TitleBar', 'SMA Contoh')");
            buka = [] { frmLogin::bukaUtama(); };
            terisi = [] { return FrmUtama::instance()->windowTitle() == "SMA Contoh"; };
        } else if (jendela == "pengguna") {
            fx->tambahUser("Ani", "rahasia");
            buka = [] { bukaSendiri<FfPengaturan>(); };
            terisi = [] {
                auto* w = Uji::jendela<FfPengaturan>();
                return w && w->findChild<DaftarBergaris*>("LV1")->jumlahBaris() == 1;
            };
        } else {
            buka = [] { bukaSendiri<FfDbHapus>(); };
            terisi = [] {
                QWidget* w = Uji::jendela<FfDbHapus>();
                return w && Uji::anak<QPushButton>(w, "CmdSiswa")->text() == "Hapus Seluruh Data Siswa  (1 data)";
            };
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
            {"nomor master", "Nomor otomatis tidak dapat diambil dari database. Kode tidak diubah; coba lagi atau "
                             "isikan kode sendiri.\n\n", false},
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
        masukSebagaiPengguna();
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

    // A picker whose rows cannot be read never stands empty, as if nothing were stored: pressed
    // in an input window, it is not opened; once the file is free the next press lists every
    // row; a search or a press refused in an open picker leaves its rows.
    void pemilih_data() {
        QTest::addColumn<QString>("jendela");
        QTest::addColumn<QString>("tombol");
        QTest::addColumn<QString>("tabel");  // what the picker lists
        QTest::newRow("pembayaran, siswa") << "Pembayaran" << "CmdSiswaCari" << "Siswa";
        QTest::newRow("pembayaran, tagihan") << "Pembayaran" << "CmdTagihanCari" << "Tagihan";
        QTest::newRow("tambah saldo") << "TambahSaldo" << "CmdSiswaCari" << "Siswa";
        QTest::newRow("tarik saldo") << "TarikSaldo" << "CmdSiswaCari" << "Siswa";
    }
    void pemilih() {
        QFETCH(QString, jendela);
        QFETCH(QString, tombol);
        QFETCH(QString, tabel);
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S2', 'Budi', 'X-B', '0')");
        fx->exec("INSERT INTO Tagihan (Kode, Nama, SiswaKode, Jumlah, Status) VALUES "
                 "('T1', 'SPP Juli', 'S1', '1000', 'belum lunas'), ('T2', 'SPP Agustus', 'S1', '1000', NULL)");
        QWidget* w = bukaPemilik(jendela);
        QVERIFY(w);
        fx->pesan->catatan.clear();
        const QString ditolak = "Data " + tabel + " tidak dapat dibaca.\n\n" + alasan("dikunci");

        tolakBaca("dikunci");
        Uji::klik(w, qPrintable(tombol));
        QCOMPARE(fx->pesan->catatan.size(), 1);
        QVERIFY2(fx->pesan->terakhir().startsWith(ditolak), qPrintable(fx->pesan->terakhir()));
        QVERIFY(!pemilihTerbuka(w));

        lain_.reset();
        Uji::klik(w, qPrintable(tombol));
        Transaksi::FrmCari* cari = pemilihTerbuka(w);
        QVERIFY(cari);
        QCOMPARE(cari->windowTitle(), tabel);
        QCOMPARE(cari->daftar()->jumlahBaris(), 2);
        QCOMPARE(fx->pesan->catatan.size(), 1);

        tolakBaca("dikunci");
        auto* teks = Uji::anak<QLineEdit>(cari, "TxtCari");
        QTest::keyClicks(teks, "S");
        QTest::keyClick(teks, Qt::Key_Return);
        Uji::klik(w, qPrintable(tombol));
        QCOMPARE(fx->pesan->catatan.size(), 3);
        QVERIFY2(fx->pesan->terakhir().startsWith(ditolak), qPrintable(fx->pesan->terakhir()));
        QCOMPARE(pemilihTerbuka(w), cari);
        QCOMPARE(cari->windowTitle(), tabel);
        QCOMPARE(cari->daftar()->jumlahBaris(), 2);
    }

    // A picker open on the students, turned to the bills while the file is held, never shows the
    // students under the bills' title.
    void pemilihModeLain() {
        fx->exec("INSERT INTO Tagihan (Kode, Nama, SiswaKode, Jumlah, Status) VALUES ('T1', 'SPP', 'S1', '1000', NULL)");
        QWidget* w = bukaPemilik("Pembayaran");
        QVERIFY(w);
        Uji::klik(w, "CmdSiswaCari");
        QVERIFY(pemilihTerbuka(w));
        fx->pesan->catatan.clear();
        tolakBaca("dikunci");
        Uji::klik(w, "CmdTagihanCari");
        QCOMPARE(fx->pesan->catatan.size(), 1);
        QVERIFY2(fx->pesan->terakhir().startsWith("Data Tagihan tidak dapat dibaca."), qPrintable(fx->pesan->terakhir()));
        QVERIFY(!pemilihTerbuka(w));
    }

    // A list window whose rights could not be read as it opened hides "Tambah", "Ubah" and
    // "Hapus", says once, after the window shows, that the rights could not be read, and reads
    // them again at "Refresh": the buttons come back without the window being opened anew. Rights
    // that were read are not read again.
    void hakDaftar_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("daftar transaksi") << "Jurnal";
        QTest::newRow("daftar master") << "Siswa";
        QTest::newRow("daftar tagihan") << "Tagihan";
    }
    void hakDaftar() {
        QFETCH(QString, id);
        masukSebagaiPengguna();
        // Every list has a row to show once it is read.
        fx->exec("INSERT INTO Tagihan (Kode, Nama, SiswaKode, Jumlah, Tanggal) VALUES ('T9', 'SPP', 'S1', '1000', ?)",
                 {Waktu::simpan(QDate::currentDate())});
        frmLogin::bukaUtama();
        FrmUtama* u = FrmUtama::instance();
        QVERIFY(u);
        fx->pesan->catatan.clear();
        tolakBaca("dikunci");
        u->bukaAnak(id);
        QWidget* w = u->anak(id);
        QVERIFY(w);
        // Not from inside the window's making: the window shows first.
        QCOMPARE(pesanAwal(*fx->pesan, kHakTakTerbaca).size(), 0);
        QTRY_COMPARE(pesanAwal(*fx->pesan, kHakTakTerbaca).size(), 1);
        const QString pesan = pesanAwal(*fx->pesan, kHakTakTerbaca).first();
        QVERIFY2(pesan.contains("\"Refresh\"") && pesan.contains(alasan("dikunci")), qPrintable(pesan));
        const QStringList tombol{"CmdTambah", "CmdRubah", "CmdHapus"};
        for (const QString& t : tombol) QVERIFY2(Uji::anak(w, qPrintable(t))->isHidden(), qPrintable(t));

        // One busy time, one message: the list is not read behind the rights' refusal, which
        // says the list waits too, and neither is it at a "Refresh" refused again.
        QVERIFY2(pesan.contains("daftar ini dan tombol"), qPrintable(pesan));
        QTest::qWait(300);
        QCOMPARE(fx->pesan->catatan.size(), 1);
        auto* daftar = w->findChild<DaftarBergaris*>();
        QCOMPARE(daftar->jumlahBaris(), 0);
        Uji::klik(w, "CmdRefresh");
        QTest::qWait(300);
        QCOMPARE(fx->pesan->catatan.size(), 2);
        QCOMPARE(pesanAwal(*fx->pesan, kHakTakTerbaca).size(), 2);

        lain_.reset();
        Uji::klik(w, "CmdRefresh");
        for (const QString& t : tombol) QVERIFY2(!Uji::anak(w, qPrintable(t))->isHidden(), qPrintable(t));
        QTRY_VERIFY(daftar->jumlahBaris() > 0);
        QCOMPARE(fx->pesan->catatan.size(), 2);

        fx->exec("UPDATE MasterUser SET " + id + "A = '0'");
        Uji::klik(w, "CmdRefresh");
        QVERIFY(!Uji::anak(w, "CmdTambah")->isHidden());
        QCOMPARE(pesanAwal(*fx->pesan, kHakTakTerbaca).size(), 2);
    }

    // What a window reads as it opens, refused for a held file, is told once the window stands,
    // with the cause, never as a missing right nor as an empty table; while the file stays held
    // nothing more is said. "dilepas": once it is free the window shows what is stored on its own.
    // "dipindahkan": the file moved away while the other copy still holds it, the try that meets
    // the moved file tells that cause once (not the hold again), the tries end and no timer of
    // them runs on; with the file back and free, the window coming to the front reads it.
    void dibacaLagi_data() { kasusDibacaLagi({"dilepas", "dipindahkan"}); }
    void dibacaLagi() {
        QFETCH(QString, jendela);
        QFETCH(QString, awal);
        QFETCH(QString, lalu);
        std::function<void()> buka;
        std::function<bool()> terisi;
        siapkanDibacaLagi(jendela, &buka, &terisi);
        tolakBaca("dikunci");
        buka();
        QTRY_COMPARE(fx->pesan->catatan.size(), 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith(awal) && pesan.contains(alasan("dikunci")), qPrintable(pesan));
        QVERIFY2(!pesan.contains("tidak mempunyai hak"), qPrintable(pesan));
        QVERIFY(!terisi());
        if (jendela == "jumlah data")
            QVERIFY(Uji::anak<QPushButton>(Uji::jendela<FfDbHapus>(), "CmdSiswa")->text().startsWith("HAPUS SELURUH"));
        QWidget* w = QApplication::activeWindow();
        QVERIFY(w);
        const QList<QTimer*> detak = w->findChildren<QTimer*>("TimerBacaUlang");
        const auto adaYangBerjalan = [&detak] {
            return std::any_of(detak.begin(), detak.end(), [](const QTimer* t) { return t->isActive(); });
        };

        // Tried again while the file is held: nothing more is said.
        QTest::qWait(Jendela::BacaUlang::kSelangMs + 500);
        QCOMPARE(fx->pesan->catatan.size(), 1);
        QVERIFY(!terisi());
        QVERIFY(adaYangBerjalan());

        if (lalu == "dilepas") {
            lain_.reset();
            QTRY_VERIFY_WITH_TIMEOUT(terisi(), 3 * Jendela::BacaUlang::kSelangMs);
            QCOMPARE(fx->pesan->catatan.size(), 1);
            return;
        }
        tolakBaca("dipindahkan");
        QTRY_COMPARE_WITH_TIMEOUT(fx->pesan->catatan.size(), 2, 3 * Jendela::BacaUlang::kSelangMs);
        const QString berakhir = fx->pesan->terakhir();
        QVERIFY2(berakhir.startsWith(awal) && berakhir.contains(alasan("dipindahkan")), qPrintable(berakhir));
        QVERIFY2(!berakhir.contains(alasan("dikunci")), qPrintable(berakhir));
        QTRY_VERIFY_WITH_TIMEOUT(!adaYangBerjalan(), 3 * Jendela::BacaUlang::kSelangMs);
        QTest::qWait(Jendela::BacaUlang::kSelangMs + 500);  // a further try would run meanwhile
        QCOMPARE(fx->pesan->catatan.size(), 2);
        QVERIFY(!terisi());

        QVERIFY(QFile::rename(fx->dbPath + ".pindah", fx->dbPath));
        lain_.reset();
        QWidget lainnya;
        lainnya.show();
        lainnya.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&lainnya));
        QVERIFY(!terisi());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_VERIFY(terisi());
        QCOMPARE(fx->pesan->catatan.size(), 2);
    }

    // The same with real message boxes, someone at the screen answering them, and another program
    // holding the file from a thread of its own: the window keeps answering through the one busy
    // time, its box can be answered, the read is tried again while the file stays held without a
    // second box, and no read transaction or shortened busy time outlives it.
    void kotakAsli_data() { kasusDibacaLagi(); }
    void kotakAsli() {
        QFETCH(QString, jendela);
        QFETCH(QString, awal);
        std::function<void()> buka;
        std::function<bool()> terisi;
        siapkanDibacaLagi(jendela, &buka, &terisi);
        Pesan::pasang(std::make_shared<Pesan::QtLayer>());
        const Uji::PenekanKotak penekan;
        Uji::waktuTunggu(1000);
        KunciLatar lain(fx->dbPath, 3000);
        lain.start();
        QTRY_VERIFY(lain.memegang() || lain.selesai());
        QVERIFY2(lain.memegang(), qPrintable(lain.galat()));
        Uji::PantauTunggu pantau(0, {});
        buka();
        QTRY_VERIFY_WITH_TIMEOUT(lain.selesai(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(terisi(), 3 * Jendela::BacaUlang::kSelangMs);
        pantau.berhenti();
        Pesan::pasang(fx->pesan);

        QCOMPARE(penekan.dijawab.size(), 1);
        const QString pesan = penekan.dijawab.first();
        QVERIFY2(pesan.startsWith(awal) && pesan.contains(alasan("dikunci")), qPrintable(pesan));
        QVERIFY2(pantau.jedaTerlama < 500, qPrintable(QString::number(pantau.jedaTerlama)));
        sqlite3* h = Db::handelSqlite(fx->db());
        QVERIFY(sqlite3_get_autocommit(h));
        QCOMPARE(Db::waktuTunggu(h), 1000);
    }

    // "Sinkronisasi Tagihan" pressed while the rights cannot be read says so, with the cause,
    // never that the user may not add bills.
    void hakSinkronisasi() {
        masukSebagaiPengguna();
        auto* w = Uji::bukaModul<JendelaDaftar>("Tagihan");
        QTRY_VERIFY(!w->sedangMengisi());
        fx->pesan->catatan.clear();
        tolakBaca("dikunci");
        Uji::klik(w, "CmdSinkronisasiTagihan");
        QTRY_COMPARE(fx->pesan->catatan.size(), 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith(kHakTakTerbaca + "Anda belum dapat menambah data Tagihan.\n\n" + alasan("dikunci")),
                 qPrintable(pesan));
        QVERIFY2(!pesan.contains("tidak berhak"), qPrintable(pesan));
    }

    // A single try never waits: a read tried again on its own is refused at once on a held file,
    // even one another copy lets go of soon after, and the window's busy time is back after it.
    void sekali() {
        Uji::waktuTunggu(10000);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
        Uji::PantauTunggu pantau(300, [this] { lain_->lepas(); });
        {
            const Db::TungguBaca coba(fx->db(), Db::TungguBaca::Cara::Sekali);
            QVERIFY(coba.ditolak());
            QCOMPARE(coba.galat(), QString("database is locked"));
        }
        pantau.berhenti();
        QVERIFY(!pantau.panel);
        const Db::TungguBaca biasa(fx->db());
        QVERIFY(!biasa.ditolak());
        QCOMPARE(Db::waktuTunggu(Db::handelSqlite(fx->db())), 10000);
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
