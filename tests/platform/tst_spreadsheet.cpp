/*
 * Tests the spreadsheet layer. Sheet::tulisXlsx and Sheet::PenulisXlsx write .xlsx files.
 * Sheet::daftarSheet and Sheet::bacaSheet read .xls or .xlsx back into a Sheet::Tabel, a header
 * plus rows. Workbook keeps one opened workbook for later sheet reads. Round trips check that
 * written text comes back unchanged, and the local helpers build hand-made packages or pull one
 * part out of a written zip so the raw XML can be inspected. Each test works in its own Fixture
 * folder, and the Workbook checks need BukaExcel to be called before daftarSheet or BukaSheet.
 */
#include "core/Workbook.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Fixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace {

// Returns the raw bytes of one named zip entry. It returns an empty array when the archive won't
// open, the entry is absent or it can't be read, so callers treat empty as failure and a truly
// empty part would look the same.
QByteArray bagianZip(const QString& zipPath, const QString& bagian) {
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(bagian)) return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A minimal .xlsx assembled from hand-written parts, for the reader's corner cases.
bool buatXlsx(const QString& path, const QString& sheetXml, const QString& sst = QString(),
              const QString& relsPrefix = QStringLiteral("r")) {
    // The workbook lists a chart sheet before the worksheet. The worksheet target is absolute
    // while the other targets are relative, so the reader has to resolve both forms and skip
    // entries that are not worksheets. relsPrefix renames the namespace prefix on the id
    // attribute, so a reader tied to a fixed prefix would not find the sheets.
    const QList<QPair<QString, QString>> bagian = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         QString("<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                 "xmlns:%1=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                 "<sheet name=\"Grafik\" sheetId=\"2\" %1:id=\"rId9\"/>"
                 "<sheet name=\"Data\" sheetId=\"1\" %1:id=\"rId1\"/></sheets></workbook>")
             .arg(relsPrefix)},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"/xl/worksheets/data.xml\"/>"
         "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet\" "
         "Target=\"chartsheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
         "Target=\"strings.xml\"/></Relationships>"},
        {"xl/worksheets/data.xml",
         "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<sheetData>" + sheetXml + "</sheetData></worksheet>"},
        {"xl/strings.xml",
         "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + sst +
             "</sst>"},
    };
    // Parts are written in list order and any entry that fails to open returns false. Success is
    // judged by the archive's error code after close, so a failure in the final flush is also
    // reported.
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate)) return false;
    for (const auto& [nama, isi] : bagian) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(nama))) return false;
        f.write(isi.toUtf8());
        f.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

}  // namespace

// QTest runs each private slot as a test in declaration order. A slot ending in _data supplies the
// rows for the slot of the same name.
class TestSpreadsheet : public QObject {
    Q_OBJECT
private slots:
    void roundTrip();
    void writtenFileIsPlainTextCells();
    void failedWriteLeavesOldFile();
    void fixtures_data();
    void fixtures();
    void formatByContent();
    void xlsxCornerCases();
    void numberText_data();
    void numberText();
    void workbookOpenReplaceFail();
    void workbookParsedOnce_data();
    void workbookParsedOnce();
    void entriesReadableByEveryone();
    void streamedRowsAndHeaderBlock();
};

void TestSpreadsheet::roundTrip() {
    Fixture f(false);
    const QString path = f.path("ekspor.xlsx");
    const QStringList header{"Kode", "Nama", "Saldo", "Catatan"};
    // The rows cover text a spreadsheet might turn into a formula, a number or a phone number,
    // XML-special characters, a 300-character cell, a control character and a non-character. Each
    // must come back as exactly the same string.
    const QList<QStringList> baris{
        {"S001", "=1+1", "100000", "+62 812"},
        {"S002", "", "-5", "001"},          // empty cell in the middle
        {"S003", "Śliwka ñ \"kutip\" <&>", "1001", QString(300, 'x')},
        {"S004"},                             // a short row
        {"S005", QString("a\x01b _x0041_ c")},  // a control character; text that looks escaped
        // blanks at either end, line ends of every kind, a tab, a non-character
        {"S006", " awal", "akhir\t", QString("satu\r\ndua\rtiga\n") + QChar(0xFFFE) + "_x"},
    };
    QString galat;
    QVERIFY2(Sheet::tulisXlsx(path, "Sheet1", header, baris, &galat), qPrintable(galat));
    QCOMPARE(Sheet::daftarSheet(path), QStringList{"Sheet1"});
    Sheet::Tabel t;
    QVERIFY2(Sheet::bacaSheet(path, "Sheet1", &t, &galat), qPrintable(galat));
    QCOMPARE(t.header, header);
    QCOMPARE(t.baris.size(), 6);
    QCOMPARE(t.baris[0], baris[0]);
    QCOMPARE(t.baris[1], baris[1]);
    QCOMPARE(t.baris[2], baris[2]);
    // A short row is padded with empty strings up to the header width of four.
    QCOMPARE(t.baris[3], QStringList({"S004", "", "", ""}));
    // The control character and the literal _x0041_ both survive, so the writer must escape them
    // in a form the reader reverses exactly.
    QCOMPARE(t.baris[4], QStringList({"S005", "a\x01b _x0041_ c", "", ""}));
    QCOMPARE(t.baris[5], baris[5]);

    // An empty table still gives its header row.
    QVERIFY(Sheet::tulisXlsx(path, "Sheet1", header, {}, &galat));
    // Writing again to the same path replaces the file. Reading it back gives the header and no
    // rows.
    QVERIFY(Sheet::bacaSheet(path, "Sheet1", &t, &galat));
    QCOMPARE(t.header, header);
    QVERIFY(t.baris.isEmpty());
}

void TestSpreadsheet::writtenFileIsPlainTextCells() {
    Fixture f(false);
    const QString path = f.path("ekspor.xlsx");
    QVERIFY(Sheet::tulisXlsx(path, "Data: [Siswa]?", {"Kode", "Alamat"},
                             {{"=SUM(A1:A2)", "Jalan yang sangat panjang sekali nomor 12"}}));
    // Characters a sheet name can't hold each become an underscore. The colon, both brackets and
    // the question mark turn "Data: [Siswa]?" into "Data_ _Siswa__".
    QCOMPARE(Sheet::daftarSheet(path), QStringList{"Data_ _Siswa__"});
    // The sole worksheet part is named sheet1.xml whatever the sheet is called.
    const QByteArray sheet = bagianZip(path, "xl/worksheets/sheet1.xml");
    QVERIFY(!sheet.isEmpty());
    QVERIFY(!sheet.contains("<f>"));                 // no formula anywhere
    // A2 is the first data cell, since row 1 is the header. inlineStr means the text is stored in
    // the cell rather than as a formula.
    QVERIFY(sheet.contains("<c r=\"A2\" t=\"inlineStr\">"));  // the "=" text is a string cell
    // Widths follow the longest text of each column.
    static const QRegularExpression polaLebar("<col min=\"(\\d+)\"[^>]*width=\"([0-9.]+)\"");
    QList<double> lebar;
    // Collects the width attribute of each col element in order, one per column.
    for (auto it = polaLebar.globalMatch(QString::fromUtf8(sheet)); it.hasNext();) lebar << it.next().captured(2).toDouble();
    QCOMPARE(lebar.size(), 2);
    // Column A's longest text is the 11-character "=SUM(A1:A2)", which keeps its width between 8
    // and 20. The 40-character address pushes column B past 40.
    QVERIFY(lebar[0] >= 8 && lebar[0] < 20);
    QVERIFY(lebar[1] > 40);
    // The styles part must hold a bold font and a solid pattern fill.
    const QByteArray styles = bagianZip(path, "xl/styles.xml");
    QVERIFY(styles.contains("<b/>"));
    QVERIFY(styles.contains("patternType=\"solid\""));
}

void TestSpreadsheet::failedWriteLeavesOldFile() {
    Fixture f(false);
    const QString path = f.path("ekspor.xlsx");
    QVERIFY(Sheet::tulisXlsx(path, "Sheet1", {"Kode"}, {{"LAMA"}}));
    // Keeps the bytes of the first good file so each later failed write can be compared against
    // them.
    const QByteArray lama = [&] { QFile x(path); x.open(QIODevice::ReadOnly); return x.readAll(); }();

    // A cell too long for the format fails the whole write.
    QString galat;
    // A 40000-character cell is over the format's 32767-character cell limit, so the whole call
    // returns false with a message.
    QVERIFY(!Sheet::tulisXlsx(path, "Sheet1", {"Kode"}, {{"BARU"}, {QString(40000, 'x')}}, &galat));
    QVERIFY(!galat.isEmpty());
    QFile x(path);
    QVERIFY(x.open(QIODevice::ReadOnly));
    QCOMPARE(x.readAll(), lama);
    // The folder must hold only the original file, hidden entries included.
    QCOMPARE(QDir(f.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"ekspor.xlsx"});

    // The same far down, when the rows already stream into the file.
    QList<QStringList> banyak(1500, QStringList{"BARU"});
    banyak << QStringList{QString(40000, 'x')};
    galat.clear();
    QVERIFY(!Sheet::tulisXlsx(path, "Sheet1", {"Kode"}, banyak, &galat));
    // The header is sheet row 1 and the 1500 good rows fill rows 2 to 1501, so the long cell sits
    // on row 1502 and the message must name it.
    QVERIFY(galat.contains("1502"));  // the sheet row of the cell
    // The handle opened earlier is rewound so the second comparison reads the file as it now
    // stands.
    QVERIFY(x.seek(0));
    QCOMPARE(x.readAll(), lama);
    QCOMPARE(QDir(f.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"ekspor.xlsx"});

    galat.clear();
    // A folder that doesn't exist must fail and fill galat, even with no rows to write.
    QVERIFY(!Sheet::tulisXlsx(f.path("tidak/ada/ekspor.xlsx"), "Sheet1", {"Kode"}, {}, &galat));
    QVERIFY(!galat.isEmpty());
}

// Both fixture files hold the same workbook, so each row runs the same expectations.
void TestSpreadsheet::fixtures_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("xls") << "contoh.xls";
    QTest::newRow("xlsx") << "contoh.xlsx";
}

void TestSpreadsheet::fixtures() {
    QFETCH(QString, file);
    const QString path = fixturePath(file);
    QString galat;
    // Sheets are listed in workbook order.
    QCOMPARE(Sheet::daftarSheet(path, &galat), QStringList({"Data Siswa", "Kelas", "Kosong", "Banyak"}));

    Sheet::Tabel t;
    QVERIFY2(Sheet::bacaSheet(path, "Data Siswa", &t, &galat), qPrintable(galat));
    QCOMPARE(t.header, QStringList({"Kode", "Nama", "Kelas", "Alamat", "NomorHP", "Saldo"}));
    QCOMPARE(t.baris.size(), 4);  // rows 2 to 5; the empty rows 6 to 9 are dropped
    QCOMPARE(t.baris[0], QStringList({"S001", "Ani", "7A", "Jl. Mawar 1", "081234", "100000"}));
    QCOMPARE(t.baris[1], QStringList({"S002", "Budi", "7B", "", "8123456789", "1234.5"}));
    // A blank row between filled rows is kept as six empty cells. Only the trailing empty rows are
    // dropped.
    QCOMPARE(t.baris[2], QStringList(6, QString()));
    QCOMPARE(t.baris[3], QStringList({"S003", "=1+1", "", "", "", "-250"}));

    QVERIFY(Sheet::bacaSheet(path, "Kelas", &t, &galat));
    QCOMPARE(t.header, QStringList({"Kode", "Nama", "Tanggal"}));
    QCOMPARE(t.baris, QList<QStringList>{QStringList({"1001", "Kelas Satu", "8/5/2024"})});

    QVERIFY(Sheet::bacaSheet(path, "Kosong", &t, &galat));
    // A sheet with no cells gives an empty header and no rows rather than an error.
    QVERIFY(t.header.isEmpty() && t.baris.isEmpty());

    QVERIFY(Sheet::bacaSheet(path, "Banyak", &t, &galat));
    QCOMPARE(t.baris.size(), 300);
    // Checking the last of 300 data rows shows that reading doesn't stop early.
    QCOMPARE(t.baris.last(), QStringList({"300", "Baris 300"}));

    galat.clear();
    // An unknown sheet name is a failure with a message, not an empty table.
    QVERIFY(!Sheet::bacaSheet(path, "Tidak Ada", &t, &galat));
    QVERIFY(!galat.isEmpty());
}

void TestSpreadsheet::formatByContent() {
    Fixture f(false);
    // The extension lies; the content decides.
    const QString salah = f.path("sebenarnya-xlsx.xls");
    QVERIFY(QFile::copy(fixturePath("contoh.xlsx"), salah));
    QCOMPARE(Sheet::daftarSheet(salah).size(), 4);
    const QString salah2 = f.path("sebenarnya-xls.xlsx");
    QVERIFY(QFile::copy(fixturePath("contoh.xls"), salah2));
    QCOMPARE(Sheet::daftarSheet(salah2).size(), 4);

    QFile teks(f.path("bukan.xlsx"));
    QVERIFY(teks.open(QIODevice::WriteOnly));
    teks.write("Kode,Nama\n1,A\n");
    teks.close();
    QString galat;
    // CSV text named .xlsx is neither format, so the call returns an empty list plus a message.
    QVERIFY(Sheet::daftarSheet(teks.fileName(), &galat).isEmpty());
    QVERIFY(!galat.isEmpty());
    galat.clear();
    // A missing file fails the same way.
    QVERIFY(Sheet::daftarSheet(f.path("hilang.xls"), &galat).isEmpty());
    QVERIFY(!galat.isEmpty());
}

void TestSpreadsheet::xlsxCornerCases() {
    Fixture f(false);
    const QString path = f.path("tangan.xlsx");
    // Shared string 1 is split into runs and has a phonetic run. Only the run texts join, giving
    // "Nama", and the phonetic text is left out. String 2 keeps its spaces and carries an escaped
    // carriage return.
    const QString sst =
        "<si><t>Kode</t></si>"
        "<si><r><t>Na</t></r><r><rPr><b/></rPr><t>ma</t></r><rPh><t>FONETIK</t></rPh></si>"
        "<si><t xml:space=\"preserve\"> spasi_x000D_ </t></si>";
    const QString sheet =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c></row>"
        // cells without references follow one another
        "<row r=\"2\"><c t=\"inlineStr\"><is><t>I1</t></is></c><c><v>7.0</v></c><c t=\"b\"><v>1</v></c></row>"
        // row 3 missing, row 4 with a formula keeping its cached text and a gap before column D
        "<row r=\"4\"><c r=\"A4\" t=\"str\"><f>A1&amp;\"x\"</f><v>Kodex</v></c>"
        "<c r=\"D4\" t=\"s\"><v>2</v></c></row>"
        "<row r=\"5\"><c r=\"B5\" s=\"0\"/></row>";
    QVERIFY(buatXlsx(path, sheet, sst, "x"));
    QCOMPARE(Sheet::daftarSheet(path), QStringList{"Data"});  // the chart sheet is no table
    Sheet::Tabel t;
    QString galat;
    QVERIFY2(Sheet::bacaSheet(path, "data", &t, &galat), qPrintable(galat));  // name case ignored
    // The header has string 0 in A1 and string 1 in C1. It is four wide because row 4 reaches
    // column D, which leaves B1 and D1 empty.
    QCOMPARE(t.header, QStringList({"Kode", "", "Nama", ""}));
    QCOMPARE(t.baris.size(), 3);
    // Row 2's cells have no reference and take columns A, B and C in turn: inline text I1, the
    // number 7.0 shown as 7, and the boolean 1 shown as TRUE.
    QCOMPARE(t.baris[0], QStringList({"I1", "7", "TRUE", ""}));
    // The missing row 3 is kept as an empty row, because rows are placed by their r number.
    QCOMPARE(t.baris[1], QStringList(4, QString()));
    // Row 4 gives the formula's cached text, not the formula itself, and D4 gives the
    // space-preserving string with _x000D_ decoded to a carriage return. Row 5 holds only a styled
    // empty cell, so as the last empty row it is dropped, leaving three rows.
    QCOMPARE(t.baris[2], QStringList({"Kodex", "", "", " spasi\r "}));
}

// Each row pairs a double with the text teksAngka must give. The text has no exponent, no trailing
// .0 and no sign on zero, and noise such as 0.1 + 0.2 giving 0.30000000000000004 is rounded away.
void TestSpreadsheet::numberText_data() {
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("teks");
    QTest::newRow("whole") << 1001.0 << "1001";
    QTest::newRow("negative zero") << -0.0 << "0";
    // An 11-digit value, which a short general format would print with an exponent.
    QTest::newRow("phone") << 81234567890.0 << "81234567890";
    QTest::newRow("decimal") << 1234.5 << "1234.5";
    QTest::newRow("binary noise") << (0.1 + 0.2) << "0.3";
    QTest::newRow("small") << 0.00001 << "0.00001";
    QTest::newRow("negative decimal") << -2.75 << "-2.75";
}

void TestSpreadsheet::numberText() {
    QFETCH(double, v);
    QFETCH(QString, teks);
    QCOMPARE(Sheet::teksAngka(v), teks);
}

void TestSpreadsheet::workbookOpenReplaceFail() {
    Fixture f(false);
    const QString xls = fixturePath("contoh.xls");
    const QString lain = f.path("lain.xlsx");
    QVERIFY(Sheet::tulisXlsx(lain, "Sheet1", {"Kode", "Nama"}, {{"K1", "Satu"}}));

    Sheet::Tabel t;
    // Workbook keeps one opened workbook across calls. No slot before this one opens a workbook,
    // so the state starts empty.
    QVERIFY(!Workbook::BukaSheet("Kelas", &t));  // nothing open yet
    QVERIFY(Workbook::daftarSheet().isEmpty());

    // BukaExcel returns 0 on success and a Workbook code otherwise.
    QCOMPARE(Workbook::BukaExcel(xls), 0);
    QCOMPARE(Workbook::lokasi(), xls);
    QCOMPARE(Workbook::daftarSheet(), QStringList({"Data Siswa", "Kelas", "Kosong", "Banyak"}));
    QVERIFY(Workbook::BukaSheet("Kelas", &t));
    QCOMPARE(t.baris.size(), 1);

    // Opening another replaces the first.
    QCOMPARE(Workbook::BukaExcel(lain), 0);
    QCOMPARE(Workbook::daftarSheet(), QStringList{"Sheet1"});
    QString galat;
    // Once the second workbook is open, the first one's sheets can no longer be read.
    QVERIFY(!Workbook::BukaSheet("Kelas", &t, &galat));
    QVERIFY(!galat.isEmpty());
    QVERIFY(Workbook::BukaSheet("Sheet1", &t));
    QCOMPARE(t.baris, QList<QStringList>{QStringList({"K1", "Satu"})});

    // A failed opening leaves nothing open.
    QCOMPARE(Workbook::BukaExcel(f.path("hilang.xls")), int(Workbook::TidakAda));
    QVERIFY(Workbook::lokasi().isEmpty());
    QVERIFY(Workbook::daftarSheet().isEmpty());
    QVERIFY(!Workbook::BukaSheet("Sheet1", &t));
    // The failed read also leaves the output table empty instead of holding the previous sheet's
    // rows.
    QVERIFY(t.baris.isEmpty());

    QFile teks(f.path("bukan.xls"));
    QVERIFY(teks.open(QIODevice::WriteOnly));
    teks.write("bukan workbook");
    teks.close();
    // A file that exists but is not a workbook gives BukanExcel and sets the last-error text.
    QCOMPARE(Workbook::BukaExcel(teks.fileName()), int(Workbook::BukanExcel));
    QVERIFY(!Workbook::galatTerakhir().isEmpty());
    QVERIFY(!Workbook::BukaSheet("Sheet1", &t));
}

void TestSpreadsheet::workbookParsedOnce_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("xls") << "contoh.xls";
    QTest::newRow("xlsx") << "contoh.xlsx";
}

// The import lists the sheets and then reads one from the single opening of the workbook:
// the file is not opened again, so a file gone meanwhile still reads as it was opened.
void TestSpreadsheet::workbookParsedOnce() {
    QFETCH(QString, file);
    Fixture f(false);
    const QString salinan = f.path(file);
    QVERIFY(QFile::copy(fixturePath(file), salinan));
    Sheet::Tabel asli, t;
    // Reads the copy directly first, so the reads through Workbook can be compared with it.
    QVERIFY(Sheet::bacaSheet(salinan, "Data Siswa", &asli));

    QCOMPARE(Workbook::BukaExcel(salinan), 0);
    // Once the file is deleted, listing and each BukaSheet call can only use what BukaExcel
    // already loaded.
    QVERIFY(QFile::remove(salinan));
    QCOMPARE(Workbook::daftarSheet().size(), 4);
    QString galat;
    QVERIFY2(Workbook::BukaSheet("Data Siswa", &t, &galat), qPrintable(galat));
    QCOMPARE(t.header, asli.header);
    QCOMPARE(t.baris, asli.baris);
    QVERIFY(Workbook::BukaSheet("Kelas", &t));  // a second sheet from the same opening
    QCOMPARE(t.baris.size(), 1);
}

// Unpacked with a zip tool, every part is a plain file its owner can write and anyone read.
void TestSpreadsheet::entriesReadableByEveryone() {
    Fixture f(false);
    const QString path = f.path("ekspor.xlsx");
    QVERIFY(Sheet::tulisXlsx(path, "Sheet1", {"Kode"}, {{"K1"}}));
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdUnzip));
    int bagian = 0;
    for (bool ada = zip.goToFirstFile(); ada; ada = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        QVERIFY(zip.getCurrentFileInfo(&info));
        // The upper 16 bits of a zip entry's external attributes hold the Unix mode. 0100644 is a
        // regular file that the owner can read and write and everyone else can only read.
        QCOMPARE(info.externalAttr >> 16, 0100644u);
        ++bagian;
    }
    // A file written by tulisXlsx has exactly six entries.
    QCOMPARE(bagian, 6);
}

// Past the first rows (from which the widths are taken) the rows go straight into the file;
// lines above the table sit in column A and do not widen it.
void TestSpreadsheet::streamedRowsAndHeaderBlock() {
    Fixture f(false);
    const QString path = f.path("laporan.xlsx");
    using Jenis = Sheet::PenulisXlsx::Jenis;
    // The name is longer than column A's final width, which shows that Keterangan rows are left
    // out of the width calculation.
    const QString sekolah = "SMK Harapan Bangsa, Jalan Pendidikan Nomor 1234, Kota";
    {
        Sheet::PenulisXlsx w(path, "Tagihan");
        // Keterangan rows come before the column names. The reader takes the first of them as the
        // header.
        QVERIFY(w.tambahBaris(QStringList{sekolah}, Jenis::Keterangan));
        QVERIFY(w.tambahBaris(QStringList{"  "}, Jenis::Keterangan));
        QVERIFY(w.tambahBaris(QStringList{"Kode", "Nama"}, Jenis::NamaKolom));
        for (int i = 1; i <= 2500; ++i) {
            // Only data row 10 has a 60-character third cell. It falls among the first rows, so
            // column C's width goes past 60.
            const QString c = i == 10 ? QString(60, 'c') : QString();
            QVERIFY(w.tambahBaris(QStringList{QString("K%1").arg(i, 4, 10, QChar('0')), QString("Nama %1").arg(i), c}));
        }
        // selesai completes the file and returns false on failure, with the reason in galat().
        QVERIFY2(w.selesai(), qPrintable(w.galat()));
    }
    Sheet::Tabel t;
    QVERIFY(Sheet::bacaSheet(path, "Tagihan", &t));
    // The header is padded to the three columns the data uses.
    QCOMPARE(t.header, QStringList({sekolah, "", ""}));
    // 2502 rows: the blank Keterangan row, the names row and 2500 data rows.
    QCOMPARE(t.baris.size(), 2502);
    QCOMPARE(t.baris[0], QStringList({"  ", "", ""}));
    QCOMPARE(t.baris[1], QStringList({"Kode", "Nama", ""}));
    for (int i = 1; i <= 2500; ++i) {
        // Data row i sits at index i + 1, after the blank row and the names row.
        const QStringList& b = t.baris[i + 1];
        QCOMPARE(b[0], QString("K%1").arg(i, 4, 10, QChar('0')));
        QCOMPARE(b[1], QString("Nama %1").arg(i));
    }
    // Index 11 is data row 10, the one with the long third cell.
    QCOMPARE(t.baris[11][2], QString(60, 'c'));

    const QString sheet = QString::fromUtf8(bagianZip(path, "xl/worksheets/sheet1.xml"));
    static const QRegularExpression polaLebar("<col min=\"(\\d+)\"[^>]*width=\"([0-9.]+)\"");
    QList<double> lebar;
    for (auto it = polaLebar.globalMatch(sheet); it.hasNext();) lebar << it.next().captured(2).toDouble();
    QCOMPARE(lebar.size(), 3);
    QVERIFY(lebar[0] < 20);  // the school's name overflows into the empty cells beside it
    QVERIFY(lebar[2] > 60);
    // A3 is the names row, after the two Keterangan rows, and it carries style 1.
    QVERIFY(sheet.contains("<c r=\"A3\" s=\"1\" t=\"inlineStr\">"));  // the names row is styled
}

QTEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
