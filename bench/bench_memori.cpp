// Hand-run measures of the list windows at 10,000, 100,000 and 1,000,000 rows of bills and of
// journal rows, each beside the same read through the SQLite C API in the same process:
//   memory        what a filled list holds (malloc'd bytes after the fill minus before)
//                 against the text of its rows: the bytes above the text, per row (target
//                 <= 24)
//   filter box    the distinct values of a bills filter box (SiswaKode, Status) read as the
//                 box reads them, away from the window  ~  SELECT DISTINCT through the C API;
//                 and the window's own part: the items handed to the box and its drop-down
//                 opened and closed (target <= 200 ms)
//
//   build/bench_bench_memori [rows...]   (default 10000 100000 1000000; offscreen; a temporary folder)
#include "UkurDaftar.h"

#include "billing/DaftarTagihan.h"
#include "core/KursorTunggu.h"
#include "ledgers/Buku.h"
#include "lists/BarisSqlite.h"
#include "transaksi/DeskriptorDaftar.h"
#include "ui/KontrolDaftar.h"

#include <QComboBox>
#include <malloc.h>

namespace {

qint64 dipakai() {
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

// Runs sql once for each i below n, bound as ?1.
void ulang(sqlite3* h, const char* sql, int n) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) qFatal("%s", sqlite3_errmsg(h));
    for (int i = 0; i < n; ++i) {
        sqlite3_bind_int(st, 1, i);
        if (sqlite3_step(st) != SQLITE_DONE) qFatal("%s", sqlite3_errmsg(h));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// n bills (15 a student, 40 classes) and n journal rows.
void isiTabel(sqlite3* h, int n) {
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    ulang(h,
          "INSERT INTO Tagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, Jumlah, "
          "Dibayar, Kurang, Status, TglJT, TglLunas, TahunAjaran, Tanggal) VALUES "
          "(printf('2024%02dAKN%04dSIS%07d', ?1 % 12 + 1, ?1 % 15, ?1 / 15), "
          "printf('Perbulan Juli 2024 Spp (sis%07d Siswa Nomor %d)', ?1 / 15, ?1 / 15), "
          "printf('K%02d', (?1 / 15) % 40), printf('AKN%04d', ?1 % 4), 'SPP', 'PERBULAN', "
          "printf('SIS%07d', ?1 / 15), printf('SISWA NOMOR %d', ?1 / 15), '150000', '', '150000', "
          "CASE WHEN ?1 % 3 = 0 THEN 'LUNAS' ELSE 'belum lunas' END, '2024-07-15 00:00:00', NULL, "
          "'2024/2025', date('now') || ' 00:00:00')",
          n);
    ulang(h,
          "INSERT INTO Jurnal (Faktur, Tanggal, Keterangan, Nominal, TagihanKode, TagihanNama, SiswaKode, SiswaNama, "
          "Operator) VALUES (printf('BYR-202401010000-%07d', ?1), date('now') || ' 09:30:00', 'Pembayaran Tagihan', "
          "'150000', printf('2024%02dAKN0001SIS%07d', ?1 % 12 + 1, ?1 / 12), 'Perbulan Juli 2024 Spp', "
          "printf('SIS%07d', ?1 / 12), printf('SISWA NOMOR %d', ?1 / 12), 'admin')",
          n);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

void ukurDaftar(const char* nama, const QString& db, const Lists::Deskripsi& d, const QStringList& judul) {
    const Lists::Kueri k = Lists::susun(d, Lists::Permintaan::isi(QStringList()));
    const Ukur::Mentah m = Ukur::mentah(db, k);  // also warms the page cache before the count
    DaftarBergaris lv;
    lv.setKolom(judul);
    lv.resize(1200, 700);
    lv.show();
    const qint64 sebelum = dipakai();
    QElapsedTimer t;
    t.start();
    Lists::Hasil h = Lists::jalankan(Db::koneksi(), d, Lists::Permintaan::isi(QStringList()));
    const qint64 baca = t.elapsed();
    qint64 teks = 0;
    for (qsizetype r = 0; r < h.baris.jumlahBaris(); ++r)
        for (int c = 0; c < h.baris.jumlahKolom(); ++c) teks += h.baris.selUtf8(r, c).size();
    lv.setTabel(std::move(h.baris));
    lv.viewport()->grab();
    const qint64 sesudah = dipakai();
    const qint64 n = lv.jumlahBaris();
    std::printf("  %-8s %8lld rows  read %6lld ms (raw %6lld ms)   text %6.1f B/row   held above text %5.1f B/row "
                "(target <= 24)\n",
                nama, static_cast<long long>(n), static_cast<long long>(baca), static_cast<long long>(m.ms),
                n ? double(teks) / double(n) : 0.0, n ? double(sesudah - sebelum - teks) / double(n) : 0.0);
}

void ukurFilter(const QString& db, const Lists::Deskripsi& d, const QString& kolom) {
    QElapsedTimer t;
    t.start();
    const QStringList item = Lists::itemFilter(Db::koneksi(), d, kolom);
    const qint64 baca = t.elapsed();
    Lists::Kueri k;
    k.sql = QStringLiteral("SELECT DISTINCT %1 FROM Tagihan").arg(kolom);
    const Ukur::Mentah m = Ukur::mentah(db, k);
    QWidget induk;
    induk.resize(400, 300);
    QComboBox* c = Jendela::kotakFilter(kolom, Qt::white, &induk);
    induk.show();
    t.restart();
    Jendela::mulaiItemFilter(c);
    Jendela::isiItemFilter(c, item);
    const qint64 isi = t.elapsed();
    t.restart();
    c->showPopup();
    c->hidePopup();
    const qint64 buka = t.elapsed();
    std::printf("  filter %-10s %7lld items  read %5lld ms off the window (raw DISTINCT %5lld ms)   window: items "
                "%4lld ms, drop-down %4lld ms (target <= 200)\n",
                qPrintable(kolom), static_cast<long long>(item.size() - 1), static_cast<long long>(baca),
                static_cast<long long>(m.ms), static_cast<long long>(isi), static_cast<long long>(buka));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> ukuran;
    for (int i = 1; i < argc; ++i) ukuran << QString::fromLocal8Bit(argv[i]).toInt();
    if (ukuran.isEmpty()) ukuran = {10000, 100000, 1000000};
    for (int u : ukuran) {
        std::printf("== %d rows ==\n", u);
        const Ukur::Program p(QStringLiteral("memori-%1.db").arg(u));
        isiTabel(Lists::handelSqlite(Db::koneksi()), u);
        const Transaksi::DeskriptorDaftar& tagihan = Billing::daftarTagihan();
        QStringList judul{QStringLiteral("No")};
        judul += tagihan.kolom;
        ukurDaftar("Tagihan", p.db, Transaksi::deskripsi(tagihan), judul);
        const Lists::Deskripsi jurnal = Ledger::jurnal().daftar.deskripsi;
        judul = QStringList{QStringLiteral("No")} + jurnal.kolom;
        ukurDaftar("Jurnal", p.db, jurnal, judul);
        for (const char* k : {"SiswaKode", "Status"})
            ukurFilter(p.db, Transaksi::deskripsi(tagihan), QString::fromLatin1(k));
        Db::tutupKoneksi();
    }
    return 0;
}
