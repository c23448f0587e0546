/*
 * Reverses the legacy substitution: a lookup built once maps each code to its character, and
 * Decrypt reads the text in three-character groups.
 */
#include "core/Cipher.h"

#include <QHash>

namespace Cipher {

namespace {

const QHash<QString, QChar>& keHuruf() {
    static const QHash<QString, QChar> h = [] {
        QHash<QString, QChar> m;
        for (const Kode& k : kTabel) m.insert(QString::fromLatin1(k.kode), QChar(k.huruf));
        return m;
    }();
    return h;
}
}  // namespace

QString Decrypt(const QString& teks) {
    QString out;
    const auto& m = keHuruf();
    for (int i = 0; i < teks.size(); i += 3) {
        const QString grup = teks.mid(i, 3);
        auto it = m.constFind(grup);
        // An unknown group, such as the two-character tail of a five-character text, is kept
        // unchanged.
        if (it != m.constEnd())
            out += *it;
        else
            out += grup;
    }
    return out;
}

}  // namespace Cipher
