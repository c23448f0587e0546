// Hand-run timings of a save while the program reads long lists, on a database of 1,000,000
// bills (the count is the first argument) and one student:
//   alone    a deposit save (its row, the journal and cash-flow rows, the balance: one unit of
//            work committed to the file), one after another: median and slowest
//   fill     the same save while the bills list is read whole on a connection of its own, as
//            the list window's fill does: each save from its start to its commit
//   export   the same while "Eksport Semua" writes every bill to a workbook
//   raw      the yardstick: the fill's statement run raw through the SQLite C API in one
//            statement on a fresh connection (as every read was before the chunks), alone and
//            with the same saves made meanwhile
//   pause    a save on the window's thread while another copy holds the file for two seconds,
//            and a read there while another program holds it (exclusive lock) as long: the
//            longest gap between two ticks of a 5 ms timer of the window's thread
//   refused  the bills list filled on a connection of its own while another program holds the
//            file (an exclusive lock): how long until the fill fails, against the busy time
//
//   build/bench_bench_tunggu [bills]   (offscreen; a temporary folder)
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "lists/DaftarPengisi.h"
#include "lists/KoneksiLatar.h"
#include "lists/Laporan.h"
#include "savings/Jenis.h"
#include "savings/Tabungan.h"
#include "transaksi/DeskriptorDaftar.h"
#include "billing/DaftarTagihan.h"
#include "UkurDaftar.h"
#include "app/ModulProgram.h"

#include <QThread>
#include <atomic>

namespace {

void tulisTagihan(const QString& path, int n) {
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Tagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, "
                       "Jumlah, Dibayar, Kurang, Status, TahunAjaran, Tanggal, TglJT) VALUES (printf('2024%02d%06d', "
                       "?1 % 12 + 1, ?1), 'SPP JULI 2024', printf('K-%d', ?1 % 20), 'SPP', 'Spp', 'BULANAN', "
                       "printf('S%06d', ?1 / 12), 'NAMA SISWA', '150000', '', '150000', 'belum lunas', '2024/2025', "
                       "'2024-07-01 00:00:00', '2024-07-15 00:00:00')",
                       -1, &st, nullptr);
    for (int i = 0; i < n; ++i) {
        sqlite3_bind_int(st, 1, i);
        if (sqlite3_step(st) != SQLITE_DONE) qFatal("insert Tagihan: %s", sqlite3_errmsg(db));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S1', 'Ani', 'K-1', '0'); COMMIT",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

int gNomor = 0;

double simpanSatu() {
    const Tabungan::Masukan m{QStringLiteral("TAM-202501010000-%1").arg(++gNomor, 6, 10, QLatin1Char('0')),
                              QDateTime::currentDateTime(), QStringLiteral("S1"), QStringLiteral("25.000"),
                              QStringLiteral("bench")};
    QElapsedTimer t;
    t.start();
    const Tabungan::Hasil h =
        Db::dalamUnit<Tabungan::Hasil>(Db::koneksi(), [&](Db::UnitKerja& unit, Tabungan::Baris* b, QString* kotak) {
            return Tabungan::simpanBaru(unit, Tabungan::tambahSaldo(), m, b, kotak);
        });
    if (!h.ok) qFatal("save: %s", qPrintable(h.pesan));
    return double(t.nsecsElapsed()) / 1e6;
}

struct Angka {
    double median = 0, terlama = 0;
    int n = 0;
    qint64 bacaMs = 0;
};

Angka ringkas(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? Angka{} : Angka{v[v.size() / 2], v.last(), int(v.size()), 0};
}

// Saves one after another, 50 ms apart, on the window's thread while baca runs on a thread of
// its own with a connection of its own.
Angka selama(QApplication& app, const std::function<void(QSqlDatabase)>& baca) {
    std::atomic<bool> selesai{false};
    QElapsedTimer jam;
    jam.start();
    Lists::jalankanLatar(
        Db::koneksi(), [&](QSqlDatabase c) { baca(c); }, &app, [&] { selesai = true; });
    QList<double> v;
    while (!selesai) {
        QThread::msleep(50);
        if (!selesai) v << simpanSatu();
        app.processEvents();
    }
    Angka a = ringkas(v);
    a.bacaMs = jam.elapsed();
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program::daftarModul();
    const int n = qMax(1000, app.arguments().value(1, QStringLiteral("1000000")).toInt());
    const Ukur::Program program(QStringLiteral("tunggu.db"));
    tulisTagihan(program.db, n);

    QList<double> sendiri;
    for (int i = 0; i < 30; ++i) sendiri << simpanSatu();
    const Angka alone = ringkas(sendiri);

    const Transaksi::DeskriptorDaftar d = Billing::daftarTagihan();
    const Angka isi = selama(app, [&](QSqlDatabase c) {
        const Lists::Hasil h = Lists::jalankan(c, Transaksi::deskripsi(d), Lists::Permintaan::isi({}));
        if (!h.ok || h.baris.jumlahBaris() != n) qFatal("fill: %s", qPrintable(h.galat));
    });
    const Lists::Kueri kueriIsi = Lists::susun(Transaksi::deskripsi(d), Lists::Permintaan::isi({}));
    const qint64 mentahSendiri = Ukur::mentah(program.db, kueriIsi).ms;
    const Angka mentah = selama(app, [&](QSqlDatabase) {
        if (Ukur::mentah(program.db, kueriIsi).baris != n) qFatal("raw read");
    });
    const Angka eksport = selama(app, [&](QSqlDatabase c) {
        QString path, galat;
        if (!Lists::simpanKueriXlsx(c, Transaksi::kueriEksportSemua(d), d.tabel, d.kolomEksportSemua, nullptr, &path,
                                    &galat))
            qFatal("export: %s", qPrintable(galat));
    });

    // Another copy holds the file for two seconds (sqlLain: how); kerja waits for it on the
    // window's thread. The longest gap between two ticks of the window's 5 ms timer meanwhile.
    auto jedaSelama = [&](const char* sqlLain, const std::function<void()>& kerja) {
        qint64 terlama = 0;
        std::atomic<bool> dipegang{false};
        QThread* lain = QThread::create([&] {
            sqlite3* db = nullptr;
            sqlite3_open(program.db.toUtf8().constData(), &db);
            sqlite3_exec(db, sqlLain, nullptr, nullptr, nullptr);
            dipegang = true;
            QThread::msleep(2000);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        lain->start();
        while (!dipegang) QThread::msleep(1);
        QElapsedTimer jeda;
        QTimer detak;
        detak.setInterval(5);
        QObject::connect(&detak, &QTimer::timeout, [&] { terlama = qMax(terlama, jeda.restart()); });
        jeda.start();
        detak.start();
        kerja();
        detak.stop();
        lain->wait();
        delete lain;
        return terlama;
    };
    double simpanTunggu = 0;
    const qint64 jedaTerlama = jedaSelama("BEGIN IMMEDIATE", [&] { simpanTunggu = simpanSatu(); });
    std::printf("  save while another copy holds the file 2 s: stored after %.0f ms\n", simpanTunggu);
    // A read on the window's thread (an entry opened for a change) while another program holds
    // the file for two seconds with an exclusive lock.
    qint64 bacaTunggu = 0;
    const qint64 jedaBaca = jedaSelama("BEGIN EXCLUSIVE", [&] {
        QElapsedTimer jam;
        jam.start();
        QString galat;
        if (!Tabungan::baca(Db::koneksi(), Tabungan::tambahSaldo(), QStringLiteral("-"), &galat) && !galat.isEmpty())
            qFatal("read: %s", qPrintable(galat));
        bacaTunggu = jam.elapsed();
    });
    std::printf("  read while another program holds the file 2 s: read after %lld ms\n",
                static_cast<long long>(bacaTunggu));

    // Another program holds the file for longer than the program waits; the fill is told.
    {
        const int sibuk = Db::waktuTunggu(Db::handelSqlite(Db::koneksi()));
        sqlite3* lain = nullptr;
        sqlite3_open(program.db.toUtf8().constData(), &lain);
        if (sqlite3_exec(lain, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) qFatal("exclusive lock");
        Lists::Hasil h;
        std::atomic<bool> selesai{false};
        QElapsedTimer jam;
        jam.start();
        Lists::jalankanLatar(
            Db::koneksi(),
            [&](QSqlDatabase c) { h = Lists::jalankan(c, Transaksi::deskripsi(d), Lists::Permintaan::isi({})); }, &app,
            [&] { selesai = true; });
        while (!selesai) {
            QThread::msleep(5);
            app.processEvents();
        }
        const qint64 ms = jam.elapsed();
        sqlite3_exec(lain, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(lain);
        if (h.ok) qFatal("the fill read a held file");
        std::printf("  fill while another program holds the file: refused after %lld ms (busy time %d ms): %s\n",
                    static_cast<long long>(ms), sibuk, qPrintable(h.galat));
    }

    std::printf("save while the program reads: %d bills\n", n);
    std::printf("  save alone            median %.2f ms, slowest %.2f ms (%d saves)\n", alone.median, alone.terlama,
                alone.n);
    std::printf("  save during a fill    median %.2f ms, slowest %.2f ms (%d saves; the fill took %lld ms)\n",
                isi.median, isi.terlama, isi.n, static_cast<long long>(isi.bacaMs));
    std::printf("  save during export    median %.2f ms, slowest %.2f ms (%d saves; the export took %lld ms)\n",
                eksport.median, eksport.terlama, eksport.n, static_cast<long long>(eksport.bacaMs));
    std::printf("  raw read, one statement: %lld ms alone; a save during it: median %.2f ms, slowest %.2f ms "
                "(%d saves; the read took %lld ms)\n",
                static_cast<long long>(mentahSendiri), mentah.median, mentah.terlama, mentah.n,
                static_cast<long long>(mentah.bacaMs));
    std::printf("  longest pause of the window's thread while a save waited: %lld ms (goal: a repaint's worth)\n",
                static_cast<long long>(jedaTerlama));
    std::printf("  longest pause of the window's thread while a read waited: %lld ms\n",
                static_cast<long long>(jedaBaca));
    return 0;
}
