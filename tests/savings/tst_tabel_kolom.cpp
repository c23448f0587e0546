// The deposits', withdrawals' and ledgers' columns come from the schema's one declaration of each
// table: every column that a list, an input window, a receipt, an entry print or a ledger's
// description names is a declared one, and those that take a whole row take every declared column
// (in the declaration's order, but for the savings' default entry template, which has its own).
#include "core/Schema.h"
#include "ledgers/Buku.h"
#include "ledgers/DaftarBuku.h"
#include "ledgers/InputBuku.h"
#include "platform/Printer.h"
#include "savings/DaftarTabungan.h"
#include "savings/InputTabungan.h"
#include "testsupport/Fixture.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// What a row of columns must be besides declared ones.
enum Cakup {
    Sebagian,   // nothing more
    Urut,       // every declared column, in the declaration's order
    SemuaAcak,  // every declared column, in any order
};

// The captured names of every match, in order.
QStringList cocok(const QStringList& teks, const QString& pola) {
    const QRegularExpression re(pola);
    QStringList out;
    for (const QString& t : teks)
        for (auto it = re.globalMatch(t); it.hasNext();) out << it.next().captured(1);
    return out;
}

// The labels of the narrow receipt's "label = value" lines of a window holding every column,
// as the printer double recorded them.
QStringList labelStruk(const QString& tabel, const Transaksi::DeskriptorInput& d) {
    Fixture f(false);
    Transaksi::Nilai nilai;
    for (const QString& k : Schema::tabel(tabel).namaKolom()) nilai.insert(k, QStringLiteral("1"));
    for (const QString& k : Schema::tabel(tabel).namaKolom(Schema::Tipe::TanggalWaktu))
        nilai.insert(k, QStringLiteral("05-Mar-2025"));
    if (!Transaksi::cetakStruk(d.struk(nilai), QStringLiteral("KECIL58"), QStringLiteral("8")) ||
        f.cetak->dokumen.size() != 1)
        return {};
    return cocok(Cetak::barisTeks(f.cetak->dokumen.first()), QStringLiteral("^(\\S+) = "));
}

void baris(const QString& tabel, const char* apa, const QStringList& kolom, Cakup cakup = Sebagian) {
    QTest::addRow("%s: %s", qPrintable(tabel), apa) << tabel << kolom << int(cakup);
}

void barisDaftar(const QString& tabel, const Transaksi::DeskriptorDaftar& d, Cakup eksport) {
    QStringList filter, total;
    for (const auto& x : d.filter) filter << x.kolom;
    for (const auto& x : d.total) total << x.kolom;
    baris(tabel, "list: columns", d.kolom);
    baris(tabel, "list: key, range, dates", QStringList{d.kunci, d.kolomRentang} + d.kolomTanggal);
    baris(tabel, "list: filters", filter);
    baris(tabel, "list: totals", total);
    baris(tabel, "list: search", d.kolomCari);
    baris(tabel, "list: export all", d.kolomEksportSemua, eksport);
}

void barisInput(const QString& tabel, const Transaksi::DeskriptorInput& d, Cakup kotakStruk, Cakup templat) {
    QStringList kotak;
    for (const Transaksi::Kotak& k : d.kotak) kotak << k.kolom;
    baris(tabel, "input: boxes", kotak, kotakStruk);
    baris(tabel, "input: number", {d.kolomNomor});
    baris(tabel, "input: entry print", d.entriHtml.kolom, Urut);
    baris(tabel, "input: entry print key", {d.entriHtml.kolomKunci});
    baris(tabel, "input: entry template",
          cocok({d.entriHtml.templateBawaan}, QStringLiteral("<td>@(\\w+)</td>")), templat);
    baris(tabel, "receipt: item lines", labelStruk(tabel, d), kotakStruk);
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
        baris(j->tabel, "savings: row", Tabungan::kolom(), Urut);
        barisDaftar(j->tabel, Tabungan::deskriptorDaftar(*j), Urut);
        // The boxes and the receipt leave the operator out.
        barisInput(j->tabel, Tabungan::deskriptorInput(*j), Sebagian, SemuaAcak);
    }
    for (const Ledger::Buku* b : {&Ledger::jurnal(), &Ledger::cashFlow()}) {
        baris(b->tabel, "ledger: row", b->kolom, Urut);
        baris(b->tabel, "ledger: amounts", b->kolomUang);
        baris(b->tabel, "ledger: lookup lists", b->kolomLookup);
        baris(b->tabel, "ledger: box widths", b->lebarKotak.keys());
        // The whole-table export leaves the operator out.
        barisDaftar(b->tabel, Ledger::deskriptorDaftar(*b), Sebagian);
        barisInput(b->tabel, Ledger::deskriptorInput(*b), Urut, Urut);
    }
}

void TstTabelKolom::satuDeklarasi() {
    QFETCH(QString, tabel);
    QFETCH(QStringList, kolom);
    QFETCH(int, cakup);
    const QStringList deklarasi = Schema::tabel(tabel).namaKolom();
    QVERIFY(!deklarasi.isEmpty());
    QVERIFY(!kolom.isEmpty());
    for (const QString& k : kolom)
        QVERIFY2(deklarasi.contains(k), qPrintable(k + " is no declared column of " + tabel));
    if (cakup == Urut) QCOMPARE(kolom, deklarasi);
    if (cakup == SemuaAcak) {
        QStringList a = kolom, b = deklarasi;
        a.sort();
        b.sort();
        QCOMPARE(a, b);
    }
}

QTEST_GUILESS_MAIN(TstTabelKolom)
#include "tst_tabel_kolom.moc"
