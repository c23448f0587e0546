// Long reads in short chunks by key: the rows, their order and their count are those of the one
// statement they stand for, whatever the chunk size; a save of another copy of the program gets
// the file between two chunks of a fill or an export instead of waiting for the whole read; a
// key that copy renames meanwhile still shows each row once; a held file is waited for once.
#include "core/GalatDb.h"
#include "lists/BarisSqlite.h"
#include "lists/Daftar.h"
#include "lists/Laporan.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Fixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <functional>
#include <sqlite3.h>

using namespace Lists;

namespace {

QList<QStringList> semuaBaris(SumberBaris& b) {
    QList<QStringList> out;
    while (b.berikut()) {
        QStringList r;
        for (int i = 0; i < b.jumlahKolom(); ++i) r << QString::fromUtf8(b.sel(i));
        out << r;
    }
    return out;
}

// A table whose key may hold Null and differs only in case from row to row, with an index on the
// key as an older file has it, and the same rows in a bills table for the list requests; and a
// table unique only over two columns, whose first many rows share.
void isiUji(const Fixture& fx) {
    fx.exec("CREATE TABLE Uji (Kode VARCHAR(250) COLLATE NOCASE, Nama VARCHAR(250) COLLATE NOCASE, Kelas VARCHAR(250) "
            "COLLATE NOCASE)");
    fx.exec("CREATE UNIQUE INDEX ux_Uji_Kode ON Uji (Kode)");
    fx.exec("CREATE INDEX ix_Uji_Kelas ON Uji (Kelas)");
    fx.exec("CREATE TABLE Dua (A VARCHAR(250), B INTEGER)");
    fx.exec("CREATE UNIQUE INDEX ux_Dua_A_B ON Dua (A, B)");
    QSqlDatabase db = fx.db();
    db.transaction();
    QSqlQuery q(db);
    q.prepare("INSERT INTO Uji (Kode, Nama, Kelas) VALUES (?, ?, ?)");
    for (int i = 0; i < 50; ++i) {
        const QString kode = i % 10 == 3 ? QString() : (i % 2 ? QString("k%1") : QString("K%1")).arg(97 - i, 3, 10, QChar('0'));
        q.addBindValue(i % 10 == 3 ? QVariant() : QVariant(kode));
        q.addBindValue(QString("Nama %1").arg(i % 7));
        q.addBindValue(i % 3 ? "X-A" : "x-b");
        QVERIFY(q.exec());
        QSqlQuery(db).exec(QString("INSERT INTO Tagihan (Kode, Nama, Kelas, Status) VALUES ('%1', 'Nama %2', '%3', 'LUNAS')")
                               .arg(i % 10 == 3 ? QString("T%1").arg(i) : kode)
                               .arg(i % 7)
                               .arg(i % 3 ? "X-A" : "x-b"));
    }
    for (int i = 0; i < 40; ++i) fx.exec("INSERT INTO Dua (A, B) VALUES (?, ?)", {i % 9 ? "p" : "q", 40 - i});
    db.commit();
}

// The ways of reading a test runs by, one a row of its data.
void barisCara(std::initializer_list<const char*> cara) {
    QTest::addColumn<QString>("cara");
    for (const char* c : cara) QTest::newRow(c) << QString(c);
}

// A connection of its own to the fixture's file, as a worker of the program has.
struct KoneksiBaca {
    QSqlDatabase db;
    explicit KoneksiBaca(const Fixture& fx) : db(QSqlDatabase::addDatabase("QSQLITE", "baca")) {
        db.setDatabaseName(fx.dbPath);
        if (!db.open()) qFatal("baca: %s", qPrintable(db.lastError().text()));
    }
    ~KoneksiBaca() {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("baca");
    }
};

// A list of tabel ordered by its code: a bill's code is its number, drawn once and never
// changed; a student's code is renamed by a change.
Deskripsi daftar(const QString& tabel) {
    Deskripsi d;
    d.tabel = tabel;
    d.kunci = "Kode";
    d.urut = {"Kode"};
    d.kolom = {"Kode", "Nama", "Kelas"};
    d.filter = {"Kelas"};
    d.cari = {"Kode", "Nama"};
    d.kunciTetap = tabel == "Tagihan";
    return d;
}
Deskripsi tagihan() { return daftar("Tagihan"); }

// The same query read in one statement.
Kueri utuh(Kueri k) {
    k.potongan = {};
    return k;
}

// Saves of another copy of the program (the statements of tulis, `sisa` times), made while the
// program reads: one begins, writes and asks to commit once the read is well into a long
// statement (SQLite's pending lock then keeps the read's next statement out); when that statement
// finds the file so held, the commit is tried again and goes through, and the read goes on after
// it.
struct SimpanDiSela {
    sqlite3* lain = nullptr;
    sqlite3* baca = nullptr;
    QByteArray tulis;
    int sisa = 1;
    bool menunggu = false;
    int tersimpan = 0;
    QString galat;

    SimpanDiSela(const QString& path, const QByteArray& sql, int kali)
        : tulis("BEGIN IMMEDIATE; " + sql), sisa(kali) {
        sqlite3_open_v2(path.toUtf8().constData(), &lain, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~SimpanDiSela() {
        if (!sqlite3_get_autocommit(lain)) sqlite3_exec(lain, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(lain);
    }
    void pasang(sqlite3* h) {
        baca = h;
        sqlite3_progress_handler(baca, 1000, &kemajuan, this);
        sqlite3_busy_handler(baca, &sibuk, this);
    }
    // A statement of the read has run a few thousand steps: it is reading rows, not the schema.
    bool jauh() const {
        for (sqlite3_stmt* st = sqlite3_next_stmt(baca, nullptr); st; st = sqlite3_next_stmt(baca, st))
            if (sqlite3_stmt_busy(st) && sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0) >= 10000) return true;
        return false;
    }
    static int kemajuan(void* p) {
        auto* s = static_cast<SimpanDiSela*>(p);
        if (s->menunggu || s->sisa == 0 || !s->galat.isEmpty() || !s->jauh()) return 0;
        if (sqlite3_exec(s->lain, s->tulis.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            s->galat = QString::fromUtf8(sqlite3_errmsg(s->lain));
            return 0;
        }
        // The read holds the file for its statement: the commit has to wait.
        s->menunggu = true;
        s->komit();
        return 0;
    }
    static int sibuk(void* p, int) {
        auto* s = static_cast<SimpanDiSela*>(p);
        if (!s->menunggu) return 0;
        if (!s->komit()) s->galat = QString::fromUtf8(sqlite3_errmsg(s->lain));
        return 1;
    }
    bool komit() {
        if (sqlite3_exec(lain, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        menunggu = false;
        ++tersimpan;
        --sisa;
        return true;
    }
};

// Rows of a long read: three chunks and some.
constexpr int kBanyak = 3 * kBarisPotongan - 288;

QString kode(QChar awalan, int i) { return QString("%1%2").arg(awalan).arg(i, 5, 10, QChar('0')); }

// Rows T00000 ... (or S00000 ...) of tabel, each named 'lama' and of the class its code names.
void isiBanyak(const Fixture& fx, const QString& tabel, QChar awalan) {
    QSqlDatabase db = fx.db();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QString("INSERT INTO %1 (Kode, Nama, Kelas) VALUES (?, 'lama', ?)").arg(tabel));
    for (int i = 0; i < kBanyak; ++i) {
        q.addBindValue(kode(awalan, i));
        q.addBindValue(kode(awalan, i));
        QVERIFY(q.exec());
    }
    db.commit();
}

QStringList kolomPertama(const QList<QStringList>& baris) {
    QStringList out;
    for (const QStringList& b : baris) out << b.value(0);
    return out;
}

// What the read must show: every bill once, in key order, the one changed before the read got to
// it as changed, the one added ahead of the read in its place, and the one the read had passed
// as it was.
void periksaSetelahSimpan(const QList<QStringList>& baris) {
    QStringList harap;
    for (int i = 0; i < kBanyak; ++i) {
        harap << kode('T', i);
        if (i == 9000) harap << "T09000a";
    }
    QCOMPARE(kolomPertama(baris), harap);
    QCOMPARE(baris[10].value(1), QString("lama"));
    QCOMPARE(baris[9000].value(1), QString("baru"));
    QCOMPARE(baris[9001].value(1), QString("sisip"));
}

// The rows of d as cara reads them on db: "isi" the list's fill, "eksport" the export of the
// fill's statement to a workbook, "filter" the values of the first filter box (one a row).
// *galat: why the read failed.
QList<QStringList> bacaDengan(const QString& cara, QSqlDatabase db, const Deskripsi& d, Kendali& kendali,
                              QString* galat = nullptr) {
    QList<QStringList> out;
    if (cara == "isi") {
        const Hasil h = jalankan(db, d, Permintaan::isi({"SEMUA"}), &kendali);
        if (galat) *galat = h.galat;
        for (qsizetype r = 0; h.ok && r < h.baris.jumlahBaris(); ++r) {
            QStringList b;
            for (int c = 0; c < h.baris.jumlahKolom(); ++c) b << h.baris.sel(r, c);
            out << b;
        }
    } else if (cara == "eksport") {
        QString path;
        Sheet::Tabel t;
        if (simpanKueriXlsx(db, susun(d, Permintaan::isi({"SEMUA"})), d.tabel, d.kolom, &kendali, &path, galat))
            Sheet::bacaSheet(path, d.tabel, &t, galat);
        out = t.baris;
    } else {
        for (const QString& v : itemFilter(db, d, d.filter.value(0)).mid(1)) out << QStringList{v};
    }
    return out;
}

}  // namespace

class TstPotongan : public QObject {
    Q_OBJECT

private slots:
    void samaDenganSatuPernyataan_data() {
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<QString>("jenis");
        for (int ukuran : {1, 3, 16, 1000})
            for (const char* jenis : {"isi", "filter", "cari", "nullKunci", "kunciGanda", "beda", "duaKolom"})
                QTest::addRow("%s per %d", jenis, ukuran) << ukuran << QString(jenis);
    }
    void samaDenganSatuPernyataan() {
        QFETCH(int, ukuran);
        QFETCH(QString, jenis);
        Fixture fx;
        isiUji(fx);
        Kueri k;
        if (jenis == "isi") k = susun(tagihan(), Permintaan::isi({"SEMUA"}));
        if (jenis == "filter") k = susun(tagihan(), Permintaan::isi({"x-a"}));
        if (jenis == "cari") k = susun(tagihan(), Permintaan::cari("nama 3"));
        if (jenis == "nullKunci")
            k = {"SELECT Kode, Nama FROM Uji WHERE Kelas = ? ORDER BY Kode", {"X-A"},
                 {"Kode, Nama", "Uji", "+Kelas = ?", "Kode", false, "Kelas = ?"}};
        // A key many rows share: the rowid orders the rows of one key.
        if (jenis == "kunciGanda")
            k = {"SELECT Kode, Kelas FROM Uji ORDER BY Kelas, rowid", {}, {"Kode, Kelas", "Uji", {}, "Kelas", false, {}}};
        if (jenis == "beda")
            k = {"SELECT DISTINCT Kelas FROM Uji WHERE Kelas IS NOT NULL ORDER BY Kelas", {}, {"DISTINCT Kelas", "Uji", {}, "Kelas", true, {}}};
        // An index unique over two columns does not make its first one a key.
        if (jenis == "duaKolom")
            k = {"SELECT A, B FROM Dua ORDER BY A, rowid", {}, {"A, B", "Dua", {}, "A", false, {}}};
        QVERIFY(!k.potongan.kosong());
        sqlite3* h = handelSqlite(fx.db());
        // A read that never ends is stopped (it then fails) rather than hang the run.
        qint64 langkah = 0;
        sqlite3_progress_handler(h, 1, [](void* p) { return ++*static_cast<qint64*>(p) > 5'000'000 ? 1 : 0; }, &langkah);
        QString galat;
        BarisSqlite bertahap(h, k, &galat, ukuran);
        QVERIFY2(bertahap.siap(), qPrintable(galat));
        BarisSqlite satu(h, utuh(k), &galat);
        QVERIFY2(satu.siap(), qPrintable(galat));
        const QList<QStringList> harap = semuaBaris(satu);
        QVERIFY(harap.size() > (jenis == "beda" ? 1 : 3));
        QCOMPARE(semuaBaris(bertahap), harap);
        QVERIFY(bertahap.galat().isEmpty());
        // It really went in chunks: more statements than one.
        // A filter that picks few rows (up to eight chunks' worth) is read in one statement.
        if ((jenis == "filter" || jenis == "nullKunci") && harap.size() <= 8 * ukuran)
            QCOMPARE(bertahap.jumlahPernyataan(), 1);
        else if (ukuran < harap.size())
            QVERIFY(bertahap.jumlahPernyataan() > harap.size() / ukuran);
        sqlite3_progress_handler(h, 0, nullptr, nullptr);
    }

    // A save between two chunks of a list whose key never changes: the chunks go on from where
    // they were, each row read as it stood when its chunk was read.
    void simpanSelamaBaca_data() { barisCara({"isi", "eksport"}); }
    void simpanSelamaBaca() {
        QFETCH(QString, cara);
        Fixture fx;
        isiBanyak(fx, "Tagihan", 'T');
        periksaSetelahSimpan(selamaBaca(fx, cara, tagihan(),
                                        "UPDATE Tagihan SET Nama = 'baru' WHERE Kode IN ('T00010', 'T09000'); "
                                        "INSERT INTO Tagihan (Kode, Nama) VALUES ('T09000a', 'sisip');"));
    }

    // Another copy renames two codes between two chunks: one from the front of the list to its
    // end, one from its end to the front. Every row still shows once, as of one moment, in the
    // list, in its export and among a filter box's values.
    void kunciBerubahDiSela_data() { barisCara({"isi", "eksport", "filter"}); }
    void kunciBerubahDiSela() {
        QFETCH(QString, cara);
        Fixture fx;
        isiBanyak(fx, "Siswa", 'S');
        const QString akhir = kode('S', kBanyak - 100);
        const QList<QStringList> baris =
            selamaBaca(fx, cara, daftar("Siswa"),
                       QString("UPDATE Siswa SET Kode = 'Z00005', Kelas = 'Z00005' WHERE Kode = 'S00005'; "
                               "UPDATE Siswa SET Kode = 'A%1', Kelas = 'A%1' WHERE Kode = '%2';")
                           .arg(akhir.mid(1), akhir)
                           .toUtf8());
        QStringList harap{'A' + akhir.mid(1)};
        for (int i = 0; i < kBanyak; ++i)
            if (i != 5 && kode('S', i) != akhir) harap << kode('S', i);
        harap << "Z00005";
        QCOMPARE(kolomPertama(baris), harap);
    }

    // Another copy renames a student in each long statement of the read: the fill still ends,
    // after a few reads that the renames made void, read in one statement, each student once as
    // the file holds them.
    void kunciTerusBerubah() {
        Fixture fx;
        isiBanyak(fx, "Siswa", 'S');
        int tersimpan = 0;
        const QList<QStringList> baris =
            selamaBaca(fx, "isi", daftar("Siswa"),
                       "UPDATE Siswa SET Kode = 'Z' || Kode WHERE Kode = (SELECT min(Kode) FROM Siswa WHERE Kode < 'Z');",
                       100, &tersimpan);
        QStringList harap;
        QSqlQuery q(fx.db());
        QVERIFY(q.exec("SELECT Kode FROM Siswa ORDER BY Kode"));
        while (q.next()) harap << q.value(0).toString();
        QCOMPARE(kolomPertama(baris), harap);
        QCOMPARE(tersimpan, kBacaBertahap);
    }

    // Another program holds the file: the read is refused after one wait for it, with SQLite's
    // cause, not after a wait for each statement it would have run.
    void terkunciSekaliTunggu_data() { barisCara({"isi", "eksport"}); }
    void terkunciSekaliTunggu() {
        QFETCH(QString, cara);
        Fixture fx;
        isiUji(fx);
        sqlite3* lain = nullptr;
        QCOMPARE(sqlite3_open_v2(fx.dbPath.toUtf8().constData(), &lain, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(lain, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        {
            const KoneksiBaca baca(fx);
            // Each wait for the file begins with a first call; none lasts (no time is measured).
            int tunggu = 0;
            sqlite3_busy_handler(
                handelSqlite(baca.db),
                [](void* p, int kali) {
                    if (kali == 0) ++*static_cast<int*>(p);
                    return 0;
                },
                &tunggu);
            Kendali kendali;
            QString galat;
            QVERIFY(bacaDengan(cara, baca.db, tagihan(), kendali, &galat).isEmpty());
            QCOMPARE(Db::jenisGalat(galat), Db::JenisGalat::Terkunci);
            QCOMPARE(tunggu, 1);
        }
        sqlite3_exec(lain, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(lain);
    }

private:
    // What d reads as cara does (see bacaDengan) on a connection of its own while another copy
    // saves the statements tulis up to kali times (see SimpanDiSela); *tersimpan: how many
    // saves were stored (none: a warning says why, and what was read lacks the change).
    QList<QStringList> selamaBaca(const Fixture& fx, const QString& cara, const Deskripsi& d, const QByteArray& tulis,
                                  int kali = 1, int* tersimpan = nullptr) {
        const KoneksiBaca baca(fx);
        SimpanDiSela simpan(fx.dbPath, tulis, kali);
        simpan.pasang(handelSqlite(baca.db));
        Kendali kendali;
        QString galat;
        QList<QStringList> baris = bacaDengan(cara, baca.db, d, kendali, &galat);
        if (!galat.isEmpty()) baris.clear();
        if (tersimpan) *tersimpan = simpan.tersimpan;
        if (!simpan.tersimpan) qWarning("no save during the read: %s", qPrintable(simpan.galat));
        return baris;
    }
};

QTEST_GUILESS_MAIN(TstPotongan)
#include "tst_potongan.moc"
