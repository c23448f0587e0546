#pragma once
// A student read by code: the one reader of `Siswa` by its key, for every module that looks a
// student up (the savings, the payment).
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace Master {

// The student as stored.
struct DataSiswa {
    QString Kode;
    QString Nama;
    QString Kelas;
    QString Alamat;
    QString Saldo;  // the stored text
};

// The student whose `Kode` is the code without blanks around it (compared as the column
// compares, without regard to case). No value when there is none or the code is empty; when
// the query fails, also none, with the database's reason in *galat.
std::optional<DataSiswa> bacaSiswa(QSqlDatabase db, const QString& kode, QString* galat = nullptr);

}  // namespace Master
