#include "core/Workbook.h"

#include <QFileInfo>

namespace Workbook {

namespace {
// The open workbook is parsed once, when it opens: the sheet list and every sheet read later
// come from it, as the import window reads the sheet names and then a sheet.
struct Terbuka {
    Sheet::Buku buku;
    QString path;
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
    if (!t.buku.buka(path, &t.galat)) return BukanExcel;
    t.path = path;
    return 0;
}

QStringList daftarSheet() { return kini().buku.daftarSheet(); }

bool BukaSheet(const QString& namaSheet, Sheet::Tabel* out, QString* galat) {
    if (out) *out = Sheet::Tabel{};
    Terbuka& t = kini();
    if (!t.buku.terbuka()) {
        if (galat) *galat = QStringLiteral("Belum ada workbook yang terbuka.");
        return false;
    }
    if (!t.buku.daftarSheet().contains(namaSheet)) {
        if (galat) *galat = QStringLiteral("Sheet \"%1\" tidak ada di workbook.").arg(namaSheet);
        return false;
    }
    return t.buku.bacaSheet(namaSheet, out, galat);
}

QString lokasi() { return kini().buku.terbuka() ? kini().path : QString(); }

QString galatTerakhir() { return kini().galat; }

}  // namespace Workbook
