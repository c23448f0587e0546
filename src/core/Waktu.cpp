#include "core/Waktu.h"

namespace Waktu {

QString simpan(const QDateTime& d) {
    // A format string is read the same whatever the system locale is.
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

}  // namespace Waktu
