#pragma once
// The window title: the Pengaturan row of kind "TitleBar" when its Nilai01 is longer than two
// characters, else Judul.ini in the current folder when it has at least five characters
// (each line counted with its CR LF), else the product title. CR LF pairs become one blank.
#include <QString>

namespace Judul {
QString dariDatabase();  // Nilai01 of the first "TitleBar" row, or empty
QString hitung();
}  // namespace Judul
