// The list exports: the HTML report (golden text), the .xlsx workbook read back, the import
// template, and a round trip from export back through the import.
#include "core/AppState.h"
#include "core/UnitKerja.h"
#include "lists/LaporanBaris.h"
#include "masterdata/Impor.h"
#include "masterdata/LaporanUji.h"
#include "masterdata/MasterData.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace Master;

namespace {

// The report of rows held as lists of texts, as a list window would hand them over.
bool eksportHtml(const Deskriptor& d, const QStringList& teksFilter, const QList<QStringList>& baris, QString* path,
                 QString* galat) {
    Lists::BarisDaftar sumber(baris, int(d.kolom.size()));
    return Master::eksportHtml(d, teksFilter, sumber, path, galat);
}

}  // namespace

class TstEksport : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;

private slots:
    void init() {
        fx = std::make_unique<Fixture>();
        fx->exec("INSERT INTO Siswa VALUES ('SIS0002','Ani & <b>','X-A','','0813',''),"
                 "('SIS0001','Budi','X-A','Jl. Mawar','0812','1000'),('SIS0003','Citra','X-B','Jl. Tiga','0814','5')");
    }
    void cleanup() { fx.reset(); }

    void htmlEmas() {
        App::state().Header01 = "Sekolah <Maju> & Jaya";
        App::state().Header02 = "Jl. Pendidikan 1";
        App::state().Header03 = "";
        const QList<QStringList> baris = {{"SIS0001", "Budi", "X-A", "Jl. Mawar", "0812", "1000"},
                                          {"SIS0002", "Ani & <b>", "X-A", "", "0813", ""}};
        const QString teks = Uji::laporanHtml(siswa(), {"X-A"}, baris, QDateTime(QDate(2024, 2, 5), QTime(8, 5)));
        const QStringList emas = {
            "",
            "<meta charset=\"utf-8\">",
            "<strong>SEKOLAH &lt;MAJU&gt; &amp; JAYA</strong>",
            "<br>Jl. Pendidikan 1",
            "<br>",
            "<br>",
            "<br>",
            "<strong>SISWA</strong>",
            "<br>",
            "<pre>",
            "Senin, 05-02-2024 08:05   Kelas:X-A",
            "</pre>",
            "<hr>",
            "<table>",
            "",
            "  <tr>",
            "    <td>SIS0001</td>",
            "    <td>Budi</td>",
            "    <td>X-A</td>",
            "    <td>Jl. Mawar</td>",
            "    <td>0812</td>",
            "    <td>1000</td>",
            "  </tr>",
            "",
            "",
            "  <tr>",
            "    <td>SIS0002</td>",
            "    <td>Ani &amp; &lt;b&gt;</td>",
            "    <td>X-A</td>",
            "    <td></td>",
            "    <td>0813</td>",
            "    <td></td>",
            "  </tr>",
            "",
            "</table>",
            "<hr>",
        };
        QCOMPARE(teks.split("\r\n"), emas);

        // The class list has no filter line after the date, and an empty list no row.
        const QString kosong = Uji::laporanHtml(kelas(), {}, {}, QDateTime(QDate(2024, 2, 5), QTime(13, 30)));
        QVERIFY(kosong.contains("\r\nSenin, 05-02-2024 13:30\r\n</pre>"));
        QVERIFY(kosong.contains("<table>\r\n</table>"));
    }

    void htmlDitulisDanDibuka() {
        QString path, galat;
        QVERIFY2(eksportHtml(siswa(), {"SEMUA"}, {{"SIS0001", "Budi", "X-A", "", "", ""}}, &path, &galat),
                 qPrintable(galat));
        QCOMPARE(path, fx->path("htm/Siswa.htm"));
        QCOMPARE(fx->shell->dibuka, QStringList{path});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString isi = QString::fromUtf8(f.readAll());
        QVERIFY(isi.contains("\r\n<meta charset=\"utf-8\">\r\n"));  // a viewer reads the UTF-8 as such
        QVERIFY(isi.contains("   Kelas:SEMUA\r\n</pre>"));
        QVERIFY(isi.contains("    <td>Budi</td>"));
        QVERIFY(isi.endsWith("<hr>\r\n"));

        // A folder that cannot be made: reported, and no older file is opened.
        Fixture fx2;
        QFile penghalang(fx2.path("htm"));
        QVERIFY(penghalang.open(QIODevice::WriteOnly));
        penghalang.close();
        QVERIFY(!eksportHtml(kelas(), {}, {}, &path, &galat));
        QVERIFY(!galat.isEmpty());
        QVERIFY(fx2.shell->dibuka.isEmpty());
    }

    void xlsxDibacaKembali() {
        QString path, galat;
        // The filter applies; the rows come ordered by Kode; every cell is text ("0812" keeps its 0).
        QVERIFY2(eksportXlsx(fx->db(), siswa(), {"x-a"}, &path, &galat), qPrintable(galat));
        QCOMPARE(path, fx->path("Siswa.xlsx"));
        QCOMPARE(fx->shell->dibuka, QStringList{path});
        Sheet::Tabel t;
        QVERIFY(Sheet::bacaSheet(path, "Siswa", &t, &galat));
        QCOMPARE(t.header, (QStringList{"Kode", "Nama", "Kelas", "Alamat", "NomorHP", "Saldo"}));
        QCOMPARE(t.baris.size(), 2);
        QCOMPARE(t.baris[0], (QStringList{"SIS0001", "Budi", "X-A", "Jl. Mawar", "0812", "1000"}));
        QCOMPARE(t.baris[1], (QStringList{"SIS0002", "Ani & <b>", "X-A", "", "0813", ""}));

        // A second export is a new workbook beside the first.
        QVERIFY(eksportXlsx(fx->db(), siswa(), {"SEMUA"}, &path));
        QCOMPARE(path, fx->path("Siswa (2).xlsx"));
        QVERIFY(Sheet::bacaSheet(path, "Siswa", &t));
        QCOMPARE(t.baris.size(), 3);

        // An empty table: the header row alone.
        fx->exec("DELETE FROM Kelas");
        QVERIFY(eksportXlsx(fx->db(), kelas(), {}, &path));
        QVERIFY(Sheet::bacaSheet(path, "Kelas", &t));
        QCOMPARE(t.header, (QStringList{"Kode", "Nama"}));
        QVERIFY(t.baris.isEmpty());
    }

    // A thousand rows, stored out of order: the workbook holds the fill's rows in Kode order,
    // and the HTML report the list's rows in the list's order, without the row number.
    void seribuBaris() {
        fx->exec("DELETE FROM Siswa");
        Db::UnitKerja tx(fx->db());
        for (int i = 0; i < 1000; ++i) {
            const int n = (i * 7919) % 1000;  // every number once, scattered
            fx->exec("INSERT INTO Siswa VALUES (?,?,?,?,?,?)",
                     {QString("SIS%1").arg(n, 4, 10, QChar('0')), QString("Siswa <%1>").arg(n), "X-A",
                      QString("Jl. %1").arg(n), QString("08%1").arg(n), QString::number(n * 1000)});
        }
        fx->exec("INSERT INTO Siswa VALUES ('','Tanpa Kode','X-A','','','')");
        QVERIFY(tx.commit());
        const Lists::TabelTeks daftar = isi(fx->db(), siswa(), {"SEMUA"});
        QCOMPARE(daftar.jumlahBaris(), 1000);
        QList<QStringList> tanpaNomor;  // the list holds no row number
        for (qsizetype r = 0; r < daftar.jumlahBaris(); ++r) tanpaNomor << daftar.baris(r);

        QString path, galat;
        QVERIFY2(eksportXlsx(fx->db(), siswa(), {"SEMUA"}, &path, &galat), qPrintable(galat));
        Sheet::Tabel t;
        QVERIFY(Sheet::bacaSheet(path, "Siswa", &t));
        QCOMPARE(t.baris, tanpaNomor);
        QCOMPARE(t.baris.first().first(), QString("SIS0000"));
        QCOMPARE(t.baris.last().first(), QString("SIS0999"));

        // As the list window hands its rows over.
        Lists::BarisTabel baris(daftar);
        QVERIFY2(eksportHtml(siswa(), {"SEMUA"}, baris, &path, &galat), qPrintable(galat));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        QVERIFY(html.startsWith("\r\n<meta charset=\"utf-8\">\r\n<strong>"));
        QList<QStringList> dibaca;
        static const QRegularExpression polaBaris("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression polaSel("<td>(.*?)</td>");
        for (auto b = polaBaris.globalMatch(html); b.hasNext();) {
            QStringList sel;
            for (auto c = polaSel.globalMatch(b.next().captured(1)); c.hasNext();)
                sel << c.next().captured(1).replace("&lt;", "<").replace("&gt;", ">");
            dibaca << sel;
        }
        QCOMPARE(dibaca, tanpaNomor);
    }

    void templateDanPulang() {
        QString path, galat;
        QVERIFY2(buatTemplate(siswa(), &path, &galat), qPrintable(galat));
        QCOMPARE(path, fx->path("TemplateSiswa.xlsx"));
        QCOMPARE(fx->shell->dibuka, QStringList{path});
        Sheet::Tabel t;
        QVERIFY(Sheet::bacaSheet(path, "Siswa", &t));
        QCOMPARE(t.header, (QStringList{"Kode", "Nama", "Kelas", "Alamat", "NomorHP", "Saldo"}));
        QVERIFY(t.baris.isEmpty());
        // A template the user filled and saved is never overwritten by the next one.
        QString path2;
        QVERIFY(buatTemplate(siswa(), &path2));
        QCOMPARE(path2, fx->path("TemplateSiswa (2).xlsx"));

        // The export read back through the import gives the same rows.
        QVERIFY(eksportXlsx(fx->db(), siswa(), {"SEMUA"}, &path));
        const Lists::TabelTeks sebelum = isi(fx->db(), siswa(), {"SEMUA"});
        fx->exec("DELETE FROM Siswa");
        QVERIFY(Sheet::bacaSheet(path, "Siswa", &t));
        const HasilImpor h = impor(fx->db(), siswa(), petakan(siswa(), t.header, t.baris), ModeImpor::Normal, true);
        QCOMPARE(h.ditambah, 3);
        QCOMPARE(isi(fx->db(), siswa(), {"SEMUA"}), sebelum);
    }
};

QTEST_GUILESS_MAIN(TstEksport)
#include "tst_eksport.moc"
