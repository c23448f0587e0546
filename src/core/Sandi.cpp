/*
 * Hashes passwords in libsodium's Argon2id string form. A typed password is checked against such a
 * hash, or, for any other stored text, against the legacy cipher's decryption. The cost setting is
 * one process-wide value, read each time a hash is made.
 */
#include "core/Sandi.h"

#include "core/Cipher.h"

#include <sodium.h>

namespace Sandi {

namespace {
bool siap() {
    // As a function-local static, sodium_init runs only on the first call, and its result is kept
    // for every later one.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

Biaya& biaya() {
    static Biaya b = Biaya::Interaktif;
    return b;
}
}  // namespace

void aturBiaya(Biaya b) { biaya() = b; }

QString hash(const QString& password) {
    if (!siap()) return QString();
    const QByteArray p = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const bool rendah = biaya() == Biaya::Terendah;
    const unsigned long long ops = rendah ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = rendah ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, p.constData(), quint64(p.size()), ops, mem) != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool adalahHash(const QString& tersimpan) {
    return tersimpan.startsWith(QLatin1String("$argon2id$")) || tersimpan.startsWith(QLatin1String("$argon2i$"));
}

bool cocok(const QString& password, const QString& tersimpan) {
    if (adalahHash(tersimpan)) {
        if (!siap()) return false;
        const QByteArray h = tersimpan.toLatin1();
        const QByteArray p = password.toUtf8();
        return crypto_pwhash_str_verify(h.constData(), p.constData(), quint64(p.size())) == 0;
    }
    return Cipher::Decrypt(tersimpan) == password;
}

}  // namespace Sandi
