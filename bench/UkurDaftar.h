#pragma once
// What the list benches share: a bench's program folder and database, its payments, a list
// statement or any SQL run raw through the SQLite C API as the yardstick, the longest pause of the window's thread, waiting
// until a list window's fill is in or its export done, medians, a list window's refills against
// raw, and the rounds of a transaction list window's bench.
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "lists/Daftar.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "transaksi/JendelaDaftar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <sqlite3.h>

namespace Ukur {

// A bench's program: a temporary program folder, the message and shell doubles (no dialog,
// no program opened; what the exports did is recorded), and a new database file there,
// opened as the program's connection.
struct Program {
    QTemporaryDir dir;
    std::shared_ptr<Pesan::Rekaman> pesan = std::make_shared<Pesan::Rekaman>();
    std::shared_ptr<Shell::Rekaman> shell = std::make_shared<Shell::Rekaman>();
    QString db;
    explicit Program(const QString& namaDb) {
        qputenv("ARKAVENA_HOME", dir.path().toLocal8Bit());
        Pesan::pasang(pesan);
        Shell::pasang(shell);
        App::aturVariabel();
        db = dir.filePath(namaDb);
        QString galat;
        if (!Db::buatDatabaseBaru(db, &galat)) qFatal("%s", qPrintable(galat));
        App::state().LokasiDatabase = db;
        if (!Db::BukaKoneksi(&galat)) qFatal("%s", qPrintable(galat));
    }
};

// Payments 0 .. jumlah-1 on the program's connection: of the students SIS00000 .. SIS09999 by
// turns, cash and savings by turns, dated over the last `hari` days. tagihan(j) is the bill code
// payment j's box held (empty, as the payment window mostly stores it, when not given).
inline void tulisPembayaran(int jumlah, int hari, const std::function<QString(int)>& tagihan = {}) {
    Db::UnitKerja tx(Db::koneksi());
    QSqlQuery q(Db::koneksi());
    q.prepare(QStringLiteral("INSERT INTO Pembayaran (SiswaKode, SiswaNama, SiswaKelas, SiswaAlamat, SiswaSaldo, "
                             "TagihanKode, TagihanNama, TagihanAkunKode, TagihanAkunNama, TagihanJumlah, Faktur, "
                             "Tanggal, CaraBayar, TotalTagihan, Bayar, Kembali, SiswaSaldoBaru) "
                             "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    const QDate hariIni = QDate::currentDate();
    const QString kosong = QStringLiteral("");
    for (int j = 0; j < jumlah; ++j) {
        const bool tunai = j % 2 == 0;
        const int siswa = j % 10000;
        const QString kode = tagihan ? tagihan(j) : kosong;
        const bool adaTagihan = !kode.isEmpty();
        q.addBindValue(QStringLiteral("SIS%1").arg(siswa, 5, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("Siswa Nomor %1").arg(siswa));
        q.addBindValue(QStringLiteral("K-%1").arg(j % 30));
        q.addBindValue(QStringLiteral("Jl. Contoh No. %1").arg(siswa));
        q.addBindValue(QStringLiteral("5000000"));
        q.addBindValue(kode);
        q.addBindValue(adaTagihan ? QStringLiteral("Perbulan Spp") : kosong);
        q.addBindValue(adaTagihan ? QStringLiteral("AKN0001") : kosong);
        q.addBindValue(adaTagihan ? QStringLiteral("SPP") : kosong);
        q.addBindValue(adaTagihan ? QStringLiteral("150000") : kosong);
        q.addBindValue(QStringLiteral("PEM-202407011200-%1").arg(j, 7, 10, QLatin1Char('0')));
        q.addBindValue(Waktu::simpan(QDateTime(hariIni.addDays(-(j % hari)), QTime(9, 30))));
        q.addBindValue(tunai ? QStringLiteral("TUNAI") : QStringLiteral("SALDO"));
        q.addBindValue(QStringLiteral("1800000"));
        q.addBindValue(tunai ? QStringLiteral("2000000") : QString());
        q.addBindValue(tunai ? QStringLiteral("200000") : QString());
        q.addBindValue(tunai ? QString() : QStringLiteral("3200000"));
        if (!q.exec()) qFatal("payment insert failed");
    }
    if (!tx.commit()) qFatal("commit failed");
}

struct Mentah {
    qint64 ms = 0;
    qint64 baris = 0;
};

// The statement on a fresh read-only connection, every cell of every row read.
inline Mentah mentah(const QString& db, const Lists::Kueri& s) {
    QElapsedTimer t;
    t.start();
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) qFatal("open");
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = s.sql.toUtf8();
    if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) qFatal("prepare");
    for (int i = 0; i < s.nilai.size(); ++i) {
        const QByteArray v = s.nilai[i].toString().toUtf8();
        sqlite3_bind_text(st, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    Mentah m;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++m.baris;
        for (int i = 0; i < n; ++i) {
            sqlite3_column_text(st, i);
            sqlite3_column_bytes(st, i);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    m.ms = t.elapsed();
    return m;
}

// SQL through SQLite's C API on a fresh read-write connection (a deletion's raw side); the time
// of the statement alone, in ms.
inline qint64 sqlMentah(const QString& db, const QByteArray& sql) {
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) qFatal("raw open");
    QElapsedTimer t;
    t.start();
    if (sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) qFatal("raw: %s", sqlite3_errmsg(h));
    const qint64 ms = t.elapsed();
    sqlite3_close(h);
    return ms;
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

// Until the list window's rows are in and painted.
template <typename Jendela>
void tunggu(QApplication& app, Jendela& w) {
    while (w.sedangMengisi()) app.processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents();  // the first paint of the rows
}

// Until the list window's export is written and opened (it runs away from the window's thread).
template <typename Jendela>
void tungguEksport(QApplication& app, Jendela& w) {
    while (w.sedangMengeksport()) app.processEvents(QEventLoop::WaitForMoreEvents);
}

inline qint64 median(QList<qint64> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

inline void cekBaris(const char* apa, qint64 ada, qint64 mesti) {
    if (ada != mesti) qFatal("%s: %lld rows, not %lld", apa, static_cast<long long>(ada), static_cast<long long>(mesti));
}

// Medians (ms) of a list window's refills and of its statement run raw.
struct AngkaIsi {
    qint64 mentah = 0, isi = 0;
};

// `ulang` refills of the open window w, each after its statement run raw (both must give
// baris rows).
inline AngkaIsi ukurIsi(QApplication& app, const QString& db, Transaksi::JendelaDaftar& w, int ulang, qint64 baris) {
    tunggu(app, w);
    cekBaris("first fill", w.daftar()->jumlahBaris(), baris);
    const Lists::Kueri sql =
        Lists::susun(Transaksi::deskripsi(w.deskriptor()), Lists::Permintaan::isi(w.teksFilter(), w.rentang()));
    QElapsedTimer t;
    QList<qint64> mentahMs, isi;
    for (int i = 0; i < ulang; ++i) {
        const Mentah m = mentah(db, sql);
        cekBaris("raw", m.baris, baris);
        mentahMs << m.ms;
        t.start();
        w.IsiLV1();
        tunggu(app, w);
        isi << t.elapsed();
        cekBaris("fill", w.daftar()->jumlahBaris(), baris);
    }
    return {median(mentahMs), median(isi)};
}

// Medians (ms) of a transaction list window's rounds.
struct AngkaDaftar {
    qint64 mentah = 0, isi = 0, jeda = 0, cariSemua = 0, cariSatu = 0, eksportSemua = 0, cetakDaftar = 0;
};

// `ulang` rounds on the open window w: its fill against the same statement run raw (both must
// give barisIsi rows), a search for teksSemua (barisSemua rows back) and for teksSatu (one),
// "Eksport Semua", then "Cetak Daftar" of a fresh fill.
inline AngkaDaftar ukurDaftar(QApplication& app, const QString& db, Transaksi::JendelaDaftar& w, int ulang,
                              qint64 barisIsi, const QString& teksSemua, qint64 barisSemua, const QString& teksSatu) {
    tunggu(app, w);
    cekBaris("first fill", w.daftar()->jumlahBaris(), barisIsi);
    const Transaksi::DeskriptorDaftar& d = w.deskriptor();
    const Lists::Kueri sql = Lists::susun(Transaksi::deskripsi(d), Lists::Permintaan::isi(w.teksFilter(), w.rentang()));
    auto* cari = w.findChild<QLineEdit*>(QStringLiteral("TxtCari"));
    QElapsedTimer t;
    QList<qint64> mentahMs, isi, jeda, cariSemua, cariSatu, eksport, html;
    for (int i = 0; i < ulang; ++i) {
        const Mentah m = mentah(db, sql);
        cekBaris("raw", m.baris, barisIsi);
        mentahMs << m.ms;
        Jeda j;
        j.mulai();
        t.start();
        w.IsiLV1();
        tunggu(app, w);
        isi << t.elapsed();
        jeda << j.selesai();
        cekBaris("fill", w.daftar()->jumlahBaris(), barisIsi);

        cari->setText(teksSemua);
        t.start();
        w.Pencarian();
        tunggu(app, w);
        cariSemua << t.elapsed();
        cekBaris("search", w.daftar()->jumlahBaris(), barisSemua);
        cari->setText(teksSatu);
        t.start();
        w.Pencarian();
        tunggu(app, w);
        cariSatu << t.elapsed();
        cekBaris("search", w.daftar()->jumlahBaris(), 1);

        t.start();
        w.EksportAll();
        tungguEksport(app, w);
        eksport << t.elapsed();

        w.IsiLV1();
        tunggu(app, w);
        t.start();
        w.eksportHtml();
        tungguEksport(app, w);
        html << t.elapsed();
    }
    return {median(mentahMs), median(isi), median(jeda), median(cariSemua), median(cariSatu), median(eksport),
            median(html)};
}

inline void laporDaftar(const AngkaDaftar& a, qint64 barisIsi, qint64 barisSemua, qint64 barisEksport) {
    std::printf("  fill            %6lld   raw %lld, ratio %.2fx   (goal: under 1000, within 2x)\n",
                static_cast<long long>(a.isi), static_cast<long long>(a.mentah),
                a.mentah ? double(a.isi) / double(a.mentah) : 0.0);
    std::printf("  longest pause   %6lld   (the window's thread during a fill)\n", static_cast<long long>(a.jeda));
    std::printf("  search, all     %6lld   (%lld rows back; goal: under 1000)\n", static_cast<long long>(a.cariSemua),
                static_cast<long long>(barisSemua));
    std::printf("  search, one     %6lld   (goal: under 1000)\n", static_cast<long long>(a.cariSatu));
    std::printf("  Eksport Semua   %6lld   (%lld rows; goal: under 5000)\n", static_cast<long long>(a.eksportSemua),
                static_cast<long long>(barisEksport));
    std::printf("  Cetak Daftar    %6lld   (%lld rows; goal: under 1000)\n\n", static_cast<long long>(a.cetakDaftar),
                static_cast<long long>(barisIsi));
    std::fflush(stdout);
}

}  // namespace Ukur
