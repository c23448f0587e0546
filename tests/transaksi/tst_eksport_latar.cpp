// A transaction list's three exports run away from the window's thread: "Eksport Daftar" and
// "Cetak Daftar" write the rows shown at the press whatever the list does meanwhile; a window
// closed before "Eksport Semua" ends says nothing and leaves no file; while one export runs the
// others are refused, and while a fill runs the rows shown are not exported.
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "platform/DaftarBergaris.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/JendelaDaftar.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using Transaksi::JendelaDaftar;
using Uji::klik;

namespace {

constexpr int kBaris = 600;

// The list's rows without "No", as the exports write them.
QList<QStringList> ditampilkan(const DaftarBergaris* lv) {
    QList<QStringList> hasil;
    for (int r = 0; r < lv->jumlahBaris(); ++r) hasil << lv->baris(r).mid(1);
    return hasil;
}

// The cells of the HTML report's rows, as written (escaped).
QList<QStringList> barisHtml(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QStringList> hasil;
    for (const QString& tr : QString::fromUtf8(f.readAll()).split("<tr>").mid(1)) {
        QStringList sel;
        for (const QString& td : tr.split("<td>").mid(1)) sel << td.section("</td>", 0, 0);
        hasil << sel;
    }
    return hasil;
}

}  // namespace

class TstEksportLatarTransaksi : public UjiJendela<> {
    Q_OBJECT

    JendelaDaftar* buka() {
        auto* w = Uji::bukaModul<JendelaDaftar>("Jurnal");
        [&] { QTRY_VERIFY(w->daftar()->jumlahBaris() == kBaris && !w->sedangMengisi()); }();
        return w;
    }

    void siapkan() override {
        Db::UnitKerja tx(fx->db());
        const QString hariIni = Waktu::simpan(QDate::currentDate());
        for (int i = 0; i < kBaris; ++i)
            fx->exec("INSERT INTO Jurnal (Faktur, Tanggal, Keterangan, Nominal, SiswaKode, SiswaNama) "
                     "VALUES (?,?,?,?,?,?)",
                     {QString("JUR-%1").arg(i, 5, 10, QChar('0')), hariIni, QString("Bayar %1").arg(i),
                      QString::number(1000 + i), QString("S%1").arg(i % 7), QString("Siswa %1").arg(i % 7)});
        QVERIFY(tx.commit());
    }
private slots:
    void tampilanSaatDitekan_data() {
        QTest::addColumn<QString>("tombol");
        QTest::newRow("Eksport Daftar") << "CmdEksportLV1";
        QTest::newRow("Cetak Daftar") << "CmdEksportHTML";
    }

    void tampilanSaatDitekan() {
        // The list is emptied and refilled with one row, and a row deleted, right after the
        // press: the file holds the rows shown at the press.
        QFETCH(QString, tombol);
        JendelaDaftar* w = buka();
        const QList<QStringList> sebelum = ditampilkan(w->daftar());
        klik(w, qPrintable(tombol));
        QVERIFY(w->sedangMengeksport());
        auto* cari = Uji::anak<QLineEdit>(w, "TxtCari");
        cari->setText("JUR-00007");
        w->Pencarian();
        QTRY_VERIFY(!w->sedangMengisi());
        QCOMPARE(w->daftar()->jumlahBaris(), 1);
        QTRY_VERIFY(!w->sedangMengeksport());
        QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));
        const QString path = fx->shell->dibuka.value(0);
        if (tombol == "CmdEksportHTML") {
            QCOMPARE(path, fx->path("htm/Jurnal.htm"));
            QCOMPARE(barisHtml(path), sebelum);
        } else {
            Sheet::Tabel t;
            QString galat;
            QVERIFY2(Sheet::bacaSheet(path, "Jurnal", &t, &galat), qPrintable(galat));
            QList<QStringList> baris;
            for (const QStringList& b : t.baris.mid(6)) baris << b.mid(0, sebelum.value(0).size());
            QCOMPARE(baris, sebelum);
        }
    }

    void ditutupSebelumSelesai() {
        // "Eksport Semua" waits for the file another copy of the program holds; the window goes.
        QPointer<JendelaDaftar> w = buka();
        KoneksiLain lain(fx->dbPath);
        lain.exec("BEGIN EXCLUSIVE");
        klik(w, "CmdEksportAll");
        QVERIFY(w->sedangMengeksport());
        klik(w, "CmdKeluar");
        QTRY_VERIFY(!w);
        lain.exec("COMMIT");
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));
        QVERIFY(fx->shell->dibuka.isEmpty());
        QCOMPARE(QDir(fx->folder()).entryList({"Jurnal*"}, QDir::Files), QStringList());
    }

    void satuPerSatu() {
        JendelaDaftar* w = buka();
        KoneksiLain lain(fx->dbPath);
        lain.exec("BEGIN EXCLUSIVE");
        klik(w, "CmdEksportAll");
        for (const char* tombol : {"CmdEksportAll", "CmdEksportLV1", "CmdEksportHTML"}) {
            fx->pesan->catatan.clear();
            klik(w, tombol);
            QCOMPARE(fx->pesan->catatan.size(), 1);
            QCOMPARE(fx->pesan->terakhir(), QString("Eksport sebelumnya masih berjalan. Silakan coba lagi setelah selesai."));
        }
        lain.exec("COMMIT");
        QTRY_VERIFY(!w->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka, QStringList{fx->path("Jurnal.xlsx")});
        Sheet::Tabel t;
        QVERIFY(Sheet::bacaSheet(fx->path("Jurnal.xlsx"), "Jurnal", &t));
        QCOMPARE(t.baris.size(), kBaris);

        // While a fill runs the rows shown are not there yet: the rule of the list comes first.
        fx->pesan->catatan.clear();
        w->IsiLV1();
        klik(w, "CmdEksportHTML");
        QVERIFY(!w->sedangMengeksport());
        QVERIFY(fx->pesan->terakhir().contains("sedang dimuat"));
        QTRY_VERIFY(!w->sedangMengisi());
    }
};

QTEST_MAIN(TstEksportLatarTransaksi)
#include "tst_eksport_latar.moc"
