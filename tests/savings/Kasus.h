#pragma once
// What the savings tests share: the two kinds by table name (a `_data()` row names its kind),
// the students they move money for, and every table a save may touch.
#include "core/UnitKerja.h"
#include "savings/Jenis.h"
#include "savings/Tabungan.h"
#include "testsupport/Fixture.h"
#include "testsupport/IsiTabel.h"

#include <QList>
#include <QTest>
#include <QString>
#include <QStringList>

namespace Uji {

inline const Tabungan::Jenis& jenis(const QString& tabel) {
    return tabel == Tabungan::tambahSaldo().tabel ? Tabungan::tambahSaldo() : Tabungan::tarikSaldo();
}

inline QList<const Tabungan::Jenis*> keduaJenis() { return {&Tabungan::tambahSaldo(), &Tabungan::tarikSaldo()}; }

// One `_data()` row per kind, named "<table> <name>"; tambah(row, kind) fills it.
template <typename F>
void perJenis(const char* nama, F&& tambah) {
    for (const Tabungan::Jenis* j : keduaJenis()) tambah(QTest::newRow(qPrintable(j->tabel + QLatin1Char(' ') + nama)), *j);
}

// A new entry saved as the input window saves it: the boxes checked before the database is
// locked, then the save in a unit of its own.
inline Tabungan::Hasil simpanBaru(QSqlDatabase db, const Tabungan::Jenis& j, const Tabungan::Masukan& m) {
    if (Tabungan::Hasil h = Tabungan::periksa(m); !h.ok) return h;
    return Db::dalamUnit<Tabungan::Hasil>(db, [&](Db::UnitKerja& unit, Tabungan::Baris* b, QString* kotak) {
        return Tabungan::simpanBaru(unit, j, m, b, kotak);
    });
}

// A change saved in a unit of its own; what it left alone in Hasil::catatan.
inline Tabungan::Hasil simpanUbah(QSqlDatabase db, const Tabungan::Jenis& j, const QString& fakturDibuka,
                                  const Tabungan::Ubahan& u) {
    QString catatan;
    Tabungan::Hasil h = Db::dalamUnit<Tabungan::Hasil>(db, [&](Db::UnitKerja& unit, Tabungan::Baris* b, QString* kotak) {
        return Tabungan::simpanUbah(unit, j, fakturDibuka, u, b, kotak, &catatan);
    });
    if (h.ok) h.catatan = catatan;
    return h;
}

// Ani (S001) with the given balance and Budi (S002), whose balance no save here may touch.
inline void isiSiswa(const Fixture& f, const QString& saldoAni) {
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, NomorHP, Saldo) VALUES ('S001', 'Ani', '7A', 'Jl. Mawar', '0812', ?)",
           {saldoAni});
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S002', 'Budi', '7B', '40000')");
}

inline QString saldo(const Fixture& f, const QString& kode = QStringLiteral("S001")) {
    return f.scalar("SELECT Saldo FROM Siswa WHERE Kode = ?", {kode}).toString();
}

// Every table a deposit or a withdrawal writes, as text.
inline QList<QStringList> semuaTabel(const Fixture& f) {
    QList<QStringList> isi;
    for (const char* t : {"TambahSaldo", "TarikSaldo", "Jurnal", "CashFlow", "Siswa"}) isi << isiTabel(f.db(), t);
    return isi;
}

}  // namespace Uji
