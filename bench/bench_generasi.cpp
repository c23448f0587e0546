// Hand-run timings of the bill generation at 10,000, 100,000 and 1,000,000 bills (students in
// 40 classes, one monthly and three single billing accounts per class: 15 bills a student), each
// figure beside its yardstick through the SQLite C API in the same process, on the same file:
//   first run      the generation that stores every bill  ~  a bare insert of the same rows
//                  (one prepared statement, one transaction) into a table of the same shape
//                  and indexes
//   second run     the run that finds every bill in place  ~  looking up each code it needs
//                  by the key
//   no accounts    "Refresh" with no billing account over the stored bills  ~  reading the
//                  billing accounts
//
// and then, on a small file, the run against a file another connection holds, on a connection
// of its own with a busy time of 300 ms, as the bills list runs it:
//   held 1.5 s             the run stops after about one busy time and stores nothing
//   held 200 ms, then the write lock for 1.5 s
//                          the run waits for its first read, then for the write lock: both
//                          waits together about one busy time
//
//   build/bench_bench_generasi [bills...]   (default 10000 100000 1000000; a temporary folder)
#include "billing/GenerasiTagihan.h"
#include "core/AppState.h"
#include "core/Hak.h"
#include "core/Koneksi.h"
#include "core/Schema.h"
#include "lists/BarisSqlite.h"
#include "lists/KoneksiLatar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <latch>
#include <thread>

#include <sqlite3.h>

namespace {

void jalan(sqlite3* db, const char* sql) {
    char* galat = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &galat) != SQLITE_OK) qFatal("%s: %s", sql, galat);
}

sqlite3_stmt* siapkan(sqlite3* db, const QString& sql) {
    sqlite3_stmt* st = nullptr;
    const QByteArray s = sql.toUtf8();
    if (sqlite3_prepare_v2(db, s.constData(), int(s.size()), &st, nullptr) != SQLITE_OK) qFatal("%s", sqlite3_errmsg(db));
    return st;
}

void cetak(const char* apa, qint64 ms, qint64 dasar, const char* target) {
    std::printf("  %-34s %8lld ms   yardstick %8lld ms   ratio %5.2f   (target %s)\n", apa, static_cast<long long>(ms),
                static_cast<long long>(dasar), dasar > 0 ? double(ms) / double(dasar) : 0.0, target);
    std::fflush(stdout);
}

// A new database in dir as the program's connection, with students in 40 classes and one monthly
// and three single billing accounts per class: about jumlahTagihan bills to generate.
QSqlDatabase siapkanDatabase(const QTemporaryDir& dir, int jumlahTagihan) {
    qputenv("ARKAVENA_HOME", dir.path().toLocal8Bit());
    App::aturVariabel();
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    QString galat;
    Db::tutupKoneksi();
    if (!Db::buatDatabaseBaru(path, &galat)) qFatal("%s", qPrintable(galat));
    App::state().LokasiDatabase = path;
    if (!Db::BukaKoneksi(&galat)) qFatal("%s", qPrintable(galat));
    QSqlDatabase db = Db::koneksi();
    sqlite3* h = Lists::handelSqlite(db);

    const int siswa = qMax(1, jumlahTagihan / 15);
    const int kelas = 40;
    jalan(h, "BEGIN");
    sqlite3_stmt* s = siapkan(h, QStringLiteral("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES (?, ?, ?, '0')"));
    for (int i = 0; i < siswa; ++i) {
        const QByteArray kode = QStringLiteral("SIS%1").arg(i, 7, 10, QLatin1Char('0')).toUtf8();
        const QByteArray nama = QStringLiteral("SISWA NOMOR %1").arg(i).toUtf8();
        const QByteArray k = QStringLiteral("K%1").arg(i % kelas, 2, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_text(s, 1, kode.constData(), int(kode.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, nama.constData(), int(nama.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, k.constData(), int(k.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s) != SQLITE_DONE) qFatal("%s", sqlite3_errmsg(h));
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_stmt* a = siapkan(h, QStringLiteral("INSERT INTO AkunTagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Jumlah, "
                                                "Kategori, TahunAjaran) VALUES (?1, ?1, ?2, ?3, ?4, '150000', ?5, '2024/2025')"));
    int n = 0;
    for (int k = 0; k < kelas; ++k)
        for (int j = 0; j < 4; ++j) {
            const QByteArray kode = QStringLiteral("AT%1").arg(++n, 4, 10, QLatin1Char('0')).toUtf8();
            const QByteArray kl = QStringLiteral("K%1").arg(k, 2, 10, QLatin1Char('0')).toUtf8();
            const QByteArray ak = QStringLiteral("AKN%1").arg(j, 2, 10, QLatin1Char('0')).toUtf8();
            const QByteArray an = QStringLiteral("AKUN %1").arg(j).toUtf8();
            const QByteArray kat = j < 1 ? QByteArray("PERBULAN") : QByteArray("SEKALI");
            sqlite3_bind_text(a, 1, kode.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(a, 2, kl.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(a, 3, ak.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(a, 4, an.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(a, 5, kat.constData(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(a) != SQLITE_DONE) qFatal("%s", sqlite3_errmsg(h));
            sqlite3_reset(a);
        }
    sqlite3_finalize(a);
    jalan(h, "COMMIT");
    std::printf("%d students, %d billing accounts\n", siswa, n);
    return db;
}

void satuUkuran(int jumlahTagihan) {
    QTemporaryDir dir;
    QSqlDatabase db = siapkanDatabase(dir, jumlahTagihan);
    sqlite3* h = Lists::handelSqlite(db);

    QElapsedTimer t;
    t.start();
    Billing::HasilGenerasi hasil = Billing::generasiTagihanSendiri(db, Hak::Hak::semua(), QDate::currentDate());
    const qint64 pertama = t.elapsed();
    if (!hasil.ok) qFatal("%s", qPrintable(hasil.ringkasan()));
    const int dibuat = hasil.ditambah;

    // Yardstick 1: the same rows, bare, into a table of the same shape and the same indexes.
    {
        QSqlQuery ddl(db);
        ddl.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = 'Tagihan' AND sql IS NOT NULL"));
        while (ddl.next()) {
            QString sql = ddl.value(0).toString();
            sql.replace(QStringLiteral("\"Tagihan\""), QStringLiteral("\"TagihanBanding\""));
            sql.replace(QStringLiteral("ix_Tagihan"), QStringLiteral("ix_TagihanBanding"));
            sql.replace(QStringLiteral("CREATE TABLE Tagihan"), QStringLiteral("CREATE TABLE TagihanBanding"));
            QSqlQuery buat(db);
            if (!buat.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(buat.lastError().text()));
        }
    }
    // Every declared column of each stored bill; a NULL stays a null QByteArray and goes in as NULL.
    const Schema::Tabel& tabel = Schema::tabel(QString::fromLatin1(Schema::Tagihan::namaTabel));
    const QStringList kolom = tabel.namaKolom();
    const int nKolom = int(kolom.size());
    const int iKode = int(kolom.indexOf(tabel.kolomKunci()));
    QList<QList<QByteArray>> baris;
    {
        sqlite3_stmt* r = siapkan(h, QStringLiteral("SELECT %1 FROM Tagihan").arg(Schema::kutipDaftar(kolom)));
        while (sqlite3_step(r) == SQLITE_ROW) {
            QList<QByteArray> v;
            for (int i = 0; i < nKolom; ++i)
                v << (sqlite3_column_type(r, i) == SQLITE_NULL
                          ? QByteArray()
                          : QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(r, i)), sqlite3_column_bytes(r, i)));
            baris << v;
        }
        sqlite3_finalize(r);
    }
    QStringList tanda;
    for (int i = 0; i < nKolom; ++i) tanda << QStringLiteral("?");
    t.restart();
    jalan(h, "BEGIN IMMEDIATE");
    sqlite3_stmt* ins = siapkan(h, QStringLiteral("INSERT INTO TagihanBanding (%1) VALUES (%2)")
                                       .arg(Schema::kutipDaftar(kolom), tanda.join(QStringLiteral(", "))));
    for (const QList<QByteArray>& v : baris) {
        for (int i = 0; i < nKolom; ++i)
            if (v[i].isNull())
                sqlite3_bind_null(ins, i + 1);
            else
                sqlite3_bind_text(ins, i + 1, v[i].constData(), int(v[i].size()), SQLITE_STATIC);
        if (sqlite3_step(ins) != SQLITE_DONE) qFatal("%s", sqlite3_errmsg(h));
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    jalan(h, "COMMIT");
    const qint64 dasar = t.elapsed();
    cetak(qPrintable(QStringLiteral("first run (%1 bills)").arg(dibuat)), pertama, dasar, "<= 2x");

    // Yardstick 2: every code the second run needs, looked up by the key.
    t.restart();
    jalan(h, "BEGIN");
    sqlite3_stmt* cari = siapkan(h, QStringLiteral("SELECT 1 FROM Tagihan WHERE Kode = ?"));
    qint64 ketemu = 0;
    for (const QList<QByteArray>& v : baris) {
        sqlite3_bind_text(cari, 1, v[iKode].constData(), int(v[iKode].size()), SQLITE_STATIC);
        if (sqlite3_step(cari) == SQLITE_ROW) ++ketemu;
        sqlite3_reset(cari);
    }
    sqlite3_finalize(cari);
    jalan(h, "COMMIT");
    const qint64 bacaKode = t.elapsed();
    t.restart();
    hasil = Billing::generasiTagihanSendiri(db, Hak::Hak::semua(), QDate::currentDate());
    const qint64 kedua = t.elapsed();
    if (!hasil.ok || hasil.ditambah != 0 || hasil.sudahAda != ketemu) qFatal("second run: %s", qPrintable(hasil.ringkasan()));
    cetak(qPrintable(QStringLiteral("second run (%1 present)").arg(hasil.sudahAda)), kedua, bacaKode, "<= 1.5x");

    // Yardstick 3: "Refresh" with nothing to generate, over every bill stored: the billing
    // accounts read (none).
    jalan(h, "DELETE FROM AkunTagihan");
    t.restart();
    sqlite3_stmt* akun = siapkan(h, QStringLiteral("SELECT Kode, Kelas, AkunKode, AkunNama, Jumlah, Kategori, TahunAjaran "
                                                   "FROM AkunTagihan ORDER BY Kode, rowid"));
    while (sqlite3_step(akun) == SQLITE_ROW) {
    }
    sqlite3_finalize(akun);
    const qint64 bacaAkun = qMax<qint64>(t.nsecsElapsed() / 1000, 1);
    t.restart();
    hasil = Billing::generasiTagihanSendiri(db, Hak::Hak::semua(), QDate::currentDate());
    const qint64 tanpaAkun = qMax<qint64>(t.nsecsElapsed() / 1000, 1);
    if (!hasil.ok) qFatal("%s", qPrintable(hasil.ringkasan()));
    std::printf("  %-34s %8lld us   yardstick %8lld us   (target: no more than reading the accounts;\n"
                "  %-34s the difference is the transaction the run opens)\n",
                "no billing account", static_cast<long long>(tanpaAkun), static_cast<long long>(bacaAkun), "");
    Db::tutupKoneksi();
}

// Another connection to the file keeps it to itself (BEGIN EXCLUSIVE) for eksklusifMs, then,
// for tulisMs, holds only the write lock (BEGIN IMMEDIATE: reads go on).
void pegang(const QString& path, int eksklusifMs, int tulisMs, std::latch* siap) {
    sqlite3* h = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &h) != SQLITE_OK) qFatal("holder: %s", sqlite3_errmsg(h));
    jalan(h, "BEGIN EXCLUSIVE");
    siap->count_down();
    std::this_thread::sleep_for(std::chrono::milliseconds(eksklusifMs));
    jalan(h, "ROLLBACK");
    if (tulisMs > 0) {
        jalan(h, "BEGIN IMMEDIATE");
        std::this_thread::sleep_for(std::chrono::milliseconds(tulisMs));
        jalan(h, "ROLLBACK");
    }
    sqlite3_close(h);
}

void fileDipegang(const char* apa, int eksklusifMs, int tulisMs) {
    constexpr int kWaktuTunggu = 300;
    QTemporaryDir dir;
    QSqlDatabase db = siapkanDatabase(dir, 1500);
    Lists::Sambungan s = Lists::Sambungan::dari(db);
    s.tungguMs = kWaktuTunggu;
    std::latch siap(1);
    std::thread pemegang(pegang, db.databaseName(), eksklusifMs, tulisMs, &siap);
    siap.wait();
    Billing::HasilGenerasi hasil;
    qint64 ms = 0;
    Lists::denganKoneksiApaAdanya(s, [&](QSqlDatabase c) {
        QElapsedTimer t;
        t.start();
        hasil = Billing::generasiTagihanSendiri(c, Hak::Hak::semua(), QDate::currentDate());
        ms = t.elapsed();
    });
    pemegang.join();
    QSqlQuery n(db);
    n.exec(QStringLiteral("SELECT count(*) FROM Tagihan"));
    n.next();
    std::printf("  %-34s %8lld ms   busy time %5d ms   bills stored %lld   (target: about the busy time, none "
                "stored)\n    %s\n",
                apa, static_cast<long long>(ms), kWaktuTunggu, n.value(0).toLongLong(),
                qPrintable(hasil.ringkasan().section(QLatin1Char('\n'), 0, 0)));
    std::fflush(stdout);
    Db::tutupKoneksi();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QList<int> ukuran;
    for (int i = 1; i < argc; ++i) ukuran << QString::fromLocal8Bit(argv[i]).toInt();
    if (ukuran.isEmpty()) ukuran = {10000, 100000, 1000000};
    for (int u : ukuran) {
        std::printf("== %d bills ==\n", u);
        satuUkuran(u);
    }
    std::printf("== a file another connection holds ==\n");
    fileDipegang("held 1.5 s", 1500, 0);
    fileDipegang("held 200 ms, then write-locked", 200, 1500);
    return 0;
}
