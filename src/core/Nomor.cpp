#include "core/Nomor.h"

#include "core/Angka.h"
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/Schema.h"
#include "core/TeksItem.h"
#include "core/Transaksi.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlQuery>
#include <QVariant>
#include <limits>

namespace {

QString langkah(const QString& kunci, int arah) {
    const QString satu = QStringLiteral("1");
    QSqlDatabase db = Db::koneksi();
    if (!db.isOpen()) return satu;
    Db::Transaksi tx(db);
    if (!tx.aktif()) return satu;

    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT rowid, Nilai01 FROM Pengaturan WHERE Kode = ? ORDER BY rowid LIMIT 1"));
    q.addBindValue(kunci);
    if (!q.exec()) return satu;  // table missing: nothing stored

    if (!q.next()) {
        q.finish();
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("INSERT INTO Pengaturan (Kode, Nilai01) VALUES (?, ?)"));
        ins.addBindValue(kunci);
        ins.addBindValue(satu);
        if (ins.exec()) tx.commit();
        return satu;
    }

    const qint64 rowid = q.value(0).toLongLong();
    // A counter is never below 0, whatever an older copy of the program left in the row.
    qint64 v = qMax<qint64>(0, Angka::bulat(q.value(1).toString()));
    q.finish();
    if (arah > 0)
        v = v < std::numeric_limits<qint64>::max() ? v + 1 : v;
    else
        v = qMax<qint64>(0, v - 1);
    const QString hasil = QString::number(v);

    QSqlQuery upd(db);
    upd.prepare(QStringLiteral("UPDATE Pengaturan SET Nilai01 = ? WHERE rowid = ?"));
    upd.addBindValue(hasil);
    upd.addBindValue(rowid);
    if (upd.exec()) tx.commit();
    return hasil;
}

QString pathIni(const QString& kunci) {
    return QDir(App::diFolderProgram(QStringLiteral("ini"))).filePath(kunci);
}

}  // namespace

QString NomorNaik(const QString& kunci) { return langkah(kunci, +1); }
QString NomorTurun(const QString& kunci) { return langkah(kunci, -1); }

void SimpanIni(const QString& kunci, const QString& nilai) {
    // The key becomes a file name: only plain names, so no key can reach outside ini/.
    if (!Schema::namaSah(kunci)) return;
    if (!QDir().mkpath(App::diFolderProgram(QStringLiteral("ini")))) return;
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
