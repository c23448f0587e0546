// The list of the list windows over its compact table: the table itself, the "No" column
// worked out from the row's place, gaps after a deletion, a refill that replaces every row,
// the loading state, a row found again by a cell's text.
#include "platform/DaftarBergaris.h"
#include "testsupport/Fixture.h"
#include "testsupport/UjiJendela.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

namespace {

Lists::TabelTeks tabel(const QStringList& kode) {
    Lists::TabelTeks t(2);
    for (const QString& k : kode) t.tambahBaris({k, QStringLiteral("Nama ") + k});
    return t;
}

QStringList kolom(const DaftarBergaris& d, int k) {
    QStringList out;
    for (int r = 0; r < d.jumlahBaris(); ++r) out << d.model()->index(r, k).data().toString();
    return out;
}

}  // namespace

class TstDaftarBergaris : public UjiJendela<Uji::TanpaFixture> {
    Q_OBJECT

private slots:
    void tabelTeks() {
        // Cells come back as they went in, past the first growth of the buffers.
        Lists::TabelTeks t(3);
        const QString aneh = QStringLiteral("Ünïcödé \u20AC \U0001F600");
        t.tambahBaris({"a", aneh, QString()});
        t.tambahBaris({"lebih", "dari", "tiga", "sel"});  // the fourth is dropped
        t.tambahBaris({"pendek"});                        // the rest are empty
        for (int i = 0; i < 20000; ++i) t.tambahBaris({QString::number(i), QString(i % 300, QChar('x')), ""});
        QCOMPARE(t.jumlahBaris(), 20003);
        QCOMPARE(t.baris(0), (QStringList{"a", aneh, ""}));
        QCOMPARE(t.selUtf8(0, 1), QByteArrayView(aneh.toUtf8()));
        QCOMPARE(t.baris(1), (QStringList{"lebih", "dari", "tiga"}));
        QCOMPARE(t.baris(2), (QStringList{"pendek", "", ""}));
        QCOMPARE(t.sel(20002, 1), QString(19999 % 300, QChar('x')));

        // A copy is its own; a deletion closes up the cells after it.
        Lists::TabelTeks salinan = t;
        QVERIFY(salinan == t);
        salinan.hapusBaris(1);
        salinan.hapusBaris(0);
        salinan.hapusBaris(salinan.jumlahBaris() - 1);
        QCOMPARE(salinan.jumlahBaris(), 20000);
        QCOMPARE(salinan.baris(0), (QStringList{"pendek", "", ""}));
        QCOMPARE(salinan.baris(19999), (QStringList{"19998", QString(19998 % 300, QChar('x')), ""}));
        QCOMPARE(t.jumlahBaris(), 20003);
        QVERIFY(!(salinan == t));

        t.tukar(salinan);
        QCOMPARE(t.jumlahBaris(), 20000);
        QCOMPARE(salinan.jumlahBaris(), 20003);
        t.kosongkan();
        QVERIFY(t.kosong());
        QCOMPARE(t.jumlahByte(), 0);
        QCOMPARE(t.jumlahKolom(), 3);
        t.tambahBaris({"baru"});
        QCOMPARE(t.baris(0), (QStringList{"baru", "", ""}));
    }

    void nomorDanUrutan() {
        Fixture f(false);
        DaftarBergaris d;
        d.setKolom({"No", "Kode", "Nama"});
        Lists::TabelTeks t = tabel({"K3", "K1", "K2"});
        d.setTabel(std::move(t));
        QVERIFY(t.kosong());  // taken over, not copied
        QVERIFY(d.bernomor());
        // Rows in the table's order, numbered from their place.
        QCOMPARE(kolom(d, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(kolom(d, 1), (QStringList{"K3", "K1", "K2"}));
        QCOMPARE(d.baris(1), (QStringList{"2", "K1", "Nama K1"}));
        QCOMPARE(d.teks(2, 2), QString("Nama K2"));
        QCOMPARE(d.teks(3, 0), QString());
        // The rows as stored have no number: what the exports write.
        QCOMPARE(d.tabel().jumlahKolom(), 2);
        QCOMPARE(d.tabel().baris(0), (QStringList{"K3", "Nama K3"}));
    }

    void hapusMenyisakanCelah_data() {
        QTest::addColumn<QList<int>>("hapus");
        QTest::addColumn<QStringList>("nomor");
        QTest::addColumn<QStringList>("kode");
        QTest::newRow("middle") << QList<int>{1} << QStringList{"1", "3", "4", "5"}
                                << QStringList{"A", "C", "D", "E"};
        QTest::newRow("same place twice") << QList<int>{1, 1} << QStringList{"1", "4", "5"}
                                          << QStringList{"A", "D", "E"};
        QTest::newRow("later, then earlier") << QList<int>{3, 0} << QStringList{"2", "3", "5"}
                                             << QStringList{"B", "C", "E"};
        QTest::newRow("first and last") << QList<int>{0, 3} << QStringList{"2", "3", "4"}
                                        << QStringList{"B", "C", "D"};
        QTest::newRow("every row") << QList<int>{0, 0, 0, 0, 0} << QStringList{} << QStringList{};
        QTest::newRow("out of range") << QList<int>{5, -1} << QStringList{"1", "2", "3", "4", "5"}
                                      << QStringList{"A", "B", "C", "D", "E"};
    }
    void hapusMenyisakanCelah() {
        // The other rows keep their numbers until the next fill.
        QFETCH(QList<int>, hapus);
        QFETCH(QStringList, nomor);
        QFETCH(QStringList, kode);
        Fixture f(false);
        DaftarBergaris d;
        d.setKolom({"No", "Kode", "Nama"});
        d.setTabel(tabel({"A", "B", "C", "D", "E"}));
        for (int r : hapus) d.hapusBaris(r);
        QCOMPARE(kolom(d, 0), nomor);
        QCOMPARE(kolom(d, 1), kode);
        QCOMPARE(d.tabel().jumlahBaris(), kode.size());
    }

    void cariBaris_data() {
        QTest::addColumn<bool>("bernomor");
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<int>("dugaan");  // where the row stood
        QTest::addColumn<int>("hasil");
        // The rows: K3, K1, Ü2 (named "Nama <code>"), in a list numbered or not.
        for (const bool nomor : {true, false}) {
            const int kode = nomor ? 1 : 0;
            const char* jenis = nomor ? "numbered" : "rows given whole";
            QTest::addRow("%s: still in its place", jenis) << nomor << kode << "K1" << 1 << 1;
            QTest::addRow("%s: moved", jenis) << nomor << kode << "K1" << 0 << 1;
            QTest::addRow("%s: no place known", jenis) << nomor << kode << "K1" << -1 << 1;
            QTest::addRow("%s: place out of range", jenis) << nomor << kode << "K1" << 9 << 1;
            QTest::addRow("%s: beyond ASCII", jenis) << nomor << kode << "Ü2" << 0 << 2;
            QTest::addRow("%s: another column", jenis) << nomor << kode + 1 << "Nama K3" << 2 << 0;
            QTest::addRow("%s: gone", jenis) << nomor << kode << "K9" << 1 << -1;
            QTest::addRow("%s: case differs", jenis) << nomor << kode << "k1" << 1 << -1;
            QTest::addRow("%s: part of a cell", jenis) << nomor << kode << "K" << 1 << -1;
        }
    }
    void cariBaris() {
        QFETCH(bool, bernomor);
        QFETCH(int, kolom);
        QFETCH(QString, teks);
        QFETCH(int, dugaan);
        QFETCH(int, hasil);
        Fixture f(false);
        DaftarBergaris d;
        const QStringList kode = {"K3", "K1", QStringLiteral("Ü2")};
        if (bernomor) {
            d.setKolom({"No", "Kode", "Nama"});
            d.setTabel(tabel(kode));
        } else {
            d.setKolom({"Kode", "Nama"});
            QList<QStringList> baris;
            for (const QString& k : kode) baris.append({k, "Nama " + k});
            d.setBaris(baris);
        }
        QCOMPARE(d.cariBaris(kolom, teks, dugaan), hasil);
    }

    void isiUlangMengganti() {
        Fixture f(false);
        DaftarBergaris d;
        d.setKolom({"No", "Kode", "Nama"});
        d.resize(300, 200);
        d.show();
        d.setTabel(tabel({"A", "B", "C"}));
        d.hapusBaris(0);
        d.pilih(1);
        // A refill replaces every row, numbers from 1 again and leaves no current row.
        d.setTabel(tabel({"X", "Y"}));
        QCOMPARE(kolom(d, 0), (QStringList{"1", "2"}));
        QCOMPARE(kolom(d, 1), (QStringList{"X", "Y"}));
        QCOMPARE(d.barisAktif(), -1);
        d.kosongkan();
        QCOMPARE(d.jumlahBaris(), 0);
        QVERIFY(d.tabel().kosong());
        // Rows given whole keep the numbers they bring.
        d.setBaris({{"7", "P", "Nama P"}});
        QVERIFY(!d.bernomor());
        QCOMPARE(d.baris(0), (QStringList{"7", "P", "Nama P"}));
    }

    void muat() {
        Fixture f(false);
        DaftarBergaris d;
        d.resize(400, 300);
        d.show();
        QVERIFY(!QApplication::overrideCursor());
        d.mulaiMuat();
        d.mulaiMuat();  // a newer fill in its place: still one wait cursor
        QVERIFY(d.sedangMuat());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // A fill that lasts shows how far it got.
        QWidget* indikator = nullptr;
        QTRY_VERIFY((indikator = d.findChild<QWidget*>("IndikatorMuat")) && indikator->isVisible());
        d.setKemajuan(250000);
        QCOMPARE(indikator->findChild<QLabel*>()->text(), QString("Memuat data... 250,000 baris"));
        d.selesaiMuat();
        QVERIFY(!d.sedangMuat());
        QVERIFY(indikator->isHidden());
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TstDaftarBergaris)
#include "tst_daftarbergaris.moc"
