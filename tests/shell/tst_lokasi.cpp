// The location window changes another program's SQLite file only when the user says so, and says
// why a file it was given, or the start found in database.ini, does not open.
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
#include "testsupport/UjiJendela.h"
#include "ui/TungguDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

QByteArray sidik(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Another program's database: one table of its own; wal: in the write-ahead log mode many
// programs use.
void buatFileAsing(const QString& path, bool wal = false) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "asing");
        db.setDatabaseName(path);
        if (!db.open()) qFatal("cannot make the foreign file");
        QSqlQuery q(db);
        if ((wal && !q.exec("PRAGMA journal_mode=WAL")) || !q.exec("CREATE TABLE catatan (isi TEXT)") ||
            !q.exec("INSERT INTO catatan VALUES ('resep')"))
            qFatal("cannot fill the foreign file");
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("asing");
}

// On this thread, file permissions are checked as for an ordinary user (nobody), also when the
// tests run as root, whom no permission stops: a file or folder without rights is then refused as
// it is for the school's staff. The other threads keep theirs.
class SebagaiPenggunaBiasa {
public:
    SebagaiPenggunaBiasa() {
        if (geteuid() != 0) return;
        setfsgid(65534);
        setfsuid(65534);
        aktif_ = true;
    }
    ~SebagaiPenggunaBiasa() {
        if (!aktif_) return;
        setfsuid(0);
        setfsgid(0);
    }

private:
    bool aktif_ = false;
};

// Whether this thread may read path now.
bool bisaDibaca(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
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
    // A file that does not open for a reason other than a held file: the start opens the location
    // window and says over it which file it tried and why; "Ok" on such a path says why too before
    // the program starts anew. Nothing is written to the file or to database.ini.
    void sebabTidakTerbuka_data() {
        QTest::addColumn<bool>("diAwal");   // the start, or "Ok" in the location window
        QTest::addColumn<QString>("jenis");  // what stands at the path
        QTest::addColumn<QString>("alasan");
        const QList<std::pair<const char*, const char*>> jenis{
            {"hilang", "File database tidak ditemukan di lokasi itu."},
            {"tanpa izin", "File database atau folder tempatnya tidak dapat dibuka:"},
            {"folder tanpa izin", "Folder tempat file database itu tidak boleh dibuka"},
            {"bukan database", "File database rusak atau bukan file database:"},
            {"rusak", "File database rusak atau bukan file database:"},
            {"folder", "Lokasi itu adalah sebuah folder, bukan file database."},
        };
        for (bool diAwal : {true, false})
            for (const auto& [j, alasan] : jenis)
                QTest::addRow("%s: %s", diAwal ? "mulai" : "ok", j) << diAwal << QString(j) << QString(alasan);
    }

    void sebabTidakTerbuka() {
        QFETCH(bool, diAwal);
        QFETCH(QString, jenis);
        QFETCH(QString, alasan);
        Fixture f;
        f.tambahUser("Ani", "a");
        Db::tutupKoneksi();
        // Others may look into the program folder, as into a school's shared folder.
        QVERIFY(QFile::setPermissions(f.folder(), QFile::permissions(f.folder()) | QFile::ReadOther |
                                                     QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
        QString path = f.path("sekolah.db");
        if (jenis == "hilang") {
            path = f.path("pindah/sekolah.db");
        } else if (jenis == "tanpa izin") {
            QVERIFY(QFile::copy(f.dbPath, path));
            QVERIFY(QFile::setPermissions(path, {}));
        } else if (jenis == "folder tanpa izin") {
            QVERIFY(QDir(f.folder()).mkdir("tertutup"));
            path = f.path("tertutup/sekolah.db");
            QVERIFY(QFile::copy(f.dbPath, path));
            QVERIFY(QFile::setPermissions(f.path("tertutup"), {}));
        } else if (jenis == "bukan database") {
            QFile t(path);
            QVERIFY(t.open(QIODevice::WriteOnly));
            t.write("bukan database sama sekali, hanya teks\n");
        } else if (jenis == "rusak") {
            QVERIFY(QFile::copy(f.dbPath, path));
            QFile t(path);
            QVERIFY(t.open(QIODevice::ReadWrite));
            t.write(QByteArray(100, 'x'));  // the header is gone
        } else if (jenis == "folder") {
            QVERIFY(QDir(f.folder()).mkdir("sekolah.db"));
        }
        App::state().LokasiDatabase = diAwal ? path : f.dbPath;
        QVERIFY(Db::SimpanLokasiDatabase());
        const QByteArray iniLama = sidik(Db::pathDatabaseIni());
        const QByteArray isiLama = sidik(path);

        {
            const SebagaiPenggunaBiasa biasa;
            if (jenis.contains("izin") && bisaDibaca(path)) QSKIP("this machine reads a file without permission");
            if (diAwal) {
                Aaaa::CekKoneksiAwal();
            } else {
                auto* lokasi = new FrmLokasiDatabase;
                lokasi->muat();
                lokasi->show();
                lokasi->findChild<QLineEdit*>("TxtLokasi")->setText(path);
                Uji::klik(lokasi, "CmdOK");
            }
        }
        QFile::setPermissions(f.path("tertutup"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(f.pesan->catatan.size(), 1);
        const Pesan::Catatan& c = f.pesan->catatan.first();
        const QString kepala = "Database tidak dapat dibuka:\n" + path + "\n\n";
        if (diAwal) {
            QVERIFY2(c.teks.startsWith(kepala) && c.teks.contains("Pilih lokasi database yang benar"), qPrintable(c.teks));
            QCOMPARE(c.judul, QString("Lokasi Database"));
            auto* lokasi = Uji::jendela<FrmLokasiDatabase>();
            QVERIFY(lokasi && lokasi->isVisible());
            QCOMPARE(lokasi->findChild<QLineEdit*>("TxtLokasi")->text(), path);
            QCOMPARE(f.shell->ulang, 0);
            QCOMPARE(f.shell->berakhir, 0);
        } else {
            QVERIFY2(c.teks.startsWith("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         "
                                       "\n\n" +
                                       kepala),
                     qPrintable(c.teks));
            QCOMPARE(c.judul, QString("Koneksi Gagal"));
            QCOMPARE(f.shell->ulang, 1);
            QCOMPARE(f.shell->berakhir, 1);
            QCOMPARE(App::state().LokasiDatabase, f.dbPath);
        }
        QVERIFY2(c.teks.contains(alasan) && !c.teks.contains("Database sedang dipakai"), qPrintable(c.teks));
        QVERIFY(!Uji::jendela<frmLogin>());
        QVERIFY(!Db::koneksi().isOpen());
        QCOMPARE(sidik(Db::pathDatabaseIni()), iniLama);
        QCOMPARE(sidik(path), isiLama);
        QCOMPARE(QFileInfo(path).isFile(), jenis != "hilang" && jenis != "folder");
    }

    // A file that opens but is not this program's database yet (empty, as a failed copy or a sync
    // leaves it; another program's): the start leaves it as it is, with no journal beside it, and
    // opens the location window, which tells once which file and why. "Ok" on the same file then
    // decides as for any file the user picks: an empty one becomes the database, another
    // program's only after its question.
    void mulaiFileBukanMilikProgram_data() {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("alasan");
        QTest::addColumn<bool>("ditanya");  // "Ok" asks before the file becomes the database
        QTest::addColumn<bool>("ya");       // the answer
        QTest::newRow("kosong, Ok") << "kosong" << "File database itu kosong" << false << true;
        QTest::newRow("program lain, Ok lalu No") << "asing" << "berisi tabel program lain" << true << false;
        QTest::newRow("program lain, Ok lalu Yes") << "asing" << "berisi tabel program lain" << true << true;
        QTest::newRow("program lain (WAL), Ok lalu No") << "asing wal" << "berisi tabel program lain" << true << false;
    }

    void mulaiFileBukanMilikProgram() {
        QFETCH(QString, jenis);
        QFETCH(QString, alasan);
        QFETCH(bool, ditanya);
        QFETCH(bool, ya);
        Fixture f(false);
        const QString path = f.path("sekolah.db");
        if (jenis == "kosong") {
            QFile t(path);
            QVERIFY(t.open(QIODevice::WriteOnly));
        } else {
            buatFileAsing(path, jenis == "asing wal");
        }
        App::state().LokasiDatabase = path;
        QVERIFY(Db::SimpanLokasiDatabase());
        App::state().LokasiDatabase.clear();
        const QByteArray iniLama = sidik(Db::pathDatabaseIni());
        const QByteArray isiLama = sidik(path);
        const qint64 ukuranLama = QFileInfo(path).size();
        const QStringList fileLama = QDir(f.folder()).entryList(QDir::Files | QDir::Hidden);

        Aaaa::MulaiProgram();

        QCOMPARE(QFileInfo(path).size(), ukuranLama);
        QCOMPARE(sidik(path), isiLama);
        QCOMPARE(QDir(f.folder()).entryList(QDir::Files | QDir::Hidden), fileLama);  // no journal left
        QCOMPARE(sidik(Db::pathDatabaseIni()), iniLama);
        QVERIFY(!Db::koneksi().isOpen());
        QVERIFY(!Uji::jendela<frmLogin>());
        QVERIFY(!FrmUtama::instance());
        QCOMPARE(f.pesan->catatan.size(), 1);
        const Pesan::Catatan& c = f.pesan->catatan.first();
        QVERIFY2(c.teks.startsWith("Database tidak dapat dibuka:\n" + path + "\n\n") && c.teks.contains(alasan) &&
                     c.teks.contains("Pilih lokasi database yang benar"),
                 qPrintable(c.teks));
        QCOMPARE(c.judul, QString("Lokasi Database"));
        auto* lokasi = Uji::jendela<FrmLokasiDatabase>();
        QVERIFY(lokasi && lokasi->isVisible());
        QCOMPARE(lokasi->findChild<QLineEdit*>("TxtLokasi")->text(), path);
        QCOMPARE(f.shell->berakhir, 0);

        if (ditanya && ya) f.pesan->jawab(Pesan::Jawaban::Yes);
        Uji::klik(lokasi, "CmdOK");

        QCOMPARE(f.pesan->catatan.size(), ditanya ? 2 : 1);
        if (ditanya) {
            const Pesan::Catatan& tanya = f.pesan->catatan[1];
            QCOMPARE(tanya.tombol, Pesan::Tombol::YesNo);
            QVERIFY(tanya.teks.contains(path) && tanya.teks.contains("berisi tabel program lain"));
        }
        if (!ya) {
            QCOMPARE(sidik(path), isiLama);
            QCOMPARE(sidik(Db::pathDatabaseIni()), iniLama);
            QVERIFY(lokasi->isVisible());
            QVERIFY(!FrmUtama::instance());
            return;
        }
        QTRY_VERIFY(FrmUtama::instance() && FrmUtama::instance()->isVisible());  // no user yet: no login
        QCOMPARE(Db::periksaIsi(path), Db::IsiDatabase::Program);
        QCOMPARE(App::state().LokasiDatabase, path);
        QCOMPARE(sidik(Db::pathDatabaseIni()),
                 QCryptographicHash::hash((path + "\r\n").toUtf8(), QCryptographicHash::Sha256));
    }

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
