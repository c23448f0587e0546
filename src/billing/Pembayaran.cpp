#include "billing/Pembayaran.h"

#include "billing/Pelunasan.h"
#include "core/Angka.h"
#include "core/GalatDb.h"
#include "core/NomorFaktur.h"
#include "core/Schema.h"
#include "core/TeksUang.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "ledgers/Posting.h"
#include "masterdata/Saldo.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtNumeric>

namespace Billing {

namespace {

namespace P = Schema::Pembayaran;

// The member each text column of `Pembayaran` is kept in.
struct Isi {
    const char* nama;
    QString BarisPembayaran::*isi;
};
const Isi isiPembayaran[] = {
    {P::SiswaKode, &BarisPembayaran::SiswaKode},
    {P::SiswaNama, &BarisPembayaran::SiswaNama},
    {P::SiswaKelas, &BarisPembayaran::SiswaKelas},
    {P::SiswaAlamat, &BarisPembayaran::SiswaAlamat},
    {P::SiswaSaldo, &BarisPembayaran::SiswaSaldo},
    {P::TagihanKode, &BarisPembayaran::TagihanKode},
    {P::TagihanNama, &BarisPembayaran::TagihanNama},
    {P::TagihanAkunKode, &BarisPembayaran::TagihanAkunKode},
    {P::TagihanAkunNama, &BarisPembayaran::TagihanAkunNama},
    {P::TagihanJumlah, &BarisPembayaran::TagihanJumlah},
    {P::Faktur, &BarisPembayaran::Faktur},
    {P::CaraBayar, &BarisPembayaran::CaraBayar},
    {P::TotalTagihan, &BarisPembayaran::TotalTagihan},
    {P::Bayar, &BarisPembayaran::Bayar},
    {P::Kembali, &BarisPembayaran::Kembali},
    {P::SiswaSaldoBaru, &BarisPembayaran::SiswaSaldoBaru},
};

// A declared column of `Pembayaran` with what the row keeps of it: a text member, or the date
// (the date column), or nothing (a column the row does not know, stored as empty text).
struct Kolom {
    QString nama;
    QString BarisPembayaran::*isi = nullptr;
    bool tanggal = false;
};

const Schema::Tabel& tabelPembayaran() { return Schema::tabel(QString::fromLatin1(P::namaTabel)); }

// Every declared column of `Pembayaran`, in the declaration's order.
const QList<Kolom>& kolomPembayaran() {
    static const QList<Kolom> k = [] {
        QList<Kolom> out;
        for (const Schema::Kolom& d : tabelPembayaran().kolom) {
            Kolom x{QString::fromLatin1(d.nama)};
            x.tanggal = x.nama == QLatin1String(P::Tanggal);
            for (const Isi& i : isiPembayaran)
                if (x.nama == QLatin1String(i.nama)) x.isi = i.isi;
            out << x;
        }
        return out;
    }();
    return k;
}

// The amounts of a row, which a change stores as plain digits. The change and the new balance
// are worked out by the window and may be below 0.
struct KolomUang {
    const char* nama;
    QString BarisPembayaran::*isi;
    bool hitungan;
};
const KolomUang kolomUang[] = {
    {P::TotalTagihan, &BarisPembayaran::TotalTagihan, false},
    {P::Bayar, &BarisPembayaran::Bayar, false},
    {P::Kembali, &BarisPembayaran::Kembali, true},
    {P::SiswaSaldo, &BarisPembayaran::SiswaSaldo, false},
    {P::SiswaSaldoBaru, &BarisPembayaran::SiswaSaldoBaru, true},
};

const QString lunas = QStringLiteral("LUNAS");

// A text column's value: never NULL, so an empty box is stored as empty text.
QVariant teks(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

QVariant nilai(const BarisPembayaran& b, const Kolom& k) {
    if (k.tanggal) return Waktu::simpan(b.Tanggal);
    return teks(k.isi ? b.*k.isi : QString());
}

// A stored date and time; older rows may hold the date alone.
QDateTime waktuTersimpan(const QVariant& v) {
    const QString s = v.toString().trimmed();
    QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid()) d = QDateTime::fromString(s, Qt::ISODate);
    if (!d.isValid()) d = QDateTime(QDate::fromString(s, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return d;
}

namespace G = Schema::Tagihan;

// A table's or a column's name, quoted for a statement.
QString nama(const char* n) { return Schema::kutip(QString::fromLatin1(n)); }

// The read of a bill's columns, in the order tagihanDari takes them.
QString sqlTagihan() {
    return QStringLiteral("SELECT %1 FROM %2")
        .arg(Schema::kutipDaftar({G::Kode, G::Nama, G::Jumlah, G::AkunKode, G::AkunNama, G::Kategori, G::Status,
                                  G::SiswaKode}),
             nama(G::namaTabel));
}

// One bill by its code.
QString sqlTagihanKode() { return sqlTagihan() + QStringLiteral(" WHERE %1 = ?").arg(nama(G::Kode)); }

InfoTagihan tagihanDari(const QSqlQuery& q) {
    InfoTagihan t;
    t.Kode = q.value(0).toString().trimmed();
    t.Nama = q.value(1).toString();
    t.Jumlah = q.value(2).toString();
    t.AkunKode = q.value(3).toString();
    t.AkunNama = q.value(4).toString();
    t.Kategori = q.value(5).toString();
    t.Status = q.value(6).toString();
    t.SiswaKode = q.value(7).toString();
    return t;
}

// The payment table and its number column, quoted for a statement.
QString sqlTabel() { return nama(P::namaTabel); }
QString sqlFaktur() { return nama(P::Faktur); }

BarisPembayaran barisDari(const QSqlQuery& q) {
    BarisPembayaran b;
    int i = 0;
    for (const Kolom& k : kolomPembayaran()) {
        if (k.tanggal)
            b.Tanggal = waktuTersimpan(q.value(i));
        else if (k.isi)
            b.*k.isi = q.value(i).toString();
        ++i;
    }
    return b;
}

HasilPembayaran gagal(Db::UnitKerja& unit, const QString& kolom) {
    HasilPembayaran h;
    h.pesan = unit.galat();
    h.kolom = kolom;
    return h;
}

// A refusal: the unit fails with the message (unless it failed before) and nothing is written.
HasilPembayaran tolak(Db::UnitKerja& unit, const QString& pesan, const QString& kolom) {
    unit.gagal(pesan);
    return gagal(unit, kolom);
}

}  // namespace

Cara cara(const QString& teks) {
    const QString m = teks.trimmed().toLower();
    if (m == QLatin1String("tunai")) return Cara::Tunai;
    if (m == QLatin1String("saldo")) return Cara::Saldo;
    return Cara::Lain;
}

QString teksCara(Cara c) {
    switch (c) {
    case Cara::Tunai: return QStringLiteral("TUNAI");
    case Cara::Saldo: return QStringLiteral("SALDO");
    case Cara::Lain: break;
    }
    return QString();
}

bool InfoTagihan::lunas() const { return Status.compare(Billing::lunas, Qt::CaseInsensitive) == 0; }

namespace {

// A refusal inside a step: the unit fails with the message and the column it is about.
bool tolakDi(Db::UnitKerja& unit, const QString& pesan, const QString& kolomSalah, QString* kolom) {
    unit.gagal(pesan);
    *kolom = kolomSalah;
    return false;
}

// What the window holds, in the order of its boxes; *metode takes the method and *bayar the cash
// as plain digits.
bool periksaIsian(Db::UnitKerja& unit, const PembayaranBaru& p, Cara* metode, QString* bayar, QString* kolom) {
    if (p.Faktur.trimmed().isEmpty()) return tolakDi(unit, QStringLiteral("Isikan Faktur"), P::Faktur, kolom);
    if (!p.Tanggal.isValid()) return tolakDi(unit, QStringLiteral("Isikan Tanggal"), P::Tanggal, kolom);
    const QString kolomCara = QString::fromLatin1(P::CaraBayar);
    if (p.CaraBayar.trimmed().isEmpty()) return tolakDi(unit, QStringLiteral("Isikan CaraBayar"), kolomCara, kolom);
    *metode = cara(p.CaraBayar);
    if (*metode == Cara::Lain) return tolakDi(unit, QStringLiteral("CaraBayar harus TUNAI atau SALDO"), kolomCara, kolom);
    if (p.tagihan.isEmpty())
        return tolakDi(unit, QStringLiteral("Belum ada tagihan yang akan dibayar"), P::TagihanKode, kolom);
    if (p.SiswaKode.trimmed().isEmpty())
        return tolakDi(unit, QStringLiteral("Isikan SiswaKode"), P::SiswaKode, kolom);
    *bayar = p.Bayar.trimmed();
    if (*metode != Cara::Tunai) return true;
    QString pesan;
    if (bayar->isEmpty()) return tolakDi(unit, QStringLiteral("Isikan Pembayaran Tunai"), P::Bayar, kolom);
    if (!Angka::rapikanUang(QStringLiteral("Bayar"), *bayar, &pesan))
        return tolakDi(unit, pesan, P::Bayar, kolom);
    return true;
}

// The paying student as stored now, inside the unit.
std::optional<DataSiswa> siswaTersimpan(Db::UnitKerja& unit, const QString& kodeSiswa, QString* kolom) {
    *kolom = P::SiswaKode;
    QString galat;
    std::optional<DataSiswa> siswa = Master::bacaSiswa(unit.db(), kodeSiswa, &galat);
    if (!galat.isEmpty()) {
        unit.gagal(QStringLiteral("Siswa %1 tidak dapat dibaca: %2").arg(kodeSiswa, galat));
        return std::nullopt;
    }
    if (!siswa) {
        unit.gagal(QStringLiteral("Siswa %1 tidak ditemukan").arg(kodeSiswa));
        return std::nullopt;
    }
    kolom->clear();
    return siswa;
}

// The listed bills as stored now: each once, the student's own and unpaid; *total takes their
// exact sum.
bool tagihanTersimpan(Db::UnitKerja& unit, const QStringList& daftar, const DataSiswa& siswa,
                      QList<TagihanDibayar>* dibayar, qint64* total, QString* kolom) {
    const QString kolomTagihan = QString::fromLatin1(P::TagihanKode);
    QSet<QString> sudahAda;
    for (const QString& tercantum : daftar) {
        const QString kode = tercantum.trimmed();
        if (kode.isEmpty()) return tolakDi(unit, QStringLiteral("Ada kode tagihan yang kosong"), kolomTagihan, kolom);
        if (sudahAda.contains(kode.toCaseFolded()))
            return tolakDi(unit, QStringLiteral("Tagihan %1 tercantum lebih dari sekali").arg(kode), kolomTagihan, kolom);
        sudahAda.insert(kode.toCaseFolded());

        QSqlQuery qt(unit.db());
        *kolom = kolomTagihan;
        if (!unit.jalankan(qt, sqlTagihanKode(), {kode},
                           QStringLiteral("Tagihan %1 tidak dapat dibaca").arg(kode)))
            return false;
        if (!qt.next()) return tolakDi(unit, QStringLiteral("Tagihan %1 tidak ditemukan").arg(kode), kolomTagihan, kolom);
        const InfoTagihan t = tagihanDari(qt);
        qt.finish();
        if (t.SiswaKode.compare(siswa.Kode, Qt::CaseInsensitive) != 0)
            return tolakDi(unit, QStringLiteral("Tagihan %1 bukan milik siswa %2").arg(kode, siswa.Kode), kolomTagihan,
                           kolom);
        if (t.lunas()) return tolakDi(unit, QStringLiteral("Tagihan %1 sudah lunas").arg(kode), kolomTagihan, kolom);

        const TagihanDibayar d{kode, t.Nama, Angka::bulat(t.Jumlah), t.AkunKode, t.AkunNama};
        if (qAddOverflow(*total, d.Jumlah, total))
            return tolakDi(unit, QStringLiteral("Total tagihan melampaui batas"), kolomTagihan, kolom);
        *dibayar << d;
    }
    kolom->clear();
    return true;
}

// The payment row as it will be stored, from the student and the bills read inside the unit.
// False, refused, when the cash falls short of the total or the stored balance does.
bool barisBaru(Db::UnitKerja& unit, const PembayaranBaru& p, const DataSiswa& siswa, Cara metode,
               const QString& bayar, qint64 total, BarisPembayaran* b, QString* kolom) {
    // The stored balance at this moment: a deposit made while the window was open counts.
    const qint64 saldo = Angka::bulat(siswa.Saldo);
    qint64 kembali = 0;
    if (metode == Cara::Tunai) {
        if (qSubOverflow(bayar.toLongLong(), total, &kembali) || kembali < 0)
            return tolakDi(unit, QStringLiteral("Isikan Pembayaran Tunai"), P::Bayar, kolom);
    } else if (saldo < total) {
        return tolakDi(unit, QStringLiteral("Saldo tidak cukup"), P::CaraBayar, kolom);
    }
    b->SiswaKode = siswa.Kode;
    b->SiswaNama = siswa.Nama;
    b->SiswaKelas = siswa.Kelas;
    b->SiswaAlamat = siswa.Alamat;
    b->SiswaSaldo = Angka::simpan(saldo);
    b->TagihanKode = p.kotak.Kode;
    b->TagihanNama = p.kotak.Nama;
    b->TagihanAkunKode = p.kotak.AkunKode;
    b->TagihanAkunNama = p.kotak.AkunNama;
    b->TagihanJumlah = p.kotak.Jumlah;
    b->Faktur = p.Faktur.trimmed();
    b->Tanggal = p.Tanggal;
    b->CaraBayar = teksCara(metode);
    b->TotalTagihan = Angka::simpan(total);
    if (metode == Cara::Tunai) {
        b->Bayar = bayar;
        b->Kembali = Angka::simpan(kembali);
    } else {
        b->SiswaSaldoBaru = Angka::simpan(saldo - total);
    }
    return true;
}

bool tulisBaris(Db::UnitKerja& unit, const BarisPembayaran& b) {
    static const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(sqlTabel(), Schema::kutipDaftar(tabelPembayaran().namaKolom()),
                                        QStringList(kolomPembayaran().size(), QStringLiteral("?"))
                                            .join(QStringLiteral(", ")));
    QVariantList isi;
    for (const Kolom& k : kolomPembayaran()) isi << nilai(b, k);
    QSqlQuery tulis(unit.db());
    const QString konteks = QStringLiteral("Baris pembayaran %1 tidak tersimpan").arg(b.Faktur);
    return unit.jalankanSatu(tulis, sql, isi, konteks);
}

// The cash-flow row of a cash payment, then the journal row of every payment.
bool posting(Db::UnitKerja& unit, const BarisPembayaran& b, qint64 total, const QString& operatorNama) {
    if (cara(b.CaraBayar) == Cara::Tunai) {
        Ledger::BarisCashFlow c;
        c.Faktur = b.Faktur;
        c.Tanggal = b.Tanggal;
        c.Keterangan = QStringLiteral("Pembayaran Tagihan ") + b.SiswaKode + QStringLiteral(", ") + b.SiswaNama;
        c.KasMasuk = total;
        c.KasKeluar = 0;
        c.PihakKode = b.SiswaKode;
        c.PihakNama = b.SiswaNama;
        c.Kategori = QStringLiteral("Kas Masuk");
        c.Operator = operatorNama;
        if (!Ledger::tambahCashFlow(unit, c)) return false;
    }
    Ledger::BarisJurnal j;
    j.Faktur = b.Faktur;
    j.Tanggal = b.Tanggal;
    j.Keterangan = QStringLiteral("Pembayaran Tagihan");
    j.Nominal = total;
    j.TagihanKode = QStringLiteral("");
    j.TagihanNama = QStringLiteral("");
    j.SiswaKode = b.SiswaKode;
    j.SiswaNama = b.SiswaNama;
    j.Operator = operatorNama;
    return Ledger::tambahJurnal(unit, j);
}

// Every bill of the payment settled whole on `hariIni`.
bool UpdateTagihan(Db::UnitKerja& unit, const QList<TagihanDibayar>& dibayar, const QString& siswaKode,
                   const QDate& hariIni) {
    const QDateTime tglLunas(hariIni, QTime(0, 0));
    for (const TagihanDibayar& d : dibayar)
        if (!lunasiTagihan(unit, d.Kode, siswaKode, tglLunas)) return false;
    return true;
}

// A payment from savings lowers the student's balance from the value stored now, never below 0.
bool UpdateSiswa(Db::UnitKerja& unit, const QString& siswaKode, qint64 total) {
    return Master::Saldo::geser(unit, siswaKode, -total, Master::Saldo::Batas::TidakDiBawahNol).has_value();
}

}  // namespace

HasilPembayaran simpanPembayaran(Db::UnitKerja& unit, const PembayaranBaru& p, const QString& operatorNama,
                                 const QDate& hariIni) {
    if (!unit.aktif()) return gagal(unit, QString());
    QString kolom;
    Cara metode = Cara::Lain;
    QString bayar;
    if (!periksaIsian(unit, p, &metode, &bayar, &kolom)) return gagal(unit, kolom);

    // What the payment depends on, read again inside the unit: nobody can change it from here on.
    if (!NomorFaktur::bebas(unit, p.Faktur.trimmed(),
                            {NomorFaktur::Tabel::Pembayaran, NomorFaktur::Tabel::Jurnal, NomorFaktur::Tabel::CashFlow}))
        return gagal(unit, P::Faktur);
    const std::optional<DataSiswa> siswa = siswaTersimpan(unit, p.SiswaKode.trimmed(), &kolom);
    if (!siswa) return gagal(unit, kolom);
    QList<TagihanDibayar> dibayar;
    qint64 total = 0;
    if (!tagihanTersimpan(unit, p.tagihan, *siswa, &dibayar, &total, &kolom)) return gagal(unit, kolom);
    BarisPembayaran b;
    if (!barisBaru(unit, p, *siswa, metode, bayar, total, &b, &kolom)) return gagal(unit, kolom);

    if (!tulisBaris(unit, b) || !posting(unit, b, total, operatorNama)) return gagal(unit, QString());
    if (!UpdateTagihan(unit, dibayar, siswa->Kode, hariIni)) return gagal(unit, P::TagihanKode);
    if (metode == Cara::Saldo && !UpdateSiswa(unit, siswa->Kode, total)) return gagal(unit, P::CaraBayar);

    HasilPembayaran h;
    h.ok = unit.aktif();
    if (!h.ok) return gagal(unit, QString());
    h.baris = b;
    h.tagihan = dibayar;
    return h;
}


HasilPembayaran ubahPembayaran(Db::UnitKerja& unit, const QString& fakturAsal, const BarisPembayaran& baris) {
    if (!unit.aktif()) return gagal(unit, QString());

    BarisPembayaran b = baris;
    b.Faktur = fakturAsal.trimmed();
    if (b.Faktur.isEmpty()) return tolak(unit, QStringLiteral("Isikan Faktur"), P::Faktur);
    if (!b.Tanggal.isValid()) return tolak(unit, QStringLiteral("Isikan Tanggal"), P::Tanggal);
    const struct {
        const QString& isi;
        const char* kolom;
    } wajib[] = {
        {b.CaraBayar, P::CaraBayar}, {b.TotalTagihan, P::TotalTagihan}, {b.SiswaKode, P::SiswaKode},
        {b.SiswaNama, P::SiswaNama}, {b.SiswaKelas, P::SiswaKelas},     {b.SiswaAlamat, P::SiswaAlamat},
        {b.SiswaSaldo, P::SiswaSaldo},
    };
    for (const auto& w : wajib)
        if (w.isi.isEmpty())
            return tolak(unit, QStringLiteral("Isikan ") + QLatin1String(w.kolom), QString::fromLatin1(w.kolom));
    const Cara metode = cara(b.CaraBayar);
    if (metode == Cara::Lain)
        return tolak(unit, QStringLiteral("CaraBayar harus TUNAI atau SALDO"), P::CaraBayar);
    b.CaraBayar = teksCara(metode);
    for (const KolomUang& k : kolomUang) {
        QString pesan;
        QString& v = b.*k.isi;
        v = v.trimmed();
        if (!Angka::rapikanUang(QString::fromLatin1(k.nama), v, &pesan, k.hitungan))
            return tolak(unit, pesan, QString::fromLatin1(k.nama));
    }
    // Cash short of the total is the cash's fault, never the change's, which the window works out.
    if (metode == Cara::Tunai && b.Bayar.toLongLong() < b.TotalTagihan.toLongLong())
        return tolak(unit, QStringLiteral("Isikan Pembayaran Tunai"), P::Bayar);

    QSqlQuery ada(unit.db());
    if (!unit.jalankan(ada, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(sqlTabel(), sqlFaktur()), {b.Faktur},
                       QStringLiteral("Pembayaran %1 tidak dapat dibaca").arg(b.Faktur)))
        return gagal(unit, QString());
    if (!ada.next())
        return tolak(unit, QStringLiteral("Pembayaran %1 tidak ditemukan").arg(b.Faktur), P::Faktur);
    ada.finish();

    // Every column but the number, which is the row's key.
    static const QString kunci = tabelPembayaran().kolomKunci();
    static const QString sql = [] {
        QStringList set;
        for (const Kolom& k : kolomPembayaran())
            if (k.nama != kunci) set << Schema::kutip(k.nama) + QStringLiteral(" = ?");
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(sqlTabel(), set.join(QStringLiteral(", ")), sqlFaktur());
    }();
    QVariantList isi;
    for (const Kolom& k : kolomPembayaran())
        if (k.nama != kunci) isi << nilai(b, k);
    isi << b.Faktur;
    QSqlQuery ubah(unit.db());
    const QString konteks = QStringLiteral("Pembayaran %1 tidak tersimpan").arg(b.Faktur);
    if (!unit.jalankanSatu(ubah, sql, isi, konteks))
        return gagal(unit, QString());

    HasilPembayaran h;
    h.ok = true;
    h.baris = b;
    return h;
}



QList<InfoTagihan> tagihanSiswa(QSqlDatabase db, const QString& siswaKode, bool* ok, QString* galat) {
    const Db::TungguBaca tunggu(db);
    QList<InfoTagihan> out;
    QSqlQuery q(db);
    // Unpaid first; a bill without a status is unpaid too.
    const bool jalan = Db::jalankanBaca(q,
                            sqlTagihan() + QStringLiteral(" WHERE %1 = ? ORDER BY IFNULL(%2 = ?, 0), %3")
                                               .arg(nama(G::SiswaKode), nama(G::Status), nama(G::Kode)),
                            {siswaKode.trimmed(), lunas});
    if (ok) *ok = jalan;
    if (!jalan) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return out;
    }
    int belum = 0, sudah = 0;
    while (q.next()) {
        InfoTagihan t = tagihanDari(q);
        t.nomor = t.lunas() ? ++sudah : ++belum;
        out << t;
    }
    return out;
}

std::optional<InfoTagihan> bacaTagihan(QSqlDatabase db, const QString& kode, QString* galat) {
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    if (!Db::jalankanBaca(q, sqlTagihanKode(), {kode.trimmed()})) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return std::nullopt;
    }
    if (!q.next()) return std::nullopt;
    return tagihanDari(q);
}

std::optional<BarisPembayaran> bacaPembayaran(QSqlDatabase db, const QString& faktur, QString* galat) {
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    static const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                   .arg(Schema::kutipDaftar(tabelPembayaran().namaKolom()), sqlTabel(), sqlFaktur());
    if (!Db::jalankanBaca(q, sql, {faktur.trimmed()})) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return std::nullopt;
    }
    if (!q.next()) return std::nullopt;
    return barisDari(q);
}

}  // namespace Billing
