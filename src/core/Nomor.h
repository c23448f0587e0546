#pragma once
// Numbering counters (rows of Pengaturan) and one-value files (ini/<key> beside the program).
#include <QString>

// Raises the key's counter by one and returns the new number ("1" for a new key).
// One transaction reads and writes the counter row, so two copies of the program never
// draw the same number. "1" and nothing stored when the database cannot be reached.
QString NomorNaik(const QString& kunci);
// Lowers the key's counter by one, never below 0; a new key starts at "1" too.
QString NomorTurun(const QString& kunci);

// Replaces the key's one-value file with the value (UTF-8, CR LF). A key that is not a
// plain name (letters, digits, underscore) is refused; failures are silent.
void SimpanIni(const QString& kunci, const QString& nilai);
// The last item of the key's one-value file, trimmed, without quotes; empty when none.
QString BacaIni(const QString& kunci);

// A counter number shown with at least four digits ("7" -> "0007"); longer ones stay whole.
QString empatDigit(const QString& n);
