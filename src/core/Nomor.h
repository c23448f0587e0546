#pragma once
// Numbering counters (rows of Pengaturan) and one-value files (ini/<key> beside the program).
#include <QString>
#include <optional>

// Raises the key's counter by one and returns the new number ("1" for a new key).
// The step is a unit of work (it joins the open one), so two copies of the program never
// draw the same number, and a step inside a save is rolled back with it. No number (and
// nothing stored) when the counter row cannot be read or written; *galat (when given) then
// holds the database's cause.
std::optional<QString> NomorNaik(const QString& kunci, QString* galat = nullptr);
// Lowers the key's counter by one, never below 0; a new key starts at "1" too.
std::optional<QString> NomorTurun(const QString& kunci, QString* galat = nullptr);

// Replaces the key's one-value file with the value (UTF-8, CR LF). A key that is not a
// plain name (letters, digits, underscore) is refused; failures are silent.
void SimpanIni(const QString& kunci, const QString& nilai);
// The last item of the key's one-value file, trimmed, without quotes; empty when none.
QString BacaIni(const QString& kunci);

// A counter number shown with at least four digits ("7" -> "0007"); longer ones stay whole.
QString empatDigit(const QString& n);
