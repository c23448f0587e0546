// A copy of a list's table shares its buffers until one of the two changes: whatever is done
// to one, the other keeps its rows, and a copy can be read on another thread while the list's
// own table is emptied and refilled.
#include "platform/TabelTeks.h"

#include <QThread>
#include <QtTest>
#include <functional>

using Lists::TabelTeks;

namespace {

TabelTeks contoh(int baris) {
    TabelTeks t(3);
    for (int r = 0; r < baris; ++r) t.tambahBaris({QString("K%1").arg(r), QString("Nama ü %1").arg(r), QString()});
    return t;
}

QList<QStringList> isi(const TabelTeks& t) {
    QList<QStringList> hasil;
    for (qsizetype r = 0; r < t.jumlahBaris(); ++r) hasil << t.baris(r);
    return hasil;
}

using Ubah = std::function<void(TabelTeks&)>;

}  // namespace

Q_DECLARE_METATYPE(Ubah)

class TstTabelTeks : public QObject {
    Q_OBJECT
private slots:
    void salinanTetap_data() {
        QTest::addColumn<Ubah>("ubah");
        QTest::newRow("a row deleted") << Ubah([](TabelTeks& t) { t.hapusBaris(1); });
        QTest::newRow("a row added") << Ubah([](TabelTeks& t) { t.tambahBaris({"X", "Y", "Z"}); });
        QTest::newRow("emptied") << Ubah([](TabelTeks& t) { t.kosongkan(); });
        QTest::newRow("room made") << Ubah([](TabelTeks& t) {
            t.siapkan(1000, 100000);
            t.tambahSel(QStringLiteral("sel"));
        });
        QTest::newRow("swapped") << Ubah([](TabelTeks& t) {
            TabelTeks lain = contoh(1);
            t.tukar(lain);
        });
    }

    void salinanTetap() {
        QFETCH(Ubah, ubah);
        const TabelTeks asli = contoh(4);
        const QList<QStringList> sebelum = isi(asli);

        // Either side changed: the other keeps its rows.
        TabelTeks a = asli;
        TabelTeks salinan = a;
        ubah(a);
        QCOMPARE(isi(salinan), sebelum);
        QVERIFY(salinan == asli);
        TabelTeks b = asli;
        TabelTeks c = b;
        ubah(c);
        QCOMPARE(isi(b), sebelum);
        // The one changed reads as a table changed alone would.
        TabelTeks sendiri = contoh(4);
        ubah(sendiri);
        QVERIFY(a == sendiri);
        QVERIFY(c == sendiri);
    }

    void dibacaDiBenangLain() {
        // The list lets go of its rows and fills anew while a copy is read elsewhere.
        TabelTeks daftar = contoh(20000);
        const QList<QStringList> sebelum = isi(daftar);
        const TabelTeks salinan = daftar;
        QList<QStringList> dibaca;
        QThread* th = QThread::create([&] { dibaca = isi(salinan); });
        th->start();
        daftar.kosongkan();
        for (int r = 0; r < 20000; ++r) daftar.tambahBaris({"baru", QString::number(r), "x"});
        daftar.hapusBaris(0);
        QVERIFY(th->wait(30000));
        delete th;
        QCOMPARE(dibaca, sebelum);
        QCOMPARE(daftar.jumlahBaris(), 19999);
        QCOMPARE(daftar.sel(0, 1), QString("1"));
    }
};

QTEST_GUILESS_MAIN(TstTabelTeks)
#include "tst_tabelteks.moc"
