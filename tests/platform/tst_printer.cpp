/*
 * Tests the receipt printer: how items become text lines by their column, how the printer logs
 * font changes and items and hands each finished document to an installed recording, which font
 * sizes it refuses, and how, with no default printer, a receipt becomes a PDF in struk/ named from
 * the entry's kind and number. The printer is one shared object, reset before every test, and
 * tests of real output install nullptr in place of the fixture's recording. A name already held by
 * another document's file, a folder or a dangling link gets a "-2" or "-3" suffix. A failure
 * carries its reason and no path.
 */
#include "core/AppState.h"
#include "platform/Printer.h"
#include "testsupport/Fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QPrinterInfo>
#include <QtTest>

using Cetak::Item;

namespace {
// Items at (column, text) in one plain font.
Cetak::Dokumen dok(const QList<QPair<int, QString>>& items) {
    Cetak::Dokumen d;
    // Only column and text vary; every item gets font Arial, size 10 and both flags false.
    for (const auto& [k, t] : items) d.append(Item{"Arial", 10, false, false, k, t});
    return d;
}

QByteArray isiFile(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives an empty array, so a startsWith("%PDF") check on it
    // simply fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file and folder below `folder`, relative to it, sorted.
QStringList semuaDi(const QString& folder) {
    QStringList out;
    // Hidden and system entries are included so that nothing the printer leaves behind escapes the
    // comparison; "." and ".." are left out.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
    // Sorting makes the comparison independent of the order the iterator walks the disk.
    out.sort();
    return out;
}

// One receipt of one line through the printer, for the entry of that kind and number.
Cetak::Hasil cetakSatu(const QString& jenis, const QString& nomor, const QString& baris = QStringLiteral("Header01")) {
    Cetak::Printer& p = Cetak::printer();
    // Column 1 starts a new line, so the receipt is exactly this one line.
    p.item(1, baris);
    return p.akhirDokumen(jenis, nomor);
}
}  // namespace

class TestPrinter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void lineRule_data();
    void lineRule();
    void recordsOperations();
    void refusedSizeKeepsSize();
    void pdfRendered();
    void noPrinterGivesPdfOfItsEntry();
    void twoEntriesTwoFiles();
    void nameTakenByAnother_data();
    void nameTakenByAnother();
    void folderCannotBeMade();
    void safeFileName_data();
    void safeFileName();
};

// Cetak::printer() returns the same object every time; without the reset, font settings and the
// log from an earlier test would leak in, and refusedSizeKeepsSize reads the log from index 0.
void TestPrinter::init() { Cetak::printer().reset(); }

void TestPrinter::lineRule_data() {
    QTest::addColumn<Cetak::Dokumen>("d");
    QTest::addColumn<QStringList>("baris");
    QTest::newRow("column 1 starts lines")
        << dok({{1, "Header01"}, {1, "Header02"}, {1, "Tagihan"}})
        << QStringList({"Header01", "Header02", "Tagihan"});
    // An empty item at column 1 adds no line, but one of five blanks does and is kept as written.
    QTest::newRow("empty item at column 1 makes no blank line")
        << dok({{1, "Header01"}, {1, ""}, {1, "Header03"}, {1, "     "}, {1, "TAMBAH SALDO"}})
        << QStringList({"Header01", "Header03", "     ", "TAMBAH SALDO"});
    QTest::newRow("empty items at the top")
        << dok({{1, ""}, {1, ""}, {1, "     "}, {1, "Judul"}})
        << QStringList({"     ", "Judul"});
    // "TotalJumlah" is 11 characters and column 20 is index 19, so 8 blanks come before ":";
    // column 25 is index 24, so 4 blanks come before the item's own "    10.000".
    QTest::newRow("higher columns continue the line")
        << dok({{1, "TotalJumlah"}, {20, ":"}, {25, "    10.000"}, {1, "TotalKurang"}, {20, ":"}})
        << QStringList({"TotalJumlah        :        10.000", "TotalKurang        :"});
    // The 24 characters already pass column 5, so "x" opens a new line after 4 blanks; "y" at
    // column 3 lies before the end of that 5-character line, so it too opens a line, after 2
    // blanks.
    QTest::newRow("text past the column goes to the next line")
        << dok({{1, "Nama yang sangat panjang"}, {5, "x"}, {3, "y"}})
        << QStringList({"Nama yang sangat panjang", "    x", "  y"});
    // Column 30 means 29 leading blanks.
    QTest::newRow("title at column 30")
        << dok({{30, "SURAT JALAN"}}) << QStringList({QString(29, ' ') + "SURAT JALAN"});
    // Columns 0 and -3 both count as 1, so each item starts its own line.
    QTest::newRow("column below 1 counts as 1") << dok({{0, "a"}, {-3, "b"}}) << QStringList({"a", "b"});
}

void TestPrinter::lineRule() {
    QFETCH(Cetak::Dokumen, d);
    QFETCH(QStringList, baris);
    QCOMPARE(Cetak::barisTeks(d), baris);
}

void TestPrinter::recordsOperations() {
    Fixture f(false);
    // Once installed, the recording gets each finished document together with its name and kind.
    auto rek = std::make_shared<Cetak::Rekaman>();
    Cetak::pasang(rek);
    Cetak::Printer& p = Cetak::printer();
    p.setUkuranFont(8);
    p.setNamaFont("Verdana");
    p.setTebal(true);
    p.setGarisBawah(true);
    // setUkuranFont returns whether it took the size; 8 + 2 gives 10.
    QVERIFY(p.setUkuranFont(p.ukuranFont() + 2));
    p.item(30, "SURAT JALAN");
    p.setUkuranFont(p.ukuranFont() - 2);
    p.setGarisBawah(false);
    p.setTebal(false);
    QVERIFY(p.akhirDokumen("Pembayaran", "PEM-1"));
    // The log keeps each setter and item in call order and closes with "akhir"; a size is logged
    // as its number.
    QCOMPARE(p.catatan(), QStringList({"ukuran 8", "font Verdana", "tebal 1", "garisbawah 1", "ukuran 10",
                                       "item 30 SURAT JALAN", "ukuran 8", "garisbawah 0", "tebal 0", "akhir"}));
    QCOMPARE(rek->dokumen.size(), 1);
    QCOMPARE(rek->namaDokumen, QStringList{"PEM-1"});
    QCOMPARE(rek->jenisDokumen, QStringList{"Pembayaran"});
    // The item keeps the font state at the moment item() was called (size 10, bold, underlined),
    // although all three were undone before the document ended.
    const Item& it = rek->dokumen[0].at(0);
    QCOMPARE(it.font, QString("Verdana"));
    QCOMPARE(it.ukuran, 10.0);
    QVERIFY(it.tebal && it.garisBawah);
    // After the document is sent, the printer's own document is empty.
    QVERIFY(p.dokumen().isEmpty());

    // The font stays set into the next document; an end without items sends nothing.
    p.item(1, "Kecil");
    QVERIFY(p.akhirDokumen("TambahSaldo", "TAM-1"));
    QCOMPARE(rek->dokumen.size(), 2);
    QCOMPARE(rek->namaDokumen, QStringList({"PEM-1", "TAM-1"}));
    QCOMPARE(rek->jenisDokumen, QStringList({"Pembayaran", "TambahSaldo"}));
    QCOMPARE(rek->dokumen[1].at(0).font, QString("Verdana"));
    // The second document starts with the font left by the first: Verdana at the restored size 8,
    // not bold.
    QCOMPARE(rek->dokumen[1].at(0).ukuran, 8.0);
    QVERIFY(!rek->dokumen[1].at(0).tebal);
    // No items since the last end: the call still returns true, but nothing is recorded.
    QVERIFY(p.akhirDokumen("TarikSaldo", "TAR-1"));
    QCOMPARE(rek->dokumen.size(), 2);
    QCOMPARE(rek->namaDokumen.size(), 2);
    // Uninstalling returns the printer to its real output layer.
    Cetak::pasang(nullptr);
}

void TestPrinter::refusedSizeKeepsSize() {
    Cetak::Printer& p = Cetak::printer();
    QVERIFY(p.setUkuranFont(7));
    // Zero, negative and NaN are refused with false, and the size stays 7.
    QVERIFY(!p.setUkuranFont(0));
    QVERIFY(!p.setUkuranFont(-2));
    QVERIFY(!p.setUkuranFont(std::nan("")));
    QCOMPARE(p.ukuranFont(), 7.0);
    // The refusal is logged as "ukuran 0 ditolak", right after the accepted 7.
    QCOMPARE(p.catatan().mid(0, 2), QStringList({"ukuran 7", "ukuran 0 ditolak"}));
    QVERIFY(p.setUkuranFont(7.5));
    // Fractional sizes are accepted and logged as written.
    QCOMPARE(p.catatan().last(), QString("ukuran 7.5"));
}

void TestPrinter::pdfRendered() {
    Fixture f(false);
    Cetak::Dokumen d = dok({{1, "Header01"}, {1, "Kode = TAG-1"}, {20, ":"}});
    d[0].tebal = true;
    d.append(Item{"Verdana", 14, true, true, 30, "SURAT JALAN"});
    // Enough lines for a second page.
    for (int i = 0; i < 60; ++i) d.append(Item{"Arial", 12, false, false, 1, QString("Baris %1").arg(i)});
    const QString path = f.path("struk.pdf");
    QString galat;
    QVERIFY2(Cetak::tulisPdf(d, path, "Tagihan TAG-1", &galat), qPrintable(galat));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray isi = pdf.readAll();
    QVERIFY(isi.startsWith("%PDF"));
    // Each page object is counted by "/Type /Page" followed by a newline, a carriage return or a
    // blank, so "/Type /Pages" is not counted.
    QCOMPARE(isi.count("/Type /Page\n") + isi.count("/Type /Page\r") + isi.count("/Type /Page "), 2);

    // pdfBerjudul checks the title written into the PDF, not the file name.
    QVERIFY(Cetak::pdfBerjudul(path, "Tagihan TAG-1"));

    // A parent folder that does not exist is not created; the write fails and explains why in
    // galat.
    QVERIFY(!Cetak::tulisPdf(d, f.path("tidak/ada/struk.pdf"), "Tagihan TAG-1", &galat));
    QVERIFY(!galat.isEmpty());
}

void TestPrinter::noPrinterGivesPdfOfItsEntry() {
    // The PDF route is taken only without a default printer, so these tests skip on a machine that
    // has one.
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed on this machine");
    Fixture f(false);
    Cetak::pasang(nullptr);  // the real output layer, not the fixture's recording double
    const QString folder = App::diFolderProgram("struk");
    // The folder does not exist before the first receipt.
    QVERIFY(!QFileInfo::exists(folder));  // made when the first receipt needs it
    Cetak::printer().setNamaFont("Arial");
    const Cetak::Hasil h = cetakSatu("Pembayaran", "PEM-202501011200-0001");
    // The name is the kind, "-", the number and ".pdf".
    const QString path = App::diFolderProgram("struk/Pembayaran-PEM-202501011200-0001.pdf");
    QCOMPARE(h.status, Cetak::Hasil::Status::Pdf);
    QCOMPARE(h.path, path);
    QVERIFY(isiFile(path).startsWith("%PDF"));
    QVERIFY(Cetak::pdfBerjudul(path, "Pembayaran PEM-202501011200-0001"));
    // The fixture's shell double records each file it was asked to open.
    QCOMPARE(f.shell->dibuka, QStringList{path});
    QVERIFY(!QFileInfo::exists(App::diFolderProgram("Cetak.pdf")));

    // Written, but no program opens it: still made, and the caller knows where it lies.
    f.shell->bisaBuka = false;
    const Cetak::Hasil t = cetakSatu("Pembayaran", "PEM-202501011200-0001");
    // ok() is also true when the PDF was written but not opened; only Gagal counts as failure.
    QVERIFY(t.ok());
    QCOMPARE(t.status, Cetak::Hasil::Status::PdfTidakTerbuka);
    QCOMPARE(t.path, path);

    // A folder no file can be written in: a failure with its reason, nothing opened.
    if (!QFileInfo(QStringLiteral("/proc")).isDir()) QSKIP("no folder here refuses every file");
    f.shell->bisaBuka = true;
    QVERIFY(QDir(folder).removeRecursively());
    // struk becomes a link to /proc, where the printer cannot create its file.
    QVERIFY(QFile::link(QStringLiteral("/proc"), folder));
    const Cetak::Hasil g = cetakSatu("Pembayaran", "PEM-202501011200-0001");
    QCOMPARE(g.status, Cetak::Hasil::Status::Gagal);
    QVERIFY(!g.ok());
    QVERIFY(g.path.isEmpty());
    // The reason names the path the printer meant to write.
    QVERIFY2(g.galat.contains(path), qPrintable(g.galat));
    // Still the two opens from before: nothing is opened on failure.
    QCOMPARE(f.shell->dibuka.size(), 2);
    // Removing the link leaves its target untouched.
    QVERIFY(QFile::remove(folder));
}

// Printing a payment's receipt and then a deposit's keeps both; printing one again replaces
// its own file only.
void TestPrinter::twoEntriesTwoFiles() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed on this machine");
    Fixture f(false);
    Cetak::pasang(nullptr);
    const QString folder = App::diFolderProgram("struk");
    // Each receipt's single line differs, so the two PDFs differ in content too.
    const Cetak::Hasil bayar = cetakSatu("Pembayaran", "PEM-202501011200-0001", "Pembayaran");
    const Cetak::Hasil tambah = cetakSatu("TambahSaldo", "TAM-202501011200-0001", "Tambah saldo");
    QCOMPARE(bayar.status, Cetak::Hasil::Status::Pdf);
    QCOMPARE(tambah.status, Cetak::Hasil::Status::Pdf);
    QCOMPARE(bayar.path, App::diFolderProgram("struk/Pembayaran-PEM-202501011200-0001.pdf"));
    QCOMPARE(tambah.path, App::diFolderProgram("struk/TambahSaldo-TAM-202501011200-0001.pdf"));
    QCOMPARE(semuaDi(folder),
             QStringList({"Pembayaran-PEM-202501011200-0001.pdf", "TambahSaldo-TAM-202501011200-0001.pdf"}));
    QCOMPARE(f.shell->dibuka, QStringList({bayar.path, tambah.path}));
    const QByteArray isiBayar = isiFile(bayar.path);
    const QByteArray isiTambah = isiFile(tambah.path);
    QVERIFY(isiBayar.startsWith("%PDF") && isiTambah.startsWith("%PDF"));
    QVERIFY(isiBayar != isiTambah);

    // The payment's receipt again, with another line: its file is replaced, the deposit's kept.
    const Cetak::Hasil lagi = cetakSatu("Pembayaran", "PEM-202501011200-0001", "Pembayaran, cetak ulang dengan baris lain");
    QCOMPARE(lagi.status, Cetak::Hasil::Status::Pdf);
    QCOMPARE(lagi.path, bayar.path);
    QCOMPARE(semuaDi(folder),
             QStringList({"Pembayaran-PEM-202501011200-0001.pdf", "TambahSaldo-TAM-202501011200-0001.pdf"}));
    QVERIFY(isiFile(bayar.path).startsWith("%PDF"));
    // The same entry again writes over its own file rather than adding a "-2" file.
    QVERIFY(isiFile(bayar.path) != isiBayar);
    QCOMPARE(isiFile(tambah.path), isiTambah);
}

void TestPrinter::nameTakenByAnother_data() {
    QTest::addColumn<QStringList>("ada");    // already in struk/: a file, a folder ("/" after it), a link to nowhere ("@")
    QTest::addColumn<QStringList>("jenis");  // the receipts printed, in order
    QTest::addColumn<QStringList>("nomor");
    QTest::addColumn<QStringList>("file");   // where each went
    QTest::newRow("a deposit and the journal row it posted") << QStringList()
        << QStringList({"TambahSaldo", "Jurnal", "CashFlow"}) << QStringList({"TAM-1", "TAM-1", "TAM-1"})
        << QStringList({"TambahSaldo-TAM-1.pdf", "Jurnal-TAM-1.pdf", "CashFlow-TAM-1.pdf"});
    // "/" and ":" both become "_", so all three numbers map to PEM_1; the later two get "-2" and
    // "-3".
    QTest::newRow("numbers alike but for refused characters") << QStringList()
        << QStringList({"Pembayaran", "Pembayaran", "Pembayaran"}) << QStringList({"PEM/1", "PEM:1", "PEM_1"})
        << QStringList({"Pembayaran-PEM_1.pdf", "Pembayaran-PEM_1-2.pdf", "Pembayaran-PEM_1-3.pdf"});
    // Numbers are cut to 120 characters, so both become the same 120 A's and the second gets "-2".
    QTest::newRow("numbers alike but for what is cut") << QStringList()
        << QStringList({"Tagihan", "Tagihan"}) << QStringList({QString(130, 'A') + "1", QString(130, 'A') + "2"})
        << QStringList({"Tagihan-" + QString(120, 'A') + ".pdf", "Tagihan-" + QString(120, 'A') + "-2.pdf"});
    // "A_1-2" names exactly the file the second receipt took, so the third adds another suffix:
    // A_1-2-2.
    QTest::newRow("a number like a second name") << QStringList()
        << QStringList({"Pembayaran", "Pembayaran", "Pembayaran"}) << QStringList({"A/1", "A:1", "A_1-2"})
        << QStringList({"Pembayaran-A_1.pdf", "Pembayaran-A_1-2.pdf", "Pembayaran-A_1-2-2.pdf"});
    // A file the printer did not write counts as taken, is left untouched, and the receipt gets
    // "-2".
    QTest::newRow("a file that is no receipt") << QStringList{"Pembayaran-PEM-1.pdf"}
        << QStringList{"Pembayaran"} << QStringList{"PEM-1"} << QStringList{"Pembayaran-PEM-1-2.pdf"};
    QTest::newRow("a folder") << QStringList{"Pembayaran-PEM-1.pdf/"}
        << QStringList{"Pembayaran"} << QStringList{"PEM-1"} << QStringList{"Pembayaran-PEM-1-2.pdf"};
    // A dangling link also counts as taken, although the file it names does not exist.
    QTest::newRow("a link to nowhere") << QStringList{"Pembayaran-PEM-1.pdf@"}
        << QStringList{"Pembayaran"} << QStringList{"PEM-1"} << QStringList{"Pembayaran-PEM-1-2.pdf"};
}

// A receipt never takes the file of another document, whose safe name may be its own; each
// entry printed again, last first, replaces its own file and no other.
void TestPrinter::nameTakenByAnother() {
    QFETCH(QStringList, ada);
    QFETCH(QStringList, jenis);
    QFETCH(QStringList, nomor);
    QFETCH(QStringList, file);
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed on this machine");
    Fixture f(false);
    Cetak::pasang(nullptr);
    const QDir folder(App::diFolderProgram("struk"));
    QVERIFY(folder.mkpath("."));
    QStringList semua;
    for (const QString& a : ada) {
        if (a.endsWith('/')) {
            QVERIFY(folder.mkpath(a));
        } else if (a.endsWith('@')) {
            QVERIFY(QFile::link(f.path("tidak-ada/x.pdf"), folder.filePath(a.chopped(1))));
        } else {
            QFile lain(folder.filePath(a));
            QVERIFY(lain.open(QIODevice::WriteOnly));
            lain.write("%PDF-1.4 bukan struk");
        }
        // The expected listing: each existing entry by its bare name, plus every receipt file.
        semua << (a.endsWith('/') || a.endsWith('@') ? a.chopped(1) : a);
    }
    semua += file;
    semua.sort();
    for (int i = 0; i < jenis.size(); ++i) {
        const Cetak::Hasil h = cetakSatu(jenis[i], nomor[i], QStringLiteral("Struk ke-%1").arg(i));
        QCOMPARE(h.status, Cetak::Hasil::Status::Pdf);
        QCOMPARE(h.path, folder.filePath(file[i]));
    }
    QCOMPARE(semuaDi(folder.path()), semua);
    // Reprinting last first means the later files already exist when an earlier entry reprints;
    // each entry must still land on its own file, not the first free name.
    for (int i = int(jenis.size()) - 1; i >= 0; --i) {
        const Cetak::Hasil h = cetakSatu(jenis[i], nomor[i], QStringLiteral("Cetak ulang ke-%1").arg(i));
        QCOMPARE(h.path, folder.filePath(file[i]));
    }
    QCOMPARE(semuaDi(folder.path()), semua);
    for (int i = 0; i < jenis.size(); ++i)
        for (int j = 0; j < jenis.size(); ++j)
            QCOMPARE(Cetak::pdfBerjudul(folder.filePath(file[i]), Cetak::judulPdf(jenis[j], nomor[j])), i == j);
    // A file that was there before is as it was.
    for (const QString& a : ada)
        if (!a.endsWith('/') && !a.endsWith('@')) QCOMPARE(isiFile(folder.filePath(a)), QByteArray("%PDF-1.4 bukan struk"));
}

// The receipts' folder cannot be made (a file has its name): a failure naming it, never a PDF.
void TestPrinter::folderCannotBeMade() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed on this machine");
    Fixture f(false);
    Cetak::pasang(nullptr);
    const QString folder = App::diFolderProgram("struk");
    // A plain file named struk makes creating the folder impossible.
    QFile penghalang(folder);
    QVERIFY(penghalang.open(QIODevice::WriteOnly));
    penghalang.close();
    const Cetak::Hasil h = cetakSatu("Pembayaran", "PEM-1");
    QCOMPARE(h.status, Cetak::Hasil::Status::Gagal);
    QVERIFY(h.path.isEmpty());
    QVERIFY2(h.galat.contains(folder), qPrintable(h.galat));
    QVERIFY(f.shell->dibuka.isEmpty());
    // The blocking file is left as it was.
    QVERIFY(QFileInfo(folder).isFile());
}

void TestPrinter::safeFileName_data() {
    QTest::addColumn<QString>("nomor");  // the entry's number, as it came
    QTest::addColumn<QString>("aman");   // the file name, without ".pdf"
    QTest::newRow("plain number") << "PEM-202501011200-0001" << "PEM-202501011200-0001";
    QTest::newRow("blank and dot inside") << "TAM 2025.1" << "TAM 2025.1";
    QTest::newRow("up and down") << "../x/y" << "_x_y";
    // Backslashes become "_", giving ".._.._x"; each run of dots shrinks to one, giving "._._x";
    // then the leading dot goes, giving "_._x".
    QTest::newRow("up twice, Windows") << "..\\..\\x" << "_._x";
    QTest::newRow("drive") << "a:b" << "a_b";
    QTest::newRow("absolute Linux") << "/etc/passwd" << "_etc_passwd";
    QTest::newRow("absolute Windows") << "C:\\Windows\\x" << "C__Windows_x";
    QTest::newRow("UNC") << "\\\\server\\share" << "__server_share";
    QTest::newRow("every refused character") << "a*b?c\"d<e>f|g" << "a_b_c_d_e_f_g";
    QTest::newRow("control characters") << QString("a\tb\nc") + QChar(u'\0') + "d" + QChar(u'\x7f') << "a_b_c_d_";
    QTest::newRow("direction override") << QString("PEM") + QChar(u'\u202e') + "fdp.exe" << "PEM_fdp.exe";
    QTest::newRow("hidden") << ".hidden" << "hidden";
    QTest::newRow("dots inside") << "a..b...c" << "a.b.c";
    QTest::newRow("trailing dot and blank") << "PEM-1. " << "PEM-1";
    QTest::newRow("leading blanks and dots") << " . .x" << "x";
    // When nothing is left, the name falls back to "Struk".
    QTest::newRow("dots only") << "..." << "Struk";
    QTest::newRow("dot dot") << ".." << "Struk";
    QTest::newRow("empty") << "" << "Struk";
    QTest::newRow("blanks only") << "   " << "Struk";
    // Only dots and blanks are trimmed from the ends, so the underscores stay.
    QTest::newRow("slashes only") << "//" << "__";
    // Device names get a leading "_", even with an extension; a longer word such as CONSOLE stays
    // as it is.
    QTest::newRow("device name") << "CON" << "_CON";
    QTest::newRow("device name with extension") << "nul.txt" << "_nul.txt";
    QTest::newRow("port") << "com1" << "_com1";
    QTest::newRow("longer than a device") << "CONSOLE" << "CONSOLE";
    QTest::newRow("accented") << QString::fromUtf8("Kwitansi-é") << QString::fromUtf8("Kwitansi-é");
    QTest::newRow("too long") << QString(300, 'A') << QString(120, 'A');
    // 40 emoji make 160 UTF-8 bytes and 30 make 120, so the cut counts UTF-8 bytes and never
    // splits a pair.
    QTest::newRow("too long, pairs kept whole")
        << QString::fromUtf8("😀").repeated(40) << QString::fromUtf8("😀").repeated(30);
    // A lone half of a pair becomes "_".
    QTest::newRow("half a pair") << QString("a") + QChar(char16_t(0xd800)) + "b" << "a_b";
}

// A number from outside names one file inside struk/ and nothing else, whatever it holds.
void TestPrinter::safeFileName() {
    QFETCH(QString, nomor);
    QFETCH(QString, aman);
    QCOMPARE(Cetak::namaFileAman(nomor), aman);
    // These rules are checked for every row, not only the expected names above.
    for (const QChar c : QStringView(u"/\\:*?\"<>|")) QVERIFY(!aman.contains(c));
    QVERIFY(!aman.startsWith('.') && !aman.contains("..") && !aman.endsWith('.'));
    QVERIFY(aman.toUtf8().size() <= 121);

    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed on this machine");
    Fixture f(false);
    Cetak::pasang(nullptr);
    // A listing of the whole program folder is taken before printing, to show that nothing is
    // written outside struk/.
    const QStringList sebelum = semuaDi(f.folder());
    const QString folder = App::diFolderProgram("struk");
    const Cetak::Hasil h = cetakSatu("Tagihan", nomor);
    const QString nama = "Tagihan-" + aman + ".pdf";
    QCOMPARE(h.status, Cetak::Hasil::Status::Pdf);
    QCOMPARE(h.path, QDir(folder).filePath(nama));
    // pathPdf predicts the same path without printing.
    QCOMPARE(h.path, Cetak::pathPdf("Tagihan", nomor));
    // Canonical paths resolve links and dots, so the file really lies directly in struk/.
    QCOMPARE(QFileInfo(h.path).canonicalPath(), QFileInfo(folder).canonicalFilePath());
    QVERIFY(isiFile(h.path).startsWith("%PDF"));
    // The one file in struk/, and nothing new anywhere else in the program folder.
    QCOMPARE(semuaDi(folder), QStringList{nama});
    QStringList sesudah = semuaDi(f.folder());
    // With the struk entries removed, the listing must match the one taken before printing.
    sesudah.removeAll("struk");
    sesudah.removeAll("struk/" + nama);
    QCOMPARE(sesudah, sebelum);
}

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
