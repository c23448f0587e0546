// Hand-run timings of the savings deposits on a database of 10,000 students:
//   save   10,000 deposits one after another through the saving logic, each its own unit of
//          work (the row, the journal row, the cash-flow row and the balance; BEGIN IMMEDIATE,
//          committed to the file): median and 99th percentile of one save
//   fill   the deposit list window (BeTambahSaldo) refilled with 100,000 deposits of its date
//          range  ~  the same statement run raw through the SQLite C API on a fresh
//          connection, every cell read
//
//   build/bench_bench_tabungan [runs]   (default 5 fills; medians; offscreen; a temporary folder
//                                        on the disk of the temporary directory)
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "savings/DaftarTabungan.h"
#include "savings/Tabungan.h"
#include "transaksi/JendelaDaftar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

namespace {

constexpr int kSiswa = 10000;
constexpr int kSetoran = 10000;     // saved one by one through the saving logic
constexpr int kDaftar = 100000;     // deposits in the list's range (the rest written in bulk)

QString kodeSiswa(int i) { return QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0')); }

void tulisSiswa() {
    Db::UnitKerja tx(Db::koneksi());
    QSqlQuery q(Db::koneksi());
    q.prepare(QStringLiteral("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, NomorHP, Saldo) VALUES (?,?,?,?,?,?)"));
    for (int i = 0; i < kSiswa; ++i) {
        q.addBindValue(kodeSiswa(i));
        q.addBindValue(QStringLiteral("NAMA SISWA %1").arg(i));
        q.addBindValue(QStringLiteral("K-%1").arg(i % 20));
        q.addBindValue(QStringLiteral("Jl. Mawar %1").arg(i));
        q.addBindValue(QStringLiteral("0812%1").arg(i, 6, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("1000000"));
        if (!q.exec()) qFatal("insert Siswa");
    }
    if (!tx.commit()) qFatal("commit Siswa");
}

// The rest of the list's deposits, as a save would have written them.
void tulisSetoranLain(int dari, int sampai) {
    Db::UnitKerja tx(Db::koneksi());
    QSqlQuery q(Db::koneksi());
    q.prepare(QStringLiteral("INSERT INTO TambahSaldo (SiswaKode, SiswaNama, SiswaKelas, SiswaSaldo, Faktur, Tanggal, "
                             "Nominal, SiswaSaldoBaru, Operator) VALUES (?,?,?,?,?,?,?,?,?)"));
    const QDate hariIni = QDate::currentDate();
    for (int i = dari; i < sampai; ++i) {
        q.addBindValue(kodeSiswa(i % kSiswa));
        q.addBindValue(QStringLiteral("NAMA SISWA %1").arg(i % kSiswa));
        q.addBindValue(QStringLiteral("K-%1").arg(i % 20));
        q.addBindValue(QStringLiteral("1000000"));
        q.addBindValue(QStringLiteral("TAM-202401010000-%1").arg(i, 6, 10, QLatin1Char('0')));
        q.addBindValue(Waktu::simpan(QDateTime(hariIni.addDays(-(i % 30)), QTime(9, 30))));
        q.addBindValue(QStringLiteral("25000"));
        q.addBindValue(QStringLiteral("1025000"));
        q.addBindValue(QStringLiteral("bench"));
        if (!q.exec()) qFatal("insert TambahSaldo");
    }
    if (!tx.commit()) qFatal("commit TambahSaldo");
}

qint64 mentah(const QString& db, const Lists::Sql& s) {
    QElapsedTimer t;
    t.start();
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) qFatal("open");
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = s.teks.toUtf8();
    if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) qFatal("prepare");
    for (int i = 0; i < s.nilai.size(); ++i) {
        const QByteArray v = s.nilai[i].toString().toUtf8();
        sqlite3_bind_text(st, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    qint64 baris = 0;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++baris;
        for (int i = 0; i < n; ++i) {
            sqlite3_column_text(st, i);
            sqlite3_column_bytes(st, i);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    if (baris != kDaftar) qFatal("raw read %lld rows", static_cast<long long>(baris));
    return t.elapsed();
}

void tunggu(QApplication& app, Transaksi::JendelaDaftar& w) {
    while (w.sedangMengisi()) app.processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents();  // the first paint of the rows
}

template <typename T>
T persentil(QList<T> v, double p) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? T() : v[std::min<qsizetype>(v.size() - 1, qsizetype(p * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ulang = qMax(1, app.arguments().value(1, QStringLiteral("5")).toInt());
    QTemporaryDir dir;
    qputenv("ARKAVENA_HOME", dir.path().toLocal8Bit());
    Pesan::pasang(std::make_shared<Pesan::Rekaman>());
    Shell::pasang(std::make_shared<Shell::Rekaman>());
    App::aturVariabel();
    const QString db = dir.filePath(QStringLiteral("tabungan.db"));
    QString galat;
    if (!Db::buatDatabaseBaru(db, &galat)) qFatal("%s", qPrintable(galat));
    App::state().LokasiDatabase = db;
    if (!Db::BukaKoneksi(&galat)) qFatal("%s", qPrintable(galat));
    tulisSiswa();

    // One save after another, as a cashier would make them: each its own unit of work.
    const Tabungan::Jenis& j = Tabungan::tambahSaldo();
    QList<double> simpan;
    simpan.reserve(kSetoran);
    QElapsedTimer semua;
    semua.start();
    for (int i = 0; i < kSetoran; ++i) {
        const Tabungan::Masukan m{QStringLiteral("TAM-202501010000-%1").arg(i, 5, 10, QLatin1Char('0')),
                                  QDateTime::currentDateTime(), kodeSiswa((i * 7919) % kSiswa),
                                  QStringLiteral("25.000"), QStringLiteral("bench")};
        QElapsedTimer t;
        t.start();
        const Tabungan::Hasil h = Tabungan::simpanBaru(Db::koneksi(), j, m);
        simpan << double(t.nsecsElapsed()) / 1e6;
        if (!h.ok) qFatal("save %d: %s", i, qPrintable(h.pesan));
    }
    const qint64 total = semua.elapsed();
    QSqlQuery cek(Db::koneksi());
    if (!cek.exec(QStringLiteral("SELECT count(*), sum(CAST(Saldo AS INTEGER)) FROM Siswa")) || !cek.next() ||
        cek.value(1).toLongLong() != qint64(kSiswa) * 1000000 + qint64(kSetoran) * 25000)
        qFatal("balances do not add up");
    cek.finish();

    tulisSetoranLain(kSetoran, kDaftar);
    const Transaksi::DeskriptorDaftar& d = Tabungan::deskriptorDaftar(j);
    Transaksi::JendelaDaftar w(d);
    w.resize(1280, 800);
    w.show();
    tunggu(app, w);
    if (w.daftar()->jumlahBaris() != kDaftar) qFatal("%d rows listed", w.daftar()->jumlahBaris());
    const Lists::Sql sql = Lists::susun(Transaksi::deskripsi(d), Lists::Permintaan::isi(w.teksFilter(), w.rentang()));
    QList<qint64> raw, isi;
    for (int i = 0; i < ulang; ++i) {
        raw << mentah(db, sql);
        QElapsedTimer t;
        t.start();
        w.IsiLV1();
        tunggu(app, w);
        isi << t.elapsed();
        if (w.daftar()->jumlahBaris() != kDaftar) qFatal("fill: %d rows", w.daftar()->jumlahBaris());
    }

    std::printf("savings: %d students\n", kSiswa);
    std::printf("  save, one deposit   median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms   (%d saves in %lld ms; "
                "goal: median under 20)\n",
                persentil(simpan, 0.5), persentil(simpan, 0.99), persentil(simpan, 1.0), kSetoran,
                static_cast<long long>(total));
    const qint64 m = persentil(raw, 0.5), k = persentil(isi, 0.5);
    std::printf("  list fill           %lld ms, raw %lld ms, ratio %.2fx   (%d deposits; %d runs, medians; goal: "
                "within 2x)\n",
                static_cast<long long>(k), static_cast<long long>(m), m ? double(k) / double(m) : 0.0, kDaftar, ulang);
    return 0;
}
