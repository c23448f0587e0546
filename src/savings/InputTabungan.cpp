#include "savings/InputTabungan.h"

#include "savings/Cetakan.h"

#include "core/AppState.h"
#include "core/Lokal.h"
#include "core/Koneksi.h"
#include "core/Waktu.h"
#include "masterdata/Siswa.h"
#include "transaksi/FrmCari.h"
#include "transaksi/FrmInput.h"
#include "core/TungguDb.h"
#include "ui/Aksi.h"
#include "ui/Induk.h"

#include <QPointer>

using namespace Transaksi;

namespace Tabungan {

namespace {

Masukan masukan(const Simpanan& s) {
    return Masukan{s.nilai.value(Kolom::Faktur), Waktu::baca(s.nilai.value(Kolom::Tanggal)),
                   s.nilai.value(Kolom::SiswaKode), s.nilai.value(Kolom::Nominal), App::state().UserLogin};
}

Ubahan ubahan(const Simpanan& s) {
    return Ubahan{Waktu::baca(s.nilai.value(Kolom::Tanggal)), s.nilai.value(Kolom::Nominal), App::state().UserLogin};
}

// The checks in the window's order: number, date, amount, student. The balance is not among
// them: the window's figure may be out of date, so only the save, on the balance as stored,
// may refuse a withdrawal for it.
Db::Hasil periksaKotak(const Simpanan& s) {
    return s.ubah ? periksa(ubahan(s)) : periksa(masukan(s));
}

Nilai nilaiBaris(const Baris& b) {
    return {{Kolom::Faktur, b.Faktur},
            {Kolom::Tanggal, Waktu::simpan(b.Tanggal)},
            {Kolom::SiswaKode, b.SiswaKode},
            {Kolom::SiswaNama, b.SiswaNama},
            {Kolom::SiswaKelas, b.SiswaKelas},
            {Kolom::SiswaSaldo, b.SiswaSaldo},
            {Kolom::Nominal, b.Nominal},
            {Kolom::SiswaSaldoBaru, b.SiswaSaldoBaru}};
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
    b.SiswaKode = teks.value(Kolom::SiswaKode);
    b.SiswaNama = teks.value(Kolom::SiswaNama);
    b.SiswaKelas = teks.value(Kolom::SiswaKelas);
    b.SiswaSaldo = teks.value(Kolom::SiswaSaldo);
    b.Faktur = teks.value(Kolom::Faktur);
    b.Tanggal = QDateTime(localeTetap().toDate(teks.value(Kolom::Tanggal), QStringLiteral("dd-MMM-yyyy")), QTime(0, 0));
    b.Nominal = teks.value(Kolom::Nominal);
    b.SiswaSaldoBaru = teks.value(Kolom::SiswaSaldoBaru);
    b.Operator = App::state().UserLogin;
    return b;
}

// Set on the window while the student of the code shown could not be read: the balance boxes
// are empty for that reason, not because the student has none, so no new balance is worked out,
// and the next keystroke's look-up tries once without holding the window for another busy time
// (the user has been told already).
constexpr char kSiswaTakTerbaca[] = "siswaTakTerbaca";

// The new balance follows the old balance and the amount; without a balance read, there is none.
void tampilkanSaldoBaru(const Jenis& j, FrmInput& w) {
    w.setTeks(Kolom::SiswaSaldoBaru, w.property(kSiswaTakTerbaca).toBool()
                                         ? QString()
                                         : hitungSaldoBaru(j, w.teks(Kolom::SiswaSaldo), w.teks(Kolom::Nominal)));
}

// The student of the typed code fills the boxes beside it and the focus moves on to the amount.
// A look-up the database refuses empties them and says so: the previous student's name and
// balance never stand beside the new code.
void tampilkanSiswa(const Jenis& j, FrmInput& w) {
    const QString kode = w.teks(Kolom::SiswaKode);
    const bool sudahDitolak = w.property(kSiswaTakTerbaca).toBool();
    QString galat;
    std::optional<Master::DataSiswa> s;
    {
        std::optional<Db::TungguBaca> sekali;
        if (sudahDitolak) sekali.emplace(Db::koneksi(), Db::TungguBaca::Cara::Sekali);
        s = Master::bacaSiswa(Db::koneksi(), kode, &galat);
    }
    const bool ditolak = !galat.isEmpty();
    // An emptied code box (by hand, "Baru", the picker) starts anew: the next code typed after it
    // waits for a held file and says why it could not be read.
    w.setProperty(kSiswaTakTerbaca, ditolak);
    w.setTeks(Kolom::SiswaNama, s ? s->Nama : QString());
    w.setTeks(Kolom::SiswaKelas, s ? s->Kelas : QString());
    w.setTeks(Kolom::SiswaSaldo, s ? s->Saldo : QString());
    // The balance box may show the same text as before (empty), which sets off no change.
    tampilkanSaldoBaru(j, w);
    if (ditolak) {
        if (!sudahDitolak)
            Jendela::Aksi::tolak(&w,
                                 QStringLiteral("Data siswa dengan kode %1 tidak dapat dibaca dari database, jadi nama, "
                                                "kelas dan saldonya belum dapat ditampilkan. Ketik kodenya lagi atau "
                                                "pilih siswanya setelah database tidak dipakai lagi.")
                                     .arg(kode.trimmed()),
                                 galat, w.windowTitle());
        return;
    }
    if (s) w.kotak(Kolom::Nominal)->setFocus();
}

void saatBerubah(const Jenis& j, FrmInput& w, const QString& kolom) {
    if (kolom == Kolom::SiswaKode) tampilkanSiswa(j, w);
    else if (kolom == Kolom::SiswaNama || kolom == Kolom::SiswaSaldo || kolom == Kolom::Nominal) tampilkanSaldoBaru(j, w);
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
    QPointer<FrmInput> input(&w);
    FrmCari::buka(cari, j.namaCari, modeSiswa(), &w, [input](const QString& kode) {
        if (!input) return;
        // Emptied first (no read), so the chosen student shows anew even when the code was there
        // already, and is a look-up of its own that waits for a held file and says why it failed.
        input->setTeks(Kolom::SiswaKode, QString());
        input->setTeks(Kolom::SiswaKode, kode);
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
    DeskriptorInput d = deskriptorFaktur(j.namaInput, j.tabel, j.prefixNomor);

    Transaksi::Kotak tanggal = kotakTanggal(Kolom::Tanggal);
    tanggal.lebar = j.lebarTanggal;
    Transaksi::Kotak siswa = kotakLebar(Kolom::SiswaKode, QStringLiteral("txtSiswaKode"), j.lebarKode);
    siswa.caption = QStringLiteral("Siswa");
    siswa.namaLabel = QStringLiteral("Label1");
    siswa.tetapSaatUbah = true;  // a change moves the balance of the student it was saved for
    siswa.namaTombolPilih = QStringLiteral("CmdSiswaCari");
    siswa.teksTombolPilih = QStringLiteral("...");
    siswa.pilih = [pj = &j](FrmInput& w) { bukaCari(*pj, w); };
    Transaksi::Kotak nama = hanyaBaca(kotakLebar(Kolom::SiswaNama, QStringLiteral("txtSiswaNama"), 3735));
    Transaksi::Kotak kelas = hanyaBaca(kotakLebar(Kolom::SiswaKelas, QStringLiteral("TxtSiswaKelas"), j.lebarKelas));
    nama.sebaris = kelas.sebaris = true;
    Transaksi::Kotak saldo = hanyaBaca(kotakLebar(Kolom::SiswaSaldo, QStringLiteral("TxtSiswaSaldo"), j.lebarAngka));
    saldo.caption = j.labelSaldoLama;
    saldo.namaLabel = QStringLiteral("Label2");
    Transaksi::Kotak saldoBaru =
        hanyaBaca(uang(kotakLebar(Kolom::SiswaSaldoBaru, QStringLiteral("txtSiswaSaldoBaru"), j.lebarAngka)));
    saldoBaru.caption = j.labelSaldoBaru;
    d.kotak = {kotakLebar(Kolom::Faktur, QStringLiteral("txtFaktur"), j.lebarNomor),
               tanggal,
               siswa,
               nama,
               kelas,
               saldo,
               uang(kotakLebar(Kolom::Nominal, QStringLiteral("txtNominal"), j.lebarAngka)),
               saldoBaru};
    d.kolomAwal = Kolom::SiswaKode;

    const Jenis* pj = &j;
    d.struk = [pj](const Nilai& teks) { return modulStruk(*pj, barisTampil(teks)); };
    d.entriHtml = EntriHtml{j.tabel, Kolom::Faktur, kolom(), TemplateHTML(j)};
    d.simpan = [pj](Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus) {
        return simpan(*pj, unit, s, kolomFokus);
    };
    d.periksa = [](const Simpanan& s) { return periksaKotak(s); };
    d.saatBerubah = [pj](FrmInput& w, const QString& kolom) { saatBerubah(*pj, w, kolom); };
    return d;
}

}  // namespace

const DeskriptorInput& deskriptorInput(const Jenis& j) { return untukJenis<buat>(j); }

JendelaInput* bukaInput(const Jenis& j, QWidget* pemilik, const QString& kunciLama) {
    return Transaksi::bukaInput(deskriptorInput(j), Jendela::pemilikDialog(pemilik), kunciLama);
}

}  // namespace Tabungan
