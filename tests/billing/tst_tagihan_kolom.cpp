// The bill's columns come from the schema's one declaration of Tagihan: every column that the
// list, the input window, the receipt and the entry print name is a declared one, and those that
// show a whole bill show every declared column in the declaration's order.
#include "billing/DaftarTagihan.h"
#include "billing/InputTagihan.h"
#include "billing/StrukTagihan.h"
#include "core/Schema.h"
#include "testsupport/KolomDeklarasi.h"

#include <QtTest>

using namespace KolomDeklarasi;

class TstTagihanKolom : public QObject {
    Q_OBJECT
private slots:
    void satuDeklarasi_data();
    void satuDeklarasi();
};

void TstTagihanKolom::satuDeklarasi_data() {
    QTest::addColumn<QStringList>("kolom");
    QTest::addColumn<bool>("semua");  // the whole bill: every declared column, in order

    const QStringList semua = {QStringLiteral("list: columns"), QStringLiteral("input: boxes"),
                               QStringLiteral("input: entry print")};
    for (const auto& [nama, kolom] : daftar(Billing::daftarTagihan()) + input(Billing::inputTagihan()))
        QTest::newRow(qPrintable(nama)) << kolom << semua.contains(nama);

    QHash<QString, QString> nilai;
    for (const QString& k : Schema::tabel(QStringLiteral("Tagihan")).namaKolom()) nilai.insert(k, QStringLiteral("1"));
    QTest::newRow("receipt: item lines") << labelStruk(Billing::strukTagihan(nilai)) << false;
}

void TstTagihanKolom::satuDeklarasi() {
    QFETCH(QStringList, kolom);
    QFETCH(bool, semua);
    periksa(QStringLiteral("Tagihan"), kolom, semua ? SemuaUrut : Sebagian);
}

QTEST_GUILESS_MAIN(TstTagihanKolom)
#include "tst_tagihan_kolom.moc"
