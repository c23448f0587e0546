// What a window reads as it is activated or a box is entered runs inside any wait for the
// database too (the wait keeps the window's events going). Such a read is put off until the wait
// is over, and then reads what another copy stored meanwhile; a read the database refuses (the
// file held past the busy time) keeps what the list or the box showed: nothing empties as if its
// table did. A lookup list whose table cannot be made, or whose list cannot be read again after
// "+", tells the true cause once.
#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "masterdata/Akun.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/MasterData.h"
#include "platform/DaftarBergaris.h"
#include "testsupport/Gui.h"
#include "testsupport/InputUji.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/SetelahTulis.h"
#include "testsupport/TungguUji.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmInput.h"
#include "ui/Aksi.h"
#include "ui/BacaUlang.h"
#include "ui/FrmKategori.h"
#include "ui/TungguDatabase.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include <sqlite3.h>

using Uji::anak;

namespace {

// One place that reads on activation or focus: what sets it reading again, what it shows (a
// list's values, or a box's items and its text, or the account name beside a code), and what
// it shows before and after another copy's change (lainSql).
struct Tempat {
    std::function<void()> pemicu;
    std::function<QStringList()> tampil;
    QString lainSql;
    QStringList sebelum, sesudah;
};

QStringList nilaiDaftar(const DaftarBergaris* lv) {
    QStringList out;
    for (int i = 0; i < lv->jumlahBaris(); ++i) out << lv->teks(i, 1);
    return out;
}

// An input window of either family, with the button that opens its lookup list and that list's
// table.
struct Lookup {
    QWidget* jendela;
    const char* tombol;
    QString tabel;
    std::function<FrmKategori*()> kategori;
};

Lookup bukaInput(const QString& keluarga) {
    if (keluarga == "transaksi") {
        Transaksi::FrmInput* w = Transaksi::bukaInput(Uji::inputUji(), nullptr, QString());
        return {w, "CmdJenis", "UjiJenis", [w] { return w->kategori(); }};
    }
    auto* w = new FrmMasterInput(Master::akunTagihan(), nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return {w, "CmdJumlah", "AkunTagihanJumlah", [w] { return w->kategori(); }};
}

}  // namespace

class TstBacaSaatMenunggu : public UjiJendela<Uji::FixtureInput> {
    Q_OBJECT

    std::unique_ptr<KoneksiLain> lain_;

    int tunggu_ = 0;  // how many times the program waited for the file

    void bereskan() override {
        lain_.reset();
        Jendela::pasangTungguDatabase();
    }

    // Counts every wait for the file; each lasts until its step goes through or the busy time
    // has passed.
    void hitungTunggu() { Uji::hitungTunggu(&tunggu_); }

    // Puts the file in the state keadaan for the program's connection, with a short busy time:
    // another copy holds it ("dipegang") or is in the middle of a save ("menyimpan"), the file
    // cannot be written ("hanya baca": the connection opened read-only, as SQLite opens a file it
    // may not write) or cannot grow ("penuh": the disk is full). Returns what ends that state.
    std::function<void()> ganggu(const QString& keadaan) {
        Uji::waktuTunggu(200);
        if (keadaan == "dipegang" || keadaan == "menyimpan") {
            lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
            lain_->exec(keadaan == "dipegang" ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
            return [this] { lain_->exec("ROLLBACK"); };
        }
        if (keadaan == "penuh") {
            fx->exec(QStringLiteral("PRAGMA max_page_count = %1").arg(fx->scalar("PRAGMA page_count").toInt()));
            return [this] { fx->exec("PRAGMA max_page_count = 1000000"); };
        }
        QSqlDatabase db = Db::koneksi();
        db.close();
        db.setDatabaseName(db.databaseName().replace("?mode=rw", "?mode=ro"));
        if (!db.open()) qFatal("read-only connection not opened");
        return [] {
            Db::tutupKoneksi();
            Db::BukaKoneksi();
        };
    }

    // Opens the windows of a place, each showing the values A and B of its table.
    Tempat buka(const QString& nama) {
        Tempat t;
        if (nama == "nama akun") {
            fx->exec("INSERT INTO Akun (Kode, Nama) VALUES ('A1', 'Lama')");
            auto* w = new FrmMasterInput(Master::akunTagihan(), nullptr);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            auto* c = anak<QComboBox>(w, "txtAkunKode");
            c->setEditText("A1");
            t.pemicu = [c] { Uji::fokus(c); };
            t.tampil = [w] { return QStringList{w->teks("AkunNama")}; };
            t.lainSql = "UPDATE Akun SET Nama = 'Baru' WHERE Kode = 'A1'";
            t.sebelum = {"Lama"};
            t.sesudah = {"Baru"};
            return t;
        }
        QString tabel = "UjiJenis";
        if (nama == "daftar lookup") {
            Transaksi::FrmInput* w = Transaksi::bukaInput(Uji::inputUji(), nullptr, QString());
            Uji::klik(w, "CmdJenis");
            FrmKategori* k = w->kategori();
            fx->exec("INSERT INTO UjiJenis (Kode) VALUES ('A'), ('B')");
            k->IsiLV1();
            k->activateWindow();
            [&] { QVERIFY(QTest::qWaitForWindowActive(k)); }();
            // The window is active: what the platform sends as it comes back to it.
            t.pemicu = [k] {
                QEvent e(QEvent::ActivationChange);
                QApplication::sendEvent(k, &e);
            };
            auto* lv = k->findChild<DaftarBergaris*>("LV1");
            t.tampil = [lv] { return nilaiDaftar(lv); };
            t.sebelum = {"A", "B"};
        } else {
            QComboBox* c;
            if (nama == "kotak transaksi") {
                Transaksi::FrmInput* w = Transaksi::bukaInput(Uji::inputUji(), nullptr, QString());
                fx->exec("CREATE TABLE UjiJenis (Kode VARCHAR(250))");
                c = anak<QComboBox>(w, "txtJenis");
            } else {
                auto* w = new FrmMasterInput(Master::siswa(), nullptr);
                w->setAttribute(Qt::WA_DeleteOnClose);
                w->show();
                tabel = "Kelas";
                c = anak<QComboBox>(w, "txtKelas");
            }
            fx->exec(QStringLiteral("INSERT INTO %1 (Kode) VALUES ('A'), ('B')").arg(tabel));
            t.pemicu = [c] { Uji::fokus(c); };
            t.tampil = [c] { return Uji::item(c) << QStringLiteral("teks: ") + c->currentText(); };
            t.pemicu();
            c->setEditText("diketik");
            t.sebelum = {"A", "B", "teks: diketik"};
        }
        t.lainSql = QStringLiteral("INSERT INTO %1 (Kode) VALUES ('C')").arg(tabel);
        t.sesudah = t.sebelum;
        t.sesudah.insert(2, "C");
        return t;
    }

    // An input window's lookup list on UjiJenis, the table as the window leaves it for a user (its
    // column compares as declared), listing the values `nilai` (SQL) stored after it opened.
    FrmKategori* lookup(const QString& nilai) {
        Transaksi::FrmInput* w = Transaksi::bukaInput(Uji::inputUji(), nullptr, QString());
        Uji::klik(w, "CmdJenis");
        FrmKategori* k = w->kategori();
        if (!k) return nullptr;
        fx->exec("INSERT INTO UjiJenis (Kode) VALUES " + nilai);
        k->IsiLV1();
        return k;
    }
    FrmKategori* lookupABC() { return lookup("('A'), ('B'), ('C')"); }

    // The messages the user read, without the question "-" asks first.
    QStringList pesanTanpaTanya() const {
        QStringList out = fx->pesan->teks();
        out.removeIf([](const QString& t) { return t.startsWith("Hapus "); });
        return out;
    }

    QString tersimpan() {
        return fx->scalar("SELECT group_concat(Kode, ',') FROM (SELECT Kode FROM UjiJenis ORDER BY rowid)").toString();
    }

private slots:
    void saatPenyimpananMenunggu_data() {
        QTest::addColumn<QString>("tempat");
        for (const char* t : {"daftar lookup", "kotak transaksi", "kotak master", "nama akun"})
            QTest::newRow(t) << QString(t);
    }

    // Another copy holds the file for a second and a half and changes the values meanwhile; the
    // program's save waits for it. Coming back to the lookup list, or entering a box, during
    // that wait leaves them as they were; once the save is through they show the change.
    void saatPenyimpananMenunggu() {
        QFETCH(QString, tempat);
        const Tempat t = buka(tempat);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(t.tampil(), t.sebelum);

        Uji::waktuTunggu(10000);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
        lain_->exec(t.lainSql);
        Uji::PantauTunggu pantau(1500, [this] { lain_->exec("COMMIT"); });
        QStringList selamaMenunggu;
        QTimer::singleShot(300, this, [&] {
            t.pemicu();
            selamaMenunggu = t.tampil();
        });
        QString galat;
        const bool tersimpan = Db::dalamUnit(
            Db::koneksi(),
            [](Db::UnitKerja& u) {
                QSqlQuery q(u.db());
                return u.jalankanSatu(q, "INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('Uji', 'disimpan')", {});
            },
            &galat);
        pantau.berhenti();
        QVERIFY2(tersimpan, qPrintable(galat));
        QVERIFY(pantau.panel);  // it did wait, the panel over the window
        QCOMPARE(selamaMenunggu, t.sebelum);
        QTRY_COMPARE(t.tampil(), t.sesudah);
    }

    // Opening a lookup list first makes sure its table stands. With another copy holding the file
    // for a second and a half, that read waits as every read of the window does: the window's
    // timers run on (no pause of half a second), and the list opens once the file is free.
    void bukaLookupSaatFileDipegang() {
        Transaksi::FrmInput* w = Transaksi::bukaInput(Uji::inputUji(), nullptr, QString());
        fx->exec("CREATE TABLE UjiJenis (Kode VARCHAR(250))");
        fx->exec("INSERT INTO UjiJenis (Kode) VALUES ('A')");
        Uji::waktuTunggu(3000);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
        QElapsedTimer jam;
        jam.start();
        qint64 detakLalu = 0, jedaTerlama = 0;
        Uji::PantauTunggu pantau(1500, [this] { lain_->exec("ROLLBACK"); }, [&](int) {
            jedaTerlama = qMax(jedaTerlama, jam.elapsed() - detakLalu);
            detakLalu = jam.elapsed();
        });
        Uji::klik(w, "CmdJenis");
        jedaTerlama = qMax(jedaTerlama, jam.elapsed() - detakLalu);
        pantau.berhenti();
        QVERIFY2(jedaTerlama < 500, qPrintable(QString::number(jedaTerlama)));
        QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));
        QVERIFY(w->kategori());
        QCOMPARE(nilaiDaftar(w->kategori()->findChild<DaftarBergaris*>("LV1")), QStringList{"A"});
    }

    // A lookup list whose table cannot be read (the file held past the busy time) is not opened
    // empty, as if nothing were stored: the user is told once why; once the file is free the next
    // press lists every value; a press refused while the list stands keeps its values.
    void lookupDitolak() {
        Transaksi::FrmInput* w = Transaksi::bukaInput(Uji::inputUji(), nullptr, QString());
        fx->exec("CREATE TABLE UjiJenis (Kode VARCHAR(250))");
        fx->exec("INSERT INTO UjiJenis (Kode) VALUES ('A'), ('B')");
        Uji::waktuTunggu(200);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
        Uji::klik(w, "CmdJenis");
        QCOMPARE(fx->pesan->catatan.size(), 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith("Data UjiJenis tidak dapat dibaca.\n\nDatabase sedang dipakai oleh pengguna lain."),
                 qPrintable(pesan));
        QVERIFY(!w->kategori() || !w->kategori()->isVisible());

        lain_->exec("ROLLBACK");
        Uji::klik(w, "CmdJenis");
        QVERIFY(w->kategori() && w->kategori()->isVisible());
        DaftarBergaris* lv = w->kategori()->findChild<DaftarBergaris*>("LV1");
        QCOMPARE(nilaiDaftar(lv), (QStringList{"A", "B"}));

        lain_->exec("BEGIN EXCLUSIVE");
        Uji::klik(w, "CmdJenis");
        QCOMPARE(fx->pesan->catatan.size(), 2);
        QVERIFY(w->kategori() && w->kategori()->isVisible());
        QCOMPARE(nilaiDaftar(lv), (QStringList{"A", "B"}));
        lain_->exec("ROLLBACK");
    }

    void lookupTakDapatDibuat_data() {
        QTest::addColumn<QString>("keluarga");
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QString>("awal");  // the message begins so (%1: the table)
        const QString dibuat = "Tabel %1 tidak dapat dibuat.\n\n";
        for (const char* k : {"transaksi", "master"}) {
            QTest::addRow("%s, file dipegang", k)
                << k << "dipegang" << "Data %1 tidak dapat dibaca.\n\nDatabase sedang dipakai oleh pengguna lain.";
            QTest::addRow("%s, sedang menyimpan", k)
                << k << "menyimpan" << dibuat + "Database sedang dipakai oleh pengguna lain.";
            QTest::addRow("%s, hanya baca", k) << k << "hanya baca" << dibuat + "File database tidak dapat ditulis";
            QTest::addRow("%s, disk penuh", k) << k << "penuh" << dibuat + "Disk penuh";
        }
    }

    // A lookup list opened for the first time whose table cannot be made (or the file cannot
    // even be read) does not open: the user is told once, after one busy time at most, with the
    // true cause, never SQLite's "no such table". Once the cause is gone the next press makes the
    // table and opens the list.
    void lookupTakDapatDibuat() {
        QFETCH(QString, keluarga);
        QFETCH(QString, keadaan);
        QFETCH(QString, awal);
        const Lookup l = bukaInput(keluarga);
        const std::function<void()> pulihkan = ganggu(keadaan);
        hitungTunggu();
        Uji::klik(l.jendela, l.tombol);
        QVERIFY2(tunggu_ <= 1, qPrintable(QString::number(tunggu_)));
        QCOMPARE(fx->pesan->catatan.size(), 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith(awal.arg(l.tabel)) && !pesan.contains("no such table"), qPrintable(pesan));
        QVERIFY(!l.kategori() || !l.kategori()->isVisible());

        pulihkan();
        Uji::klik(l.jendela, l.tombol);
        QCOMPARE(fx->pesan->catatan.size(), 1);
        QVERIFY(l.kategori() && l.kategori()->isVisible());
        QCOMPARE(fx->scalar("SELECT count(*) FROM sqlite_master WHERE name = ?", {l.tabel}).toInt(), 1);
    }

    // One action of the user's waits one busy time at most: once a read of it was refused for a
    // held file, every further read and save of the action is refused at once, with the same
    // cause, and the user is told once. The action's end gives the connection its busy time back.
    void satuAksi() {
        Uji::waktuTunggu(200);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
        hitungTunggu();
        sqlite3* h = Db::handelSqlite(fx->db());
        {
            const Jendela::Aksi aksi;
            {
                const Db::TungguBaca baca(fx->db());
                QVERIFY(baca.ditolak());
            }
            QCOMPARE(tunggu_, 1);
            QVERIFY(Jendela::Aksi::ditolak());
            QVERIFY(Jendela::Aksi::galat().contains("locked"));
            {
                const Db::TungguBaca lagi(fx->db());
                QVERIFY(lagi.ditolak());
                QSqlQuery q(fx->db());
                QVERIFY(!q.exec("SELECT count(*) FROM sqlite_master"));
                QVERIFY(q.lastError().databaseText().contains("locked"));
            }
            Db::UnitKerja tx(fx->db());
            QVERIFY(!tx.aktif());
            QCOMPARE(tunggu_, 1);
            QVERIFY(Jendela::Aksi::tolak(nullptr, "Data A tidak dapat dibaca.", Jendela::Aksi::galat()));
            QVERIFY(!Jendela::Aksi::tolak(nullptr, "Data B tidak dapat dibaca.", Jendela::Aksi::galat()));
        }
        QCOMPARE(fx->pesan->teks().size(), 1);
        QVERIFY2(fx->pesan->terakhir().startsWith("Data A tidak dapat dibaca.\n\nDatabase sedang dipakai oleh pengguna lain."),
                 qPrintable(fx->pesan->terakhir()));
        QCOMPARE(Db::waktuTunggu(h), 200);
        QVERIFY(!Jendela::Aksi::ditolak());
        // A new action waits again, and is told again.
        {
            const Jendela::Aksi aksi;
            const Db::TungguBaca baca(fx->db());
            QVERIFY(baca.ditolak());
            QVERIFY(Jendela::Aksi::beritahu(nullptr, "lagi"));
        }
        QCOMPARE(tunggu_, 2);
        QCOMPARE(fx->pesan->teks().size(), 2);
        lain_->exec("ROLLBACK");
        const Jendela::Aksi aksi;
        const Db::TungguBaca baca(fx->db());
        QVERIFY(!baca.ditolak());
    }

    void tambahLaluBacaDitolak_data() {
        QTest::addColumn<QString>("tipe");   // the column's declared type
        QTest::addColumn<QString>("nilai");  // the value typed, as the list then shows it
        QTest::newRow("teks") << "VARCHAR(250)" << "C";
        // The column turns the typed text into a number as it stores it: the list keeps what is
        // stored, so "-" finds it.
        QTest::newRow("bilangan di kolom INTEGER") << "INTEGER" << "5";
    }

    // "+" stores the value, and another copy takes the file before the list is read again, past
    // the busy time. The stored value shows all the same, after the rows shown, the box is
    // emptied, and the user is told once that it was stored and why the list was not read again,
    // so nobody adds it twice. "-" then takes exactly that row away.
    void tambahLaluBacaDitolak() {
        QFETCH(QString, tipe);
        QFETCH(QString, nilai);
        Transaksi::FrmInput* w = Transaksi::bukaInput(Uji::inputUji(), nullptr, QString());
        fx->exec(QStringLiteral("CREATE TABLE UjiJenis (Kode %1)").arg(tipe));
        fx->exec("INSERT INTO UjiJenis (Kode) VALUES ('A'), ('B'), ('C')");
        Uji::klik(w, "CmdJenis");
        FrmKategori* k = w->kategori();
        QVERIFY(k);
        auto* lv = anak<DaftarBergaris>(k, "LV1");
        auto* txt = anak<QLineEdit>(k, "TxtKode");
        txt->setText(" " + nilai + " ");
        Uji::waktuTunggu(200);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        {
            Uji::SetelahTulis saat(fx->db(), [this] { lain_->exec("BEGIN EXCLUSIVE"); });
            Uji::klik(k, "CmdTambah");
        }
        lain_->exec("ROLLBACK");
        QCOMPARE(tersimpan(), "A,B,C," + nilai);
        QCOMPARE(nilaiDaftar(lv), (QStringList{"A", "B", "C", nilai}));
        QCOMPARE(txt->text(), QString());
        QCOMPARE(fx->pesan->catatan.size(), 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith(QStringLiteral("Nilai %1 sudah tersimpan di UjiJenis dan ditampilkan di akhir daftar, "
                                                 "tetapi daftar UjiJenis belum dapat dibaca ulang.\n\nDatabase sedang "
                                                 "dipakai oleh pengguna lain.")
                                      .arg(nilai)),
                 qPrintable(pesan));

        lv->pilih(3);
        fx->pesan->jawab(Pesan::Jawaban::Yes);
        Uji::klik(k, "CmdHapus");
        QCOMPARE(tersimpan(), QString("A,B,C"));
        QCOMPARE(fx->scalar("SELECT max(rowid) FROM UjiJenis").toInt(), 3);
        QCOMPARE(fx->pesan->catatan.size(), 2);
    }

    void hapusBarisBasi_data() {
        QTest::addColumn<QString>("lainSql");   // what another copy does behind the list's back
        QTest::addColumn<QString>("sesudah");   // what is stored after "-" on C
        QTest::addColumn<bool>("diberitahu");  // whether the user is told that C is no longer there
        QTest::newRow("baris dihapus") << "DELETE FROM UjiJenis WHERE Kode = 'C'" << "A,B" << true;
        QTest::newRow("rowid dipakai nilai baru")
            << "DELETE FROM UjiJenis WHERE Kode = 'C'; INSERT INTO UjiJenis (Kode) VALUES ('D')" << "A,B,D" << true;
        QTest::newRow("nilai diubah") << "UPDATE UjiJenis SET Kode = 'X' WHERE Kode = 'C'" << "A,B,X" << true;
        // The column compares without case, the deletion does not: c is another value than the C shown.
        QTest::newRow("hanya huruf diubah") << "UPDATE UjiJenis SET Kode = 'c' WHERE Kode = 'C'" << "A,B,c" << true;
    }

    // "-" on a row the list shows out of date deletes only the value shown: a row gone, or holding
    // another value now (another copy changed it, or a new value took the rowid of a row deleted),
    // is not deleted; the user is told that the value is no longer there, and the list shows what
    // is stored.
    void hapusBarisBasi() {
        QFETCH(QString, lainSql);
        QFETCH(QString, sesudah);
        QFETCH(bool, diberitahu);
        FrmKategori* k = lookupABC();
        QVERIFY(k);
        auto* lv = anak<DaftarBergaris>(k, "LV1");
        QCOMPARE(nilaiDaftar(lv), (QStringList{"A", "B", "C"}));
        {
            KoneksiLain lain(fx->dbPath);
            for (const QString& sql : lainSql.split("; ")) lain.exec(sql);
        }
        if (lainSql.contains("INSERT")) QCOMPARE(fx->scalar("SELECT rowid FROM UjiJenis WHERE Kode = 'D'").toInt(), 3);
        lv->pilih(2);
        fx->pesan->jawab(Pesan::Jawaban::Yes);
        Uji::klik(k, "CmdHapus");
        QCOMPARE(tersimpan(), sesudah);
        QCOMPARE(nilaiDaftar(lv), sesudah.split(","));
        const QStringList pesan = pesanTanpaTanya();
        if (diberitahu)
            QCOMPARE(pesan, QStringList{"Nilai C sudah tidak ada di UjiJenis; tidak ada yang dihapus, daftar dibaca ulang."});
        else
            QVERIFY2(pesan.isEmpty(), qPrintable(pesan.join(" | ")));
    }

    void hapusMenurutJenisSimpan_data() {
        QTest::addColumn<QString>("buat");     // the table as an older program left it, before the window opens
        QTest::addColumn<QString>("nilai");    // the first value, as SQL, stored once the window made its column
        QTest::addColumn<QString>("teks");     // how the list shows it
        QTest::addColumn<QString>("lainSql");  // what another copy stores in its place after the list was read
        const QString lama = "CREATE TABLE UjiJenis (Nama VARCHAR(250)); INSERT INTO UjiJenis (Nama) VALUES ('lama')";
        const QString tanpaTipe = "CREATE TABLE UjiJenis (Kode)";
        const QString blob = "CREATE TABLE UjiJenis (Kode BLOB)";
        QTest::newRow("Null di kolom yang ditambahkan") << lama << "" << "" << "";
        QTest::newRow("bulat di kolom tanpa tipe") << tanpaTipe << "5" << "5" << "";
        QTest::newRow("bulat di kolom BLOB") << blob << "7" << "7" << "";
        QTest::newRow("pecahan di kolom BLOB") << blob << "2.5" << "2.5" << "";
        QTest::newRow("blob") << "" << "x'414243'" << "ABC" << "";
        QTest::newRow("teks") << "" << "'abc'" << "abc" << "";
        // Values the driver does not give back as stored: an empty blob (bound back as a Null) and an
        // older program's Latin-1 text, which is no UTF-8 (read with its byte replaced).
        const QString latin1 = "CAST(x'636166E9' AS TEXT)";  // "café" in Latin-1
        const QString dibaca = QString("caf") + QChar(0xFFFD);
        QTest::newRow("blob kosong") << "" << "x''" << "" << "";
        QTest::newRow("blob kosong di kolom tanpa tipe") << tanpaTipe << "x''" << "" << "";
        QTest::newRow("teks Latin-1") << "" << latin1 << dibaca << "";
        QTest::newRow("teks Latin-1 di kolom tanpa tipe") << tanpaTipe << latin1 << dibaca << "";
        // Replaced by a value that shows the same, or that the column takes for the same: another value.
        const QString ganti = "UPDATE UjiJenis SET Kode = %1 WHERE rowid = 1";
        QTest::newRow("Null diganti teks kosong") << lama << "" << "" << ganti.arg("''");
        QTest::newRow("bulat diganti teks") << tanpaTipe << "5" << "5" << ganti.arg("'5'");
        QTest::newRow("bulat diganti pecahan") << tanpaTipe << "5" << "5" << ganti.arg("5.0");
        QTest::newRow("pecahan diganti pecahan yang tertulis sama")
            << tanpaTipe << "0.1 + 0.2" << "0.30000000000000004" << ganti.arg("0.3");
        QTest::newRow("blob diganti teks") << "" << "x'414243'" << "ABC" << ganti.arg("'ABC'");
        QTest::newRow("blob kosong diganti Null") << "" << "x''" << "" << ganti.arg("NULL");
        QTest::newRow("teks Latin-1 diganti satu byte")
            << "" << latin1 << dibaca << ganti.arg("CAST(x'636166E8' AS TEXT)");
    }

    // "-" deletes the value the list shows whatever its kind or bytes as stored (a Null of the rows
    // an older table had before the program gave it its column, a number in a column that takes any
    // kind, a blob, an empty one too, text that is not UTF-8): the row leaves the list and stays away
    // once the list is read again, nothing said. Another copy's value in its place, even one shown
    // alike or bound alike by the driver, is not deleted and is told.
    void hapusMenurutJenisSimpan() {
        QFETCH(QString, buat);
        QFETCH(QString, nilai);
        QFETCH(QString, teks);
        QFETCH(QString, lainSql);
        for (const QString& sql : buat.split("; ", Qt::SkipEmptyParts)) fx->exec(sql);
        FrmKategori* k = lookup((nilai.isEmpty() ? QString() : "(" + nilai + "), ") + "('B'), ('C')");
        QVERIFY(k);
        auto* lv = anak<DaftarBergaris>(k, "LV1");
        QCOMPARE(nilaiDaftar(lv), (QStringList{teks, "B", "C"}));
        const bool diganti = !lainSql.isEmpty();
        if (diganti) KoneksiLain(fx->dbPath).exec(lainSql);

        lv->pilih(0);
        fx->pesan->jawab(Pesan::Jawaban::Yes);
        Uji::klik(k, "CmdHapus");
        QCOMPARE(fx->scalar("SELECT count(*) FROM UjiJenis WHERE rowid = 1").toInt(), diganti ? 1 : 0);
        QCOMPARE(fx->scalar("SELECT count(*) FROM UjiJenis").toInt(), diganti ? 3 : 2);
        const QStringList pesan = pesanTanpaTanya();
        QStringList tampil{"B", "C"};
        if (diganti) {
            QCOMPARE(pesan, QStringList{QStringLiteral("Nilai %1 sudah tidak ada di UjiJenis; tidak ada yang dihapus, "
                                                       "daftar dibaca ulang.")
                                            .arg(teks)});
            tampil.prepend(fx->scalar("SELECT Kode FROM UjiJenis WHERE rowid = 1").toString());
        } else {
            QVERIFY2(pesan.isEmpty(), qPrintable(pesan.join(" | ")));
        }
        QCOMPARE(nilaiDaftar(lv), tampil);
        QVERIFY(k->IsiLV1());
        QCOMPARE(nilaiDaftar(lv), tampil);
    }

    void pilihanSaatDibacaUlang_data() {
        QTest::addColumn<QString>("lainSql");  // what another copy does before the list is read again
        QTest::addColumn<QString>("sesudah");  // what is stored after "-"
        QTest::newRow("baris sebelumnya dihapus") << "DELETE FROM UjiJenis WHERE Kode = 'A'" << "B";
        QTest::newRow("baris sebelumnya diganti nilai lain")
            << "DELETE FROM UjiJenis WHERE Kode = 'A'; INSERT INTO UjiJenis (Kode) VALUES ('A')" << "B,A";
        // The value picked is gone: nothing stays picked, and "-" deletes nothing.
        QTest::newRow("baris yang dipilih dihapus") << "DELETE FROM UjiJenis WHERE Kode = 'C'" << "A,B";
    }

    // The list is read again (as it is on coming back to the window, or on its own after a refused
    // read) between the user's pick and "-": the pick stays on the value picked, wherever the
    // list now shows it, never on the row now at its old place, and "-" deletes that value.
    void pilihanSaatDibacaUlang() {
        QFETCH(QString, lainSql);
        QFETCH(QString, sesudah);
        FrmKategori* k = lookupABC();
        QVERIFY(k);
        auto* lv = anak<DaftarBergaris>(k, "LV1");
        lv->pilih(2);
        {
            KoneksiLain lain(fx->dbPath);
            for (const QString& sql : lainSql.split("; ")) lain.exec(sql);
        }
        QVERIFY(k->IsiLV1());
        const int c = nilaiDaftar(lv).indexOf("C");
        QCOMPARE(lv->barisAktif(), c);
        fx->pesan->jawab(Pesan::Jawaban::Yes);
        Uji::klik(k, "CmdHapus");
        QCOMPARE(fx->pesan->teks(), c < 0 ? QStringList() : QStringList{"Hapus C  ?"});
        QCOMPARE(tersimpan(), sesudah);
        QCOMPARE(nilaiDaftar(lv), sesudah.split(","));
    }

    void plusMinusSaatDipegang_data() {
        QTest::addColumn<QString>("tombol");
        QTest::addColumn<bool>("setelahSimpan");  // the file taken right after the save, not before it
        QTest::addColumn<QString>("sesudah");     // stored, and shown, after the press
        QTest::addColumn<QString>("awal");        // the one message begins so
        const QString sebab = "\n\nDatabase sedang dipakai oleh pengguna lain.";
        QTest::newRow("+ ditolak") << "CmdTambah" << false << "A,B,C"
                                   << "Nilai baru di UjiJenis tidak tersimpan:\nDatabase sedang dipakai oleh pengguna lain.";
        QTest::newRow("- ditolak") << "CmdHapus" << false << "A,B,C" << "Nilai C tidak dapat dihapus." + sebab;
        QTest::newRow("+ lalu baca ditolak")
            << "CmdTambah" << true << "A,B,C,D"
            << "Nilai D sudah tersimpan di UjiJenis dan ditampilkan di akhir daftar, tetapi daftar UjiJenis belum dapat "
               "dibaca ulang." + sebab;
        QTest::newRow("- lalu baca ditolak")
            << "CmdHapus" << true << "A,B"
            << "Nilai C sudah dihapus dari UjiJenis, tetapi daftar UjiJenis belum dapat dibaca ulang." + sebab;
    }

    // "+" and "-" while another copy holds the file past the busy time, from before the press or
    // from right after the save: one busy time at most per press and one message. A refused save
    // stores nothing and is not followed by a second, waiting read; a stored save whose list could
    // not be read again shows what is stored (the value added, or the value deleted gone), and the
    // list is read again on its own once the file is free. After the release the press works.
    void plusMinusSaatDipegang() {
        QFETCH(QString, tombol);
        QFETCH(bool, setelahSimpan);
        QFETCH(QString, sesudah);
        QFETCH(QString, awal);
        FrmKategori* k = lookupABC();
        QVERIFY(k);
        auto* lv = anak<DaftarBergaris>(k, "LV1");
        anak<QLineEdit>(k, "TxtKode")->setText("D");
        lv->pilih(2);
        const auto tekan = [&] {
            fx->pesan->jawab(Pesan::Jawaban::Yes);
            Uji::klik(k, qPrintable(tombol));
        };
        Uji::waktuTunggu(200);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        hitungTunggu();
        if (setelahSimpan) {
            Uji::SetelahTulis saat(fx->db(), [this] { lain_->exec("BEGIN EXCLUSIVE"); });
            tekan();
            QVERIFY(saat.sudah());
        } else {
            lain_->exec("BEGIN EXCLUSIVE");
            tekan();
        }
        QVERIFY2(tunggu_ == 1, qPrintable(QString::number(tunggu_)));
        const QStringList pesan = pesanTanpaTanya();
        QCOMPARE(pesan.size(), 1);
        QVERIFY2(pesan[0].startsWith(awal), qPrintable(pesan[0]));
        QCOMPARE(nilaiDaftar(lv), sesudah.split(","));

        // Another copy adds E while it holds the file: once it lets go the list shows E by itself.
        lain_->exec("INSERT INTO UjiJenis (Kode) VALUES ('E')");
        lain_->exec("COMMIT");
        QCOMPARE(tersimpan(), sesudah + ",E");
        if (setelahSimpan) {
            QTRY_COMPARE_WITH_TIMEOUT(nilaiDaftar(lv), (sesudah + ",E").split(","), 3 * Jendela::BacaUlang::kSelangMs);
            return;
        }
        // A refused press stored nothing; pressed again it stores.
        k->IsiLV1();
        lv->pilih(2);
        tekan();
        QCOMPARE(pesanTanpaTanya().size(), 1);
        QCOMPARE(tersimpan(), tombol == "CmdTambah" ? QString("A,B,C,E,D") : QString("A,B,E"));
        QCOMPARE(nilaiDaftar(lv), tersimpan().split(","));
    }

    void bacaDitolak_data() {
        QTest::addColumn<QString>("tempat");
        for (const char* t : {"daftar lookup", "kotak transaksi", "kotak master"}) QTest::newRow(t) << QString(t);
    }

    // Another copy holds the file past the program's (short) busy time: the read is refused, and
    // the list and the box keep what they showed.
    void bacaDitolak() {
        QFETCH(QString, tempat);
        const Tempat t = buka(tempat);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(t.tampil(), t.sebelum);

        Uji::waktuTunggu(200);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
        t.pemicu();
        QCOMPARE(t.tampil(), t.sebelum);
        lain_->exec("ROLLBACK");
    }
};

QTEST_MAIN(TstBacaSaatMenunggu)
#include "tst_baca_saat_menunggu.moc"
