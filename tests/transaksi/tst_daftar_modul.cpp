// The six transaction list windows as the ribbon opens them, through one table of cases: an
// export that no program opens names its file, a drawn number and a six-digit row number show
// whole, and the buttons draw their captions in their own colours.
#include "core/Berkas.h"
#include "core/Waktu.h"
#include "platform/DaftarBergaris.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/Ukuran.h"

#include <QFile>
#include <QtTest>

using Transaksi::JendelaDaftar;
using Uji::anak;
using Uji::klik;

namespace {

// The six lists: table (also the ribbon's id), key column, the drawn numbers it holds (a
// five-digit counter each) and the captions of row 7 of "Eksport Daftar": every column of a
// ledger, the first two of the others.
void tabelModul() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("kunci");
    QTest::addColumn<QStringList>("nomor");
    QTest::addColumn<QStringList>("judul");
    QTest::newRow("Tagihan") << "Tagihan" << "Kode" << QStringList{"TAG-202612141359-10001"}
                             << QStringList{"Kode", "Nama"};
    QTest::newRow("Pembayaran") << "Pembayaran" << "Faktur" << QStringList{"PEM-202612141359-10001"}
                                << QStringList{"Faktur", "Tanggal"};
    QTest::newRow("TambahSaldo") << "TambahSaldo" << "Faktur" << QStringList{"TAM-202612141359-10001"}
                                 << QStringList{"Faktur", "Tanggal"};
    QTest::newRow("TarikSaldo") << "TarikSaldo" << "Faktur" << QStringList{"TAR-202612141359-10001"}
                                << QStringList{"Faktur", "Tanggal"};
    QTest::newRow("Jurnal") << "Jurnal" << "Faktur"
                            << QStringList{"JUR-202612141359-10001", "PEM-202612141359-10002",
                                           "TAM-202612141359-10003", "TAR-202612141359-10004"}
                            << QStringList{"Faktur", "Tanggal", "Keterangan", "Nominal", "SiswaKode", "SiswaNama",
                                           "Operator"};
    QTest::newRow("CashFlow") << "CashFlow" << "Faktur"
                              << QStringList{"CAS-202612141359-10001", "PEM-202612141359-10002",
                                             "TAM-202612141359-10003", "TAR-202612141359-10004"}
                              << QStringList{"Faktur",    "Tanggal",   "Keterangan", "KasMasuk", "KasKeluar",
                                             "PihakKode", "PihakNama", "Kategori",   "Operator"};
}

}  // namespace

class TstDaftarModul : public UjiJendela<> {
    Q_OBJECT
    // The case's list, holding a row, dated today, for each of its drawn numbers.
    JendelaDaftar* buka() {
        QFETCH(QString, tabel);
        QFETCH(QString, kunci);
        QFETCH(QStringList, nomor);
        for (const QString& n : nomor)
            fx->exec(QString("INSERT INTO %1 (%2, Tanggal) VALUES (?, ?)").arg(tabel, kunci),
                     {n, Waktu::simpan(QDate::currentDate())});
        auto* w = Uji::bukaModul<JendelaDaftar>(tabel);
        [&] { QTRY_VERIFY(!w->sedangMengisi()); }();
        return w;
    }

private slots:
    // On a computer with no program for the file, each of the three exports says where it lies.
    void eksportTidakTerbuka_data() { tabelModul(); }
    void eksportTidakTerbuka() {
        JendelaDaftar* w = buka();
        fx->shell->bisaBuka = false;
        for (const char* tombol : {"CmdEksportAll", "CmdEksportLV1", "CmdEksportHTML"}) {
            const qsizetype pesan = fx->pesan->catatan.size();
            klik(w, tombol);
            QTRY_VERIFY(!w->sedangMengeksport());
            const QString path = fx->shell->dibuka.last();
            QVERIFY2(QFile::exists(path), tombol);
            QCOMPARE(fx->pesan->catatan.size(), pesan + 1);
            QCOMPARE(fx->pesan->terakhir(), teksFileTidakTerbuka(path));
            QVERIFY(fx->pesan->terakhir().contains(path));
        }
        // Opened: nothing to say.
        fx->shell->bisaBuka = true;
        const qsizetype pesan = fx->pesan->catatan.size();
        klik(w, "CmdEksportHTML");
        QTRY_VERIFY(!w->sedangMengeksport());
        QCOMPARE(fx->pesan->catatan.size(), pesan);
    }

    // Row 7 of "Eksport Daftar" heads the columns below it as the list's kind has it.
    void judulEksportDaftar_data() { tabelModul(); }
    void judulEksportDaftar() {
        QFETCH(QString, tabel);
        QFETCH(QStringList, nomor);
        QFETCH(QStringList, judul);
        JendelaDaftar* w = buka();
        klik(w, "CmdEksportLV1");
        QTRY_VERIFY(!w->sedangMengeksport());
        Sheet::Tabel t;
        QString galat;
        QVERIFY2(Sheet::bacaSheet(fx->shell->dibuka.last(), tabel, &t, &galat), qPrintable(galat));
        QStringList baris7 = t.baris.value(5);
        while (!baris7.isEmpty() && baris7.last().isEmpty()) baris7.removeLast();
        QCOMPARE(baris7, judul);
        QCOMPARE(t.baris.value(6).value(0), nomor.first());
    }

    // The key column shows a whole drawn number, "No" a whole six-digit row number; the other
    // columns keep their design width.
    void lebarKolom_data() { tabelModul(); }
    void lebarKolom() {
        QFETCH(QString, tabel);
        QFETCH(QString, kunci);
        QFETCH(QStringList, nomor);
        JendelaDaftar* w = buka();
        DaftarBergaris* lv = w->daftar();
        const int k = int(w->deskriptor().kolom.indexOf(kunci)) + 1;
        QCOMPARE(Uji::kolomDaftar(lv, k), nomor);
        for (const QString& n : nomor)
            QVERIFY2(Uji::lebarSel(lv, n) <= lv->columnWidth(k),
                     qPrintable(QString("%1: %2 > %3").arg(n).arg(Uji::lebarSel(lv, n)).arg(lv->columnWidth(k))));
        QVERIFY2(Uji::lebarSel(lv, "999999") <= lv->columnWidth(0),
                 qPrintable(QString("%1 > %2").arg(Uji::lebarSel(lv, "999999")).arg(lv->columnWidth(0))));
        QCOMPARE(lv->columnWidth(k + 1), Jendela::tw(2111));
        Uji::simpanGambar(w, "daftar-" + tabel);
    }

    // The exports' captions in blue, the row of buttons' in dark blue.
    void warnaTombol_data() { tabelModul(); }
    void warnaTombol() {
        JendelaDaftar* w = buka();
        for (const char* b : {"CmdEksportAll", "CmdEksportLV1", "CmdEksportHTML"})
            QVERIFY2(Uji::adaWarna(anak(w, b), QColor(0, 0, 255)), b);
        for (const char* b : {"CmdTambah", "CmdRubah", "CmdHapus", "CmdRefresh", "CmdKeluar"})
            QVERIFY2(Uji::adaWarna(anak(w, b), QColor(0, 0, 128)), b);
    }
};

QTEST_MAIN(TstDaftarModul)
#include "tst_daftar_modul.moc"
