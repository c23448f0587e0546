#include "savings/InputTabungan.h"

#include "savings/Cetakan.h"

#include "core/AppState.h"
#include "core/Lokal.h"
#include "core/Koneksi.h"
#include "core/Waktu.h"
#include "masterdata/Siswa.h"
#include "transaksi/FrmCari.h"
#include "transaksi/FrmInput.h"
#include "ui/Induk.h"

#include <QPointer>

using namespace Transaksi;

namespace Tabungan {

namespace {

const QString kFaktur = QStringLiteral("Faktur");
const QString kTanggal = QStringLiteral("Tanggal");
const QString kSiswaKode = QStringLiteral("SiswaKode");
const QString kSiswaNama = QStringLiteral("SiswaNama");
const QString kSiswaKelas = QStringLiteral("SiswaKelas");
const QString kSiswaSaldo = QStringLiteral("SiswaSaldo");
const QString kNominal = QStringLiteral("Nominal");
const QString kSiswaSaldoBaru = QStringLiteral("SiswaSaldoBaru");

Masukan masukan(const Simpanan& s) {
    return Masukan{s.nilai.value(kFaktur), Waktu::baca(s.nilai.value(kTanggal)), s.nilai.value(kSiswaKode),
                   s.nilai.value(kNominal), App::state().UserLogin};
}

Ubahan ubahan(const Simpanan& s) {
    return Ubahan{Waktu::baca(s.nilai.value(kTanggal)), s.nilai.value(kNominal), App::state().UserLogin};
}

// The checks in the window's order: number, date, amount, student. The balance is not among
// them: the window's figure may be out of date, so only the save, on the balance as stored,
// may refuse a withdrawal for it.
Db::Hasil periksaKotak(const Simpanan& s) {
    return s.ubah ? periksa(ubahan(s)) : periksa(masukan(s));
}

Nilai nilaiBaris(const Baris& b) {
    return {{kFaktur, b.Faktur},         {kTanggal, Waktu::simpan(b.Tanggal)}, {kSiswaKode, b.SiswaKode},
            {kSiswaNama, b.SiswaNama},   {kSiswaKelas, b.SiswaKelas},         {kSiswaSaldo, b.SiswaSaldo},
            {kNominal, b.Nominal},       {kSiswaSaldoBaru, b.SiswaSaldoBaru}};
}

bool simpan(const Jenis& j, Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus) {
    Baris b;
    const bool ok = s.ubah ? simpanUbah(unit, j, s.kunciLama, ubahan(s), &b, kolomFokus, s.catatan)
                           : simpanBaru(unit, j, masukan(s), &b, kolomFokus);
    if (!ok) return false;
    if (s.tersimpan) *s.tersimpan = nilaiBaris(b);
    return true;
}

// What the boxes show, as a row for the receipt.
Baris barisTampil(const Nilai& teks) {
    Baris b;
    b.SiswaKode = teks.value(kSiswaKode);
    b.SiswaNama = teks.value(kSiswaNama);
    b.SiswaKelas = teks.value(kSiswaKelas);
    b.SiswaSaldo = teks.value(kSiswaSaldo);
    b.Faktur = teks.value(kFaktur);
    b.Tanggal = QDateTime(localeTetap().toDate(teks.value(kTanggal), QStringLiteral("dd-MMM-yyyy")), QTime(0, 0));
    b.Nominal = teks.value(kNominal);
    b.SiswaSaldoBaru = teks.value(kSiswaSaldoBaru);
    b.Operator = App::state().UserLogin;
    return b;
}

// The student of the typed code fills the boxes beside it and the focus moves on to the
// amount; the new balance follows the old balance and the amount.
void saatBerubah(const Jenis& j, FrmInput& w, const QString& kolom) {
    if (kolom == kSiswaKode) {
        QString galat;
        const std::optional<Master::DataSiswa> s = Master::bacaSiswa(Db::koneksi(), w.teks(kSiswaKode), &galat);
        if (!galat.isEmpty()) return;  // not read: the boxes keep what they showed
        w.setTeks(kSiswaNama, s ? s->Nama : QString());
        w.setTeks(kSiswaKelas, s ? s->Kelas : QString());
        w.setTeks(kSiswaSaldo, s ? s->Saldo : QString());
        if (s) w.kotak(kNominal)->setFocus();
    } else if (kolom == kSiswaNama || kolom == kSiswaSaldo || kolom == kNominal) {
        w.setTeks(kSiswaSaldoBaru, hitungSaldoBaru(j, w.teks(kSiswaSaldo), w.teks(kNominal)));
    }
}

// The students as the picker lists them: code, name, class and balance, all four searched.
const ModeCari& modeSiswa() {
    static const ModeCari m = [] {
        ModeCari x;
        x.tabel = QStringLiteral("Siswa");
        x.kolom = {{QStringLiteral("Kode"), QStringLiteral("Kode"), 1800},
                   {QStringLiteral("Nama"), QStringLiteral("Nama"), 2500},
                   {QStringLiteral("Kelas"), QStringLiteral("Kelas"), 2500},
                   {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 2500}};
        x.cari = {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kelas"), QStringLiteral("Saldo")};
        x.kolomKembali = QStringLiteral("Kode");
        return x;
    }();
    return m;
}

// "...": the student picker, owned by the window, which stays usable; a second press turns
// the open picker back to every student.
void bukaCari(const Jenis& j, FrmInput& w) {
    QPointer<FrmCari> cari = w.findChild<FrmCari*>(j.namaCari, Qt::FindDirectChildrenOnly);
    if (cari && !cari->isVisible()) cari = nullptr;  // closed, about to go
    QPointer<FrmInput> input(&w);
    FrmCari::buka(cari, j.namaCari, modeSiswa(), &w, [input](const QString& kode) {
        if (!input) return;
        // Emptied first, so the chosen student shows anew even when the code was there already.
        input->setTeks(kSiswaKode, QString());
        input->setTeks(kSiswaKode, kode);
    });
}

Transaksi::Kotak kotakLebar(const QString& kolom, const QString& nama, int lebar) {
    Transaksi::Kotak k = kotakTeks(kolom, nama);
    k.lebar = lebar;
    return k;
}

Transaksi::Kotak hanyaBaca(Transaksi::Kotak k) {
    k.hanyaBaca = true;
    return k;
}

DeskriptorInput buat(const Jenis& j) {
    DeskriptorInput d;
    d.nama = j.namaInput;
    d.judul = j.tabel;
    d.tabel = j.tabel;
    d.kolomNomor = kFaktur;
    d.prefixNomor = j.prefixNomor;
    d.kunciNomor = j.kunciNomor();

    Transaksi::Kotak tanggal = kotakTanggal(kTanggal);
    tanggal.lebar = j.lebarTanggal;
    Transaksi::Kotak siswa = kotakLebar(kSiswaKode, QStringLiteral("txtSiswaKode"), j.lebarKode);
    siswa.caption = QStringLiteral("Siswa");
    siswa.namaLabel = QStringLiteral("Label1");
    siswa.tetapSaatUbah = true;  // a change moves the balance of the student it was saved for
    siswa.namaTombolPilih = QStringLiteral("CmdSiswaCari");
    siswa.teksTombolPilih = QStringLiteral("...");
    siswa.pilih = [pj = &j](FrmInput& w) { bukaCari(*pj, w); };
    Transaksi::Kotak nama = hanyaBaca(kotakLebar(kSiswaNama, QStringLiteral("txtSiswaNama"), 3735));
    Transaksi::Kotak kelas = hanyaBaca(kotakLebar(kSiswaKelas, QStringLiteral("TxtSiswaKelas"), j.lebarKelas));
    nama.sebaris = kelas.sebaris = true;
    Transaksi::Kotak saldo = hanyaBaca(kotakLebar(kSiswaSaldo, QStringLiteral("TxtSiswaSaldo"), j.lebarAngka));
    saldo.caption = j.labelSaldoLama;
    saldo.namaLabel = QStringLiteral("Label2");
    Transaksi::Kotak saldoBaru = hanyaBaca(uang(kotakLebar(kSiswaSaldoBaru, QStringLiteral("txtSiswaSaldoBaru"), j.lebarAngka)));
    saldoBaru.caption = j.labelSaldoBaru;
    d.kotak = {kotakLebar(kFaktur, QStringLiteral("txtFaktur"), j.lebarNomor),
               tanggal,
               siswa,
               nama,
               kelas,
               saldo,
               uang(kotakLebar(kNominal, QStringLiteral("txtNominal"), j.lebarAngka)),
               saldoBaru};
    d.kolomAwal = kSiswaKode;

    const Jenis* pj = &j;
    d.struk = [pj](const Nilai& teks) { return modulStruk(*pj, barisTampil(teks)); };
    d.entriHtml = EntriHtml{j.tabel, kFaktur, kolom(), TemplateHTML(j)};
    d.simpan = [pj](Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus) {
        return simpan(*pj, unit, s, kolomFokus);
    };
    d.periksa = [](const Simpanan& s) { return periksaKotak(s); };
    d.saatBerubah = [pj](FrmInput& w, const QString& kolom) { saatBerubah(*pj, w, kolom); };
    return d;
}

}  // namespace

const DeskriptorInput& deskriptorInput(const Jenis& j) {
    static const DeskriptorInput tambah = buat(tambahSaldo());
    static const DeskriptorInput tarik = buat(tarikSaldo());
    return j.tabel == tambahSaldo().tabel ? tambah : tarik;
}

JendelaInput* bukaInput(const Jenis& j, QWidget* pemilik, const QString& kunciLama) {
    return Transaksi::bukaInput(deskriptorInput(j), Jendela::pemilikDialog(pemilik), kunciLama);
}

}  // namespace Tabungan
