// Hand-run timings of a list window at 100,000 and 1,000,000 students: the fill of the empty
// window, the refresh of a full list, the opening from the ribbon until the last row is in
// the list, and "Hapus" of the last row of a full list (the row found again by its key, which a
// refill may have moved: the whole list looked through). Each run is a fresh process that first runs the same SQL raw (the SQLite C API),
// then the window's own way; the table
// gives medians over the pairs: time, the ratio to raw, memory per row above the window as it
// stood before (peak resident set), and the longest the window went without answering.
//
//   build/bench_bench_daftar [pairs] [operations]
//   (default 5 pairs and every operation: isi,segar,buka,hapus; offscreen; a temporary folder)
#include "app/ModulProgram.h"
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/UnitKerja.h"
#include "lists/Daftar.h"
#include "masterdata/Deskriptor.h"
#include "masterdata/FrmMasterList.h"
#include "masterdata/MasterData.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "UkurDaftar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

namespace {

qint64 statusKib(const char* kunci) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& b : f.readAll().split('\n'))
        if (b.startsWith(kunci)) return b.mid(qstrlen(kunci)).trimmed().split(' ').value(0).toLongLong();
    return 0;
}
qint64 rssKib() { return statusKib("VmRSS:"); }

QString kodeSiswa(int i) { return QStringLiteral("SIS%1").arg(i, 7, 10, QLatin1Char('0')); }

qint64 puncakKib() { return statusKib("VmHWM:"); }
// The peak resident set starts again from the present one.
void ulangPuncak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// One measured run in this process; prints one line for the parent.
int anak(QApplication& app, const QString& op, const QString& db, int jumlah) {
    auto pesan = std::make_shared<Pesan::Rekaman>();
    Pesan::pasang(pesan);
    Shell::pasang(std::make_shared<Shell::Rekaman>());
    App::aturVariabel();
    App::state().LokasiDatabase = db;
    QString galat;
    if (!Db::BukaKoneksi(&galat)) qFatal("%s", qPrintable(galat));
    const Master::Deskriptor& d = Master::siswa();
    const bool hapus = op == QLatin1String("hapus");
    // The last student, deleted and put back, so that every run finds the file as it was.
    const QString akhir = kodeSiswa(jumlah);
    const QByteArray kembalikan = QStringLiteral("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('%1', 'Akhir', "
                                                 "'K-0', '0')")
                                      .arg(akhir)
                                      .toUtf8();
    if (hapus) {
        // The same deletion, raw: one statement by the key, committed.
        const qint64 ms =
            Ukur::sqlMentah(db, QStringLiteral("DELETE FROM Siswa WHERE Kode = '%1'").arg(akhir).toUtf8());
        Ukur::sqlMentah(db, kembalikan);
        // Finding the row by its key without the key's index: a scan of the whole table, raw.
        const qint64 msScan =
            Ukur::sqlMentah(db, QStringLiteral("SELECT count(*) FROM Siswa WHERE +Kode = '%1'").arg(akhir).toUtf8());
        FrmMasterList list(d);
        if (auto* muat = list.findChild<QTimer*>(QStringLiteral("TimerLoad"))) muat->stop();
        list.resize(1280, 800);
        list.show();
        list.IsiLV1();
        Ukur::tunggu(app, list);
        // Picked where a refill would no longer have it: the first row's place, the last row's key.
        const int r = list.daftar()->jumlahBaris() - 1;
        list.daftar()->pilih(r);
        pesan->jawab(Pesan::Jawaban::Yes);
        Ukur::Jeda jeda;
        jeda.mulai();
        QElapsedTimer t;
        t.start();
        const int cari = list.daftar()->cariBaris(1, akhir, 0);
        const qint64 msCari = t.elapsed();
        t.restart();
        list.hapus();
        const qint64 msHapus = t.elapsed();
        const qint64 terlama = jeda.selesai();
        if (cari != r || list.daftar()->jumlahBaris() != jumlah - 1 || list.daftar()->cariBaris(1, akhir) >= 0)
            qFatal("the last row was not deleted");
        Ukur::sqlMentah(db, kembalikan);
        std::printf("HASIL %lld %lld %lld %lld %lld\n", static_cast<long long>(ms), static_cast<long long>(msHapus),
                    static_cast<long long>(msCari), static_cast<long long>(terlama), static_cast<long long>(msScan));
        std::fflush(stdout);
        return 0;
    }
    const Ukur::Mentah raw = Ukur::mentah(db, Lists::susun(Master::deskripsiDaftar(d), Lists::Permintaan::isi({"SEMUA"})));
    if (raw.baris != jumlah) qFatal("raw read %lld rows", static_cast<long long>(raw.baris));
    const qint64 mentah = raw.ms;

    Ukur::Jeda jeda;
    QElapsedTimer t;
    FrmMasterList* list = nullptr;
    std::unique_ptr<FrmMasterList> milik;
    qint64 dasar = 0;
    if (op == QLatin1String("buka")) {
        frmLogin::bukaUtama();
        FrmUtama* u = FrmUtama::instance();
        u->resize(1280, 800);
        app.processEvents();
        dasar = rssKib();
        ulangPuncak();
        jeda.mulai();
        t.start();
        u->bukaAnak(QStringLiteral("Siswa"));  // what the ribbon button does
        list = qobject_cast<FrmMasterList*>(u->anak(QStringLiteral("Siswa")));
        if (!list) qFatal("no list window");
        while (list->daftar()->jumlahBaris() == 0 || list->sedangMengisi())
            app.processEvents(QEventLoop::WaitForMoreEvents);
        app.processEvents();
    } else {
        milik = std::make_unique<FrmMasterList>(d);
        list = milik.get();
        if (auto* muat = list->findChild<QTimer*>(QStringLiteral("TimerLoad"))) muat->stop();
        list->resize(1280, 800);
        list->show();
        app.processEvents();
        if (op == QLatin1String("segar")) {
            list->IsiLV1();
            Ukur::tunggu(app, *list);
        }
        dasar = rssKib();
        ulangPuncak();
        jeda.mulai();
        t.start();
        list->IsiLV1();
        Ukur::tunggu(app, *list);
    }
    const qint64 ms = t.elapsed();
    const qint64 terlama = jeda.selesai();
    const qint64 puncak = puncakKib();
    if (list->daftar()->jumlahBaris() != jumlah) qFatal("%d rows instead of %d", list->daftar()->jumlahBaris(), jumlah);
    std::printf("HASIL %lld %lld %lld %lld\n", static_cast<long long>(mentah), static_cast<long long>(ms),
                static_cast<long long>(puncak - dasar), static_cast<long long>(terlama));
    std::fflush(stdout);
    if (FrmUtama* u = FrmUtama::instance()) delete u;
    return 0;
}

void tulisSiswa(const QString& db, int jumlah) {
    QString galat;
    if (!Db::buatDatabaseBaru(db, &galat)) qFatal("%s", qPrintable(galat));
    App::state().LokasiDatabase = db;
    if (!Db::BukaKoneksi(&galat)) qFatal("%s", qPrintable(galat));
    {
        Db::UnitKerja tx(Db::koneksi());
        QSqlQuery q(Db::koneksi());
        q.prepare(QStringLiteral("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, NomorHP, Saldo) VALUES (?,?,?,?,?,?)"));
        for (int i = 1; i <= jumlah; ++i) {
            q.addBindValue(kodeSiswa(i));
            q.addBindValue(QStringLiteral("Siswa Nomor %1").arg(i));
            q.addBindValue(QStringLiteral("K-%1").arg(i % 30));
            q.addBindValue(QStringLiteral("Jl. Contoh No. %1").arg(i));
            q.addBindValue(QStringLiteral("08%1").arg(1000000000 + i));
            q.addBindValue(QString::number(qint64(i) * 1000));
            if (!q.exec()) qFatal("insert failed");
        }
        if (!tx.commit()) qFatal("commit failed");
    }
    Db::tutupKoneksi();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program::daftarModul();
    const QStringList arg = app.arguments();
    if (arg.value(1) == QLatin1String("--anak")) {
        qputenv("ARKAVENA_HOME", arg.value(5).toLocal8Bit());
        return anak(app, arg.value(2), arg.value(3), arg.value(4).toInt());
    }
    const int pasangan = qMax(1, arg.value(1, QStringLiteral("5")).toInt());
    const QStringList operasi = arg.value(2, QStringLiteral("isi,segar,buka,hapus")).split(QLatin1Char(','));
    QTemporaryDir dir;
    qputenv("ARKAVENA_HOME", dir.path().toLocal8Bit());
    Pesan::pasang(std::make_shared<Pesan::Rekaman>());
    Shell::pasang(std::make_shared<Shell::Rekaman>());
    App::aturVariabel();
    std::printf("raw: the SQLite C API (%s)\n", sqlite3_libversion());
    std::printf("%d pairs per line, medians; memory: peak resident set above the window before the run\n\n",
                pasangan);
    std::printf("%-10s %9s %9s %9s %7s %10s %12s\n", "rows", "operation", "raw ms", "list ms", "ratio",
                "KiB/row", "longest ms");
    for (int jumlah : {100000, 1000000}) {
        const QString db = dir.filePath(QStringLiteral("siswa-%1.db").arg(jumlah));
        QElapsedTimer t;
        t.start();
        tulisSiswa(db, jumlah);
        std::fprintf(stderr, "%d students written in %lld ms\n", jumlah, static_cast<long long>(t.elapsed()));
        for (const QString& opTeks : operasi) {
            const QByteArray opBytes = opTeks.toLatin1();
            const char* op = opBytes.constData();
            QList<qint64> mentah, kita, memori, jeda, scan;
            for (int i = 0; i < pasangan; ++i) {
                QProcess p;
                p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                p.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--anak"), QLatin1String(op), db, QString::number(jumlah), dir.path()});
                if (!p.waitForFinished(600000) || p.exitCode() != 0) qFatal("run %s failed", op);
                for (const QByteArray& b : p.readAllStandardOutput().split('\n')) {
                    if (!b.startsWith("HASIL ")) continue;
                    const QList<QByteArray> v = b.mid(6).split(' ');
                    mentah << v.value(0).toLongLong();
                    kita << v.value(1).toLongLong();
                    memori << v.value(2).toLongLong();
                    jeda << v.value(3).toLongLong();
                    scan << v.value(4).toLongLong();
                }
            }
            const qint64 m = Ukur::median(mentah), k = Ukur::median(kita);
            if (opTeks == QLatin1String("hapus")) {
                // Memory is not measured for a deletion; its place holds the look-up alone.
                std::printf("%-10d %9s %9lld %9lld %6.2fx %10s %12lld   (finding the row: %lld ms; raw scan: %lld ms)\n", jumlah, "delete",
                            static_cast<long long>(m), static_cast<long long>(k), m ? double(k) / double(m) : 0.0,
                            "-", static_cast<long long>(Ukur::median(jeda)),
                            static_cast<long long>(Ukur::median(memori)), static_cast<long long>(Ukur::median(scan)));
                std::fflush(stdout);
                continue;
            }
            const char* nama = opTeks == QLatin1String("isi") ? "fill" : opTeks == QLatin1String("segar") ? "refresh" : "open";
            std::printf("%-10d %9s %9lld %9lld %6.2fx %10.3f %12lld\n", jumlah, nama, static_cast<long long>(m),
                        static_cast<long long>(k), m ? double(k) / double(m) : 0.0,
                        double(Ukur::median(memori)) / double(jumlah), static_cast<long long>(Ukur::median(jeda)));
            std::fflush(stdout);
        }
        QFile::remove(db);
    }
    std::printf("\nfill: the empty window to the list painted; refresh: a full list refilled;\n"
                "open: the ribbon's \"Siswa\" to the last row painted (window built, 20 ms start timer);\n"
                "delete: \"Hapus\" of the last row answered Yes, to the row off the list (raw: its DELETE).\n"
                "Targets: fill and refresh within 2x raw, open within 2.5x; <= 0.15 KiB/row; longest <= 200 ms.\n");
    return 0;
}
