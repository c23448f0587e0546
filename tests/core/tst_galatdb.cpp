// A write the database refuses is explained to the user in Indonesian, with the technical
// cause after it; while a write waits for another copy of the program, the wait cursor shows.
#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/UnitKerja.h"
#include "masterdata/MasterData.h"
#include "testsupport/Fixture.h"
#include "testsupport/KoneksiLain.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QtTest>
#include <optional>

class TstGalatDb : public QObject {
    Q_OBJECT
private slots:
    void pesan_data() {
        QTest::addColumn<QString>("sebab");
        QTest::addColumn<QString>("awal");    // the message begins so; empty: the cause alone
        QTest::addColumn<QString>("teknis");  // the cause as the message shows it: Qt's words left out
        QTest::newRow("locked") << "database is locked Unable to fetch row"
                                << "Database sedang dipakai oleh pengguna lain. Tunggu sebentar, lalu coba lagi."
                                << "database is locked";
        QTest::newRow("table locked") << "database table is locked" << "Database sedang dipakai oleh pengguna lain."
                                      << "database table is locked";
        QTest::newRow("read-only file") << "attempt to write a readonly database Unable to fetch row"
                                        << "File database tidak dapat ditulis" << "attempt to write a readonly database";
        QTest::newRow("disk full") << "database or disk is full" << "Disk penuh" << "database or disk is full";
        QTest::newRow("I/O error") << "disk I/O error Unable to fetch row" << "File database tidak dapat ditulis ke disk"
                                   << "disk I/O error";
        QTest::newRow("begin refused") << "database is locked Unable to begin transaction"
                                       << "Database sedang dipakai oleh pengguna lain." << "database is locked";
        QTest::newRow("a trigger's refusal") << "Saldo tidak cukup Unable to fetch row" << "" << "Saldo tidak cukup";
        QTest::newRow("the program's own words") << "Isikan Nominal" << "" << "Isikan Nominal";
        QTest::newRow("only the driver's words") << "Parameter count mismatch" << "" << "Parameter count mismatch";
    }

    void pesan() {
        QFETCH(QString, sebab);
        QFETCH(QString, awal);
        QFETCH(QString, teknis);
        Fixture f;
        const QString p = Db::pesanGalat(sebab);
        if (awal.isEmpty()) {
            QCOMPARE(p, teknis);
            return;
        }
        QVERIFY2(p.startsWith(awal), qPrintable(p));
        QVERIFY2(p.endsWith("\n\nKeterangan teknis: " + teknis), qPrintable(p));
    }

    void sebabTanpaTeksDriver_data() {
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QString>("sebab");  // the unit's cause, whole
        QTest::newRow("pemicu") << "pemicu" << "Kelas K1: ditolak pemicu";
        QTest::newRow("dikunci") << "kunci" << "database is locked";
        QTest::newRow("tabel tidak ada") << "tabel" << "Kelas K1: no such table: Kelas";
    }

    // What a unit of work keeps as the cause of a refused statement is SQLite's own text.
    void sebabTanpaTeksDriver() {
        QFETCH(QString, keadaan);
        QFETCH(QString, sebab);
        Fixture f;
        KoneksiLain lain(f.dbPath);
        if (keadaan == "pemicu") f.exec("CREATE TRIGGER t BEFORE INSERT ON Kelas BEGIN SELECT RAISE(ABORT, 'ditolak pemicu'); END");
        if (keadaan == "tabel") f.exec("DROP TABLE Kelas");
        if (keadaan == "kunci") {
            lain.kunci();
            Uji::waktuTunggu(20);
        }
        Db::UnitKerja unit(f.db());
        QSqlQuery q(f.db());
        QVERIFY(!unit.jalankanSatu(q, "INSERT INTO Kelas (Kode) VALUES ('K1')", {}, "Kelas K1"));
        QCOMPARE(unit.galat(), sebab);
    }

    void fileTerhapus() {
        // The file deleted under the open connection: SQLite speaks of a read-only database,
        // the user reads that the file is missing, and where it was.
        Fixture f;
        QVERIFY(QFile::remove(f.dbPath));
        const Master::HasilSimpan h =
            Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}});
        QVERIFY(!h.ok);
        QVERIFY2(h.pesan.startsWith("Data tidak bisa disimpan.\n\nFile database tidak ditemukan:\n" + f.dbPath),
                 qPrintable(h.pesan));
        QVERIFY(!h.pesan.contains("tidak dapat ditulis"));
    }

    void terkunciSaatMenyimpan() {
        Fixture f;
        KoneksiLain lain(f.dbPath);
        lain.kunci();
        Uji::waktuTunggu(20);
        const Master::HasilSimpan h =
            Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}});
        QVERIFY(!h.ok);
        QVERIFY2(h.pesan.startsWith("Data tidak bisa disimpan.\n\nDatabase sedang dipakai oleh pengguna lain."),
                 qPrintable(h.pesan));
        QVERIFY(h.pesan.contains("Keterangan teknis: database is locked"));
        lain.lepas();
        QVERIFY(Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}}).ok);
    }

    // "Pengguna lain" only when another copy holds the file; work of this copy on a connection of
    // its own (the bill run writes on one) is named as such.
    void siapaMemegang_data() {
        QTest::addColumn<bool>("sendiri");
        QTest::addColumn<QString>("alasan");
        QTest::newRow("salinan lain") << false << "Database sedang dipakai oleh pengguna lain.";
        QTest::newRow("pekerjaan program ini") << true << "Database sedang dipakai oleh pekerjaan lain program ini";
    }
    void siapaMemegang() {
        QFETCH(bool, sendiri);
        QFETCH(QString, alasan);
        Fixture f;
        KoneksiLain lain(f.dbPath);
        std::optional<Db::UnitKerja> kerjaSendiri;
        if (sendiri)
            kerjaSendiri.emplace(lain.db());
        else
            lain.kunci();
        Uji::waktuTunggu(50);
        const Master::HasilSimpan h =
            Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}});
        QVERIFY(!h.ok);
        QVERIFY2(h.pesan.startsWith("Data tidak bisa disimpan.\n\n" + alasan), qPrintable(h.pesan));
        QVERIFY2(sendiri != h.pesan.contains("pengguna lain"), qPrintable(h.pesan));
        kerjaSendiri.reset();
        if (!sendiri) lain.lepas();
        QVERIFY(Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}}).ok);
    }

    void kursorTungguSaatMenunggu() {
        Fixture f;
        KoneksiLain lain(f.dbPath);
        lain.kunci();
        QList<Qt::CursorShape> bentuk;
        Uji::saatTerkunci([&bentuk] {
            const QCursor* c = QGuiApplication::overrideCursor();
            bentuk << (c ? c->shape() : Qt::ArrowCursor);
        });
        {
            Db::UnitKerja unit(Db::koneksi());
            QVERIFY(!unit.aktif());
            QVERIFY(unit.galat().contains("database is locked"));
        }
        QCOMPARE(bentuk, QList<Qt::CursorShape>{Qt::WaitCursor});
        QVERIFY(!QGuiApplication::overrideCursor());  // and gone once the wait is over
    }
};

QTEST_MAIN(TstGalatDb)
#include "tst_galatdb.moc"
