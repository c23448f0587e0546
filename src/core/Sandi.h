#pragma once
// Password hashes (Argon2id through libsodium). A stored value that is not a hash is a
// legacy enciphered password (core/Cipher.h).
#include <QString>

namespace Sandi {
// The work a new hash costs. The program hashes at the interactive cost; a test run sets the
// lowest, as it stores many users and only checks that hashes match.
enum class Biaya { Interaktif, Terendah };
void aturBiaya(Biaya b);

// A new Argon2id hash string; empty on failure.
QString hash(const QString& password);
bool adalahHash(const QString& tersimpan);
// Checks a typed password against a stored value (hash or legacy cipher text).
bool cocok(const QString& password, const QString& tersimpan);
}  // namespace Sandi
