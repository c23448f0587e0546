#include "transaksi/Input.h"

#include "core/GalatDb.h"
#include "core/Nomor.h"
#include "core/Schema.h"
#include "core/TeksUang.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "ui/TidakTersimpan.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Transaksi {

QString nomorTransaksi(const QString& prefix, const QDateTime& waktu, const QString& n) {
    // Digits only, whatever the system locale: the number is a key, not a display.
    return prefix + waktu.toString(QStringLiteral("yyyyMMddHHmm")) + QLatin1Char('-') + empatDigit(n);
}

std::optional<QString> AturFaktur(const QString& kunciNomor, const QString& prefix, bool naik, const QDateTime& waktu,
                                  QString* galat) {
    const std::optional<QString> n = naik ? NomorNaik(kunciNomor, galat) : NomorTurun(kunciNomor, galat);
    if (!n) return std::nullopt;
    return nomorTransaksi(prefix, waktu, *n);
}

Hasil periksa(const DeskriptorInput& d, Nilai& nilai) {
    // Every required box first, in the order of the boxes, before any value is judged.
    for (const Kotak& k : d.kotak)
        if (k.wajib() && nilai.value(k.kolom).isEmpty()) return Hasil::tolak(k.pesanWajib, k.kolom);
    for (const Kotak& k : d.kotak) {
        QString& v = nilai[k.kolom];
        if (v.size() > 250)
            return Hasil::tolak(k.kolom + QStringLiteral(" terlalu panjang (paling banyak 250 karakter)"), k.kolom);
        QString pesan;
        if (k.uang && !k.hanyaBaca && !Angka::rapikanUang(k.kolom, v, &pesan, k.bolehNegatif))
            return Hasil::tolak(pesan, k.kolom);
    }
    return Hasil::lolos();
}

std::optional<Nilai> bacaBaris(QSqlDatabase db, const DeskriptorInput& d, const QString& kunci, QString* galat) {
    const Db::TungguBaca tunggu(db);
    QStringList kolom;
    for (const Kotak& k : d.kotak) kolom << k.kolom;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                  .arg(Schema::kutipDaftar(kolom), Schema::kutip(d.tabel), Schema::kutip(d.kolomNomor)));
    q.addBindValue(kunci);
    if (!q.exec()) {
        if (galat) *galat = QStringLiteral("Data %1 tidak bisa dibaca:\n%2").arg(d.judul, Db::pesanGalat(Db::teksGalat(q.lastError())));
        return std::nullopt;
    }
    if (!q.next()) {
        if (galat)
            *galat = QStringLiteral("Data %1 dengan %2 %3 tidak ditemukan lagi (mungkin sudah dihapus).")
                         .arg(d.judul, d.kolomNomor, kunci);
        return std::nullopt;
    }
    Nilai n;
    for (int i = 0; i < kolom.size(); ++i) n.insert(kolom[i], q.value(i).isNull() ? QString() : q.value(i).toString());
    return n;
}

Hasil simpan(QSqlDatabase db, const DeskriptorInput& d, const Simpanan& s) {
    Hasil h;
    QString sebab;
    if (Db::dalamUnit(
            std::move(db), [&](Db::UnitKerja& unit) { return unit.aktif() && d.simpan(unit, s, &h.kolom); }, &sebab)) {
        h.ok = true;
        h.kolom.clear();
        return h;
    }
    if (sebab.isEmpty()) sebab = QStringLiteral("database menolak penyimpanan");
    // Only a refusal about a box asks for a correction; a locked or missing file, or a write
    // the database refused on its own, is nothing the user could correct in the window.
    const bool soalIsian = !h.kolom.isEmpty() && Db::jenisGalat(sebab) == Db::JenisGalat::Lain;
    h.pesan = Jendela::pesanTidakTersimpan(QStringLiteral("Data ") + d.judul, Db::pesanGalat(sebab), soalIsian);
    return h;
}

}  // namespace Transaksi
