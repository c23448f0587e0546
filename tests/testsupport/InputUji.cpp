/*
 * Builds the test transaction module on the table Uji and the fixture that makes that table.
 * inputUji builds its descriptor once, and the descriptor's save is simpanUji. simpanUji first
 * appends each save to rekamanSimpan, then refuses it with the recorded cause or writes it with an
 * INSERT or an UPDATE. FixtureInput creates the table. mulai drops every trigger, brings the table
 * back to the one row UJI-1, and empties Pengaturan, the message record and the save record, so
 * each test starts from the same state.
 */
#include "testsupport/InputUji.h"

#include "core/Schema.h"
#include "core/UnitKerja.h"
#include "transaksi/Struk.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Transaksi;

namespace Uji {

namespace {
// One column order is shared by the INSERT, the UPDATE (without its first entry), the receipt
// lines and the entry print, so reordering it changes all four at once.
const QStringList kolom = {"Kode", "Nama", "Jenis", "Jumlah", "Bayar", "Tgl", "TglBayar"};

// The save is recorded before tolak is checked, so a refused save still shows up in simpanan.
bool simpanUji(Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus) {
    rekamanSimpan().simpanan << s;
    if (!rekamanSimpan().tolak.isEmpty()) {
        if (kolomFokus) *kolomFokus = rekamanSimpan().kolomTolak;
        return unit.gagal(rekamanSimpan().tolak);
    }
    QVariantList nilai;
    for (const QString& k : kolom) nilai << s.nilai.value(k);
    QSqlQuery q(unit.db());
    if (!s.ubah)
        return unit.jalankan(q, "INSERT INTO Uji (Kode, Nama, Jenis, Jumlah, Bayar, Tgl, TglBayar) VALUES (?,?,?,?,?,?,?)",
                             nilai);
    // For an update the Kode value is dropped from the front and the old key is appended, so the
    // seven values match Nama..TglBayar and then WHERE Kode = kunciLama. A new Kode value is
    // therefore never written, and the row found by the old key keeps its key.
    nilai.removeFirst();
    nilai << s.kunciLama;
    return unit.jalankan(q, "UPDATE Uji SET Nama = ?, Jenis = ?, Jumlah = ?, Bayar = ?, Tgl = ?, TglBayar = ? "
                            "WHERE Kode = ?",
                         nilai);
}
}  // namespace

const DeskriptorInput& inputUji() {
    // Built by a lambda on the first call and kept for the process, so every call returns the same
    // descriptor.
    static const DeskriptorInput d = [] {
        DeskriptorInput d;
        d.nama = "UjiInput";
        d.judul = "Uji";
        d.tabel = "Uji";
        d.namaKategori = "UjiKategori";
        d.kolomNomor = "Kode";
        d.prefixNomor = "UJI-";
        d.kunciNomor = "UjiKode";
        d.kotak = {wajib(kotakTeks("Kode", "TxtKode")),
                   wajib(kotakTeks("Nama", "TxtNama")),
                   wajib(kotakCombo("Jenis", "UjiJenis")),
                   uang(wajib(kotakTeks("Jumlah", "txtJumlah"))),
                   uang(kotakTeks("Bayar", "txtBayar")),
                   wajib(kotakTanggal("Tgl")),
                   kotakTanggal("TglBayar", true)};
        d.struk = [](const Nilai& teks) {
            ModulStruk m;
            m.judulSempit = m.judulBesar = "Uji";
            m.isiBesar = m.isiSempit = [teks](Struk& s) {
                for (const QString& k : kolom) s.baris(k, teks.value(k));
            };
            return m;
        };
        d.entriHtml = {"Uji", "Kode", kolom, TemplateHTML("Uji", kolom)};
        d.simpan = simpanUji;
        return d;
    }();
    return d;
}

FixtureInput::FixtureInput() {
    exec("CREATE TABLE Uji (Kode VARCHAR(250) NOT NULL PRIMARY KEY COLLATE NOCASE, Nama, Jenis, Jumlah, Bayar, "
         "Tgl, TglBayar)");
}

void FixtureInput::mulai() {
    QStringList trigger;
    QSqlQuery q(db());
    q.exec("SELECT name FROM sqlite_master WHERE type = 'trigger'");
    while (q.next()) trigger << q.value(0).toString();
    // The trigger names are all read first and then dropped one by one, each name quoted by
    // Schema::kutip.
    for (const QString& t : trigger) exec("DROP TRIGGER " + Schema::kutip(t));
    exec("DELETE FROM Uji");
    exec("INSERT INTO Uji VALUES ('UJI-1', 'Ani', 'SPP', '5000', '', '2025-07-28 10:30:00', NULL)");
    exec("DELETE FROM Pengaturan");
    pesan->catatan.clear();
    // Resets the refusal cause as well, so a test that set tolak does not leave later saves
    // refused.
    rekamanSimpan() = {};
}

RekamanSimpan& rekamanSimpan() {
    static RekamanSimpan r;
    return r;
}

}  // namespace Uji
