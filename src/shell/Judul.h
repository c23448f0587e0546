#pragma once
// The window title: the Pengaturan row of kind "TitleBar" when its Nilai01 is longer than two
// characters, else Judul.ini in the current folder when it has at least five characters
// (each line counted with its CR LF), else the product title. CR LF pairs become one blank.
#include <QString>

namespace Judul {
// Nilai01 of the first "TitleBar" row, or empty; *terbaca (when given) false when the row could
// not be read, with the database's cause in *galat.
QString dariDatabase(bool* terbaca = nullptr, QString* galat = nullptr);
// The title; a stored one that could not be read gives way to the file's or the product's, and
// *terbaca and *galat say so as dariDatabase does.
QString hitung(bool* terbaca = nullptr, QString* galat = nullptr);
}  // namespace Judul
