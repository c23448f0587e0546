// The deposits', withdrawals' and ledgers' columns come from the schema's one declaration of each
// table: every column that a list, an input window, a receipt, an entry print or a ledger's
// description names is a declared one, and those that take a whole row take every declared column
// (in the declaration's order, but for the savings' default entry template, which has its own).
#include "core/Schema.h"
#include "ledgers/Buku.h"
#include "ledgers/DaftarBuku.h"
#include "ledgers/InputBuku.h"
#include "savings/DaftarTabungan.h"
#include "savings/InputTabungan.h"
#include "testsupport/KolomDeklarasi.h"

#include <QRegularExpression>
#include <QtTest>

using namespace KolomDeklarasi;

namespace {

// The names the default entry template prints (@Kolom in its cells), in order.
QStringList kolomTemplate(const Transaksi::DeskriptorInput& d) {
    const QRegularExpression re(QStringLiteral("<td>@(\\w+)</td>"));
    QStringList out;
    for (auto it = re.globalMatch(d.entriHtml.templateBawaan); it.hasNext();) out << it.next().captured(1);
    return out;
}

// The narrow receipt of a window holding a value in every column.
Transaksi::ModulStruk strukPenuh(const QString& tabel, const Transaksi::DeskriptorInput& d) {
    Transaksi::Nilai nilai;
    for (const QString& k : Schema::tabel(tabel).namaKolom()) nilai.insert(k, QStringLiteral("1"));
    for (const QString& k : Schema::tabel(tabel).namaKolom(Schema::Tipe::TanggalWaktu))
        nilai.insert(k, QStringLiteral("05-Mar-2025"));
    return d.struk(nilai);
}

void baris(const QString& tabel, const QString& apa, const QStringList& kolom, Lingkup lingkup = Sebagian) {
    QTest::addRow("%s: %s", qPrintable(tabel), qPrintable(apa)) << tabel << kolom << int(lingkup);
}

// A list's uses; "Eksport Semua" takes the row as `eksport` says.
void barisDaftar(const QString& tabel, const Transaksi::DeskriptorDaftar& d, Lingkup eksport) {
    for (const auto& [apa, kolom] : daftar(d))
        baris(tabel, apa, kolom, apa == QLatin1String("list: export all") ? eksport : Sebagian);
}

// An input window's uses: its boxes and its receipt take the row as `kotakStruk` says, the
// entry print every column in order, the default template as `templat` says.
void barisInput(const QString& tabel, const Transaksi::DeskriptorInput& d, Lingkup kotakStruk, Lingkup templat) {
    for (const auto& [apa, kolom] : input(d)) {
        const Lingkup l = apa == QLatin1String("input: boxes")         ? kotakStruk
                          : apa == QLatin1String("input: entry print") ? SemuaUrut
                                                                       : Sebagian;
        baris(tabel, apa, kolom, l);
    }
    baris(tabel, QStringLiteral("input: entry template"), kolomTemplate(d), templat);
    baris(tabel, QStringLiteral("receipt: item lines"), labelStruk(strukPenuh(tabel, d)), kotakStruk);
}

}  // namespace

class TstTabelKolom : public QObject {
    Q_OBJECT
private slots:
    void satuDeklarasi_data();
    void satuDeklarasi();
};

void TstTabelKolom::satuDeklarasi_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QStringList>("kolom");
    QTest::addColumn<int>("cakup");

    for (const Tabungan::Jenis* j : {&Tabungan::tambahSaldo(), &Tabungan::tarikSaldo()}) {
        baris(j->tabel, QStringLiteral("savings: row"), Tabungan::kolom(), SemuaUrut);
        barisDaftar(j->tabel, Tabungan::deskriptorDaftar(*j), SemuaUrut);
        // The boxes and the receipt leave the operator out.
        barisInput(j->tabel, Tabungan::deskriptorInput(*j), Sebagian, SemuaAcak);
    }
    for (const Ledger::Buku* b : {&Ledger::jurnal(), &Ledger::cashFlow()}) {
        baris(b->tabel, QStringLiteral("ledger: row"), b->kolom, SemuaUrut);
        baris(b->tabel, QStringLiteral("ledger: amounts"), b->kolomUang);
        baris(b->tabel, QStringLiteral("ledger: lookup lists"), b->kolomLookup);
        baris(b->tabel, QStringLiteral("ledger: box widths"), b->lebarKotak.keys());
        // The whole-table export leaves the operator out.
        barisDaftar(b->tabel, Ledger::deskriptorDaftar(*b), Sebagian);
        barisInput(b->tabel, Ledger::deskriptorInput(*b), SemuaUrut, SemuaUrut);
    }
}

void TstTabelKolom::satuDeklarasi() {
    QFETCH(QString, tabel);
    QFETCH(QStringList, kolom);
    QFETCH(int, cakup);
    periksa(tabel, kolom, Lingkup(cakup));
}

QTEST_GUILESS_MAIN(TstTabelKolom)
#include "tst_tabel_kolom.moc"
