#include "platform/Printer.h"

#include "platform/Lingkungan.h"
#include "platform/Shell.h"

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

bool tulisPdf(const Dokumen& dok, const QString& path, QString* galat) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (galat) *galat = QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(Platform::lingkungan().judulProgram);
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

Hasil QtLayer::kirim(const Dokumen& dok) {
    using S = Hasil::Status;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(Platform::lingkungan().judulProgram);
        if (gambar(dok, &printer)) return {};
        return {S::Gagal, {}, QStringLiteral("Printer %1 tidak menerima dokumen.").arg(info.printerName())};
    }
    // No printer installed: the receipt becomes a PDF beside the program, shown in the viewer.
    Hasil h{S::Pdf, Platform::diFolderProgram(QStringLiteral("Cetak.pdf")), {}};
    if (!tulisPdf(dok, h.path, &h.galat)) return {S::Gagal, {}, h.galat};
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

Hasil Printer::akhirDokumen() {
    m_catatan << QStringLiteral("akhir");
    if (m_dok.isEmpty()) return {};
    const Dokumen dok = std::exchange(m_dok, {});
    return layer().kirim(dok);
}

void Printer::reset() { *this = Printer{}; }

Printer& printer() {
    static Printer p;
    return p;
}

}  // namespace Cetak
