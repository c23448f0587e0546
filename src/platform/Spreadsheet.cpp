/*
 * Reads .xls workbooks through freexl and .xlsx workbooks through QuaZip and a streaming XML
 * reader, and turns each into a header row plus rows of texts. It also writes a one-sheet .xlsx.
 * Buku::buka detects the type from the leading bytes and keeps the sheet names. Buku::bacaSheet
 * fills a growing grid cell by cell, and keTabel then trims it and takes the first row as the
 * header. PenulisXlsx holds the first rows in memory to measure the column widths. It then opens
 * the package, writes the fixed parts and the sheet head, and streams every later row to the zip
 * in pieces. selesai closes the entries and commits the file. Numbers and dates become text
 * through teksAngka and teksWaktu, so both formats read back the same way.
 */
#include "platform/Spreadsheet.h"

#include "platform/Lingkungan.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QVarLengthArray>
#include <QXmlStreamWriter>
#include <QXmlStreamReader>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <freexl.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Sheet {

namespace {

// When reading, cells past these row and column limits are dropped. When writing, rows and columns
// past them are refused. kMaksTeks is the per-cell text limit, counted in UTF-16 units.
constexpr int kMaksBaris = 1048576;  // limits of the .xlsx format
constexpr int kMaksKolom = 16384;
constexpr int kMaksTeks = 32767;
// A zip part whose recorded uncompressed size is above this is treated by isiBagian as missing.
constexpr qint64 kMaksBagianZip = 256LL * 1024 * 1024;

// A null galat means the caller wants no message, so every error text goes out through this check.
void setGalat(QString* galat, const QString& pesan) {
    if (galat) *galat = pesan;
}

// ---------------------------------------------------------------- writing

// Sheet names may not hold []:*?/\ and are at most 31 characters long.
QString namaSheetSah(const QString& nama) {
    // For example, "a/b:c" becomes "a_b_c". Trimming comes after the cut to 31 characters, so the
    // result can be shorter. A name that ends up empty becomes "Sheet1".
    QString n = nama;
    static const QRegularExpression terlarang(QStringLiteral("[\\[\\]:*?/\\\\]"));
    n.replace(terlarang, QStringLiteral("_"));
    n = n.left(31).trimmed();
    if (n.startsWith(QLatin1Char('\''))) n[0] = QLatin1Char('_');
    if (n.endsWith(QLatin1Char('\''))) n[n.size() - 1] = QLatin1Char('_');
    return n.isEmpty() ? QStringLiteral("Sheet1") : n;
}

// Width in Excel's character units, from the longest line of the column's texts.
double lebarKolom(int panjang) { return std::clamp(panjang + 2.0, 6.0, 100.0); }

// The length in characters of the longest line of a UTF-8 text: every byte that does not
// continue a character starts one (a character beyond U+FFFF counts once, near enough for
// a width).
int panjangTeks(QByteArrayView s) {
    // m holds the longest finished line and n the line being counted. For example, the bytes of
    // "ab\né" (61 62 0A C3 A9) give 2 for the first line and 1 for the second, because A9 is a
    // continuation byte, so the result is 2.
    int m = 0, n = 0;
    for (const char c : s) {
        if (c == '\n') {
            m = std::max(m, n);
            n = 0;
        } else if ((uchar(c) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return std::max(m, n);
}

// The length in UTF-16 units, the measure of the format's limit on a cell.
qsizetype panjangUtf16(QByteArrayView s) {
    qsizetype n = 0;
    for (const char c : s) {
        const uchar b = uchar(c);
        // A lead byte of 0xF0 or more starts a four-byte sequence, which needs a surrogate pair in
        // UTF-16. So "a" plus an emoji counts 3.
        if ((b & 0xC0) != 0x80) n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

QByteArray kolomHuruf(int k) {
    QByteArray h;
    // Bijective base 26. 0 gives "A" and 25 gives "Z". For 26, k becomes 27: first (26 % 26) gives
    // 'A' and k becomes 1, then another 'A' is prepended, giving "AA". 701 gives "ZZ" and 702
    // gives "AAA".
    for (++k; k > 0; k = (k - 1) / 26) h.prepend(char('A' + (k - 1) % 26));
    return h;
}

bool heksa(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The sheet XML as it is made: room is made once per row for the most the row can take, and
// the pieces are copied in without a check each (a sheet is millions of small pieces).
class Keluaran {
public:
    // Callers must reserve an upper bound before writing, because tulis does no bounds check.
    // Growth at least doubles, so the per-row reservations cost amortised linear time.
    void siapkan(qsizetype paling) {
        if (n_ + paling > buf_.size()) buf_.resize(std::max(n_ + paling, buf_.size() * 2));
    }
    void tulis(const char* s, qsizetype k) {
        std::memcpy(buf_.data() + n_, s, size_t(k));
        n_ += k;
    }
    void tulis(QByteArrayView v) { tulis(v.data(), v.size()); }
    template <size_t N>
    void tulis(const char (&s)[N]) {
        // N - 1 leaves out the terminating NUL of the literal.
        tulis(s, qsizetype(N - 1));
    }
    // The view points into buf_, so it holds only until the next siapkan that resizes.
    QByteArrayView isi() const { return QByteArrayView(buf_.constData(), n_); }
    qsizetype ukuran() const { return n_; }
    // The capacity is kept, so the next piece reuses the same buffer.
    void kosongkan() { n_ = 0; }

private:
    QByteArray buf_;
    qsizetype n_ = 0;
};

// The most room a text takes in the sheet: no byte becomes more than 7 ("_x001F_").
constexpr qsizetype kKaliEscape = 7;

// Writes a cell's text as the content of <t>. XML 1.0 cannot carry most control characters;
// the format writes them as _xHHHH_, and a literal "_xHHHH_" in the text gets its underscore
// escaped so it reads back unchanged. A carriage return is written as a character reference,
// which an XML reader does not turn into a line feed.
void tulisTeksSel(Keluaran& out, QByteArrayView s) {
    const char* p = s.data();
    const qsizetype n = s.size();
    qsizetype awal = 0;  // start of the run not yet copied
    // Copies the run not yet written, then the replacement, then skips lewati input bytes. With
    // lewati 0 the underscore itself is still copied afterwards, so "_x0041_" is written as
    // "_x005F_x0041_".
    auto ganti = [&](qsizetype i, const char* dengan, qsizetype lewati) {
        out.tulis(p + awal, i - awal);
        out.tulis(dengan, qsizetype(std::strlen(dengan)));
        awal = i + lewati;
    };
    char kode[8];
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = uchar(p[i]);
        // The fast path: ordinary bytes, including every UTF-8 byte except a 0xEF lead, stay in
        // the run and are copied in bulk later.
        if (c >= 0x20 && c != '&' && c != '<' && c != '>' && c != '_' && c != 0xEF) continue;
        switch (c) {
        case '&': ganti(i, "&amp;", 1); break;
        case '<': ganti(i, "&lt;", 1); break;
        case '>': ganti(i, "&gt;", 1); break;
        case '\r': ganti(i, "&#13;", 1); break;
        // Tab and line feed are legal XML characters and stay in the run.
        case '\t':
        case '\n': break;
        case '_':
            if (i + 6 < n && p[i + 1] == 'x' && heksa(p[i + 2]) && heksa(p[i + 3]) && heksa(p[i + 4]) &&
                heksa(p[i + 5]) && p[i + 6] == '_')
                ganti(i, "_x005F", 0);
            break;
        case 0xEF:  // U+FFFE and U+FFFF are not XML characters either
            // EF BF BE and EF BF BF are matched together through the mask on the third byte. Other
            // sequences that start with EF are copied unchanged.
            if (i + 2 < n && uchar(p[i + 1]) == 0xBF && (uchar(p[i + 2]) & 0xFE) == 0xBE)
                ganti(i, uchar(p[i + 2]) == 0xBE ? "_xFFFE_" : "_xFFFF_", 3);
            break;
        default:  // the other control characters
            // For example, byte 0x01 becomes "_x0001_": seven bytes, which is kKaliEscape. kode
            // has room for those seven plus the NUL.
            std::snprintf(kode, sizeof kode, "_x%04X_", unsigned(c));
            ganti(i, kode, 1);
        }
    }
    out.tulis(p + awal, n - awal);
}

// QColor::name gives "#rrggbb", so, for example, #1a2b3c becomes "FF1A2B3C", with the alpha fully
// opaque.
QString argb(const QColor& c) { return QStringLiteral("FF%1").arg(c.name().mid(1).toUpper()); }

const char* const kNsMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kNsRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kNsPkgRel = "http://schemas.openxmlformats.org/package/2006/relationships";

QByteArray xmlContentTypes() {
    // The overrides name exactly the workbook, sheet1 and styles parts that bukaPaket writes. The
    // two .rels parts are covered by the rels default.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "</Types>");
}

QByteArray xmlRelasi(const QList<QPair<QString, QString>>& rel) {  // type suffix, target
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeStartElement(QLatin1String("Relationships"));
    w.writeDefaultNamespace(QLatin1String(kNsPkgRel));
    for (int i = 0; i < rel.size(); ++i) {
        w.writeEmptyElement(QLatin1String("Relationship"));
        // Ids are rId1, rId2 and so on in list order. xmlWorkbook points its one sheet at rId1, so
        // the worksheet relation must be first in the list.
        w.writeAttribute(QLatin1String("Id"), QStringLiteral("rId%1").arg(i + 1));
        w.writeAttribute(QLatin1String("Type"), rel[i].first);
        w.writeAttribute(QLatin1String("Target"), rel[i].second);
    }
    w.writeEndDocument();
    return out;
}

QByteArray xmlWorkbook(const QString& namaSheet) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeStartElement(QLatin1String("workbook"));
    w.writeDefaultNamespace(QLatin1String(kNsMain));
    w.writeNamespace(QLatin1String(kNsRel), QLatin1String("r"));
    w.writeStartElement(QLatin1String("bookViews"));
    w.writeEmptyElement(QLatin1String("workbookView"));
    w.writeEndElement();
    w.writeStartElement(QLatin1String("sheets"));
    w.writeEmptyElement(QLatin1String("sheet"));
    w.writeAttribute(QLatin1String("name"), namaSheet);
    w.writeAttribute(QLatin1String("sheetId"), QLatin1String("1"));
    w.writeAttribute(QLatin1String(kNsRel), QLatin1String("id"), QLatin1String("rId1"));
    // writeEndDocument closes the open sheets and workbook elements as well.
    w.writeEndDocument();
    return out;
}

// Style 0 is the default; style 1 is the header: bold, blue text on a Warna2 fill.
QByteArray xmlStyles() {
    // Fills 0 and 1 are the two fixed fills, so the header fill is fill 2. The second cellXfs
    // entry is style s="1", which tambahBaris puts on header cells.
    const QString isi = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"%1\">"
        "<fonts count=\"2\">"
        "<font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
        "<font><b/><sz val=\"11\"/><color rgb=\"FF0000FF\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
        "</fonts>"
        "<fills count=\"3\">"
        "<fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill>"
        "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"%2\"/><bgColor indexed=\"64\"/></patternFill></fill>"
        "</fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"2\">"
        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\"/>"
        "</cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        "<dxfs count=\"0\"/><tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium9\" defaultPivotStyle=\"PivotStyleLight16\"/>"
        "</styleSheet>").arg(QLatin1String(kNsMain), argb(Platform::lingkungan().warna2));
    return isi.toUtf8();
}

// ---------------------------------------------------------------- reading helpers

enum class Jenis { Xls, Xlsx };

bool kenaliJenis(const QString& path, Jenis* jenis, QString* galat) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        setGalat(galat, QStringLiteral("File tidak dapat dibuka: %1").arg(path));
        return false;
    }
    // Only the first eight bytes are compared. Four bytes of "PK\x03\x04" are enough for .xlsx,
    // while .xls needs all eight bytes of ole2 to match.
    const QByteArray awal = f.read(8);
    static const QByteArray ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (awal.startsWith("PK\x03\x04")) {
        *jenis = Jenis::Xlsx;
        return true;
    }
    if (awal == ole2) {
        *jenis = Jenis::Xls;
        return true;
    }
    setGalat(galat, QStringLiteral("File bukan workbook Excel: %1").arg(path));
    return false;
}

QString teksWaktu(const QDate& d, const QTime& t, bool adaTanggal, bool adaJam) {
    // A fixed US English locale keeps the month/day order and the AM/PM marks independent of the
    // system locale.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    if (adaTanggal && adaJam)
        return us.toString(QDateTime(d, t), QStringLiteral("M/d/yyyy h:mm:ss AP"));
    if (adaTanggal) return us.toString(d, QStringLiteral("M/d/yyyy"));
    return us.toString(t, QStringLiteral("h:mm:ss AP"));
}

// A date serial number of the workbook as the text of a date (and time when it holds one).
QString teksSerialTanggal(double v, bool date1904) {
    // Values that are not finite or fall outside 0..2958466 are shown as plain numbers rather than
    // dates.
    if (!std::isfinite(v) || v < 0 || v > 2958466) return teksAngka(v);
    qint64 hari = qint64(std::floor(v));
    // The fraction of the day is rounded to seconds: 1.5 gives day 1 and 43200 s, which is
    // 12:00:00 PM.
    qint64 detik = qint64(std::llround((v - double(hari)) * 86400.0));
    // A fraction within half a second of midnight rounds up to 86400, which carries over into the
    // next day.
    if (detik >= 86400) {
        ++hari;
        detik = 0;
    }
    const QDate epoch = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const QTime jam = QTime(0, 0).addSecs(int(detik));
    // In the 1900 system a serial below 1 is a time alone: 0.25 gives "6:00:00 AM". In the 1904
    // system, day 0 is a real date.
    if (hari == 0 && !date1904) return teksWaktu({}, jam, false, true);
    return teksWaktu(epoch.addDays(hari), jam, true, detik != 0);
}

// Fills a grid cell, growing rows and columns as needed.
void taruh(QList<QStringList>& grid, int r, int k, const QString& v) {
    // Empty values are never stored, so the grid grows only up to its last non-empty cell. Indexes
    // that are negative or past the limits are dropped.
    if (v.isEmpty() || r < 0 || k < 0 || r >= kMaksBaris || k >= kMaksKolom) return;
    if (grid.size() <= r) grid.resize(r + 1);
    QStringList& row = grid[r];
    while (row.size() <= k) row.append(QString());
    row[k] = v;
}

// The grid arrives by value (callers move it in), so the trimming works on this function's own
// copy.
void keTabel(QList<QStringList> grid, Tabel* out) {
    auto kosong = [](const QStringList& r) {
        return std::all_of(r.cbegin(), r.cend(), [](const QString& s) { return s.isEmpty(); });
    };
    while (!grid.isEmpty() && kosong(grid.last())) grid.removeLast();
    qsizetype lebar = 0;
    for (auto& r : grid) {
        while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
        lebar = std::max(lebar, r.size());
    }
    for (auto& r : grid)
        while (r.size() < lebar) r.append(QString());
    out->header = grid.isEmpty() ? QStringList() : grid.takeFirst();
    out->baris = std::move(grid);
}

// ---------------------------------------------------------------- .xls (freexl)

class BukuXls {
public:
    ~BukuXls() {
        if (h) freexl_close(h);
    }
    bool buka(const QString& path, QString* galat) {
        const int rc = freexl_open(QFile::encodeName(path).constData(), &h);
        if (rc != FREEXL_OK) {
            setGalat(galat, QStringLiteral("Workbook .xls tidak dapat dibaca (kode %1): %2").arg(rc).arg(path));
            return false;
        }
        unsigned int info = 0;
        if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
            setGalat(galat, QStringLiteral("Workbook dilindungi password: %1").arg(path));
            return false;
        }
        if (freexl_get_info(h, FREEXL_BIFF_DATEMODE, &info) == FREEXL_OK)
            date1904 = info == FREEXL_BIFF_DATEMODE_1904;
        return true;
    }
    // A name that cannot be read becomes an empty string. This keeps each position equal to
    // freexl's sheet index, which baca selects by.
    QStringList sheets() const {
        QStringList nama;
        unsigned int n = 0;
        if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &n) != FREEXL_OK) return nama;
        for (unsigned int i = 0; i < n; ++i) {
            const char* s = nullptr;
            if (freexl_get_worksheet_name(h, (unsigned short)i, &s) == FREEXL_OK && s)
                nama << QString::fromUtf8(s);
            else
                nama << QString();
        }
        return nama;
    }
    bool baca(int indeks, QList<QStringList>* grid, QString* galat) const {
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(h, (unsigned short)indeks) != FREEXL_OK ||
            freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK) {
            setGalat(galat, QStringLiteral("Sheet tidak dapat dibaca."));
            return false;
        }
        // Rows past kMaksBaris are not read. A cell that freexl cannot return is skipped and stays
        // empty.
        for (unsigned int r = 0; r < rows && r < unsigned(kMaksBaris); ++r) {
            for (unsigned short k = 0; k < cols; ++k) {
                FreeXL_CellValue c;
                if (freexl_get_cell_value(h, r, k, &c) != FREEXL_OK) continue;
                taruh(*grid, int(r), k, teksSel(c));
            }
        }
        return true;
    }

private:
    const void* h = nullptr;
    bool date1904 = false;

    // freexl returns dates and times as ISO-like text. Each is re-formatted into the same US form
    // the .xlsx path produces, and text that does not parse is passed through unchanged. A
    // date-time at exactly midnight shows the date alone.
    static QString teksSel(const FreeXL_CellValue& c) {
        switch (c.type) {
        case FREEXL_CELL_INT:
            return QString::number(c.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return teksAngka(c.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return c.value.text_value ? QString::fromUtf8(c.value.text_value) : QString();
        case FREEXL_CELL_DATE: {
            const QString s = QString::fromUtf8(c.value.text_value);
            const QDate d = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
            return d.isValid() ? teksWaktu(d, {}, true, false) : s;
        }
        case FREEXL_CELL_DATETIME: {
            const QString s = QString::fromUtf8(c.value.text_value);
            const QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!dt.isValid()) return s;
            return teksWaktu(dt.date(), dt.time(), true, dt.time() != QTime(0, 0));
        }
        case FREEXL_CELL_TIME: {
            const QString s = QString::fromUtf8(c.value.text_value);
            const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
            return t.isValid() ? teksWaktu({}, t, false, true) : s;
        }
        default:
            return QString();
        }
    }
};

// ---------------------------------------------------------------- .xlsx (QuaZip + XML)

QString namaLokal(const QXmlStreamReader& x) { return x.name().toString(); }

// An attribute by its local name, whatever prefix the writer used (r:id, x:id, ...).
QString atribut(const QXmlStreamAttributes& a, QLatin1String nama, bool berprefiks = false) {
    for (const auto& at : a) {
        if (at.name() != nama) continue;
        // Skips attributes whose prefix does not match what was asked for. In <sheet name="x"
        // r:id="rId1">, atribut(a, "id", true) gives "rId1", while atribut(a, "id") skips it.
        if (berprefiks == !at.qualifiedName().contains(QLatin1Char(':'))) continue;
        return at.value().toString();
    }
    return QString();
}

// Text of the <t> runs below the current element, leaving out phonetic runs.
QString teksRun(QXmlStreamReader& x) {
    // Reads up to the end tag of the element it was called on. The rPh counter handles nesting,
    // and readElementText consumes each <t>'s own end tag. For example,
    // <si><t>ab</t><rPh><t>x</t></rPh></si> gives "ab".
    const QString akhir = namaLokal(x);
    QString hasil;
    int dalamFonetik = 0;
    while (!x.atEnd()) {
        const auto tok = x.readNext();
        if (tok == QXmlStreamReader::StartElement) {
            const auto n = x.name();
            if (n == QLatin1String("rPh")) ++dalamFonetik;
            else if (n == QLatin1String("t") && dalamFonetik == 0) hasil += x.readElementText();
        } else if (tok == QXmlStreamReader::EndElement) {
            const auto n = x.name();
            if (n == QLatin1String("rPh")) --dalamFonetik;
            else if (n == akhir) break;
        }
    }
    // Excel writes control characters as _xHHHH_.
    if (hasil.contains(QLatin1String("_x"))) {
        static const QRegularExpression esc(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
        QString keluar;
        qsizetype pos = 0;
        auto it = esc.globalMatch(hasil);
        while (it.hasNext()) {
            const auto m = it.next();
            keluar += hasil.mid(pos, m.capturedStart() - pos);
            // Each match becomes that one UTF-16 unit. "_x005F_x0041_" matches "_x005F_" first,
            // giving "_". Scanning then resumes at "x0041_", which does not match, so the text
            // reads back as "_x0041_", mirroring tulisTeksSel.
            keluar += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
            pos = m.capturedEnd();
        }
        keluar += hasil.mid(pos);
        hasil = keluar;
    }
    return hasil;
}

// "A1" -> column 0, row 0; false when the reference is not a cell reference.
bool uraiRef(const QString& ref, int* kolom, int* baris) {
    // For example, "AB12" gives 1 for A, then 1*26+2=28 for B, so column 27 and row 11. A
    // reference of letters alone still succeeds with row -1, and the caller then keeps its current
    // row.
    int k = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        const int huruf = ref[i].toUpper().unicode() - 'A';
        // A non-ASCII letter falls outside A..Z and rejects the reference.
        if (huruf < 0 || huruf > 25) return false;
        k = k * 26 + huruf + 1;
        if (k > kMaksKolom) return false;
        ++i;
    }
    if (i == 0) return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    *kolom = k - 1;
    *baris = ok ? r - 1 : -1;
    return true;
}

bool formatTanggal(const QString& kode) {
    QString s;
    bool kutip = false;
    for (qsizetype i = 0; i < kode.size(); ++i) {
        const QChar c = kode[i];
        if (c == QLatin1Char('"')) kutip = !kutip;
        else if (kutip) continue;
        else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) ++i;
        else if (c == QLatin1Char('[')) {
            // [h], [mm], [ss] are elapsed time; colours and locales are not.
            const qsizetype tutup = kode.indexOf(QLatin1Char(']'), i);
            const QString isi = kode.mid(i + 1, tutup < 0 ? -1 : tutup - i - 1).toLower();
            static const QRegularExpression waktu(QStringLiteral("^(h+|m+|s+)$"));
            if (waktu.match(isi).hasMatch()) s += isi;
            i = tutup < 0 ? kode.size() : tutup;
        } else s += c.toLower();
    }
    if (s.contains(QLatin1String("general"))) return false;
    return s.contains(QLatin1Char('d')) || s.contains(QLatin1Char('m')) || s.contains(QLatin1Char('y')) ||
           s.contains(QLatin1Char('h')) || s.contains(QLatin1Char('s'));
}

class BukuXlsx {
public:
    bool buka(const QString& path, QString* galat) {
        zip.setZipName(path);
        if (!zip.open(QuaZip::mdUnzip)) {
            setGalat(galat, QStringLiteral("Workbook .xlsx tidak dapat dibuka: %1").arg(path));
            return false;
        }
        // The package's root relations name the workbook part.
        QString wbPath = QStringLiteral("xl/workbook.xml");
        bool ada = false;
        const QByteArray akar = isiBagian(QStringLiteral("_rels/.rels"), &ada);
        if (ada) {
            for (const auto& r : relasi(akar, QString()))
                if (r.type.endsWith(QLatin1String("/officeDocument"))) wbPath = r.target;
        }
        const QByteArray wb = isiBagian(wbPath, &ada);
        if (!ada) {
            setGalat(galat, QStringLiteral("Workbook .xlsx rusak (workbook.xml tidak ada): %1").arg(path));
            return false;
        }
        // For "xl/workbook.xml" the folder is "xl" and the relations part is
        // "xl/_rels/workbook.xml.rels". Targets inside that part are resolved against "xl".
        const QString folderWb = wbPath.contains(QLatin1Char('/')) ? wbPath.section(QLatin1Char('/'), 0, -2) : QString();
        const QString relPath = (folderWb.isEmpty() ? QString() : folderWb + QLatin1Char('/')) +
                                QStringLiteral("_rels/") + wbPath.section(QLatin1Char('/'), -1) +
                                QStringLiteral(".rels");
        QHash<QString, Relasi> rels;
        // A missing relations part reads as an empty array and yields no relations. sstPath and
        // stylesPath then stay empty, and the default part names are used later.
        for (const auto& r : relasi(isiBagian(relPath, &ada), folderWb)) {
            rels.insert(r.id, r);
            if (r.type.endsWith(QLatin1String("/sharedStrings"))) sstPath = r.target;
            if (r.type.endsWith(QLatin1String("/styles"))) stylesPath = r.target;
        }
        QXmlStreamReader x(wb);
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement) continue;
            if (x.name() == QLatin1String("workbookPr")) {
                const QString v = atribut(x.attributes(), QLatin1String("date1904"));
                date1904 = v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            } else if (x.name() == QLatin1String("sheet")) {
                const QString nama = atribut(x.attributes(), QLatin1String("name"));
                // Sheets are matched to relations through the prefixed id. A sheet without a
                // worksheet relation is left out, so sheet indexes count worksheets only.
                const Relasi r = rels.value(atribut(x.attributes(), QLatin1String("id"), true));
                // Chart sheets hold no cells; only worksheets are tables.
                if (!r.target.isEmpty() && r.type.endsWith(QLatin1String("/worksheet")))
                    sheets.append({nama, r.target});
            }
        }
        if (x.hasError()) {
            setGalat(galat, QStringLiteral("Workbook .xlsx rusak: %1").arg(x.errorString()));
            return false;
        }
        return true;
    }

    QStringList namaSheet() const {
        QStringList n;
        for (const auto& s : sheets) n << s.first;
        return n;
    }

    bool baca(int indeks, QList<QStringList>* grid, QString* galat) {
        bool ada = false;
        // indeks must be valid. Buku::bacaSheet gets it from cariSheet over namaSheet().
        const QByteArray data = isiBagian(sheets.at(indeks).second, &ada);
        if (!ada) {
            setGalat(galat, QStringLiteral("Sheet \"%1\" tidak ada di dalam file.").arg(sheets.at(indeks).first));
            return false;
        }
        // Shared strings and styles are parsed again on every call to baca.
        const QStringList sst = sharedStrings();
        const QList<bool> xfTanggal = gayaTanggal();
        QXmlStreamReader x(data);
        int baris = -1, kolom = -1;
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement) continue;
            if (x.name() == QLatin1String("row")) {
                bool ok = false;
                const int r = atribut(x.attributes(), QLatin1String("r")).toInt(&ok);
                // The r attribute of a row is 1-based. When it is missing or not positive, the row
                // after the previous one is used.
                baris = ok && r > 0 ? r - 1 : baris + 1;
                kolom = -1;
            } else if (x.name() == QLatin1String("c")) {
                const auto a = x.attributes();
                int k = -1, r = -1;
                // A valid reference sets the column, and also the row when it has one. A cell
                // without a reference takes the next column.
                if (uraiRef(atribut(a, QLatin1String("r")), &k, &r)) {
                    kolom = k;
                    if (r >= 0) baris = r;
                } else {
                    ++kolom;
                }
                // A cell that appears before any row element goes to row 0.
                if (baris < 0) baris = 0;
                const QString t = atribut(a, QLatin1String("t"));
                // A missing style attribute gives style 0.
                const int gaya = atribut(a, QLatin1String("s")).toInt();
                QString v, inline_;
                // Reads up to this cell's </c>. The value and the inline string are kept, and
                // other children such as the formula are skipped whole.
                while (!x.atEnd()) {
                    const auto tok = x.readNext();
                    if (tok == QXmlStreamReader::EndElement && x.name() == QLatin1String("c")) break;
                    if (tok != QXmlStreamReader::StartElement) continue;
                    if (x.name() == QLatin1String("v")) v = x.readElementText();
                    else if (x.name() == QLatin1String("is")) inline_ = teksRun(x);
                    else x.skipCurrentElement();
                }
                // value() gives false for a style index past the list, so a cell with an unknown
                // style reads as a plain number.
                taruh(*grid, baris, kolom, nilaiSel(t, v, inline_, sst, xfTanggal.value(gaya)));
            }
        }
        if (x.hasError()) {
            setGalat(galat, QStringLiteral("Sheet \"%1\" rusak: %2").arg(sheets.at(indeks).first, x.errorString()));
            return false;
        }
        return true;
    }

private:
    struct Relasi {
        QString id, type, target;
    };

    QuaZip zip;
    QList<QPair<QString, QString>> sheets;  // name, part path
    QString sstPath, stylesPath;
    bool date1904 = false;

    QByteArray isiBagian(const QString& bagian, bool* ada) {
        *ada = false;
        if (bagian.isEmpty()) return {};
        // An exact name is tried first, then a case-insensitive match.
        if (!zip.setCurrentFile(bagian) && !zip.setCurrentFile(bagian, QuaZip::csInsensitive)) return {};
        QuaZipFileInfo64 info;
        if (zip.getCurrentFileInfo(&info) && qint64(info.uncompressedSize) > kMaksBagianZip) return {};
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QByteArray isi = f.readAll();
        f.close();
        *ada = f.getZipError() == UNZ_OK;
        return isi;
    }

    // Relationship targets resolved to part paths inside the package.
    static QList<Relasi> relasi(const QByteArray& xml, const QString& folder) {
        QList<Relasi> hasil;
        QXmlStreamReader x(xml);
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("Relationship")) continue;
            const auto a = x.attributes();
            // External targets point outside the package and are skipped.
            if (atribut(a, QLatin1String("TargetMode")) == QLatin1String("External")) continue;
            QString target = atribut(a, QLatin1String("Target"));
            if (target.startsWith(QLatin1Char('/'))) target = target.mid(1);
            else if (!folder.isEmpty()) target = folder + QLatin1Char('/') + target;
            // A leading '/' means a path from the package root. Other targets are relative to
            // folder, and cleanPath resolves "..": folder "xl" with "../customXml/item1.xml" gives
            // "customXml/item1.xml".
            target = QDir::cleanPath(target);
            hasil.append({atribut(a, QLatin1String("Id")), atribut(a, QLatin1String("Type")), target});
        }
        return hasil;
    }

    QStringList sharedStrings() {
        QStringList hasil;
        bool ada = false;
        const QByteArray xml = isiBagian(sstPath.isEmpty() ? QStringLiteral("xl/sharedStrings.xml") : sstPath, &ada);
        if (!ada) return hasil;
        QXmlStreamReader x(xml);
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("si"))
                hasil << teksRun(x);
        return hasil;
    }

    // For each cell style: does its number format show a date or time?
    QList<bool> gayaTanggal() {
        QList<bool> hasil;
        bool ada = false;
        const QByteArray xml = isiBagian(stylesPath.isEmpty() ? QStringLiteral("xl/styles.xml") : stylesPath, &ada);
        if (!ada) return hasil;
        // This relies on numFmt entries coming before cellXfs in the part, since the part is read
        // in a single pass.
        QHash<int, bool> formatSendiri;
        QXmlStreamReader x(xml);
        bool dalamXf = false;
        while (!x.atEnd()) {
            const auto tok = x.readNext();
            if (tok == QXmlStreamReader::EndElement && x.name() == QLatin1String("cellXfs")) dalamXf = false;
            if (tok != QXmlStreamReader::StartElement) continue;
            if (x.name() == QLatin1String("numFmt")) {
                formatSendiri.insert(atribut(x.attributes(), QLatin1String("numFmtId")).toInt(),
                                     formatTanggal(atribut(x.attributes(), QLatin1String("formatCode"))));
            } else if (x.name() == QLatin1String("cellXfs")) {
                dalamXf = true;
            } else if (dalamXf && x.name() == QLatin1String("xf")) {
                const int id = atribut(x.attributes(), QLatin1String("numFmtId")).toInt();
                const bool bawaan = (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
                // A custom format with the same id decides first. Otherwise ids in the ranges
                // 14..22 and 45..47 are taken as dates.
                hasil << (formatSendiri.contains(id) ? formatSendiri.value(id) : bawaan);
            }
        }
        return hasil;
    }

    QString nilaiSel(const QString& t, const QString& v, const QString& inline_, const QStringList& sst,
                     bool tanggal) const {
        if (t == QLatin1String("s")) {
            bool ok = false;
            // A shared-string index that does not parse or falls out of range gives an empty text.
            const int i = v.trimmed().toInt(&ok);
            return ok ? sst.value(i) : QString();
        }
        if (t == QLatin1String("inlineStr")) return inline_;
        if (t == QLatin1String("str") || t == QLatin1String("e")) return v;
        if (t == QLatin1String("b")) return v.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (t == QLatin1String("d")) {
            const QDateTime dt = QDateTime::fromString(v.trimmed(), Qt::ISODate);
            if (!dt.isValid()) return v;
            return teksWaktu(dt.date(), dt.time(), true, dt.time() != QTime(0, 0));
        }
        if (v.trimmed().isEmpty()) return QString();
        bool ok = false;
        const double d = v.trimmed().toDouble(&ok);
        if (!ok) return v;
        // For example, "0.1" with a plain style gives "0.1", while a date style turns the serial
        // into date text. A value that does not parse as a number is kept as written.
        return tanggal ? teksSerialTanggal(d, date1904) : teksAngka(d);
    }
};

int cariSheet(const QStringList& nama, const QString& dicari) {
    // An exact match wins. Otherwise the first case-insensitive match is taken, and -1 means none.
    int i = int(nama.indexOf(dicari));
    if (i >= 0) return i;
    for (int k = 0; k < nama.size(); ++k)
        if (nama[k].compare(dicari, Qt::CaseInsensitive) == 0) return k;
    return -1;
}

}  // namespace

QString teksAngka(double v) {
    if (!std::isfinite(v)) return QString();
    // Whole numbers below 9e18 are written as integers: 3.0 gives "3". 1e20 is whole but too large
    // for this branch, and goes to %g as "1e+20".
    if (v == std::floor(v) && std::fabs(v) < 9.0e18) return QString::number(qint64(v));
    const double a = std::fabs(v);
    if (a < 1e-20 || a >= 1e15) return QString::number(v, 'g', 15);
    // 15 significant digits written out in plain decimal form.
    const QString e = QString::number(a, 'e', 14);
    QString digit = e.section(QLatin1Char('e'), 0, 0).remove(QLatin1Char('.'));
    const int pangkat = e.section(QLatin1Char('e'), 1).toInt();
    while (digit.size() > 1 && digit.endsWith(QLatin1Char('0'))) digit.chop(1);
    QString bulat, pecahan;
    if (pangkat >= 0) {
        bulat = digit.left(pangkat + 1);
        while (bulat.size() < pangkat + 1) bulat += QLatin1Char('0');
        pecahan = digit.mid(pangkat + 1);
    } else {
        bulat = QStringLiteral("0");
        pecahan = QString(-pangkat - 1, QLatin1Char('0')) + digit;
    }
    QString s = pecahan.isEmpty() ? bulat : bulat + QLatin1Char('.') + pecahan;
    return v < 0 ? QLatin1Char('-') + s : s;
}

// ---------------------------------------------------------------- the writer

namespace {

constexpr int kBarisContoh = 1000;              // data rows the column widths are estimated from
constexpr qsizetype kPotongan = 256 * 1024;     // sheet XML goes to the compressor in pieces this big
constexpr int kTingkatSheet = Z_BEST_SPEED;     // the sheet is most of the work; its XML packs well anyway

QuaZipNewInfo infoBagian(const QString& nama, const QDateTime& waktu) {
    QuaZipNewInfo info(nama);
    // Every part gets the same timestamp, taken once by bukaPaket.
    info.dateTime = waktu;
    // rw-r--r--: unpacked by a zip tool, the parts can be read.
    info.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return info;
}

}  // namespace

struct PenulisXlsx::Isi {
    QString path, namaSheet;
    QSaveFile file;
    std::unique_ptr<QuaZip> zip;
    std::unique_ptr<QuaZipFile> sheet;
    Keluaran xml;             // sheet XML not yet handed to the zip
    QList<QByteArray> huruf;  // the letters of each column
    QList<int> panjang;       // the longest text of each column, for the widths
    qint64 baris = 0;         // rows added
    int barisData = 0;        // data rows seen for the widths
    bool mengalir = false;    // the head of the sheet is out: rows go straight to the zip
    bool selesai = false;
    bool gagal = false;
    QString galat;

    // Nothing is opened here. The QSaveFile is only bound to the path until bukaPaket runs.
    Isi(const QString& p, const QString& n) : path(p), namaSheet(n), file(p) {}

    // Only the first message is kept. Once gagal is set, tambahBaris and selesai refuse any
    // further work.
    bool salah(const QString& pesan) {
        if (!gagal) galat = pesan;
        gagal = true;
        return false;
    }
    bool salahFile(const QString& sebab = QString()) {
        return salah(sebab.isEmpty() ? QStringLiteral("File tidak dapat ditulis: %1").arg(path)
                                     : QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path, sebab));
    }

    // The file, the small parts and the opened sheet entry.
    bool bukaPaket() {
        // QSaveFile writes to a temporary file. The target path is replaced only by commit in
        // selesai.
        if (!file.open(QIODevice::WriteOnly)) return salahFile(file.errorString());
        zip = std::make_unique<QuaZip>(&file);
        zip->setAutoClose(false);  // the commit, not the zip, finishes the file
        if (!zip->open(QuaZip::mdCreate)) return salahFile();
        const QDateTime kini = QDateTime::currentDateTime();
        const QString rel = QLatin1String(kNsRel) + QLatin1Char('/');
        // The small parts go in first. The sheet entry is opened last and stays open so rows can
        // stream into it.
        const QList<QPair<QString, QByteArray>> bagian = {
            {QStringLiteral("[Content_Types].xml"), xmlContentTypes()},
            {QStringLiteral("_rels/.rels"),
             xmlRelasi({{rel + QLatin1String("officeDocument"), QStringLiteral("xl/workbook.xml")}})},
            {QStringLiteral("xl/workbook.xml"), xmlWorkbook(namaSheetSah(namaSheet))},
            {QStringLiteral("xl/_rels/workbook.xml.rels"),
             xmlRelasi({{rel + QLatin1String("worksheet"), QStringLiteral("worksheets/sheet1.xml")},
                        {rel + QLatin1String("styles"), QStringLiteral("styles.xml")}})},
            {QStringLiteral("xl/styles.xml"), xmlStyles()},
        };
        for (const auto& [nama, isi] : bagian) {
            QuaZipFile f(zip.get());
            if (!f.open(QIODevice::WriteOnly, infoBagian(nama, kini)) || f.write(isi) != isi.size()) return salahFile();
            f.close();
            if (f.getZipError() != ZIP_OK) return salahFile();
        }
        sheet = std::make_unique<QuaZipFile>(zip.get());
        if (!sheet->open(QIODevice::WriteOnly, infoBagian(QStringLiteral("xl/worksheets/sheet1.xml"), kini), nullptr,
                         0, Z_DEFLATED, kTingkatSheet))
            return salahFile();
        return true;
    }

    bool tulisKeZip(QByteArrayView v) {
        if (sheet->write(v.data(), v.size()) != v.size()) return salahFile();
        return true;
    }

    // Hands the XML gathered to the zip: when a piece is full, or all of it.
    bool kirim(bool semua) {
        // For example, with semua false and 100 KB gathered, nothing is written. At kPotongan or
        // more, everything gathered goes out in one write.
        if (xml.ukuran() == 0 || (!semua && xml.ukuran() < kPotongan)) return true;
        if (!tulisKeZip(xml.isi())) return false;
        xml.kosongkan();
        return true;
    }

    // The head of the sheet with the column widths, then the rows held back for them.
    bool mulaiMengalir() {
        // This runs once: either on the kBarisContoh-th data row or in selesai. From then on the
        // widths are fixed.
        if (!bukaPaket()) return false;
        QByteArray kepala;
        kepala.reserve(512 + panjang.size() * 80);
        kepala += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"";
        kepala += kNsMain;
        kepala += "\" xmlns:r=\"";
        kepala += kNsRel;
        kepala += "\"><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
                  "<sheetFormatPr defaultRowHeight=\"15\"/>";
        if (!panjang.isEmpty()) {
            kepala += "<cols>";
            for (int k = 0; k < panjang.size(); ++k) {
                const QByteArray n = QByteArray::number(k + 1);
                // Each column gets its own <col> entry, using the longest text measured from the
                // rows held back.
                kepala += "<col min=\"" + n + "\" max=\"" + n + "\" width=\"" +
                          QByteArray::number(lebarKolom(panjang[k]) + 0.7109375, 'f', 7) + "\" customWidth=\"1\"/>";
            }
            kepala += "</cols>";
        }
        kepala += "<sheetData>";
        if (!tulisKeZip(kepala)) return false;
        mengalir = true;
        // The rows held back in xml follow the head directly.
        return kirim(true);
    }
};

PenulisXlsx::PenulisXlsx(const QString& path, const QString& namaSheet)
    : d_(std::make_unique<Isi>(path, namaSheet)) {
    // A full piece plus a margin is reserved up front, so ordinary rows never grow the buffer.
    d_->xml.siapkan(kPotongan + 64 * 1024);
}

PenulisXlsx::~PenulisXlsx() {
    // Unfinished: whatever the zip still writes on closing goes nowhere, and no file is left.
    if (!d_->selesai) d_->file.cancelWriting();
}

QString PenulisXlsx::galat() const { return d_->galat; }

bool PenulisXlsx::tambahBaris(const QStringList& sel, Jenis jenis) {
    QVarLengthArray<QByteArray, 24> utf8;
    QVarLengthArray<QByteArrayView, 24> v;
    // All the UTF-8 copies are made first. Adding to utf8 may move its elements, which would leave
    // earlier views dangling.
    for (const QString& s : sel) utf8.append(s.toUtf8());
    for (const QByteArray& b : utf8) v.append(b);
    return tambahBaris(v.data(), v.size(), jenis);
}

bool PenulisXlsx::tambahBaris(const QByteArrayView* sel, qsizetype jumlah, Jenis jenis) {
    Isi& d = *d_;
    // After a failure or after selesai, calls are refused without a new message.
    if (d.gagal || d.selesai) return false;
    // The count is checked before the increment, so only row number kMaksBaris + 1 and later are
    // refused.
    if (d.baris >= kMaksBaris)
        return d.salah(QStringLiteral("Terlalu banyak baris untuk satu sheet Excel (paling banyak %1 baris).")
                           .arg(kMaksBaris));
    if (jumlah > kMaksKolom)
        return d.salah(QStringLiteral("Terlalu banyak kolom untuk Excel (%1).").arg(jumlah));
    const qint64 r = ++d.baris;
    while (d.huruf.size() < jumlah) d.huruf.append(kolomHuruf(int(d.huruf.size())));
    // Widths come only from rows written before streaming starts, and Keterangan rows never count.
    const bool hitungLebar = !d.mengalir && jenis != Jenis::Keterangan;
    if (hitungLebar && d.panjang.size() < jumlah) d.panjang.resize(jumlah, 0);

    // Upper bound of the row's XML: 32 bytes for the row tags, plus 96 bytes of cell markup and
    // seven times the text per cell. Two cells of 10 bytes give 32 + 2*(96+70) = 364.
    qsizetype paling = 32;
    for (qsizetype k = 0; k < jumlah; ++k) paling += 96 + kKaliEscape * sel[k].size();
    Keluaran& x = d.xml;
    x.siapkan(paling);

    char nomor[24];
    // A row number of at most kMaksBaris always fits in the 24 bytes.
    const auto [akhir, ec] = std::to_chars(nomor, nomor + sizeof nomor, r);
    const QByteArrayView teksNomor(nomor, akhir - nomor);
    x.tulis("<row r=\"");
    x.tulis(teksNomor);
    x.tulis("\">");
    const bool judul = jenis == Jenis::NamaKolom;
    for (qsizetype k = 0; k < jumlah; ++k) {
        const QByteArrayView v = sel[k];
        // The byte size is checked first because the UTF-16 length is never more than the UTF-8
        // byte count, so only long texts get counted.
        if (v.size() > kMaksTeks && panjangUtf16(v) > kMaksTeks)
            return d.salah(QStringLiteral("Isi sel baris %1 kolom %2 terlalu panjang untuk Excel.").arg(r).arg(k + 1));
        // Header texts count one character more, to make room for the bold font.
        if (hitungLebar) d.panjang[k] = std::max(d.panjang[k], panjangTeks(v) + (judul ? 1 : 0));
        // Empty data cells are left out. Empty header cells are still written with style 1, so the
        // fill runs along the whole header.
        if (v.isEmpty() && !judul) continue;
        x.tulis("<c r=\"");
        x.tulis(d.huruf[k]);
        x.tulis(teksNomor);
        if (judul) x.tulis("\" s=\"1\"");
        else x.tulis("\"");
        if (v.isEmpty()) {
            x.tulis("/>");
            continue;
        }
        // Always an inline string: a text such as "=1+1" or "007" stays that text.
        const char awal = v.front(), ujung = v.back();
        // Leading or trailing whitespace, or any line feed, needs xml:space="preserve" so that
        // readers keep it.
        const bool jaga = awal == ' ' || awal == '\t' || awal == '\n' || awal == '\r' || ujung == ' ' ||
                          ujung == '\t' || ujung == '\n' || ujung == '\r' || v.contains('\n');
        if (jaga) x.tulis(" t=\"inlineStr\"><is><t xml:space=\"preserve\">");
        else x.tulis(" t=\"inlineStr\"><is><t>");
        tulisTeksSel(x, v);
        x.tulis("</t></is></c>");
    }
    x.tulis("</row>");
    // The kBarisContoh-th data row opens the package and flushes everything held. After that, each
    // row hands full pieces to the zip.
    if (jenis == Jenis::Data && !d.mengalir && ++d.barisData >= kBarisContoh) return d.mulaiMengalir();
    return !d.mengalir || d.kirim(false);
}

bool PenulisXlsx::selesai() {
    Isi& d = *d_;
    // A second call returns the outcome of the first call.
    if (d.gagal || d.selesai) return !d.gagal;
    if (!d.mengalir && !d.mulaiMengalir()) return false;
    static const char akhir[] = "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
                                "header=\"0.3\" footer=\"0.3\"/></worksheet>";
    d.xml.siapkan(sizeof akhir);
    d.xml.tulis(akhir);
    if (!d.kirim(true)) return false;
    // The order matters. The sheet entry closes before the zip, and the zip before commit, because
    // setAutoClose(false) leaves the file open for commit to finish.
    d.sheet->close();
    if (d.sheet->getZipError() != ZIP_OK) return d.salahFile();
    d.zip->close();
    if (d.zip->getZipError() != ZIP_OK) return d.salahFile();
    if (!d.file.commit())
        return d.salah(QStringLiteral("File tidak dapat disimpan: %1 (%2)").arg(d.path, d.file.errorString()));
    d.selesai = true;
    return true;
}

bool tulisXlsx(const QString& path, const QString& namaSheet, const QStringList& header,
               const QList<QStringList>& baris, QString* galat) {
    // If any step fails, selesai is never reached, and the destructor cancels the file.
    PenulisXlsx w(path, namaSheet);
    bool ok = w.tambahBaris(header, PenulisXlsx::Jenis::NamaKolom);
    for (qsizetype i = 0; ok && i < baris.size(); ++i) ok = w.tambahBaris(baris[i]);
    if (ok) ok = w.selesai();
    if (!ok) setGalat(galat, w.galat());
    return ok;
}

// ---------------------------------------------------------------- the reader

struct Buku::Isi {
    Jenis jenis = Jenis::Xlsx;
    BukuXls xls;
    BukuXlsx xlsx;
    QStringList sheets;
};

Buku::Buku() = default;
Buku::~Buku() = default;
Buku::Buku(Buku&&) noexcept = default;
Buku& Buku::operator=(Buku&&) noexcept = default;

bool Buku::buka(const QString& path, QString* galat) {
    // The old workbook is dropped first, so a failed open leaves the object not open.
    d_.reset();
    auto isi = std::make_unique<Isi>();
    if (!kenaliJenis(path, &isi->jenis, galat)) return false;
    if (isi->jenis == Jenis::Xls) {
        if (!isi->xls.buka(path, galat)) return false;
        isi->sheets = isi->xls.sheets();
    } else {
        if (!isi->xlsx.buka(path, galat)) return false;
        isi->sheets = isi->xlsx.namaSheet();
    }
    // The state is kept only once the whole open has succeeded.
    d_ = std::move(isi);
    return true;
}

bool Buku::terbuka() const { return bool(d_); }

QStringList Buku::daftarSheet() const { return d_ ? d_->sheets : QStringList(); }

bool Buku::bacaSheet(const QString& namaSheet, Tabel* out, QString* galat) {
    // out is cleared before any check that can fail, so on failure it holds an empty table.
    if (!out) return false;
    *out = Tabel{};
    if (!d_) {
        setGalat(galat, QStringLiteral("Belum ada workbook yang terbuka."));
        return false;
    }
    const int i = cariSheet(d_->sheets, namaSheet);
    if (i < 0) {
        setGalat(galat, QStringLiteral("Sheet \"%1\" tidak ada di workbook.").arg(namaSheet));
        return false;
    }
    QList<QStringList> grid;
    // Both readers take the same index, because each reader's names list matches the index that
    // reader reads by.
    const bool ok = d_->jenis == Jenis::Xls ? d_->xls.baca(i, &grid, galat) : d_->xlsx.baca(i, &grid, galat);
    if (!ok) return false;
    keTabel(std::move(grid), out);
    return true;
}

QStringList daftarSheet(const QString& path, QString* galat) {
    Buku b;
    // On failure the list is empty and galat holds the reason.
    if (!b.buka(path, galat)) return {};
    return b.daftarSheet();
}

bool bacaSheet(const QString& path, const QString& namaSheet, Tabel* out, QString* galat) {
    if (!out) return false;
    *out = Tabel{};
    Buku b;
    return b.buka(path, galat) && b.bacaSheet(namaSheet, out, galat);
}

}  // namespace Sheet
