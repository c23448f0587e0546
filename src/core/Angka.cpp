#include "core/Angka.h"

#include <QRegularExpression>
#include <limits>

namespace Angka {

double nilai(const QString& teks) {
    QString s;
    s.reserve(teks.size());
    for (QChar c : teks)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            s += c;
    int i = 0;
    const int n = s.size();
    bool neg = false;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        neg = s[i] == QLatin1Char('-');
        ++i;
    }
    double v = 0;
    bool digit = false;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        v = v * 10 + (s[i].unicode() - '0');
        digit = true;
        ++i;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        double f = 0.1;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            v += f * (s[i].unicode() - '0');
            f /= 10;
            digit = true;
            ++i;
        }
    }
    if (!digit) return 0;
    return neg ? -v : v;
}

qint64 bulat(const QString& teks) { return bulatUtf8(teks.toUtf8()); }

qint64 bulatUtf8(QByteArrayView t) {
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto lewatiKosong = [&] {
        while (i < n && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    };
    auto angka = [&] { return i < n && t[i] >= '0' && t[i] <= '9'; };
    lewatiKosong();
    bool neg = false;
    if (i < n && (t[i] == '-' || t[i] == '+')) {
        neg = t[i] == '-';
        ++i;
    }
    constexpr quint64 kBatas = quint64(std::numeric_limits<qint64>::max()) + 1;
    quint64 v = 0;
    bool adaAngka = false;
    for (lewatiKosong(); angka(); ++i, lewatiKosong()) {
        adaAngka = true;
        v = v > kBatas / 10 ? kBatas : qMin(kBatas, v * 10 + quint64(t[i] - '0'));
    }
    if (i < n && t[i] == '.') {
        ++i;
        lewatiKosong();
        if (angka()) {
            adaAngka = true;
            if (t[i] >= '5' && v < kBatas) ++v;  // half away from zero
        }
    }
    if (!adaAngka) return 0;
    if (neg) return v >= kBatas ? std::numeric_limits<qint64>::min() : -qint64(v);
    return v >= kBatas ? std::numeric_limits<qint64>::max() : qint64(v);
}

bool parseMasukan(const QString& teks, qint64* hasil, bool bolehNegatif) {
    static const QRegularExpression polos(QStringLiteral("^-?[0-9]{1,18}$"));
    static const QRegularExpression titik(QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]{3})+$"));
    static const QRegularExpression koma(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})+$"));
    const QString t = teks.trimmed();
    if (!polos.match(t).hasMatch() && !titik.match(t).hasMatch() && !koma.match(t).hasMatch()) return false;
    if (t.startsWith(QLatin1Char('-')) && !bolehNegatif) return false;
    QString digits = t;
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    bool ok = false;
    const qint64 v = digits.toLongLong(&ok);
    if (!ok || digits.size() > 19) return false;
    if (hasil) *hasil = v;
    return true;
}

QString kelompok(qint64 v) {
    const bool neg = v < 0;
    QString d = QString::number(v);
    if (neg) d.remove(0, 1);
    QString out;
    const int n = d.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
        out += d[i];
    }
    return neg ? QLatin1Char('-') + out : out;
}

}  // namespace Angka
