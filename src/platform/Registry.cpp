/*
 * Keeps registry-style string values in an INI file beside the program through QSettings, and
 * rewrites the file only when some given value differs from what is stored.
 */
#include "platform/Registry.h"

#include "platform/Lingkungan.h"

#include <QSettings>

namespace Registry {

namespace {
// QSettings nests keys with "/"; a registry path separates them with "\".
QString namaPenuh(const QString& kunci, const QString& nama) {
    QString k = kunci;
    // For example, key "A\B" with name "c" becomes "A/B/c".
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return k + QLatin1Char('/') + nama;
}
}  // namespace

QString pathFile() { return Platform::diFolderProgram(QStringLiteral("registry.ini")); }

bool TulisRegistry(const QList<Nilai>& nilai) {
    QSettings ini(pathFile(), QSettings::IniFormat);
    bool berubah = false;
    for (const Nilai& n : nilai) {
        const QString k = namaPenuh(n.kunci, n.nama);
        const QVariant ada = ini.value(k);
        // A value already stored with the same text is skipped.
        if (ada.isValid() && ada.toString() == n.data) continue;
        ini.setValue(k, n.data);
        berubah = true;
    }
    // With nothing changed, the file is neither synced nor touched.
    if (!berubah) return true;
    ini.sync();
    return ini.status() == QSettings::NoError;
}

}  // namespace Registry
