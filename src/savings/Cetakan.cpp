#include "savings/Cetakan.h"

#include "core/Angka.h"
#include "core/AppState.h"
#include "core/Fungsi.h"
#include "core/Waktu.h"
#include "transaksi/CetakHtml.h"

namespace Tabungan {

namespace {

// An amount in the money form of the window's labels: rounded, grouped with ",".
QString uang(const QString& teks) { return localeTetap().toString(Angka::bulat(teks)); }

}  // namespace

QList<ItemStruk> isiStruk(const Jenis& j, Tata tata, const Baris& b) {
    const App::State& s = App::state();
    const bool kecil58 = tata == Tata::Kecil58;
    QList<ItemStruk> items;
    auto item = [&items](const QString& teks, int kolom = 1) { items.append(ItemStruk{kolom, teks, false}); };

    item(QStringLiteral("Faktur = ") + b.Faktur);
    const QString garis(kecil58 ? 15 : 60, QLatin1Char('-'));
    const bool adaSiswa = !b.SiswaNama.trimmed().isEmpty();
    if (kecil58) {
        item(QStringLiteral("Tanggal = ") + Waktu::tampil(b.Tanggal));
        item(QStringLiteral("Nominal = ") + b.Nominal);
        item(QStringLiteral("SiswaSaldoBaru = ") + b.SiswaSaldoBaru);
        item(QStringLiteral("Operator = ") + s.UserLogin);
        item(garis);
        if (adaSiswa) {
            item(QStringLiteral("Siswa:"));
            item(b.SiswaKode + QStringLiteral(" - ") + b.SiswaNama);
        }
        if (j.totalStruk58) {
            // The entry is one amount, so its total is that amount.
            item(QStringLiteral("TotalNominal"));
            item(QStringLiteral(":"), 20);
            item(UangRataKanan(b.Nominal), 25);
        }
    } else {
        item(QStringLiteral("Tanggal = ") + FormatTanggalPendek(b.Tanggal));
        item(garis);
        if (adaSiswa) {
            item(QStringLiteral("Siswa:"));
            item(b.SiswaKode + QStringLiteral(", ") + b.SiswaNama);
        }
        item(QStringLiteral("SaldoLama = ") + uang(b.SiswaSaldo));
        item(QStringLiteral("Nominal = ") + uang(b.Nominal));
        item(QStringLiteral("SaldoBaru = ") + uang(b.SiswaSaldoBaru));
        item(QStringLiteral("Operator = ") + s.UserLogin);
        item(garis);
    }
    return items;
}

QList<ItemStruk> struk(const Jenis& j, Tata tata, const Baris& b) {
    const App::State& s = App::state();
    QList<ItemStruk> items{{1, s.Header01, true},
                           {1, s.Header02},
                           {1, s.Header03},
                           {1, QStringLiteral("     ")},
                           {1, tata == Tata::Kecil58 ? j.tabel : j.judulStruk}};
    items += isiStruk(j, tata, b);
    items += {{1, s.Header11}, {1, s.Header12}, {1, s.Header13}};
    return items;
}

QString templateBawaan(const Jenis& j) {
    // The rows name the columns in this order, not in the table's.
    return Transaksi::templateBawaan(j.tabel, {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Nominal"),
                                               QStringLiteral("SiswaSaldoBaru"), QStringLiteral("Operator"),
                                               QStringLiteral("SiswaKode"), QStringLiteral("SiswaNama"),
                                               QStringLiteral("SiswaKelas"), QStringLiteral("SiswaSaldo")});
}

}  // namespace Tabungan
