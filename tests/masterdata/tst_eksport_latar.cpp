// The master lists' exports run away from the window's thread: the files read back hold the
// rows (the table's for the workbook, the rows shown at the press for the report, whatever the
// list does meanwhile); a window closed before its export ends says nothing and leaves no
// file; a second press while one runs is refused, and so is the report while the list loads; a
// failure still reaches the window.
#include "core/UnitKerja.h"
#include "masterdata/FrmMasterList.h"
#include "masterdata/MasterData.h"
#include "platform/DaftarBergaris.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

using Uji::anak;
using Uji::klik;

namespace {

// The rows of the HTML report's table, unescaped as far as these rows need.
QList<QStringList> barisHtml(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression polaBaris("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression polaSel("<td>(.*?)</td>");
    QList<QStringList> hasil;
    for (auto b = polaBaris.globalMatch(html); b.hasNext();) {
        QStringList sel;
        for (auto c = polaSel.globalMatch(b.next().captured(1)); c.hasNext();)
            sel << c.next().captured(1).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
        hasil << sel;
    }
    return hasil;
}

QList<QStringList> semuaBaris(const Lists::TabelTeks& t) {
    QList<QStringList> hasil;
    for (qsizetype r = 0; r < t.jumlahBaris(); ++r) hasil << t.baris(r);
    return hasil;
}

// The files the exports left in the program folder (a half-written one included).
QStringList keluaran(const QString& folder) {
    QStringList hasil = QDir(folder).entryList({"Siswa*"}, QDir::Files);
    hasil += QDir(folder + "/htm").entryList(QDir::Files);
    return hasil;
}

}  // namespace

class TstEksportLatar : public UjiJendela<> {
    Q_OBJECT

    FrmMasterList* bukaSiswa() {
        auto* list = Uji::bukaModul<FrmMasterList>("Siswa");
        [&] { QTRY_VERIFY(list->daftar()->jumlahBaris() > 0 && !list->sedangMengisi()); }();
        return list;
    }

    void siapkan() override {
        Db::UnitKerja tx(fx->db());
        for (int i = 0; i < 1000; ++i) {
            const int n = (i * 7919) % 1000;  // every number once, scattered
            fx->exec("INSERT INTO Siswa VALUES (?,?,?,?,?,?)",
                     {QString("SIS%1").arg(n, 4, 10, QChar('0')), QString("Siswa <%1> & co").arg(n),
                      n % 2 ? "X-A" : "X-B", QString("Jl. %1").arg(n), QString("08%1").arg(n), QString::number(n * 1000)});
        }
        QVERIFY(tx.commit());
    }
private slots:
    void dibacaKembali() {
        FrmMasterList* list = bukaSiswa();
        QCOMPARE(list->daftar()->jumlahBaris(), 1000);

        // The workbook: the table's rows in Kode order, read on the export's own connection.
        klik(list, "CmdEksport");
        QVERIFY(list->sedangMengeksport());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTRY_VERIFY(!list->sedangMengeksport());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(fx->shell->dibuka, QStringList{fx->path("Siswa.xlsx")});
        Sheet::Tabel t;
        QVERIFY(Sheet::bacaSheet(fx->path("Siswa.xlsx"), "Siswa", &t));
        QCOMPARE(t.baris, semuaBaris(Master::isi(fx->db(), Master::siswa(), {"SEMUA"})));

        // The report: the rows shown at the press, though the list is emptied and refilled with
        // the one row a search finds before the report is written.
        const QList<QStringList> ditampilkan = semuaBaris(list->daftar()->tabel());
        klik(list, "CmdEksportHTML");
        anak<QLineEdit>(list, "TxtCari")->setText("SIS0007");
        list->Pencarian();
        QTRY_VERIFY(!list->sedangMengeksport());
        QTRY_COMPARE(list->daftar()->jumlahBaris(), 1);
        QCOMPARE(fx->shell->dibuka.last(), fx->path("htm/Siswa.htm"));
        QCOMPARE(barisHtml(fx->path("htm/Siswa.htm")), ditampilkan);
        QVERIFY(fx->pesan->catatan.isEmpty());
    }

    void ditutupSebelumSelesai_data() {
        QTest::addColumn<QString>("tombol");
        QTest::newRow("Eksport ke Excel") << "CmdEksport";
        QTest::newRow("Eksport ke HTML") << "CmdEksportHTML";
    }

    void ditutupSebelumSelesai() {
        // The workbook waits for the file another copy of the program holds; the report is
        // closed on at once. Either way the window goes first.
        QFETCH(QString, tombol);
        QPointer<FrmMasterList> list = bukaSiswa();
        KoneksiLain lain(fx->dbPath);
        lain.exec("BEGIN EXCLUSIVE");
        klik(list, qPrintable(tombol));
        QVERIFY(list->sedangMengeksport());
        klik(list, "CmdKeluar");
        QTRY_VERIFY(!list);
        lain.exec("COMMIT");
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));
        QVERIFY(fx->shell->dibuka.isEmpty());
        if (tombol == "CmdEksport") QCOMPARE(keluaran(fx->folder()), QStringList());
    }

    void tekanLagi() {
        FrmMasterList* list = bukaSiswa();
        KoneksiLain lain(fx->dbPath);
        lain.exec("BEGIN EXCLUSIVE");
        klik(list, "CmdEksport");
        QVERIFY(list->sedangMengeksport());
        // Neither export starts again while one runs: the user is told to wait.
        for (const char* tombol : {"CmdEksport", "CmdEksportHTML"}) {
            fx->pesan->catatan.clear();
            klik(list, tombol);
            QCOMPARE(fx->pesan->catatan.size(), 1);
            QCOMPARE(fx->pesan->catatan[0].ikon, Pesan::Ikon::Informasi);
            QCOMPARE(fx->pesan->terakhir(), QString("Eksport sebelumnya masih berjalan. Silakan coba lagi setelah selesai."));
        }
        // Past a second the window shows that the export goes on (its thread answering).
        QTRY_VERIFY(list->findChild<QWidget*>("IndikatorEksport"));
        QVERIFY(anak(list, "IndikatorEksport")->isVisible());
        Uji::simpanGambar(list, "eksport-berjalan");

        // The file let go: the one export ends, with its one workbook.
        lain.exec("COMMIT");
        QTRY_VERIFY(!list->sedangMengeksport());
        QVERIFY(anak(list, "IndikatorEksport")->isHidden());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(fx->shell->dibuka, QStringList{fx->path("Siswa.xlsx")});
        QCOMPARE(keluaran(fx->folder()), QStringList{"Siswa.xlsx"});
        klik(list, "CmdEksportHTML");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.last(), fx->path("htm/Siswa.htm"));
    }

    void selamaDimuat() {
        // The report writes the rows shown: while a fill (held by another copy of the program)
        // has not brought them all, it writes nothing and asks the user to wait for the list.
        FrmMasterList* list = bukaSiswa();
        KoneksiLain lain(fx->dbPath);
        lain.exec("BEGIN EXCLUSIVE");
        list->IsiLV1();
        QVERIFY(list->sedangMengisi());
        fx->pesan->catatan.clear();
        klik(list, "CmdEksportHTML");
        QVERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->pesan->catatan.size(), 1);
        QCOMPARE(fx->pesan->catatan[0].ikon, Pesan::Ikon::Informasi);
        QCOMPARE(fx->pesan->terakhir(), QString("Daftar sedang dimuat. Silakan coba lagi setelah daftar tampil."));
        lain.exec("COMMIT");
        QTRY_VERIFY(!list->sedangMengisi());
        QVERIFY(fx->shell->dibuka.isEmpty());
        QCOMPARE(keluaran(fx->folder()), QStringList());

        // The list shown, the same press writes every row of it.
        klik(list, "CmdEksportHTML");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(barisHtml(fx->path("htm/Siswa.htm")), semuaBaris(list->daftar()->tabel()));
        QCOMPARE(list->daftar()->jumlahBaris(), 1000);
    }

    void gagal() {
        // The file stays locked past the program's patience: the failure is shown on the
        // window, nothing is opened and nothing left.
        FrmMasterList* list = bukaSiswa();
        Uji::waktuTunggu(50);
        KoneksiLain lain(fx->dbPath);
        lain.exec("BEGIN EXCLUSIVE");
        fx->pesan->catatan.clear();
        klik(list, "CmdEksport");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->pesan->catatan.size(), 1);
        QCOMPARE(fx->pesan->catatan[0].ikon, Pesan::Ikon::Peringatan);
        QVERIFY2(fx->pesan->terakhir().startsWith("Eksport ke Excel gagal.\nData Siswa tidak bisa dibaca.\n"),
                 qPrintable(fx->pesan->terakhir()));
        QVERIFY(fx->shell->dibuka.isEmpty());
        QCOMPARE(keluaran(fx->folder()), QStringList());
    }
};

QTEST_MAIN(TstEksportLatar)
#include "tst_eksport_latar.moc"
