// The payment's columns come from the schema's one declaration of Pembayaran: every column that
// the list, the input window, the receipt and the entry print name is a declared one, and those
// that take a whole payment take every declared column.
#include "billing/PembayaranCetak.h"
#include "billing/PembayaranDaftar.h"
#include "billing/PembayaranInput.h"
#include "testsupport/KolomDeklarasi.h"

#include <QtTest>

using namespace KolomDeklarasi;

class TstPembayaranKolom : public QObject {
    Q_OBJECT
private slots:
    void satuDeklarasi_data();
    void satuDeklarasi();
};

void TstPembayaranKolom::satuDeklarasi_data() {
    QTest::addColumn<QStringList>("kolom");
    QTest::addColumn<int>("lingkup");
    // "Eksport Semua" takes the stored row in its order; the entry print every column from the
    // number on.
    const QHash<QString, Lingkup> semua = {{QStringLiteral("list: export all"), SemuaUrut},
                                           {QStringLiteral("input: entry print"), SemuaAcak}};
    for (const auto& [nama, kolom] : daftar(Billing::daftarPembayaran()) + input(Billing::inputPembayaran()))
        QTest::newRow(qPrintable(nama)) << kolom << int(semua.value(nama, Sebagian));

    Billing::StrukPembayaran s;
    s.baris.Faktur = QStringLiteral("PEM-1");
    s.baris.Tanggal = QDateTime(QDate(2024, 7, 15), QTime(8, 5));
    s.baris.CaraBayar = QStringLiteral("TUNAI");
    QTest::newRow("receipt: lines") << labelStruk(Billing::modulStruk(s)) << int(Sebagian);
}

void TstPembayaranKolom::satuDeklarasi() {
    QFETCH(QStringList, kolom);
    QFETCH(int, lingkup);
    periksa(QStringLiteral("Pembayaran"), kolom, Lingkup(lingkup));
}

QTEST_GUILESS_MAIN(TstPembayaranKolom)
#include "tst_pembayaran_kolom.moc"
