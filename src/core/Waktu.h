#pragma once
// Dates and times as the tables keep them: ISO text "yyyy-MM-dd HH:mm:ss", which sorts and
// compares as text in date order.
#include <QDateTime>
#include <QString>

namespace Waktu {

// The stored form of a date and time; empty for an invalid one.
QString simpan(const QDateTime& d);

}  // namespace Waktu
