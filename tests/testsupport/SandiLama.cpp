/*
 * Turns a password into the form older databases stored: each character found in the cipher table
 * becomes that entry's code text, and any other character is copied unchanged.
 */
#include "testsupport/SandiLama.h"

#include "core/Cipher.h"

#include <algorithm>
#include <iterator>

namespace Uji {

QString Encrypt(const QString& teks) {
    QString out;
    out.reserve(teks.size() * 3);
    for (QChar c : teks) {
        const Cipher::Kode* k = std::find_if(std::begin(Cipher::kTabel), std::end(Cipher::kTabel),
                                             [c](const Cipher::Kode& k) { return k.huruf == c.unicode(); });
        out += k != std::end(Cipher::kTabel) ? QString::fromLatin1(k->kode) : QString(c);
    }
    return out;
}

}  // namespace Uji
