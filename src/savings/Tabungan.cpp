#include "savings/Tabungan.h"

#include "core/Angka.h"
#include "core/GalatDb.h"
#include "core/Schema.h"
#include "core/TeksUang.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "ledgers/Buku.h"
#include "ledgers/Posting.h"
#include "masterdata/MasterData.h"
#include "masterdata/Siswa.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtNumeric>
#include <functional>

namespace Tabungan {

const QStringList& kolom() {
    static const QStringList k = Schema::tabel(QString::fromLatin1(Schema::Tabungan::TambahSaldo)).namaKolom();
    return k;
}

namespace {

const QString saldoTidakCukup = QStringLiteral("Saldo tidak cukup");

// A text column's value: never NULL, so an empty value is stored as empty text.
QString teks(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

QDateTime bacaTanggal(const QVariant& v) { return Waktu::baca(v.toString().trimmed()); }

Hasil tolak(const QString& pesan, const QString& kolom) {
    Hasil h;
    h.pesan = pesan;
    h.kolom = kolom;
    return h;
}

// An empty box: "Isikan " and its column.
Hasil kosong(const QString& kolom) { return tolak(QStringLiteral("Isikan ") + kolom, kolom); }

// The amount box: a whole number above 0, digits optionally grouped in threes.
Hasil periksaNominal(const QString& teksNominal, qint64* nominal) {
    if (teksNominal.trimmed().isEmpty()) return kosong(Kolom::Nominal);
    qint64 x = 0;
    if (Angka::parseMasukan(teksNominal, &x, true) && x <= 0)
        return tolak(QStringLiteral("Nominal harus lebih dari 0"), Kolom::Nominal);
    QString v = teksNominal;
    QString pesan;
    if (!Angka::rapikanUang(Kolom::Nominal, v, &pesan)) return tolak(pesan, Kolom::Nominal);
    if (nominal) *nominal = v.toLongLong();
    Hasil h;
    h.ok = true;
    return h;
}

Hasil periksaTanggal(const QDateTime& tanggal) {
    if (!tanggal.isValid()) return kosong(Kolom::Tanggal);
    Hasil h;
    h.ok = true;
    return h;
}

// Fails the unit with the refusal of a check and names its column.
bool gagalkan(Db::UnitKerja& unit, const Hasil& h, QString* fokus) {
    if (fokus) *fokus = h.kolom;
    return unit.gagal(h.pesan);
}

// The checks of a new entry in the window's order; *nominal takes the amount.
Hasil periksaMasukan(const Masukan& m, qint64* nominal) {
    if (m.Faktur.trimmed().isEmpty()) return kosong(Kolom::Faktur);
    if (Hasil h = periksaTanggal(m.Tanggal); !h.ok) return h;
    if (Hasil h = periksaNominal(m.Nominal, nominal); !h.ok) return h;
    if (m.SiswaKode.trimmed().isEmpty()) return kosong(Kolom::SiswaKode);
    Hasil h;
    h.ok = true;
    return h;
}

// A posting's description: the kind's words, then the student's code and name.
QString keterangan(const QString& awal, const Baris& b) {
    return awal + b.SiswaKode + QStringLiteral(", ") + b.SiswaNama;
}

Ledger::BarisJurnal jurnal(const Jenis& j, const Baris& b, qint64 nominal) {
    // The amount itself for both kinds: the description tells them apart. No bill: no value.
    return {.Faktur = b.Faktur, .Tanggal = b.Tanggal, .Keterangan = keterangan(j.keteranganJurnal, b),
            .Nominal = nominal, .TagihanKode = std::nullopt, .TagihanNama = std::nullopt,
            .SiswaKode = b.SiswaKode, .SiswaNama = b.SiswaNama, .Operator = b.Operator};
}

Ledger::BarisCashFlow cashFlow(const Jenis& j, const Baris& b, qint64 nominal) {
    return {.Faktur = b.Faktur, .Tanggal = b.Tanggal, .Keterangan = keterangan(j.keteranganCashFlow, b),
            .KasMasuk = j.kasMasuk() ? nominal : 0, .KasKeluar = j.kasMasuk() ? 0 : nominal,
            .PihakKode = b.SiswaKode, .PihakNama = b.SiswaNama, .Kategori = j.tabel, .Operator = b.Operator};
}

// Writes the two postings in the kind's order.
bool tulisBuku(const Jenis& j, const std::function<bool()>& tulisJurnal, const std::function<bool()>& tulisCashFlow) {
    if (j.cashFlowDahulu) return tulisCashFlow() && tulisJurnal();
    return tulisJurnal() && tulisCashFlow();
}

// A new entry's own row, every column named with its value.
bool tulisBaru(Db::UnitKerja& unit, const Jenis& j, const Baris& b) {
    const std::pair<const char*, QVariant> isi[] = {
        {Kolom::SiswaKode, teks(b.SiswaKode)}, {Kolom::SiswaNama, teks(b.SiswaNama)},
        {Kolom::SiswaKelas, teks(b.SiswaKelas)}, {Kolom::SiswaSaldo, b.SiswaSaldo},
        {Kolom::Faktur, b.Faktur}, {Kolom::Tanggal, Waktu::simpan(b.Tanggal)},
        {Kolom::Nominal, b.Nominal}, {Kolom::SiswaSaldoBaru, b.SiswaSaldoBaru},
        {Kolom::Operator, teks(b.Operator)}};
    QStringList nama, tanda;
    QVariantList nilai;
    for (const auto& [k, v] : isi) {
        nama << QString::fromLatin1(k);
        tanda << QStringLiteral("?");
        nilai << v;
    }
    QSqlQuery q(unit.db());
    return unit.jalankanSatu(
        q,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(Schema::kutip(j.tabel), Schema::kutipDaftar(nama), tanda.join(QStringLiteral(", "))),
        nilai, QStringLiteral("Baris %1 %2 tidak tersimpan").arg(j.tabel, b.Faktur));
}

// The changed entry's own row: its date, amount, balance after and operator.
bool tulisUbahan(Db::UnitKerja& unit, const Jenis& j, const Baris& b) {
    QSqlQuery q(unit.db());
    return unit.jalankanSatu(
        q,
        QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ?, %5 = ? WHERE %6 = ?")
            .arg(Schema::kutip(j.tabel), Schema::kutip(Kolom::Tanggal), Schema::kutip(Kolom::Nominal),
                 Schema::kutip(Kolom::SiswaSaldoBaru), Schema::kutip(Kolom::Operator), Schema::kutip(Kolom::Faktur)),
        {Waktu::simpan(b.Tanggal), b.Nominal, b.SiswaSaldoBaru, teks(b.Operator), b.Faktur},
        QStringLiteral("Baris %1 %2 tidak dapat diubah").arg(j.tabel, b.Faktur));
}

// A posting deleted in its ledger window stays deleted: the change brings only the postings
// that are still there to the new amount and date, and they keep who posted them.
bool ubahPostingan(Db::UnitKerja& unit, const Jenis& j, const Baris& b, qint64 nominal, QStringList* dilewati) {
    const auto ubahPosting = [&](const Ledger::Buku& buku, const QList<Ledger::Kolom>& lain) {
        bool dihapus = false;
        if (!Ledger::ubahBaris(unit, buku.tabel, buku.label, b.Faktur, b.Tanggal, lain, &dihapus)) return false;
        if (dihapus)
            *dilewati << QStringLiteral("Baris %1 %2 sudah dihapus: tidak diubah dan tidak dibuat lagi.")
                             .arg(buku.label, b.Faktur);
        return true;
    };
    const Ledger::BarisCashFlow bc = cashFlow(j, b, nominal);
    return tulisBuku(
        j, [&] { return ubahPosting(Ledger::jurnal(), {{Schema::Jurnal::Nominal, Angka::simpan(nominal)}}); },
        [&] {
            return ubahPosting(Ledger::cashFlow(), {{Schema::CashFlow::KasMasuk, Angka::simpan(bc.KasMasuk)},
                                                    {Schema::CashFlow::KasKeluar, Angka::simpan(bc.KasKeluar)}});
        });
}

// A student who is gone has no balance to move. Whatever moved the balance since the save,
// the change adds only its own difference; lowering it may not take it below 0, whichever
// kind is changed. An unchanged amount leaves the balance alone.
bool geserSaldoUbahan(Db::UnitKerja& unit, const Baris& b, qint64 selisih, QString* fokus, QStringList* dilewati) {
    QString galat;
    const auto siswa = Master::bacaSiswa(unit.db(), b.SiswaKode, &galat);
    if (!galat.isEmpty())
        return unit.gagal(QStringLiteral("Siswa %1 tidak dapat dibaca: %2").arg(b.SiswaKode.trimmed(), galat));
    if (!siswa) {
        *dilewati << QStringLiteral("Siswa %1 tidak ditemukan: tidak ada saldo yang diubah.").arg(b.SiswaKode.trimmed());
        return true;
    }
    if (selisih == 0) return true;
    const auto batas = selisih < 0 ? Master::Saldo::Batas::TidakDiBawahNol : Master::Saldo::Batas::BolehNegatif;
    if (Master::Saldo::geser(unit, b.SiswaKode.trimmed(), selisih, batas)) return true;
    if (fokus && unit.galat() == saldoTidakCukup) *fokus = Kolom::SiswaSaldo;
    return false;
}

}  // namespace

std::optional<Baris> baca(QSqlDatabase db, const Jenis& j, const QString& faktur, QString* galat) {
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                  .arg(Schema::kutipDaftar(kolom()), Schema::kutip(j.tabel), Schema::kutip(Kolom::Faktur)));
    q.addBindValue(faktur);
    if (!q.exec()) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return std::nullopt;
    }
    if (!q.next()) return std::nullopt;
    const auto nilai = [&q](const char* k) { return q.value(QString::fromLatin1(k)).toString(); };
    Baris b;
    b.SiswaKode = nilai(Kolom::SiswaKode);
    b.SiswaNama = nilai(Kolom::SiswaNama);
    b.SiswaKelas = nilai(Kolom::SiswaKelas);
    b.SiswaSaldo = nilai(Kolom::SiswaSaldo);
    b.Faktur = nilai(Kolom::Faktur);
    b.Tanggal = bacaTanggal(nilai(Kolom::Tanggal));
    b.Nominal = nilai(Kolom::Nominal);
    b.SiswaSaldoBaru = nilai(Kolom::SiswaSaldoBaru);
    b.Operator = nilai(Kolom::Operator);
    return b;
}

Hasil periksa(const Masukan& m) { return periksaMasukan(m, nullptr); }

Hasil periksa(const Ubahan& u) {
    if (Hasil h = periksaTanggal(u.Tanggal); !h.ok) return h;
    return periksaNominal(u.Nominal, nullptr);
}

bool simpanBaru(Db::UnitKerja& unit, const Jenis& j, const Masukan& m, Baris* hasil, QString* fokus) {
    if (!unit.aktif()) return false;
    qint64 nominal = 0;
    if (Hasil h = periksaMasukan(m, &nominal); !h.ok) return gagalkan(unit, h, fokus);

    Baris b;
    b.Faktur = m.Faktur.trimmed();
    b.Tanggal = bacaTanggal(Waktu::simpan(m.Tanggal));  // to the second, as stored
    b.Nominal = Angka::simpan(nominal);
    b.Operator = m.Operator;
    if (!NomorFaktur::bebas(unit, b.Faktur,
                            {j.tabelNomor, NomorFaktur::Tabel::Jurnal, NomorFaktur::Tabel::CashFlow})) {
        if (fokus) *fokus = Kolom::Faktur;
        return false;
    }

    // The student and the balance as stored now: the unit holds the database's write lock,
    // so nothing moves them before the balance is written below.
    QString galat;
    const auto s = Master::bacaSiswa(unit.db(), m.SiswaKode, &galat);
    if (!s) {
        const QString kode = m.SiswaKode.trimmed();
        if (fokus) *fokus = Kolom::SiswaKode;
        return unit.gagal(galat.isEmpty() ? QStringLiteral("Siswa %1 tidak ditemukan").arg(kode)
                                          : QStringLiteral("Siswa %1 tidak dapat dibaca: %2").arg(kode, galat));
    }
    b.SiswaKode = s->Kode;
    b.SiswaNama = s->Nama;
    b.SiswaKelas = s->Kelas;
    const qint64 selisih = j.tanda * nominal;
    const qint64 sebelum = Angka::bulat(s->Saldo);
    qint64 sesudah = 0;
    if (qAddOverflow(sebelum, selisih, &sesudah))
        return unit.gagal(QStringLiteral("Saldo siswa %1 melampaui batas").arg(b.SiswaKode));
    if (j.batas == Master::Saldo::Batas::TidakDiBawahNol && sesudah < 0) {
        if (fokus) *fokus = Kolom::SiswaSaldo;
        return unit.gagal(saldoTidakCukup);
    }
    b.SiswaSaldo = Angka::simpan(sebelum);
    b.SiswaSaldoBaru = Angka::simpan(sesudah);

    if (!tulisBaru(unit, j, b)) return false;
    if (!tulisBuku(
            j, [&] { return Ledger::tambahJurnal(unit, jurnal(j, b, nominal)); },
            [&] { return Ledger::tambahCashFlow(unit, cashFlow(j, b, nominal)); }))
        return false;

    const auto p = Master::Saldo::geser(unit, b.SiswaKode, selisih, j.batas);
    if (!p) {
        if (fokus && unit.galat() == saldoTidakCukup) *fokus = Kolom::SiswaSaldo;
        return false;
    }
    if (p->sebelum != sebelum || p->sesudah != sesudah)
        return unit.gagal(QStringLiteral("Saldo siswa %1 berubah selama penyimpanan").arg(b.SiswaKode));
    if (hasil) *hasil = b;
    return true;
}

bool simpanUbah(Db::UnitKerja& unit, const Jenis& j, const QString& fakturDibuka, const Ubahan& u, Baris* hasil,
                QString* fokus, QString* catatan) {
    if (!unit.aktif()) return false;
    if (fakturDibuka.trimmed().isEmpty()) return gagalkan(unit, kosong(Kolom::Faktur), fokus);
    if (Hasil h = periksaTanggal(u.Tanggal); !h.ok) return gagalkan(unit, h, fokus);
    qint64 nominal = 0;
    if (Hasil h = periksaNominal(u.Nominal, &nominal); !h.ok) return gagalkan(unit, h, fokus);

    QString galat;
    const auto lama = baca(unit.db(), j, fakturDibuka, &galat);
    if (!lama)
        return unit.gagal(galat.isEmpty()
                              ? QStringLiteral("%1 %2 tidak ditemukan").arg(j.tabel, fakturDibuka)
                              : QStringLiteral("%1 %2 tidak dapat dibaca: %3").arg(j.tabel, fakturDibuka, galat));

    // The stored amount is what moved the balance when the entry was saved.
    qint64 beda = 0, selisih = 0, sesudahBaris = 0;
    if (qSubOverflow(nominal, Angka::bulat(lama->Nominal), &beda) || qMulOverflow(qint64(j.tanda), beda, &selisih) ||
        qAddOverflow(Angka::bulat(lama->SiswaSaldo), qint64(j.tanda) * nominal, &sesudahBaris))
        return unit.gagal(QStringLiteral("Nominal %1 %2 melampaui batas").arg(j.tabel, lama->Faktur));

    Baris b = *lama;
    b.Tanggal = bacaTanggal(Waktu::simpan(u.Tanggal));
    b.Nominal = Angka::simpan(nominal);
    b.SiswaSaldoBaru = Angka::simpan(sesudahBaris);
    b.Operator = u.Operator;
    // What the change leaves alone because it is gone, for the user to hear after the save.
    QStringList dilewati;
    if (!tulisUbahan(unit, j, b) || !ubahPostingan(unit, j, b, nominal, &dilewati) ||
        !geserSaldoUbahan(unit, b, selisih, fokus, &dilewati))
        return false;
    if (hasil) *hasil = b;
    if (catatan)
        *catatan = dilewati.isEmpty() ? QString()
                                      : QStringLiteral("Perubahan %1 %2 tersimpan.\n\n").arg(j.tabel, b.Faktur) +
                                            dilewati.join(QLatin1Char('\n'));
    return true;
}

QString hitungSaldoBaru(const Jenis& j, const QString& saldoLama, const QString& nominal) {
    // The amount as the save takes it; one it would refuse (no whole number, not above 0, past the
    // limit) gives no figure, never one made of its leading digits or clamped to 64 bits. An empty
    // box moves nothing yet. The old balance is read as the save reads the stored one.
    qint64 x = 0;
    if (!nominal.trimmed().isEmpty() && !periksaNominal(nominal, &x).ok) return QString();
    qint64 hasil = 0, selisih = 0;
    if (qMulOverflow(qint64(j.tanda), x, &selisih) || qAddOverflow(Angka::bulat(saldoLama), selisih, &hasil))
        return QString();
    return Angka::simpan(hasil);
}

}  // namespace Tabungan
