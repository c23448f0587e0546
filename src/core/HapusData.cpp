#include "core/HapusData.h"

#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/Schema.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "platform/Messages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

const QString kJudul = QStringLiteral("Hapus");

HasilHapus tidakAda(QWidget* induk, const QString& tabel, const QString& nilai) {
    Pesan::peringatan(induk,
                      QStringLiteral("Data %1 sudah tidak ada di tabel %2; mungkin sudah dihapus oleh pengguna lain.")
                          .arg(nilai, tabel),
                      kJudul);
    return {StatusHapus::TidakAda, QString()};
}

HasilHapus gagal(QWidget* induk, const QString& nilai, const QString& sebab) {
    Pesan::galat(induk, QStringLiteral("Data %1 tidak dapat dihapus.\n\n").arg(nilai) + Db::pesanGalat(sebab), kJudul);
    return {StatusHapus::Gagal, sebab};
}

HasilHapus ditolak(QWidget* induk, const QString& nilai, const QString& alasan) {
    Pesan::peringatan(induk, QStringLiteral("Data %1 tidak dapat dihapus.\n\n").arg(nilai) + alasan, kJudul);
    return {StatusHapus::Ditolak, alasan};
}

// The row as the question lists it.
struct BarisHapus {
    bool terbaca = false;  // the read went through
    bool ada = false;      // and found the row
    QString galat;
    qint64 rowid = 0;
    QString daftar;  // the heading and the listed values, each line ended
    QString tetap;   // why the caller's condition keeps the row; empty when it may go
};

BarisHapus bacaBaris(const QSqlDatabase& db, const QString& tabel, const QString& kunci, const QString& nilai,
                     int jumlahKolom, const SyaratHapus& syarat) {
    const QString crlf = QStringLiteral("\r\n");
    BarisHapus b;
    // A file another copy holds is waited for with the window answering. The read ends here,
    // before the question is asked: a box that stands never keeps the file from other copies.
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    // rowid first, then the table's own columns in their order.
    q.prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                  .arg(Schema::kutip(tabel), Schema::kutip(kunci)));
    q.addBindValue(nilai);
    if (!q.exec()) {
        b.galat = Db::teksGalat(q.lastError());
        return b;
    }
    b.terbaca = true;
    if (!q.next()) return b;
    b.ada = true;
    b.rowid = q.value(0).toLongLong();
    const int kolom = q.record().count() - 1;
    const int n = qMin(qMin(jumlahKolom, 31), kolom);
    for (int i = 0; i < n; ++i) {
        if (i == 0) b.daftar = QStringLiteral("Apakah anda yakin akan menghapus data berikut:") + crlf + crlf;
        // Dates are stored as text and show as they stand.
        b.daftar += q.value(i + 1).toString() + crlf;
    }
    q.finish();
    // Under the same wait as the row: one busy time for the whole look before the question.
    if (syarat) {
        b.tetap = syarat(db, nilai, &b.galat);
        b.terbaca = b.galat.isEmpty();
    }
    return b;
}

}  // namespace

HasilHapus HapusData(QWidget* induk, const QString& tabel, const QString& nilai, int jumlahKolom,
                     const QString& kolomKunci, const SyaratHapus& syarat) {
    const QString crlf = QStringLiteral("\r\n");
    const QString kunci = kolomKunci.isEmpty() ? QStringLiteral("Kode") : kolomKunci;
    if (!Schema::namaSah(tabel) || !Schema::namaSah(kunci))
        return gagal(induk, nilai, QStringLiteral("Nama tabel atau kolom tidak sah: %1.%2").arg(tabel, kunci));

    QSqlDatabase db = Db::koneksi();
    if (!db.isOpen()) return gagal(induk, nilai, QStringLiteral("Database tidak terbuka"));
    const BarisHapus b = bacaBaris(db, tabel, kunci, nilai, jumlahKolom, syarat);
    if (!b.terbaca) return gagal(induk, nilai, b.galat);
    if (!b.ada) return tidakAda(induk, tabel, nilai);
    if (!b.tetap.isEmpty()) return ditolak(induk, nilai, b.tetap);

    const QString teks = b.daftar + crlf + crlf + QStringLiteral("Jika yakin HAPUS silakan klik YES") + crlf + crlf;
    if (!Pesan::tanyaYaTidak(induk, teks, kJudul)) return {StatusHapus::Batal, QString()};

    bool kena = false;
    QString tetap;
    QString galat;
    const bool ok = Db::dalamUnit(
        db,
        [&](Db::UnitKerja& unit) {
            // Checked again under the write lock: what another copy stored while the question
            // stood is seen here, and nothing can be stored between this check and the delete.
            if (syarat) {
                QString galatSyarat;
                tetap = syarat(unit.db(), nilai, &galatSyarat);
                if (!galatSyarat.isEmpty()) return unit.gagal(galatSyarat);
                if (!tetap.isEmpty()) return false;  // nothing written; the unit rolls back
            }
            // The key is checked again so that a row that another copy of the program deleted
            // in the meantime (its rowid taken by a new row) is never hit.
            QSqlQuery del(unit.db());
            del.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ? AND %2 = ?")
                            .arg(Schema::kutip(tabel), Schema::kutip(kunci)));
            del.addBindValue(b.rowid);
            del.addBindValue(nilai);
            if (!unit.jalankan(del)) return false;
            kena = del.numRowsAffected() == 1;
            return true;
        },
        &galat);
    if (!tetap.isEmpty()) return ditolak(induk, nilai, tetap);
    if (!ok) return gagal(induk, nilai, galat);
    if (!kena) return tidakAda(induk, tabel, nilai);
    return {StatusHapus::Terhapus, QString()};
}
