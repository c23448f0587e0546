#pragma once
// Passwords as older databases stored them, through the legacy cipher's table (core/Cipher.h).
// The program only reads these; the tests write them to show they are still accepted.
#include <QString>

namespace Uji {

// Each character with a code becomes its three characters; any other is kept as it is.
QString Encrypt(const QString& teks);

}  // namespace Uji
