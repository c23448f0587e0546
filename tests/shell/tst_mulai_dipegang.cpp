// The start while another copy of the program holds the database file: a held file is no wrong
// path. The start waits once per try with a window that says so, tells the cause once and lets
// the user try again or end the program; the location window never opens for it, unless the file
// proves, once free, not to be this program's database.
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "shell/Aaaa.h"
#include "shell/FrmLokasiDatabase.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/TungguUji.h"
#include "testsupport/UjiJendela.h"
#include "ui/TungguDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QThread>
#include <QtTest>
#include <memory>

namespace {
QByteArray sidik(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
}  // namespace

class TstMulaiDipegang : public UjiJendela<> {
    Q_OBJECT
    int batasSemula_ = 0;
    int tunggu_ = 0;
    int tungguDenganJendela_ = 0;  // waits during which a window said that the start waits
    std::unique_ptr<KoneksiLain> lain_;

    void siapkan() override {
        batasSemula_ = Db::waktuTungguBuka();
        Db::aturWaktuTungguBuka(30);
        fx->tambahUser("Ani", "a");
        QVERIFY(Db::SimpanLokasiDatabase());
        Db::tutupKoneksi();
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
    }
    void bereskan() override {
        lain_.reset();
        Db::aturWaktuTungguBuka(batasSemula_);
        Jendela::pasangTungguDatabase();
    }

    // Counts every wait for the file; from the wait numbered lepasPada on, the other copy has let
    // go of the file before the wait tries it.
    void hitungTunggu(int lepasPada) {
        tunggu_ = tungguDenganJendela_ = 0;
        Db::pasangCaraMenunggu([this, lepasPada](const std::function<bool()>& selesai, bool) {
            ++tunggu_;
            if (Uji::panelTunggu()) ++tungguDenganJendela_;
            if (tunggu_ == lepasPada) lain_->exec("ROLLBACK");
            while (!selesai()) QThread::msleep(5);
        });
    }

private slots:
    void mulai_data() {
        QTest::addColumn<QList<Pesan::Jawaban>>("jawaban");  // to "Coba lagi?", in turn
        QTest::addColumn<int>("lepasPada");                  // the wait before which the file is let go; 0: never
        QTest::addColumn<int>("tunggu");                      // waits in all: one per try
        QTest::addColumn<bool>("terbuka");                    // the login window opens; else the program ends
        QTest::newRow("tutup program") << QList<Pesan::Jawaban>{Pesan::Jawaban::No} << 0 << 1 << false;
        QTest::newRow("coba lagi setelah dilepas") << QList<Pesan::Jawaban>{Pesan::Jawaban::Yes} << 2 << 2 << true;
        QTest::newRow("coba lagi masih dipegang, lalu tutup")
            << QList<Pesan::Jawaban>{Pesan::Jawaban::Yes, Pesan::Jawaban::No} << 0 << 2 << false;
    }

    void mulai() {
        QFETCH(QList<Pesan::Jawaban>, jawaban);
        QFETCH(int, lepasPada);
        QFETCH(int, tunggu);
        QFETCH(bool, terbuka);
        for (Pesan::Jawaban j : jawaban) fx->pesan->jawab(j);
        const QByteArray ini = sidik(Db::pathDatabaseIni());
        const QByteArray isi = sidik(fx->dbPath);
        hitungTunggu(lepasPada);

        Aaaa::MulaiProgram();

        QCOMPARE(tunggu_, tunggu);
        QCOMPARE(tungguDenganJendela_, tunggu);
        QVERIFY(!Uji::panelTunggu());  // the waiting window is gone once the wait is over
        // Told once for each try that found the file held, with the cause, and asked.
        QCOMPARE(fx->pesan->catatan.size(), jawaban.size());
        for (const Pesan::Catatan& c : std::as_const(fx->pesan->catatan)) {
            QVERIFY2(c.teks.contains("Database sedang dipakai oleh pengguna lain.") && c.teks.contains("Coba lagi?"),
                     qPrintable(c.teks));
            QVERIFY(c.teks.startsWith("Database tidak dapat dibuka:\n" + fx->dbPath));
            QCOMPARE(c.tombol, Pesan::Tombol::YesNo);
        }
        QVERIFY(!Uji::jendela<FrmLokasiDatabase>());
        QCOMPARE(Uji::jendela<frmLogin>() != nullptr, terbuka);
        QVERIFY(!FrmUtama::instance());
        QCOMPARE(fx->shell->berakhir, terbuka ? 0 : 1);
        QCOMPARE(fx->shell->ulang, 0);
        QCOMPARE(sidik(Db::pathDatabaseIni()), ini);
        if (!terbuka) {
            QVERIFY(!Db::koneksi().isOpen());
            lain_->exec("ROLLBACK");
            QCOMPARE(sidik(fx->dbPath), isi);  // nothing touched
        }
    }

    // A held file that proves to be another program's: the start waits for it as for any held
    // file, then leaves it as it is and opens the location window, which says which file and why.
    void dipegangLaluMilikProgramLain() {
        const QString path = fx->path("resep.sqlite");
        lain_ = std::make_unique<KoneksiLain>(path);
        lain_->exec("CREATE TABLE catatan (isi TEXT)");
        lain_->exec("BEGIN EXCLUSIVE");
        App::state().LokasiDatabase = path;
        QVERIFY(Db::SimpanLokasiDatabase());
        const QByteArray isi = sidik(path);
        hitungTunggu(1);

        Aaaa::MulaiProgram();

        QCOMPARE(tunggu_, 1);
        QCOMPARE(fx->pesan->catatan.size(), 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(
            pesan.startsWith("Database tidak dapat dibuka:\n" + path) && pesan.contains("berisi tabel program lain"),
            qPrintable(pesan));
        QVERIFY(Uji::jendela<FrmLokasiDatabase>());
        QVERIFY(!Uji::jendela<frmLogin>());
        QVERIFY(!FrmUtama::instance());
        QCOMPARE(sidik(path), isi);
    }

    // With the program's own way of waiting, the window that says the start waits stands and the
    // window's thread runs its events meanwhile (here a timer), so it repaints; the file let go
    // during the wait opens the program without a word.
    void jendelaMenjawab() {
        Db::aturWaktuTungguBuka(5000);
        int detakDenganJendela = 0;
        Uji::PantauTunggu pantau(300, [this] { lain_->exec("ROLLBACK"); }, [&](int) {
            if (Uji::panelTunggu()) ++detakDenganJendela;
        });
        Aaaa::MulaiProgram();
        pantau.berhenti();
        QVERIFY(detakDenganJendela > 0);
        QVERIFY(fx->pesan->catatan.isEmpty());
        QVERIFY(Uji::jendela<frmLogin>());
        QVERIFY(!Uji::panelTunggu());
    }
};

QTEST_MAIN(TstMulaiDipegang)
#include "tst_mulai_dipegang.moc"
