// Every read on the window's thread waits for a file another copy holds with the window
// answering: the question before a deletion, the whole-table counts, the login, and a read that
// a timer makes while another read waits; and the table a lookup list makes as it first opens,
// and what a save makes in a backup put back at the path, while another copy is in the middle of
// a save. Another copy holds the file for a second and a half from a thread of its own, so it lets
// go on time even if the window's thread stood still; the window's thread must never stand still
// for half a second, and the action ends as it would on a free file. "ubah" (an entry opened for a
// change) is the yardstick.
#include "admin/FfDbHapus.h"
#include "core/AppState.h"
#include "core/Hak.h"
#include "core/Koneksi.h"
#include "core/Sandi.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "masterdata/Deskriptor.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/MasterData.h"
#include "platform/DaftarBergaris.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/KunciLatar.h"
#include "testsupport/SandiLama.h"
#include "testsupport/TungguUji.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/FrmKategori.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QtTest>
#include <cstdio>
#include <functional>

using Transaksi::JendelaDaftar;

namespace {

// How long the window's thread may stand still.
constexpr qint64 kJedaBatas = 500;

// What a row does: steps, each begun while the other copy holds the file (a fresh hold per
// step); the action has ended when usai() holds; salah() says what of its result is wrong.
struct Aksi {
    QList<std::function<void()>> langkah;
    std::function<bool()> usai = [] { return true; };
    std::function<QString()> salah = [] { return QString(); };
    bool tulis = false;  // the other copy holds only the write lock, as in the middle of a save
};

JendelaDaftar* bukaJurnal() {
    auto* w = Uji::bukaModul<JendelaDaftar>("Jurnal");
    [&] { QTRY_VERIFY(w->daftar()->jumlahBaris() > 0 && !w->sedangMengisi()); }();
    w->daftar()->pilih(0);
    return w;
}

// The ten counts shown, not the captions the window opens with, nor counts that were refused.
QString salahHitungan(FfDbHapus* w) {
    if (!w) return QStringLiteral("window gone");
    const QString kelas = Uji::anak<QPushButton>(w, "CmdKelas")->text();
    const QString jurnal = Uji::anak<QPushButton>(w, "CmdJurnal")->text();
    if (kelas != "Hapus Seluruh Data Kelas  (2 data)" || jurnal != "Hapus Seluruh Data Jurnal  (1 data)")
        return kelas + " | " + jurnal;
    return {};
}

bool dihitung(const QPointer<FfDbHapus>& w) {
    return w && !Uji::anak<QPushButton>(w.data(), "CmdKelas")->text().startsWith("HAPUS SELURUH");
}

}  // namespace

class TstJedaBaca : public UjiJendela<> {
    Q_OBJECT

    void siapkan() override {
        // A school without users: no rights are read first, so the read measured is the action's own.
        App::state().tanpaLogin = true;
        Db::UnitKerja tx(fx->db());
        fx->exec("INSERT INTO Kelas (Kode, Nama) VALUES ('X-A', 'Sepuluh A'), ('X-B', 'Sepuluh B')");
        fx->exec("INSERT INTO Jurnal (Faktur, Tanggal, Keterangan, Nominal, SiswaKode, SiswaNama, Operator) "
                 "VALUES ('JUR-1', ?, 'Bayar', '1000', 'S1', 'Ani', 'admin')",
                 {Waktu::simpan(QDate::currentDate())});
        QVERIFY(tx.commit());
        Uji::waktuTunggu(10000);
    }

    // Opens what the row's action needs while the file is free and returns the action.
    Aksi siapkanAksi(const QString& nama) {
        Aksi a;
        if (nama == "hapus") {
            JendelaDaftar* w = bukaJurnal();
            a.langkah = {[w] { w->hapus(); }};
            a.salah = [this] {
                // The question lists the row; the default answer (No) keeps it.
                const QStringList t = fx->pesan->teks();
                if (t.size() != 1 || !t[0].startsWith("Apakah anda yakin akan menghapus data berikut:\r\n\r\nJUR-1\r\n"))
                    return t.join(" | ");
                return fx->scalar("SELECT count(*) FROM Jurnal").toInt() == 1 ? QString() : QString("row gone");
            };
        } else if (nama == "hitung") {
            auto w = std::make_shared<QPointer<FfDbHapus>>();
            a.langkah = {[w] {
                *w = new FfDbHapus;
                (*w)->setAttribute(Qt::WA_DeleteOnClose);
                (*w)->show();
            }};
            a.usai = [w] { return dihitung(*w); };
            a.salah = [w] { return salahHitungan(*w); };
        } else if (nama == "hapus seluruh") {
            // The count the confirmation shows is read as the button is pressed.
            auto* w = new FfDbHapus;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            [&] { QTRY_VERIFY(dihitung(w)); }();
            a.langkah = {[w] { Uji::klik(w, "CmdKelas"); }};
            a.salah = [this] {
                const QStringList t = fx->pesan->teks();
                if (t.size() != 1 || !t[0].contains("Kelas sebanyak 2 record ?")) return t.join(" | ");
                return fx->scalar("SELECT count(*) FROM Kelas").toInt() == 2 ? QString() : QString("rows gone");
            };
        } else if (nama == "login") {
            // A user whose password is still the old enciphered one: the login also replaces it.
            fx->tambahUser("Ani", "rahasia");
            fx->exec("UPDATE MasterUser SET Password = ?", {Uji::Encrypt("rahasia")});
            App::state().tanpaLogin = false;
            auto login = std::make_shared<QPointer<frmLogin>>(new frmLogin);
            a.langkah = {[login] {
                             QVERIFY((*login)->muat());
                             (*login)->show();
                         },
                         [login] {
                             Uji::anak<QLineEdit>(login->data(), "TxtPassword")->setText("rahasia");
                             (*login)->CekNamaDanPassword();
                         }};
            a.usai = [] { return FrmUtama::instance() && FrmUtama::instance()->isVisible(); };
            a.salah = [this] {
                if (App::state().UserLogin != "Ani") return QString("not logged in");
                if (!Sandi::adalahHash(fx->scalar("SELECT Password FROM MasterUser").toString()))
                    return QString("old password kept");
                return fx->pesan->teks().join(" | ");
            };
        } else if (nama == "baca dalam baca" || nama == "hitung dalam baca") {
            // While "Ubah" waits for the file, a timer of the program reads on the same connection.
            JendelaDaftar* w = bukaJurnal();
            auto input = std::make_shared<QPointer<QWidget>>();
            auto dalam = std::make_shared<int>(0);  // reads made inside the wait
            auto hitung = std::make_shared<QPointer<FfDbHapus>>();
            auto* timer = new QTimer(w);
            timer->setInterval(20);
            connect(timer, &QTimer::timeout, w, [dalam] {
                if (!Db::sedangMenunggu() || *dalam) return;
                ++*dalam;
                Hak::statusUser(Db::koneksi());
            });
            const bool pembaca = nama == "baca dalam baca";
            a.langkah = {[=] {
                if (pembaca) {
                    timer->start();
                } else {
                    // Its counts come from a timer that ticks while the entry waits.
                    *hitung = new FfDbHapus;
                    (*hitung)->setAttribute(Qt::WA_DeleteOnClose);
                    (*hitung)->show();
                }
                *input = w->ubah();
            }};
            a.usai = [=] { return *input && (pembaca ? *dalam == 1 : dihitung(*hitung)); };
            a.salah = [=, this] {
                if (!pembaca) return salahHitungan(*hitung);
                return fx->pesan->teks().join(" | ");
            };
        } else if (nama == "lookup baru") {
            // A lookup list opened for the first time makes its table: a write, which waits for
            // another copy's save as a save does.
            auto* w = new FrmMasterInput(Master::siswa(), nullptr);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            a.tulis = true;
            a.langkah = {[w] { w->bukaLookup("AaUjiBaru"); }};
            a.usai = [w] { return w->kategori() && w->kategori()->isVisible(); };
            a.salah = [this] {
                if (fx->scalar("SELECT count(*) FROM sqlite_master WHERE name = 'AaUjiBaru'").toInt() != 1)
                    return QString("table not made");
                return fx->pesan->teks().join(" | ");
            };
        } else if (nama == "dikembalikan") {
            // A backup that lacks a table and an index is put back at the path: the next save opens
            // the file again and makes what it lacks while another copy is in the middle of a save.
            const QString cadangan = fx->path("cadangan.db");
            [&] { QVERIFY(QFile::copy(fx->dbPath, cadangan)); }();
            {
                KoneksiLain kopi(cadangan);
                kopi.exec("DROP TABLE Kelas");
                kopi.exec("DROP INDEX ix_Jurnal_SiswaKode");
            }
            [&] { QVERIFY(::rename(QFile::encodeName(cadangan), QFile::encodeName(fx->dbPath)) == 0); }();
            a.tulis = true;
            auto h = std::make_shared<Master::HasilSimpan>();
            a.langkah = {[h] {
                *h = Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "X-C"}, {"Nama", "Sepuluh C"}});
            }};
            a.salah = [this, h] {
                if (!h->ok) return h->pesan;
                if (fx->scalar("SELECT count(*) FROM sqlite_master WHERE name IN ('Kelas', 'ix_Jurnal_SiswaKode')").toInt() != 2)
                    return QString("table or index not made");
                if (fx->scalar("SELECT group_concat(Kode) FROM Kelas").toString() != "X-C") return QString("not stored once");
                const QStringList t = fx->pesan->teks();
                if (t.size() != 1 || !t[0].contains("Koneksi ke database dibuka kembali")) return t.join(" | ");
                return QString();
            };
        } else {
            JendelaDaftar* w = bukaJurnal();
            auto input = std::make_shared<QPointer<QWidget>>();
            a.langkah = {[=] { *input = w->ubah(); }};
            a.usai = [=] { return !input->isNull(); };
            a.salah = [this] { return fx->pesan->teks().join(" | "); };
        }
        return a;
    }

private slots:
    void jeda_data() {
        QTest::addColumn<QString>("aksi");
        for (const char* a : {"hapus", "hitung", "hapus seluruh", "login", "baca dalam baca", "hitung dalam baca", "lookup baru",
                              "dikembalikan", "ubah"})
            QTest::newRow(a) << QString(a);
    }

    void jeda() {
        QFETCH(QString, aksi);
        Aksi a = siapkanAksi(aksi);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));

        Uji::PantauTunggu pantau(0, {});
        for (const auto& langkah : a.langkah) {
            KunciLatar lain(fx->dbPath, 1500, a.tulis);
            lain.start();
            QTRY_VERIFY(lain.memegang() || lain.selesai());
            QVERIFY2(lain.memegang(), qPrintable(lain.galat()));
            langkah();
            QTRY_VERIFY_WITH_TIMEOUT(lain.selesai(), 15000);
            QVERIFY2(lain.galat().isEmpty(), qPrintable(lain.galat()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(a.usai(), 15000);
        // One more tick, so a stand-still that ended the action is counted too.
        const int detak = pantau.detak;
        QTRY_VERIFY(pantau.detak > detak);
        pantau.berhenti();

        QVERIFY2(pantau.jedaTerlama < kJedaBatas, qPrintable(QString::number(pantau.jedaTerlama)));
        const QString salah = a.salah();
        QVERIFY2(salah.isEmpty(), qPrintable(salah));
    }

    // The panel stands over the window whose read waits, though another window is the active one
    // (where no window manager activates a new window): the whole-table deletion window reads its
    // counts while the main window is active. Every other window shown takes no input meanwhile
    // either, and says so.
    void panelDiJendelaYangMenunggu() {
        auto* utama = new QWidget;
        utama->setAttribute(Qt::WA_DeleteOnClose);
        utama->resize(640, 480);
        utama->show();
        // Held past the counts' first read, half a second after the window shows, for over a second.
        KunciLatar lain(fx->dbPath, 2500);
        lain.start();
        QTRY_VERIFY(lain.memegang() || lain.selesai());
        QVERIFY2(lain.memegang(), qPrintable(lain.galat()));
        QPointer<FfDbHapus> hapus = new FfDbHapus;
        hapus->setAttribute(Qt::WA_DeleteOnClose);
        hapus->show();
        utama->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(utama));

        QSet<QWidget*> panel;
        Uji::PantauTunggu pantau(0, {}, [&](int) {
            for (QWidget* w : Uji::jendelaPanelTunggu()) panel.insert(w);
        });
        QTRY_VERIFY_WITH_TIMEOUT(dihitung(hapus), 15000);
        pantau.berhenti();
        QCOMPARE(panel, (QSet<QWidget*>{hapus.data(), utama}));
        QVERIFY(!Uji::panelTunggu());
        const QString salah = salahHitungan(hapus);
        QVERIFY2(salah.isEmpty(), qPrintable(salah));
    }
};

QTEST_MAIN(TstJedaBaca)
#include "tst_jeda_baca.moc"
