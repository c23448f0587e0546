// The HTML entry print: placeholders filled in one pass (longest name first, values escaped and
// never searched again), the user's template or the default one, the page written and opened,
// and every failure told with the page's path.
#include "core/AppState.h"
#include "core/Berkas.h"
#include "testsupport/Fixture.h"
#include "transaksi/CetakHtml.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using Transaksi::cetakHtml;
using Transaksi::EntriHtml;
using Pasangan = QList<QPair<QString, QString>>;

namespace {

// The entry print of a class row.
EntriHtml kelas() {
    const QStringList kolom = {"Kode", "Nama"};
    return {"Kelas", "Kode", kolom, Transaksi::TemplateHTML("Kelas", kolom)};
}

void tulis(const QString& path, const QByteArray& isi) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(isi);
}

QString baca(const QString& path) { return BacaFile(path); }

// A shell whose viewer never opens anything.
class ShellGagal : public Shell::Rekaman {
public:
    bool bukaFile(const QString& path) override {
        dibuka << path;
        return false;
    }
};

}  // namespace

class TestCetakHtml : public QObject {
    Q_OBJECT
private slots:
    void isiTemplate_data();
    void isiTemplate();
    void pilihanTemplate_data();
    void pilihanTemplate();
    void kegagalanDiberitahukan();
};

void TestCetakHtml::isiTemplate_data() {
    QTest::addColumn<QString>("teks");
    QTest::addColumn<Pasangan>("nilai");
    QTest::addColumn<QString>("hasil");
    const Pasangan siswa = {{"Kode", "S1"}, {"Nama", "Budi"}};
    QTest::newRow("every occurrence") << "@Kode @Nama @Nama" << siswa << "S1 Budi Budi";
    QTest::newRow("letters after a placeholder stay") << "@NamaX" << siswa << "BudiX";
    QTest::newRow("other case is no placeholder") << "@nama @NAMA" << siswa << "@nama @NAMA";
    QTest::newRow("lone @") << "a@b @@Kode" << siswa << "a@b @S1";
    QTest::newRow("longest name first")
        << "@SiswaSaldoBaru/@SiswaSaldo" << Pasangan{{"SiswaSaldo", "100"}, {"SiswaSaldoBaru", "70"}} << "70/100";
    QTest::newRow("a value is not searched again")
        << "@Kode|@Nama" << Pasangan{{"Kode", "@Nama"}, {"Nama", "@Kode"}} << "@Nama|@Kode";
    QTest::newRow("values escaped, template not")
        << "<td>@Nama</td>" << Pasangan{{"Nama", "<b>A & \"B\"</b>"}} << "<td>&lt;b&gt;A &amp; &quot;B&quot;&lt;/b&gt;</td>";
    QTest::newRow("empty value") << "[@Nama]" << Pasangan{{"Nama", ""}} << "[]";
}

void TestCetakHtml::isiTemplate() {
    QFETCH(QString, teks);
    QFETCH(Pasangan, nilai);
    QFETCH(QString, hasil);
    QCOMPARE(Transaksi::isiTemplate(teks, nilai), hasil);
}

void TestCetakHtml::pilihanTemplate_data() {
    QTest::addColumn<QByteArray>("templateUser");  // null: no file
    QTest::addColumn<bool>("dipakai");
    QTest::newRow("no user template") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray("") << false;
    QTest::newRow("7 characters and a line break make 9") << QByteArray("@Nama!!") << false;
    QTest::newRow("8 characters and a line break make 10") << QByteArray("<p>@Nama") << true;
}

void TestCetakHtml::pilihanTemplate() {
    QFETCH(QByteArray, templateUser);
    QFETCH(bool, dipakai);
    Fixture f;
    App::state().Header01 = "SEKOLAH";
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('7A', 'Tujuh A')");
    if (!templateUser.isNull()) tulis(f.path("template/KelasInput.htm"), templateUser);

    const Transaksi::HasilHtml h = cetakHtml(f.db(), kelas(), " 7A ");
    QVERIFY2(h.ok && h.galat.isEmpty(), qPrintable(h.galat));
    QCOMPARE(h.path, f.path("htm/KelasInput.htm"));
    QCOMPARE(f.shell->dibuka, QStringList{h.path});
    // The default template is there after the print, whichever was used.
    QCOMPARE(baca(f.path("template/KelasTemplate.htm")), kelas().templateBawaan + "\r\n");
    const QString isi = baca(h.path);
    if (dipakai) {
        QCOMPARE(isi, QString::fromUtf8(templateUser).replace("@Nama", "Tujuh A") + "\r\n\r\n");
    } else {
        QVERIFY(isi.contains("<br><strong>SEKOLAH</strong>\r\n<br>\r\n<br>\r\n"));
        QVERIFY(isi.contains("<tr><td>Nama</td><td>:</td><td>Tujuh A</td></tr>"));
        QVERIFY(!isi.contains("@"));
    }
}

void TestCetakHtml::kegagalanDiberitahukan() {
    Fixture f;
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('7A', 'Tujuh A')");
    const QString halaman = QDir::toNativeSeparators(f.path("htm/KelasInput.htm"));

    // A row that is not stored: nothing written, nothing opened.
    Transaksi::HasilHtml h = cetakHtml(f.db(), kelas(), "9Z");
    QVERIFY(!h.ok);
    QCOMPARE(h.galat, QString("Data Kelas dengan Kode 9Z tidak ada."));
    QVERIFY(!QFile::exists(f.path("htm/KelasInput.htm")));

    // A viewer that does not open the page: the page is there, the message names it.
    auto gagalBuka = std::make_shared<ShellGagal>();
    Shell::pasang(gagalBuka);
    h = cetakHtml(f.db(), kelas(), "7A");
    QVERIFY(h.ok);
    QCOMPARE(h.galat, "File " + halaman + " sudah ditulis, tetapi tidak bisa dibuka.");
    QVERIFY(QFile::exists(f.path("htm/KelasInput.htm")));

    // A page that cannot be written: the earlier page is not opened in its place.
    Shell::pasang(f.shell);
    QVERIFY(QFile::remove(f.path("htm/KelasInput.htm")));
    QVERIFY(QDir().mkpath(f.path("htm/KelasInput.htm")));  // a folder where the page belongs
    h = cetakHtml(f.db(), kelas(), "7A");
    QVERIFY(!h.ok);
    QCOMPARE(h.galat, "File " + halaman + " tidak bisa ditulis.");
    QVERIFY(f.shell->dibuka.isEmpty());
}

QTEST_GUILESS_MAIN(TestCetakHtml)
#include "tst_cetakhtml.moc"
