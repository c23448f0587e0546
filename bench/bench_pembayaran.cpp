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
//   build/bench_bench_pembayaran [saves] [fills]   (default 300 and 5; offscreen; a temporary folder)
#include "billing/Pembayaran.h"
#include "billing/PembayaranDaftar.h"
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
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

namespace {

constexpr int kSiswa = 10000;
constexpr int kTagihan = 100000;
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

void isiPembayaran() {
    Db::UnitKerja tx(Db::koneksi());
    QSqlQuery q(Db::koneksi());
    q.prepare(QStringLiteral("INSERT INTO Pembayaran (SiswaKode, SiswaNama, SiswaKelas, SiswaAlamat, SiswaSaldo, "
                             "TagihanKode, TagihanNama, TagihanAkunKode, TagihanAkunNama, TagihanJumlah, Faktur, "
                             "Tanggal, CaraBayar, TotalTagihan, Bayar, Kembali, SiswaSaldoBaru) "
                             "VALUES (?,?,?,?,?,'','','','','',?,?,?,?,?,?,?)"));
    const QDate hariIni = QDate::currentDate();
    for (int i = 0; i < kPembayaran; ++i) {
        const bool tunai = i % 2 == 0;
        q.addBindValue(kodeSiswa(i % kSiswa));
        q.addBindValue(QStringLiteral("Siswa Nomor %1").arg(i % kSiswa));
        q.addBindValue(QStringLiteral("K-%1").arg(i % 30));
        q.addBindValue(QStringLiteral("Jl. Contoh No. %1").arg(i % kSiswa));
        q.addBindValue(QStringLiteral("5000000"));
        q.addBindValue(QStringLiteral("PEM-202407011200-%1").arg(i, 6, 10, QLatin1Char('0')));
        q.addBindValue(Waktu::simpan(QDateTime(hariIni.addDays(-(i % 30)), QTime(9, 30))));
        q.addBindValue(tunai ? QStringLiteral("TUNAI") : QStringLiteral("SALDO"));
        q.addBindValue(QStringLiteral("1800000"));
        q.addBindValue(tunai ? QStringLiteral("2000000") : QString());
        q.addBindValue(tunai ? QStringLiteral("200000") : QString());
        q.addBindValue(tunai ? QString() : QStringLiteral("3200000"));
        if (!q.exec()) qFatal("payment insert failed");
    }
    if (!tx.commit()) qFatal("commit failed");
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
    if (baris < kPembayaran) qFatal("raw read %lld rows", static_cast<long long>(baris));
    return t.elapsed();
}

double persentil(QList<double> v, double p) {
    std::sort(v.begin(), v.end());
    if (v.isEmpty()) return 0;
    return v[qMin(v.size() - 1, qsizetype(p * double(v.size() - 1) + 0.5))];
}

qint64 median(QList<qint64> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

void tunggu(QApplication& app, Transaksi::JendelaDaftar& w) {
    while (w.sedangMengisi()) app.processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents();  // the first paint of the rows
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int simpan = qBound(1, app.arguments().value(1, QStringLiteral("300")).toInt(), kTagihan / kPerSiswa);
    const int isi = qMax(1, app.arguments().value(2, QStringLiteral("5")).toInt());
    QTemporaryDir dir;
    qputenv("ARKAVENA_HOME", dir.path().toLocal8Bit());
    Pesan::pasang(std::make_shared<Pesan::Rekaman>());
    Shell::pasang(std::make_shared<Shell::Rekaman>());
    App::aturVariabel();
    const QString db = dir.filePath(QStringLiteral("bayar.db"));
    QString galat;
    if (!Db::buatDatabaseBaru(db, &galat)) qFatal("%s", qPrintable(galat));
    App::state().LokasiDatabase = db;
    if (!Db::BukaKoneksi(&galat)) qFatal("%s", qPrintable(galat));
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
        const auto s = Billing::bacaSiswa(Db::koneksi(), kode);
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
        const Billing::HasilPembayaran h = Billing::simpanPembayaran(Db::koneksi(), p, QStringLiteral("bench"));
        waktu << double(u.nsecsElapsed()) / 1e6;
        if (!h.ok) qFatal("save %d refused: %s", i, qPrintable(h.pesan));
    }
    QSqlQuery cek(Db::koneksi());
    cek.exec(QStringLiteral("SELECT count(*) FROM Tagihan WHERE Status = 'LUNAS'"));
    if (!cek.next() || cek.value(0).toInt() != simpan * kPerSiswa) qFatal("settled bills do not add up");
    cek.finish();

    // The payments list over 100,000 payments of the last 30 days.
    t.start();
    cek.exec(QStringLiteral("DELETE FROM Pembayaran"));
    isiPembayaran();
    std::fprintf(stderr, "%d payments written in %lld ms\n", kPembayaran, static_cast<long long>(t.elapsed()));
    const Transaksi::DeskriptorDaftar& d = Billing::daftarPembayaran();
    Transaksi::JendelaDaftar w(d);
    w.resize(1280, 800);
    w.show();
    tunggu(app, w);
    if (w.daftar()->jumlahBaris() != kPembayaran) qFatal("%d rows listed", w.daftar()->jumlahBaris());
    const Lists::Sql sql = Lists::susun(Transaksi::deskripsi(d), Lists::Permintaan::isi(w.teksFilter(), w.rentang()));
    QList<qint64> raw, isian;
    for (int i = 0; i < isi; ++i) {
        raw << mentah(db, sql);
        t.start();
        w.IsiLV1();
        tunggu(app, w);
        isian << t.elapsed();
        if (w.daftar()->jumlahBaris() != kPembayaran) qFatal("fill: %d rows", w.daftar()->jumlahBaris());
    }

    std::printf("payments: %d students, %d bills\n", kSiswa, kTagihan);
    std::printf("  save of %d bills   median %.2f ms, 99th percentile %.2f ms, over %d saves   (goal: median under 50)\n",
                kPerSiswa, persentil(waktu, 0.5), persentil(waktu, 0.99), simpan);
    std::printf("  student look-up   median %.2f ms, 99th percentile %.2f ms   (the student and the %d bills, "
                "each keystroke)\n",
                persentil(cari, 0.5), persentil(cari, 0.99), kPerSiswa);
    const qint64 m = median(raw), k = median(isian);
    std::printf("  list fill         %lld ms, raw %lld ms, ratio %.2fx over %d payments, %d runs   (goal: within 2x)\n",
                static_cast<long long>(k), static_cast<long long>(m), m ? double(k) / double(m) : 0.0, kPembayaran,
                isi);
    return 0;
}
