#pragma once
// Accounts (Akun) and billing accounts (AkunTagihan): how their stored values are read (the
// bill generation reads them this way too), the school-year check, the composed name and the
// account look-up of the billing-account input window.
#include "masterdata/Deskriptor.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

class FrmMasterInput;

namespace Master {
const Deskriptor& akun();
const Deskriptor& akunTagihan();
}  // namespace Master

namespace Master::Akun {

// The amount of a stored billing account: the number its leading characters form, as a whole
// number (0 when none). "150000" -> 150000, "150.000" -> 150, "Rp150000" -> 0.
qint64 jumlah(const QString& teks);

// A billing account bills every month when its category, trimmed and in any case, is
// "perbulan" or "bulanan"; any other category bills once.
bool bulanan(const QString& kategori);

// The years of a school year text (trimmed): the start-year text is its first four characters
// as they stand, the start year the number that text begins with (0 when none), the end year
// the start year plus one. "2024/2025" -> "2024", 2024, 2025.
struct Tahun {
    QString teksMulai;
    qint64 mulai = 0;
    qint64 akhir = 1;
};
Tahun tahun(const QString& tahunAjaran);

// A school year that bills can be generated from: after blanks, a four-digit year (not
// starting with 0, not followed by a further digit), such as "2024/2025" or "2024".
bool tahunAjaranSah(const QString& tahunAjaran);
// The check of the billing-account descriptor: a given school year must be such a year.
bool periksaTagihan(Nilai& nilai, QString* pesan, QString* kolom);

// Proper case: lower case, then upper case for the first character and for every character
// after a blank, tab, line feed, carriage return, vertical tab, form feed or NUL.
QString properCase(const QString& teks);
// The proposed billing-account name: account name, class, category and school year joined by
// one blank each (empty parts included), in proper case.
QString aturNama(const QString& akunNama, const QString& kelas, const QString& kategori,
                 const QString& tahunAjaran);

// The name of the account whose Kode equals the code without blanks around it: the first such
// row's Nama, an empty text when there is none (or no code); nullopt when the query failed, with
// the database's reason in *galat.
std::optional<QString> namaAkun(QSqlDatabase db, const QString& kode, QString* galat = nullptr);

// The behaviours of the billing-account input window: the account name follows the account
// code, the name is composed on a pick, the name box takes the dialog's colour.
void siapkanInputTagihan(FrmMasterInput& f);

}  // namespace Master::Akun
