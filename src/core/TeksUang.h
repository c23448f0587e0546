#pragma once
// The texts of typed amounts: the rule that rewrites a typed amount for storage (with the
// message that names what is wrong) and the amount label beside an amount box.
#include <QString>

namespace Angka {

// The amount rule alone: empty stays empty; otherwise a whole number within the typed limit,
// as plain digits; below 0 only when bolehNegatif. The message names what is wrong: no whole
// number, the sign, or the size.
bool rapikanUang(const QString& kolom, QString& nilai, QString* pesan, bool bolehNegatif = false);

// The text of the amount label beside an amount box: the amount a save would store, grouped
// with "," (150,000); a single blank for an empty box and for a text the save would refuse
// (so "Rp150000" and "-5" show nothing). The signed form is for boxes that may hold an amount
// below 0 (a correction in a ledger, the change the program works out).
QString teksLabelUang(const QString& teks);
QString teksLabelUangBertanda(const QString& teks);
// The label beside a box the program fills (a new balance): the whole figure it holds, grouped,
// in either sign and as large as 64 bits go (a balance may outgrow a typed amount); a single
// blank for an empty box or a text that is no such figure.
QString teksLabelHitungan(const QString& teks);

}  // namespace Angka

// The amount rounded to whole units, grouped with ".", right-aligned in ten characters.
// A longer number is returned whole, never cut.
QString UangRataKanan(const QString& x);
