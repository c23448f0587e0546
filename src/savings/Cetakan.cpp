/*
 * Fills the two text receipts of a deposit or withdrawal entry, and fixes the column order of the
 * default HTML template. modulStruk stores copies of the kind and the row in two callbacks, one
 * for the narrow receipt and one for the wide receipt. The narrow receipt prints the raw values
 * and the displayed date. The wide receipt shortens the date and passes money through uangLebar.
 */
#include "savings/Cetakan.h"

#include "core/AppState.h"
#include "core/Lokal.h"
#include "core/Waktu.h"
#include "transaksi/CetakHtml.h"

namespace Tabungan {

namespace {

// The rows of the default HTML entry template name the columns in this order, not in the table's.
const QStringList& kolomTemplate() {
    // This is a function-local static, built on the first call and shared by every template after
    // it.
    static const QStringList k = {Kolom::Faktur, Kolom::Tanggal, Kolom::Nominal, Kolom::SiswaSaldoBaru,
                                  Kolom::Operator, Kolom::SiswaKode, Kolom::SiswaNama, Kolom::SiswaKelas,
                                  Kolom::SiswaSaldo};
    return k;
}

void sempit(Transaksi::Struk& s, const Jenis& j, const Baris& b) {
    s.baris(Kolom::Faktur, b.Faktur);
    s.baris(Kolom::Tanggal, Waktu::tampil(b.Tanggal));
    s.baris(Kolom::Nominal, b.Nominal);
    s.baris(Kolom::SiswaSaldoBaru, b.SiswaSaldoBaru);
    s.baris(Kolom::Operator, App::state().UserLogin);
    s.garis();
    s.siswa(b.SiswaKode, b.SiswaNama);
    // The entry is one amount, so its total is that amount.
    if (j.totalStruk58) s.total(QStringLiteral("TotalNominal"), b.Nominal);
}

void lebar(Transaksi::Struk& s, const Baris& b) {
    using Transaksi::uangLebar;
    s.baris(Kolom::Faktur, b.Faktur);
    s.baris(Kolom::Tanggal, FormatTanggalPendek(b.Tanggal));
    s.garis();
    // Only the wide receipt joins the code and name with ", ". The narrow receipt uses siswa's
    // default separator.
    s.siswa(b.SiswaKode, b.SiswaNama, QStringLiteral(", "));
    // The wide receipt lists the old balance, the amount and the new balance; the narrow one lists
    // only the amount and the new balance.
    s.baris(QStringLiteral("SaldoLama"), uangLebar(b.SiswaSaldo));
    s.baris(Kolom::Nominal, uangLebar(b.Nominal));
    s.baris(QStringLiteral("SaldoBaru"), uangLebar(b.SiswaSaldoBaru));
    s.baris(Kolom::Operator, App::state().UserLogin);
    s.garis();
}

}  // namespace

Transaksi::ModulStruk modulStruk(const Jenis& j, const Baris& b) {
    Transaksi::ModulStruk m;
    m.tabel = m.judulSempit = j.tabel;
    m.judulBesar = j.judulStruk;
    m.garisBesar = 60;
    // The lambdas capture j and b by value, so the module does not depend on the caller's objects
    // after it returns.
    m.isiSempit = [j, b](Transaksi::Struk& s) { sempit(s, j, b); };
    m.isiBesar = [b](Transaksi::Struk& s) { lebar(s, b); };
    return m;
}

QString TemplateHTML(const Jenis& j) {
    return Transaksi::TemplateHTML(j.tabel, kolomTemplate());
}

}  // namespace Tabungan
