#pragma once
// Amounts: stored as text, read by the leading-number rule, typed as whole numbers.
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace Angka {

// The number that the leading characters of a stored text form (blanks skipped, an optional
// sign, digits and one decimal point); 0 when there is none. "12abc" -> 12, "2.750" -> 2.75.
double nilai(const QString& teks);
// The same, rounded to a whole 64-bit number (half away from zero), worked in whole numbers
// so that it stays exact past 2^53 (the first decimal decides the rounding); saturates at the
// 64-bit limits. The UTF-8 form reads stored cells as they come from the file.
qint64 bulat(const QString& teks);
qint64 bulatUtf8(QByteArrayView teks);

// A typed amount: digits, optionally grouped in threes with "." or ","; a leading "-" only
// when bolehNegatif. Blanks around it are ignored. False for anything else or an empty box.
bool parseMasukan(const QString& teks, qint64* hasil, bool bolehNegatif = false);

// Plain digits for storage ("-" first when negative).
inline QString simpan(qint64 v) { return QString::number(v); }

// A whole amount with "." grouping in threes, as the lists and receipts show it.
QString kelompok(qint64 v);

}  // namespace Angka
