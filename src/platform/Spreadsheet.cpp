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
#include <QXmlStreamWriter>
#include <QXmlStreamReader>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <freexl.h>

#include <cmath>

namespace Sheet {

namespace {

constexpr int kMaksBaris = 1048576;  // limits of the .xlsx format
constexpr int kMaksKolom = 16384;
constexpr int kMaksTeks = 32767;
constexpr qint64 kMaksBagianZip = 256LL * 1024 * 1024;

void setGalat(QString* galat, const QString& pesan) {
    if (galat) *galat = pesan;
}

// ---------------------------------------------------------------- writing

// Sheet names may not hold []:*?/\ and are at most 31 characters long.
QString namaSheetSah(const QString& nama) {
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

int panjangTeks(const QString& s) {
    if (!s.contains(QLatin1Char('\n'))) return int(s.size());
    int m = 0;
    for (const auto& baris : s.split(QLatin1Char('\n'))) m = std::max(m, int(baris.size()));
    return m;
}

QString kolomHuruf(int k) {
    QString h;
    for (++k; k > 0; k = (k - 1) / 26) h.prepend(QChar(u'A' + (k - 1) % 26));
    return h;
}

// XML 1.0 cannot carry most control characters; the format writes them as _xHHHH_, and a
// literal "_xHHHH_" in the text gets its underscore escaped so it reads back unchanged.
QString escapeSel(const QString& s) {
    static const QRegularExpression mirip(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    QString t = s;
    if (t.contains(QLatin1String("_x"))) t.replace(mirip, QStringLiteral("_x005F_\\1"));
    QString hasil;
    hasil.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            hasil += QStringLiteral("_x%1_").arg(QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0')));
        else
            hasil += c;
    }
    return hasil;
}

QString argb(const QColor& c) { return QStringLiteral("FF%1").arg(c.name().mid(1).toUpper()); }

const char* const kNsMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kNsRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kNsPkgRel = "http://schemas.openxmlformats.org/package/2006/relationships";

QByteArray xmlContentTypes() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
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
    w.writeEndDocument();
    return out;
}

// Style 0 is the default; style 1 is the header: bold, blue text on a Warna2 fill.
QByteArray xmlStyles() {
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
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    if (adaTanggal && adaJam)
        return us.toString(QDateTime(d, t), QStringLiteral("M/d/yyyy h:mm:ss AP"));
    if (adaTanggal) return us.toString(d, QStringLiteral("M/d/yyyy"));
    return us.toString(t, QStringLiteral("h:mm:ss AP"));
}

// A date serial number of the workbook as the text of a date (and time when it holds one).
QString teksSerialTanggal(double v, bool date1904) {
    if (!std::isfinite(v) || v < 0 || v > 2958466) return teksAngka(v);
    qint64 hari = qint64(std::floor(v));
    qint64 detik = qint64(std::llround((v - double(hari)) * 86400.0));
    if (detik >= 86400) {
        ++hari;
        detik = 0;
    }
    const QDate epoch = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const QTime jam = QTime(0, 0).addSecs(int(detik));
    if (hari == 0 && !date1904) return teksWaktu({}, jam, false, true);
    return teksWaktu(epoch.addDays(hari), jam, true, detik != 0);
}

// Fills a grid cell, growing rows and columns as needed.
void taruh(QList<QStringList>& grid, int r, int k, const QString& v) {
    if (v.isEmpty() || r < 0 || k < 0 || r >= kMaksBaris || k >= kMaksKolom) return;
    if (grid.size() <= r) grid.resize(r + 1);
    QStringList& row = grid[r];
    while (row.size() <= k) row.append(QString());
    row[k] = v;
}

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
        if (berprefiks == !at.qualifiedName().contains(QLatin1Char(':'))) continue;
        return at.value().toString();
    }
    return QString();
}

// Text of the <t> runs below the current element, leaving out phonetic runs.
QString teksRun(QXmlStreamReader& x) {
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
    int k = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        const int huruf = ref[i].toUpper().unicode() - 'A';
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
        const QString folderWb = wbPath.contains(QLatin1Char('/')) ? wbPath.section(QLatin1Char('/'), 0, -2) : QString();
        const QString relPath = (folderWb.isEmpty() ? QString() : folderWb + QLatin1Char('/')) +
                                QStringLiteral("_rels/") + wbPath.section(QLatin1Char('/'), -1) +
                                QStringLiteral(".rels");
        QHash<QString, Relasi> rels;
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
        const QByteArray data = isiBagian(sheets.at(indeks).second, &ada);
        if (!ada) {
            setGalat(galat, QStringLiteral("Sheet \"%1\" tidak ada di dalam file.").arg(sheets.at(indeks).first));
            return false;
        }
        const QStringList sst = sharedStrings();
        const QList<bool> xfTanggal = gayaTanggal();
        QXmlStreamReader x(data);
        int baris = -1, kolom = -1;
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement) continue;
            if (x.name() == QLatin1String("row")) {
                bool ok = false;
                const int r = atribut(x.attributes(), QLatin1String("r")).toInt(&ok);
                baris = ok && r > 0 ? r - 1 : baris + 1;
                kolom = -1;
            } else if (x.name() == QLatin1String("c")) {
                const auto a = x.attributes();
                int k = -1, r = -1;
                if (uraiRef(atribut(a, QLatin1String("r")), &k, &r)) {
                    kolom = k;
                    if (r >= 0) baris = r;
                } else {
                    ++kolom;
                }
                if (baris < 0) baris = 0;
                const QString t = atribut(a, QLatin1String("t"));
                const int gaya = atribut(a, QLatin1String("s")).toInt();
                QString v, inline_;
                while (!x.atEnd()) {
                    const auto tok = x.readNext();
                    if (tok == QXmlStreamReader::EndElement && x.name() == QLatin1String("c")) break;
                    if (tok != QXmlStreamReader::StartElement) continue;
                    if (x.name() == QLatin1String("v")) v = x.readElementText();
                    else if (x.name() == QLatin1String("is")) inline_ = teksRun(x);
                    else x.skipCurrentElement();
                }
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
            if (atribut(a, QLatin1String("TargetMode")) == QLatin1String("External")) continue;
            QString target = atribut(a, QLatin1String("Target"));
            if (target.startsWith(QLatin1Char('/'))) target = target.mid(1);
            else if (!folder.isEmpty()) target = folder + QLatin1Char('/') + target;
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
                hasil << (formatSendiri.contains(id) ? formatSendiri.value(id) : bawaan);
            }
        }
        return hasil;
    }

    QString nilaiSel(const QString& t, const QString& v, const QString& inline_, const QStringList& sst,
                     bool tanggal) const {
        if (t == QLatin1String("s")) {
            bool ok = false;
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
        return tanggal ? teksSerialTanggal(d, date1904) : teksAngka(d);
    }
};

int cariSheet(const QStringList& nama, const QString& dicari) {
    int i = int(nama.indexOf(dicari));
    if (i >= 0) return i;
    for (int k = 0; k < nama.size(); ++k)
        if (nama[k].compare(dicari, Qt::CaseInsensitive) == 0) return k;
    return -1;
}

}  // namespace

QString teksAngka(double v) {
    if (!std::isfinite(v)) return QString();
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

bool tulisXlsx(const QString& path, const QString& namaSheet, const QStringList& header,
               const QList<QStringList>& baris, QString* galat) {
    if (baris.size() + 1 > kMaksBaris) {
        setGalat(galat, QStringLiteral("Terlalu banyak baris untuk satu sheet Excel (%1).").arg(baris.size()));
        return false;
    }
    // The sheet and its shared strings, with the widest text of each column.
    QHash<QString, int> indeksTeks;
    QStringList teksUnik;
    qsizetype jumlahTeks = 0;
    QList<int> panjang;
    QByteArray sheet;
    {
        QXmlStreamWriter w(&sheet);
        w.writeStartDocument(QStringLiteral("1.0"), true);
        w.writeStartElement(QLatin1String("worksheet"));
        w.writeDefaultNamespace(QLatin1String(kNsMain));
        w.writeNamespace(QLatin1String(kNsRel), QLatin1String("r"));
        // Columns first: their widths must stand before the cells in the file.
        qsizetype lebar = header.size();
        for (const auto& b : baris) lebar = std::max(lebar, b.size());
        if (lebar > kMaksKolom) {
            setGalat(galat, QStringLiteral("Terlalu banyak kolom untuk Excel (%1).").arg(lebar));
            return false;
        }
        panjang.fill(0, lebar);
        for (int k = 0; k < header.size(); ++k) panjang[k] = panjangTeks(header[k]) + 1;
        for (const auto& b : baris)
            for (int k = 0; k < b.size(); ++k) panjang[k] = std::max(panjang[k], panjangTeks(b[k]));

        w.writeStartElement(QLatin1String("dimension"));
        w.writeAttribute(QLatin1String("ref"), lebar == 0 ? QStringLiteral("A1")
                                                          : QStringLiteral("A1:%1%2").arg(kolomHuruf(int(lebar) - 1)).arg(baris.size() + 1));
        w.writeEndElement();
        w.writeStartElement(QLatin1String("sheetViews"));
        w.writeEmptyElement(QLatin1String("sheetView"));
        w.writeAttribute(QLatin1String("tabSelected"), QLatin1String("1"));
        w.writeAttribute(QLatin1String("workbookViewId"), QLatin1String("0"));
        w.writeEndElement();
        w.writeEmptyElement(QLatin1String("sheetFormatPr"));
        w.writeAttribute(QLatin1String("defaultRowHeight"), QLatin1String("15"));
        if (lebar > 0) {
            w.writeStartElement(QLatin1String("cols"));
            for (int k = 0; k < lebar; ++k) {
                w.writeEmptyElement(QLatin1String("col"));
                w.writeAttribute(QLatin1String("min"), QString::number(k + 1));
                w.writeAttribute(QLatin1String("max"), QString::number(k + 1));
                w.writeAttribute(QLatin1String("width"), QString::number(lebarKolom(panjang[k]) + 0.7109375, 'f', 7));
                w.writeAttribute(QLatin1String("customWidth"), QLatin1String("1"));
            }
            w.writeEndElement();
        }
        w.writeStartElement(QLatin1String("sheetData"));
        auto tulisBaris = [&](int r, const QStringList& sel, bool judul) -> bool {
            w.writeStartElement(QLatin1String("row"));
            w.writeAttribute(QLatin1String("r"), QString::number(r + 1));
            for (int k = 0; k < sel.size(); ++k) {
                const QString& v = sel[k];
                if (v.size() > kMaksTeks) {
                    setGalat(galat, QStringLiteral("Isi sel baris %1 kolom %2 terlalu panjang untuk Excel.").arg(r + 1).arg(k + 1));
                    return false;
                }
                if (v.isEmpty() && !judul) continue;
                w.writeStartElement(QLatin1String("c"));
                w.writeAttribute(QLatin1String("r"), kolomHuruf(k) + QString::number(r + 1));
                if (judul) w.writeAttribute(QLatin1String("s"), QLatin1String("1"));
                if (!v.isEmpty()) {
                    // Always a shared string: a text such as "=1+1" or "007" stays that text.
                    w.writeAttribute(QLatin1String("t"), QLatin1String("s"));
                    auto it = indeksTeks.constFind(v);
                    int i;
                    if (it == indeksTeks.cend()) {
                        i = int(teksUnik.size());
                        indeksTeks.insert(v, i);
                        teksUnik << v;
                    } else {
                        i = *it;
                    }
                    ++jumlahTeks;
                    w.writeTextElement(QLatin1String("v"), QString::number(i));
                }
                w.writeEndElement();
            }
            w.writeEndElement();
            return true;
        };
        if (!tulisBaris(0, header, true)) return false;
        for (int r = 0; r < baris.size(); ++r)
            if (!tulisBaris(r + 1, baris[r], false)) return false;
        w.writeEndElement();  // sheetData
        w.writeEmptyElement(QLatin1String("pageMargins"));
        for (const auto& [n, v] : {std::pair{"left", "0.7"}, {"right", "0.7"}, {"top", "0.75"}, {"bottom", "0.75"},
                                   {"header", "0.3"}, {"footer", "0.3"}})
            w.writeAttribute(QLatin1String(n), QLatin1String(v));
        w.writeEndDocument();
    }
    QByteArray sst;
    {
        QXmlStreamWriter w(&sst);
        w.writeStartDocument(QStringLiteral("1.0"), true);
        w.writeStartElement(QLatin1String("sst"));
        w.writeDefaultNamespace(QLatin1String(kNsMain));
        w.writeAttribute(QLatin1String("count"), QString::number(jumlahTeks));
        w.writeAttribute(QLatin1String("uniqueCount"), QString::number(teksUnik.size()));
        for (const QString& t : teksUnik) {
            w.writeStartElement(QLatin1String("si"));
            w.writeStartElement(QLatin1String("t"));
            const QString isi = escapeSel(t);
            if (isi != isi.trimmed() || isi.contains(QLatin1Char('\n')))
                w.writeAttribute(QLatin1String("xml:space"), QLatin1String("preserve"));
            w.writeCharacters(isi);
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndDocument();
    }
    const QString rel = QLatin1String(kNsRel) + QLatin1Char('/');
    const QList<QPair<QString, QByteArray>> bagian = {
        {QStringLiteral("[Content_Types].xml"), xmlContentTypes()},
        {QStringLiteral("_rels/.rels"), xmlRelasi({{rel + QLatin1String("officeDocument"), QStringLiteral("xl/workbook.xml")}})},
        {QStringLiteral("xl/workbook.xml"), xmlWorkbook(namaSheetSah(namaSheet))},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         xmlRelasi({{rel + QLatin1String("worksheet"), QStringLiteral("worksheets/sheet1.xml")},
                    {rel + QLatin1String("styles"), QStringLiteral("styles.xml")},
                    {rel + QLatin1String("sharedStrings"), QStringLiteral("sharedStrings.xml")}})},
        {QStringLiteral("xl/styles.xml"), xmlStyles()},
        {QStringLiteral("xl/sharedStrings.xml"), sst},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheet},
    };

    // QSaveFile writes beside the target and renames over it only after everything is in.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setGalat(galat, QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path, file.errorString()));
        return false;
    }
    {
        QuaZip zip(&file);
        zip.setAutoClose(false);  // the commit below, not the zip, finishes the file
        if (!zip.open(QuaZip::mdCreate)) {
            setGalat(galat, QStringLiteral("File tidak dapat ditulis: %1").arg(path));
            file.cancelWriting();
            return false;
        }
        const QDateTime kini = QDateTime::currentDateTime();
        for (const auto& [nama, isi] : bagian) {
            QuaZipFile f(&zip);
            QuaZipNewInfo info(nama);
            info.dateTime = kini;
            if (!f.open(QIODevice::WriteOnly, info) || f.write(isi) != isi.size()) {
                setGalat(galat, QStringLiteral("File tidak dapat ditulis: %1").arg(path));
                file.cancelWriting();
                return false;
            }
            f.close();
            if (f.getZipError() != ZIP_OK) {
                setGalat(galat, QStringLiteral("File tidak dapat ditulis: %1").arg(path));
                file.cancelWriting();
                return false;
            }
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK) {
            setGalat(galat, QStringLiteral("File tidak dapat ditulis: %1").arg(path));
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        setGalat(galat, QStringLiteral("File tidak dapat disimpan: %1 (%2)").arg(path, file.errorString()));
        return false;
    }
    return true;
}

QStringList daftarSheet(const QString& path, QString* galat) {
    Jenis jenis;
    if (!kenaliJenis(path, &jenis, galat)) return {};
    if (jenis == Jenis::Xls) {
        BukuXls b;
        if (!b.buka(path, galat)) return {};
        return b.sheets();
    }
    BukuXlsx b;
    if (!b.buka(path, galat)) return {};
    return b.namaSheet();
}

bool bacaSheet(const QString& path, const QString& namaSheet, Tabel* out, QString* galat) {
    if (!out) return false;
    *out = Tabel{};
    Jenis jenis;
    if (!kenaliJenis(path, &jenis, galat)) return false;
    QList<QStringList> grid;
    if (jenis == Jenis::Xls) {
        BukuXls b;
        if (!b.buka(path, galat)) return false;
        const int i = cariSheet(b.sheets(), namaSheet);
        if (i < 0) {
            setGalat(galat, QStringLiteral("Sheet \"%1\" tidak ada di workbook.").arg(namaSheet));
            return false;
        }
        if (!b.baca(i, &grid, galat)) return false;
    } else {
        BukuXlsx b;
        if (!b.buka(path, galat)) return false;
        const int i = cariSheet(b.namaSheet(), namaSheet);
        if (i < 0) {
            setGalat(galat, QStringLiteral("Sheet \"%1\" tidak ada di workbook.").arg(namaSheet));
            return false;
        }
        if (!b.baca(i, &grid, galat)) return false;
    }
    keTabel(std::move(grid), out);
    return true;
}

}  // namespace Sheet
