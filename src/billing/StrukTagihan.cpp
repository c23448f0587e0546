#include "billing/StrukTagihan.h"

namespace Billing {

namespace {

namespace G = Schema::Tagihan;

// The item lines of both layouts: the bill from its code to what is still owed.
const QStringList& kolomStruk() {
    static const QStringList k = kolomTagihan().mid(0, kolomTagihan().indexOf(QLatin1String(G::Kurang)) + 1);
    return k;
}

}  // namespace

const QStringList& kolomTagihan() {
    static const QStringList k = Schema::tabel(QString::fromLatin1(G::namaTabel)).namaKolom();
    return k;
}

Transaksi::ModulStruk strukTagihan(const QHash<QString, QString>& nilai) {
    auto item = [nilai](Transaksi::Struk& s) {
        for (const QString& k : kolomStruk()) s.baris(k, nilai.value(k));
    };
    // A bill's receipt has no detail rows; its totals are the bill's own amounts.
    auto total = [nilai](Transaksi::Struk& s) {
        s.total(QStringLiteral("TotalJumlah"), Transaksi::jumlahKotak(nilai.value(QLatin1String(G::Jumlah))));
        s.total(QStringLiteral("TotalDibayar"), Transaksi::jumlahKotak(nilai.value(QLatin1String(G::Dibayar))));
        s.total(QStringLiteral("TotalKurang"), Transaksi::jumlahKotak(nilai.value(QLatin1String(G::Kurang))));
    };
    Transaksi::ModulStruk m;
    m.tabel = m.judulSempit = m.judulBesar = kTabelTagihan;
    m.garisBesar = 100;
    m.isiSempit = [item, total](Transaksi::Struk& s) {
        item(s);
        s.garis();
        total(s);
    };
    m.isiBesar = [item, total](Transaksi::Struk& s) {
        item(s);
        s.garis(4);
        s.garis();  // under the detail section, which a bill leaves empty
        total(s);
        s.garis();
    };
    return m;
}

QString templateTagihan() { return Transaksi::TemplateHTML(kTabelTagihan, kolomTagihan()); }

Transaksi::EntriHtml entriHtmlTagihan() {
    return {kTabelTagihan, QString::fromLatin1(G::Kode), kolomTagihan(), templateTagihan()};
}

}  // namespace Billing
