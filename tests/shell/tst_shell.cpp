/*
 * Drives the program's start, its database location window, its login window and its main window
 * through their public calls and simulated clicks. Each test then checks what these leave behind:
 * the database ini file, the messages and file dialogs the fixture records, the shell's restart
 * and end counters, and the windows that are open. The class runs with Uji::TanpaFixture, so every
 * test builds its own Fixture and no state carries from one test to the next. Each slot ending in
 * _data fills the rows that QtTest feeds to its namesake.
 */
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "platform/Ribbon.h"
#include "shell/Aaaa.h"
#include "shell/FrmLokasiDatabase.h"
#include "shell/FrmMuka.h"
#include "shell/FrmUtama.h"
#include "shell/Judul.h"
#include "shell/frmLogin.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {
// Overwrites the file with the given bytes. If the file cannot be opened, qFatal ends the whole
// run, so no test goes on to check a file that was never written.
void tulis(const QString& path, const QByteArray& isi) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    f.write(isi);
}

using Uji::jendela;
}  // namespace

class TestShell : public UjiJendela<Uji::TanpaFixture> {
    Q_OBJECT
private slots:
    void startWithoutIniAsksForLocation();
    void locationWindow_data();
    void locationWindow();
    void locationBrowse();
    void startWithUsersShowsLogin();
    void loginChecks_data();
    void loginChecks();
    void ribbonFollowsRights_data();
    void ribbonFollowsRights();
    void buttonBringsWindowToFront();
    void everyButtonOpensItsWindow_data();
    void everyButtonOpensItsWindow();
    void title_data();
    void title();
    void frontPage();
    void mainWindowLoadsHeader();
    void closingStartsPrograms();
};

// With Fixture(false) the start is expected to open the location window rather than login, with
// its English title and an empty box.
void TestShell::startWithoutIniAsksForLocation() {
    Fixture f(false);
    Aaaa::MulaiProgram();
    auto* lokasi = jendela<FrmLokasiDatabase>();
    QVERIFY(lokasi);
    QCOMPARE(lokasi->windowTitle(), QString("Select Database Location"));
    QCOMPARE(lokasi->findChild<QLineEdit*>("TxtLokasi")->text(), QString());
}

void TestShell::locationWindow_data() {
    QTest::addColumn<QString>("isian");  // what the box holds: "", "bukan-db", "db", "db-user"
    QTest::newRow("empty box") << "";
    QTest::newRow("not a database") << "bukan-db";
    QTest::newRow("good database without users") << "db";
    QTest::newRow("good database with users") << "db-user";
}

void TestShell::locationWindow() {
    QFETCH(QString, isian);
    Fixture f(false);
    // Seeds the ini with an old path in CRLF form. Once muat runs, the box must show it without
    // the line ending, and the failing rows expect the file unchanged byte for byte.
    tulis(Db::pathDatabaseIni(), "/lama.db\r\n");
    const QString dbPath = f.path("sekolah baru.db");
    QVERIFY(Db::buatDatabaseBaru(dbPath));
    // The user is added through a real connection, which is closed again so that the window must
    // open the database on its own.
    if (isian == "db-user") {
        App::state().LokasiDatabase = dbPath;
        QVERIFY(Db::BukaKoneksi());
        f.tambahUser("Ani", "a");
        Db::tutupKoneksi();
    }
    QString teks;
    if (isian == "bukan-db") {
        teks = f.path("catatan.txt");
        tulis(teks, "bukan database sama sekali, hanya teks\n");
    } else if (isian.startsWith("db")) {
        // The spaces around the path must be trimmed before saving: "  …/sekolah baru.db " becomes
        // "…/sekolah baru.db\r\n" in the ini. The space inside the name must be kept.
        teks = "  " + dbPath + " ";
    }
    auto* lokasi = new FrmLokasiDatabase;
    lokasi->muat();
    lokasi->show();
    QCOMPARE(lokasi->findChild<QLineEdit*>("TxtLokasi")->text(), QString("/lama.db"));
    lokasi->findChild<QLineEdit*>("TxtLokasi")->setText(teks);
    QTest::mouseClick(lokasi->findChild<QPushButton*>("CmdOK"), Qt::LeftButton);

    QFile ini(Db::pathDatabaseIni());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray isiIni = ini.readAll();
    // An empty box only asks for a location, and the ini stays as it was.
    if (isian.isEmpty()) {
        QCOMPARE(f.pesan->terakhir(), QString("Please select the database location"));
        QCOMPARE(isiIni, QByteArray("/lama.db\r\n"));
        delete lokasi;
    } else if (isian == "bukan-db") {
        QCOMPARE(f.pesan->catatan.last().judul, QString("Koneksi Gagal"));
        QCOMPARE(f.shell->ulang, 1);
        QCOMPARE(f.shell->berakhir, 1);
        QCOMPARE(isiIni, QByteArray("/lama.db\r\n"));
        delete lokasi;
    } else {
        QCOMPARE(isiIni, (dbPath + "\r\n").toUtf8());
        QVERIFY(f.pesan->catatan.isEmpty());
        // A database with no users skips login and opens the main window with 11 buttons, the full
        // list in ribbonFollowsRights_data. A database with users stops at login.
        if (isian == "db") {
            QTRY_VERIFY(FrmUtama::instance() && FrmUtama::instance()->isVisible());
            QCOMPARE(FrmUtama::instance()->ribbon()->idTombol().size(), 11);
        } else {
            QVERIFY(jendela<frmLogin>());
            QVERIFY(!FrmUtama::instance());
        }
    }
}

void TestShell::locationBrowse() {
    // "Browse" opens the file dialog in the program folder on database files; a cancel puts back
    // the last choice.
    Fixture f(false);
    auto* lokasi = new FrmLokasiDatabase;
    lokasi->muat();
    auto* box = lokasi->findChild<QLineEdit*>("TxtLokasi");
    const QString dipilih = f.path("sekolah.db");
    // Queues a single answer, so only the first dialog returns a file.
    f.pilihFile->jawab(dipilih);
    QTest::mouseClick(lokasi->findChild<QPushButton*>("CmdCari"), Qt::LeftButton);
    QCOMPARE(box->text(), dipilih);
    QCOMPARE(f.pilihFile->catatan.size(), 1);
    QCOMPARE(f.pilihFile->catatan[0].folder, f.folder());
    QVERIFY(f.pilihFile->catatan[0].filter.startsWith("File database (*.db "));
    // The second dialog has no answer queued. The box then shows the path picked before, not the
    // typed text.
    box->setText("diketik");
    QTest::mouseClick(lokasi->findChild<QPushButton*>("CmdCari"), Qt::LeftButton);
    QCOMPARE(box->text(), dipilih);
    delete lokasi;
}

// The location is saved and the connection closed, so MulaiProgram must read the saved location
// and connect by itself. Budi, the second user added, is the one preselected.
void TestShell::startWithUsersShowsLogin() {
    Fixture f;
    f.tambahUser("Ani", "a");
    f.tambahUser("Budi", "b");
    Db::SimpanLokasiDatabase();
    Db::tutupKoneksi();
    Aaaa::MulaiProgram();
    auto* login = jendela<frmLogin>();
    QVERIFY(login);
    auto* nama = login->findChild<QComboBox*>("TxtNama");
    QCOMPARE(nama->count(), 2);
    QCOMPARE(nama->currentText(), QString("Budi"));
    QVERIFY(!FrmUtama::instance());
}

void TestShell::loginChecks_data() {
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("pesan");
    // The expected messages keep their padding spaces because they are compared exactly. A name of
    // spaces counts as blank.
    QTest::newRow("blank name") << "   " << "x" << "        Isikan Username Anda         ";
    QTest::newRow("wrong password") << "Ani" << "salah" << "         Kombinasi Nama dan Password Salah        ";
    QTest::newRow("unknown name") << "Siapa" << "a" << "         Kombinasi Nama dan Password Salah        ";
    // Quotes in the name and password must still log in, so both reach the query as data and not
    // as SQL text.
    QTest::newRow("apostrophe") << "D'Ari" << "x'y" << "";
    QTest::newRow("other case") << "ANI" << "a" << "";
}

void TestShell::loginChecks() {
    QFETCH(QString, nama);
    QFETCH(QString, password);
    QFETCH(QString, pesan);
    Fixture f;
    f.tambahUser("Ani", "a");
    f.tambahUser("D'Ari", "x'y");
    auto* login = new frmLogin;
    QVERIFY(login->muat());
    login->show();
    login->findChild<QComboBox*>("TxtNama")->setEditText(nama);
    auto* pw = login->findChild<QLineEdit*>("TxtPassword");
    pw->setText(password);
    QTest::keyClick(pw, Qt::Key_Return);
    if (pesan.isEmpty()) {
        QVERIFY(f.pesan->catatan.isEmpty());
        QVERIFY(FrmUtama::instance());
        // "ANI" logs in, and the login name is stored in the database's spelling, "Ani".
        QCOMPARE(App::state().UserLogin, nama == "ANI" ? QString("Ani") : nama);
        QCOMPARE(App::state().KodeLogin, App::state().UserLogin);
    } else {
        QCOMPARE(f.pesan->terakhir(), pesan);
        QVERIFY(!FrmUtama::instance());
        // After a failed login the password box keeps what was typed.
        QCOMPARE(pw->text(), password);
    }
}

void TestShell::ribbonFollowsRights_data() {
    // tanpa names a MasterUser column, which is set to '0' for every user. The column "Pengaturan"
    // hides the button with the id "pengaturan", so column and id differ in case.
    QTest::addColumn<QString>("hak");       // value of every right
    QTest::addColumn<QString>("tanpa");     // one right set to 0
    QTest::addColumn<QStringList>("tombol");
    const QStringList semua{"Kelas", "Siswa", "Akun", "AkunTagihan", "TambahSaldo", "TarikSaldo",
                            "Tagihan", "Pembayaran", "Jurnal", "CashFlow", "pengaturan"};
    QTest::newRow("every right") << "1" << "" << semua;
    QStringList tanpaJurnal = semua;
    tanpaJurnal.removeAll("Jurnal");
    QTest::newRow("no Jurnal") << "1" << "Jurnal" << tanpaJurnal;
    QStringList tanpaSetting = semua;
    tanpaSetting.removeAll("pengaturan");
    QTest::newRow("no settings") << "1" << "Pengaturan" << tanpaSetting;
    QTest::newRow("nothing ticked") << "0" << "" << QStringList();
}

void TestShell::ribbonFollowsRights() {
    QFETCH(QString, hak);
    QFETCH(QString, tanpa);
    QFETCH(QStringList, tombol);
    Fixture f;
    f.tambahUser("Ani", "a", hak);
    if (!tanpa.isEmpty()) f.exec(QString("UPDATE MasterUser SET %1 = '0'").arg(tanpa));
    App::state().UserLogin = "Ani";
    App::state().KodeLogin = "Ani";
    frmLogin::bukaUtama();
    QCOMPARE(FrmUtama::instance()->ribbon()->idTombol(), tombol);
    // A module without its button does not open by its id either.
    FrmUtama::instance()->bukaAnak("Jurnal");
    QCOMPARE(FrmUtama::instance()->anak("Jurnal") != nullptr, tombol.contains("Jurnal"));
    // Checked for every row, so all five group captions stay even when no button is left.
    QCOMPARE(FrmUtama::instance()->ribbon()->judulGrup(),
             QStringList({"MASTER", "TABUNGAN", "PEMBAYARAN", "LAPORAN", "PENGATURAN"}));
}

void TestShell::buttonBringsWindowToFront() {
    Fixture f;
    frmLogin::bukaUtama();
    FrmUtama* u = FrmUtama::instance();
    QVERIFY(u);
    u->ribbon()->tombol("Akun")->click();
    QWidget* akun = u->anak("Akun");
    QVERIFY(akun);
    QCOMPARE(akun->objectName(), QString("AeAkun"));
    u->fokusMuka();
    // fokusMuka makes the front page the active subwindow, so the next click has to bring Akun
    // back to the front.
    QVERIFY(u->mdi()->activeSubWindow()->widget()->objectName() == "FrmMuka");
    u->ribbon()->tombol("Akun")->click();
    QCOMPARE(u->anak("Akun"), akun);  // the same window, not loaded again
    QCOMPARE(u->mdi()->activeSubWindow()->widget(), akun);
    QVERIFY(u->mdi()->activeSubWindow()->isMaximized());
    u->bukaAnak("akun");  // ids are compared exactly
    // Two subwindows, the front page and Akun: the lowercase id opened nothing.
    QCOMPARE(u->mdi()->subWindowList().size(), 2);
    // "Tutup" goes back to the front page and closes the window.
    QTest::mouseClick(akun->findChild<QPushButton*>("CmdKeluar"), Qt::LeftButton);
    QTRY_VERIFY(!u->anak("Akun"));
    QCOMPARE(u->mdi()->activeSubWindow()->widget()->objectName(), QString("FrmMuka"));
}

void TestShell::everyButtonOpensItsWindow_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("judul");   // the button's caption
    QTest::addColumn<int>("gambar");      // its picture
    QTest::addColumn<QString>("grup");    // the caption of its group
    QTest::addColumn<QString>("jendela"); // objectName of the window it opens
    QTest::newRow("Kelas") << "Kelas" << "Kelas" << 43 << "MASTER" << "AaKelas";
    QTest::newRow("Siswa") << "Siswa" << "Siswa" << 27 << "MASTER" << "AaSiswa";
    QTest::newRow("Akun") << "Akun" << "Akun" << 38 << "MASTER" << "AeAkun";
    QTest::newRow("AkunTagihan") << "AkunTagihan" << "AkunTagihan" << 13 << "MASTER" << "AfAkunTagihan";
    QTest::newRow("TambahSaldo") << "TambahSaldo" << "TambahSaldo" << 31 << "TABUNGAN" << "BeTambahSaldo";
    QTest::newRow("TarikSaldo") << "TarikSaldo" << "TarikSaldo" << 32 << "TABUNGAN" << "BfTarikSaldo";
    QTest::newRow("Tagihan") << "Tagihan" << "Tagihan" << 14 << "PEMBAYARAN" << "BgTagihan";
    QTest::newRow("Pembayaran") << "Pembayaran" << "Pembayaran" << 44 << "PEMBAYARAN" << "BhPembayaran";
    QTest::newRow("Jurnal") << "Jurnal" << "Jurnal" << 45 << "LAPORAN" << "BlJurnal";
    QTest::newRow("CashFlow") << "CashFlow" << "CashFlow" << 46 << "LAPORAN" << "BmCashFlow";
    // The only row whose caption differs from its id.
    QTest::newRow("pengaturan") << "pengaturan" << "PENGATURAN" << 20 << "PENGATURAN" << "FfPengaturan";
}

void TestShell::everyButtonOpensItsWindow() {
    QFETCH(QString, id);
    QFETCH(QString, judul);
    QFETCH(int, gambar);
    QFETCH(QString, grup);
    QFETCH(QString, jendela);
    Fixture f;
    frmLogin::bukaUtama();
    FrmUtama* u = FrmUtama::instance();
    QToolButton* b = u->ribbon()->tombol(id);
    QVERIFY(b);
    QCOMPARE(b->text(), judul);
    // The icons are compared by rendering both at 32 pixels, since QIcon itself cannot be compared
    // for equality.
    QCOMPARE(b->icon().pixmap(32).toImage(), Ribbon::gambar(gambar).pixmap(32).toImage());
    // The button stands in its group, over the group's caption.
    auto* labelGrup = b->parentWidget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(labelGrup);
    QCOMPARE(labelGrup->text(), grup);
    b->click();
    QWidget* w = u->anak(id);
    QVERIFY(w);
    QCOMPARE(w->objectName(), jendela);
    QCOMPARE(u->mdi()->activeSubWindow()->widget(), w);
    // Saves a picture of the main window with this button's window open. The test checks only that
    // a file path came back.
    QVERIFY(!Uji::simpanGambar(u, "utama-" + id).isEmpty());
}

void TestShell::title_data() {
    QTest::addColumn<QString>("titleBar");   // null: no row
    QTest::addColumn<QByteArray>("judulIni");  // empty: no file
    QTest::addColumn<QString>("judul");
    // A TitleBar row wins over Judul.ini. Text shorter than three characters falls back to
    // "Arkavena", from either source. Judul.ini lines are joined with a space after each, so "SD
    // Negeri\r\nKota\r\n" gives "SD Negeri Kota ".
    QTest::newRow("nothing") << QString() << QByteArray() << "Arkavena";
    QTest::newRow("title row") << "SMP Harapan" << QByteArray("Dari File") << "SMP Harapan";
    QTest::newRow("title row of two characters") << "AB" << QByteArray() << "Arkavena";
    QTest::newRow("Judul.ini three letters") << QString() << QByteArray("abc\r\n") << "abc ";
    QTest::newRow("Judul.ini two letters") << QString() << QByteArray("ab\r\n") << "Arkavena";
    QTest::newRow("Judul.ini two lines") << QString() << QByteArray("SD Negeri\r\nKota\r\n") << "SD Negeri Kota ";
}

void TestShell::title() {
    QFETCH(QString, titleBar);
    QFETCH(QByteArray, judulIni);
    QFETCH(QString, judul);
    Fixture f;
    const QString lama = QDir::currentPath();
    // Judul::hitung finds Judul.ini in the current directory. The old directory is restored before
    // QCOMPARE, which returns early on failure, so the change never outlives the test.
    QDir::setCurrent(f.folder());
    if (!judulIni.isEmpty()) tulis(f.path("Judul.ini"), judulIni);
    if (!titleBar.isNull()) f.exec("INSERT INTO Pengaturan (Kode, Jenis, Nilai01) VALUES ('T', 'TitleBar', ?)", {titleBar});
    const QString hasil = Judul::hitung();
    QDir::setCurrent(lama);
    QCOMPARE(hasil, judul);
}

void TestShell::frontPage() {
    Fixture f;
    frmLogin::bukaUtama();
    auto* muka = FrmUtama::instance()->findChild<FrmMuka*>();
    QVERIFY(muka);
    // No red before the wallpaper exists, so the later red can only come from the picture.
    QVERIFY(!Uji::adaWarna(muka, Qt::red));
    QCOMPARE(muka->findChild<QLabel*>("TxtJudul")->text(), QString("Arkavena"));
    QCOMPARE(FrmUtama::instance()->windowTitle(), QString("Arkavena"));
    auto* jam = muka->findChild<QLabel*>("LblLihatSekarang");
    // The clock label starts hidden and is shown later, so QTRY keeps polling until it appears
    // with today's date in dd-MM-yyyy form.
    QVERIFY(jam->isHidden());
    QTRY_VERIFY(!jam->isHidden());
    QVERIFY(jam->text().contains(QDate::currentDate().toString("dd-MM-yyyy")));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    // An 8 by 8 solid red picture is saved as wallpaper.jpg in the fixture folder, and
    // AturBackground then has to draw it.
    QVERIFY(img.save(f.path("wallpaper.jpg")));
    muka->AturBackground();
    QVERIFY(Uji::adaWarna(muka, Qt::red));  // the picture is drawn
}

void TestShell::mainWindowLoadsHeader() {
    Fixture f;
    f.exec("INSERT INTO Pengaturan (Kode, Nilai01, Nilai03, Nilai13) VALUES ('Header', 'SMP Harapan', 'Jl. Mawar 3', 'Terima kasih')");
    // Empty before bukaUtama, so the values after it must come from reading the 'Header' row, with
    // Nilai01, Nilai03 and Nilai13 going to Header01, Header03 and Header13.
    QCOMPARE(App::state().Header01, QString());
    frmLogin::bukaUtama();
    QCOMPARE(App::state().Header01, QString("SMP Harapan"));
    QCOMPARE(App::state().Header03, QString("Jl. Mawar 3"));
    QCOMPARE(App::state().Header13, QString("Terima kasih"));
}

void TestShell::closingStartsPrograms() {
    Fixture f;
    // The blank line is skipped, so closing the main window starts the three named programs in
    // file order.
    tulis(f.path("ProgramTutup.txt"), "satu\ndua\n\ntiga\n");
    frmLogin::bukaUtama();
    FrmUtama::instance()->close();
    QCOMPARE(f.shell->dijalankan, QStringList({"satu", "dua", "tiga"}));
    // "Keluar" on the login window starts the first two only and ends the program.
    f.shell->dijalankan.clear();
    // Gives the login window a user to list before muat, so it opens normally.
    f.tambahUser("Ani", "a");
    auto* login = new frmLogin;
    login->muat();
    QTest::mouseClick(login->findChild<QPushButton*>("CmdBatal"), Qt::LeftButton);
    QCOMPARE(f.shell->dijalankan, QStringList({"satu", "dua"}));
    QCOMPARE(f.shell->berakhir, 1);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
