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
#include <QtTest>

class TstGalatDb : public QObject {
    Q_OBJECT
private slots:
    void pesan_data() {
        QTest::addColumn<QString>("sebab");
        QTest::addColumn<QString>("awal");  // the message begins so; empty: the cause as it stands
        QTest::newRow("locked") << "database is locked Unable to fetch row"
                                << "Database sedang dipakai oleh pengguna lain. Tunggu sebentar, lalu coba lagi.";
        QTest::newRow("table locked") << "database table is locked" << "Database sedang dipakai oleh pengguna lain.";
        QTest::newRow("read-only file") << "attempt to write a readonly database Unable to fetch row"
                                        << "File database tidak dapat ditulis";
        QTest::newRow("disk full") << "database or disk is full" << "Disk penuh";
        QTest::newRow("a trigger's refusal") << "Saldo tidak cukup Unable to fetch row" << "";
    }

    void pesan() {
        QFETCH(QString, sebab);
        QFETCH(QString, awal);
        Fixture f;
        const QString p = Db::pesanGalat(sebab);
        if (awal.isEmpty()) {
            QCOMPARE(p, sebab);
            return;
        }
        QVERIFY2(p.startsWith(awal), qPrintable(p));
        QVERIFY(p.endsWith("\n\nKeterangan teknis: " + sebab));
    }

    void fileTerhapus() {
        // The file deleted under the open connection: SQLite speaks of a read-only database,
        // the user reads that the file is missing, and where it was.
        Fixture f;
        QVERIFY(QFile::remove(f.dbPath));
        const Master::HasilSimpan h =
            Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}});
        QVERIFY(!h.ok());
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
        QVERIFY(!h.ok());
        QVERIFY2(h.pesan.startsWith("Data tidak bisa disimpan.\n\nDatabase sedang dipakai oleh pengguna lain."),
                 qPrintable(h.pesan));
        QVERIFY(h.pesan.contains("Keterangan teknis: database is locked"));
        lain.lepas();
        QVERIFY(Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}}).ok());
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
