// Long reads in short chunks by key: the rows, their order and their count are those of the one
// statement they stand for, whatever the chunk size; and a save of another copy of the program
// gets the file between two chunks of a fill or an export instead of waiting for the whole read.
#include "lists/BarisSqlite.h"
#include "lists/Daftar.h"
#include "lists/Laporan.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Fixture.h"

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
// key as an older file has it, and the same rows in a bills table for the list requests.
void isiUji(const Fixture& fx) {
    fx.exec("CREATE TABLE Uji (Kode VARCHAR(250) COLLATE NOCASE, Nama VARCHAR(250) COLLATE NOCASE, Kelas VARCHAR(250) "
            "COLLATE NOCASE)");
    fx.exec("CREATE UNIQUE INDEX ux_Uji_Kode ON Uji (Kode)");
    fx.exec("CREATE INDEX ix_Uji_Kelas ON Uji (Kelas)");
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
    db.commit();
}

Deskripsi tagihan() {
    Deskripsi d;
    d.tabel = "Tagihan";
    d.kunci = "Kode";
    d.urut = {"Kode"};
    d.kolom = {"Kode", "Nama", "Kelas"};
    d.filter = {"Kelas"};
    d.cari = {"Kode", "Nama"};
    return d;
}

// The same query read in one statement.
Kueri utuh(Kueri k) {
    k.potongan = {};
    return k;
}

// A save of another copy of the program, made while the program reads: it begins, writes and
// asks to commit once the read has gone past its first rows (SQLite's pending lock then keeps
// the read's next chunk out); when the read's next statement finds the file so held, the commit
// is tried again and goes through, and the read goes on after it.
struct SimpanDiSela {
    sqlite3* lain = nullptr;
    const Kendali* kendali = nullptr;
    bool menunggu = false;
    bool tersimpan = false;
    QString galat;

    explicit SimpanDiSela(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &lain, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~SimpanDiSela() {
        if (!sqlite3_get_autocommit(lain)) sqlite3_exec(lain, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(lain);
    }
    void pasang(sqlite3* baca) {
        sqlite3_progress_handler(baca, 1000, &kemajuan, this);
        sqlite3_busy_handler(baca, &sibuk, this);
    }
    static int kemajuan(void* p) {
        auto* s = static_cast<SimpanDiSela*>(p);
        if (s->menunggu || s->tersimpan || s->kendali->baris.load() < 1000) return 0;
        const char* tulis =
            "BEGIN IMMEDIATE; UPDATE Tagihan SET Nama = 'baru' WHERE Kode IN ('T00010', 'T09000'); "
            "INSERT INTO Tagihan (Kode, Nama) VALUES ('T09000a', 'sisip');";
        if (sqlite3_exec(s->lain, tulis, nullptr, nullptr, nullptr) != SQLITE_OK) {
            s->galat = QString::fromUtf8(sqlite3_errmsg(s->lain));
            return 0;
        }
        // The read holds the file for its statement: the commit has to wait.
        if (sqlite3_exec(s->lain, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
            s->tersimpan = true;
        else
            s->menunggu = true;
        return 0;
    }
    static int sibuk(void* p, int) {
        auto* s = static_cast<SimpanDiSela*>(p);
        if (!s->menunggu) return 0;
        s->menunggu = false;
        s->tersimpan = sqlite3_exec(s->lain, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!s->tersimpan) s->galat = QString::fromUtf8(sqlite3_errmsg(s->lain));
        return 1;
    }
};

// Bills T00000 ... T11999: three chunks and some.
void isiBanyak(const Fixture& fx) {
    QSqlDatabase db = fx.db();
    db.transaction();
    QSqlQuery q(db);
    q.prepare("INSERT INTO Tagihan (Kode, Nama, Kelas) VALUES (?, 'lama', 'X')");
    for (int i = 0; i < 3 * kBarisPotongan - 288; ++i) {
        q.addBindValue(QString("T%1").arg(i, 5, 10, QChar('0')));
        QVERIFY(q.exec());
    }
    db.commit();
}

// What the read must show: every bill once, in key order, the one changed before the read got to
// it as changed, the one added ahead of the read in its place, and the one the read had passed
// as it was.
void periksaSetelahSimpan(const QList<QStringList>& baris) {
    QStringList kode;
    for (const QStringList& b : baris) kode << b.value(0);
    QStringList harap;
    for (int i = 0; i < 3 * kBarisPotongan - 288; ++i) {
        harap << QString("T%1").arg(i, 5, 10, QChar('0'));
        if (i == 9000) harap << "T09000a";
    }
    QCOMPARE(kode, harap);
    QCOMPARE(baris[10].value(1), QString("lama"));
    QCOMPARE(baris[9000].value(1), QString("baru"));
    QCOMPARE(baris[9001].value(1), QString("sisip"));
}

}  // namespace

class TstPotongan : public QObject {
    Q_OBJECT

private slots:
    void samaDenganSatuPernyataan_data() {
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<QString>("jenis");
        for (int ukuran : {1, 3, 16, 1000})
            for (const char* jenis : {"isi", "filter", "cari", "nullKunci", "kunciGanda", "beda"})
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
        QVERIFY(!k.potongan.kosong());
        sqlite3* h = handelSqlite(fx.db());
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
    }

    void simpanSelamaPengisian() {
        selamaBaca([](QSqlDatabase baca, Kendali& kendali) {
            const Hasil h = jalankan(baca, tagihan(), Permintaan::isi({"SEMUA"}), &kendali);
            QList<QStringList> baris;
            if (!h.ok) return baris;
            for (qsizetype r = 0; r < h.baris.jumlahBaris(); ++r) baris << QStringList{h.baris.sel(r, 0), h.baris.sel(r, 1)};
            return baris;
        });
    }

    void simpanSelamaEksport() {
        selamaBaca([](QSqlDatabase baca, Kendali& kendali) {
            QString path, galat;
            Sheet::Tabel t;
            if (simpanKueriXlsx(baca, susun(tagihan(), Permintaan::isi({"SEMUA"})), "Tagihan", {"Kode", "Nama", "Kelas"},
                                &kendali, &path, &galat))
                Sheet::bacaSheet(path, "Tagihan", &t, &galat);
            return t.baris;
        });
    }

private:
    // Reads the bills with baca on a connection of its own while another copy saves (see
    // SimpanDiSela), then checks what was read.
    void selamaBaca(const std::function<QList<QStringList>(QSqlDatabase, Kendali&)>& baca) {
        Fixture fx;
        isiBanyak(fx);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "baca");
            db.setDatabaseName(fx.dbPath);
            QVERIFY(db.open());
            SimpanDiSela simpan(fx.dbPath);
            Kendali kendali;
            simpan.kendali = &kendali;
            simpan.pasang(handelSqlite(db));
            const QList<QStringList> baris = baca(db, kendali);
            QVERIFY2(simpan.tersimpan, qPrintable(simpan.galat));
            periksaSetelahSimpan(baris);
            db.close();
        }
        QSqlDatabase::removeDatabase("baca");
    }
};

QTEST_GUILESS_MAIN(TstPotongan)
#include "tst_potongan.moc"
