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
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "transaksi/JendelaDaftar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

namespace {

constexpr int kDalam = 100000;
constexpr int kLuar = 20000;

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
    if (baris != kDalam) qFatal("raw read %lld rows", static_cast<long long>(baris));
    return t.elapsed();
}

void tulisTagihan(const QString& db) {
    QString galat;
    if (!Db::buatDatabaseBaru(db, &galat)) qFatal("%s", qPrintable(galat));
    App::state().LokasiDatabase = db;
    if (!Db::BukaKoneksi(&galat)) qFatal("%s", qPrintable(galat));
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

// The longest the window's thread went without running its timers.
struct Jeda {
    QTimer timer;
    QElapsedTimer jam;
    qint64 terakhir = 0;
    qint64 terlama = 0;
    Jeda() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 kini = jam.elapsed();
            terlama = qMax(terlama, kini - terakhir);
            terakhir = kini;
        });
    }
    void mulai() {
        jam.start();
        terakhir = 0;
        terlama = 0;
        timer.start();
    }
    qint64 selesai() {
        timer.stop();
        return qMax(terlama, jam.elapsed() - terakhir);
    }
};

void tunggu(QApplication& app, Transaksi::JendelaDaftar& w) {
    while (w.sedangMengisi()) app.processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents();  // the first paint of the rows
}

qint64 median(QList<qint64> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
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
    const QString db = dir.filePath(QStringLiteral("tagihan.db"));
    QElapsedTimer t;
    t.start();
    tulisTagihan(db);
    std::fprintf(stderr, "%d bills written in %lld ms\n", kDalam + kLuar, static_cast<long long>(t.elapsed()));

    const Transaksi::DeskriptorDaftar& d = Billing::daftarTagihan();
    Transaksi::JendelaDaftar w(d);
    w.resize(1280, 800);
    w.show();
    tunggu(app, w);
    if (w.daftar()->jumlahBaris() != kDalam) qFatal("%d rows listed", w.daftar()->jumlahBaris());
    const Lists::Sql sql =
        Lists::susun(Transaksi::deskripsi(d), Lists::Permintaan::isi(w.teksFilter(), w.rentang()));
    auto* cari = w.findChild<QLineEdit*>(QStringLiteral("TxtCari"));

    QList<qint64> raw, isi, jeda, cariSemua, cariSatu, eksport, html;
    for (int i = 0; i < ulang; ++i) {
        raw << mentah(db, sql);
        Jeda j;
        j.mulai();
        t.start();
        w.IsiLV1();
        tunggu(app, w);
        isi << t.elapsed();
        jeda << j.selesai();
        if (w.daftar()->jumlahBaris() != kDalam) qFatal("fill: %d rows", w.daftar()->jumlahBaris());

        cari->setText(QStringLiteral("spp"));
        t.start();
        w.Pencarian();
        tunggu(app, w);
        cariSemua << t.elapsed();
        if (w.daftar()->jumlahBaris() != kDalam + kLuar) qFatal("search: %d rows", w.daftar()->jumlahBaris());
        cari->setText(QStringLiteral("202403AKN0001SIS04242"));
        t.start();
        w.Pencarian();
        tunggu(app, w);
        cariSatu << t.elapsed();
        if (w.daftar()->jumlahBaris() != 1) qFatal("search: %d rows", w.daftar()->jumlahBaris());

        t.start();
        w.eksportSemua();
        eksport << t.elapsed();

        w.IsiLV1();
        tunggu(app, w);
        t.start();
        w.eksportHtml();
        html << t.elapsed();
    }
    const qint64 m = median(raw), k = median(isi);
    std::printf("bills list: %d bills in the range, %d outside; %d runs, medians (ms)\n", kDalam, kLuar, ulang);
    std::printf("  fill            %6lld   raw %lld, ratio %.2fx   (goal: under 1000, within 2x)\n",
                static_cast<long long>(k), static_cast<long long>(m), m ? double(k) / double(m) : 0.0);
    std::printf("  longest pause   %6lld   (the window's thread during a fill)\n", static_cast<long long>(median(jeda)));
    std::printf("  search, all     %6lld   (%d rows back; goal: under 1000)\n", static_cast<long long>(median(cariSemua)),
                kDalam + kLuar);
    std::printf("  search, one     %6lld\n", static_cast<long long>(median(cariSatu)));
    std::printf("  Eksport Semua   %6lld   (%d rows; goal: under 5000)\n", static_cast<long long>(median(eksport)),
                kDalam + kLuar);
    std::printf("  Cetak Daftar    %6lld   (%d rows; goal: under 1000)\n", static_cast<long long>(median(html)), kDalam);
    return 0;
}
