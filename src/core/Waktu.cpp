/*
 * Converts dates between the stored text "yyyy-MM-dd HH:mm:ss" and the shown form "M/d/yyyy
 * h:mm:ss AP". The QString overload of tampil first tries tampilUtf8, which checks and formats the
 * bytes by hand without building a QDateTime. Only when that refuses the text does it fall back to
 * baca and tampil(QDateTime). Both paths leave out the time part when the time is midnight.
 */
#include "core/Waktu.h"

#include "core/Lokal.h"

namespace Waktu {

QString simpan(const QDateTime& d) {
    // A format string is read the same whatever the system locale is.
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QDateTime baca(const QString& s) {
    QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A text with only a date part is read as that day at 00:00, so it shows without a time.
    if (!d.isValid()) d = QDateTime(QDate::fromString(s, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return d;
}

QString tampil(const QString& s) {
    char buf[kPanjangTampil];
    const int n = tampilUtf8(QStringView(s).toUtf8(), buf);
    // fromLatin1 is enough, since tampilUtf8 writes only digits, '/', ':', spaces and the letters
    // A, P and M.
    if (n >= 0) return QString::fromLatin1(buf, n);
    const QDateTime d = baca(s);
    // A text in neither stored form is returned unchanged.
    return d.isValid() ? tampil(d) : s;
}

QString tampil(const QDateTime& d) {
    if (!d.isValid()) return QString();
    const QLocale l = localeTetap();
    QString t = l.toString(d.date(), QStringLiteral("M/d/yyyy"));
    if (d.time() != QTime(0, 0)) t += QLatin1Char(' ') + l.toString(d.time(), QStringLiteral("h:mm:ss AP"));
    return t;
}

namespace {

// The number the digits at p form; -1 when one of them is no digit.
int angka(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// Writes v's digits, padded on the left with zeros up to minDigit: v 5 with minDigit 2 writes
// "05".
char* tulis(char* o, int v, int minDigit) {
    char t[4];
    int n = 0;
    do {
        t[n++] = char('0' + v % 10);
        v /= 10;
    } while (v && n < 4);
    while (n < minDigit) t[n++] = '0';
    while (n) *o++ = t[--n];
    return o;
}

}  // namespace

int tampilUtf8(QByteArrayView s, char* keluar) {
    const qsizetype n = s.size();
    const char* p = s.data();
    // Length 10 is a date alone and 19 a date with time; anything else returns -1, so tampil falls
    // back to QDateTime.
    if ((n != 10 && n != 19) || p[4] != '-' || p[7] != '-') return -1;
    const int th = angka(p, 4), bl = angka(p + 5, 2), hr = angka(p + 8, 2);
    // angka gives -1 for a non-digit; QDate::isValid also refuses a month 13 or a day past the
    // month's end.
    if (th < 1 || bl < 0 || hr < 0 || !QDate::isValid(th, bl, hr)) return -1;
    int jam = 0, mnt = 0, dtk = 0;
    if (n == 19) {
        if (p[10] != ' ' || p[13] != ':' || p[16] != ':') return -1;
        jam = angka(p + 11, 2), mnt = angka(p + 14, 2), dtk = angka(p + 17, 2);
        if (jam < 0 || mnt < 0 || dtk < 0 || !QTime::isValid(jam, mnt, dtk)) return -1;
    }
    // "M/d/yyyy", then " h:mm:ss AM" only when the time is not midnight: as tampil(QDateTime).
    char* o = keluar;
    o = tulis(o, bl, 1);
    *o++ = '/';
    o = tulis(o, hr, 1);
    *o++ = '/';
    o = tulis(o, th, 4);
    if (jam || mnt || dtk) {
        *o++ = ' ';
        // Hour 0 and hour 12 both show as 12, and 13 shows as 1.
        o = tulis(o, jam % 12 == 0 ? 12 : jam % 12, 1);
        *o++ = ':';
        o = tulis(o, mnt, 2);
        *o++ = ':';
        o = tulis(o, dtk, 2);
        *o++ = ' ';
        *o++ = jam < 12 ? 'A' : 'P';
        *o++ = 'M';
    }
    return int(o - keluar);
}

}  // namespace Waktu
