/*
 * Reads amounts held as text and writes them back. nilai and bulatUtf8 read stored cells by their
 * leading number, the second in whole numbers that saturate at the 64-bit limits. bacaMasukan
 * checks typed text against strict digit formats. kelompok groups a whole amount with dots for
 * display.
 */
#include "core/Angka.h"

#include <QRegularExpression>
#include <limits>

namespace Angka {

// Blanks are removed everywhere before reading, so "1 2" reads as 12. Only ASCII digits count, and
// a sign or point with no digit yields 0.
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

qint64 bulat(const QString& teks, bool* lewat) { return bulatUtf8(teks.toUtf8(), lewat); }

qint64 bulatUtf8(QByteArrayView t, bool* lewat) {
    if (lewat) *lewat = false;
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
    // 2^63, and one more standing for anything past it: -2^63 is exact, -2^63 - 1 is not.
    constexpr quint64 kBatas = quint64(std::numeric_limits<qint64>::max()) + 1;
    constexpr quint64 kLewat = kBatas + 1;
    quint64 v = 0;
    bool adaAngka = false;
    // Blanks between digits are skipped too. Past kBatas/10 another digit could leave 64 bits, so
    // v sticks at kLewat; below it, v*10+9 still fits.
    for (lewatiKosong(); angka(); ++i, lewatiKosong()) {
        adaAngka = true;
        v = v > kBatas / 10 ? kLewat : qMin(kLewat, v * 10 + quint64(t[i] - '0'));
    }
    // Only the first decimal digit is looked at: "2.5" -> 3, "-2.5" -> -3, "2.49" -> 2.
    if (i < n && t[i] == '.') {
        ++i;
        lewatiKosong();
        if (angka()) {
            adaAngka = true;
            if (t[i] >= '5' && v < kLewat) ++v;  // half away from zero
        }
    }
    if (!adaAngka) return 0;
    // A negative may reach exactly 2^63: "-9223372036854775808" gives the minimum with *lewat
    // false.
    if (lewat) *lewat = neg ? v > kBatas : v >= kBatas;
    if (neg) return v >= kBatas ? std::numeric_limits<qint64>::min() : -qint64(v);
    return v >= kBatas ? std::numeric_limits<qint64>::max() : qint64(v);
}

Masukan bacaMasukan(const QString& teks, qint64* hasil, bool bolehNegatif) {
    static const QRegularExpression polos(QStringLiteral("^-?[0-9]+$"));
    static const QRegularExpression titik(QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]{3})+$"));
    static const QRegularExpression koma(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})+$"));
    const QString t = teks.trimmed();
    // The format is checked before the sign, so "-x" is BukanAngka, not Negatif. "1.234" is a
    // grouping; "1.23" matches no pattern.
    if (!polos.match(t).hasMatch() && !titik.match(t).hasMatch() && !koma.match(t).hasMatch())
        return Masukan::BukanAngka;
    const bool neg = t.startsWith(QLatin1Char('-'));
    QString digits = t.mid(neg ? 1 : 0);
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    // Leading zeros are skipped but the last digit is kept, so "000" counts as one digit and reads
    // 0.
    qsizetype nol = 0;
    while (nol < digits.size() - 1 && digits[nol] == QLatin1Char('0')) ++nol;
    if (neg && !bolehNegatif) return Masukan::Negatif;
    // One limit, whether the digits came grouped or not: at most the eighteen of kBatasMasukan.
    if (digits.size() - nol > 18) return Masukan::TerlaluBesar;
    const qint64 v = digits.mid(nol).toLongLong();
    Q_ASSERT(v <= kBatasMasukan);
    if (hasil) *hasil = neg ? -v : v;
    return Masukan::Sah;
}

bool parseMasukan(const QString& teks, qint64* hasil, bool bolehNegatif) {
    return bacaMasukan(teks, hasil, bolehNegatif) == Masukan::Sah;
}

QString kelompok(qint64 v) {
    const bool neg = v < 0;
    QString d = QString::number(v);
    if (neg) d.remove(0, 1);
    QString out;
    const int n = d.size();
    // A dot goes before each digit that starts a group of three counted from the right: 1234567
    // gets dots before its second and fifth digits, "1.234.567".
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
        out += d[i];
    }
    return neg ? QLatin1Char('-') + out : out;
}

}  // namespace Angka
