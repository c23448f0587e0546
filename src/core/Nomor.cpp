/*
 * Keeps numbering counters as rows of Pengaturan, and single values in files under the program's
 * ini folder. NomorNaik and NomorTurun pass a direction to the optional-returning langkah. That
 * langkah opens or joins a unit of work on the shared connection and hands it to the unit-level
 * langkah, which reads, steps and writes the row within that same unit.
 */
#include "core/Nomor.h"

#include "core/Angka.h"
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/Schema.h"
#include "core/TeksItem.h"
#include "core/UnitKerja.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlQuery>
#include <QVariant>
#include <limits>

namespace {

// Moves the counter inside the unit; *hasil takes the number it now holds.
bool langkah(Db::UnitKerja& unit, const QString& kunci, int arah, QString* hasil) {
    QSqlQuery q(unit.db());
    // ORDER BY rowid LIMIT 1: when several rows share the key, only the oldest one is read and
    // updated.
    q.prepare(QStringLiteral("SELECT rowid, Nilai01 FROM Pengaturan WHERE Kode = ? ORDER BY rowid LIMIT 1"));
    q.addBindValue(kunci);
    if (!unit.jalankan(q)) return false;  // table missing: no number

    const QString konteks = QStringLiteral("Nomor %1 tidak tersimpan").arg(kunci);
    if (!q.next()) {
        // The SELECT is finished before another statement runs on the same connection.
        q.finish();
        *hasil = QStringLiteral("1");
        QSqlQuery ins(unit.db());
        return unit.jalankanSatu(ins, QStringLiteral("INSERT INTO Pengaturan (Kode, Nilai01) VALUES (?, ?)"),
                                 {kunci, *hasil}, konteks);
    }

    const qint64 rowid = q.value(0).toLongLong();
    // A counter is never below 0, whatever an older copy of the program left in the row.
    qint64 v = qMax<qint64>(0, Angka::bulat(q.value(1).toString()));
    q.finish();
    // Raising stops at the largest qint64 instead of overflowing, and lowering from 0 stays at 0;
    // for example, 5 becomes 6 going up or 4 going down.
    if (arah > 0)
        v = v < std::numeric_limits<qint64>::max() ? v + 1 : v;
    else
        v = qMax<qint64>(0, v - 1);
    *hasil = QString::number(v);

    QSqlQuery upd(unit.db());
    return unit.jalankanSatu(upd, QStringLiteral("UPDATE Pengaturan SET Nilai01 = ? WHERE rowid = ?"), {*hasil, rowid},
                             konteks);
}

std::optional<QString> langkah(const QString& kunci, int arah, QString* galat) {
    QString hasil;
    // When the unit reports false, the caller gets nullopt with the cause in *galat, and any
    // number already put in hasil is dropped.
    if (!Db::dalamUnit(Db::koneksi(), [&](Db::UnitKerja& unit) { return langkah(unit, kunci, arah, &hasil); }, galat))
        return std::nullopt;
    return hasil;
}

QString pathIni(const QString& kunci) {
    return QDir(App::diFolderProgram(QStringLiteral("ini"))).filePath(kunci);
}

}  // namespace

std::optional<QString> NomorNaik(const QString& kunci, QString* galat) { return langkah(kunci, +1, galat); }
std::optional<QString> NomorTurun(const QString& kunci, QString* galat) { return langkah(kunci, -1, galat); }

void SimpanIni(const QString& kunci, const QString& nilai) {
    // The key becomes a file name: only plain names, so no key can reach outside ini/.
    if (!Schema::namaSah(kunci)) return;
    if (!QDir().mkpath(App::diFolderProgram(QStringLiteral("ini")))) return;
    // QSaveFile writes to a temporary file and replaces the old file only on commit, so a failed
    // write leaves the previous value in place.
    QSaveFile f(pathIni(kunci));
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write((nilai + QStringLiteral("\r\n")).toUtf8());
    f.commit();
}

QString BacaIni(const QString& kunci) {
    if (!Schema::namaSah(kunci)) return QString();
    return TeksItem::itemTerakhirFile(pathIni(kunci));
}

QString empatDigit(const QString& n) { return n.rightJustified(4, QLatin1Char('0')); }
