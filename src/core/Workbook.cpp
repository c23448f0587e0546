#include "core/Workbook.h"

#include <QFileInfo>

namespace Workbook {

namespace {
struct Terbuka {
    bool buka = false;
    QString path;
    QStringList sheets;
    QString galat;
};

Terbuka& kini() {
    static Terbuka t;
    return t;
}
}  // namespace

int BukaExcel(const QString& path) {
    Terbuka& t = kini();
    t = Terbuka{};
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile() || !fi.isReadable()) {
        t.galat = QStringLiteral("File tidak ditemukan: %1").arg(path);
        return TidakAda;
    }
    QString galat;
    QStringList sheets = Sheet::daftarSheet(path, &galat);
    if (!galat.isEmpty()) {
        t.galat = galat;
        return BukanExcel;
    }
    t.buka = true;
    t.path = path;
    t.sheets = std::move(sheets);
    return 0;
}

QStringList daftarSheet() { return kini().buka ? kini().sheets : QStringList(); }

bool BukaSheet(const QString& namaSheet, Sheet::Tabel* out, QString* galat) {
    if (out) *out = Sheet::Tabel{};
    const Terbuka& t = kini();
    if (!t.buka) {
        if (galat) *galat = QStringLiteral("Belum ada workbook yang terbuka.");
        return false;
    }
    if (!t.sheets.contains(namaSheet)) {
        if (galat) *galat = QStringLiteral("Sheet \"%1\" tidak ada di workbook.").arg(namaSheet);
        return false;
    }
    return Sheet::bacaSheet(t.path, namaSheet, out, galat);
}

QString lokasi() { return kini().buka ? kini().path : QString(); }

QString galatTerakhir() { return kini().galat; }

}  // namespace Workbook
