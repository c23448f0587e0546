#include "savings/InputTabungan.h"

#include "savings/Cetakan.h"

#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Lokal.h"
#include "core/Koneksi.h"
#include "core/Waktu.h"
#include "masterdata/Siswa.h"
#include "transaksi/FrmCari.h"
#include "transaksi/FrmInput.h"
#include "core/TungguDb.h"
#include "ui/Aksi.h"
#include "ui/Induk.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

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

// The student of the code in the box, or why it could not be read (SQLite's cause; empty when it
// was read, whether or not such a student is stored).
struct BacaanSiswa {
    std::optional<Master::DataSiswa> siswa;
    QString galat;
};

BacaanSiswa bacaSiswaKotak(const FrmInput& w, Db::TungguBaca::Cara cara) {
    BacaanSiswa b;
    std::optional<Db::TungguBaca> sekali;
    if (cara == Db::TungguBaca::Cara::Sekali) sekali.emplace(Db::koneksi(), cara);
    b.siswa = Master::bacaSiswa(Db::koneksi(), w.teks(Kolom::SiswaKode), &b.galat);
    return b;
}

// The boxes beside the code show what was read. A refused read empties them: the previous
// student's name and balance never stand beside the new code.
void tampilkanBacaan(const Jenis& j, FrmInput& w, const BacaanSiswa& b) {
    // An emptied code box (by hand, "Baru", the picker) starts anew: the next code typed after it
    // waits for a held file and says why it could not be read.
    w.setProperty(kSiswaTakTerbaca, !b.galat.isEmpty());
    w.setTeks(Kolom::SiswaNama, b.siswa ? b.siswa->Nama : QString());
    w.setTeks(Kolom::SiswaKelas, b.siswa ? b.siswa->Kelas : QString());
    w.setTeks(Kolom::SiswaSaldo, b.siswa ? b.siswa->Saldo : QString());
    // The balance box may show the same text as before (empty), which sets off no change.
    tampilkanSaldoBaru(j, w);
}

// Whether the user was told now (not when an action of the user's stands that has told already).
bool tolakSiswa(FrmInput& w, const QString& galat) {
    return Jendela::Aksi::tolak(&w,
                                QStringLiteral("Data siswa dengan kode %1 tidak dapat dibaca dari database, jadi nama, "
                                               "kelas dan saldonya belum dapat ditampilkan. Ketik kodenya lagi atau "
                                               "pilih siswanya setelah database tidak dipakai lagi.")
                                    .arg(w.teks(Kolom::SiswaKode).trimmed()),
                                galat, w.windowTitle());
}

// A single try that another copy refused (often a write of a moment, which a try a moment later
// finds over) is tried again on its own, single tries a short while apart, for the code in the box
// at each try, until one reads the student and shows them. Refused for as long as a busy time,
// the user is told once, as the first refusal was, and the tries end. A try refused for another
// cause (the file moved away, damaged), which every try would meet again, is told at once, with
// its cause, and ends them. A newer keystroke's look-up replaces them: a code typed key by key
// while the cause lasts is told once, a moment after its last key.
constexpr char kTimerUlang[] = "TimerSiswaUlang";
constexpr char kUlangSejak[] = "sejak";  // when the tries for the code began (ms of the monotonic clock)
constexpr int kSelangUlangMs = 100;

QTimer* timerUlang(const FrmInput& w) { return w.findChild<QTimer*>(kTimerUlang, Qt::FindDirectChildrenOnly); }

void hentikanUlang(const FrmInput& w) {
    if (QTimer* t = timerUlang(w)) t->stop();
}

void cobaLagi(const Jenis& j, FrmInput& w, QTimer& t) {
    // A try during a wait for the file is let go: the next one comes soon enough.
    if (Db::sedangMenunggu()) return;
    // Saved meanwhile: the boxes show the entry as stored, balances before and after it, which
    // the student's balance of now must not replace.
    if (w.terkunci()) {
        t.stop();
        return;
    }
    const BacaanSiswa b = bacaSiswaKotak(w, Db::TungguBaca::Cara::Sekali);
    if (b.galat.isEmpty()) {
        t.stop();
        tampilkanBacaan(j, w, b);
        // As at the keystroke, unless the user has gone on to another box meanwhile.
        if (b.siswa && w.kotak(Kolom::SiswaKode)->hasFocus()) w.kotak(Kolom::Nominal)->setFocus();
        return;
    }
    // The window's busy time; none is known inside an action that a wait refused already.
    const int batas = Db::waktuTunggu(Db::handelSqlite(Db::koneksi()));
    if (Db::karenaDipegang(b.galat) &&
        (batas <= 0 || QDeadlineTimer::current().deadline() - t.property(kUlangSejak).toLongLong() < batas))
        return;
    // Stopped before the box shows: its event loop would run the next try, and tell again.
    t.stop();
    // An action's box that told already stands: told once it has gone.
    if (!tolakSiswa(w, b.galat)) t.start();
}

void ulangNanti(const Jenis& j, FrmInput& w) {
    QTimer* t = timerUlang(w);
    if (!t) {
        t = new QTimer(&w);
        t->setObjectName(kTimerUlang);
        t->setInterval(kSelangUlangMs);
        QObject::connect(t, &QTimer::timeout, &w, [pj = &j, pw = &w, t] { cobaLagi(*pj, *pw, *t); });
    }
    t->setProperty(kUlangSejak, QDeadlineTimer::current().deadline());
    t->start();
}

// The student of the typed code fills the boxes beside it and the focus moves on to the amount.
// A look-up the database refuses empties them and says so, or, made as a single try, is tried
// again on its own until it reads the student or has told why not.
void tampilkanSiswa(const Jenis& j, FrmInput& w) {
    hentikanUlang(w);
    const bool sudahDitolak = w.property(kSiswaTakTerbaca).toBool();
    const BacaanSiswa b =
        bacaSiswaKotak(w, sudahDitolak ? Db::TungguBaca::Cara::Sekali : Db::TungguBaca::Cara::Tunggu);
    tampilkanBacaan(j, w, b);
    if (!b.galat.isEmpty()) {
        if (sudahDitolak) ulangNanti(j, w);
        else tolakSiswa(w, b.galat);
        return;
    }
    if (b.siswa) w.kotak(Kolom::Nominal)->setFocus();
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
