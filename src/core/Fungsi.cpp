/*
 * Implements the shared helpers: atomic UTF-8 file writes and CR-based line reading, Indonesian
 * day and month names over a fixed English (US) locale, right-aligned amounts, and HTML escaping
 * and rows. The date formatters share namaHari and localeTetap, and BarisHTML passes every cell
 * through escapeHtml.
 */
#include "core/Fungsi.h"

#include <algorithm>

#include "core/Angka.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString namaHari(const QDate& d) {
    static const char* hari[] = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
    const int w = d.dayOfWeek();  // 1 = Monday
    // dayOfWeek gives 1 for Monday to 7 for Sunday, so a Monday reads hari[0], "Senin"; an invalid
    // date gives 0 and thus an empty name.
    return (w >= 1 && w <= 7) ? QLatin1String(hari[w - 1]) : QString();
}
}  // namespace

QLocale localeTetap() { return QLocale(QLocale::English, QLocale::UnitedStates); }

bool BukaFile(const QString& path) { return Shell::layer().bukaFile(path); }

QString teksFileTidakTerbuka(const QString& path) {
    return QStringLiteral("File sudah disimpan di:\n%1\n\nTidak ada program yang dapat membukanya di komputer ini; "
                          "bukalah file itu dari foldernya.")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

bool TulisFile(const QString& path, const QString& teks) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The line end is added before encoding, so "abc" is written as five bytes: a, b, c, CR, LF.
    const QByteArray data = (teks + kCrLf).toUtf8();
    if (f.write(data) != data.size()) {
        // A short write discards the temporary file, leaving any existing file at path as it was.
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString BacaFile(const QString& path, bool* ok) {
    if (ok) *ok = false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) return QString();
    // UTF-8 (a byte-order mark is dropped); a file from an older copy of the program in a
    // single-byte code page is read as Latin-1 rather than turned into replacement marks.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString isi = utf8(data);
    if (utf8.hasError()) isi = QString::fromLatin1(data);

    QString out;
    out.reserve(isi.size() + 16);
    const int n = isi.size();
    int i = 0;
    // Example: a CR LF b CR c LF d gives "a" CR LF, "b" CR LF and "c" LF "d" CR LF; a text ending
    // in CR LF gains no empty last line, and an empty file gives empty text with *ok true.
    while (i < n) {
        int j = i;
        while (j < n && isi[j] != QLatin1Char('\r')) ++j;
        out += QStringView(isi).mid(i, j - i);
        out += kCrLf;
        if (j < n) {
            ++j;  // the CR
            if (j < n && isi[j] == QLatin1Char('\n')) ++j;
        }
        i = j;
    }
    if (ok) *ok = true;
    return out;
}

QString FormatTanggal(const QDateTime& d) {
    // Both formatters return empty text for an invalid date-time; the fixed locale keeps digits
    // and separators the same on every system.
    if (!d.isValid()) return QString();
    return namaHari(d.date()) + QStringLiteral(", ") +
           localeTetap().toString(d, QStringLiteral("dd-MM-yyyy HH:mm"));
}

QString FormatTanggalPendek(const QDateTime& d) {
    if (!d.isValid()) return QString();
    return namaHari(d.date()) + QStringLiteral(",  ") +
           localeTetap().toString(d.date(), QStringLiteral("dd-MM-yyyy"));
}

QString NamaBulan(const QString& n) {
    static const char* bulan[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                  "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    const double v = Angka::nilai(n);
    // Equality with a whole number is required, so a value such as 2.5 or 13 gives no name.
    for (int k = 1; k <= 12; ++k)
        if (v == double(k)) return QLatin1String(bulan[k - 1]);
    return QString();
}

QString UangRataKanan(const QString& x) {
    // The false argument stops rightJustified from cutting a text longer than ten characters.
    return Angka::kelompok(Angka::bulat(x)).rightJustified(10, QLatin1Char(' '), false);
}

QString escapeHtml(const QString& s) {
    // Most values hold nothing to escape: hand them back without copying.
    const auto khusus = [](QChar c) {
        const char16_t u = c.unicode();
        return u == '&' || u == '<' || u == '>' || u == '"' || u == '\'';
    };
    if (std::none_of(s.cbegin(), s.cend(), khusus)) return s;
    QString out;
    // Room for an eighth more characters, since each escaped character grows by three to five.
    out.reserve(s.size() + s.size() / 8);
    for (QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString BarisHTML(const QStringList& sel) {
    QString out = kCrLf + QStringLiteral("  <tr>");
    // At most 21 cells: values beyond the 21st are dropped.
    const int n = qMin<int>(sel.size(), 21);
    for (int i = 0; i < n; ++i)
        out += kCrLf + QStringLiteral("    <td>") + escapeHtml(sel[i]) + QStringLiteral("</td>");
    out += kCrLf + QStringLiteral("  </tr>") + kCrLf;
    return out;
}
