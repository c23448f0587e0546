#include "ledgers/Cetakan.h"

#include "core/Angka.h"
#include "core/AppState.h"
#include "core/Fungsi.h"
#include "core/Waktu.h"

namespace Ledger {

namespace {

constexpr int kGarisBesar = 100;  // rule width of the default layout

// The amount on a total line: the whole number typed (grouped or not), else what the stored-
// amount rule reads of the box.
QString jumlah(const QString& teks) {
    qint64 x = 0;
    if (!Angka::parseMasukan(teks, &x, true)) x = Angka::bulat(teks);
    return UangRataKanan(Angka::simpan(x));
}

}  // namespace

QList<ItemStruk> isiStruk(const Buku& b, Tata tata, const Entri& e) {
    const bool kecil58 = tata == Tata::Kecil58;
    QList<ItemStruk> items;
    auto item = [&items](const QString& teks, int kolom = 1) { items.append(ItemStruk{kolom, teks, false}); };
    auto garis = [&](int n) {
        for (int i = 0; i < n; ++i) item(QString(kecil58 ? Transaksi::kGarisSempit : kGarisBesar, QLatin1Char('-')));
    };

    for (const QString& k : b.kolom)
        item(k + QStringLiteral(" = ") + (k == QLatin1String("Tanggal") ? Waktu::tampil(e.Tanggal) : e.nilai(k)));
    garis(kecil58 ? 1 : 5);
    // The receipt shows one entry, so its totals are that entry's amounts.
    for (const QString& k : b.kolomUang) {
        item(QStringLiteral("Total") + k);
        item(QStringLiteral(":"), 20);
        item(jumlah(e.nilai(k)), 25);
    }
    if (!kecil58) garis(1);
    return items;
}

QList<ItemStruk> struk(const Buku& b, Tata tata, const Entri& e) {
    const App::State& s = App::state();
    QList<ItemStruk> items{{1, s.Header01, true}, {1, s.Header02}, {1, s.Header03}, {1, QStringLiteral("     ")}, {1, b.tabel}};
    items += isiStruk(b, tata, e);
    items += {{1, s.Header11}, {1, s.Header12}, {1, s.Header13}};
    return items;
}

Transaksi::ModulStruk modulStruk(const Buku& b, const Entri& e) {
    auto isi = [&](Tata tata) {
        return [items = isiStruk(b, tata, e)](Transaksi::Struk& s) {
            for (const ItemStruk& it : items) s.item(it.kolom, it.teks);
        };
    };
    Transaksi::ModulStruk m;
    m.judulSempit = m.judulBesar = b.tabel;
    m.garisBesar = kGarisBesar;
    m.isiSempit = isi(Tata::Kecil58);
    m.isiBesar = isi(Tata::Kecil);
    return m;
}

QString templateBawaan(const Buku& b) { return Transaksi::templateBawaan(b.tabel, b.kolom); }

Transaksi::EntriHtml entriHtml(const Buku& b) {
    return {b.tabel, QStringLiteral("Faktur"), b.kolom, templateBawaan(b)};
}

}  // namespace Ledger
