#include "savings/Cetakan.h"

#include "core/AppState.h"
#include "core/Lokal.h"
#include "core/Waktu.h"
#include "transaksi/CetakHtml.h"

namespace Tabungan {

namespace {

void sempit(Transaksi::Struk& s, const Jenis& j, const Baris& b) {
    s.baris(QStringLiteral("Faktur"), b.Faktur);
    s.baris(QStringLiteral("Tanggal"), Waktu::tampil(b.Tanggal));
    s.baris(QStringLiteral("Nominal"), b.Nominal);
    s.baris(QStringLiteral("SiswaSaldoBaru"), b.SiswaSaldoBaru);
    s.baris(QStringLiteral("Operator"), App::state().UserLogin);
    s.garis();
    s.siswa(b.SiswaKode, b.SiswaNama);
    // The entry is one amount, so its total is that amount.
    if (j.totalStruk58) s.total(QStringLiteral("TotalNominal"), b.Nominal);
}

void lebar(Transaksi::Struk& s, const Baris& b) {
    using Transaksi::uangLebar;
    s.baris(QStringLiteral("Faktur"), b.Faktur);
    s.baris(QStringLiteral("Tanggal"), FormatTanggalPendek(b.Tanggal));
    s.garis();
    s.siswa(b.SiswaKode, b.SiswaNama, QStringLiteral(", "));
    s.baris(QStringLiteral("SaldoLama"), uangLebar(b.SiswaSaldo));
    s.baris(QStringLiteral("Nominal"), uangLebar(b.Nominal));
    s.baris(QStringLiteral("SaldoBaru"), uangLebar(b.SiswaSaldoBaru));
    s.baris(QStringLiteral("Operator"), App::state().UserLogin);
    s.garis();
}

}  // namespace

Transaksi::ModulStruk modulStruk(const Jenis& j, const Baris& b) {
    Transaksi::ModulStruk m;
    m.judulSempit = j.tabel;
    m.judulBesar = j.judulStruk;
    m.garisBesar = 60;
    m.isiSempit = [j, b](Transaksi::Struk& s) { sempit(s, j, b); };
    m.isiBesar = [b](Transaksi::Struk& s) { lebar(s, b); };
    return m;
}

QString TemplateHTML(const Jenis& j) {
    // The rows name the columns in this order, not in the table's.
    return Transaksi::TemplateHTML(j.tabel, {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Nominal"),
                                               QStringLiteral("SiswaSaldoBaru"), QStringLiteral("Operator"),
                                               QStringLiteral("SiswaKode"), QStringLiteral("SiswaNama"),
                                               QStringLiteral("SiswaKelas"), QStringLiteral("SiswaSaldo")});
}

}  // namespace Tabungan
