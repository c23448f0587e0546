// The bill's columns come from the schema's one declaration of Tagihan: every column that the
// list, the input window, the receipt and the entry print name is a declared one, and those that
// show a whole bill show every declared column in the declaration's order.
#include "billing/DaftarTagihan.h"
#include "billing/InputTagihan.h"
#include "billing/StrukTagihan.h"
#include "core/Schema.h"
#include "platform/Printer.h"
#include "testsupport/Fixture.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

QStringList kolomDeklarasi() { return Schema::tabel(QStringLiteral("Tagihan")).namaKolom(); }

// The labels of the receipt's "label = value" lines, as the printer double recorded them.
QStringList barisStruk() {
    Fixture f(false);
    QHash<QString, QString> nilai;
    for (const QString& k : kolomDeklarasi()) nilai.insert(k, QStringLiteral("1"));
    if (!Transaksi::cetakStruk(Billing::strukTagihan(nilai), QStringLiteral("KECIL58"), QStringLiteral("8")) ||
        f.cetak->dokumen.size() != 1)
        return {};
    static const QRegularExpression re(QStringLiteral("^(\\S+) = "));
    QStringList out;
    for (const QString& b : Cetak::barisTeks(f.cetak->dokumen.first()))
        if (const auto m = re.match(b); m.hasMatch()) out << m.captured(1);
    return out;
}

}  // namespace

class TstTagihanKolom : public QObject {
    Q_OBJECT
private slots:
    void satuDeklarasi_data();
    void satuDeklarasi();
};

void TstTagihanKolom::satuDeklarasi_data() {
    QTest::addColumn<QStringList>("kolom");
    QTest::addColumn<bool>("semua");  // the whole bill: every declared column, in order

    const Transaksi::DeskriptorDaftar& d = Billing::daftarTagihan();
    QStringList filter, total;
    for (const auto& x : d.filter) filter << x.kolom;
    for (const auto& x : d.total) total << x.kolom;
    QTest::newRow("list: columns") << d.kolom << true;
    QTest::newRow("list: key, range, dates") << QStringList{d.kunci, d.kolomRentang} + d.kolomTanggal << false;
    QTest::newRow("list: filters") << filter << false;
    QTest::newRow("list: totals") << total << false;
    QTest::newRow("list: search") << d.kolomCari << false;
    QTest::newRow("list: export all") << d.kolomEksportSemua << false;

    const Transaksi::DeskriptorInput& i = Billing::inputTagihan();
    QStringList kotak;
    for (const Transaksi::Kotak& k : i.kotak) kotak << k.kolom;
    QTest::newRow("input: boxes") << kotak << true;
    QTest::newRow("input: number") << QStringList{i.kolomNomor} << false;
    QTest::newRow("input: entry print") << i.entriHtml.kolom << true;
    QTest::newRow("input: entry print key") << QStringList{i.entriHtml.kolomKunci} << false;
    QTest::newRow("receipt: item lines") << barisStruk() << false;
}

void TstTagihanKolom::satuDeklarasi() {
    QFETCH(QStringList, kolom);
    QFETCH(bool, semua);
    const QStringList deklarasi = kolomDeklarasi();
    QVERIFY(!kolom.isEmpty());
    for (const QString& k : kolom) QVERIFY2(deklarasi.contains(k), qPrintable(k + " is no declared column of Tagihan"));
    if (semua) QCOMPARE(kolom, deklarasi);
}

QTEST_GUILESS_MAIN(TstTagihanKolom)
#include "tst_tagihan_kolom.moc"
