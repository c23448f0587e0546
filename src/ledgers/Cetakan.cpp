/*
 * Builds what an entry prints from the ledger description. modulStruk fills both receipt layouts
 * through one helper that differs only in how many rules it draws and whether a closing rule
 * follows. entriHtml pairs the table, its Faktur key, the columns and the default template.
 */
#include "ledgers/Cetakan.h"

#include "core/Waktu.h"

namespace Ledger {

namespace {

constexpr int kGarisBesar = 100;  // rule width of the default layout

void isi(Transaksi::Struk& s, const Buku& b, const Entri& e, bool sempit) {
    for (const QString& k : b.kolom)
        s.baris(k, k == QLatin1String(KolomBersama::Tanggal) ? Waktu::tampil(e.Tanggal) : e.nilai(k));
    // The narrow layout draws one rule and the default one five; only the default layout adds
    // another rule after the totals.
    s.garis(sempit ? 1 : 5);
    // The receipt shows one entry, so its totals are that entry's amounts.
    for (const QString& k : b.kolomUang) s.total(QStringLiteral("Total") + k, Transaksi::jumlahKotak(e.nilai(k)));
    if (!sempit) s.garis();
}

}  // namespace

Transaksi::ModulStruk modulStruk(const Buku& b, const Entri& e) {
    Transaksi::ModulStruk m;
    m.tabel = m.judulSempit = m.judulBesar = b.tabel;
    m.garisBesar = kGarisBesar;
    // The lambdas capture the description and the entry by value, so the receipt can be filled
    // after the caller's objects are gone.
    m.isiSempit = [b, e](Transaksi::Struk& s) { isi(s, b, e, true); };
    m.isiBesar = [b, e](Transaksi::Struk& s) { isi(s, b, e, false); };
    return m;
}

QString TemplateHTML(const Buku& b) { return Transaksi::TemplateHTML(b.tabel, b.kolom); }

Transaksi::EntriHtml entriHtml(const Buku& b) {
    return {b.tabel, QString::fromLatin1(KolomBersama::Faktur), b.kolom, TemplateHTML(b)};
}

}  // namespace Ledger
