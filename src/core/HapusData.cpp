#include "core/HapusData.h"

#include "core/Koneksi.h"
#include "core/Schema.h"
#include "platform/Messages.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

bool HapusData(QWidget* induk, const QString& tabel, const QString& nilai, int jumlahKolom,
               const QString& kolomKunci) {
    const QString crlf = QStringLiteral("\r\n");
    const QString kunci = kolomKunci.isEmpty() ? QStringLiteral("Kode") : kolomKunci;
    const bool namaBaik = Schema::namaSah(tabel) && Schema::namaSah(kunci);

    QString daftar;
    bool adaBaris = false;
    qint64 rowid = 0;
    if (namaBaik) {
        QSqlDatabase db = Db::koneksi();
        QSqlQuery q(db);
        // rowid first, then the table's own columns in their order.
        q.prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                      .arg(Schema::kutip(tabel), Schema::kutip(kunci)));
        q.addBindValue(nilai);
        if (db.isOpen() && q.exec() && q.next()) {
            adaBaris = true;
            rowid = q.value(0).toLongLong();
            const int kolom = q.record().count() - 1;
            const int n = qMin(qMin(jumlahKolom, 31), kolom);
            for (int i = 0; i < n; ++i) {
                if (i == 0) daftar = QStringLiteral("Apakah anda yakin akan menghapus data berikut:") + crlf + crlf;
                // Dates are stored as text and show as they stand.
                daftar += q.value(i + 1).toString() + crlf;
            }
        }
    }

    const QString teks = daftar + crlf + crlf + QStringLiteral("Jika yakin HAPUS silakan klik YES") + crlf + crlf;
    if (!Pesan::tanyaYaTidak(induk, teks, QStringLiteral("Hapus"))) return false;
    if (!adaBaris) return false;

    // The key is checked again so that a row that another copy of the program deleted in
    // the meantime (its rowid taken by a new row) is never hit.
    QSqlQuery del(Db::koneksi());
    del.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ? AND %2 = ?")
                    .arg(Schema::kutip(tabel), Schema::kutip(kunci)));
    del.addBindValue(rowid);
    del.addBindValue(nilai);
    return del.exec() && del.numRowsAffected() == 1;
}
