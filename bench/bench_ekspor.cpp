// Hand-run timings of the list exports and of the start-up, each operation in a fresh process
// and paired, in the same run, with a yardstick done through SQLite's C API:
//   .xlsx export of the whole student table  ~  the same SELECT + the same sheet XML through gzip
//   HTML export of the rows a list holds     ~  the same SELECT, every cell read
//   start to the main window (non-US and US locale; the first start and the ones after it)
// at 100,000 and 1,000,000 students. Memory is the peak resident size of the process above
// what it held before the export.
// Then the longest the window's thread goes without answering during each list window's
// export (the students list's two, the bills list's three), from the press until the file is
// opened, with the time that takes, beside the raw select of the same rows.
// Run from anywhere: build/bench_bench_ekspor [pairs]   (default 5 pairs; medians are printed;
// a temporary folder takes the databases); build/bench_bench_ekspor jeda [pairs] runs only the
// window pauses.
#include "app/ModulProgram.h"
#include "billing/DaftarTagihan.h"
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/Waktu.h"
#include "lists/Laporan.h"
#include "masterdata/FrmMasterList.h"
#include "masterdata/Deskriptor.h"
#include "masterdata/MasterData.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "shell/Aaaa.h"
#include "shell/FrmUtama.h"
#include "transaksi/JendelaDaftar.h"
#include "UkurDaftar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The one SELECT both raw yardsticks run, and the window-pause run's raw select. Its six columns
// are in the order the raw loops read as 0 to 5. Rows with an empty code are left out, and the
// rows come sorted by code.
const char* const kSql = "SELECT Kode, Nama, Kelas, Alamat, NomorHP, Saldo FROM Siswa WHERE Kode <> '' ORDER BY Kode";

// ---------------------------------------------------------------- measuring inside a child

long statusKiB(const char* kunci) {
    // The value sits after the key and is in kB. For example, "VmRSS:   123456 kB" has the key cut
    // off, is trimmed and is split at spaces, giving 123456. The result is -1 when the file cannot
    // be opened or no line starts with the key.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& baris : f.readAll().split('\n'))
        if (baris.startsWith(kunci)) return baris.mid(qstrlen(kunci)).trimmed().split(' ').first().toLong();
    return -1;
}

// Starts the peak over again, so it shows what the measured work added.
void ulangPuncak() {
    // Writing 5 here makes the kernel set VmHWM back to the current resident size. If the file
    // cannot be opened, the peak also holds whatever the process reached before.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The parent reads the fields in this order: nanoseconds, peak KiB, then the KiB held at the
// start. The explicit flush is needed because _Exit does not flush stdio, and a piped stdout is
// buffered.
[[noreturn]] void lapor(qint64 ns, long awalKiB) {
    std::printf("HASIL %lld %ld %ld\n", static_cast<long long>(ns), statusKiB("VmHWM:"), awalKiB);
    std::fflush(stdout);
    std::_Exit(0);  // no teardown: the main window would start its programs on closing
}

// The Rekaman message and shell objects are installed before the connection opens. Any qFatal here
// ends the child with a nonzero code, which makes the parent's hasilAnak stop as well.
void siapkanProgram(const QString& db) {
    Pesan::pasang(std::make_shared<Pesan::Rekaman>());
    Shell::pasang(std::make_shared<Shell::Rekaman>());
    App::aturVariabel();
    App::state().LokasiDatabase = db;
    QString galat;
    if (!Db::BukaKoneksi(&galat)) qFatal("%s", qPrintable(galat));
}

// Times one piece of work, with the memory it adds to what the process held.
[[noreturn]] void ukur(const std::function<bool(QString*)>& kerja) {
    // The peak is reset first and the resident size read after it, so peak minus awal is what the
    // work added. An error from the work ends the child with its text.
    ulangPuncak();
    const long awal = statusKiB("VmRSS:");
    QElapsedTimer t;
    t.start();
    QString galat;
    if (!kerja(&galat)) qFatal("%s", qPrintable(galat));
    lapor(t.nsecsElapsed(), awal);
}

// Exports the whole student table under the SEMUA choice. The parent then reads the size of
// Siswa.xlsx in the temporary folder.
int anakXlsx(const QString& db) {
    siapkanProgram(db);
    ukur([](QString* galat) {
        return Master::eksportXlsx(Db::koneksi(), Master::siswa(), {QStringLiteral("SEMUA")}, nullptr, galat);
    });
}

// The rows as a list holds them after its fill; the export is what is timed.
int anakHtml(const QString& db) {
    // Everything before ukur fills the table and is not timed. The table's memory is already in
    // the awal figure, so only the export's extra memory counts.
    siapkanProgram(db);
    const Lists::Kueri kueri = Master::kueriIsi(Master::siswa(), {QStringLiteral("SEMUA")});
    QSqlQuery q(Db::koneksi());
    // Forward-only keeps QSqlQuery from caching rows it has already passed, so the table is the
    // only copy the process keeps.
    q.setForwardOnly(true);
    if (!q.exec(kueri.sql)) qFatal("query");
    // Cells go in row by row, six to a row, matching the six columns the loop appends.
    Lists::TabelTeks tabel(6);
    while (q.next())
        for (int k = 0; k < 6; ++k) tabel.tambahSel(q.value(k).toString());
    // The statement is released before timing starts, so it does not stay open during the export.
    q.finish();
    ukur([&tabel](QString* galat) {
        Lists::BarisTabel baris(tabel);
        return Master::eksportHtml(Master::siswa(), {QStringLiteral("SEMUA")}, baris, nullptr, galat);
    });
}

// The same report straight from a query over the whole table (the query is part of the time).
int anakHtmlKueri(const QString& db) {
    // Here the query, the reading into rows and the HTML write are all timed. A failed read gives
    // an empty result, the && returns false, and ukur stops the child.
    siapkanProgram(db);
    ukur([](QString* galat) {
        const auto baris =
            Lists::bacaKueri(Db::koneksi(), Master::kueriIsi(Master::siswa(), {QStringLiteral("SEMUA")}), galat);
        return baris && Lists::simpanHtml(App::diFolderProgram(QStringLiteral("kueri.htm")),
                                          Lists::kepalaLaporan(QStringLiteral("SISWA")), *baris, galat);
    });
}

// Opens the file read-only and prepares kSql. Failures end the child. The caller finalizes the
// statement and closes the handle.
sqlite3_stmt* bukaMentah(const QString& db, sqlite3** h) {
    if (sqlite3_open_v2(QFile::encodeName(db).constData(), h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        qFatal("open");
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(*h, kSql, -1, &st, nullptr) != SQLITE_OK) qFatal("prepare");
    return st;
}

// No peak reset happens here, and the timer also covers opening the file.
int anakPatokanQuery(const QString& db) {
    const long awal = statusKiB("VmRSS:");
    QElapsedTimer t;
    t.start();
    sqlite3* h = nullptr;
    sqlite3_stmt* st = bukaMentah(db, &h);
    size_t byte = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int k = 0; k < 6; ++k) {
            // Asking for the text converts every value as the program's reads do. The byte count
            // then gives its UTF-8 length.
            sqlite3_column_text(st, k);
            byte += size_t(sqlite3_column_bytes(st, k));
        }
    sqlite3_finalize(st);
    sqlite3_close(h);
    // A table with no rows with a code ends the run, so an empty file cannot pass as a fast
    // yardstick.
    if (byte == 0) qFatal("no rows");
    lapor(t.nsecsElapsed(), awal);
}

// Works on n bytes, with no terminating NUL needed. Only the three characters that matter in
// element text are escaped, since every value lands inside a <t> element and never in an
// attribute.
void escapeXml(std::string& out, const char* s, int n) {
    for (int i = 0; i < n; ++i) {
        switch (s[i]) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += s[i];
        }
    }
}

// The same SELECT and the same sheet XML (inline strings, cell references), through gzip.
int anakPatokanXlsx(const QString& db, const QString& keluar, int tingkat) {
    const long awal = statusKiB("VmRSS:");
    QElapsedTimer t;
    t.start();
    sqlite3* h = nullptr;
    sqlite3_stmt* st = bukaMentah(db, &h);
    // The mode string sets the gzip level. For example, tingkat 6 gives "wb6".
    const std::string mode = "wb" + std::to_string(tingkat);
    gzFile gz = gzopen(QFile::encodeName(keluar).constData(), mode.c_str());
    std::string xml;
    // The buffer is written out once it passes 256 KiB, so 300 KiB leaves room for the row that
    // crosses that mark.
    xml.reserve(300 * 1024);
    xml += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet><sheetData>";
    // r is incremented before use, so the first data row is numbered 2, and row 1 is never
    // written.
    long r = 1;
    const char* huruf[] = {"A", "B", "C", "D", "E", "F"};
    while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string nomor = std::to_string(++r);
        xml += "<row r=\"" + nomor + "\">";
        for (int k = 0; k < 6; ++k) {
            const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
            const int n = sqlite3_column_bytes(st, k);
            // Both an empty text and NULL have zero bytes. They get no <c> element, so the row
            // keeps only the filled cells.
            if (n == 0) continue;
            xml += "<c r=\"";
            xml += huruf[k];
            xml += nomor;
            xml += "\" t=\"inlineStr\"><is><t>";
            escapeXml(xml, v, n);
            xml += "</t></is></c>";
        }
        xml += "</row>";
        // Flushing in chunks keeps memory near the buffer size whatever the row count, at the cost
        // of one gzwrite call per chunk.
        if (xml.size() > 256 * 1024) {
            gzwrite(gz, xml.data(), unsigned(xml.size()));
            xml.clear();
        }
    }
    // The closing tags are always written, so a table with no rows still gives a complete
    // document.
    xml += "</sheetData></worksheet>";
    gzwrite(gz, xml.data(), unsigned(xml.size()));
    gzclose(gz);
    sqlite3_finalize(st);
    sqlite3_close(h);
    lapor(t.nsecsElapsed(), awal);
}

// One export pressed on a filled list window (students: "xlsx", "html"; bills: "semua",
// "daftar", "cetak"), timed until the file is opened, with the longest pause of the window's
// thread on the way.
int anakJeda(QApplication& app, const QString& db, const QString& aksi) {
    // The shared pointers are kept so that their records (files opened, messages shown) can be
    // checked below.
    auto pesan = std::make_shared<Pesan::Rekaman>();
    auto shell = std::make_shared<Shell::Rekaman>();
    Pesan::pasang(pesan);
    Shell::pasang(shell);
    App::aturVariabel();
    App::state().LokasiDatabase = db;
    QString galat;
    if (!Db::BukaKoneksi(&galat)) qFatal("%s", qPrintable(galat));
    // xlsx and html are run on the student master list. Every other action is run on the bills
    // list.
    const bool siswa = aksi == QLatin1String("xlsx") || aksi == QLatin1String("html");
    std::unique_ptr<QWidget> w;
    std::function<void()> tekan;
    std::function<bool()> mengisi;
    std::function<int()> baris;
    if (siswa) {
        auto* list = new FrmMasterList(Master::siswa());
        w.reset(list);
        // The load timer is stopped so the list does not fill on its own. Filling starts only from
        // the IsiLV1 call below.
        if (auto* muat = list->findChild<QTimer*>(QStringLiteral("TimerLoad"))) muat->stop();
        tekan = aksi == QLatin1String("xlsx") ? std::function<void()>([list] { list->eksport(); })
                                              : std::function<void()>([list] { list->eksportHtml(); });
        mengisi = [list] { return list->sedangMengisi(); };
        baris = [list] { return list->daftar()->jumlahBaris(); };
    } else {
        auto* jd = new Transaksi::JendelaDaftar(Billing::daftarTagihan());
        w.reset(jd);
        // With the date filter off, the list's rows do not depend on a date range.
        jd->findChild<QCheckBox*>(QStringLiteral("OpsiFilterTanggal"))->setChecked(false);
        if (aksi == QLatin1String("semua")) tekan = [jd] { jd->EksportAll(); };
        else if (aksi == QLatin1String("daftar")) tekan = [jd] { jd->EksportLV1(); };
        else tekan = [jd] { jd->eksportHtml(); };
        mengisi = [jd] { return jd->sedangMengisi(); };
        baris = [jd] { return jd->daftar()->jumlahBaris(); };
    }
    // The window gets a fixed size and is shown before filling, so layout and painting are part of
    // the same setup on every run.
    w->resize(1280, 800);
    w->show();
    app.processEvents();
    // The call goes by name, so IsiLV1 has to be a slot or be invokable on both window types.
    QMetaObject::invokeMethod(w.get(), "IsiLV1");
    while (mengisi() || baris() == 0) app.processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents();
    // These counts mark the baseline. A new opened file means the export finished; a new message
    // means it reported something, which ends the child below with that text.
    const qsizetype dibuka = shell->dibuka.size(), pesanAwal = pesan->catatan.size();
    // jeda.selesai() returns the longest time the thread went without answering between mulai and
    // selesai. It is printed as the second figure.
    Ukur::Jeda jeda;
    QElapsedTimer t;
    jeda.mulai();
    t.start();
    tekan();
    while (shell->dibuka.size() == dibuka && pesan->catatan.size() == pesanAwal)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 ms = t.elapsed();
    const qint64 terlama = jeda.selesai();
    if (pesan->catatan.size() != pesanAwal) qFatal("%s", qPrintable(pesan->catatan.last().teks));
    // This line differs in shape from lapor's. It carries milliseconds, the longest pause and the
    // rows shown, and jedaJendela reads it through hasilAnak, not jalankan.
    std::printf("HASIL %lld %lld %d\n", static_cast<long long>(ms), static_cast<long long>(terlama), baris());
    std::fflush(stdout);
    std::_Exit(0);
}

// From the start of main() to the main window shown and painted.
int anakMulai(QElapsedTimer& sejakMain, int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arkavena"));
    Program::daftarModul();
    Pesan::pasang(std::make_shared<Pesan::Rekaman>());
    Aaaa::MulaiProgram();
    // The loop polls until the main window exists and is visible. After 20 s it gives up, ending
    // the child, which makes the parent stop.
    while (!(FrmUtama::instance() && FrmUtama::instance()->isVisible())) {
        if (sejakMain.elapsed() > 20000) qFatal("no main window");
        QApplication::processEvents();
    }
    // One more pass of events after the window becomes visible lets its first paint happen before
    // the clock is read.
    QApplication::processEvents();
    lapor(sejakMain.nsecsElapsed(), 0);
}

// ---------------------------------------------------------------- the parent

struct Hasil {
    // Milliseconds, taken from the child's nanoseconds.
    double ms = 0;
    double mib = 0;      // peak above what the process held before
    double puncak = 0;   // peak of the whole process, MiB
};

// The figures of a child's HASIL line.
QList<QByteArray> hasilAnak(const QStringList& argumen, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), argumen);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) qFatal("child %s failed", qPrintable(argumen.join(' ')));
    for (const QByteArray& baris : p.readAllStandardOutput().split('\n'))
        if (baris.startsWith("HASIL ")) return baris.split(' ');
    qFatal("child %s said nothing", qPrintable(argumen.join(' ')));
}

Hasil jalankan(const QStringList& argumen, const QProcessEnvironment& env) {
    const QList<QByteArray> f = hasilAnak(argumen, env);
    // For example, "HASIL 2500000000 204800 51200" gives 2500 ms, (204800 - 51200) / 1024 = 150
    // MiB added, and a 200 MiB peak.
    return {f[1].toLongLong() / 1e6, (f[2].toLong() - f[3].toLong()) / 1024.0, f[2].toLong() / 1024.0};
}

double median(std::vector<double> v) {
    // The vector is a copy, so the caller's order stays. For example, {3, 1, 4, 2} sorts to 1 2 3
    // 4 and gives (2 + 3) / 2 = 2.5. Odd sizes take the middle value, and an empty vector gives 0.
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

// A new database file with an insert statement on it, in a transaction; selesaiIsi commits.
sqlite3_stmt* mulaiIsi(const QString& db, const char* sql, sqlite3** h) {
    QString galat;
    // buatDatabaseBaru lays down the program's schema, which the insert needs for its table.
    if (!Db::buatDatabaseBaru(db, &galat)) qFatal("%s", qPrintable(galat));
    if (sqlite3_open(QFile::encodeName(db).constData(), h) != SQLITE_OK) qFatal("open");
    // Everything goes in inside one transaction, so SQLite does not commit once per row. An error
    // from BEGIN is not checked.
    sqlite3_exec(*h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(*h, sql, -1, &st, nullptr) != SQLITE_OK) qFatal("prepare");
    return st;
}

void selesaiIsi(sqlite3* h, sqlite3_stmt* st) {
    // The statement is finalized before closing, since sqlite3_close refuses a connection that
    // still has an unfinalized statement.
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

void isiSiswa(const QString& db, int jumlah) {
    sqlite3* h = nullptr;
    sqlite3_stmt* st =
        mulaiIsi(db, "INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, NomorHP, Saldo) VALUES (?,?,?,?,?,?)", &h);
    char buf[6][64];
    // For example, i = 42 gives SIS0000042, "Siswa Nomor 42", K-12, "Jl. Contoh No. 42",
    // 081000000042 and 42000. Classes cycle through 30 values.
    for (int i = 1; i <= jumlah; ++i) {
        std::snprintf(buf[0], 64, "SIS%07d", i);
        std::snprintf(buf[1], 64, "Siswa Nomor %d", i);
        std::snprintf(buf[2], 64, "K-%d", i % 30);
        std::snprintf(buf[3], 64, "Jl. Contoh No. %d", i);
        std::snprintf(buf[4], 64, "08%d", 1000000000 + i);
        std::snprintf(buf[5], 64, "%lld", 1000LL * i);
        // SQLITE_STATIC is enough because each row is stepped before buf is written again.
        for (int k = 0; k < 6; ++k) sqlite3_bind_text(st, k + 1, buf[k], -1, SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE) qFatal("insert");
        sqlite3_reset(st);
    }
    selesaiIsi(h, st);
}

// Bills, every one dated today (in the list's range), in one transaction.
void isiTagihan(const QString& db, int jumlah) {
    sqlite3* h = nullptr;
    sqlite3_stmt* st = mulaiIsi(db,
                                "INSERT INTO Tagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, "
                                "SiswaNama, Jumlah, Dibayar, Kurang, Status, TglJT, TglLunas, TahunAjaran, Tanggal) "
                                "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                                &h);
    const QByteArray hariIni = Waktu::simpan(QDate::currentDate()).toUtf8();
    char buf[16][96];
    for (int i = 0; i < jumlah; ++i) {
        // Each student gets twelve bills in a row, one for each month, and the code pairs month
        // with student, so codes are unique. For example, i = 25 gives month 2, student 2, code
        // 202402AKN0001SIS0000002, unpaid (25 % 3 is 1).
        const int bulan = i % 12 + 1;
        // Every third bill is paid: paid amount 150000, nothing owed, settled today. The others
        // have an empty paid amount, owe 150000, and have no settlement date.
        const bool lunas = i % 3 == 0;
        std::snprintf(buf[0], 96, "2024%02dAKN0001SIS%07d", bulan, i / 12);
        std::snprintf(buf[1], 96, "Perbulan Bulan %d 2024 Spp (sis%07d Nama Siswa)", bulan, i / 12);
        std::snprintf(buf[2], 96, "K-%d", i % 20);
        std::snprintf(buf[3], 96, "AKN0001");
        std::snprintf(buf[4], 96, "SPP");
        std::snprintf(buf[5], 96, "PERBULAN");
        std::snprintf(buf[6], 96, "SIS%07d", i / 12);
        std::snprintf(buf[7], 96, "NAMA SISWA %d", i / 12);
        std::snprintf(buf[8], 96, "150000");
        std::snprintf(buf[9], 96, "%s", lunas ? "150000" : "");
        std::snprintf(buf[10], 96, "%s", lunas ? "0" : "150000");
        std::snprintf(buf[11], 96, "%s", lunas ? "LUNAS" : "BELUM LUNAS");
        std::snprintf(buf[12], 96, "2024-%02d-15 00:00:00", bulan);
        std::snprintf(buf[13], 96, "%s", lunas ? hariIni.constData() : "");
        std::snprintf(buf[14], 96, "2024/2025");
        std::snprintf(buf[15], 96, "%s", hariIni.constData());
        for (int k = 0; k < 16; ++k) sqlite3_bind_text(st, k + 1, buf[k], -1, SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE) qFatal("insert");
        sqlite3_reset(st);
    }
    selesaiIsi(h, st);
}

// Removes each run's output files and the htm folder, so the next child starts without earlier
// exports in the folder.
void hapusKeluaran(const QString& home) {
    QDir d(home);
    for (const QString& f : d.entryList({QStringLiteral("*.xlsx"), QStringLiteral("*.gz"), QStringLiteral("*.htm")},
                                        QDir::Files))
        d.remove(f);
    QDir(d.filePath(QStringLiteral("htm"))).removeRecursively();
}

void baris(const char* apa, double ms, double mib, const char* patokan, double msPatokan) {
    // The ratio is the measured time over the yardstick, or 0 when the yardstick is 0. For
    // example, 1200 ms against 800 ms prints 1.50.
    std::printf("  %-34s %8.0f ms %7.1f MiB   | %-26s %8.0f ms   ratio %.2f\n", apa, ms, mib, patokan, msPatokan,
                msPatokan > 0 ? ms / msPatokan : 0.0);
    std::fflush(stdout);
}

// The longest pause of the window's thread during each export, at 100,000 and 1,000,000 rows.
void jedaJendela(const QString& home, const QProcessEnvironment& env, int pasangan) {
    std::printf("\nthe window during its exports: from the press until the file is opened, and the longest the\n"
                "window's thread went without answering (goal: under 200 ms); medians of %d runs\n", pasangan);
    for (int jumlah : {100000, 1000000}) {
        // The same file names are used at both sizes. Each file is filled fresh and removed at the
        // end of its pass.
        const QString dbSiswa = QDir(home).filePath(QStringLiteral("jeda-siswa.db"));
        const QString dbTagihan = QDir(home).filePath(QStringLiteral("jeda-tagihan.db"));
        isiSiswa(dbSiswa, jumlah);
        isiTagihan(dbTagihan, jumlah);
        // The raw select of the same rows, printed for comparison only. It is not paired run by
        // run.
        const qint64 mentahSiswa = Ukur::mentah(dbSiswa, {QString::fromLatin1(kSql), {}, {}}).ms;
        const qint64 mentahTagihan =
            Ukur::mentah(dbTagihan, Transaksi::kueriEksportSemua(Billing::daftarTagihan())).ms;
        std::printf("\n%d rows (raw select: students %lld ms, bills %lld ms)\n", jumlah,
                    static_cast<long long>(mentahSiswa), static_cast<long long>(mentahTagihan));
        const struct {
            const char* aksi;
            const char* apa;
            bool siswa;
        } ekspor[] = {{"xlsx", "students \"Eksport ke Excel\"", true},
                      {"html", "students \"Eksport ke HTML\"", true},
                      {"semua", "bills \"Eksport Semua\"", false},
                      {"daftar", "bills \"Eksport Daftar\"", false},
                      {"cetak", "bills \"Cetak Daftar\"", false}};
        // Each export runs pasangan times, every time in a new child. The row count printed is the
        // one from the last child.
        for (const auto& e : ekspor) {
            std::vector<double> ms, jeda;
            qint64 baris = 0;
            for (int i = 0; i < pasangan; ++i) {
                const QList<QByteArray> f =
                    hasilAnak({QStringLiteral("jeda"), e.siswa ? dbSiswa : dbTagihan, QLatin1String(e.aksi)}, env);
                ms.push_back(f[1].toDouble());
                jeda.push_back(f[2].toDouble());
                baris = f[3].toLongLong();
                hapusKeluaran(home);
            }
            std::printf("  %-30s %7.0f ms, longest pause %6.0f ms   (%lld rows shown)\n", e.apa, median(ms),
                        median(jeda), static_cast<long long>(baris));
            std::fflush(stdout);
        }
        QFile::remove(dbSiswa);
        QFile::remove(dbTagihan);
    }
}

int induk(int pasangan, bool hanyaJeda) {
    // The temporary folder and everything the children write in it are deleted when dir goes out
    // of scope, at either return.
    QTemporaryDir dir;
    const QString home = dir.path();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Offscreen lets the window-building children run with no display. ARKAVENA_HOME makes the
    // temporary folder the children's home, which is where Siswa.xlsx, database.ini and
    // registry.ini are looked for below.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ARKAVENA_HOME"), home);
    if (hanyaJeda) {
        jedaJendela(home, env, pasangan);
        return 0;
    }
    std::printf("medians of %d pairs, each run in a fresh process\n", pasangan);

    for (int jumlah : {100000, 1000000}) {
        const QString db = QDir(home).filePath(QStringLiteral("siswa%1.db").arg(jumlah));
        QElapsedTimer t;
        t.start();
        isiSiswa(db, jumlah);
        std::printf("\n%d students (%lld MiB database, written in %lld ms)\n", jumlah,
                    static_cast<long long>(QFileInfo(db).size() >> 20), static_cast<long long>(t.elapsed()));
        std::vector<double> xl, xlMem, xlPuncak, g6, g1, ht, htMem, hk, hkMem, qr;
        qint64 ukuranXlsx = 0, ukuranGz6 = 0, ukuranGz1 = 0;
        const QString gz6 = QDir(home).filePath(QStringLiteral("p6.gz")), gz1 = QDir(home).filePath(QStringLiteral("p1.gz"));
        // The order within one pair is: export, both gzip levels, the list-HTML export, the query
        // HTML, then the raw query. Each gzip file is overwritten on every pass.
        for (int i = 0; i < pasangan; ++i) {
            Hasil h = jalankan({QStringLiteral("xlsx"), db}, env);
            xl.push_back(h.ms);
            xlMem.push_back(h.mib);
            xlPuncak.push_back(h.puncak);
            // Only the last pass's file size is kept.
            ukuranXlsx = QFileInfo(QDir(home).filePath(QStringLiteral("Siswa.xlsx"))).size();
            g6.push_back(jalankan({QStringLiteral("patokan-xlsx"), db, gz6, QStringLiteral("6")}, env).ms);
            g1.push_back(jalankan({QStringLiteral("patokan-xlsx"), db, gz1, QStringLiteral("1")}, env).ms);
            ukuranGz6 = QFileInfo(gz6).size();
            ukuranGz1 = QFileInfo(gz1).size();
            h = jalankan({QStringLiteral("html"), db}, env);
            ht.push_back(h.ms);
            htMem.push_back(h.mib);
            h = jalankan({QStringLiteral("html-kueri"), db}, env);
            hk.push_back(h.ms);
            hkMem.push_back(h.mib);
            qr.push_back(jalankan({QStringLiteral("patokan-query"), db}, env).ms);
            hapusKeluaran(home);
        }
        baris(".xlsx export (whole table)", median(xl), median(xlMem), "select + XML + gzip -6", median(g6));
        // The same export figures, set against gzip level 1, with the label left blank.
        baris("", median(xl), median(xlMem), "select + XML + gzip -1", median(g1));
        std::printf("    peak of the whole process %.1f MiB; files: .xlsx %lld KiB, gzip -6 %lld KiB, gzip -1 %lld KiB\n",
                    median(xlPuncak), static_cast<long long>(ukuranXlsx >> 10), static_cast<long long>(ukuranGz6 >> 10),
                    static_cast<long long>(ukuranGz1 >> 10));
        baris("HTML export (rows the list holds)", median(ht), median(htMem), "raw select", median(qr));
        baris("HTML report straight from query", median(hk), median(hkMem), "raw select", median(qr));
        QFile::remove(db);
    }

    // Start-up: a small database; registry.ini missing at the first start only.
    const QString db = QDir(home).filePath(QStringLiteral("mulai.db"));
    QString galat;
    if (!Db::buatDatabaseBaru(db, &galat)) qFatal("%s", qPrintable(galat));
    // Writes the small database's path, ending in CRLF, into database.ini in the home folder.
    QFile ini(QDir(home).filePath(QStringLiteral("database.ini")));
    if (!ini.open(QIODevice::WriteOnly)) qFatal("database.ini");
    ini.write(QFile::encodeName(db) + "\r\n");
    ini.close();
    // registry.ini is removed once, so only the first locale's first start runs without it. The
    // second locale starts with whatever the earlier runs left behind.
    QFile::remove(QDir(home).filePath(QStringLiteral("registry.ini")));
    std::printf("\nstart to the main window shown (in the process, from main())\n");
    for (const char* lokal : {"id_ID.UTF-8", "en_US.UTF-8"}) {
        QProcessEnvironment e = env;
        e.insert(QStringLiteral("LC_ALL"), QLatin1String(lokal));
        e.insert(QStringLiteral("LANG"), QLatin1String(lokal));
        // A single run, not a median.
        const double pertama = jalankan({QStringLiteral("mulai")}, e).ms;
        std::vector<double> lagi;
        // At least five later starts, even when fewer pairs were asked for.
        for (int i = 0; i < std::max(pasangan, 5); ++i) lagi.push_back(jalankan({QStringLiteral("mulai")}, e).ms);
        std::printf("  %-12s first start %6.1f ms, later starts %6.1f ms (median), registry.ini %s\n", lokal, pertama,
                    median(lagi), QFileInfo::exists(QDir(home).filePath(QStringLiteral("registry.ini"))) ? "present" : "absent");
    }
    jedaJendela(home, env, pasangan);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sejakMain;
    sejakMain.start();
    // The first argument picks the role. It is a child mode, "jeda", a pair count, or nothing.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("mulai")) return anakMulai(sejakMain, argc, argv);
    // "jeda" with a database and an action is a window child, which needs a QApplication. "jeda"
    // with at most a count is the parent's pause-only run, handled below.
    if (mode == QLatin1String("jeda") && argc > 3) {
        QApplication app(argc, argv);
        return anakJeda(app, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    // The export and yardstick children and the parent need no widgets, so a QCoreApplication is
    // enough.
    QCoreApplication app(argc, argv);
    const QString db = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == QLatin1String("xlsx")) return anakXlsx(db);
    if (mode == QLatin1String("html")) return anakHtml(db);
    if (mode == QLatin1String("html-kueri")) return anakHtmlKueri(db);
    if (mode == QLatin1String("patokan-query")) return anakPatokanQuery(db);
    if (mode == QLatin1String("patokan-xlsx"))
        return anakPatokanXlsx(db, QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    if (mode == QLatin1String("jeda")) return induk(argc > 2 ? std::max(1, std::atoi(argv[2])) : 5, true);
    // A non-numeric first argument reads as 0 and so gives one pair. No argument gives five.
    return induk(mode.isEmpty() ? 5 : std::max(1, mode.toInt()), false);
}
