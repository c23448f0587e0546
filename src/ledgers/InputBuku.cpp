/*
 * Builds the shared input window's descriptor from a ledger description and adds the ledger's own
 * pieces. The boxes come per column from kotakKolom, and the receipt and HTML print come from the
 * ledger's print code. The save turns the window's texts into an Entri and routes it to simpanBaru
 * or simpanUbah. lanjutkan is shared with the list window's delete, so both ask the same question.
 */
#include "ledgers/InputBuku.h"

#include "core/AppState.h"
#include "core/Lokal.h"
#include "core/Waktu.h"
#include "ledgers/Cetakan.h"
#include "platform/Messages.h"
#include "transaksi/FrmInput.h"
#include "ui/Induk.h"

#include <QPushButton>

using namespace Transaksi;

namespace Ledger {

namespace {

const QString kTanggal = QString::fromLatin1(KolomBersama::Tanggal);

Kotak kotakKolom(const Buku& b, const QString& kolom) {
    Kotak k;
    // The kind of box is chosen in the order date, lookup, text; the required and amount marks are
    // then added on top of whichever kind was chosen.
    if (kolom == kTanggal) k = kotakTanggal(kolom);
    else if (b.kolomLookup.contains(kolom)) k = kotakCombo(kolom, b.tabelLookup(kolom));
    else k = kotakTeks(kolom, QStringLiteral("txt") + kolom);
    k = wajib(k);
    if (b.kolomUang.contains(kolom)) {
        k = uang(k);
        // A line below 0 is how a correction is written in a ledger.
        k.bolehNegatif = true;
    }
    // A column missing from lebarKotak gets 0.
    k.lebar = b.lebarKotak.value(kolom);
    return k;
}

}  // namespace

Entri entriDari(const Buku& b, const Nilai& nilai) {
    Entri e;
    for (const QString& k : b.kolom) {
        const QString v = nilai.value(k);
        if (k != kTanggal) {
            e.teks.insert(k, v);
            continue;
        }
        // The stored form is tried first. The picker's dd-MMM-yyyy text is the fallback, read with
        // a fixed locale so month names do not depend on the user's settings, and it gives that
        // day at 00:00.
        e.Tanggal = Waktu::baca(v);
        if (!e.Tanggal.isValid()) {
            const QDate d = localeTetap().toDate(v, QStringLiteral("dd-MMM-yyyy"));
            if (d.isValid()) e.Tanggal = QDateTime(d, QTime(0, 0));
        }
    }
    return e;
}

bool simpanInput(const Buku& b, Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus) {
    const Entri e = entriDari(b, s.nilai);
    // The user is read when the save runs.
    const QString user = App::state().UserLogin;
    return s.ubah ? simpanUbah(unit, b, s.kunciLama, e, user, nullptr, kolomFokus)
                  : simpanBaru(unit, b, e, user, nullptr, kolomFokus);
}

DeskriptorInput deskriptorInput(const Buku& b) {
    DeskriptorInput d = deskriptorFaktur(b.namaInput, b.tabel, b.prefixNomor);
    d.namaKategori = b.namaKategori;
    for (const QString& k : b.kolom) d.kotak << kotakKolom(b, k);
    d.struk = [b](const Nilai& teks) { return modulStruk(b, entriDari(b, teks)); };
    d.entriHtml = entriHtml(b);
    d.simpan = [b](Db::UnitKerja& unit, const Simpanan& s, QString* kolomFokus) {
        return simpanInput(b, unit, s, kolomFokus);
    };
    // "Update" of a row that a payment, deposit or withdrawal posted first asks whether to go
    // on, before any unit of work holds the database.
    d.sebelumUbah = [b](FrmInput& w) { return lanjutkan(b, w.kunciLama(), Aksi::Ubah, &w); };
    return d;
}

bool lanjutkan(const Buku& b, const QString& faktur, Aksi aksi, QWidget* induk) {
    const QString tanya = tanyaSebelum(b, faktur, aksi);
    // Own entries give an empty question and pass without a dialog.
    return tanya.isEmpty() || Pesan::tanyaYaTidak(induk, tanya, b.tabel);
}

JendelaInput* bukaInput(const Buku& b, QWidget* pemilik, const QString& kunciLama) {
    FrmInput* w = Transaksi::bukaInput(deskriptorInput(b), Jendela::pemilikDialog(pemilik), kunciLama);
    return w;
}

}  // namespace Ledger
