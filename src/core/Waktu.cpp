#include "core/Waktu.h"

#include "core/Fungsi.h"

namespace Waktu {

QString simpan(const QDateTime& d) {
    // A format string is read the same whatever the system locale is.
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QDateTime baca(const QString& s) {
    QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid()) d = QDateTime(QDate::fromString(s, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return d;
}

QString tampil(const QString& s) {
    const QDateTime d = baca(s);
    return d.isValid() ? tampil(d) : s;
}

QString tampil(const QDateTime& d) {
    if (!d.isValid()) return QString();
    const QLocale l = localeTetap();
    QString t = l.toString(d.date(), QStringLiteral("M/d/yyyy"));
    if (d.time() != QTime(0, 0)) t += QLatin1Char(' ') + l.toString(d.time(), QStringLiteral("h:mm:ss AP"));
    return t;
}

}  // namespace Waktu
