// Hand-run timings of the journal and cash-flow list windows (BlJurnal, BmCashFlow), each over
// 100,000 rows in its date range (the last 30 days):
//   fill         the window's refill until the rows are in the list  ~  the same statement
//                run raw through the SQLite C API on a fresh connection, every cell read
//   search       a text every row holds (all rows back) and a number one row holds
//   export all   "Eksport Semua": every row's columns but Operator into a new workbook
//   report       "Cetak Daftar": the HTML report of the 100,000 rows shown
// and the longest the window's thread went without answering during a fill.
//
//   build/bench_bench_buku [runs]   (default 5; medians; offscreen; a temporary folder)
#include "core/Schema.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "ledgers/DaftarBuku.h"
#include "transaksi/JendelaDaftar.h"
#include "UkurDaftar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <cstdio>

namespace {

constexpr int kBaris = 100000;

// The number of row i: a quarter each of hand entries, payments, deposits and withdrawals.
QString faktur(const Ledger::Buku& b, int i) {
    static const char* const awalan[] = {nullptr, "PEM-", "TAM-", "TAR-"};
    const QString a = i % 4 == 0 ? b.prefixNomor : QLatin1String(awalan[i % 4]);
    return a + QStringLiteral("20240715%1-%2").arg(i % 2400, 4, 10, QLatin1Char('0')).arg(i, 6, 10, QLatin1Char('0'));
}

void tulis(const Ledger::Buku& b) {
    Db::UnitKerja tx(Db::koneksi());
    QSqlQuery q(Db::koneksi());
    QStringList tanda;
    for (int i = 0; i < b.kolom.size(); ++i) tanda << QStringLiteral("?");
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(Schema::kutip(b.tabel), Schema::kutipDaftar(b.kolom), tanda.join(QLatin1Char(','))));
    const QDate hariIni = QDate::currentDate();
    for (int i = 0; i < kBaris; ++i) {
        for (const QString& k : b.kolom) {
            if (k == QLatin1String("Faktur")) q.addBindValue(faktur(b, i));
            else if (k == QLatin1String("Tanggal"))
                q.addBindValue(Waktu::simpan(QDateTime(hariIni.addDays(-(i % 31)), QTime(i % 24, i % 60))));
            else if (b.kolomUang.contains(k)) q.addBindValue(QString::number(1000 * (i % 500 + 1)));
            else if (k == QLatin1String("Operator")) q.addBindValue(QStringLiteral("admin"));
            else q.addBindValue(QStringLiteral("%1 %2").arg(k).arg(i % 1000));
        }
        if (!q.exec()) qFatal("insert failed");
    }
    if (!tx.commit()) qFatal("commit failed");
}

void ukur(QApplication& app, const QString& db, const Ledger::Buku& b, int ulang, const Ukur::Program& r) {
    Transaksi::JendelaDaftar w(Ledger::deskriptorDaftar(b));
    w.resize(1280, 800);
    w.show();
    const qsizetype dibuka = r.shell->dibuka.size();
    const Ukur::AngkaDaftar a = Ukur::ukurDaftar(app, db, w, ulang, kBaris, QStringLiteral("admin"), kBaris, faktur(b, 4242));
    // Every export wrote its file and opened it; none failed.
    if (!r.pesan->catatan.isEmpty()) qFatal("%s", qPrintable(r.pesan->terakhir()));
    if (r.shell->dibuka.size() != dibuka + 2 * ulang) qFatal("an export opened nothing");
    std::printf("%s list (%s): %d rows in the range; %d runs, medians (ms)\n", qPrintable(b.tabel),
                qPrintable(b.namaList), kBaris, ulang);
    Ukur::laporDaftar(a, kBaris, kBaris, kBaris);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ulang = qMax(1, app.arguments().value(1, QStringLiteral("5")).toInt());
    const Ukur::Program r(QStringLiteral("buku.db"));
    QElapsedTimer t;
    t.start();
    for (const Ledger::Buku* b : {&Ledger::jurnal(), &Ledger::cashFlow()}) tulis(*b);
    std::fprintf(stderr, "%d journal and %d cash-flow rows written in %lld ms\n", kBaris, kBaris,
                 static_cast<long long>(t.elapsed()));
    for (const Ledger::Buku* b : {&Ledger::jurnal(), &Ledger::cashFlow()}) ukur(app, r.db, *b, ulang, r);
    return 0;
}
