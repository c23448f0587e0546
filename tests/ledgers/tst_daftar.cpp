// The lists of both ledgers as their descriptions give them: the date range with the whole
// end day, a filter box, the exact totals of the rows shown, the search over every column but
// the date, and the whole-table export without Operator.
#include "core/UnitKerja.h"
#include "ledgers/DaftarBuku.h"
#include "ledgers/Kasus.h"
#include "ledgers/Posting.h"
#include "lists/Daftar.h"
#include "lists/LaporanBaris.h"
#include "testsupport/Fixture.h"

#include <QtTest>

using namespace Ledger;

class TestDaftar : public QObject {
    Q_OBJECT
private slots:
    void daftar_data();
    void daftar();
};

namespace {

// Stores rows as written, every value as text but "<null>" (deposits and withdrawals post no
// bill columns).
void isi(const Fixture& f, const Buku& b, const QStringList& baris) {
    Db::UnitKerja unit(f.db());
    for (const QString& s : baris) {
        const Entri e = Uji::entri(b, s);
        QList<Kolom> lain;
        for (const QString& k : b.kolom)
            if (k != "Faktur" && k != "Tanggal")
                lain.append({k, e.nilai(k) == "<null>" ? QVariant() : QVariant(e.nilai(k))});
        QVERIFY(tambahBaris(unit, b.tabel, b.label, e.nilai("Faktur"), e.Tanggal, lain));
    }
    QVERIFY(unit.commit());
    // A row without a number is never listed by a fill.
    f.exec(QStringLiteral("INSERT INTO %1 (Faktur, Tanggal, Keterangan) VALUES ('', '2024-07-16 00:00:00', 'Ani')").arg(b.tabel));
}

QStringList faktur(const Lists::TabelTeks& t) {
    QStringList out;
    for (qsizetype i = 0; i < t.jumlahBaris(); ++i) out << t.sel(i, 0);
    return out;
}

}  // namespace

void TestDaftar::daftar_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QStringList>("baris");
    QTest::addColumn<QStringList>("header");      // the shown columns
    QTest::addColumn<QList<Lists::Total>>("total");     // over 15 to 20 July
    QTest::addColumn<QStringList>("labelTotal");
    QTest::addColumn<QStringList>("filter");      // the boxes' texts (an empty bill code: payments only)
    QTest::addColumn<QStringList>("tersaring");   // the numbers the filtered fill lists
    QTest::addColumn<QStringList>("ditemukan");   // the numbers a search for "Ani" lists
    QTest::newRow("jurnal")
        << "Jurnal"
        << QStringList{"PEM-202407200900-0001|2024-07-20 23:59:59|Pembayaran Tagihan|250000|||S002|Budi|admin",
                       "JUR-202407150805-0001|2024-07-15 08:05:00|Beli kapur|1500000|T01|SPP Juli|S001|Ani|admin",
                       "TAM-202406010800-0001|2024-06-01 08:00:00|Tambah Saldo, S001, Ani|50000|<null>|<null>|S001|Ani|",
                       "TAR-202407210000-0001|2024-07-21 00:00:00|Tarik Saldo, S002, Budi|9000|<null>|<null>|S002|Budi|admin"}
        << QStringList{"Faktur", "Tanggal", "Keterangan", "Nominal", "SiswaKode", "SiswaNama", "Operator"}
        << QList<Lists::Total>{1750000} << QStringList{"TotalNominal"}
        << QStringList{"SEMUA", " semua ", "", "SEMUA", "S002"} << QStringList{"PEM-202407200900-0001"}
        << QStringList{"", "JUR-202407150805-0001", "TAM-202406010800-0001"};
    QTest::newRow("cash flow")
        << "CashFlow"
        << QStringList{"PEM-202407200900-0001|2024-07-20 23:59:59|Pembayaran Tagihan S002, Budi|250000|0|S002|Budi|Kas Masuk|admin",
                       "CAS-202407150805-0001|2024-07-15 08:05:00|Beli kapur|0|1500000|P01|Toko Buku|Belanja|admin",
                       "TAM-202406010800-0001|2024-06-01 08:00:00|TambahSaldo S001, Ani|50000|0|S001|Ani|TambahSaldo|",
                       "TAR-202407210000-0001|2024-07-21 00:00:00|TarikSaldo S002, Budi|0|9000|S002|Budi|TarikSaldo|admin"}
        << QStringList{"Faktur",   "Tanggal",   "Keterangan", "KasMasuk", "KasKeluar",
                       "PihakKode", "PihakNama", "Kategori",   "Operator"}
        << QList<Lists::Total>{250000, 1500000} << QStringList{"TotalKasMasuk", "TotalKasKeluar"}
        << QStringList{"SEMUA", "SEMUA", "Kas Masuk", "semua"} << QStringList{"PEM-202407200900-0001"}
        << QStringList{"", "TAM-202406010800-0001"};
}

void TestDaftar::daftar() {
    QFETCH(QString, tabel);
    QFETCH(QStringList, baris);
    QFETCH(QStringList, header);
    QFETCH(QList<Lists::Total>, total);
    QFETCH(QStringList, labelTotal);
    QFETCH(QStringList, filter);
    QFETCH(QStringList, tersaring);
    QFETCH(QStringList, ditemukan);
    Fixture f;
    const Buku& b = Uji::buku(tabel);
    const Daftar& d = b.daftar;
    QString galat;
    QVERIFY2(Lists::sah(d.deskripsi, &galat), qPrintable(galat));
    QCOMPARE(d.deskripsi.kolom, header);
    QCOMPARE(d.labelTotal, labelTotal);
    isi(f, b, baris);

    // 15 to 20 July, the last second of the end day included, ordered by number.
    const Lists::Rentang juli{QDate(2024, 7, 15), QDate(2024, 7, 20)};
    const QStringList semua(d.deskripsi.filter.size(), "SEMUA");
    Lists::Hasil h = Lists::jalankan(f.db(), d.deskripsi, Lists::Permintaan::isi(semua, juli));
    QVERIFY2(h.ok, qPrintable(h.galat));
    QCOMPARE(faktur(h.baris), (QStringList{b.prefixNomor + "202407150805-0001", "PEM-202407200900-0001"}));
    QCOMPARE(h.baris.baris(1).mid(1, 1), QStringList{"2024-07-20 23:59:59"});
    QCOMPARE(h.total, total);

    h = Lists::jalankan(f.db(), d.deskripsi, Lists::Permintaan::isi(filter));
    QCOMPARE(faktur(h.baris), tersaring);

    // The search ignores range and filters, and also finds the row without a number.
    h = Lists::jalankan(f.db(), d.deskripsi, Lists::Permintaan::cari("Ani"));
    QCOMPARE(faktur(h.baris), ditemukan);
    h = Lists::jalankan(f.db(), d.deskripsi, Lists::Permintaan::cari("21 00:00"));
    QVERIFY(h.baris.kosong());  // the date takes no part

    // "Eksport Semua": every numbered row, every column but Operator.
    QString galatKueri;
    const auto sumber = Lists::bacaKueri(f.db(), Transaksi::kueriEksportSemua(deskriptorDaftar(b)), &galatKueri);
    QVERIFY2(sumber, qPrintable(galatKueri));
    QCOMPARE(sumber->jumlahKolom(), 8);
    QCOMPARE(d.kolomEksportSemua, QStringList(b.kolom.mid(0, 8)));
    QStringList semuaFaktur;
    while (sumber->berikut()) semuaFaktur << QString::fromUtf8(sumber->sel(0).toByteArray());
    QCOMPARE(semuaFaktur, (QStringList{b.prefixNomor + "202407150805-0001", "PEM-202407200900-0001",
                                       "TAM-202406010800-0001", "TAR-202407210000-0001"}));
    QCOMPARE(d.judulLaporan, tabel.toUpper());
    QCOMPARE(d.fileHtml, tabel + ".htm");
}

QTEST_GUILESS_MAIN(TestDaftar)
#include "tst_daftar.moc"
