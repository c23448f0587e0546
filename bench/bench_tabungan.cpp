// Hand-run timings of the savings deposits on a database of 10,000 students:
//   save   10,000 deposits one after another through the saving logic, each its own unit of
//          work (the row, the journal row, the cash-flow row and the balance; BEGIN IMMEDIATE,
//          committed to the file): median and 99th percentile of one save
//   fill   the deposit list window (BeTambahSaldo) refilled with 100,000 deposits of its date
//          range  ~  the same statement run raw through the SQLite C API on a fresh
//          connection, every cell read
//
//   build/bench_bench_tabungan [runs] [deposits]   (default 5 fills, 100,000 deposits; medians; offscreen; a temporary folder
//                                        on the disk of the temporary directory)
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "savings/DaftarTabungan.h"
#include "savings/Tabungan.h"
#include "transaksi/JendelaDaftar.h"
#include "UkurDaftar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSiswa = 10000;
constexpr int kSetoran = 10000;     // saved one by one through the saving logic
int kDaftar = 100000;  // deposits in the list's range (the rest written in bulk); the second argument sets it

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
    kDaftar = qMax(kSetoran, app.arguments().value(2, QStringLiteral("100000")).toInt());
    const Ukur::Program program(QStringLiteral("tabungan.db"));
    tulisSiswa();
    // The table holds its other deposits before the saves, so each save meets the full table.
    tulisSetoranLain(kSetoran, kDaftar);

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
        const Tabungan::Hasil h = Db::dalamUnit<Tabungan::Hasil>(
            Db::koneksi(), [&](Db::UnitKerja& unit, Tabungan::Baris* b, QString* kotak) {
                return Tabungan::simpanBaru(unit, j, m, b, kotak);
            });
        simpan << double(t.nsecsElapsed()) / 1e6;
        if (!h.ok) qFatal("save %d: %s", i, qPrintable(h.pesan));
    }
    const qint64 total = semua.elapsed();
    QSqlQuery cek(Db::koneksi());
    if (!cek.exec(QStringLiteral("SELECT count(*), sum(CAST(Saldo AS INTEGER)) FROM Siswa")) || !cek.next() ||
        cek.value(1).toLongLong() != qint64(kSiswa) * 1000000 + qint64(kSetoran) * 25000)
        qFatal("balances do not add up");
    cek.finish();

    Transaksi::JendelaDaftar w(Tabungan::deskriptorDaftar(j));
    w.resize(1280, 800);
    w.show();
    const Ukur::AngkaIsi a = Ukur::ukurIsi(app, program.db, w, ulang, kDaftar);

    std::printf("savings: %d students\n", kSiswa);
    std::printf("  save, one deposit   median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms   (%d saves in %lld ms; "
                "goal: median under 20)\n",
                persentil(simpan, 0.5), persentil(simpan, 0.99), persentil(simpan, 1.0), kSetoran,
                static_cast<long long>(total));
    std::printf("  list fill           %lld ms, raw %lld ms, ratio %.2fx   (%d deposits; %d runs, medians; goal: "
                "within 2x)\n",
                static_cast<long long>(a.isi), static_cast<long long>(a.mentah),
                a.mentah ? double(a.isi) / double(a.mentah) : 0.0, kDaftar, ulang);
    return 0;
}
