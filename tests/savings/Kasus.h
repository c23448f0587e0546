#pragma once
// What the savings tests share: the two kinds by table name (a `_data()` row names its kind),
// the students they move money for, and every table a save may touch.
#include "savings/Jenis.h"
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
