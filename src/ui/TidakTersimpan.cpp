/*
 * Builds the refused-save message: arg puts apa in %1 and sebab in %2, and perbaiki picks the
 * closing sentence.
 */
#include "ui/TidakTersimpan.h"

namespace Jendela {

QString pesanTidakTersimpan(const QString& apa, const QString& sebab, bool perbaiki) {
    return QStringLiteral("%1 tidak tersimpan:\n%2\n\nIsian tetap seperti yang diketik").arg(apa, sebab) +
           (perbaiki ? QStringLiteral("; perbaiki lalu simpan lagi.") : QStringLiteral("."));
}

}  // namespace Jendela
