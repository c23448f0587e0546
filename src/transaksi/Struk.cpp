/*
 * Prints the transaction receipts. cetakStruk picks a layout from the kind text, then draws either
 * the shared frame or the delivery-note title on a Cetak::Printer. The module's callbacks fill the
 * middle of the frame through a Struk bound to the same printer and rule width. The settings live
 * in one-value files keyed by table name, read and written through BacaIni and SimpanIni. Every
 * kind but faktur ends with the printer's akhirDokumen.
 */
#include "transaksi/Struk.h"

#include "core/Angka.h"
#include "core/AppState.h"
#include "core/Lokal.h"
#include "core/TeksUang.h"
#include "core/Nomor.h"
#include "platform/Printer.h"

namespace Transaksi {

namespace {

enum class JenisStruk { Kecil58, Kecil, SuratJalan, Faktur };

constexpr int kGarisSempit = 15;  // rule width of the narrow layout
constexpr double kUkuranBawaan = 7;
constexpr double kUkuranTerbesar = 1638;  // what the printer layer still accepts

// Example: the table "BhPembayaran" gives the key "FontSizeBhPembayaran".
QString kunciFontSize(const QString& tabel) { return QStringLiteral("FontSize") + tabel; }
QString kunciCetak(const QString& tabel) { return QStringLiteral("Cetak") + tabel; }

// The whole text is lower-cased first, so the upper-case stored "KECIL58" still matches. Anything
// else, including an untrimmed " kecil58", falls to the default layout.
JenisStruk jenisStruk(const QString& teks) {
    const QString t = teks.toLower();
    if (t == QLatin1String("kecil58")) return JenisStruk::Kecil58;
    if (t == QLatin1String("suratjalan")) return JenisStruk::SuratJalan;
    if (t == QLatin1String("faktur")) return JenisStruk::Faktur;
    return JenisStruk::Kecil;
}

// A size outside (0, 1638] falls back to 7: "12" gives 12, while "0" and "2000" both give 7.
double ukuranFont(const QString& teks) {
    const double v = Angka::nilai(teks);
    return (v > 0 && v <= kUkuranTerbesar) ? v : kUkuranBawaan;
}

// The frame of the narrow and default layouts around the module's lines.
void cetakBingkai(Cetak::Printer& p, const QString& fontSize, int panjangGaris, const QString& judul,
                  const std::function<void(Struk&)>& isi) {
    // The header lines come first, the first one bold. The Struk is made only after the title, so
    // the module's lines follow it. An empty callback leaves just the frame.
    const App::State& st = App::state();
    p.setUkuranFont(ukuranFont(fontSize));
    p.setNamaFont(QStringLiteral("Arial"));
    p.setTebal(true);
    p.item(1, st.Header01);
    p.setTebal(false);
    p.item(1, st.Header02);
    p.item(1, st.Header03);
    p.item(1, QStringLiteral("     "));
    p.item(1, judul);
    Struk s(p, panjangGaris);
    if (isi) isi(s);
    p.item(1, st.Header11);
    p.item(1, st.Header12);
    p.item(1, st.Header13);
}

// The delivery note: its title alone, bold and underlined, two points above the set size.
void cetakSuratJalan(Cetak::Printer& p, const QString& fontSize) {
    p.setUkuranFont(8);
    p.setUkuranFont(ukuranFont(fontSize));
    p.setNamaFont(QStringLiteral("Verdana"));
    p.setTebal(true);
    p.setGarisBawah(true);
    // The title is raised by two points and lowered back afterwards, so the set size stays for
    // whatever the printer writes next.
    p.setUkuranFont(p.ukuranFont() + 2);
    p.item(30, QStringLiteral("SURAT JALAN"));
    p.setUkuranFont(p.ukuranFont() - 2);
    p.setGarisBawah(false);
    p.setTebal(false);
}

}  // namespace

SettingStruk bacaSetting(const QString& tabel) { return {BacaIni(kunciFontSize(tabel)), BacaIni(kunciCetak(tabel))}; }

// The value is stored upper-cased; jenisStruk lower-cases it on reading, so case never changes the
// kind.
void simpanFontSize(const QString& tabel, const QString& teks) { SimpanIni(kunciFontSize(tabel), teks.toUpper()); }

void simpanCetak(const QString& tabel, const QString& teks) { SimpanIni(kunciCetak(tabel), teks.toUpper()); }

void Struk::item(int kolom, const QString& teks) { p_.item(kolom, teks); }

void Struk::baris(const QString& label, const QString& nilai) { p_.item(1, label + QStringLiteral(" = ") + nilai); }

// Each rule is panjangGaris_ dashes: 15 in the narrow layout, or the module's garisBesar (100
// unless set) in the default one. An n of 0 or less prints nothing.
void Struk::garis(int n) {
    const QString g(panjangGaris_, QLatin1Char('-'));
    for (int i = 0; i < n; ++i) p_.item(1, g);
}

void Struk::total(const QString& label, const QString& jumlah) {
    p_.item(1, label);
    p_.item(20, QStringLiteral(":"));
    p_.item(25, UangRataKanan(jumlah));
}

// Example: the row {"1","K01","Buku","2","5000","10000"} prints Buku, 2, 5000 and 10000 at columns
// 1, 5, 15 and 30. A row of four values prints only Buku and 2.
void Struk::detailSempit(const QList<QStringList>& baris) {
    static const int kolom[] = {1, 5, 15, 30};
    for (const QStringList& b : baris)
        for (int i = 0; i < 4; ++i)
            if (i + 2 < b.size()) p_.item(kolom[i], b[i + 2]);  // a missing value prints nothing
}

void Struk::siswa(const QString& kode, const QString& nama, const QString& pemisah) {
    // A blank name drops the whole block, the code included.
    if (nama.trimmed().isEmpty()) return;
    p_.item(1, QStringLiteral("Siswa:"));
    p_.item(1, kode + pemisah + nama);
}

QString uangLebar(const QString& teks) { return localeTetap().toString(Angka::bulat(teks)); }

// The typed-input reading is tried first; when it fails, Angka::bulat reads the text instead.
// Either way, Angka::simpan writes the result as plain digits.
QString jumlahKotak(const QString& teks) {
    qint64 x = 0;
    if (!Angka::parseMasukan(teks, &x, true)) x = Angka::bulat(teks);
    return Angka::simpan(x);
}

// Sends the receipt to the program's shared printer.
Cetak::Hasil cetakStruk(const ModulStruk& m, const QString& nomor, const QString& jenis, const QString& fontSize) {
    return cetakStruk(m, nomor, jenis, fontSize, Cetak::printer());
}

Cetak::Hasil cetakStruk(const ModulStruk& m, const QString& nomor, const QString& jenis, const QString& fontSize,
                        Cetak::Printer& p) {
    // Faktur returns an empty result at once, without ending a document. The other kinds end
    // through akhirDokumen, which takes the table and number that name the PDF file.
    switch (jenisStruk(jenis)) {
    case JenisStruk::Faktur:
        return {};
    case JenisStruk::SuratJalan:
        cetakSuratJalan(p, fontSize);
        break;
    case JenisStruk::Kecil58:
        cetakBingkai(p, fontSize, kGarisSempit, m.judulSempit, m.isiSempit);
        break;
    case JenisStruk::Kecil:
        cetakBingkai(p, fontSize, m.garisBesar, m.judulBesar, m.isiBesar);
        break;
    }
    return p.akhirDokumen(m.tabel, nomor);
}

}  // namespace Transaksi
