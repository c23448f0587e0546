/*
 * Offers the ten tables the deletion window can empty and how to empty them. tombol() pairs each
 * button's objectName with its table name. tabelSah() lets only those names reach a statement.
 * Callers count rows with nJumlah or hitungSemua, build captions and messages from the counts, and
 * call hapusSemua, which runs the DELETE inside Db::dalamUnit.
 */
#include "admin/HapusMassal.h"

#include "core/GalatDb.h"
#include "core/Schema.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"

#include <QSqlError>
#include <QSqlQuery>

namespace HapusMassal {

const QList<Tombol>& tombol() {
    // A function-local static, built on the first call. Its order is the counting order that
    // hitungSemua's result follows index by index.
    static const QList<Tombol> t = {
        {"CmdKelas", "Kelas"},           {"CmdSiswa", "Siswa"},           {"CmdAkun", "Akun"},
        {"CmdAkunTagihan", "AkunTagihan"}, {"CmdTambahSaldo", "TambahSaldo"}, {"CmdTarikSaldo", "TarikSaldo"},
        {"CmdTagihan", "Tagihan"},       {"CmdPembayaran", "Pembayaran"}, {"CmdJurnal", "Jurnal"},
        {"CmdCashFlow", "CashFlow"},
    };
    return t;
}

bool tabelSah(const QString& tabel) {
    // Only the fixed names above ever reach an SQL text.
    for (const Tombol& t : tombol())
        if (tabel == QLatin1String(t.tabel)) return true;
    return false;
}

std::optional<qint64> nJumlah(QSqlDatabase db, const QString& tabel, QString* galat) {
    // Checked before the connection is touched, so an unknown name returns nothing with "Tabel
    // tidak dikenal" and no SQL is run.
    if (!tabelSah(tabel)) {
        if (galat) *galat = QStringLiteral("Tabel tidak dikenal");
        return std::nullopt;
    }
    if (!db.isOpen()) {
        if (galat) *galat = Db::teksGalat(db.lastError());
        return std::nullopt;
    }
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    // count(*) gives one row; a missing row is handled like a failed query.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(Schema::kutip(tabel))) || !q.next()) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return std::nullopt;
    }
    return q.value(0).toLongLong();
}

QList<std::optional<qint64>> hitungSemua(QSqlDatabase db, QString* galat) {
    // The outer wait makes each count's own a part of it.
    const Db::TungguBaca tunggu(db);
    QList<std::optional<qint64>> n;
    for (const Tombol& t : tombol()) {
        QString sebab;
        // Every table appends an entry, counted or not, so the list always has ten entries
        // matching tombol().
        n.append(nJumlah(db, QLatin1String(t.tabel), &sebab));
        // Only the first cause that is not a missing table is kept, and only into an empty *galat.
        // If Kelas is missing and Siswa is held, *galat gets Siswa's cause.
        if (!n.last() && galat && galat->isEmpty() && !Db::tabelTidakAda(sebab))
            *galat = sebab;
    }
    return n;
}

QString captionAwal(const QString& tabel) {
    return QStringLiteral("HAPUS SELURUH DATA  ") + tabel.toUpper();
}

QString captionHitung(const QString& tabel, std::optional<qint64> n) {
    // With no count the number is left out, giving "Hapus Seluruh Data Kelas  ( data)".
    return QStringLiteral("Hapus Seluruh Data ") + tabel + QStringLiteral("  (") +
           (n ? QString::number(*n) : QString()) + QStringLiteral(" data)");
}

QString teksKonfirmasi(const QString& tabel, qint64 n) {
    // Line breaks where the old confirmation put its blank lines.
    const QString jeda = QStringLiteral("\n\n\n\n");
    return QStringLiteral("HAPUS DATA ") + tabel.toUpper() + jeda +
           QStringLiteral("Apakah Anda Yakin Akan Menghapus Seluruh Isi Tabel Berikut: ") + tabel +
           QStringLiteral(" sebanyak ") + QString::number(n) + QStringLiteral(" record ?") + jeda +
           QStringLiteral("Klik Yes jika ingin menghapus, klik No jika ingin membatalkan !");
}

QString teksBerhasil(const QString& tabel, qint64 n) {
    return QStringLiteral("Proses hapus tabel ") + tabel + QStringLiteral(" sebanyak ") + QString::number(n) +
           QStringLiteral(" record telah berhasil dilaksanakan!");
}

QString teksBelumSelesai(const QString& tabel) {
    return QStringLiteral("Proses hapus tabel ") + tabel + QStringLiteral(" belum selesai dilaksanakan!");
}

QString teksTidakTerbaca(const QString& tabel, const QString& galat) {
    const QString awal = QStringLiteral("Tabel ") + tabel + QStringLiteral(" tidak dapat dibaca. Tidak ada data yang dihapus.\n\n");
    // A file that is held, gone or damaged is not mended by a repair of the tables.
    if (Db::jenisGalat(galat) != Db::JenisGalat::Lain) return awal + Db::pesanGalat(galat);
    // Reached only for causes classed as Lain. Held, missing or damaged files get the database's
    // own message instead.
    return awal + QStringLiteral("Jalankan \"Repair Table\" di Pengaturan, lalu coba lagi.");
}

Hasil hapusSemua(QSqlDatabase db, const QString& tabel) {
    Hasil h;
    if (!tabelSah(tabel)) {
        h.galat = QStringLiteral("Tabel tidak dikenal");
        return h;
    }
    h.ok = Db::dalamUnit(
        db,
        [&](Db::UnitKerja& t) {
            // An inactive unit ends the work with false; no statement is run.
            if (!t.aktif()) return false;
            QSqlQuery q(t.db());
            // A failed DELETE goes through t.gagal with the driver's text, which ends up in
            // h.galat.
            if (!q.exec(QStringLiteral("DELETE FROM %1").arg(Schema::kutip(tabel)))) return t.gagal(q.lastError().text());
            h.terhapus = q.numRowsAffected();
            return true;
        },
        &h.galat);
    // A unit that did not go through reports zero rows, even if numRowsAffected was read before it
    // failed.
    if (!h.ok) h.terhapus = 0;
    return h;
}

}  // namespace HapusMassal
