// Hand-run timings of the student list on 100,000 students: the list fill, searches, the
// .xlsx and HTML exports, and the import of a 10,000-row .xls workbook through the import
// window. Run from the project root: build/bench_bench_masterdata [workbook.xls]
// (offscreen; a temporary program folder).
#include "core/Koneksi.h"
#include "core/UnitKerja.h"
#include "masterdata/Deskriptor.h"
#include "masterdata/FrmImport.h"
#include "masterdata/FrmMasterList.h"
#include "masterdata/Impor.h"
#include "masterdata/MasterData.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/Spreadsheet.h"
#include "UkurDaftar.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlQuery>
#include <cstdio>

namespace {

constexpr int kSiswa = 100000;

// The label is padded to 44 columns and the time right-aligned in 7 so the result lines line up.
// Flushing after each line keeps earlier results on screen when a later qFatal ends the run.
void cetak(const char* apa, qint64 ms, const char* target) {
    std::printf("%-44s %7lld ms   (target %s)\n", apa, static_cast<long long>(ms), target);
    std::fflush(stdout);
}

// The workbook: the first argument, else looked for from the project root or from build/.
QString fixtureBench(int argc, char** argv) {
    if (argc > 1) return QString::fromLocal8Bit(argv[1]);
    const QString rel = QStringLiteral("tests/fixtures/masterdata/bench_10000.xls");
    return QFileInfo::exists(rel) ? rel : QStringLiteral("../") + rel;
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is set only when QT_QPA_PLATFORM is empty, so the caller can still pick a
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Ukur::Program program(QStringLiteral("bench.db"));

    QElapsedTimer t;
    t.start();
    {
        // All 100,000 inserts run in one unit of work, committed at the end of the block.
        Db::UnitKerja tx(Db::koneksi());
        QSqlQuery q(Db::koneksi());
        q.prepare(QStringLiteral("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, NomorHP, Saldo) VALUES (?,?,?,?,?,?)"));
        for (int i = 1; i <= kSiswa; ++i) {
            // The code is zero-padded to six digits: i = 42 gives "SIS000042".
            q.addBindValue(QStringLiteral("SIS%1").arg(i, 6, 10, QLatin1Char('0')));
            q.addBindValue(QStringLiteral("Siswa Nomor %1").arg(i));
            // i % 30 spreads the students over classes K-0 to K-29.
            q.addBindValue(QStringLiteral("K-%1").arg(i % 30));
            q.addBindValue(QStringLiteral("Jl. Contoh No. %1").arg(i));
            // i = 1 gives "081000000001".
            q.addBindValue(QStringLiteral("08%1").arg(1000000000 + i));
            q.addBindValue(QString::number(i * 1000));
            // Any failed insert aborts the run, so the timings below never run on a short table.
            if (!q.exec()) qFatal("insert failed");
        }
        tx.commit();
    }
    std::printf("%d students written in %lld ms\n\n", kSiswa, static_cast<long long>(t.elapsed()));

    const Master::Deskriptor& d = Master::siswa();
    FrmMasterList list(d);
    list.resize(1280, 800);
    list.show();
    // Waiting here keeps the first show and paint out of the fill timing.
    Ukur::tunggu(app, list);

    t.restart();
    list.IsiLV1();
    Ukur::tunggu(app, list);
    cetak("AaSiswa list fill (100,000 rows, painted)", t.elapsed(), "< 1000 ms");
    // Aborts if the fill did not load every student.
    if (list.daftar()->jumlahBaris() != kSiswa) qFatal("fill gave %d rows", list.daftar()->jumlahBaris());

    auto* cari = list.findChild<QLineEdit*>(QStringLiteral("TxtCari"));
    // This matches "Siswa Nomor 9999" and 99990 to 99999, which is the 11 rows in the label.
    cari->setText(QStringLiteral("Nomor 9999"));
    t.restart();
    list.Pencarian();
    Ukur::tunggu(app, list);
    cetak("search \"Nomor 9999\" (11 rows)", t.elapsed(), "< 1000 ms");

    cari->setText(QStringLiteral("K-1"));
    t.restart();
    list.Pencarian();
    Ukur::tunggu(app, list);
    // The row count here is read from the list after the search, not fixed in advance.
    cetak(qPrintable(QStringLiteral("search \"K-1\" (%1 rows)").arg(list.daftar()->jumlahBaris())), t.elapsed(),
          "< 1000 ms");

    // The list is refilled before the exports, and the xlsx export is given the list's current
    // filter text.
    list.IsiLV1();
    Ukur::tunggu(app, list);
    t.restart();
    QString path, galat;
    if (!Master::eksportXlsx(Db::koneksi(), d, list.teksFilter(), &path, &galat)) qFatal("%s", qPrintable(galat));
    cetak("xlsx export (100,000 rows)", t.elapsed(), "< 5000 ms");
    std::printf("    %s, %lld bytes\n", qPrintable(QFileInfo(path).fileName()),
                static_cast<long long>(QFileInfo(path).size()));

    t.restart();
    list.eksportHtml();
    Ukur::tungguEksport(app, list);
    cetak("HTML export (100,000 rows shown)", t.elapsed(), "< 1000 ms");

    const QString xls = fixtureBench(argc, argv);
    // By this point the list timings are already printed, so a missing workbook ends the run with
    // code 1.
    if (!QFileInfo::exists(xls)) {
        std::printf("\n%s is missing: run tests/fixtures/masterdata/buat_bench.js\n", qPrintable(xls));
        return 1;
    }
    FrmImport imp(d);
    imp.show();
    t.restart();
    if (!imp.bukaWorkbook(xls)) qFatal("cannot open %s", qPrintable(xls));
    auto* sheets = imp.findChild<QComboBox*>(QStringLiteral("cmbSheets"));
    // If no sheet is named "Siswa", findText gives -1 and setCurrentIndex(-1) clears the
    // selection.
    sheets->setCurrentIndex(sheets->findText(QStringLiteral("Siswa")));
    imp.ShowExcelFields();
    app.processEvents();
    // The read time covers opening the workbook, choosing the sheet and the preview, with pending
    // events processed.
    const qint64 baca = t.elapsed();
    cetak("import: read .xls + preview (10,000 rows)", baca, "");
    // Yes is set on the program's messages before the import is timed.
    program.pesan->jawab(Pesan::Jawaban::Yes);
    t.restart();
    const Master::HasilImpor h = imp.IMPORT();
    const qint64 tulis = t.elapsed();
    cetak("import: write NORMAL (5,000 changed, 5,000 new)", tulis, "");
    // The read and the write together are measured against the 3000 ms target.
    cetak("import of the 10,000-row .xls, whole", baca + tulis, "< 3000 ms");
    std::printf("    added %d, changed %d, refused %d\n", h.ditambah, h.diubah, h.ditolak);
    // Exit code 0 needs exactly 5000 added and 5000 changed. The refused count is printed but not
    // checked.
    return h.ditambah == 5000 && h.diubah == 5000 ? 0 : 1;
}
