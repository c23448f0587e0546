#pragma once
// Dates and times as the tables keep them: ISO text "yyyy-MM-dd HH:mm:ss", which sorts and
// compares as text in date order.
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace Waktu {

// The stored form of a date and time; empty for an invalid one.
QString simpan(const QDateTime& d);
inline QString simpan(const QDate& d) { return simpan(QDateTime(d, QTime(0, 0))); }
// A stored text read back ("yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd"); invalid when neither.
QDateTime baca(const QString& simpan);
// A stored date as the lists and pages show it: "M/d/yyyy", with " h:mm:ss AP" only when it
// has a time of day; a text that is no stored date is shown as it is.
QString tampil(const QString& simpan);
// A date and time as the lists and pages show them (empty for an invalid one).
QString tampil(const QDateTime& d);

// tampil() of a stored text straight from UTF-8 into keluar (room for kPanjangTampil
// characters), without a QString: the list fills show their date cells through this. Returns
// the length written, or -1 when the text is not exactly "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss"
// of a real date and time (the caller then shows it through tampil()).
inline constexpr int kPanjangTampil = 24;
int tampilUtf8(QByteArrayView simpan, char* keluar);

}  // namespace Waktu
