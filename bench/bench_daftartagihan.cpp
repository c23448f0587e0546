// Hand-run timings of the bills list window (BgTagihan) over 100,000 bills in its date range
// (and 20,000 outside it):
//   fill         the window's refill until the rows are in the list  ~  the same statement
//                run raw through the SQLite C API on a fresh connection, every cell read
//   search       a text every bill holds (all rows back) and a text one bill holds
//   export all   "Eksport Semua": every bill's eight columns into a new workbook
//   report       "Cetak Daftar": the HTML report of the 100,000 rows shown
// and the longest the window's thread went without answering during a fill.
//
//   build/bench_bench_daftartagihan [runs]   (default 5; medians; offscreen; a temporary folder)
#include "billing/DaftarTagihan.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "transaksi/JendelaDaftar.h"
#include "UkurDaftar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <cstdio>

namespace {

constexpr int kDalam = 100000;
constexpr int kLuar = 20000;

void tulisTagihan() {
    Db::UnitKerja tx(Db::koneksi());
    QSqlQuery q(Db::koneksi());
    q.prepare(QStringLiteral("INSERT INTO Tagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, "
                             "SiswaNama, Jumlah, Dibayar, Kurang, Status, TglJT, TglLunas, TahunAjaran, Tanggal) "
                             "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    const QDate hariIni = QDate::currentDate();
    for (int i = 0; i < kDalam + kLuar; ++i) {
        const bool dalam = i < kDalam;
        const int bulan = i % 12 + 1;
        const QString siswa = QStringLiteral("SIS%1").arg(i / 12, 5, 10, QLatin1Char('0'));
        const bool lunas = i % 3 == 0;
        const QDate tanggal = hariIni.addDays(dalam ? 350 - i % 700 : -400 - i % 300);
        q.addBindValue(QStringLiteral("2024%1AKN0001%2").arg(bulan, 2, 10, QLatin1Char('0')).arg(siswa));
        q.addBindValue(QStringLiteral("Perbulan Bulan %1 2024 Spp (%2 Nama Siswa)").arg(bulan).arg(siswa.toLower()));
        q.addBindValue(QStringLiteral("K-%1").arg(i % 20));
        q.addBindValue(QStringLiteral("AKN0001"));
        q.addBindValue(QStringLiteral("SPP"));
        q.addBindValue(QStringLiteral("PERBULAN"));
        q.addBindValue(siswa);
        q.addBindValue(QStringLiteral("NAMA SISWA %1").arg(i / 12));
        q.addBindValue(QStringLiteral("150000"));
        q.addBindValue(lunas ? QStringLiteral("150000") : QString());
        q.addBindValue(lunas ? QStringLiteral("0") : QStringLiteral("150000"));
        q.addBindValue(lunas ? QStringLiteral("LUNAS") : QStringLiteral("belum lunas"));
        q.addBindValue(Waktu::simpan(QDate(2024, bulan, 15)));
        q.addBindValue(lunas ? QVariant(Waktu::simpan(QDateTime(tanggal, QTime(9, 30)))) : QVariant());
        q.addBindValue(QStringLiteral("2024/2025"));
        q.addBindValue(Waktu::simpan(tanggal));
        if (!q.exec()) qFatal("insert failed");
    }
    if (!tx.commit()) qFatal("commit failed");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ulang = qMax(1, app.arguments().value(1, QStringLiteral("5")).toInt());
    const Ukur::Program program(QStringLiteral("tagihan.db"));
    QElapsedTimer t;
    t.start();
    tulisTagihan();
    std::fprintf(stderr, "%d bills written in %lld ms\n", kDalam + kLuar, static_cast<long long>(t.elapsed()));

    Transaksi::JendelaDaftar w(Billing::daftarTagihan());
    w.resize(1280, 800);
    w.show();
    const Ukur::AngkaDaftar a = Ukur::ukurDaftar(app, program.db, w, ulang, kDalam, QStringLiteral("spp"), kDalam + kLuar,
                                                 QStringLiteral("202403AKN0001SIS04242"));
    std::printf("bills list: %d bills in the range, %d outside; %d runs, medians (ms)\n", kDalam, kLuar, ulang);
    Ukur::laporDaftar(a, kDalam, kDalam + kLuar, kDalam + kLuar);
    return 0;
}
