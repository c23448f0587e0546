#pragma once
// Emptying a whole business table: the ten tables the deletion window offers, their row
// counts and the deletion itself (one statement in one transaction).
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace HapusMassal {

struct Tombol {
    const char* nama;   // the button's objectName
    const char* tabel;  // the table it empties
};
// The ten buttons, in counting order.
const QList<Tombol>& tombol();
bool tabelSah(const QString& tabel);

// The row count; nothing when the table cannot be read (or is not one of the ten), with the
// database's cause in *galat when given. A file another copy holds is waited for with the
// window answering.
std::optional<qint64> nJumlah(QSqlDatabase db, const QString& tabel, QString* galat = nullptr);
// The ten counts, in counting order, read under one wait: a held file is waited for once. A table
// that does not exist has no count; a count refused for any other cause (the file held, gone,
// damaged) puts the first such cause in *galat, so a caller can tell it from a missing table.
QList<std::optional<qint64>> hitungSemua(QSqlDatabase db, QString* galat = nullptr);

// "HAPUS SELURUH DATA  KELAS" and "Hapus Seluruh Data Kelas  (12 data)".
QString captionAwal(const QString& tabel);
QString captionHitung(const QString& tabel, std::optional<qint64> n);

// The confirmation asked before a table is emptied.
QString teksKonfirmasi(const QString& tabel, qint64 n);
QString teksBerhasil(const QString& tabel, qint64 n);
QString teksBelumSelesai(const QString& tabel);
// A table whose count was refused for galat: the repair is advised only where it can help.
QString teksTidakTerbaca(const QString& tabel, const QString& galat);

struct Hasil {
    bool ok = false;
    qint64 terhapus = 0;  // rows deleted
    QString galat;
};
// Deletes every row of the table in one transaction: all rows or none.
Hasil hapusSemua(QSqlDatabase db, const QString& tabel);

}  // namespace HapusMassal
