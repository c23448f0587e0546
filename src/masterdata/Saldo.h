#pragma once
// A student's savings balance (`Siswa.Saldo`), moved inside the unit of work of the save that
// moves it: always from the value stored at that moment, never overwritten with a figure that a
// window worked out earlier, so two copies of the program cannot lose each other's changes.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Db {
class UnitKerja;
}

namespace Master::Saldo {

// Whether the balance may end below 0 (a withdrawal or a payment from savings may not).
enum class Batas { BolehNegatif, TidakDiBawahNol };

struct Perubahan {
    qint64 sebelum = 0;  // as stored when the move began (read by the leading-number rule)
    qint64 sesudah = 0;  // as stored now, in plain digits
};

// Moves the balance of the student `Siswa.Kode` = siswaKode by selisih (negative lowers it).
// Exactly one row must change. No value, with the unit failed, when the student is missing,
// the result would be below 0 under TidakDiBawahNol ("Saldo tidak cukup"; exactly 0 passes),
// the result does not fit, or the database refuses the write.
std::optional<Perubahan> geser(Db::UnitKerja& unit, const QString& siswaKode, qint64 selisih, Batas batas);

}  // namespace Master::Saldo
