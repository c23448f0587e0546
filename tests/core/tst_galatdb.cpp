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

// Each slot builds its own Fixture; where a second holder of the database file is needed, it also
// opens a KoneksiLain on f.dbPath, the fixture's file.
class TstGalatDb : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a raw cause with the start the message must have and the technical text it
    // must end with. A raw cause often carries Qt's trailing words ("Unable to fetch row", "Unable
    // to begin transaction", "Unable to execute statement"), which teknis leaves out. For example,
    // "disk I/O error Unable to fetch row" must end in "Keterangan teknis: disk I/O error".
    void pesan_data() {
        QTest::addColumn<QString>("sebab");
        QTest::addColumn<QString>("awal");    // the message begins so; empty: the cause alone
        QTest::addColumn<QString>("teknis");  // the cause as the message shows it: Qt's words left out
        // Only this row checks the whole advice, up to "Tunggu sebentar, lalu coba lagi."; the
        // other lock rows check only the first sentence.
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
        // A lock refused at BEGIN maps to the same words as a lock met while fetching a row.
        QTest::newRow("begin refused") << "database is locked Unable to begin transaction"
                                       << "Database sedang dipakai oleh pengguna lain." << "database is locked";
        // "locking protocol" is grouped with the lock messages, not with the file messages.
        QTest::newRow("locking protocol") << "locking protocol" << "Database sedang dipakai oleh pengguna lain."
                                          << "locking protocol";
        // The file or the computer.
        const QString tidakDibuka = "File database atau folder tempatnya tidak dapat dibuka:\n";
        // tidakDibuka ends in a newline, so the message continues on the next line after the
        // colon; jurnalTidakDapatDibuat shows that the database path comes there.
        QTest::newRow("cannot open") << "unable to open database file Unable to fetch row" << tidakDibuka
                                     << "unable to open database file";
        QTest::newRow("permission denied") << "access permission denied" << tidakDibuka << "access permission denied";
        const QString rusak = "File database rusak atau bukan file database:\n";
        QTest::newRow("corrupt") << "database disk image is malformed" << rusak << "database disk image is malformed";
        // The table name in parentheses stays in the technical part.
        QTest::newRow("corrupt schema") << "malformed database schema (Kelas)" << rusak
                                        << "malformed database schema (Kelas)";
        QTest::newRow("not a database") << "file is not a database Unable to execute statement" << rusak
                                        << "file is not a database";
        QTest::newRow("out of memory") << "out of memory" << "Memori komputer tidak cukup" << "out of memory";
        QTest::newRow("interrupted") << "interrupted Unable to fetch row" << "Pekerjaan database dihentikan sebelum selesai."
                                     << "interrupted";
        QTest::newRow("rolled back") << "abort due to ROLLBACK" << "Pekerjaan database dihentikan sebelum selesai."
                                     << "abort due to ROLLBACK";
        // The tables and the data.
        const QString tabel = "Tabel yang diperlukan tidak ada di database. Jalankan \"Repair Table\"";
        // Only Qt's tail is dropped here, leaving "no such table: Kelas" as the technical part.
        QTest::newRow("missing table") << "no such table: Kelas Unable to execute statement" << tabel
                                       << "no such table: Kelas";
        // When the cause is prefixed with the unit's label, as UnitKerja stores it (see
        // sebabTanpaTeksDriver), the label stays in the technical part.
        QTest::newRow("missing table, named by the unit") << "Kelas K1: no such table: Kelas" << tabel
                                                          << "Kelas K1: no such table: Kelas";
        const QString kolom = "Kolom yang diperlukan tidak ada di tabel database. Jalankan \"Repair Table\"";
        QTest::newRow("missing column read") << "no such column: Foto" << kolom << "no such column: Foto";
        QTest::newRow("missing column written") << "table Siswa has no column named Foto" << kolom
                                                << "table Siswa has no column named Foto";
        QTest::newRow("unique") << "UNIQUE constraint failed: Kelas.Kode" << "Data yang sama sudah tersimpan di database"
                                << "UNIQUE constraint failed: Kelas.Kode";
        QTest::newRow("not null") << "NOT NULL constraint failed: Kelas.Kode" << "Ada isian wajib yang kosong"
                                  << "NOT NULL constraint failed: Kelas.Kode";
        QTest::newRow("check") << "CHECK constraint failed: saldo" << "Isian tidak memenuhi aturan tabel database."
                               << "CHECK constraint failed: saldo";
        QTest::newRow("foreign key") << "FOREIGN KEY constraint failed" << "Data ini masih dipakai data lain"
                                     << "FOREIGN KEY constraint failed";
        QTest::newRow("another constraint") << "constraint failed" << "Database menolak data ini" << "constraint failed";
        QTest::newRow("datatype") << "datatype mismatch" << "Jenis isian tidak cocok" << "datatype mismatch";
        QTest::newRow("too big") << "string or blob too big" << "Isian terlalu besar" << "string or blob too big";
        QTest::newRow("schema changed") << "database schema has changed" << "Susunan tabel database baru saja berubah"
                                        << "database schema has changed";
        // A syntax error is put down to the program, not to the data the user entered.
        QTest::newRow("the program's statement") << "near \"SELEC\": syntax error"
                                                 << "Perintah database ditolak karena kesalahan dalam program ini."
                                                 << "near \"SELEC\": syntax error";
        // Not SQLite's: as it stands.
        QTest::newRow("a trigger's refusal") << "Saldo tidak cukup Unable to fetch row" << "" << "Saldo tidak cukup";
        // With an empty awal, a cause SQLite did not word comes back alone, with only Qt's tail
        // removed. For example, "Saldo tidak cukup Unable to fetch row" becomes "Saldo tidak
        // cukup".
        QTest::newRow("the program's own words") << "Isikan Nominal" << "" << "Isikan Nominal";
        QTest::newRow("only the driver's words") << "Parameter count mismatch" << "" << "Parameter count mismatch";
        // A message already built, with its own "Keterangan teknis:" line, must come back
        // unchanged rather than wrapped a second time.
        const QString bertutur = "Data tidak bisa disimpan.\n\nDatabase sedang dipakai oleh pengguna lain.\n\n"
                                 "Keterangan teknis: database is locked";
        QTest::newRow("worded already") << bertutur << "" << bertutur;
    }

    // An empty awal means an exact compare with teknis. Otherwise only the start and the
    // "\n\nKeterangan teknis: " tail are checked, so the text between them may carry further
    // detail, such as a path.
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
        // qPrintable(p) puts the actual message into the failure report.
        QVERIFY2(p.startsWith(awal), qPrintable(p));
        QVERIFY2(p.endsWith("\n\nKeterangan teknis: " + teknis), qPrintable(p));
    }

    // keadaan selects how the insert is made to fail. The lock case expects no "Kelas K1: " label,
    // while the trigger and missing-table cases keep it.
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
        // RAISE(ABORT, ...) makes every INSERT into Kelas fail, with the given text as SQLite's
        // message.
        if (keadaan == "pemicu") f.exec("CREATE TRIGGER t BEFORE INSERT ON Kelas BEGIN SELECT RAISE(ABORT, 'ditolak pemicu'); END");
        if (keadaan == "tabel") f.exec("DROP TABLE Kelas");
        if (keadaan == "kunci") {
            lain.kunci();
            Uji::waktuTunggu(20);
        }
        // The unit runs on the fixture's own connection, while in the lock case lain holds the
        // file.
        Db::UnitKerja unit(f.db());
        QSqlQuery q(f.db());
        // jalankanSatu gets no bound values and "Kelas K1" as its label; false means the statement
        // was refused. The check below then requires galat() to hold no Qt tail such as "Unable to
        // fetch row".
        QVERIFY(!unit.jalankanSatu(q, "INSERT INTO Kelas (Kode) VALUES ('K1')", {}, "Kelas K1"));
        QCOMPARE(unit.galat(), sebab);
    }

    // The message must name the file as missing and give f.dbPath right after the heading.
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
        // This rules out the "tidak dapat ditulis" wording that a read-only cause maps to in
        // pesan_data, even though SQLite reports a read-only database here.
        QVERIFY(!h.pesan.contains("tidak dapat ditulis"));
    }

    // A save refused because its journal cannot be made beside the file: here the journal's path
    // leads into a folder that does not exist, which the system refuses even to root, as it
    // refuses a folder made immutable or without write permission. SQLite says only "unable to
    // open database file"; the user reads why, and where.
    void jurnalTidakDapatDibuat() {
        Fixture f;
        // The journal is expected at the database path plus "-journal"; a symbolic link placed
        // there points into the folder "tidak-ada", which does not exist.
        const QString jurnal = f.dbPath + "-journal";
        QVERIFY(QFile::link(f.path("tidak-ada/jurnal"), jurnal));
        const Master::HasilSimpan h =
            Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}});
        QVERIFY(!h.ok);
        // Expected layout: "Data tidak bisa disimpan.", a blank line, the open message, then the
        // database path on its own line.
        QVERIFY2(h.pesan.startsWith("Data tidak bisa disimpan.\n\nFile database atau folder tempatnya tidak dapat "
                                    "dibuka:\n" + f.dbPath + "\n"),
                 qPrintable(h.pesan));
        QVERIFY2(h.pesan.endsWith("\n\nKeterangan teknis: unable to open database file"), qPrintable(h.pesan));
        // Once the link is removed, the same save succeeds, so the refusal came from the journal
        // path alone and the connection is still usable.
        QVERIFY(QFile::remove(jurnal));
        QVERIFY(Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}}).ok);
    }

    // While lain holds the lock, the save is refused with the lock wording and SQLite's text.
    // After lepas, the same values save, so the refusal left nothing in the way.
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
        // sendiri true: the holder is a Db::UnitKerja opened on lain's connection, standing for
        // this program's own work. False: lain.kunci(), standing for another copy.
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
        // std::optional lets the unit exist only in the sendiri case and end at a chosen point,
        // through reset() before the retry.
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
        // The "pengguna lain" wording must appear exactly when another copy holds the file, never
        // for this program's own work.
        QVERIFY2(sendiri != h.pesan.contains("pengguna lain"), qPrintable(h.pesan));
        // The holder goes before the retry: reset() ends the unit, or lepas() releases the lock in
        // the other case.
        kerjaSendiri.reset();
        if (!sendiri) lain.lepas();
        QVERIFY(Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}}).ok);
    }

    // saatTerkunci registers a callback that records the override cursor's shape, or ArrowCursor
    // when none is set. The compare expects exactly one record, WaitCursor, from this blocked
    // unit.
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
            // Building the unit while lain holds the lock leaves it inactive, with the lock named
            // in galat(). The inner braces end the unit before the cursor checks.
            Db::UnitKerja unit(Db::koneksi());
            QVERIFY(!unit.aktif());
            QVERIFY(unit.galat().contains("database is locked"));
        }
        QCOMPARE(bentuk, QList<Qt::CursorShape>{Qt::WaitCursor});
        QVERIFY(!QGuiApplication::overrideCursor());  // and gone once the wait is over
    }
};

// QTEST_MAIN is used here rather than the GUI-less form because QGuiApplication::overrideCursor
// needs a GUI application object.
QTEST_MAIN(TstGalatDb)
#include "tst_galatdb.moc"
