#pragma once
// The program's own character substitution for legacy stored passwords: each covered
// character becomes a fixed three-character code. New passwords are stored as hashes
// (core/Sandi.h); this cipher only reads what older databases hold.
#include <QString>
#include <QStringList>

namespace Cipher {
QString Encrypt(const QString& teks);
QString Decrypt(const QString& teks);
int ukuranTabel();
QStringList semuaKode();
}  // namespace Cipher
