// The settings window, the user editor, the deletion window and the header window while another
// copy of the program holds the database file past the (short) busy time: each button waits one
// busy time at most and tells the true cause once, stores nothing meanwhile, and works once the
// file is free. After a save that was stored, what the windows show (and the header the program
// prints with) agrees with what is stored, even when the read back is refused.
#include "admin/AaUserInput.h"
#include "admin/FfDbHapus.h"
#include "admin/FfPengaturan.h"
#include "admin/FfPengaturanHeader.h"
#include "admin/HapusMassal.h"
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "core/Schema.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/KunciLatar.h"
#include "testsupport/SetelahTulis.h"
#include "testsupport/TungguUji.h"
#include "testsupport/UjiJendela.h"
#include "ui/BacaUlang.h"
#include "ui/TungguDatabase.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <functional>
#include <memory>

#include <sqlite3.h>

using Uji::anak;

namespace {

QStringList kodeDaftar(FfPengaturan* w) {
    auto* lv = anak<DaftarBergaris>(w, "LV1");
    QStringList out;
    for (int i = 0; i < lv->jumlahBaris(); ++i) out << lv->teks(i, 1);
    return out;
}

void pilih(FfPengaturan* w, const QString& kode) {
    auto* lv = anak<DaftarBergaris>(w, "LV1");
    for (int i = 0; i < lv->jumlahBaris(); ++i)
        if (lv->teks(i, 1) == kode) lv->pilih(i);
}

}  // namespace

struct Tombol;

class TstPengaturanDipegang : public UjiJendela<> {
    Q_OBJECT

    std::unique_ptr<KoneksiLain> lain_;
    int tunggu_ = 0;  // how many times the program waited for the file

    void bereskan() override {
        lain_.reset();
        Jendela::pasangTungguDatabase();
    }

    // What the buttons could change: the tables, their columns and the rows of the settings.
    QString keadaan() const {
        return fx->scalar("SELECT group_concat(sql, ';') FROM sqlite_master").toString() + '|' +
               fx->scalar("SELECT group_concat(Kode, ',') FROM MasterUser").toString() + '|' +
               fx->scalar("SELECT count(*) FROM Kelas").toString() + '|' +
               fx->scalar("SELECT group_concat(Nilai01, ',') FROM Pengaturan").toString();
    }

    // Two users, two classes, a table and a column for the repair to make; the settings window
    // opened for the row's session, and the row's own window over it.
    FfPengaturan* bukaPengaturan(const Tombol& tombol);

private slots:
    void tombolSaatDipegang_data();
    void tombolSaatDipegang();
    void kotakAsli_data() { tombolSaatDipegang_data(); }
    void kotakAsli();
    void bacaSetelahSimpanDitolak_data();
    void bacaSetelahSimpanDitolak();
    void hapusPenggunaKotakAsli();
    void bacaUlangKotakAsli_data();
    void bacaUlangKotakAsli();
};

// A button of the settings windows; tanpaLogin: the session opened without a login (its rights
// are not read), else Boss is logged in and his rights are read as the button is pressed.
// setelah: what the button does once the file is free; buka, when given, opens its window before
// the file is held.
struct Tombol {
    bool tanpaLogin;
    std::function<void(FfPengaturan*)> tekan;
    std::function<void(Fixture&, FfPengaturan*)> setelah;
    std::function<void(FfPengaturan*)> buka = {};
};
Q_DECLARE_METATYPE(Tombol)

void TstPengaturanDipegang::tombolSaatDipegang_data() {
    QTest::addColumn<Tombol>("tombol");
    const auto repair = [](FfPengaturan* w) { Uji::klik(w, "CmdRepairTable"); };
    const auto repairJalan = [](Fixture& f, FfPengaturan* w) {
        Uji::klik(w, "CmdRepairTable");
        QVERIFY(Schema::adaTabel(f.db(), "Jurnal"));
        QVERIFY(Schema::kolomAda(f.db(), "Pengaturan").contains("Nilai14"));
    };
    QTest::newRow("Repair Table") << Tombol{true, repair, repairJalan};
    QTest::newRow("Repair Table, hak tak terbaca") << Tombol{false, repair, repairJalan};
    QTest::newRow("ubah pengguna") << Tombol{true,
                                             [](FfPengaturan* w) {
                                                 pilih(w, "Ani");
                                                 Uji::klik(w, "CmdUserUbah");
                                             },
                                             [](Fixture&, FfPengaturan* w) {
                                                 Uji::klik(w, "CmdUserUbah");
                                                 auto* d = Uji::jendela<AaUserInput>();
                                                 QVERIFY(d && d->modeUbah());
                                                 QCOMPARE(anak<QLineEdit>(d, "TxtNama")->text(), QString("Ani"));
                                             }};
    const auto hapusKelas = [](FfPengaturan* w) {
        Uji::klik(w, "CmdHapusData");
        auto* d = Uji::jendela<FfDbHapus>();
        QVERIFY(d);
        Uji::klik(d, "CmdKelas");
    };
    QTest::newRow("hapus tabel") << Tombol{true, hapusKelas, [](Fixture& f, FfPengaturan*) {
                                               auto* d = Uji::jendela<FfDbHapus>();
                                               f.pesan->jawab(Pesan::Jawaban::Yes);
                                               Uji::klik(d, "CmdKelas");
                                               QCOMPARE(f.scalar("SELECT count(*) FROM Kelas").toInt(), 0);
                                           }};
    QTest::newRow("hapus pengguna") << Tombol{true,
                                              [](FfPengaturan* w) {
                                                  pilih(w, "Ani");
                                                  Uji::klik(w, "CmdUserHapus");
                                              },
                                              [](Fixture& f, FfPengaturan* w) {
                                                  f.pesan->jawab(Pesan::Jawaban::Yes);
                                                  Uji::klik(w, "CmdUserHapus");
                                                  QCOMPARE(kodeDaftar(w), QStringList{"Boss"});
                                              }};
    QTest::newRow("simpan pengguna baru") << Tombol{true,
                                                    [](FfPengaturan*) {
                                                        Uji::klik(Uji::jendela<AaUserInput>(), "CmdSimpan");
                                                    },
                                                    [](Fixture&, FfPengaturan* w) {
                                                        Uji::klik(Uji::jendela<AaUserInput>(), "CmdSimpan");
                                                        QCOMPARE(kodeDaftar(w), (QStringList{"Boss", "Ani", "Citra"}));
                                                    },
                                                    [](FfPengaturan* w) {
                                                        Uji::klik(w, "CmdUserTambah");
                                                        anak<QLineEdit>(Uji::jendela<AaUserInput>(), "TxtNama")
                                                            ->setText("Citra");
                                                    }};
    QTest::newRow("simpan header") << Tombol{true,
                                             [](FfPengaturan*) {
                                                 Uji::klik(Uji::jendela<FfPengaturanHeader>(), "CmdSimpanEdit");
                                             },
                                             [](Fixture& f, FfPengaturan*) {
                                                 Uji::klik(Uji::jendela<FfPengaturanHeader>(), "CmdSimpanEdit");
                                                 QCOMPARE(f.scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode = "
                                                                   "'Header'").toString(),
                                                          QString("SD Baru"));
                                             },
                                             [](FfPengaturan* w) {
                                                 Uji::klik(w, "CmdHeaderUbah");
                                                 anak<QLineEdit>(Uji::jendela<FfPengaturanHeader>(), "TxtHeader01")
                                                     ->setText("SD Baru");
                                             }};
}

FfPengaturan* TstPengaturanDipegang::bukaPengaturan(const Tombol& tombol) {
    fx->tambahUser("Boss", "x", "1");
    fx->tambahUser("Ani", "x", "0");
    fx->exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu'), ('K2', 'Dua')");
    fx->exec("DROP TABLE Jurnal");
    fx->exec("ALTER TABLE Pengaturan DROP COLUMN Nilai14");
    App::state().tanpaLogin = tombol.tanpaLogin;
    App::state().KodeLogin = tombol.tanpaLogin ? QString() : QStringLiteral("Boss");
    auto* w = new FfPengaturan;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    if (tombol.buka) tombol.buka(w);
    return w;
}

void TstPengaturanDipegang::tombolSaatDipegang() {
    QFETCH(Tombol, tombol);
    FfPengaturan* w = bukaPengaturan(tombol);
    const QString sebelum = keadaan();

    Uji::waktuTunggu(20);
    lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
    lain_->exec("BEGIN EXCLUSIVE");
    Uji::hitungTunggu(&tunggu_);
    tombol.tekan(w);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(tunggu_, 1);
    QCOMPARE(fx->pesan->catatan.size(), 1);
    const QString pesan = fx->pesan->terakhir();
    QVERIFY2(pesan.contains("Database sedang dipakai oleh pengguna lain."), qPrintable(pesan));
    QVERIFY2(!pesan.contains("tidak berhak") && !pesan.contains("tidak memiliki hak"), qPrintable(pesan));
    QVERIFY2(!pesan.startsWith("database") && !pesan.startsWith("unable"), qPrintable(pesan));
    lain_->exec("ROLLBACK");
    QCOMPARE(keadaan(), sebelum);

    fx->pesan->catatan.clear();
    tombol.setelah(*fx, w);
    const QString setelah = fx->pesan->teks().join('\n');
    QVERIFY2(!setelah.contains("Database sedang dipakai") && !setelah.contains("tidak dapat"), qPrintable(setelah));
}

// The same buttons with real message boxes, someone at the screen answering them, and another
// program holding the file from a thread of its own past the (1 s) busy time: the window keeps
// answering through the one wait, one box tells the cause and can be answered, nothing is
// changed, no transaction or shortened busy time outlives the action, and the button works once
// the file is free.
void TstPengaturanDipegang::kotakAsli() {
    QFETCH(Tombol, tombol);
    FfPengaturan* w = bukaPengaturan(tombol);
    const QString sebelum = keadaan();

    Pesan::pasang(std::make_shared<Pesan::QtLayer>());
    const Uji::PenekanKotak penekan;
    Uji::waktuTunggu(1000);
    KunciLatar lain(fx->dbPath, 2500);
    lain.start();
    QTRY_VERIFY(lain.memegang() || lain.selesai());
    QVERIFY2(lain.memegang(), qPrintable(lain.galat()));
    Uji::PantauTunggu pantau(0, {});
    tombol.tekan(w);
    QTRY_VERIFY_WITH_TIMEOUT(lain.selesai(), 10000);
    QTRY_VERIFY(!penekan.dijawab.isEmpty());
    QTest::qWait(300);
    pantau.berhenti();
    QVERIFY2(penekan.dijawab.size() == 1, qPrintable(penekan.dijawab.join("\n----\n")));
    Pesan::pasang(fx->pesan);
    if (QTest::currentTestFailed()) return;

    const QString pesan = penekan.dijawab.first();
    QVERIFY2(pesan.contains("Database sedang dipakai oleh pengguna lain."), qPrintable(pesan));
    QVERIFY2(!pesan.contains("tidak berhak") && !pesan.contains("tidak memiliki hak"), qPrintable(pesan));
    QVERIFY2(pantau.jedaTerlama < 500, qPrintable(QString::number(pantau.jedaTerlama)));
    sqlite3* h = Db::handelSqlite(fx->db());
    QVERIFY(sqlite3_get_autocommit(h));
    QCOMPARE(Db::waktuTunggu(h), 1000);
    QCOMPARE(keadaan(), sebelum);

    fx->pesan->catatan.clear();
    tombol.setelah(*fx, w);
    const QString setelah = fx->pesan->teks().join('\n');
    QVERIFY2(!setelah.contains("Database sedang dipakai") && !setelah.contains("tidak dapat"), qPrintable(setelah));
}

// A save another copy lets through, that copy then taking the file before the window reads back
// what was stored (past the busy time).
void TstPengaturanDipegang::bacaSetelahSimpanDitolak_data() {
    QTest::addColumn<QString>("aksi");
    for (const char* a : {"header", "tambah pengguna", "hapus pengguna", "hapus tabel"}) QTest::newRow(a) << QString(a);
}

void TstPengaturanDipegang::bacaSetelahSimpanDitolak() {
    QFETCH(QString, aksi);
    fx->tambahUser("Ani", "x", "1");
    fx->tambahUser("Budi", "x", "1");
    fx->exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu'), ('K2', 'Dua')");
    App::state().tanpaLogin = true;
    App::state().Header01 = "SD Lama";
    auto* w = new FfPengaturan;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QCOMPARE(kodeDaftar(w), (QStringList{"Ani", "Budi"}));

    QPointer<QWidget> d;
    if (aksi == "header") {
        Uji::klik(w, "CmdHeaderUbah");
        d = Uji::jendela<FfPengaturanHeader>();
        anak<QLineEdit>(d, "TxtHeader01")->setText("SD Baru");
    } else if (aksi == "tambah pengguna") {
        Uji::klik(w, "CmdUserTambah");
        d = Uji::jendela<AaUserInput>();
        anak<QLineEdit>(d, "TxtNama")->setText("Citra");
    } else if (aksi == "hapus pengguna") {
        pilih(w, "Budi");
    } else {
        Uji::klik(w, "CmdHapusData");
        d = Uji::jendela<FfDbHapus>();
        QTRY_COMPARE(anak<QPushButton>(d, "CmdKelas")->text(), QString("Hapus Seluruh Data Kelas  (2 data)"));
    }

    Uji::waktuTunggu(20);
    lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
    fx->pesan->jawab(Pesan::Jawaban::Yes);
    {
        Uji::SetelahTulis saat(fx->db(), [this] { lain_->exec("BEGIN EXCLUSIVE"); });
        if (aksi == "header")
            Uji::klik(d, "CmdSimpanEdit");
        else if (aksi == "tambah pengguna")
            Uji::klik(d, "CmdSimpan");
        else if (aksi == "hapus pengguna")
            Uji::klik(w, "CmdUserHapus");
        else
            Uji::klik(d, "CmdKelas");
        if (aksi != "header") QVERIFY(saat.sudah());
        if (saat.sudah()) {
            // Refused read back: the stored outcome is shown, or told once with the cause.
            if (aksi == "tambah pengguna" || aksi == "hapus pengguna") {
                QCOMPARE(fx->pesan->catatan.size(), aksi == "hapus pengguna" ? 2 : 1);  // the question first
                QVERIFY2(fx->pesan->terakhir().contains("belum dapat dibaca ulang") &&
                             fx->pesan->terakhir().contains("Database sedang dipakai oleh pengguna lain."),
                         qPrintable(fx->pesan->terakhir()));
            }
            lain_->exec("ROLLBACK");
        }
    }

    if (aksi == "header") {
        QCOMPARE(fx->scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode = 'Header'").toString(), QString("SD Baru"));
        QCOMPARE(App::state().Header01, QString("SD Baru"));
        QCOMPARE(anak<QLabel>(w, "TxtHeader01")->text(), QString("SD Baru"));
    } else if (aksi == "hapus tabel") {
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas").toInt(), 0);
        QCOMPARE(anak<QPushButton>(d, "CmdKelas")->text(), QString("Hapus Seluruh Data Kelas  (0 data)"));
    } else {
        // Read again on its own once the file is free.
        const QStringList tersimpan = aksi == "tambah pengguna" ? QStringList{"Ani", "Budi", "Citra"} : QStringList{"Ani"};
        QCOMPARE(fx->scalar("SELECT group_concat(Kode, ',') FROM MasterUser").toString(), tersimpan.join(','));
        QTRY_COMPARE(kodeDaftar(w), tersimpan);
    }
}


// A user's deletion with the real boxes: while its question stands, another copy deletes a user
// listed before the one picked and the list is read again (the picked user moves up a row), then
// another program takes the file from a thread of its own past the (1 s) busy time, and the
// question is answered Yes. The deletion waits one busy time with the window answering, is
// refused and told once with the cause; the user picked stays stored and listed, no other row
// leaves the list, no transaction or shortened busy time outlives it, and once the file is free
// the same user is deleted.
void TstPengaturanDipegang::hapusPenggunaKotakAsli() {
    fx->tambahUser("Cici", "x", "0");
    FfPengaturan* w = bukaPengaturan(Tombol{true, {}, {}});
    QCOMPARE(kodeDaftar(w), (QStringList{"Cici", "Boss", "Ani"}));
    pilih(w, "Ani");
    KoneksiLain lain(fx->dbPath);
    Pesan::pasang(std::make_shared<Pesan::QtLayer>());
    Uji::waktuTunggu(1000);
    KunciLatar kunci(fx->dbPath, 2500);
    QStringList dijawab;
    QTimer penjawab;
    penjawab.setInterval(50);
    connect(&penjawab, &QTimer::timeout, this, [&] {
        auto* kotak = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kotak || !kotak->isVisible()) return;
        dijawab << kotak->text();
        QAbstractButton* ya = kotak->button(QMessageBox::Yes);
        if (!ya) {
            QTest::keyClick(kotak, Qt::Key_Enter);
            return;
        }
        lain.exec("DELETE FROM MasterUser WHERE Kode = 'Boss'");
        w->IsiLV1();
        kunci.start();
        while (!kunci.memegang() && !kunci.selesai()) QThread::msleep(5);
        ya->click();
    });
    penjawab.start();
    Uji::PantauTunggu pantau(0, {});
    Uji::klik(w, "CmdUserHapus");
    QTRY_VERIFY_WITH_TIMEOUT(kunci.selesai(), 10000);
    QTest::qWait(300);
    pantau.berhenti();
    penjawab.stop();
    Pesan::pasang(fx->pesan);
    QVERIFY2(kunci.galat().isEmpty(), qPrintable(kunci.galat()));

    QCOMPARE(dijawab.size(), 2);  // the question, then why nothing was deleted
    QVERIFY2(dijawab[1].contains("Database sedang dipakai oleh pengguna lain."), qPrintable(dijawab[1]));
    QVERIFY2(pantau.jedaTerlama < 500, qPrintable(QString::number(pantau.jedaTerlama)));
    sqlite3* h = Db::handelSqlite(fx->db());
    QVERIFY(sqlite3_get_autocommit(h));
    QCOMPARE(Db::waktuTunggu(h), 1000);
    QCOMPARE(fx->scalar("SELECT group_concat(Kode, ',') FROM MasterUser").toString(), QString("Cici,Ani"));
    QCOMPARE(kodeDaftar(w), (QStringList{"Cici", "Ani"}));

    fx->pesan->jawab(Pesan::Jawaban::Yes);
    pilih(w, "Ani");  // the list read again while the question stood let go of the pick
    Uji::klik(w, "CmdUserHapus");
    QCOMPARE(fx->scalar("SELECT group_concat(Kode, ',') FROM MasterUser").toString(), QString("Cici"));
    QCOMPARE(kodeDaftar(w), QStringList{"Cici"});
}

// What the settings window (its users) and the deletion window (its counts) read as they open,
// with the real boxes. Another program holds the file from a thread of its own past the (1 s)
// busy time: the read waits once with the window answering, one box tells the hold and the window
// shows nothing it did not read. Another copy then holds the file on and moves it away: the next
// try tells that cause once in a box of its own, the tries end and no box follows, the window
// coming to the front over the same cause included, and no transaction outlives them. With the
// file back, the window coming to the front shows what is stored.
void TstPengaturanDipegang::bacaUlangKotakAsli_data() {
    QTest::addColumn<QString>("jendela");
    QTest::addColumn<QString>("awal");  // the window's own first words
    QTest::newRow("pengguna") << "pengguna" << "Data pengguna tidak dapat dibaca, jadi daftar pengguna";
    QTest::newRow("jumlah data") << "jumlah data" << "Jumlah data tiap tabel belum dapat dihitung";
}

void TstPengaturanDipegang::bacaUlangKotakAsli() {
    QFETCH(QString, jendela);
    QFETCH(QString, awal);
    fx->tambahUser("Boss", "x", "1");
    fx->tambahUser("Ani", "x", "0");
    fx->exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu'), ('K2', 'Dua')");
    App::state().tanpaLogin = true;
    const bool pengguna = jendela == "pengguna";
    QPointer<QWidget> w;
    // What the window shows of the file: the users it lists, or how many classes there are.
    const auto tampil = [&] {
        return pengguna ? kodeDaftar(static_cast<FfPengaturan*>(w.data())).join(',')
                        : anak<QPushButton>(w, "CmdKelas")->text();
    };
    const QString belum = pengguna ? QString() : HapusMassal::captionAwal("Kelas");
    const QString tersimpan = pengguna ? QString("Boss,Ani") : QString("Hapus Seluruh Data Kelas  (2 data)");
    const QString pindah = fx->dbPath + ".pindah";
    constexpr int kSelang = Jendela::BacaUlang::kSelangMs;

    Pesan::pasang(std::make_shared<Pesan::QtLayer>());
    const Uji::PenekanKotak penekan;
    Uji::waktuTunggu(1000);
    // The program's own wait, counted as each begins (a held file's lasts the busy time, many
    // ticks long).
    int tunggu = 0;
    bool menunggu = false;
    Uji::PantauTunggu pantau(0, {}, [&](int) {
        tunggu += Db::sedangMenunggu() && !menunggu;
        menunggu = Db::sedangMenunggu();
    });
    qint64 jeda = 0;
    {
        KunciLatar latar(fx->dbPath, 3000);
        latar.start();
        QTRY_VERIFY(latar.memegang() || latar.selesai());
        QVERIFY2(latar.memegang(), qPrintable(latar.galat()));
        if (pengguna)
            w = new FfPengaturan;
        else
            w = new FfDbHapus;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(!penekan.dijawab.isEmpty(), 5000);
        jeda = pantau.jedaTerlama;
        // Another copy takes the file as the thread lets go of it, inside SQLite's own wait, so no
        // try of the window's finds it free in between.
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
        QVERIFY2(latar.galat().isEmpty(), qPrintable(latar.galat()));
    }
    QVERIFY(w);
    QCOMPARE(penekan.dijawab.size(), 1);
    const QString pesan = penekan.dijawab.first();
    QVERIFY2(pesan.startsWith(awal) && pesan.contains("Database sedang dipakai oleh pengguna lain."), qPrintable(pesan));
    QVERIFY2(jeda < 500, qPrintable(QString::number(jeda)));
    QCOMPARE(tampil(), belum);
    auto* detak = w->findChild<QTimer*>("TimerBacaUlang");
    QVERIFY(detak && detak->isActive());

    // Moved while still held: the program's connection would read the moved file through its
    // handle, so the try meets the move only while the file is held.
    QVERIFY(QFile::rename(fx->dbPath, pindah));
    QTRY_COMPARE_WITH_TIMEOUT(penekan.dijawab.size(), 2, 2 * kSelang);
    const QString berakhir = penekan.dijawab.last();
    QVERIFY2(berakhir.startsWith(awal) && berakhir.contains("File database tidak ditemukan:\n" + fx->dbPath),
             qPrintable(berakhir));
    QVERIFY2(!berakhir.contains("Database sedang dipakai"), qPrintable(berakhir));
    QVERIFY(!detak->isActive());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    lain_.reset();
    QTest::qWait(2 * kSelang + 500);  // two more tries would have run meanwhile
    QCOMPARE(penekan.dijawab.size(), 2);
    QVERIFY(!detak->isActive());
    QCOMPARE(tampil(), belum);
    sqlite3* h = Db::handelSqlite(fx->db());
    QVERIFY(sqlite3_get_autocommit(h));
    QCOMPARE(Db::waktuTunggu(h), 1000);
    {
        // Exclusive: no reader the tries left behind either.
        KoneksiLain tulis(pindah);
        QSqlQuery q(tulis.db());
        QVERIFY2(q.exec("BEGIN EXCLUSIVE"), qPrintable(q.lastError().text()));
    }

    QVERIFY(QFile::rename(pindah, fx->dbPath));
    QWidget lainnya;
    lainnya.show();
    lainnya.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&lainnya));
    QCOMPARE(tampil(), belum);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTRY_COMPARE(tampil(), tersimpan);
    pantau.berhenti();
    Pesan::pasang(fx->pesan);
    QCOMPARE(penekan.dijawab.size(), 2);
    QCOMPARE(tunggu, 1);
}

QTEST_MAIN(TstPengaturanDipegang)
#include "tst_pengaturan_dipegang.moc"
