/*
 * Saves the bills entered in the bill input window, and describes that window. simpanTagihan is
 * the descriptor's save step: inside a unit of work the caller holds, it either adds a bill after
 * checking that its Kode is unused, or updates the bill found by its old key. Statements take the
 * table and column names from the schema and bind values as parameters in kolomTagihan() order,
 * with empty date fields written as NULL. The descriptor is built once and shared by every window
 * bukaInputTagihan opens.
 */
#include "billing/InputTagihan.h"

#include "billing/StrukTagihan.h"

#include "core/Schema.h"
#include "core/UnitKerja.h"
#include "transaksi/FrmInput.h"
#include "ui/Induk.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Transaksi;

namespace Billing {

namespace {

namespace G = Schema::Tagihan;

bool kolomTanggal(const QString& kolom) {
    // The schema's date-time columns of the bill table, worked out on the first call and kept for
    // later calls.
    static const QStringList tanggal = Schema::tabel(kTabelTagihan).namaKolom(Schema::Tipe::TanggalWaktu);
    return tanggal.contains(kolom);
}

// A statement on the bill table with %1 for the table and %2 for its key.
QString sqlTagihan(const char* pola) {
    // Only %1 and %2 are filled here, so a %3 left in the pattern stays for a later arg, as ubah's
    // SET list uses it.
    return QString::fromLatin1(pola).arg(Schema::kutip(kTabelTagihan), Schema::kutip(QString::fromLatin1(G::Kode)));
}

// An empty date is no date: NULL, never an empty text that reads as a made-up one.
QVariant nilaiKolom(const Simpanan& s, const QString& kolom) {
    const QString v = s.nilai.value(kolom);
    // The null value keeps the QString type; a non-date column that is empty is still bound as
    // empty text.
    if (kolomTanggal(kolom) && v.isEmpty()) return QVariant(QMetaType::fromType<QString>());
    return v;
}

// Builds one placeholder per column, so 3 gives "?, ?, ?" and 0 gives an empty text.
QString tanda(qsizetype n) {
    QStringList t;
    for (qsizetype i = 0; i < n; ++i) t << QStringLiteral("?");
    return t.join(QStringLiteral(", "));
}

bool tambah(Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus) {
    const QString kode = s.nilai.value(G::Kode);
    // Asked first, inside the unit, so the user hears why rather than the key's refusal.
    QSqlQuery cek(unit.db());
    if (!unit.jalankan(cek, sqlTagihan("SELECT count(*) FROM %1 WHERE %2 = ?"), {kode},
                       QStringLiteral("Tagihan tidak dapat dibaca")))
        return false;
    // A count above zero is refused and points the window at the Kode box; a failed read has
    // already returned false.
    if (cek.next() && cek.value(0).toLongLong() > 0) {
        if (kolomFokus) *kolomFokus = G::Kode;
        return unit.gagal(QStringLiteral("Kode %1 sudah dipakai tagihan lain. Tekan \"Auto\" untuk nomor baru "
                                         "atau isikan kode lain")
                              .arg(kode));
    }
    // Releases the count statement before the insert runs on the same connection.
    cek.finish();
    QVariantList nilai;
    // The values follow kolomTagihan() order, the same order as the column list and placeholders
    // in the insert.
    for (const QString& k : kolomTagihan()) nilai << nilaiKolom(s, k);
    QSqlQuery ins(unit.db());
    return unit.jalankanSatu(ins,
                             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(Schema::kutip(kTabelTagihan), Schema::kutipDaftar(kolomTagihan()),
                                      tanda(kolomTagihan().size())),
                             nilai, QStringLiteral("Tagihan %1 tidak dapat disimpan").arg(kode));
}

bool ubah(Db::UnitKerja& unit, const Simpanan& s) {
    const QString konteks = QStringLiteral("Tagihan %1 tidak dapat diubah").arg(s.kunciLama);
    const QString hilang = QStringLiteral("Tagihan %1 tidak ditemukan lagi (mungkin sudah dihapus)").arg(s.kunciLama);
    QSqlQuery q(unit.db());
    if (s.diubah.isEmpty()) {
        // Nothing to write; the bill must still be there, once, for the save to count.
        if (!unit.jalankan(q, sqlTagihan("SELECT count(*) FROM %1 WHERE %2 = ?"), {s.kunciLama}, konteks))
            return false;
        const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
        // Exactly one row counts as saved; zero means the bill is gone and two or more means its
        // code is shared.
        if (n == 1) return true;
        return unit.gagal(n == 0 ? hilang : QStringLiteral("Kode %1 dipakai lebih dari satu tagihan").arg(s.kunciLama));
    }
    QStringList set;
    QVariantList nilai;
    for (const QString& k : kolomTagihan())
        if (s.diubah.contains(k) && k != QLatin1String(G::Kode)) {
            set << Schema::kutip(k) + QStringLiteral(" = ?");
            nilai << nilaiKolom(s, k);
        }
    // The old key goes last to match the WHERE placeholder, which follows all the SET
    // placeholders.
    nilai << s.kunciLama;
    return unit.jalankanSatu(q, sqlTagihan("UPDATE %1 SET %3 WHERE %2 = ?").arg(set.join(QStringLiteral(", "))),
                             nilai, konteks, hilang);
}

}  // namespace

bool simpanTagihan(Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus) {
    // An inactive unit gives false without calling gagal.
    if (!unit.aktif()) return false;
    return s.ubah ? ubah(unit, s) : tambah(unit, s, kolomFokus);
}

const DeskriptorInput& inputTagihan() {
    // Built by the lambda on the first call only, so every window shares the same descriptor.
    static const DeskriptorInput d = [] {
        DeskriptorInput d;
        d.nama = QStringLiteral("BgTagihanInput");
        d.judul = kTabelTagihan;
        d.tabel = kTabelTagihan;
        d.namaKategori = QStringLiteral("BgTagihanKategori");
        d.kolomNomor = G::Kode;
        d.prefixNomor = QStringLiteral("TAG-");
        d.kunciNomor = QStringLiteral("TagihanKode");
        Kotak jumlah = uang(wajib(kotakCombo(G::Jumlah, QStringLiteral("TagihanJumlah"))));
        Kotak dibayar = uang(kotakTeks(G::Dibayar, QStringLiteral("txtDibayar")));
        Kotak kurang = uang(kotakTeks(G::Kurang, QStringLiteral("txtKurang")));
        for (Kotak* k : {&jumlah, &dibayar, &kurang}) k->lebar = 2655;
        // The boxes appear in this order, and those wrapped in wajib are required.
        d.kotak = {
            wajib(kotakTeks(G::Kode, QStringLiteral("TxtKode"))),
            wajib(kotakTeks(G::Nama, QStringLiteral("TxtNama"))),
            wajib(kotakCombo(G::Kelas, QStringLiteral("TagihanKelas"))),
            wajib(kotakCombo(G::AkunKode, QStringLiteral("TagihanAkunKode"))),
            wajib(kotakTeks(G::AkunNama, QStringLiteral("txtAkunNama"))),
            wajib(kotakCombo(G::Kategori, QStringLiteral("TagihanKategori"))),
            wajib(kotakCombo(G::SiswaKode, QStringLiteral("TagihanSiswaKode"))),
            wajib(kotakTeks(G::SiswaNama, QStringLiteral("txtSiswaNama"))),
            jumlah,
            dibayar,
            kurang,
            kotakCombo(G::Status, QStringLiteral("TagihanStatus")),
            // A bill without its due date or its date cannot be listed or chased: required.
            wajib(kotakTanggal(G::TglJT)),
            kotakTanggal(G::TglLunas, true),  // empty until the bill is paid
            kotakCombo(G::TahunAjaran, QStringLiteral("TagihanTahunAjaran")),
            wajib(kotakTanggal(G::Tanggal)),
        };
        d.struk = [](const Nilai& teks) { return strukTagihan(teks); };
        d.entriHtml = entriHtmlTagihan();
        d.simpan = simpanTagihan;
        return d;
    }();
    return d;
}

JendelaInput* bukaInputTagihan(QWidget* pemilik, const QString& kunciLama) {
    return bukaInput(inputTagihan(), Jendela::pemilikDialog(pemilik), kunciLama);
}

}  // namespace Billing
