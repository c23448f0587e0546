// Hand-run timings of bill payments on a school of 10,000 students and 100,000 bills:
//   save         one payment of 12 bills (cash and savings by turns), from the call to the
//                commit: the number checked free, the student and every bill read again, the
//                payment row, the journal (and cash-flow) row, 12 settlements, the balance
//   look-up      what the payment window does as a student's code is typed: the student and
//                the student's bills, unpaid first
//   list fill    the payments list's refill over 100,000 payments in its range, until the rows
//                are in the list  ~  the same statement run raw through the SQLite C API on a
//                fresh connection, every cell read
//
//   build/bench_bench_pembayaran [saves] [fills] [bills]   (default 300, 5 and 100,000; offscreen; a
//                                                          temporary folder)
#include "billing/Pembayaran.h"
#include "billing/PembayaranDaftar.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "transaksi/JendelaDaftar.h"
#include "UkurDaftar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSiswa = 10000;
int kTagihan = 100000;  // bills in the database; the third argument sets it
constexpr int kPerSiswa = 12;  // the bills of one student (the first 8,333 students hold 12 each)
constexpr int kPembayaran = 100000;

QString kodeSiswa(int i) { return QStringLiteral("SIS%1").arg(i, 5, 10, QLatin1Char('0')); }
QString kodeTagihan(int i) { return QStringLiteral("TAG%1").arg(i, 6, 10, QLatin1Char('0')); }

void isiSekolah() {
    Db::UnitKerja tx(Db::koneksi());
    QSqlQuery s(Db::koneksi());
    s.prepare(QStringLiteral("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, NomorHP, Saldo) VALUES (?,?,?,?,?,?)"));
    for (int i = 0; i < kSiswa; ++i) {
        s.addBindValue(kodeSiswa(i));
        s.addBindValue(QStringLiteral("Siswa Nomor %1").arg(i));
        s.addBindValue(QStringLiteral("K-%1").arg(i % 30));
        s.addBindValue(QStringLiteral("Jl. Contoh No. %1").arg(i));
        s.addBindValue(QStringLiteral("08%1").arg(1000000000 + i));
        s.addBindValue(QStringLiteral("5000000"));
        if (!s.exec()) qFatal("student insert failed");
    }
    QSqlQuery t(Db::koneksi());
    t.prepare(QStringLiteral("INSERT INTO Tagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, "
                             "SiswaNama, Jumlah, Dibayar, Kurang, Status, TglJT, TahunAjaran, Tanggal) "
                             "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 0; i < kTagihan; ++i) {
        const int siswa = i / kPerSiswa;
        const int bulan = i % 12 + 1;
        t.addBindValue(kodeTagihan(i));
        t.addBindValue(QStringLiteral("Perbulan Bulan %1 2024 Spp").arg(bulan));
        t.addBindValue(QStringLiteral("K-%1").arg(siswa % 30));
        t.addBindValue(QStringLiteral("AKN0001"));
        t.addBindValue(QStringLiteral("SPP"));
        t.addBindValue(QStringLiteral("PERBULAN"));
        t.addBindValue(kodeSiswa(siswa));
        t.addBindValue(QStringLiteral("Siswa Nomor %1").arg(siswa));
        t.addBindValue(QStringLiteral("150000"));
        t.addBindValue(QString());
        t.addBindValue(QStringLiteral("150000"));
        t.addBindValue(QStringLiteral("belum lunas"));
        t.addBindValue(Waktu::simpan(QDate(2024, bulan, 15)));
        t.addBindValue(QStringLiteral("2024/2025"));
        t.addBindValue(Waktu::simpan(QDate(2024, 7, 1)));
        if (!t.exec()) qFatal("bill insert failed");
    }
    if (!tx.commit()) qFatal("commit failed");
}

double persentil(QList<double> v, double p) {
    std::sort(v.begin(), v.end());
    if (v.isEmpty()) return 0;
    return v[qMin(v.size() - 1, qsizetype(p * double(v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kTagihan = qMax(kSiswa, app.arguments().value(3, QStringLiteral("100000")).toInt());
    const int simpan = qBound(1, app.arguments().value(1, QStringLiteral("300")).toInt(), kTagihan / kPerSiswa);
    const int isi = qMax(1, app.arguments().value(2, QStringLiteral("5")).toInt());
    const Ukur::Program program(QStringLiteral("bayar.db"));
    QElapsedTimer t;
    t.start();
    isiSekolah();
    std::fprintf(stderr, "%d students, %d bills written in %lld ms\n", kSiswa, kTagihan,
                 static_cast<long long>(t.elapsed()));

    // The look-up as a code is typed, on students spread over the table.
    QList<double> cari;
    for (int i = 0; i < 50; ++i) {
        const QString kode = kodeSiswa(i * 160);
        QElapsedTimer u;
        u.start();
        const auto s = Master::bacaSiswa(Db::koneksi(), kode);
        const QList<Billing::InfoTagihan> tagihan = Billing::tagihanSiswa(Db::koneksi(), kode);
        cari << double(u.nsecsElapsed()) / 1e6;
        if (!s || tagihan.size() != kPerSiswa) qFatal("look-up of %s", qPrintable(kode));
    }

    // Saves of 12 bills each, every one for another student.
    QList<double> waktu;
    for (int i = 0; i < simpan; ++i) {
        Billing::PembayaranBaru p;
        p.Faktur = QStringLiteral("PEM-202412011200-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        p.Tanggal = QDateTime(QDate::currentDate(), QTime(0, 0));
        p.SiswaKode = kodeSiswa(i);
        p.CaraBayar = i % 2 ? QStringLiteral("SALDO") : QStringLiteral("TUNAI");
        p.Bayar = i % 2 ? QString() : QStringLiteral("2000000");
        for (int k = 0; k < kPerSiswa; ++k) p.tagihan << kodeTagihan(i * kPerSiswa + k);
        QElapsedTimer u;
        u.start();
        QString galat;
        const bool ok = Db::dalamUnit(
            Db::koneksi(),
            [&](Db::UnitKerja& unit) { return Billing::simpanPembayaran(unit, p, QStringLiteral("bench")).ok; }, &galat);
        waktu << double(u.nsecsElapsed()) / 1e6;
        if (!ok) qFatal("save %d refused: %s", i, qPrintable(galat));
    }
    QSqlQuery cek(Db::koneksi());
    cek.exec(QStringLiteral("SELECT count(*) FROM Tagihan WHERE Status = 'LUNAS'"));
    if (!cek.next() || cek.value(0).toInt() != simpan * kPerSiswa) qFatal("settled bills do not add up");
    cek.finish();

    // The payments list over 100,000 payments of the last 30 days.
    t.start();
    cek.exec(QStringLiteral("DELETE FROM Pembayaran"));
    Ukur::tulisPembayaran(kPembayaran, 30);
    std::fprintf(stderr, "%d payments written in %lld ms\n", kPembayaran, static_cast<long long>(t.elapsed()));
    Transaksi::JendelaDaftar w(Billing::daftarPembayaran());
    w.resize(1280, 800);
    w.show();
    const Ukur::AngkaIsi a = Ukur::ukurIsi(app, program.db, w, isi, kPembayaran);

    std::printf("payments: %d students, %d bills\n", kSiswa, kTagihan);
    std::printf("  save of %d bills   median %.2f ms, 99th percentile %.2f ms, over %d saves   (goal: median under 50)\n",
                kPerSiswa, persentil(waktu, 0.5), persentil(waktu, 0.99), simpan);
    std::printf("  student look-up   median %.2f ms, 99th percentile %.2f ms   (the student and the %d bills, "
                "each keystroke)\n",
                persentil(cari, 0.5), persentil(cari, 0.99), kPerSiswa);
    std::printf("  list fill         %lld ms, raw %lld ms, ratio %.2fx over %d payments, %d runs   (goal: within 2x)\n",
                static_cast<long long>(a.isi), static_cast<long long>(a.mentah),
                a.mentah ? double(a.isi) / double(a.mentah) : 0.0, kPembayaran, isi);
    return 0;
}
