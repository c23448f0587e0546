/*
 * Tests the connection layer: reading and saving the one-line file that holds the database path,
 * the order in which passwords are tried for a path, which paths BukaKoneksi accepts, when it
 * keeps or replaces the connection, and how a save recovers after the database file is removed,
 * overwritten or replaced. It also covers the message and restart on a failed connection, and that
 * a misspelt double-quoted column fails the statement. The tests share one global value,
 * App::state().LokasiDatabase, which is set before a Db call reads it.
 */
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/Nomor.h"
#include "core/TeksItem.h"
#include "lists/KoneksiLatar.h"
#include "masterdata/Deskriptor.h"
#include "masterdata/MasterData.h"
#include "testsupport/Fixture.h"
#include "testsupport/KoneksiLain.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <cstdio>

class TestKoneksi : public QObject {
    Q_OBJECT
private slots:
    void databaseIni_data();
    void databaseIni();
    void missingIniKeepsPath();
    void saveWritesPathAndCrLf();
    void passwordOrder_data();
    void passwordOrder();
    void opensOnlyRealDatabases_data();
    void opensOnlyRealDatabases();
    void reopensOnlyWhenNeeded();
    void fileDiganti_data();
    void fileDiganti();
    void failedTestRestarts();
    void namaSalahDitolak();
};

// Writes the bytes as the whole file. QVERIFY inside this void helper returns only from the
// helper, so the calling test goes on after a failed open, though the failure is still recorded.
static void tulis(const QString& path, const QByteArray& isi) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(isi);
}

// Rows cover CRLF and LF endings, the last non-blank line winning, trimmed blanks, one pair of
// quotes removed, and a comma kept. For example "/a.db\r\n\r\n  \r\n" gives "/a.db", because the
// two lines after it are empty once trimmed.
void TestKoneksi::databaseIni_data() {
    QTest::addColumn<QByteArray>("isi");
    QTest::addColumn<QString>("lokasi");
    QTest::newRow("one line") << QByteArray("/data/sekolah.db\r\n") << "/data/sekolah.db";
    QTest::newRow("no line end") << QByteArray("/data/a.db") << "/data/a.db";
    QTest::newRow("two lines: last wins") << QByteArray("/a.db\r\n/b.db\r\n") << "/b.db";
    QTest::newRow("empty last line skipped") << QByteArray("/a.db\r\n\r\n  \r\n") << "/a.db";
    QTest::newRow("blanks trimmed") << QByteArray("   /a b/c.db   \r\n") << "/a b/c.db";
    QTest::newRow("comma is part of the path") << QByteArray("/data/x,y.db\r\n") << "/data/x,y.db";
    QTest::newRow("quotes removed") << QByteArray(" \"/data/x,y.db\" \r\n") << "/data/x,y.db";
    QTest::newRow("LF only") << QByteArray("/a.db\n/b.db\n") << "/b.db";
}

void TestKoneksi::databaseIni() {
    QFETCH(QByteArray, isi);
    QFETCH(QString, lokasi);
    Fixture f(false);
    tulis(Db::pathDatabaseIni(), isi);
    Db::BacaLokasiDatabase();
    QCOMPARE(App::state().LokasiDatabase, lokasi);
}

// Neither a missing file nor an empty one clears the path already held in App::state(); reading
// only overwrites it when a line is found.
void TestKoneksi::missingIniKeepsPath() {
    Fixture f(false);
    App::state().LokasiDatabase = "/tetap.db";
    Db::BacaLokasiDatabase();
    QCOMPARE(App::state().LokasiDatabase, QString("/tetap.db"));
    tulis(Db::pathDatabaseIni(), "");
    Db::BacaLokasiDatabase();
    QCOMPARE(App::state().LokasiDatabase, QString("/tetap.db"));
}

// The path is saved unquoted, even with a comma in it, and ends in CRLF.
void TestKoneksi::saveWritesPathAndCrLf() {
    Fixture f(false);
    App::state().LokasiDatabase = "/data/a,b.db";
    QVERIFY(Db::SimpanLokasiDatabase());
    QFile ini(Db::pathDatabaseIni());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), QByteArray("/data/a,b.db\r\n"));
    // ... and the next start reads the same path back.
    App::state().LokasiDatabase.clear();
    Db::BacaLokasiDatabase();
    QCOMPARE(App::state().LokasiDatabase, QString("/data/a,b.db"));
    // A folder that cannot be written reports the failure.
    qputenv("ARKAVENA_HOME", "/proc/tidak-ada");
    QVERIFY(!Db::SimpanLokasiDatabase());
    // Set back to the fixture folder, because the environment is process-wide and would otherwise
    // carry into later tests.
    qputenv("ARKAVENA_HOME", f.folder().toLocal8Bit());
}

// The expected lists differ only in their first entry: 0 for an .mdb path (letter case and
// trailing blanks ignored), and 1 for .accdb and .db.
void TestKoneksi::passwordOrder_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("urutan");
    QTest::newRow("mdb") << "c:/a.mdb" << QList<int>{0, 0, 2};
    QTest::newRow("MDB capitals") << "c:/a.MDB  " << QList<int>{0, 0, 2};
    QTest::newRow("accdb") << "c:/a.accdb" << QList<int>{1, 0, 2};
    QTest::newRow("db") << "/home/a.db" << QList<int>{1, 0, 2};
}

void TestKoneksi::passwordOrder() {
    QFETCH(QString, path);
    QFETCH(QList<int>, urutan);
    QCOMPARE(Db::urutanPassword(path), urutan);
}

// "kosong" matches no branch in the test, so its path stays empty.
void TestKoneksi::opensOnlyRealDatabases_data() {
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<bool>("terbuka");
    QTest::newRow("database") << "db" << true;
    QTest::newRow("missing file") << "hilang" << false;
    QTest::newRow("not a database") << "teks" << false;
    QTest::newRow("empty path") << "kosong" << false;
    QTest::newRow("path with blanks and hash") << "aneh" << true;
}

void TestKoneksi::opensOnlyRealDatabases() {
    QFETCH(QString, jenis);
    QFETCH(bool, terbuka);
    Fixture f(false);
    QString path;
    if (jenis == "db") {
        path = f.path("a.db");
        QVERIFY(Db::buatDatabaseBaru(path));
    } else if (jenis == "aneh") {
        path = f.path("data sekolah #1?.db");
        QVERIFY(Db::buatDatabaseBaru(path));
    } else if (jenis == "hilang") {
        path = f.path("hilang.db");
    } else if (jenis == "teks") {
        path = f.path("catatan.db");
        // A plain text file with a .db name, so a rejection cannot rest on the extension alone.
        tulis(path, "ini bukan database, hanya teks biasa yang cukup panjang untuk header\n");
    }
    App::state().LokasiDatabase = path;
    QString galat;
    // Every refused case must also fill the error text, so the caller always has something to
    // show.
    QCOMPARE(Db::BukaKoneksi(&galat), terbuka);
    if (!terbuka) QVERIFY(!galat.isEmpty());
    if (jenis == "hilang") QVERIFY(!QFile::exists(path));  // opening never creates a file
    // buatDatabaseBaru lays down the Siswa table, so finding it shows the connection reached the
    // created file and not a new empty one.
    if (terbuka) QVERIFY(Db::koneksi().tables().contains("Siswa"));
}

// With the path unchanged, BukaKoneksi keeps the existing connection, as the still-active query
// shows. Once LokasiDatabase names another file, it reopens on that file.
void TestKoneksi::reopensOnlyWhenNeeded() {
    Fixture f;
    QSqlQuery live(f.db());
    QVERIFY(live.exec("SELECT * FROM sqlite_master"));
    QVERIFY(live.next());
    QVERIFY(Db::BukaKoneksi());
    QVERIFY(live.isActive());  // the open query was not cut off
    const QString other = f.path("b.db");
    QVERIFY(Db::buatDatabaseBaru(other));
    App::state().LokasiDatabase = other;
    // The query is finished first, so the reopen is not done with a statement still running on the
    // old connection.
    live.finish();
    QVERIFY(Db::BukaKoneksi());
    QVERIFY(Db::koneksi().databaseName().contains("b.db"));
}

void TestKoneksi::fileDiganti_data() {
    QTest::addColumn<QString>("cara");
    QTest::addColumn<bool>("pulih");  // the next save is stored; else it says to restart
    // Removed while the program runs (a save in between is refused), then the backup put back.
    QTest::newRow("dihapus lalu dikembalikan") << "hapus" << true;
    // A backup copied over the file, nothing refused in between.
    QTest::newRow("ditimpa cadangan") << "timpa" << true;
    // Something that is not a database put in its place: nothing can be saved until a restart.
    QTest::newRow("diganti bukan database") << "teks" << false;
}

// The connection never stays on a file that is no longer at the configured path: it could read
// it but never write it again.
void TestKoneksi::fileDiganti() {
    QFETCH(QString, cara);
    QFETCH(bool, pulih);
    Fixture f;
    // Goes through Db::koneksi() on each call, so it always uses whatever connection is current,
    // including one reopened during the save.
    const auto simpanKelas = [](const QString& kode) {
        return Master::simpanBaru(Db::koneksi(), Master::kelas(), {{"Kode", kode}, {"Nama", kode}});
    };
    QVERIFY(simpanKelas("K1").ok);
    const QString cadangan = f.path("cadangan.db");
    // The backup holds only K1, so a restored file can later show K1 plus the saves made after it.
    QVERIFY(QFile::copy(f.dbPath, cadangan));

    if (cara == "hapus") {
        QVERIFY(QFile::remove(f.dbPath));
        const Master::HasilSimpan ditolak = simpanKelas("K2");
        QVERIFY(!ditolak.ok);
        QVERIFY2(ditolak.pesan.contains("File database tidak ditemukan"), qPrintable(ditolak.pesan));
        QVERIFY(QFile::copy(cadangan, f.dbPath));
    } else if (cara == "timpa") {
        // Copying to a side file and renaming it over the path gives the path a new inode. A
        // handle still open on the old file no longer matches what is at the path.
        QVERIFY(QFile::copy(cadangan, f.dbPath + ".baru"));
        QVERIFY(::rename(QFile::encodeName(f.dbPath + ".baru"), QFile::encodeName(f.dbPath)) == 0);
    } else {
        QVERIFY(QFile::remove(f.dbPath));
        tulis(f.dbPath, "ini bukan database, hanya teks biasa yang cukup panjang untuk header\n");
    }
    // Cleared so that the count checked below covers only the recovery.
    f.pesan->catatan.clear();

    const Master::HasilSimpan h = simpanKelas("K3");
    if (!pulih) {
        QVERIFY(!h.ok);
        QVERIFY2(h.pesan.contains("Tutup program, lalu jalankan lagi."), qPrintable(h.pesan));
        return;
    }
    QVERIFY2(h.ok, qPrintable(h.pesan));
    QCOMPARE(f.pesan->catatan.size(), 1);  // told once that the connection was opened again
    QVERIFY2(f.pesan->terakhir().contains("Koneksi ke database dibuka kembali:\n" + f.dbPath),
             qPrintable(f.pesan->terakhir()));
    // The counters draw again, nothing more is said, and the rows are in the file at the path.
    QVERIFY(NomorNaik("UjiKode"));
    QVERIFY(simpanKelas("K4").ok);
    QCOMPARE(f.pesan->catatan.size(), 1);
    // A separate connection to the path, so the query sees what is really stored in the file
    // there. The expected result is K1,K3,K4: K2 was refused, and K1 came back with the backup.
    KoneksiLain lain(f.dbPath);
    QSqlQuery q(lain.db());
    QVERIFY(q.exec("SELECT group_concat(Kode, ',') FROM (SELECT Kode FROM Kelas ORDER BY Kode)") && q.next());
    QCOMPARE(q.value(0).toString(), QString("K1,K3,K4"));
}

// KoneksiGagal shows one message with this exact title and text, trailing blanks included, and
// bumps the shell's ulang and berakhir counters once each.
void TestKoneksi::failedTestRestarts() {
    Fixture f(false);
    Db::KoneksiGagal();
    QCOMPARE(f.pesan->catatan.size(), 1);
    QCOMPARE(f.pesan->catatan[0].teks,
             QString("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         "));
    QCOMPARE(f.pesan->catatan[0].judul, QString("Koneksi Gagal"));
    QCOMPARE(f.shell->ulang, 1);
    QCOMPARE(f.shell->berakhir, 1);
}

QTEST_GUILESS_MAIN(TestKoneksi)

// A misspelt column in double quotes fails the statement on every connection the program opens,
// instead of being compared as the text it spells (which would match no row, or every row).
void TestKoneksi::namaSalahDitolak() {
    Fixture f;
    f.exec("INSERT INTO Siswa (Kode, Nama) VALUES ('S1', 'Namaa')");
    const QString salah = R"(SELECT COUNT(*) FROM Siswa WHERE "Namaa" = 'Namaa')";
    const QString benar = R"(SELECT COUNT(*) FROM Siswa WHERE "Nama" = 'Namaa')";
    QSqlQuery q(f.db());
    // On f.db() the misspelt name is an error reporting "no such column", not a comparison of two
    // equal strings.
    QVERIFY(!q.exec(salah));
    QVERIFY(q.lastError().text().contains("no such column"));
    QVERIFY(q.exec(benar) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);

    bool salahGagal = false, benarJalan = false;
    QString galat;
    // The lambda runs on a separate connection made from f.db(). It only records the results,
    // because a QVERIFY inside it would just return from the lambda.
    QVERIFY(Lists::denganKoneksiSendiri(Lists::Sambungan::dari(f.db()), nullptr, [&](QSqlDatabase c) {
        QSqlQuery l(c);
        salahGagal = !l.exec(salah);
        benarJalan = l.exec(benar);
    }, &galat));
    QVERIFY(salahGagal);
    QVERIFY(benarJalan);
}

#include "tst_koneksi.moc"
