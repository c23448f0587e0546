#include "core/HapusData.h"

#include "core/Koneksi.h"
#include "core/Schema.h"
#include "platform/Messages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

bool HapusData(QWidget* induk, const QString& tabel, const QString& nilai, int jumlahKolom,
               const QString& kolomKunci) {
    return hapusData(induk, tabel, nilai, jumlahKolom, kolomKunci) == HasilHapus::Dihapus;
}

HasilHapus hapusData(QWidget* induk, const QString& tabel, const QString& nilai, int jumlahKolom,
                     const QString& kolomKunci, QString* galat) {
    const QString crlf = QStringLiteral("\r\n");
    const QString kunci = kolomKunci.isEmpty() ? QStringLiteral("Kode") : kolomKunci;
    const bool namaBaik = Schema::namaSah(tabel) && Schema::namaSah(kunci);

    QString daftar;
    bool adaBaris = false;
    QString gagalBaca = namaBaik ? QString() : QStringLiteral("nama tabel tidak sah");
    qint64 rowid = 0;
    if (namaBaik) {
        QSqlDatabase db = Db::koneksi();
        QSqlQuery q(db);
        // rowid first, then the table's own columns in their order.
        q.prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                      .arg(Schema::kutip(tabel), Schema::kutip(kunci)));
        q.addBindValue(nilai);
        const bool terbaca = db.isOpen() && q.exec();
        if (!terbaca) gagalBaca = db.isOpen() ? q.lastError().text() : QStringLiteral("database tidak terbuka");
        if (terbaca && q.next()) {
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
    if (!Pesan::tanyaYaTidak(induk, teks, QStringLiteral("Hapus"))) return HasilHapus::Batal;
    if (!adaBaris) {
        if (gagalBaca.isEmpty()) return HasilHapus::TidakAda;
        if (galat) *galat = gagalBaca;
        return HasilHapus::Gagal;
    }

    // The key is checked again so that a row that another copy of the program deleted in
    // the meantime (its rowid taken by a new row) is never hit.
    QSqlQuery del(Db::koneksi());
    del.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ? AND %2 = ?")
                    .arg(Schema::kutip(tabel), Schema::kutip(kunci)));
    del.addBindValue(rowid);
    del.addBindValue(nilai);
    if (!del.exec()) {
        if (galat) *galat = del.lastError().text();
        return HasilHapus::Gagal;
    }
    if (del.numRowsAffected() == 1) return HasilHapus::Dihapus;
    // Nothing deleted: gone meanwhile, or the database passed over the delete.
    QSqlQuery masih(Db::koneksi());
    masih.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ? AND %2 = ?").arg(Schema::kutip(tabel), Schema::kutip(kunci)));
    masih.addBindValue(rowid);
    masih.addBindValue(nilai);
    if (masih.exec() && !masih.next()) return HasilHapus::TidakAda;
    if (galat) *galat = QStringLiteral("database tidak menghapus baris itu");
    return HasilHapus::Gagal;
}
