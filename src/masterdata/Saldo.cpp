/*
 * Moves one student's balance inside the caller's unit of work. It reads the stored Saldo, adds
 * the change, checks the result and writes it back, failing the unit on any problem.
 */
#include "masterdata/Saldo.h"

#include "core/Angka.h"
#include "core/UnitKerja.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtNumeric>

namespace Master::Saldo {

std::optional<Perubahan> geser(Db::UnitKerja& unit, const QString& siswaKode, qint64 selisih, Batas batas) {
    // A unit that is no longer active is left alone and gives no value.
    if (!unit.aktif()) return std::nullopt;

    QSqlQuery baca(unit.db());
    if (!unit.jalankan(baca, QStringLiteral("SELECT Saldo FROM Siswa WHERE Kode = ?"), {siswaKode},
                       QStringLiteral("Saldo siswa %1 tidak dapat dibaca").arg(siswaKode)))
        return std::nullopt;
    if (!baca.next()) {
        unit.gagal(QStringLiteral("Siswa %1 tidak ditemukan").arg(siswaKode));
        return std::nullopt;
    }
    Perubahan p;
    p.sebelum = Angka::bulat(baca.value(0).toString());
    // A second row with this Kode fails the unit, since the UPDATE would change both rows.
    if (baca.next()) {
        unit.gagal(QStringLiteral("Kode siswa %1 dipakai lebih dari satu siswa").arg(siswaKode));
        return std::nullopt;
    }
    // Releases the read before the update runs on the same unit.
    baca.finish();

    // qAddOverflow refuses a sum past qint64's range, for example a balance near the maximum
    // raised further.
    if (qAddOverflow(p.sebelum, selisih, &p.sesudah)) {
        unit.gagal(QStringLiteral("Saldo siswa %1 melampaui batas").arg(siswaKode));
        return std::nullopt;
    }
    if (batas == Batas::TidakDiBawahNol && p.sesudah < 0) {
        unit.gagal(QStringLiteral("Saldo tidak cukup"));
        return std::nullopt;
    }

    QSqlQuery ubah(unit.db());
    const QString konteks = QStringLiteral("Saldo siswa %1 tidak tersimpan").arg(siswaKode);
    if (!unit.jalankanSatu(ubah, QStringLiteral("UPDATE Siswa SET Saldo = ? WHERE Kode = ?"),
                           {Angka::simpan(p.sesudah), siswaKode}, konteks))
        return std::nullopt;
    return p;
}

}  // namespace Master::Saldo
