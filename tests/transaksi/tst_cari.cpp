// The search picker: what a mode lists and finds (bound search text, the fixed condition kept
// in the search, Null columns, a search across two columns), and the window driven by its keys:
// the search, the choice handed to the opener, closing without a choice, the list's focus, and
// a picker turned to another mode.
#include "platform/DaftarBergaris.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Transaksi;
using Uji::anak;

namespace {

// The three modes the program uses, described as their openers describe them.
ModeCari siswa() {
    // In order: the table, the shown columns, the searched columns, no fixed condition, no bound
    // values, and Kode as the value handed back.
    return {"Siswa",
            {{"Kode", "Kode", 1800}, {"Nama", "Nama"}, {"Kelas", "Kelas"}, {"Alamat", "Alamat"}, {"Saldo", "Saldo"}},
            {"Kode", "Nama", "Kelas", "Alamat", "Saldo"},
            {},
            {},
            "Kode"};
}
// The student code fills the condition's one placeholder. A Null Status is kept explicitly,
// because Null <> 'LUNAS' is not true in SQL. With isiData's rows, baris expects only B1 and B3
// for S001.
ModeCari tagihan(const QString& siswaKode) {
    return {"Tagihan",
            {{"Kode", "Kode", 1800}, {"Nama", "Nama"}, {"AkunKode", "AkunKode"}, {"AkunNama", "AkunNama"},
             {"Jumlah", "Jumlah"}},
            {"Kode", "Nama", "AkunKode", "AkunNama", "Jumlah"},
            "SiswaKode = ? AND (Status IS NULL OR Status <> 'LUNAS')",
            {siswaKode},
            "Kode"};
}
// This is siswa() without Alamat, so an address is neither shown nor searched.
ModeCari siswaTabungan() {
    return {"Siswa",
            {{"Kode", "Kode", 1800}, {"Nama", "Nama"}, {"Kelas", "Kelas"}, {"Saldo", "Saldo"}},
            {"Kode", "Nama", "Kelas", "Saldo"},
            {},
            {},
            "Kode"};
}

// Takes the first cell of each row in list order, which is the code. baris compares these as
// ordered lists, so row order matters.
QStringList kolom0(const Lists::TabelTeks& t) {
    QStringList out;
    for (qsizetype i = 0; i < t.jumlahBaris(); ++i) out << t.sel(i, 0);
    return out;
}

}  // namespace

// UjiJendela<> gives each test function a fresh Fixture, so rows inserted by isiData never carry
// over to the next function.
class TstCari : public UjiJendela<> {
    Q_OBJECT

    void isiData() {
        // S002's doubled quote stores O'Brien. S002 has a Null Alamat and S003 a Null Saldo, for
        // the Null cases.
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, Saldo) VALUES "
                 "('S001', 'XYZ', 'K1', 'Jl. Mawar', '1500'), "
                 "('S002', 'Siti O''Brien', 'K2', NULL, '250000'), "
                 "('S003', 'Budi', 'K1', 'Jl. Melati', NULL)");
        // B1 is unpaid and B3 has a Null Status, both for S001. B2 and B5 are marked paid in two
        // spellings, and B4 belongs to S002.
        fx->exec("INSERT INTO Tagihan (Kode, Nama, AkunKode, AkunNama, Jumlah, SiswaKode, Status) VALUES "
                 "('B1', 'SPP Juli', 'A1', 'SPP', '150000', 'S001', 'belum lunas'), "
                 "('B2', 'SPP Agustus', 'A1', 'SPP', '150000', 'S001', 'LUNAS'), "
                 "('B3', 'Buku', 'A2', 'Buku', '75000', 'S001', NULL), "
                 "('B4', 'SPP Juli', 'A1', 'SPP', '150000', 'S002', 'belum lunas'), "
                 "('B5', 'SPP', 'A1', 'SPP', '150000', 'S001', 'lunas')");
    }

    // An input window with the box the picker writes into.
    QDialog* pemilik(QLineEdit** kotak) {
        // The dialog is deleted when closed, so no owner outlives the windows closed after each
        // test.
        auto* d = new QDialog;
        d->setAttribute(Qt::WA_DeleteOnClose);
        *kotak = new QLineEdit(d);
        (*kotak)->setObjectName("txtSiswaKode");
        d->show();
        return d;
    }

    FrmCari* buka(QPointer<FrmCari>& p, QDialog* d, QLineEdit* kotak, const ModeCari& m) {
        // The callback empties the box before setting it, so one choice raises textChanged twice.
        // S003 becomes empty, then S002, which is why pilihLewatCari expects 2. Passing the same p
        // again reuses a live picker, as bukaLagiModeLain shows.
        FrmCari* f = FrmCari::buka(p, "BhPembayaranCari", m, d, [kotak](const QString& v) {
            kotak->clear();
            kotak->setText(v);
        });
        // QVERIFY returns from its enclosing function, so it is wrapped in a lambda to let buka
        // still return the picker. A failure is recorded all the same.
        [&] { QVERIFY(QTest::qWaitForWindowActive(f)); }();
        return f;
    }

private slots:
    void baris_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QStringList>("kode");
        QTest::newRow("every student") << "o" << "" << QStringList{"S001", "S002", "S003"};
        // Lower case and a quote still find O'Brien: matching ignores case here, and the quote
        // does not break the query.
        QTest::newRow("apostrophe") << "o" << "o'brien" << QStringList{"S002"};
        // The searched columns are matched as one joined string: '1XY' spans the end of Kode S001
        // and the start of Nama XYZ.
        QTest::newRow("across code and name") << "o" << "1XY" << QStringList{"S001"};
        QTest::newRow("Null joins as empty") << "o" << "K1Jl. Melati" << QStringList{"S003"};
        // '1.500' does not match the stored '1500', because the text is searched as typed.
        QTest::newRow("punctuation kept") << "o" << "1.500" << QStringList{};
        QTest::newRow("balance") << "o" << "250000" << QStringList{"S002"};
        QTest::newRow("no match") << "o" << "zzz" << QStringList{};
        QTest::newRow("unpaid bills of the student") << "p" << "" << QStringList{"B1", "B3"};
        // B4 and B5 also contain SPP, but the fixed condition still removes them, leaving only B1.
        QTest::newRow("search keeps the student and unpaid") << "p" << "SPP" << QStringList{"B1"};
        QTest::newRow("search by amount") << "p" << "75000" << QStringList{"B3"};
        QTest::newRow("savings mode, no address searched") << "t" << "Mawar" << QStringList{};
        // With Alamat not searched, Kelas K2 sits right before Saldo 250000 in the joined string.
        QTest::newRow("savings mode, class and balance") << "t" << "K2250" << QStringList{"S002"};
    }
    void baris() {
        QFETCH(QString, mode);
        QFETCH(QString, teks);
        QFETCH(QStringList, kode);
        isiData();
        const ModeCari m = mode == "o" ? siswa() : mode == "p" ? tagihan("S001") : siswaTabungan();
        const HasilCari h = cariBaris(fx->db(), m, teks);
        QVERIFY2(h.ok, qPrintable(h.galat));
        // The column count is checked even when no row matches, as for 'zzz'.
        QCOMPARE(h.baris.jumlahKolom(), int(m.kolom.size()));
        QCOMPARE(kolom0(h.baris), kode);
    }

    void selKosong() {
        isiData();
        const HasilCari h = cariBaris(fx->db(), siswa(), "S003");
        // S003's Null Saldo comes back as an empty string in the last cell.
        QCOMPARE(h.baris.baris(0), (QStringList{"S003", "Budi", "K1", "Jl. Melati", ""}));
    }

    void modeTidakSah_data() {
        QTest::addColumn<int>("kasus");
        for (int i = 0; i < 4; ++i) QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void modeTidakSah() {
        QFETCH(int, kasus);
        ModeCari m = tagihan("S001");
        switch (kasus) {
        // Each case breaks one rule: a table name with extra SQL, a searched column the table
        // lacks, a return column not among the shown ones, and a condition with one placeholder
        // but no value.
        case 0: m.tabel = "Siswa; DROP TABLE Siswa"; break;
        case 1: m.cari << "TidakAda"; break;
        case 2: m.kolomKembali = "SiswaKode"; break;
        case 3: m.nilaiSyarat.clear(); break;
        }
        QVERIFY(!sah(m));
        // The search itself also refuses the mode, not only the check.
        QVERIFY(!cariBaris(fx->db(), m).ok);
    }

    void pilihLewatCari() {
        isiData();
        QLineEdit* kotak;
        QDialog* d = pemilik(&kotak);
        // The box already holds S003, yet the picker opens on the full list of three students.
        kotak->setText("S003");
        QSignalSpy ubah(kotak, &QLineEdit::textChanged);
        QPointer<FrmCari> p;
        FrmCari* f = buka(p, d, kotak, siswa());
        QCOMPARE(f->windowTitle(), QString("Siswa"));
        QCOMPARE(f->objectName(), QString("BhPembayaranCari"));
        // Column 0 is a hidden, 1-based row number: row index 2 shows '3'.
        QCOMPARE(f->daftar()->kolom(), (QStringList{"No", "Kode", "Nama", "Kelas", "Alamat", "Saldo"}));
        QVERIFY(f->daftar()->isColumnHidden(0));
        QCOMPARE(f->daftar()->jumlahBaris(), 3);
        QCOMPARE(f->daftar()->teks(2, 0), QString("3"));
        QCOMPARE(Uji::kendaliFokus(), QString("TxtCari"));
        // The owner is not disabled while the picker stands open.
        QVERIFY(d->isEnabled());

        // A search without a match keeps the focus in the box; one with a match goes to the list.
        auto* cari = anak<QLineEdit>(f, "TxtCari");
        QTest::keyClicks(cari, "zzz");
        QTest::keyClick(cari, Qt::Key_Return);
        QCOMPARE(f->daftar()->jumlahBaris(), 0);
        QCOMPARE(Uji::kendaliFokus(), QString("TxtCari"));
        cari->clear();
        QTest::keyClicks(cari, "o'brien");
        QTest::keyClick(cari, Qt::Key_Return);
        QCOMPARE(f->daftar()->jumlahBaris(), 1);
        QCOMPARE(Uji::kendaliFokus(), QString("LV1"));

        // Enter in the list chooses: the box is emptied, then takes the code; the picker closes.
        QTest::keyClick(f->daftar(), Qt::Key_Return);
        QCOMPARE(kotak->text(), QString("S002"));
        // The two changes are one to empty and one to S002.
        QCOMPARE(ubah.count(), 2);
        // The picker is deleted, not only hidden. QTRY_ waits because the deletion may come
        // through the event loop.
        QTRY_VERIFY(p.isNull());
    }

    void pilihTombolDanKlikDua() {
        isiData();
        QLineEdit* kotak;
        QDialog* d = pemilik(&kotak);
        QPointer<FrmCari> p;
        FrmCari* f = buka(p, d, kotak, tagihan("S001"));
        QSignalSpy spy(f, &FrmCari::dipilih);
        // In the bill mode's list, row 0 is B1 and row 1 is B3.
        f->daftar()->pilih(1);
        Uji::klik(f, "CmdPilih");
        QCOMPARE(kotak->text(), QString("B3"));
        QCOMPARE(spy.count(), 1);
        QTRY_VERIFY(p.isNull());

        // p is null again after the close, so a new picker opens in the student mode.
        f = buka(p, d, kotak, siswa());
        // Emitting the list's double-click signal directly acts as a double-click on row 0, which
        // is S001.
        emit f->daftar()->barisDiklikDua(0);
        QCOMPARE(kotak->text(), QString("S001"));
        QTRY_VERIFY(p.isNull());
    }

    void pilihTanpaBaris() {
        QLineEdit* kotak;
        QDialog* d = pemilik(&kotak);
        kotak->setText("S009");
        QPointer<FrmCari> p;
        FrmCari* f = buka(p, d, kotak, siswa());  // no student stored
        Uji::klik(f, "CmdPilih");
        // Nothing to choose: the box keeps its student and the picker stays for another search.
        QCOMPARE(kotak->text(), QString("S009"));
        QVERIFY(f->isVisible());
    }

    void tombol_data() {
        QTest::addColumn<int>("tombol");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<bool>("tutup");
        QTest::addColumn<QString>("fokus");
        // Esc, Shift+Esc, Ctrl+K and Alt+K close the picker. Ctrl+Shift+K leaves the focus in the
        // search box. Ctrl+P and Alt+P move the focus to the list, while Ctrl+Alt+P does not.
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << QString();
        QTest::newRow("Shift+Esc") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << true << QString();
        QTest::newRow("Ctrl+K") << int(Qt::Key_K) << int(Qt::ControlModifier) << true << QString();
        QTest::newRow("Alt+K") << int(Qt::Key_K) << int(Qt::AltModifier) << true << QString();
        QTest::newRow("Ctrl+Shift+K") << int(Qt::Key_K) << int(Qt::ControlModifier | Qt::ShiftModifier) << false
                                      << "TxtCari";
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier) << false << "LV1";
        QTest::newRow("Alt+P") << int(Qt::Key_P) << int(Qt::AltModifier) << false << "LV1";
        QTest::newRow("Ctrl+Alt+P") << int(Qt::Key_P) << int(Qt::ControlModifier | Qt::AltModifier) << false
                                    << "TxtCari";
    }
    void tombol() {
        QFETCH(int, tombol);
        QFETCH(int, modifier);
        QFETCH(bool, tutup);
        QFETCH(QString, fokus);
        isiData();
        QLineEdit* kotak;
        QDialog* d = pemilik(&kotak);
        kotak->setText("S003");
        QPointer<FrmCari> p;
        FrmCari* f = buka(p, d, kotak, siswa());
        // The key goes to the focused widget, which is the search box right after opening, as a
        // user's typing would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(tombol), Qt::KeyboardModifiers(modifier));
        if (tutup) {
            QTRY_VERIFY(p.isNull());
        } else {
            QVERIFY(f->isVisible());
            QCOMPARE(Uji::kendaliFokus(), fokus);
        }
        // Nothing is ever chosen by these keys.
        QCOMPARE(kotak->text(), QString("S003"));
    }

    void bukaLagiModeLain() {
        isiData();
        QLineEdit* kotak;
        QDialog* d = pemilik(&kotak);
        QPointer<FrmCari> p;
        FrmCari* f = buka(p, d, kotak, siswa());
        // p still points at the first picker, so this call returns that same window switched to
        // the bill mode.
        FrmCari* g = buka(p, d, kotak, tagihan("S001"));
        // The same window, with the other mode's title and columns only.
        QCOMPARE(g, f);
        QCOMPARE(g->windowTitle(), QString("Tagihan"));
        QCOMPARE(g->daftar()->kolom(), (QStringList{"No", "Kode", "Nama", "AkunKode", "AkunNama", "Jumlah"}));
        // The two rows are S001's unpaid bills, B1 and B3.
        QCOMPARE(g->daftar()->jumlahBaris(), 2);
        g = buka(p, d, kotak, siswaTabungan());
        QCOMPARE(g->daftar()->kolom(), (QStringList{"No", "Kode", "Nama", "Kelas", "Saldo"}));
        // Column 4 is Saldo (after No, Kode, Nama, Kelas), and row 0 is S001 with 1500.
        QCOMPARE(g->daftar()->teks(0, 4), QString("1500"));
        // When ARK_GAMBAR names a folder, a picture of the picker is saved there as cari.png.
        if (qEnvironmentVariableIsSet("ARK_GAMBAR"))
            g->grab().save(qEnvironmentVariable("ARK_GAMBAR") + "/cari.png");
    }
};

// QTEST_MAIN creates a full QApplication, which the picker and its owner windows need.
QTEST_MAIN(TstCari)
#include "tst_cari.moc"
