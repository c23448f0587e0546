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
// 64-bit limits, and then sets *lewat (a sum of such a figure would not be exact). The UTF-8
// form reads stored cells as they come from the file.
qint64 bulat(const QString& teks, bool* lewat = nullptr);
qint64 bulatUtf8(QByteArrayView teks, bool* lewat = nullptr);

// The largest typed amount, in either sign: eighteen digits, grouped or not. Nine of them
// still add up within 64 bits.
inline constexpr qint64 kBatasMasukan = 999'999'999'999'999'999LL;

// What a typed amount is: digits, optionally grouped in threes with "." or ",", an optional
// leading "-", blanks around it ignored; no more than kBatasMasukan either way.
enum class Masukan { Sah, BukanAngka, Negatif, TerlaluBesar };
Masukan bacaMasukan(const QString& teks, qint64* hasil, bool bolehNegatif = false);
// True only for Masukan::Sah; a leading "-" only when bolehNegatif. False for anything else or
// an empty box.
bool parseMasukan(const QString& teks, qint64* hasil, bool bolehNegatif = false);

// Plain digits for storage ("-" first when negative).
inline QString simpan(qint64 v) { return QString::number(v); }

// A whole amount with "." grouping in threes, as the lists and receipts show it.
QString kelompok(qint64 v);

}  // namespace Angka
