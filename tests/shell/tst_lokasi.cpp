// The location window changes another program's SQLite file only when the user says so.
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "shell/FrmLokasiDatabase.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"
#include "ui/TungguDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

namespace {

QByteArray sidik(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Another program's database: one table of its own.
void buatFileAsing(const QString& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "asing");
        db.setDatabaseName(path);
        if (!db.open()) qFatal("cannot make the foreign file");
        QSqlQuery q(db);
        if (!q.exec("CREATE TABLE catatan (isi TEXT)") || !q.exec("INSERT INTO catatan VALUES ('resep')"))
            qFatal("cannot fill the foreign file");
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("asing");
}

}  // namespace

class TstLokasi : public UjiJendela<Uji::TanpaFixture> {
    Q_OBJECT
    int batasSemula_ = Db::waktuTungguBuka();

    void bereskan() override {
        Db::aturWaktuTungguBuka(batasSemula_);
        Jendela::pasangTungguDatabase();
    }

private slots:
    void isiFile_data() {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<int>("isi");
        QTest::newRow("new empty database") << "kosong" << int(Db::IsiDatabase::Kosong);
        QTest::newRow("this program's database") << "program" << int(Db::IsiDatabase::Program);
        QTest::newRow("another program's database") << "asing" << int(Db::IsiDatabase::Asing);
        QTest::newRow("not a database") << "teks" << int(Db::IsiDatabase::TidakTerbaca);
        QTest::newRow("missing file") << "hilang" << int(Db::IsiDatabase::TidakTerbaca);
    }

    void isiFile() {
        QFETCH(QString, jenis);
        QFETCH(int, isi);
        Fixture f(false);
        const QString path = f.path("pilihan.db");
        if (jenis == "program") QVERIFY(Db::buatDatabaseBaru(path));
        if (jenis == "asing") buatFileAsing(path);
        if (jenis == "kosong" || jenis == "teks") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (jenis == "teks") file.write("bukan database sama sekali, hanya teks\n");
        }
        const QByteArray sebelum = sidik(path);
        QCOMPARE(int(Db::periksaIsi(path)), isi);
        QCOMPARE(sidik(path), sebelum);  // looking writes nothing
        QCOMPARE(QFile::exists(path), jenis != "hilang");
    }

    void fileAsing_data() {
        QTest::addColumn<bool>("ya");
        QTest::newRow("No leaves the file alone") << false;
        QTest::newRow("Yes makes it this program's database") << true;
    }

    void fileAsing() {
        QFETCH(bool, ya);
        Fixture f(false);
        QVERIFY(Db::SimpanLokasiDatabase());  // database.ini as it was: empty
        const QByteArray iniLama = sidik(Db::pathDatabaseIni());
        const QString path = f.path("resep.sqlite");
        buatFileAsing(path);
        const QByteArray sebelum = sidik(path);

        auto* lokasi = new FrmLokasiDatabase;
        lokasi->muat();
        lokasi->show();
        lokasi->findChild<QLineEdit*>("TxtLokasi")->setText(path);
        if (ya) f.pesan->jawab(Pesan::Jawaban::Yes);
        Uji::klik(lokasi, "CmdOK");

        QCOMPARE(f.pesan->catatan.size(), 1);
        const Pesan::Catatan& c = f.pesan->catatan[0];
        QCOMPARE(c.tombol, Pesan::Tombol::YesNo);
        QCOMPARE(c.bawaan, Pesan::Jawaban::No);
        QVERIFY(c.teks.contains(path));
        QVERIFY(c.teks.contains("bukan database program ini"));
        if (!ya) {
            QCOMPARE(sidik(path), sebelum);
            QCOMPARE(sidik(Db::pathDatabaseIni()), iniLama);
            QVERIFY(lokasi->isVisible());  // the user may choose another file
            QCOMPARE(f.shell->berakhir, 0);
            return;
        }
        QTRY_VERIFY(FrmUtama::instance() && FrmUtama::instance()->isVisible());
        QCOMPARE(Db::periksaIsi(path), Db::IsiDatabase::Program);
        QCOMPARE(App::state().LokasiDatabase, path);
    }

    // A file another copy holds is the right file, not yet free: "Ok" waits for it once, tells
    // why it could not be opened, and leaves the window to try again; the program is not started
    // anew and database.ini keeps the old path. "Ok" once the file is free goes on to the login.
    void fileDipegang() {
        Fixture f;
        f.tambahUser("Ani", "a");
        App::state().LokasiDatabase = f.path("lama.db");  // the stored path: gone
        QVERIFY(Db::SimpanLokasiDatabase());
        Db::tutupKoneksi();
        const QByteArray iniLama = sidik(Db::pathDatabaseIni());
        Db::aturWaktuTungguBuka(30);
        int tunggu = 0;
        Db::pasangCaraMenunggu([&tunggu](const std::function<bool()>& selesai, bool) {
            ++tunggu;
            while (!selesai()) QThread::msleep(5);
        });
        KoneksiLain lain(f.dbPath);
        lain.exec("BEGIN EXCLUSIVE");

        auto* lokasi = new FrmLokasiDatabase;
        lokasi->muat();
        lokasi->show();
        lokasi->findChild<QLineEdit*>("TxtLokasi")->setText(f.dbPath);
        Uji::klik(lokasi, "CmdOK");

        QCOMPARE(tunggu, 1);
        QCOMPARE(f.pesan->catatan.size(), 1);
        const QString pesan = f.pesan->terakhir();
        QVERIFY2(pesan.startsWith("Database tidak dapat dibuka:\n" + f.dbPath) &&
                     pesan.contains("Database sedang dipakai oleh pengguna lain.") &&
                     !pesan.contains("tidak ditemukan"),
                 qPrintable(pesan));
        QVERIFY(lokasi->isVisible());
        QCOMPARE(f.shell->ulang, 0);
        QCOMPARE(f.shell->berakhir, 0);
        QCOMPARE(sidik(Db::pathDatabaseIni()), iniLama);
        QCOMPARE(App::state().LokasiDatabase, f.path("lama.db"));

        lain.exec("ROLLBACK");
        Uji::klik(lokasi, "CmdOK");
        QCOMPARE(f.pesan->catatan.size(), 1);
        QCOMPARE(tunggu, 1);
        QVERIFY(Uji::jendela<frmLogin>());
        QCOMPARE(App::state().LokasiDatabase, f.dbPath);
    }
};

QTEST_MAIN(TstLokasi)
#include "tst_lokasi.moc"
