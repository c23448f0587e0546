// Hand-run timings of the bill generation: 2,000 students in 20 classes, 3 monthly and 2 single
// billing accounts per class (76,000 bills). The first run, a second run that adds nothing, and
// as the baseline the raw insert of the same rows with one prepared statement in one
// transaction. Run: build/bench_bench_generasi (a temporary program folder).
#include "billing/GenerasiTagihan.h"
#include "core/AppState.h"
#include "core/Hak.h"
#include "core/Koneksi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>

namespace {

void cetak(const char* apa, qint64 ms, const char* target) {
    std::printf("%-44s %7lld ms   (target %s)\n", apa, static_cast<long long>(ms), target);
    std::fflush(stdout);
}

void jalan(QSqlQuery& q) {
    if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("ARKAVENA_HOME", dir.path().toLocal8Bit());
    App::aturVariabel();
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    QString galat;
    if (!Db::buatDatabaseBaru(path, &galat)) qFatal("%s", qPrintable(galat));
    App::state().LokasiDatabase = path;
    if (!Db::BukaKoneksi(&galat)) qFatal("%s", qPrintable(galat));
    QSqlDatabase db = Db::koneksi();

    QSqlQuery(db).exec(QStringLiteral("BEGIN"));
    QSqlQuery s(db);
    s.prepare(QStringLiteral("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES (?, ?, ?, '0')"));
    for (int i = 0; i < 2000; ++i) {
        s.bindValue(0, QStringLiteral("SIS%1").arg(i, 5, 10, QLatin1Char('0')));
        s.bindValue(1, QStringLiteral("SISWA NOMOR %1").arg(i));
        s.bindValue(2, QStringLiteral("K%1").arg(i % 20, 2, 10, QLatin1Char('0')));
        jalan(s);
    }
    QSqlQuery a(db);
    a.prepare(QStringLiteral("INSERT INTO AkunTagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Jumlah, Kategori, "
                             "TahunAjaran) VALUES (?, ?, ?, ?, ?, ?, ?, '2024/2025')"));
    int n = 0;
    for (int k = 0; k < 20; ++k)
        for (int j = 0; j < 5; ++j) {
            const QString kode = QStringLiteral("AT%1").arg(++n, 4, 10, QLatin1Char('0'));
            a.bindValue(0, kode);
            a.bindValue(1, kode);
            a.bindValue(2, QStringLiteral("K%1").arg(k, 2, 10, QLatin1Char('0')));
            a.bindValue(3, QStringLiteral("AKN%1").arg(j));
            a.bindValue(4, QStringLiteral("AKUN %1").arg(j));
            a.bindValue(5, QStringLiteral("150000"));
            a.bindValue(6, j < 3 ? QStringLiteral("PERBULAN") : QStringLiteral("SEKALI"));
            jalan(a);
        }
    QSqlQuery(db).exec(QStringLiteral("COMMIT"));

    QElapsedTimer t;
    t.start();
    Billing::HasilGenerasi h = Billing::generasiTagihan(db, Hak::Hak::semua());
    cetak(qPrintable(QStringLiteral("first run (%1 bills)").arg(h.ditambah)), t.elapsed(), "< 2000");
    if (!h.ok) qFatal("%s", qPrintable(h.ringkasan()));
    const qint64 pertama = t.elapsed();

    t.restart();
    h = Billing::generasiTagihan(db, Hak::Hak::semua());
    cetak(qPrintable(QStringLiteral("second run (%1 present)").arg(h.sudahAda)), t.elapsed(), "< 500");

    // Baseline: the same rows into a table of the same shape, one prepared statement.
    QSqlQuery ddl(db);
    ddl.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Tagihan'"));
    ddl.next();
    QSqlQuery buat(db);
    if (!buat.exec(ddl.value(0).toString().replace(QStringLiteral("Tagihan"), QStringLiteral("TagihanBanding"))))
        qFatal("%s", qPrintable(buat.lastError().text()));
    QList<QVariantList> baris;
    QSqlQuery r(db);
    r.exec(QStringLiteral("SELECT Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, Jumlah, "
                          "Dibayar, Kurang, Status, TahunAjaran, Tanggal, TglJT FROM Tagihan"));
    while (r.next()) {
        QVariantList v;
        for (int i = 0; i < 15; ++i) v << r.value(i);
        baris << v;
    }
    t.restart();
    QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    QSqlQuery ins(db);
    ins.prepare(QStringLiteral("INSERT INTO TagihanBanding (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, "
                               "SiswaNama, Jumlah, Dibayar, Kurang, Status, TahunAjaran, Tanggal, TglJT, TglLunas) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)"));
    for (const QVariantList& v : baris) {
        for (int i = 0; i < 15; ++i) ins.bindValue(i, v[i]);
        jalan(ins);
    }
    QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    const qint64 dasar = t.elapsed();
    cetak("raw insert of the same rows (baseline)", dasar, "-");
    std::printf("first run / baseline: %.2f (target <= 3)\n", dasar > 0 ? double(pertama) / double(dasar) : 0.0);
    return 0;
}
