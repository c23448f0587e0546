/*
 * Checks, saves, updates and reads back hand-entered ledger rows, and words the question asked
 * before touching rows that other transactions posted. periksaEntri is the single check path.
 * periksa discards its tidied row, while simpanBaru and simpanUbah store that row with the
 * logged-in Operator added and pass the non-key columns from kolomLain to the shared insert or
 * update. Every failure goes through the caller's unit of work, so a refused save leaves nothing
 * written. baca loads a row by its number, with the ledger's columns in table order.
 */
#include "ledgers/Entri.h"

#include "core/GalatDb.h"
#include "core/Schema.h"
#include "core/TeksUang.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "ledgers/Posting.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <utility>

namespace Ledger {

namespace {

const QString kFaktur = QString::fromLatin1(KolomBersama::Faktur);
const QString kTanggal = QString::fromLatin1(KolomBersama::Tanggal);
const QString kOperator = QString::fromLatin1(KolomBersama::Operator);
// The longest text any box may hold; the refusal message spells out the same 250.
constexpr int kPanjangTeks = 250;

Hasil tolak(const QString& pesan, const QString& kolom) {
    Hasil h;
    h.pesan = pesan;
    h.kolom = kolom;
    return h;
}

// The checks in column order; *rapi takes the values a save stores (the number trimmed, the
// amounts as plain digits, the date to the second).
Hasil periksaEntri(const Buku& b, const Entri& e, Entri* rapi) {
    Entri r;
    for (const QString& k : b.kolom) {
        if (k == kTanggal) {
            if (!e.Tanggal.isValid()) return tolak(QStringLiteral("Isikan Tanggal"), k);
            // Passing the date through its stored form cuts it to what a save keeps, so the tidied
            // row matches the stored one.
            r.Tanggal = Waktu::baca(Waktu::simpan(e.Tanggal));
            continue;
        }
        const bool uang = b.kolomUang.contains(k);
        QString v = e.nilai(k);
        // Only the number is trimmed; other boxes keep their surrounding blanks, and an amount
        // made only of blanks is refused by the second test.
        if (k == kFaktur) v = v.trimmed();
        if (v.isEmpty() || (uang && v.trimmed().isEmpty())) return tolak(QStringLiteral("Isikan ") + k, k);
        if (v.size() > kPanjangTeks)
            return tolak(k + QStringLiteral(" terlalu panjang (paling banyak 250 karakter)"), k);
        QString pesan;
        // A ledger's own line may be below 0: that is how a correction is written.
        if (uang && !Angka::rapikanUang(k, v, &pesan, true)) return tolak(pesan, k);
        // Keeps v as the checks left it; for an amount that is the plain-digit form written back
        // by rapikanUang.
        r.teks.insert(k, v);
    }
    // *rapi is written only when every check has passed.
    if (rapi) *rapi = std::move(r);
    Hasil h;
    h.ok = true;
    return h;
}

// A change's boxes with the number the window was opened with in the number box.
Entri denganFaktur(const Entri& e, const QString& faktur) {
    Entri m = e;
    m.teks.insert(kFaktur, faktur);
    return m;
}

// Points the window at the box to blame and fails the unit with the message; the result of
// unit.gagal becomes the save's result.
bool gagalkan(Db::UnitKerja& unit, const Hasil& h, QString* kolom) {
    if (kolom) *kolom = h.kolom;
    return unit.gagal(h.pesan);
}

// The columns after the number and the date, as stored: never NULL, so an empty text stays text.
QList<Kolom> kolomLain(const Buku& b, const Entri& r) {
    QList<Kolom> lain;
    for (const QString& k : b.kolom) {
        if (k == kFaktur || k == kTanggal) continue;
        const QString v = r.nilai(k);
        lain.append({k, v.isNull() ? QStringLiteral("") : v});
    }
    return lain;
}


}  // namespace

Hasil periksa(const Buku& b, const Entri& e) { return periksaEntri(b, e, nullptr); }

bool simpanBaru(Db::UnitKerja& unit, const Buku& b, const Entri& e, const QString& userLogin, Entri* hasil,
                QString* kolom) {
    // Nothing is attempted in a unit that is not active.
    if (!unit.aktif()) return false;
    Entri r;
    if (Hasil h = periksaEntri(b, e, &r); !h.ok) return gagalkan(unit, h, kolom);
    // The Operator box's text is replaced only after the checks, so that box just has to be
    // non-empty to pass.
    r.teks.insert(kOperator, userLogin);
    const QString faktur = r.nilai(kFaktur);
    // Only the ledger's own table: a payment's journal number may stand in the cash flow too.
    if (!NomorFaktur::bebas(unit, faktur, {b.tabelNomor})) {
        // A taken number makes the number box the one to blame.
        if (kolom) *kolom = kFaktur;
        return false;
    }
    if (!tambahBaris(unit, b.tabel, b.label, faktur, r.Tanggal, kolomLain(b, r))) return false;
    if (hasil) *hasil = std::move(r);
    return true;
}

bool simpanUbah(Db::UnitKerja& unit, const Buku& b, const QString& fakturDibuka, const Entri& e,
                const QString& userLogin, Entri* hasil, QString* kolom) {
    if (!unit.aktif()) return false;
    Entri r;
    // The checks run on the opened number rather than on the read-only box's text.
    if (Hasil h = periksaEntri(b, denganFaktur(e, fakturDibuka), &r); !h.ok) return gagalkan(unit, h, kolom);
    // The row is found by the number exactly as it was opened.
    r.teks.insert(kFaktur, fakturDibuka);
    r.teks.insert(kOperator, userLogin);
    if (!ubahBaris(unit, b.tabel, b.label, fakturDibuka, r.Tanggal, kolomLain(b, r))) return false;
    if (hasil) {
        // The number as it is stored, which the opened one matches without regard to case.
        QString galat;
        // Reading back gives the row as the table now holds it; a failed read fails the whole
        // unit, so the change is not kept either.
        const auto tersimpan = baca(unit.db(), b, fakturDibuka, &galat);
        if (!tersimpan)
            return unit.gagal(
                QStringLiteral("Baris %1 %2 tidak dapat dibaca lagi: %3").arg(b.label, fakturDibuka, galat));
        *hasil = *tersimpan;
    }
    return true;
}

std::optional<Entri> baca(QSqlDatabase db, const Buku& b, const QString& faktur, QString* galat) {
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                  .arg(Schema::kutipDaftar(b.kolom), Schema::kutip(b.tabel), Schema::kutip(kFaktur)));
    q.addBindValue(faktur);
    if (!q.exec()) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return std::nullopt;
    }
    // When no row matches, the result has no value and *galat is left untouched, which tells a
    // missing row from a failed query.
    if (!q.next()) return std::nullopt;
    Entri e;
    for (int i = 0; i < b.kolom.size(); ++i) {
        const QString v = q.value(i).toString();
        // Only the date is trimmed before it is parsed; every other column keeps its text as
        // stored.
        if (b.kolom[i] == kTanggal)
            e.Tanggal = Waktu::baca(v.trimmed());
        else
            e.teks.insert(b.kolom[i], v);
    }
    return e;
}

QString transaksiAsal(const QString& faktur) {
    static const std::pair<const char*, const char*> asal[] = {
        {"PEM-", "Pembayaran"}, {"TAM-", "Tambah Saldo"}, {"TAR-", "Tarik Saldo"}};
    const QString f = faktur.trimmed();
    // The prefix test ignores case, so "pem-12" counts as a payment's row.
    for (const auto& [prefix, nama] : asal)
        if (f.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) return QString::fromLatin1(nama);
    return QString();
}

bool bukanEntriSendiri(const Buku& b, const QString& faktur) {
    const QString f = faktur.trimmed();
    // An empty number is never treated as foreign, so it gets no question.
    return !f.isEmpty() && !f.startsWith(b.prefixNomor, Qt::CaseInsensitive);
}

QString tanyaSebelum(const Buku& b, const QString& faktur, Aksi aksi) {
    if (!bukanEntriSendiri(b, faktur)) return QString();
    const bool ubah = aksi == Aksi::Ubah;
    const QString kerja = ubah ? QStringLiteral("mengubah") : QStringLiteral("menghapus");
    const QString f = faktur.trimmed();
    const QString asal = transaksiAsal(f);
    QString teks;
    // A number with an unknown prefix gets the general wording; the three posting prefixes get a
    // wording that names the transaction and says it stays as it is.
    if (asal.isEmpty())
        teks = QStringLiteral("Baris %1 %2 bukan entri %3 yang dibuat di jendela ini (nomornya tidak diawali %4).")
                   .arg(b.label, f, b.tabel, b.prefixNomor);
    else
        teks = QStringLiteral("Baris %1 %2 milik transaksi %3: baris ini ditulis saat transaksi itu disimpan.\n"
                              "%4 baris ini tidak %5 transaksi %3 itu.")
                   .arg(b.label, f, asal, ubah ? QStringLiteral("Mengubah") : QStringLiteral("Menghapus"), kerja);
    return teks + QStringLiteral("\n\nYakin akan %1 baris ini?").arg(kerja);
}

}  // namespace Ledger
