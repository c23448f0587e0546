#pragma once
// Files beside the program: writing and reading text files, opening a file for the user.
#include <QString>

// Opens the file in the program associated with its type (through the shell layer); false
// when nothing opened it.
bool BukaFile(const QString& path);
// What the user reads when a file was written but no program opened it: where it lies.
QString teksFileTidakTerbuka(const QString& path);

// Writes the text and one CR LF as UTF-8, replacing the file in one step; false when the
// file could not be written (nothing is left behind then).
bool TulisFile(const QString& path, const QString& teks);

// The file's lines, each followed by CR LF. A line ends at CR LF or at a lone CR; a lone LF
// stays inside its line. Empty text and *ok = false when the file cannot be read.
QString BacaFile(const QString& path, bool* ok = nullptr);
