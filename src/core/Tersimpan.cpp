#include "core/Tersimpan.h"

#include "core/Schema.h"

#include <QVariant>

namespace Db {

namespace {

// hex() of a real is the hex of its text, which keeps 15 digits (0.1 + 0.2 and 0.3 alike); quote()
// writes a real so that it reads back as the same number.
QString bentuk(const QString& kolom) {
    const QString k = Schema::kutip(kolom);
    return QStringLiteral("CASE typeof(%1) WHEN 'real' THEN quote(%1) ELSE hex(%1) END").arg(k);
}

}  // namespace

QString pilihTersimpan(const QString& kolom) {
    return QStringLiteral("typeof(%1), %2").arg(Schema::kutip(kolom), bentuk(kolom));
}

Tersimpan bacaTersimpan(const QSqlQuery& q, int i) { return {q.value(i).toString(), q.value(i + 1).toString()}; }

QString syaratTersimpan(const QString& kolom) {
    return QStringLiteral("typeof(%1) = ? AND %2 = ?").arg(Schema::kutip(kolom), bentuk(kolom));
}

QVariantList nilaiTersimpan(const Tersimpan& t) { return {t.jenis, t.bentuk}; }

}  // namespace Db
