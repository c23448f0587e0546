// The report builders both window families use: the HTML report in the transaction lists'
// layout (the master layout is held by the master-data export tests), every value escaped;
// workbooks with a header block above the table; rows from a query (through Qt or straight
// from SQLite) and from a list's table;
// a source that fails part way leaves no report behind.
#include "lists/Laporan.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Fixture.h"

#include <QBuffer>
#include <QDir>
#include <QSqlQuery>
#include <QtTest>

using namespace Lists;

namespace {

TabelTeks tabel(const QList<QStringList>& baris, int kolom) {
    TabelTeks t(kolom);
    for (const QStringList& b : baris) t.tambahBaris(b);
    return t;
}

QStringList baris(const KepalaLaporan& k, SumberBaris& sumber) {
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    if (!tulisHtml(buf, k, sumber)) return {};
    return QString::fromUtf8(buf.data()).split("\r\n");
}

// A source that stops with an error after two rows, as a query does when the disk fails.
class SumberRusak : public SumberBaris {
public:
    int jumlahKolom() const override { return 2; }
    bool berikut() override { return ++i_ < 2; }
    QByteArrayView sel(int k) const override { return k ? QByteArrayView("b") : QByteArrayView("a"); }
    QString galat() const override { return i_ >= 2 ? QStringLiteral("disk I/O error") : QString(); }

private:
    int i_ = -1;
};

}  // namespace

class TstLaporan : public QObject {
    Q_OBJECT

private slots:
    void htmlTransaksi() {
        KepalaLaporan k;
        k.header = {"SMK <Harapan> & 'Bangsa'", "Jl. \"Satu\"", ""};
        k.judul = "TAGIHAN";
        k.waktuCetak = QDateTime(QDate(2024, 2, 5), QTime(8, 5));
        k.transaksi = true;
        k.rentang = std::pair{QDate(2024, 1, 1), QDate(2024, 1, 31)};
        k.filter = {{"Kelas", "SEMUA"}, {"Status", "<b>"}};
        k.total = {{"TotalJumlah", "1,500,000"}, {"TotalDibayar", "0"}};
        const TabelTeks t = tabel({{"TG1", "A & B"}, {"TG2", ""}}, 2);
        BarisTabel sumber(t);
        const QStringList emas = {
            "",
            "<meta charset=\"utf-8\">",
            "<strong>SMK &lt;HARAPAN&gt; &amp; &#39;BANGSA&#39;</strong>",
            "<br>Jl. &quot;Satu&quot;",
            "<br>",
            "<br>",
            "<br>",
            "<strong>TAGIHAN</strong>",
            "<br>",
            "<pre>",
            "Tanggal Cetak: Senin, 05-02-2024 08:05",
            "01-01-2024 s/d 31-01-2024  Kelas:SEMUA  Status:&lt;b&gt;",
            "</pre>",
            "<pre>",
            "TotalJumlah:1,500,000  TotalDibayar:0",
            "</pre>",
            "<hr>",
            "<table>",
            "",
            "  <tr>",
            "    <td>TG1</td>",
            "    <td>A &amp; B</td>",
            "  </tr>",
            "",
            "",
            "  <tr>",
            "    <td>TG2</td>",
            "    <td></td>",
            "  </tr>",
            "",
            "</table>",
            "<hr>",
            "",
        };
        QCOMPARE(baris(k, sumber), emas);

        // Without the date filter the filter line begins with its two blanks; an empty list
        // closes the table at once.
        k.rentang.reset();
        const TabelTeks kosong(2);
        BarisTabel tanpaBaris(kosong);
        const QStringList s = baris(k, tanpaBaris);
        QVERIFY(s.contains("  Kelas:SEMUA  Status:&lt;b&gt;"));
        QCOMPARE(s.mid(s.indexOf("<table>")), (QStringList{"<table>", "</table>", "<hr>", ""}));
    }

    // A report row holds the list's first 20 columns, in order.
    void htmlPalingBanyak20Sel() {
        QStringList sel;
        for (int i = 1; i <= 22; ++i) sel << QString("k%1").arg(i);
        const TabelTeks t = tabel({sel}, 22);
        BarisTabel sumber(t);
        KepalaLaporan k;
        const QStringList s = baris(k, sumber);
        QCOMPARE(s.filter("<td>").size(), 20);
        QCOMPARE(s.filter("<td>").last(), QString("    <td>k20</td>"));
    }

    // The header block of a transaction list's workbook stands in column A above the names
    // row; the rows follow in the source's order, from a query or from the list's table alike.
    void xlsxDenganBlokKepala() {
        Fixture fx;
        fx.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K3','Tiga'),('K1',NULL),('K2','Dua <&>')");
        const QStringList atas = {"SMK Harapan", "Mulai Tgl:1/1/2024  Sampai Tgl:1/31/2024", "  "};
        const QList<QStringList> harap = {{"K1", ""}, {"K2", "Dua <&>"}, {"K3", "Tiga"}};

        QSqlQuery q(fx.db());
        q.setForwardOnly(true);
        QVERIFY(q.exec("SELECT Kode, Nama FROM Kelas ORDER BY Kode"));
        BarisKueri dariKueri(q);
        const TabelTeks t = tabel(harap, 2);
        BarisTabel dariTabel(t);
        QString galat;
        const auto langsung =
            bacaKueri(fx.db(), {"SELECT Kode, Nama FROM Kelas WHERE Kode <> ? ORDER BY Kode", {"K9"}, {}}, &galat);
        QVERIFY2(langsung, qPrintable(galat));
        QVERIFY(!bacaKueri(fx.db(), {"SELECT Tidak FROM Ada", {}, {}}, &galat));
        QVERIFY(galat.contains("Ada"));
        for (SumberBaris* sumber : {static_cast<SumberBaris*>(&dariKueri), static_cast<SumberBaris*>(&dariTabel),
                                    langsung.get()}) {
            const QString path = pathBaru(fx.folder(), "Kelas", "xlsx");
            QVERIFY2(simpanXlsx(path, "Kelas", atas, {"Kode", "Nama"}, *sumber, &galat), qPrintable(galat));
            Sheet::Tabel hasil;
            QVERIFY(Sheet::bacaSheet(path, "Kelas", &hasil));
            QCOMPARE(hasil.header, (QStringList{"SMK Harapan", ""}));
            QCOMPARE(hasil.baris.mid(0, 3),
                     (QList<QStringList>{{atas[1], ""}, {"  ", ""}, {"Kode", "Nama"}}));
            QCOMPARE(hasil.baris.mid(3), harap);
        }
        QVERIFY(QFile::exists(fx.path("Kelas (3).xlsx")));  // each went beside the one before
    }

    // A source that fails part way: no report, the earlier file as it was, a message with the cause.
    void sumberGagal() {
        Fixture fx(false);
        const QString html = fx.path("Lap.htm"), xlsx = fx.path("Lap.xlsx");
        for (const QString& p : {html, xlsx}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("lama");
        }
        QString galat;
        SumberRusak a;
        QVERIFY(!simpanHtml(html, KepalaLaporan{}, a, &galat));
        QVERIFY(galat.contains("disk I/O error"));
        galat.clear();
        SumberRusak b;
        QVERIFY(!simpanXlsx(xlsx, "Lap", {}, {"A", "B"}, b, &galat));
        QVERIFY(galat.contains("disk I/O error"));
        for (const QString& p : {html, xlsx}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("lama"));
        }
        QCOMPARE(QDir(fx.folder()).entryList({"Lap*"}, QDir::Files | QDir::Hidden).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TstLaporan)
#include "tst_laporan.moc"
