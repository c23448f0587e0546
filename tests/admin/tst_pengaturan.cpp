/*
 * A Qt Test suite for the settings window FfPengaturan and the dialogs its buttons open: the
 * header editor, the user editor AaUserInput, the data deletion window and the database location
 * window. Each test finds widgets by object name, clicks them, and checks three things: what the
 * widgets show, what the Fixture's database holds afterwards, and what the Fixture's message
 * recorder caught. Every test body creates its own local Fixture and sets App::state() (headers,
 * KodeLogin, tanpaLogin) before it builds the window or presses a button. Dialogs opened by a
 * click are fetched with Uji::jendela. A QPointer lets a test wait until a saved dialog has
 * deleted itself.
 */
#include "admin/AaUserInput.h"
#include "admin/FfDbHapus.h"
#include "admin/FfPengaturan.h"
#include "admin/FfPengaturanHeader.h"
#include "core/AppState.h"
#include "core/Hak.h"
#include "core/Schema.h"
#include "platform/DaftarBergaris.h"
#include "platform/Ribbon.h"
#include "shell/FrmLokasiDatabase.h"
#include "shell/FrmUtama.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"
#include "ui/Modul.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

class TestPengaturan : public UjiJendela<Uji::TanpaFixture> {
    Q_OBJECT
private slots:
    void opensWithItsPanels();
    void headerDialog();
    void headerSaveFailureKeepsDialog();
    void addUser();
    void editorRefusesDuplicateAndStaysOpen();
    void changeUser();
    void deleteUser_data();
    void deleteUser();
    void usersKeptWhenUnreadable();
    void actionsCheckTheSettingsRight();
    void repairTableTwiceChangesNothing();
    void otherButtons();
    void openedFromTheRibbon();
    void editorUsersGetExactlyTheirRibbon();

private:
    // Looks up a child by object name and defaults to QPushButton, since most lookups here are
    // buttons. When nothing matches, it logs the name and returns null, so the log shows which
    // name was missing.
    template <typename T = QPushButton>
    static T* anak(QWidget* w, const char* nama) {
        T* c = w->findChild<T*>(QLatin1String(nama));
        if (!c) qWarning("missing %s", nama);
        return c;
    }
    // Selects every row whose column 1 equals kode; column 1 is "Kode" per the headers checked in
    // opensWithItsPanels. When no row matches, the selection is left as it was.
    static void pilih(FfPengaturan& w, const QString& kode) {
        auto* lv = anak<DaftarBergaris>(&w, "LV1");
        for (int i = 0; i < lv->jumlahBaris(); ++i)
            if (lv->teks(i, 1) == kode) lv->pilih(i);
    }
};

// Two users and two of the three header lines are prepared first, so the labels and list can be
// checked as the window opens. Header02 is left unset and must show as an empty label.
void TestPengaturan::opensWithItsPanels() {
    Fixture f;
    f.tambahUser("Ani", "a", "1", "Ani");
    f.tambahUser("Budi", "b", "0", " Budi ");
    App::state().Header01 = "SD Harapan";
    App::state().Header03 = "Telp 123";

    // The module registry must yield a maker for "pengaturan" whose widget carries the object name
    // FfPengaturan; unique_ptr deletes that throwaway instance.
    daftarModulAdmin();
    Modul::Pembuat buat = Modul::cari("pengaturan");
    QVERIFY(buat);
    std::unique_ptr<QWidget> dibuat(buat());
    QCOMPARE(dibuat->objectName(), QString("FfPengaturan"));

    FfPengaturan w;
    w.resize(1000, 700);
    w.show();
    QCOMPARE(anak<QLabel>(&w, "TxtJudul")->text(), QString("PENGATURAN"));
    QCOMPARE(anak<QLabel>(&w, "TxtHeader01")->text(), QString("SD Harapan"));
    QCOMPARE(anak<QLabel>(&w, "TxtHeader02")->text(), QString());
    QCOMPARE(anak<QLabel>(&w, "TxtHeader03")->text(), QString("Telp 123"));
    QCOMPARE(anak<QLabel>(&w, "TxtLD")->text(), f.dbPath);
    auto* lv = anak<DaftarBergaris>(&w, "LV1");
    QCOMPARE(lv->kolom(), QStringList({"NO", "Kode", "Nama"}));
    QCOMPARE(lv->jumlahBaris(), 2);
    QCOMPARE(lv->baris(0), QStringList({"1", "Ani", "Ani"}));
    QCOMPARE(lv->baris(1), QStringList({"2", "Budi", "Budi"}));
    // A null frame fails QVERIFY here before any later step uses it.
    for (const char* frame : {"Frame1", "Frame2", "Frame3", "Frame4"}) QVERIFY(anak<QWidget>(&w, frame));
    const QList<std::pair<const char*, const char*>> tombol = {
        {"CmdHeaderUbah", "Ubah"}, {"CmdUserTambah", "Tambah"}, {"CmdUserUbah", "Ubah"},
        {"CmdUserHapus", "Hapus"}, {"CmdLD", "Lokasi Database"}, {"CmdHapusData", "Hapus Data"},
        {"CmdRepairTable", "Repair Table"}, {"CmdKeluar", "Tutup"}};
    // QVERIFY2 passes the button name as the failure message, so a missing button is named before
    // its text is read.
    for (const auto& [nama, teks] : tombol) {
        QVERIFY2(anak(&w, nama), nama);
        QCOMPARE(anak(&w, nama)->text(), QString(teks));
    }
    // "Tutup" sits near the bottom right corner (1600 and 1000 twips in), and stays there.
    QCOMPARE(anak(&w, "CmdKeluar")->pos(), QPoint(1000 - 107, 700 - 67));
    // After shrinking to 900×600 the button must move to (793, 533), keeping the same 107 and 67
    // pixel offsets. QTRY waits because the relayout may arrive in a later event.
    w.resize(900, 600);
    QTRY_COMPARE(anak(&w, "CmdKeluar")->pos(), QPoint(900 - 107, 600 - 67));

    // "Tutup" only has to hide the window here; w is a stack object, so deletion is not checked.
    anak(&w, "CmdKeluar")->click();
    QVERIFY(!w.isVisible());
}

void TestPengaturan::headerDialog() {
    Fixture f;
    // Set before the window opens, so the dialog must show it in TxtHeader11. The check on Nilai11
    // below then shows that saving also stores fields left untouched.
    App::state().Header11 = "Terima kasih";
    FfPengaturan w;
    w.show();
    anak(&w, "CmdHeaderUbah")->click();
    QPointer<FfPengaturanHeader> d = Uji::jendela<FfPengaturanHeader>();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QString("Instansi"));
    QCOMPARE(anak<QLineEdit>(d, "TxtHeader11")->text(), QString("Terima kasih"));
    QCOMPARE(anak<QLineEdit>(d, "TxtHeader01")->maxLength(), 250);
    anak<QLineEdit>(d, "TxtHeader01")->setText("SD Harapan Bangsa");
    anak<QLineEdit>(d, "TxtHeader13")->setText("Salam");
    anak(d, "CmdSimpanEdit")->click();
    // The dialog deletes itself after a successful save; QTRY polls the QPointer until that
    // happens.
    QTRY_VERIFY(d.isNull());
    QVERIFY(f.pesan->catatan.isEmpty());
    QCOMPARE(App::state().Header01, QString("SD Harapan Bangsa"));
    QCOMPARE(App::state().Header13, QString("Salam"));
    QCOMPARE(anak<QLabel>(&w, "TxtHeader01")->text(), QString("SD Harapan Bangsa"));
    QCOMPARE(f.scalar("SELECT Nilai11 FROM Pengaturan WHERE Kode = 'Header'").toString(), QString("Terima kasih"));

    // "Keluar" saves nothing.
    anak(&w, "CmdHeaderUbah")->click();
    // The same QPointer is reused for the second dialog, so the null check after "Keluar" refers
    // to the new one.
    d = Uji::jendela<FfPengaturanHeader>();
    anak<QLineEdit>(d, "TxtHeader01")->setText("lain");
    anak(d, "CmdKeluar")->click();
    QTRY_VERIFY(d.isNull());
    QCOMPARE(App::state().Header01, QString("SD Harapan Bangsa"));
}

void TestPengaturan::headerSaveFailureKeepsDialog() {
    Fixture f;
    FfPengaturan w;
    w.show();
    anak(&w, "CmdHeaderUbah")->click();
    auto* d = Uji::jendela<FfPengaturanHeader>();
    QVERIFY(d);
    // Dropping the table makes the save fail while the dialog is already open.
    f.exec("DROP TABLE Pengaturan");
    anak<QLineEdit>(d, "TxtHeader02")->setText("Jl. Merdeka 1");
    anak(d, "CmdSimpanEdit")->click();
    // Exactly one message is expected, and the dialog must stay open with the typed text.
    // App::state().Header02 must stay empty, so nothing is applied unless it was stored.
    QCOMPARE(f.pesan->catatan.size(), 1);
    QVERIFY2(f.pesan->terakhir().startsWith("Header tidak tersimpan:\n") &&
                 f.pesan->terakhir().endsWith("\n\nIsian tetap seperti yang diketik."),
             qPrintable(f.pesan->terakhir()));
    QVERIFY(d->isVisible());
    QCOMPARE(anak<QLineEdit>(d, "TxtHeader02")->text(), QString("Jl. Merdeka 1"));
    QCOMPARE(App::state().Header02, QString());
}

// In add mode the code field is hidden and only CmdSimpan shows. Every right box starts unticked.
void TestPengaturan::addUser() {
    Fixture f;
    FfPengaturan w;
    w.show();
    anak(&w, "CmdUserTambah")->click();
    QPointer<AaUserInput> d = Uji::jendela<AaUserInput>();
    QVERIFY(d);
    QVERIFY(!d->modeUbah());
    QVERIFY(anak(d, "CmdSimpan")->isVisible());
    QVERIFY(!anak(d, "CmdSimpanEdit")->isVisible());
    QVERIFY(!anak<QLineEdit>(d, "TxtKode")->isVisible());
    QCOMPARE(anak<QLineEdit>(d, "TxtPassword")->echoMode(), QLineEdit::Password);
    // Ten frames with their four boxes, and the settings box: 41 boxes, all unticked.
    for (const QString& m : Schema::modul()) {
        auto* frame = d->findChild<QGroupBox*>("Frame" + m);
        QVERIFY2(frame, qPrintable(m));
        QCOMPARE(frame->title(), m);
        QCOMPARE(frame->findChild<QCheckBox*>(m)->text(), m);
        QCOMPARE(frame->findChild<QCheckBox*>(m + "A")->text(), QString("Tambah"));
        QCOMPARE(frame->findChild<QCheckBox*>(m + "B")->text(), QString("Ubah"));
        QCOMPARE(frame->findChild<QCheckBox*>(m + "C")->text(), QString("Hapus"));
    }
    QCOMPARE(d->findChildren<QCheckBox*>().size(), 41);
    for (QCheckBox* c : d->findChildren<QCheckBox*>()) QVERIFY(!c->isChecked());

    // The name has spaces around it. The list then shows "Citra" as the code but keeps " Citra "
    // as the name. The login check below also accepts the lowercase "citra".
    anak<QLineEdit>(d, "TxtNama")->setText(" Citra ");
    anak<QLineEdit>(d, "TxtPassword")->setText("rahasia");
    for (const char* k : {"Pengaturan", "Siswa", "SiswaB", "CashFlowC"}) anak<QCheckBox>(d, k)->setChecked(true);
    anak(d, "CmdSimpan")->click();
    QTRY_VERIFY(d.isNull());
    QVERIFY(f.pesan->catatan.isEmpty());

    auto* lv = anak<DaftarBergaris>(&w, "LV1");
    QCOMPARE(lv->jumlahBaris(), 1);
    QCOMPARE(lv->baris(0), QStringList({"1", "Citra", " Citra "}));
    const Hak::HasilLogin login = Hak::cekLogin(f.db(), "citra", "rahasia");
    QVERIFY(login.berhasil);
    const Hak::Hak h = Hak::Hak::muat(f.db(), login.kode);
    // Rights are collected in Schema::kolomHak order, so the comparison also fixes that order.
    // Only the four ticked boxes may come back as granted.
    QStringList diberikan;
    for (const QString& k : Schema::kolomHak())
        if (h.boleh(k)) diberikan << k;
    QCOMPARE(diberikan, QStringList({"Pengaturan", "Siswa", "SiswaB", "CashFlowC"}));
}

void TestPengaturan::editorRefusesDuplicateAndStaysOpen() {
    Fixture f;
    f.tambahUser("Ani", "a");
    App::state().KodeLogin = "Ani";
    FfPengaturan w;
    w.show();
    // Two refused inputs. "  ani " trims to "ani", which clashes with the stored "Ani", so the
    // duplicate check ignores both case and spaces. "   " trims to empty and gets "Isikan Nama".
    // The recorder is cleared each pass so size() counts only that pass's message.
    for (const QString& nama : {QString("  ani "), QString("   ")}) {
        f.pesan->catatan.clear();
        anak(&w, "CmdUserTambah")->click();
        auto* d = Uji::jendela<AaUserInput>();
        QVERIFY(d);
        anak<QLineEdit>(d, "TxtNama")->setText(nama);
        anak<QLineEdit>(d, "TxtPassword")->setText("pw");
        anak<QCheckBox>(d, "Kelas")->setChecked(true);
        anak(d, "CmdSimpan")->click();
        QCOMPARE(f.pesan->catatan.size(), 1);
        QCOMPARE(f.pesan->terakhir(), nama.trimmed().isEmpty()
                                          ? QString("Isikan Nama")
                                          : QString("Data pengguna tidak tersimpan:\nNama pengguna \"ani\" sudah "
                                                    "dipakai. Gunakan nama lain.\n\nIsian tetap seperti yang diketik."));
        // After a refusal the dialog stays open with the name, password and ticked box exactly as
        // typed. It is closed by hand before the next pass.
        QVERIFY(d->isVisible());
        QCOMPARE(anak<QLineEdit>(d, "TxtNama")->text(), nama);
        QCOMPARE(anak<QLineEdit>(d, "TxtPassword")->text(), QString("pw"));
        QVERIFY(anak<QCheckBox>(d, "Kelas")->isChecked());
        d->close();
    }
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), 1);
}

// Ani holds only KelasA and Jurnal and has no settings right. Budi, who is logged in, holds it
// ("1") and also ends up with Jurnal set by the UPDATE.
void TestPengaturan::changeUser() {
    Fixture f;
    f.tambahUser("Ani", "lama", "0");
    f.exec("UPDATE MasterUser SET KelasA = '1', Jurnal = '1'");
    f.tambahUser("Budi", "b", "1");
    App::state().KodeLogin = "Budi";
    const QString hashAni = f.scalar("SELECT Password FROM MasterUser WHERE Kode = 'Ani'").toString();
    FfPengaturan w;
    w.show();
    pilih(w, "Ani");
    anak(&w, "CmdUserUbah")->click();
    QPointer<AaUserInput> d = Uji::jendela<AaUserInput>();
    QVERIFY(d);
    QVERIFY(d->modeUbah());
    QVERIFY(!anak(d, "CmdSimpan")->isVisible());
    QVERIFY(anak(d, "CmdSimpanEdit")->isVisible());
    QCOMPARE(anak<QLineEdit>(d, "TxtNama")->text(), QString("Ani"));
    QCOMPARE(anak<QLineEdit>(d, "TxtPassword")->text(), QString());  // never shown
    QCOMPARE(anak<QLineEdit>(d, "TxtKode")->text(), QString("Ani"));
    // In edit mode every box must mirror the stored right: only KelasA and Jurnal are ticked.
    for (const QString& k : Schema::kolomHak())
        QCOMPARE(Uji::anak<QCheckBox>(d, qPrintable(k))->isChecked(), k == "KelasA" || k == "Jurnal");

    // Renaming keeps code "Ani" and the password hash. Login then works by the new name "Anisa"
    // with the old password. Unticking Jurnal stores KelasA||Jurnal as "10", and Budi's Jurnal
    // stays "1", so only the edited row changes.
    anak<QLineEdit>(d, "TxtNama")->setText("Anisa");
    Uji::anak<QCheckBox>(d, "Jurnal")->setChecked(false);
    anak(d, "CmdSimpanEdit")->click();
    QTRY_VERIFY(d.isNull());
    QCOMPARE(anak<DaftarBergaris>(&w, "LV1")->baris(0), QStringList({"1", "Ani", "Anisa"}));
    QCOMPARE(f.scalar("SELECT Password FROM MasterUser WHERE Kode = 'Ani'").toString(), hashAni);
    QVERIFY(Hak::cekLogin(f.db(), "Anisa", "lama").berhasil);
    QCOMPARE(f.scalar("SELECT KelasA || Jurnal FROM MasterUser WHERE Kode = 'Ani'").toString(), QString("10"));
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser WHERE Kode = 'Budi' AND Jurnal = '1'").toInt(), 1);

    // A double click does what "Ubah" does, on the row clicked.
    emit anak<DaftarBergaris>(&w, "LV1")->barisDiklikDua(1);
    d = Uji::jendela<AaUserInput>();
    QVERIFY(d);
    QCOMPARE(anak<QLineEdit>(d, "TxtNama")->text(), QString("Budi"));
}

void TestPengaturan::deleteUser_data() {
    QTest::addColumn<QStringList>("pengaturan");  // Pengaturan of U0, U1, ...; U0 is deleted
    // True when a warning question comes before the delete question; the warning's default answer
    // must be No.
    QTest::addColumn<bool>("peringatan");
    // Answers queued in order; the recorder uses one per message box, so the message count must
    // equal this list's length.
    QTest::addColumn<QList<Pesan::Jawaban>>("jawaban");
    QTest::addColumn<bool>("terhapus");
    using J = Pesan::Jawaban;
    QTest::newRow("plain, Yes") << QStringList{"1", "1"} << false << QList<J>{J::Yes} << true;
    QTest::newRow("plain, No") << QStringList{"1", "1"} << false << QList<J>{J::No} << false;
    // U0 is the only holder of the settings right among two users. Answering No to the warning
    // stops before any delete question is asked.
    QTest::newRow("last holder, warned, No") << QStringList{"1", "0"} << true << QList<J>{J::No} << false;
    QTest::newRow("last holder, warned, Yes, Yes") << QStringList{"1", "0"} << true << QList<J>{J::Yes, J::Yes} << true;
    // U0 is the only user. The warning is passed with Yes, then the delete question is answered
    // No, so nothing is removed.
    QTest::newRow("last user, Yes, No") << QStringList{"1"} << true << QList<J>{J::Yes, J::No} << false;
}

void TestPengaturan::deleteUser() {
    QFETCH(QStringList, pengaturan);
    QFETCH(bool, peringatan);
    QFETCH(QList<Pesan::Jawaban>, jawaban);
    QFETCH(bool, terhapus);
    Fixture f;
    // Users U0, U1, … are added with no settings right, then each gets the value from its row.
    for (int i = 0; i < pengaturan.size(); ++i) {
        f.tambahUser(QString("U%1").arg(i), "x", "0");
        f.exec("UPDATE MasterUser SET Pengaturan = ? WHERE Kode = ?", {pengaturan[i], QString("U%1").arg(i)});
    }
    App::state().KodeLogin = "U0";  // deleting oneself is allowed
    FfPengaturan w;
    w.show();
    anak(&w, "CmdUserHapus")->click();  // nothing chosen: nothing asked
    QVERIFY(f.pesan->catatan.isEmpty());

    pilih(w, "U0");
    // Answers are queued before the click because the recorder answers boxes as they come.
    for (Pesan::Jawaban j : jawaban) f.pesan->jawab(j);
    anak(&w, "CmdUserHapus")->click();
    const auto& c = f.pesan->catatan;
    QCOMPARE(c.size(), jawaban.size());
    if (peringatan) {
        QCOMPARE(c[0].tombol, Pesan::Tombol::YesNo);
        QCOMPARE(c[0].bawaan, Pesan::Jawaban::No);
        // The warning wording depends on the case. With a single user it mentions "tanpa login";
        // otherwise it says no user would be left with the right.
        QVERIFY(c[0].teks.contains(pengaturan.size() == 1 ? "tanpa login" : "tidak ada pengguna"));
    }
    const Pesan::Catatan& hapus = c.last();
    // The last message is the "Hapus" question naming U0 unless the only answer was No to the
    // warning.
    if (!peringatan || jawaban.size() > 1) {
        QCOMPARE(hapus.judul, QString("Hapus"));
        QVERIFY(hapus.teks.contains("U0"));
    }
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser WHERE Kode = 'U0'").toInt(), terhapus ? 0 : 1);
    QCOMPARE(anak<DaftarBergaris>(&w, "LV1")->jumlahBaris(), pengaturan.size() - (terhapus ? 1 : 0));
}

// A refused read of the users (another copy holds the file past the busy time) leaves the list
// as it was: an empty list would say there are no users.
void TestPengaturan::usersKeptWhenUnreadable() {
    Fixture f;
    f.tambahUser("U0", "x", "1");
    f.tambahUser("U1", "x", "1");
    FfPengaturan w;
    w.show();
    auto* lv = anak<DaftarBergaris>(&w, "LV1");
    QCOMPARE(lv->jumlahBaris(), 2);
    // A 20 ms busy time makes the read fail quickly once another connection holds the file
    // exclusively.
    Uji::waktuTunggu(20);
    KoneksiLain lain(f.dbPath);
    lain.exec("BEGIN EXCLUSIVE");
    // The reload is refused, yet both rows, U1 included, must remain.
    w.IsiLV1();
    QCOMPARE(lv->jumlahBaris(), 2);
    QCOMPARE(lv->teks(1, 1), QString("U1"));
}

// Ani is logged in without the settings right while Boss is selected. Every action must refuse
// with the same single message.
void TestPengaturan::actionsCheckTheSettingsRight() {
    Fixture f;
    f.tambahUser("Boss", "x", "1");
    f.tambahUser("Ani", "x", "0");
    App::state().KodeLogin = "Ani";
    FfPengaturan w;
    w.show();
    pilih(w, "Boss");
    for (const char* b : {"CmdHeaderUbah", "CmdUserTambah", "CmdUserUbah", "CmdUserHapus", "CmdLD",
                          "CmdHapusData", "CmdRepairTable"}) {
        f.pesan->catatan.clear();
        // A queued Yes would carry any question through, so the unchanged user count shows the
        // refusal comes before any question.
        f.pesan->jawab(Pesan::Jawaban::Yes);
        anak(&w, b)->click();
        QCOMPARE(f.pesan->catatan.size(), 1);
        QCOMPARE(f.pesan->terakhir(), QString("Anda tidak memiliki hak akses Pengaturan."));
    }
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), 2);
    // No dialog may have been opened by a refused button.
    for (QWidget* t : QApplication::topLevelWidgets()) QVERIFY(!t->isVisible() || t == &w);

    // An editor left open does not save once the right is gone.
    App::state().KodeLogin = "Boss";
    anak(&w, "CmdUserTambah")->click();
    auto* d = Uji::jendela<AaUserInput>();
    QVERIFY(d);
    // The right is withdrawn after the editor opened, so the check must run again at save time.
    App::state().KodeLogin = "Ani";
    anak<QLineEdit>(d, "TxtNama")->setText("Penyusup");
    f.pesan->catatan.clear();
    anak(d, "CmdSimpan")->click();
    QCOMPARE(f.pesan->terakhir(), QString("Anda tidak memiliki hak akses Pengaturan."));
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), 2);

    // A session that opened without a login keeps its rights after its first user exists.
    App::state().KodeLogin.clear();
    // With no login and tanpaLogin set, the same open editor now saves, raising the count from 2
    // to 3.
    App::state().tanpaLogin = true;
    anak<QLineEdit>(d, "TxtNama")->setText("Baru");
    anak(d, "CmdSimpan")->click();
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), 3);
}

void TestPengaturan::repairTableTwiceChangesNothing() {
    Fixture f;
    // The Kelas row must survive repair, showing repair does not recreate tables that already
    // exist.
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    f.exec("DROP TABLE Jurnal");
    f.exec("ALTER TABLE Pengaturan DROP COLUMN Nilai14");
    FfPengaturan w;
    w.show();
    anak(&w, "CmdRepairTable")->click();
    QVERIFY(Schema::adaTabel(f.db(), "Jurnal"));
    QVERIFY(Schema::kolomAda(f.db(), "Pengaturan").contains("Nilai14"));
    // The concatenated schema SQL after the first repair; the second repair must leave it
    // identical.
    const QString skema = f.scalar("SELECT group_concat(sql, ';') FROM sqlite_master").toString();
    anak(&w, "CmdRepairTable")->click();
    QCOMPARE(f.scalar("SELECT group_concat(sql, ';') FROM sqlite_master").toString(), skema);
    QCOMPARE(f.scalar("SELECT Nama FROM Kelas WHERE Kode = 'K1'").toString(), QString("Satu"));
    QVERIFY(f.pesan->catatan.isEmpty());
}

void TestPengaturan::otherButtons() {
    Fixture f;
    FfPengaturan w;
    w.show();
    anak(&w, "CmdHapusData")->click();
    auto* hapus = Uji::jendela<FfDbHapus>();
    QVERIFY(hapus);
    // The deletion window is non-modal, so it must be closed by hand.
    QVERIFY(!hapus->isModal());
    hapus->close();

    anak(&w, "CmdLD")->click();
    QVERIFY(Uji::jendela<FrmLokasiDatabase>());
}

void TestPengaturan::openedFromTheRibbon() {
    Fixture f;
    QPointer<FrmUtama> u = new FrmUtama;
    u->muat();  // the ribbon offers the settings button (no user: every right)
    u->show();
    // Opens the module inside the main window's MDI area, where it must appear maximized and be
    // retrievable by its key.
    u->bukaAnak("pengaturan");
    QPointer<QWidget> w = u->anak("pengaturan");
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString("FfPengaturan"));
    QVERIFY(u->mdi()->activeSubWindow()->isMaximized());

    // Its dialogs belong to the main window; the input dialogs hold it until they close.
    anak(w, "CmdHeaderUbah")->click();
    auto* header = Uji::jendela<FfPengaturanHeader>();
    QVERIFY(header);
    // Both input dialogs are parented to the main window and are window-modal. The deletion window
    // shares that parent but stays non-modal.
    QCOMPARE(header->parentWidget(), u.data());
    QCOMPARE(header->windowModality(), Qt::WindowModal);
    header->close();
    anak(w, "CmdUserTambah")->click();
    auto* editor = Uji::jendela<AaUserInput>();
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), u.data());
    QCOMPARE(editor->windowModality(), Qt::WindowModal);
    editor->close();
    anak(w, "CmdHapusData")->click();
    auto* hapus = Uji::jendela<FfDbHapus>();
    QVERIFY(hapus);
    QCOMPARE(hapus->parentWidget(), u.data());
    QCOMPARE(hapus->windowModality(), Qt::NonModal);
    hapus->close();

    // Closing deletes the child and unregisters it. Focus falls back to the FrmMuka subwindow.
    anak(w, "CmdKeluar")->click();
    QTRY_VERIFY(w.isNull());
    QVERIFY(!u->anak("pengaturan"));
    QCOMPARE(u->mdi()->activeSubWindow()->widget()->objectName(), QString("FrmMuka"));
    u->close();
    QTRY_VERIFY(u.isNull());
}

// Users made in the editor log in with their password and get exactly the ribbon buttons of
// their boxes: none at all when no box is ticked.
void TestPengaturan::editorUsersGetExactlyTheirRibbon() {
    Fixture f;
    // tanpaLogin lets the editor save without a logged-in user.
    App::state().tanpaLogin = true;
    const QList<std::pair<QString, QStringList>> users = {
        {"Kosong", {}}, {"Kasir", {"Pembayaran", "PembayaranA", "Jurnal"}}, {"Admin", {"Pengaturan", "Kelas"}}};
    for (const auto& [nama, hak] : users) {
        // The editor is driven without showing it: modeBaru prepares add mode, and simpanBaru
        // stores. The password is the lowercased name plus "#1", e.g. "Kasir" gets "kasir#1".
        AaUserInput d;
        d.modeBaru();
        d.findChild<QLineEdit*>("TxtNama")->setText(nama);
        d.findChild<QLineEdit*>("TxtPassword")->setText(nama.toLower() + "#1");
        for (const QString& k : hak) Uji::anak<QCheckBox>(&d, qPrintable(k))->setChecked(true);
        d.simpanBaru();
    }
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), 3);
    // The expected ribbon ids in order. Kasir's PembayaranA box adds no button of its own. Admin's
    // Pengaturan right appears as "pengaturan" after "Kelas". Kosong gets an empty list.
    const QHash<QString, QStringList> tombol = {
        {"Kosong", {}}, {"Kasir", {"Pembayaran", "Jurnal"}}, {"Admin", {"Kelas", "pengaturan"}}};
    for (const auto& [nama, hak] : users) {
        const Hak::HasilLogin login = Hak::cekLogin(f.db(), nama, nama.toLower() + "#1");
        QVERIFY2(login.berhasil, qPrintable(nama));
        // Session state is set as after a real login, and tanpaLogin is cleared, so FrmUtama::muat
        // builds the ribbon from the stored rights.
        App::state().UserLogin = login.nama;
        App::state().KodeLogin = login.kode;
        App::state().tanpaLogin = false;
        QPointer<FrmUtama> u = new FrmUtama;
        u->muat();
        QCOMPARE(u->ribbon()->idTombol(), tombol.value(nama));
        u->close();
        QTRY_VERIFY(u.isNull());
    }
}

// Creates the QApplication and runs every private slot in declaration order, feeding deleteUser
// its rows from deleteUser_data.
QTEST_MAIN(TestPengaturan)
#include "tst_pengaturan.moc"
