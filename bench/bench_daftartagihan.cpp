// Hand-run timings of the bills list window (BgTagihan) over 100,000 bills in its date range
// (and 20,000 outside it):
//   fill         the window's refill until the rows are in the list  ~  the same statement
//                run raw through the SQLite C API on a fresh connection, every cell read
//   search       a text every bill holds (all rows back) and a text one bill holds
//   export all   "Eksport Semua": every bill's eight columns into a new workbook
//   report       "Cetak Daftar": the HTML report of the 100,000 rows shown
// and the longest the window's thread went without answering during a fill. Then "Hapus" over
// the same bills and 1,000,000 payments (one in twenty holds a paid bill's code, the others none,
// as the payment window stores them), the message double answering Yes:
//   unpaid       "Hapus" of an unpaid bill until its row is off the list  ~  the raw DELETE of
//                another unpaid bill by its key, committed
//   paid         "Hapus" of a paid bill until the refusal is told  ~  the same look of the payments
//                for the bill's code, raw (through the code's index; the condition reads it before
//                the question, and an unpaid bill's deletion again before the DELETE)
// and the longest the window's thread went without answering during each.
//
//   build/bench_bench_daftartagihan [runs] [operations] [payments]
//   (default 5 runs, every operation: daftar,hapus, 1,000,000 payments; medians; offscreen; a
//   temporary folder)
#include "billing/DaftarTagihan.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "transaksi/JendelaDaftar.h"
#include "UkurDaftar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <cstdio>

#include <sqlite3.h>

namespace {

constexpr int kDalam = 100000;
constexpr int kLuar = 20000;

// Bill i of the student i / 12, month i % 12 + 1; every third bill (i % 3 == 0) is paid.
QString kodeTagihan(int i) {
    return QStringLiteral("2024%1AKN0001SIS%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i / 12, 5, 10, QLatin1Char('0'));
}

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
        q.addBindValue(kodeTagihan(i));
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

// Medians (ms) of the bills list's "Hapus" rounds.
struct AngkaHapus {
    qint64 hapusMentah = 0, hapusBelum = 0, jedaBelum = 0, scanMentah = 0, hapusLunas = 0, jedaLunas = 0;
};

// `ulang` rounds on a new bills list: the raw DELETE of one unpaid bill, "Hapus" of another
// unpaid bill, the raw look of the payments for a paid bill's code, "Hapus" of that paid bill.
// The bills come from the list's range, a new one each time; the raw deletions leave the list's
// rows as they were.
AngkaHapus ukurHapus(QApplication& app, const Ukur::Program& program, int ulang) {
    Transaksi::JendelaDaftar w(Billing::daftarTagihan());
    w.resize(1280, 800);
    w.show();
    Ukur::tunggu(app, w);
    Ukur::cekBaris("first fill", w.daftar()->jumlahBaris(), kDalam);
    auto* cmdHapus = w.findChild<QPushButton*>(QStringLiteral("CmdHapus"));
    if (!cmdHapus) qFatal("no Hapus button");
    const int kolomKode = int(w.deskriptor().kolom.indexOf(w.deskriptor().kunci)) + 1;
    Pesan::Rekaman& pesan = *program.pesan;
    // "Hapus" pressed on the bill's row, Yes ready for the question; its time until the list
    // is painted again, and the longest pause of the window's thread.
    auto tekan = [&](const QString& kode, qint64* jeda) {
        const int r = w.daftar()->cariBaris(kolomKode, kode);
        if (r < 0) qFatal("bill %s not in the list", qPrintable(kode));
        w.daftar()->pilih(r);
        app.processEvents();
        pesan.catatan.clear();
        pesan.naskah = {Pesan::Jawaban::Yes};
        Ukur::Jeda j;
        j.mulai();
        QElapsedTimer t;
        t.start();
        cmdHapus->click();
        app.processEvents();
        const qint64 ms = t.elapsed();
        *jeda = j.selesai();
        if (pesan.catatan.size() != 1) qFatal("%lld messages for %s", static_cast<long long>(pesan.catatan.size()), qPrintable(kode));
        return ms;
    };
    const QString sqlScan = QStringLiteral(
        "SELECT Faktur FROM Pembayaran WHERE ((TagihanKode >= TRIM(?) AND TagihanKode < TRIM(?) || '!') OR "
        "(TagihanKode >= ' ' AND TagihanKode < '!')) AND TRIM(TagihanKode) = TRIM(?) ORDER BY Faktur");
    QList<qint64> hapusMentah, hapusBelum, jedaBelum, scanMentah, hapusLunas, jedaLunas;
    for (int k = 0; k < ulang; ++k) {
        hapusMentah << Ukur::sqlMentah(
            program.db, QStringLiteral("DELETE FROM Tagihan WHERE Kode = '%1'").arg(kodeTagihan(3 * (1000 + k) + 1)).toUtf8());

        const QString belum = kodeTagihan(3 * (2000 + k) + 2);
        qint64 jeda = 0;
        hapusBelum << tekan(belum, &jeda);
        jedaBelum << jeda;
        if (pesan.catatan[0].ikon != Pesan::Ikon::Tanya || w.daftar()->cariBaris(kolomKode, belum) >= 0)
            qFatal("unpaid bill %s not deleted: %s", qPrintable(belum), qPrintable(pesan.terakhir()));
        Ukur::cekBaris("after Hapus", w.daftar()->jumlahBaris(), kDalam - 1 - k);

        const QString lunas = kodeTagihan(3 * (k + 1));
        Lists::Kueri scan;
        scan.sql = sqlScan;
        scan.nilai = {lunas, lunas, lunas};
        const Ukur::Mentah m = Ukur::mentah(program.db, scan);
        if (m.baris == 0) qFatal("no payment holds %s", qPrintable(lunas));
        scanMentah << m.ms;
        hapusLunas << tekan(lunas, &jeda);
        jedaLunas << jeda;
        if (pesan.catatan[0].ikon != Pesan::Ikon::Peringatan ||
            !pesan.terakhir().contains(QStringLiteral("sudah lunas, dibayar dengan pembayaran")) ||
            w.daftar()->cariBaris(kolomKode, lunas) < 0)
            qFatal("paid bill %s not refused: %s", qPrintable(lunas), qPrintable(pesan.terakhir()));
    }
    return {Ukur::median(hapusMentah), Ukur::median(hapusBelum), Ukur::median(jedaBelum),
            Ukur::median(scanMentah),  Ukur::median(hapusLunas), Ukur::median(jedaLunas)};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arg = app.arguments();
    const int ulang = qMax(1, arg.value(1, QStringLiteral("5")).toInt());
    const QStringList operasi = arg.value(2, QStringLiteral("daftar,hapus")).split(QLatin1Char(','));
    const int pembayaran = qMax(20 * (ulang + 1), arg.value(3, QStringLiteral("1000000")).toInt());
    const Ukur::Program program(QStringLiteral("tagihan.db"));
    QElapsedTimer t;
    t.start();
    tulisTagihan();
    std::fprintf(stderr, "%d bills written in %lld ms\n", kDalam + kLuar, static_cast<long long>(t.elapsed()));
    std::printf("raw: the SQLite C API (%s)\n", sqlite3_libversion());

    if (operasi.contains(QLatin1String("daftar"))) {
        Transaksi::JendelaDaftar w(Billing::daftarTagihan());
        w.resize(1280, 800);
        w.show();
        const Ukur::AngkaDaftar a = Ukur::ukurDaftar(app, program.db, w, ulang, kDalam, QStringLiteral("spp"),
                                                     kDalam + kLuar, QStringLiteral("202403AKN0001SIS04242"));
        std::printf("bills list: %d bills in the range, %d outside; %d runs, medians (ms)\n", kDalam, kLuar, ulang);
        Ukur::laporDaftar(a, kDalam, kDalam + kLuar, kDalam + kLuar);
    }
    if (operasi.contains(QLatin1String("hapus"))) {
        t.restart();
        // One payment in twenty holds the code of a paid bill, 3 * m for m over the paid bills.
        Ukur::tulisPembayaran(pembayaran, 700, [](int j) {
            return j % 20 == 0 ? kodeTagihan(3 * (j / 20 % ((kDalam + kLuar) / 3))) : QStringLiteral("");
        });
        std::fprintf(stderr, "%d payments written in %lld ms\n", pembayaran, static_cast<long long>(t.elapsed()));
        const AngkaHapus h = ukurHapus(app, program, ulang);
        std::printf("bills list \"Hapus\": %d bills (%d in the list), %d payments (%d with a bill's code); %d runs, "
                    "medians (ms)\n",
                    kDalam + kLuar, kDalam, pembayaran, (pembayaran + 19) / 20, ulang);
        std::printf("  unpaid          %6lld   raw DELETE %lld, ratio %.1fx   (to the row off the list)\n",
                    static_cast<long long>(h.hapusBelum), static_cast<long long>(h.hapusMentah),
                    double(h.hapusBelum) / double(qMax<qint64>(1, h.hapusMentah)));
        std::printf("  longest pause   %6lld   (the window's thread during it)\n", static_cast<long long>(h.jedaBelum));
        std::printf("  paid, refused   %6lld   raw look of the payments %lld, ratio %.2fx   (to the refusal told)\n",
                    static_cast<long long>(h.hapusLunas), static_cast<long long>(h.scanMentah),
                    double(h.hapusLunas) / double(qMax<qint64>(1, h.scanMentah)));
        std::printf("  longest pause   %6lld   (the window's thread during it)\n", static_cast<long long>(h.jedaLunas));
        std::fflush(stdout);
    }
    return 0;
}
