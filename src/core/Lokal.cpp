/*
 * Formats dates as an Indonesian day name followed by digits laid out with a fixed US English
 * locale, and turns a month number into its Indonesian name.
 */
#include "core/Lokal.h"

#include "core/Angka.h"

namespace {

QString namaHari(const QDate& d) {
    static const char* hari[] = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
    const int w = d.dayOfWeek();  // 1 = Monday
    // An invalid date gives dayOfWeek 0, so the range test returns an empty name instead of
    // reading before the array; a Wednesday (3) gives hari[2], "Rabu".
    return (w >= 1 && w <= 7) ? QLatin1String(hari[w - 1]) : QString();
}

}  // namespace

QLocale localeTetap() { return QLocale(QLocale::English, QLocale::UnitedStates); }

QString FormatTanggal(const QDateTime& d) {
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
    // Only exact values 1 to 12 match, so "3" gives "Maret", while 3.5 or 13 falls through to an
    // empty result.
    for (int k = 1; k <= 12; ++k)
        if (v == double(k)) return QLatin1String(bulan[k - 1]);
    return QString();
}
