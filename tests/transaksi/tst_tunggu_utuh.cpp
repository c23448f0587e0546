// A save that waits for the database is whole, with the real message boxes: a box raised while
// it waits can be answered, the save ends with the truth (stored once and told so, or nothing
// stored and told so), no transaction or lock outlives it, and the next save works. The result
// of a bill run that ends while a deposit waits for it is told after the deposit's save.
#include "core/UnitKerja.h"
#include "platform/Messages.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/TungguUji.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/Diisi.h"
#include "transaksi/JendelaDaftar.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

using Uji::bukaDiisi;
using Uji::jumlahBaris;

namespace {

// Real boxes for the scope of one of these, answered by someone at the screen. A box that
// still stands after eight seconds could not be answered: it is closed by force and counted.
class KotakAsli {
public:
    explicit KotakAsli(Fixture& fx) : fx_(fx) {
        Pesan::pasang(std::make_shared<Pesan::QtLayer>());
        jaga_.setInterval(8000);
        QObject::connect(&jaga_, &QTimer::timeout, [this] {
            if (auto* kotak = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++tergantung;
                kotak->done(QMessageBox::Ok);
            }
        });
        jaga_.start();
    }
    ~KotakAsli() { Pesan::pasang(fx_.pesan); }
    Uji::PenekanKotak penekan;
    int tergantung = 0;

private:
    Fixture& fx_;
    QTimer jaga_;
};

// Another copy of the program can take the write lock at once: nothing of the save holds it.
bool kunciBebas(const QString& path) {
    KoneksiLain lain(path);
    QSqlQuery q(lain.db());
    if (!q.exec("PRAGMA busy_timeout = 0") || !q.exec("BEGIN IMMEDIATE")) return false;
    q.exec("ROLLBACK");
    return true;
}

// A write on the program's connection goes through: it is not left inside a transaction.
QString simpanLagi(QSqlDatabase db) {
    QString galat;
    const bool ok = Db::dalamUnit(
        db,
        [](Db::UnitKerja& u) {
            QSqlQuery q(u.db());
            return u.jalankanSatu(q, "UPDATE Siswa SET Nama = 'Ani B' WHERE Kode = 'S001'", {});
        },
        &galat);
    return ok ? QString() : galat.isEmpty() ? QStringLiteral("gagal") : galat;
}

bool berisi(const QStringList& teks, const QString& bagian) {
    for (const QString& t : teks)
        if (t.contains(bagian)) return true;
    return false;
}

}  // namespace

class TstTungguUtuh : public UjiJendela<> {
    Q_OBJECT
private slots:
    void kotakSelamaMenunggu_data() {
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("keadaan");
        for (const QString& m : Uji::kModul) {
            // Another copy holds the write lock for a second and a half: the save begins late.
            QTest::addRow("%s, ditulis", qPrintable(m)) << m << "ditulis";
            // Another copy reads for a second and a half: the save's commit waits.
            QTest::addRow("%s, dibaca", qPrintable(m)) << m << "dibaca";
            // Another copy holds the write lock past the save's busy time: nothing is stored.
            QTest::addRow("%s, terlalu lama", qPrintable(m)) << m << "terlalu lama";
        }
    }

    void kotakSelamaMenunggu() {
        QFETCH(QString, modul);
        QFETCH(QString, keadaan);
        Transaksi::JendelaInput* w = bukaDiisi(*fx, modul);
        QVERIFY(w);
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        const int sebelum = jumlahBaris(fx->dbPath, modul);
        const bool tersimpan = keadaan != "terlalu lama";

        KotakAsli kotak(*fx);
        {
            KoneksiLain lain(fx->dbPath);
            Uji::waktuTunggu(tersimpan ? 10000 : 1000);
            if (keadaan == "dibaca") {
                lain.exec("BEGIN");
                lain.exec("SELECT count(*) FROM Siswa");
            } else {
                lain.kunci();
            }
            bool dilepas = false;
            Uji::PantauTunggu pantau(tersimpan ? 1500 : 3000, [&] {
                lain.lepas();
                dilepas = true;
            });
            // Something of the program raises a box while the save waits.
            QTimer::singleShot(300, this, [] { Pesan::info(nullptr, "Kotak di tengah penyimpanan"); });
            // Once the box is answered the save waits on, its panel over the window.
            bool panel = false;
            QTimer gambar;
            gambar.setSingleShot(true);
            connect(&gambar, &QTimer::timeout, this, [&] {
                panel = Uji::panelTunggu();
                Uji::simpanGambar(w, "menunggu-" + modul);
            });
            gambar.start(1200);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            Uji::klik(w, "CmdSimpan");
            if (tersimpan) QVERIFY(panel);
            if (!tersimpan) QVERIFY(!dilepas);
            QTRY_VERIFY(kotak.penekan.dijawab.contains("Kotak di tengah penyimpanan"));
            pantau.berhenti();
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());

        const QStringList dijawab = kotak.penekan.dijawab;
        QCOMPARE(kotak.tergantung, 0);
        QCOMPARE(jumlahBaris(fx->dbPath, modul), sebelum + (tersimpan ? 1 : 0));
        QCOMPARE(spy.count(), tersimpan ? 1 : 0);
        for (const QString& t : dijawab) {
            QVERIFY2(!t.contains("transaction"), qPrintable(t));
            if (tersimpan) QVERIFY2(!t.contains("tidak tersimpan"), qPrintable(t));
        }
        if (!tersimpan) {
            QVERIFY2(berisi(dijawab, "Database sedang dipakai oleh pengguna lain."), qPrintable(dijawab.join('|')));
            QVERIFY2(berisi(dijawab, "tidak tersimpan"), qPrintable(dijawab.join('|')));
        }
        QVERIFY(kunciBebas(fx->dbPath));
        const QString lagi = simpanLagi(fx->db());
        QVERIFY2(lagi.isEmpty(), qPrintable(lagi));
    }

    // A box raised while a save waits to commit keeps no other copy from the file: the commit is
    // tried on while the box stands, so once the reader that held it up has gone another copy
    // reads and writes at once; a commit that runs out of time gives the file back there and then,
    // not when the box is answered.
    void kotakSaatCommit_data() {
        QTest::addColumn<int>("lepasPembaca");  // when the reader that blocks the commit goes (ms)
        QTest::addColumn<int>("waktuTunggu");   // the save's busy time (ms)
        QTest::addRow("pembaca pergi") << 500 << 10000;
        QTest::addRow("terlalu lama") << 3000 << 1000;
    }

    void kotakSaatCommit() {
        QFETCH(int, lepasPembaca);
        QFETCH(int, waktuTunggu);
        const bool tersimpan = lepasPembaca < waktuTunggu;
        Transaksi::JendelaInput* w = bukaDiisi(*fx, "TambahSaldo");
        QVERIFY(w);
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        const int sebelum = jumlahBaris(fx->dbPath, "TambahSaldo");

        Pesan::pasang(std::make_shared<Pesan::QtLayer>());
        std::unique_ptr<Uji::PenekanKotak> penekan;
        KoneksiLain pembaca(fx->dbPath);
        pembaca.exec("BEGIN");
        pembaca.exec("SELECT count(*) FROM Siswa");
        Uji::waktuTunggu(waktuTunggu);
        QTimer::singleShot(300, this, [] { Pesan::info(nullptr, "Kotak di tengah penyimpanan"); });
        QTimer::singleShot(lepasPembaca, this, [&] { pembaca.exec("COMMIT"); });
        // A third copy, while the box still stands: it reads what is stored and takes the write lock.
        bool kotakBerdiri = false;
        bool dibaca = false;
        bool dikunci = false;
        int terbaca = -1;
        QTimer::singleShot(1500, this, [&] {
            kotakBerdiri = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
            {
                KoneksiLain ketiga(fx->dbPath);
                QSqlQuery q(ketiga.db());
                q.exec("PRAGMA busy_timeout = 0");
                dibaca = q.exec("SELECT count(*) FROM TambahSaldo") && q.next();
                if (dibaca) terbaca = q.value(0).toInt();
            }
            dikunci = kunciBebas(fx->dbPath);
        });
        // The box is answered four seconds in, and so is whatever the save tells afterwards.
        QTimer::singleShot(4000, this, [&] { penekan = std::make_unique<Uji::PenekanKotak>(); });
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        Uji::klik(w, "CmdSimpan");
        QTRY_VERIFY(penekan && !QApplication::activeModalWidget());
        const QStringList dijawab = penekan->dijawab;
        Pesan::pasang(fx->pesan);

        QVERIFY(kotakBerdiri);
        QVERIFY(dibaca);
        QVERIFY(dikunci);
        QCOMPARE(terbaca, sebelum + (tersimpan ? 1 : 0));
        QVERIFY2(dijawab.contains("Kotak di tengah penyimpanan"), qPrintable(dijawab.join('|')));
        QCOMPARE(spy.count(), tersimpan ? 1 : 0);
        QCOMPARE(jumlahBaris(fx->dbPath, "TambahSaldo"), sebelum + (tersimpan ? 1 : 0));
        QCOMPARE(berisi(dijawab, "tidak tersimpan"), !tersimpan);
        if (!tersimpan)
            QVERIFY2(berisi(dijawab, "Database sedang dipakai oleh pengguna lain."), qPrintable(dijawab.join('|')));
        QVERIFY(kunciBebas(fx->dbPath));
        const QString lagi = simpanLagi(fx->db());
        QVERIFY2(lagi.isEmpty(), qPrintable(lagi));
    }

    // A school's first bill run writes some hundred thousand bills while a deposit is saved: the
    // deposit waits for it and is stored once; the run's result is told after the save, in a box
    // that can be answered; every bill is stored.
    void setoranSelamaGenerasi() {
        Transaksi::JendelaInput* setoran = bukaDiisi(*fx, "TambahSaldo");
        QVERIFY(setoran);
        QSignalSpy spy(setoran, &Transaksi::JendelaInput::disimpan);
        const int siswa = 8400;
        {
            Db::UnitKerja tx(fx->db());
            QSqlQuery q(fx->db());
            QVERIFY(q.prepare("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES (?, ?, '8B', '0')"));
            for (int i = 0; i < siswa; ++i) {
                q.addBindValue(QStringLiteral("G%1").arg(i, 5, 10, QLatin1Char('0')));
                q.addBindValue(QStringLiteral("Siswa %1").arg(i));
                QVERIFY(q.exec());
            }
            fx->exec("INSERT INTO AkunTagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Jumlah, Kategori, TahunAjaran) "
                     "VALUES ('AT1', 'SPP', '8B', 'SPP', 'SPP', '100000', 'Bulanan', '2024/2025')");
            QVERIFY(tx.commit());
        }
        Uji::waktuTunggu(60000);
        const int sebelum = jumlahBaris(fx->dbPath, "TambahSaldo");

        auto* daftar = Uji::bukaModul<Transaksi::JendelaDaftar>("Tagihan");
        QTRY_VERIFY(!daftar->sedangMengisi());
        KotakAsli kotak(*fx);
        Uji::klik(daftar, "CmdSinkronisasiTagihan");
        // Once the run holds the write lock, the deposit is saved.
        QTRY_VERIFY_WITH_TIMEOUT(!kunciBebas(fx->dbPath), 60000);
        setoran->activateWindow();
        Uji::klik(setoran, "CmdSimpan");

        QTRY_VERIFY_WITH_TIMEOUT(berisi(kotak.penekan.dijawab, "Tagihan baru: "), 60000);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(kotak.tergantung, 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(jumlahBaris(fx->dbPath, "TambahSaldo"), sebelum + 1);
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan WHERE SiswaKode LIKE 'G%'").toInt(), siswa * 12);
        for (const QString& t : kotak.penekan.dijawab) QVERIFY2(!t.contains("tidak tersimpan"), qPrintable(t));
        QVERIFY(kunciBebas(fx->dbPath));
    }
};

QTEST_MAIN(TstTungguUtuh)
#include "tst_tunggu_utuh.moc"
