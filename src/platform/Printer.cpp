#include "platform/Printer.h"

#include "platform/Lingkungan.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <cmath>
#include <functional>

namespace Cetak {

namespace {

std::shared_ptr<Layer>& current() {
    static std::shared_ptr<Layer> l = std::make_shared<QtLayer>();
    return l;
}

QString angka(double v) { return QString::number(v, 'g', 10); }

QFont fontItem(const Item& it) {
    QFont f(it.font);
    f.setPointSizeF(it.ukuran);
    f.setBold(it.tebal);
    f.setUnderline(it.garisBawah);
    return f;
}

// The line rule, shared by the painting and the text form. `ukur` gives, for an item, the
// width of one column, the width of its text and the height of a line in its font.
struct Ukuran {
    double kolom, teks, tinggi;
};
struct Letak {
    int baris;  // 0-based line of the document
    double x;
};

// How long namaFileAman cuts a name, in UTF-8 bytes: far below what a file system takes in one
// name (255), leaving room for ".pdf" and for the folder within Windows' path limit.
constexpr qsizetype kPanjangNamaFile = 120;

// How many names of one entry's receipt are tried: far more than the entries whose numbers
// could ever share one safe name.
constexpr int kNamaTerbanyak = 1000;
// How much of a file is read to find its title: a receipt is a few dozen kilobytes, and a file
// beyond this is no receipt of ours.
constexpr qint64 kBacaTerbanyak = 16 * 1024 * 1024;

// A text string as a PDF file holds it (as the PDF writer writes a title): the UTF-16
// big-endian bytes after their byte order mark, each byte that would end the string or escape
// a character escaped, in parentheses.
QByteArray teksPdf(const QString& s) {
    QByteArray b("(\xfe\xff");
    for (const QChar c : s)
        for (const char x : {char(c.unicode() >> 8), char(c.unicode() & 0xff)}) {
            if (x == '(' || x == ')' || x == '\\') b += '\\';
            b += x;
        }
    return b + ')';
}

// A character no file name may hold, on Windows or Linux, or one that has no place in a name:
// control and format characters, line and paragraph separators.
bool dilarang(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return QStringView(u"/\\:*?\"<>|").contains(c);
    }
}

// A name of a device on Windows, which no file may take, with any extension: CON, PRN, AUX,
// NUL, COM0-9, LPT0-9.
bool namaPerangkat(const QString& nama) {
    const QString dasar = nama.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList tetap = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
    if (tetap.contains(dasar)) return true;
    return dasar.size() == 4 && (dasar.startsWith(QLatin1String("COM")) || dasar.startsWith(QLatin1String("LPT"))) &&
           dasar.at(3).isDigit() && dasar.at(3).unicode() < 128;
}

QList<Letak> tata(const Dokumen& dok, const std::function<Ukuran(const Item&)>& ukur) {
    QList<Letak> hasil;
    hasil.reserve(dok.size());
    int baris = 0;
    double x = 0;
    for (const Item& it : dok) {
        const Ukuran u = ukur(it);
        const double tujuan = std::max(0, it.kolom - 1) * u.kolom;
        if (x > tujuan + 1e-6) ++baris;
        x = tujuan;
        hasil.append({baris, x});
        x += u.teks;
    }
    return hasil;
}

}  // namespace

Layer& layer() { return *current(); }
void pasang(std::shared_ptr<Layer> l) { current() = l ? std::move(l) : std::make_shared<QtLayer>(); }

bool gambar(const Dokumen& dok, QPagedPaintDevice* perangkat) {
    QPainter p;
    if (!perangkat || !p.begin(perangkat)) return false;
    const QRectF area = QRectF(0, 0, p.device()->width(), p.device()->height());
    const QList<Letak> letak = tata(dok, [&](const Item& it) {
        const QFontMetricsF fm(fontItem(it), p.device());
        return Ukuran{fm.averageCharWidth(), fm.horizontalAdvance(it.teks), fm.lineSpacing()};
    });
    // Each line is as high as the tallest font on it (a line without text: the font that ended it).
    QList<double> tinggi;
    for (int i = 0; i < dok.size(); ++i) {
        const int b = letak[i].baris;
        while (tinggi.size() <= b) tinggi.append(0);
        const QFontMetricsF fm(fontItem(dok[i]), p.device());
        if (!dok[i].teks.isEmpty() || tinggi[b] == 0) tinggi[b] = std::max(tinggi[b], fm.lineSpacing());
    }
    double y = 0;
    int barisKini = 0;
    for (int i = 0; i < dok.size(); ++i) {
        while (barisKini < letak[i].baris) {
            y += tinggi[barisKini];
            ++barisKini;
            if (y + tinggi[barisKini] > area.height() && y > 0) {
                perangkat->newPage();
                y = 0;
            }
        }
        if (dok[i].teks.isEmpty()) continue;
        const QFont f = fontItem(dok[i]);
        p.setFont(f);
        const QFontMetricsF fm(f, p.device());
        p.drawText(QPointF(letak[i].x, y + fm.ascent()), dok[i].teks);
    }
    return p.end();
}

bool tulisPdf(const Dokumen& dok, const QString& path, const QString& judul, QString* galat) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (galat) *galat = QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(Platform::lingkungan().judulProgram);
        pdf.setTitle(judul);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        if (!gambar(dok, &pdf)) {
            if (galat) *galat = QStringLiteral("Dokumen tidak dapat digambar: %1").arg(path);
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        if (galat) *galat = QStringLiteral("File tidak dapat disimpan: %1 (%2)").arg(path, file.errorString());
        return false;
    }
    return true;
}

QStringList barisTeks(const Dokumen& dok) {
    const QList<Letak> letak = tata(dok, [](const Item& it) { return Ukuran{1, double(it.teks.size()), 1}; });
    QStringList baris;
    for (int i = 0; i < dok.size(); ++i) {
        while (baris.size() <= letak[i].baris) baris.append(QString());
        QString& b = baris[letak[i].baris];
        const int x = int(letak[i].x);
        if (b.size() < x) b += QString(x - b.size(), QLatin1Char(' '));
        b += dok[i].teks;
    }
    return baris;
}

QString namaFileAman(const QString& nama) {
    QString s;
    s.reserve(nama.size());
    for (qsizetype i = 0; i < nama.size(); ++i) {
        const QChar c = nama.at(i);
        if (c.isHighSurrogate() && i + 1 < nama.size() && nama.at(i + 1).isLowSurrogate()) {
            s += c;
            s += nama.at(++i);
        } else if (c.isSurrogate() || dilarang(c)) {
            s += QLatin1Char('_');  // a half of a pair has no spelling in a file name either
        } else if (c == QLatin1Char('.') && s.endsWith(QLatin1Char('.'))) {
            continue;  // a run of dots is one dot: no ".." anywhere
        } else {
            s += c;
        }
    }
    // Cut to the longest name, never between the halves of a pair.
    while (s.toUtf8().size() > kPanjangNamaFile) s.chop(s.size() >= 2 && s.back().isLowSurrogate() ? 2 : 1);
    // No hidden file and no "." or ".."; Windows drops trailing dots and blanks, so none stay
    // (and a trailing dot would make ".." before "pdf").
    auto tepi = [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); };
    qsizetype awal = 0;
    while (awal < s.size() && tepi(s.at(awal))) ++awal;
    qsizetype akhir = s.size();
    while (akhir > awal && tepi(s.at(akhir - 1))) --akhir;
    s = s.mid(awal, akhir - awal);
    if (s.isEmpty()) return QStringLiteral("Struk");
    if (namaPerangkat(s)) s.prepend(QLatin1Char('_'));
    return s;
}

QString folderPdf() { return Platform::diFolderProgram(QStringLiteral("struk")); }

QString judulPdf(const QString& jenis, const QString& nomor) { return jenis + QLatin1Char(' ') + nomor; }

QString pathPdf(const QString& jenis, const QString& nomor, int ke) {
    QString nama = namaFileAman(jenis) + QLatin1Char('-') + namaFileAman(nomor);
    if (ke > 1) nama += QLatin1Char('-') + QString::number(ke);
    return QDir(folderPdf()).filePath(nama + QStringLiteral(".pdf"));
}

bool pdfBerjudul(const QString& path, const QString& judul) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    const QByteArray isi = f.read(kBacaTerbanyak);
    return isi.startsWith("%PDF") && isi.contains("/Title " + teksPdf(judul));
}

QString pathPdfEntri(const QString& jenis, const QString& nomor) {
    const QString judul = judulPdf(jenis, nomor);
    for (int ke = 1; ke <= kNamaTerbanyak; ++ke) {
        const QString path = pathPdf(jenis, nomor, ke);
        const QFileInfo fi(path);
        // A link that leads nowhere is taken too: writing through it would leave the folder.
        if (!fi.exists() && !fi.isSymLink()) return path;
        if (pdfBerjudul(path, judul)) return path;
    }
    return {};
}

Hasil QtLayer::kirim(const Dokumen& dok, const QString& jenis, const QString& nomor) {
    using S = Hasil::Status;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(Platform::lingkungan().judulProgram);
        if (gambar(dok, &printer)) return {};
        return {S::Gagal, {}, QStringLiteral("Printer %1 tidak menerima dokumen.").arg(info.printerName())};
    }
    // No printer installed: the receipt becomes a PDF file of its own, named after its kind and
    // entry, in struk/ beside the program, and is shown in the viewer. A file shared by two
    // receipts would lose the first while its message still named it as kept: a journal row
    // carries the number of the deposit that posted it, and two numbers can have one safe name.
    const QString folder = folderPdf();
    if (!QDir().mkpath(folder)) return {S::Gagal, {}, QStringLiteral("Folder tidak dapat dibuat: %1").arg(folder)};
    Hasil h{S::Pdf, pathPdfEntri(jenis, nomor), {}};
    if (h.path.isEmpty())
        return {S::Gagal, {}, QStringLiteral("Tidak ada nama file yang bebas untuk struk %1 di %2").arg(nomor, folder)};
    if (!tulisPdf(dok, h.path, judulPdf(jenis, nomor), &h.galat)) return {S::Gagal, {}, h.galat};
    if (!Shell::layer().bukaFile(h.path)) h.status = S::PdfTidakTerbuka;
    return h;
}

void Printer::setNamaFont(const QString& nama) {
    m_font = nama;
    m_catatan << QStringLiteral("font ") + nama;
}

bool Printer::setUkuranFont(double pt) {
    if (!std::isfinite(pt) || pt <= 0 || pt > 1638) {
        m_catatan << QStringLiteral("ukuran %1 ditolak").arg(angka(pt));
        return false;
    }
    m_ukuran = pt;
    m_catatan << QStringLiteral("ukuran ") + angka(pt);
    return true;
}

void Printer::setTebal(bool ya) {
    m_tebal = ya;
    m_catatan << QStringLiteral("tebal %1").arg(ya ? 1 : 0);
}

void Printer::setGarisBawah(bool ya) {
    m_garisBawah = ya;
    m_catatan << QStringLiteral("garisbawah %1").arg(ya ? 1 : 0);
}

void Printer::item(int kolomTab, const QString& teks) {
    const int kolom = std::max(1, kolomTab);
    m_dok.append({m_font, m_ukuran, m_tebal, m_garisBawah, kolom, teks});
    m_catatan << QStringLiteral("item %1 %2").arg(kolom).arg(teks);
}

Hasil Printer::akhirDokumen(const QString& jenis, const QString& nomor) {
    m_catatan << QStringLiteral("akhir");
    if (m_dok.isEmpty()) return {};
    const Dokumen dok = std::exchange(m_dok, {});
    return layer().kirim(dok, jenis, nomor);
}

void Printer::reset() { *this = Printer{}; }

Printer& printer() {
    static Printer p;
    return p;
}

}  // namespace Cetak
