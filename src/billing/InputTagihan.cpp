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

bool kolomTanggal(const QString& kolom) {
    return kolom == QLatin1String("TglJT") || kolom == QLatin1String("TglLunas") || kolom == QLatin1String("Tanggal");
}

// An empty date is no date: NULL, never an empty text that reads as a made-up one.
QVariant nilaiKolom(const Simpanan& s, const QString& kolom) {
    const QString v = s.nilai.value(kolom);
    if (kolomTanggal(kolom) && v.isEmpty()) return QVariant(QMetaType::fromType<QString>());
    return v;
}

QString tanda(qsizetype n) {
    QStringList t;
    for (qsizetype i = 0; i < n; ++i) t << QStringLiteral("?");
    return t.join(QStringLiteral(", "));
}

bool tambah(Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus) {
    const QString kode = s.nilai.value(QStringLiteral("Kode"));
    // Asked first, inside the unit, so the user hears why rather than the key's refusal.
    QSqlQuery cek(unit.db());
    if (!unit.jalankan(cek, QStringLiteral("SELECT count(*) FROM Tagihan WHERE Kode = ?"), {kode},
                       QStringLiteral("Tagihan tidak dapat dibaca")))
        return false;
    if (cek.next() && cek.value(0).toLongLong() > 0) {
        if (kolomFokus) *kolomFokus = QStringLiteral("Kode");
        return unit.gagal(QStringLiteral("Kode %1 sudah dipakai tagihan lain. Tekan \"Auto\" untuk nomor baru "
                                         "atau isikan kode lain")
                              .arg(kode));
    }
    cek.finish();
    QVariantList nilai;
    for (const QString& k : kolomTagihan()) nilai << nilaiKolom(s, k);
    QSqlQuery ins(unit.db());
    return unit.jalankanSatu(ins,
                             QStringLiteral("INSERT INTO Tagihan (%1) VALUES (%2)")
                                 .arg(Schema::kutipDaftar(kolomTagihan()), tanda(kolomTagihan().size())),
                             nilai, QStringLiteral("Tagihan %1 tidak dapat disimpan").arg(kode));
}

bool ubah(Db::UnitKerja& unit, const Simpanan& s) {
    const QString konteks = QStringLiteral("Tagihan %1 tidak dapat diubah").arg(s.kunciLama);
    const QString hilang = QStringLiteral("Tagihan %1 tidak ditemukan lagi (mungkin sudah dihapus)").arg(s.kunciLama);
    QSqlQuery q(unit.db());
    if (s.diubah.isEmpty()) {
        // Nothing to write; the bill must still be there, once, for the save to count.
        if (!unit.jalankan(q, QStringLiteral("SELECT count(*) FROM Tagihan WHERE Kode = ?"), {s.kunciLama}, konteks))
            return false;
        const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
        if (n == 1) return true;
        return unit.gagal(n == 0 ? hilang : QStringLiteral("Kode %1 dipakai lebih dari satu tagihan").arg(s.kunciLama));
    }
    QStringList set;
    QVariantList nilai;
    for (const QString& k : kolomTagihan())
        if (s.diubah.contains(k) && k != QLatin1String("Kode")) {
            set << Schema::kutip(k) + QStringLiteral(" = ?");
            nilai << nilaiKolom(s, k);
        }
    nilai << s.kunciLama;
    return unit.jalankanSatu(q,
                             QStringLiteral("UPDATE Tagihan SET %1 WHERE Kode = ?").arg(set.join(QStringLiteral(", "))),
                             nilai, konteks, hilang);
}

}  // namespace

bool simpanTagihan(Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus) {
    if (!unit.aktif()) return false;
    return s.ubah ? ubah(unit, s) : tambah(unit, s, kolomFokus);
}

const DeskriptorInput& inputTagihan() {
    static const DeskriptorInput d = [] {
        DeskriptorInput d;
        d.nama = QStringLiteral("BgTagihanInput");
        d.judul = kTabelTagihan;
        d.tabel = kTabelTagihan;
        d.namaKategori = QStringLiteral("BgTagihanKategori");
        d.kolomNomor = QStringLiteral("Kode");
        d.prefixNomor = QStringLiteral("TAG-");
        d.kunciNomor = QStringLiteral("TagihanKode");
        Kotak jumlah = uang(wajib(kotakCombo(QStringLiteral("Jumlah"), QStringLiteral("TagihanJumlah"))));
        Kotak dibayar = uang(kotakTeks(QStringLiteral("Dibayar"), QStringLiteral("txtDibayar")));
        Kotak kurang = uang(kotakTeks(QStringLiteral("Kurang"), QStringLiteral("txtKurang")));
        for (Kotak* k : {&jumlah, &dibayar, &kurang}) k->lebar = 2655;
        d.kotak = {
            wajib(kotakTeks(QStringLiteral("Kode"), QStringLiteral("TxtKode"))),
            wajib(kotakTeks(QStringLiteral("Nama"), QStringLiteral("TxtNama"))),
            wajib(kotakCombo(QStringLiteral("Kelas"), QStringLiteral("TagihanKelas"))),
            wajib(kotakCombo(QStringLiteral("AkunKode"), QStringLiteral("TagihanAkunKode"))),
            wajib(kotakTeks(QStringLiteral("AkunNama"), QStringLiteral("txtAkunNama"))),
            wajib(kotakCombo(QStringLiteral("Kategori"), QStringLiteral("TagihanKategori"))),
            wajib(kotakCombo(QStringLiteral("SiswaKode"), QStringLiteral("TagihanSiswaKode"))),
            wajib(kotakTeks(QStringLiteral("SiswaNama"), QStringLiteral("txtSiswaNama"))),
            jumlah,
            dibayar,
            kurang,
            kotakCombo(QStringLiteral("Status"), QStringLiteral("TagihanStatus")),
            // A bill without its due date or its date cannot be listed or chased: required.
            wajib(kotakTanggal(QStringLiteral("TglJT"))),
            kotakTanggal(QStringLiteral("TglLunas"), true),  // empty until the bill is paid
            kotakCombo(QStringLiteral("TahunAjaran"), QStringLiteral("TagihanTahunAjaran")),
            wajib(kotakTanggal(QStringLiteral("Tanggal"))),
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
