#include "core/TeksUang.h"

#include "core/Angka.h"
#include "core/Lokal.h"

namespace Angka {

bool rapikanUang(const QString& kolom, QString& nilai, QString* pesan, bool bolehNegatif) {
    if (nilai.isEmpty()) return true;
    qint64 x = 0;
    QString sebab;
    switch (bacaMasukan(nilai, &x, bolehNegatif)) {
    case Masukan::Sah:
        nilai = simpan(x);
        return true;
    case Masukan::BukanAngka:
        sebab = QStringLiteral(" harus berupa angka bulat, misalnya 150000 atau 150.000");
        break;
    case Masukan::Negatif:
        sebab = QStringLiteral(" harus lebih dari 0");
        break;
    case Masukan::TerlaluBesar:
        sebab = QStringLiteral(" melampaui batas (paling banyak %1)").arg(kelompok(kBatasMasukan));
        break;
    }
    if (pesan) *pesan = kolom + sebab;
    return false;
}

namespace {
// A label shows the amount a save would store, and nothing for a text it would refuse: a
// clipped or rounded figure beside the box would look like the amount that counts.
QString teksLabel(const QString& teks, bool bolehNegatif) {
    qint64 x = 0;
    if (teks.trimmed().isEmpty() || !parseMasukan(teks, &x, bolehNegatif)) return QStringLiteral(" ");
    return localeTetap().toString(x);
}
}  // namespace

QString teksLabelUang(const QString& teks) { return teksLabel(teks, false); }
QString teksLabelUangBertanda(const QString& teks) { return teksLabel(teks, true); }

QString teksLabelHitungan(const QString& teks) {
    bool ok = false;
    const qint64 x = teks.trimmed().toLongLong(&ok);
    return ok ? localeTetap().toString(x) : QStringLiteral(" ");
}

}  // namespace Angka

QString UangRataKanan(const QString& x) {
    return Angka::kelompok(Angka::bulat(x)).rightJustified(10, QLatin1Char(' '), false);
}
