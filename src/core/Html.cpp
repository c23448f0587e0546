#include "core/Html.h"

#include <algorithm>
#include <cstring>

namespace {
// The entity written for a character that HTML would read as markup; null for the others.
const char* entitasHtml(char16_t c) {
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return nullptr;
    }
}
}  // namespace

QString escapeHtml(const QString& s) {
    // Most values hold nothing to escape: hand them back without copying.
    const auto khusus = [](QChar c) { return entitasHtml(c.unicode()) != nullptr; };
    if (std::none_of(s.cbegin(), s.cend(), khusus)) return s;
    QString out;
    out.reserve(s.size() + s.size() / 8);
    for (QChar c : s) {
        if (const char* e = entitasHtml(c.unicode())) out += QLatin1String(e);
        else out += c;
    }
    return out;
}

namespace {
// The longest entity is 6 bytes for one: room made up front lets the rows be copied in
// piece by piece without a check each (a report is millions of small pieces).
constexpr qsizetype kKaliEscape = 6;

char* salin(char* p, const char* s, size_t k) {
    std::memcpy(p, s, k);
    return p + k;
}

char* escapeKe(char* p, QByteArrayView s) {
    const char* awal = s.data();
    const char* const akhir = awal + s.size();
    for (const char* c = awal; c < akhir; ++c) {
        if (uchar(*c) > '>') continue;  // every special character is ASCII below '?'
        if (const char* e = entitasHtml(uchar(*c))) {
            p = salin(salin(p, awal, size_t(c - awal)), e, std::strlen(e));
            awal = c + 1;
        }
    }
    return salin(p, awal, size_t(akhir - awal));
}

// Makes room for `paling` bytes at the end of out, lets tulis fill it, keeps what it wrote.
template <typename F>
void tambahDengan(QByteArray& out, qsizetype paling, F tulis) {
    const qsizetype awal = out.size();
    out.resize(awal + paling);
    char* const mulai = out.data();
    out.resize(tulis(mulai + awal) - mulai);
}
}  // namespace

void tambahEscapeHtml(QByteArray& out, QByteArrayView s) {
    tambahDengan(out, kKaliEscape * s.size(), [s](char* p) { return escapeKe(p, s); });
}

void tambahBarisHTML(QByteArray& out, const QByteArrayView* sel, qsizetype jumlah) {
    const qsizetype n = std::min<qsizetype>(jumlah, 21);
    qsizetype paling = 32;
    for (qsizetype i = 0; i < n; ++i) paling += 16 + kKaliEscape * sel[i].size();
    tambahDengan(out, paling, [sel, n](char* p) {
        p = salin(p, "\r\n  <tr>", 8);
        for (qsizetype i = 0; i < n; ++i) {
            p = salin(p, "\r\n    <td>", 10);
            p = escapeKe(p, sel[i]);
            p = salin(p, "</td>", 5);
        }
        return salin(p, "\r\n  </tr>\r\n", 11);
    });
}
