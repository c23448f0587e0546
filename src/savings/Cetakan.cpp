#include "savings/Cetakan.h"

#include "core/Waktu.h"

#include "core/Angka.h"
#include "core/AppState.h"
#include "core/Fungsi.h"

#include <QStringList>

namespace Tabungan {

namespace {

// An amount in the money form of the window's labels: rounded, grouped with ",".
QString uang(const QString& teks) { return localeTetap().toString(Angka::bulat(teks)); }


}  // namespace

QList<ItemStruk> struk(const Jenis& j, Tata tata, const Baris& b) {
    const App::State& s = App::state();
    const bool kecil58 = tata == Tata::Kecil58;
    QList<ItemStruk> items;
    auto item = [&items](const QString& teks, int kolom = 1) { items.append(ItemStruk{kolom, teks, false}); };

    items.append(ItemStruk{1, s.Header01, true});
    item(s.Header02);
    item(s.Header03);
    item(QStringLiteral("     "));
    item(kecil58 ? j.tabel : j.judulStruk);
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
    item(s.Header11);
    item(s.Header12);
    item(s.Header13);
    return items;
}

QString templateBawaan(const Jenis& j) {
    const QStringList baris = {
        QStringLiteral("ini adalah template. Silakan ubah tata letaknya sesuai format html dengan menggunakan "
                       "software pengedit file html tanpa mengubah huruf besar dan kecil"),
        QStringLiteral("Lalu simpan dan berilah nama %1Input.htm <br>Penjelasan ini silakan dihapus. <br>").arg(j.tabel),
        QStringLiteral("<br><strong>@DGHeader01</strong>"),
        QStringLiteral("<br>@DGHeader02"),
        QStringLiteral("<br>@DGHeader03"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>"),
        QStringLiteral("<strong>%1</strong>").arg(j.judul()),
        QStringLiteral("<br>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<table width=\"100%\" border=\"0\">"),
    };
    // The rows name the columns in this order, not in the table's.
    static const char* urutan[] = {"Faktur", "Tanggal", "Nominal", "SiswaSaldoBaru", "Operator",
                                   "SiswaKode", "SiswaNama", "SiswaKelas", "SiswaSaldo"};
    QString teks;
    for (const QString& b : baris) teks += QStringLiteral("\r\n") + b;
    for (const char* k : urutan)
        teks += QStringLiteral("\r\n<tr><td>%1</td><td>:</td><td>@%1</td></tr>").arg(QLatin1String(k));
    teks += QStringLiteral("\r\n</table>");
    return teks;
}

}  // namespace Tabungan
