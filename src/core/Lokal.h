#pragma once
// The fixed locale every date and number goes through, and the Indonesian day and month names.
#include <QDateTime>
#include <QLocale>
#include <QString>

// English (United States): every date and number is formatted and parsed with this
// locale and an explicit format, whatever the system locale is.
QLocale localeTetap();

// "Senin, 05-02-2024 08:05" (day name, date, 24-hour time).
QString FormatTanggal(const QDateTime& d);
// "Senin,  05-02-2024" (two blanks after the comma, no time).
QString FormatTanggalPendek(const QDateTime& d);

// Indonesian month name of the number that the text's leading characters form (1..12);
// empty for anything else.
QString NamaBulan(const QString& n);
