// The drawn number of the transaction input window and the checks of a save: the number's
// form (a counter never cut), "Auto" and "-" moving the counter, a counter that cannot move,
// and the fixed order of the checks with the box that takes the focus.
#include "core/Nomor.h"
#include "testsupport/Gui.h"
#include "testsupport/InputUji.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmInput.h"
#include "transaksi/Input.h"

#include <QLineEdit>
#include <QtTest>

using namespace Transaksi;
using Uji::anak;
using Uji::klik;

namespace {

// A set of values that passes every check. Each row of periksaUrutan overrides only the entries it
// names, so its expected message comes from those entries alone. Jumlah is given grouped with
// dots, and Bayar and TglBayar start empty.
Nilai isianSah() {
    return {{"Kode", "UJI-1"}, {"Nama", "A"},      {"Jenis", "J"},       {"Jumlah", "150.000"},
            {"Bayar", ""},     {"Tgl", "2025-07-28 00:00:00"}, {"TglBayar", ""}};
}

}  // namespace

class TstInputPeriksa : public UjiJendela<Uji::FixtureInput, Uji::Umur::kelas> {
    Q_OBJECT

private slots:
    // Each row gives the counter and the tail it should get. Counters are padded on the left to
    // four digits, and a longer one is kept whole: "10000" stays "10000" and is never cut back to
    // "0000".
    void nomor_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("akhir");
        QTest::newRow("satu") << "1" << "0001";
        QTest::newRow("dua digit") << "12" << "0012";
        QTest::newRow("nol") << "0" << "0000";
        QTest::newRow("empat digit") << "9999" << "9999";
        QTest::newRow("lima digit tidak dipotong") << "10000" << "10000";
        QTest::newRow("enam digit") << "123456" << "123456";
    }
    // The number is the prefix, then yyyyMMddHHmm, then "-" and the padded counter. The seconds
    // are dropped, so 28 July 2025 at 14:05:59 gives "TAG-202507281405-0001" for counter "1".
    void nomor() {
        QFETCH(QString, n);
        QFETCH(QString, akhir);
        // Hours in 24: 14:05 is 1405.
        QCOMPARE(nomorTransaksi("TAG-", QDateTime(QDate(2025, 7, 28), QTime(14, 5, 59)), n),
                 "TAG-202507281405-" + akhir);
    }

    // Auto adds one and "-" takes one away, and the result is written back. From "11", Auto gives
    // tail "0012" and stores "12". With no counter row, Auto starts at "1". At "0", "-" stays at
    // "0".
    void tarik_data() {
        QTest::addColumn<QString>("awal");  // the counter as stored; empty: no counter row yet
        QTest::addColumn<bool>("naik");
        QTest::addColumn<QString>("akhir");
        QTest::addColumn<QString>("tersimpan");
        QTest::newRow("baru") << "" << true << "0001" << "1";
        QTest::newRow("Auto") << "11" << true << "0012" << "12";
        QTest::newRow("-") << "12" << false << "0011" << "11";
        QTest::newRow("Auto lewat 9999") << "9999" << true << "10000" << "10000";
        QTest::newRow("- di nol") << "0" << false << "0000" << "0";
    }
    void tarik() {
        QFETCH(QString, awal);
        QFETCH(bool, naik);
        QFETCH(QString, akhir);
        QFETCH(QString, tersimpan);
        // The counter lives in Pengaturan under the key 'UjiKode', in Nilai01.
        if (!awal.isEmpty()) fx->exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('UjiKode', ?)", {awal});
        // Each expected counter is exactly one step from awal, so only the click moves it. For
        // "baru", the counter reaches "1" rather than "2".
        auto* w = new FrmInput(Uji::inputUji(), nullptr);
        w->show();
        // The number carries the minute, which may turn over during the click. The times before
        // and after are both tried.
        const QDateTime sebelum = QDateTime::currentDateTime();
        klik(w, naik ? "CmdAutoPlus" : "CmdAutoMin");
        const QDateTime sesudah = QDateTime::currentDateTime();
        const QString kode = w->teks("Kode");
        QVERIFY2(kode == nomorTransaksi("UJI-", sebelum, akhir) || kode == nomorTransaksi("UJI-", sesudah, akhir),
                 qPrintable(kode));
        // The counter written back is stored without padding, e.g. "12" for tail "0012".
        QCOMPARE(fx->scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode = 'UjiKode'").toString(), tersimpan);
        QCOMPARE(BacaIni("UjiKode"), QString("UJI"));
        // A draw that succeeds shows no message.
        QVERIFY(fx->pesan->catatan.isEmpty());
    }

    void tarikGagal() {
        // The counter cannot be written: no number, a message, and the box as it was.
        fx->exec("CREATE TRIGGER tolakTambah BEFORE INSERT ON Pengaturan BEGIN SELECT RAISE(ABORT, 'penuh'); END");
        fx->exec("CREATE TRIGGER tolakUbah BEFORE UPDATE ON Pengaturan BEGIN SELECT RAISE(ABORT, 'penuh'); END");
        FrmInput* w = bukaInput(Uji::inputUji(), nullptr, QString());
        QVERIFY(w);
        // Opening the window tries to draw a number once. That attempt fails and shows exactly one
        // message.
        QCOMPARE(fx->pesan->catatan.size(), 1);
        QVERIFY(fx->pesan->terakhir().startsWith("Nomor otomatis tidak dapat diambil"));
        QCOMPARE(w->teks("Kode"), QString());
        // A failed "-" leaves the number the user typed in place and adds a second message.
        anak<QLineEdit>(w, "TxtKode")->setText("UJI-KETIK");
        klik(w, "CmdAutoMin");
        QCOMPARE(fx->pesan->catatan.size(), 2);
        QCOMPARE(w->teks("Kode"), QString("UJI-KETIK"));
        // No counter row is left behind by either failure.
        QCOMPARE(fx->scalar("SELECT count(*) FROM Pengaturan WHERE Kode = 'UjiKode'").toInt(), 0);
    }

    // When two values are wrong, the expected message names the earlier check. For example, Nama
    // empty with Jumlah "abc" gives "Isikan Nama", not the whole-number message.
    void periksaUrutan_data() {
        QTest::addColumn<Nilai>("ubah");
        QTest::addColumn<QString>("pesan");  // empty: the values pass
        QTest::addColumn<QString>("kolom");
        const QString bulat = " harus berupa angka bulat, misalnya 150000 atau 150.000";
        Nilai kosong;
        // Every value is empty here. Kode comes first, so this row expects "Isikan Kode".
        for (const QString& k : isianSah().keys()) kosong.insert(k, "");
        QTest::newRow("semua kosong") << kosong << "Isikan Kode" << "Kode";
        QTest::newRow("kosong sebelum jumlah salah") << Nilai{{"Nama", ""}, {"Jumlah", "abc"}} << "Isikan Nama"
                                                     << "Nama";
        QTest::newRow("combo kosong") << Nilai{{"Jenis", ""}, {"Tgl", ""}} << "Isikan Jenis" << "Jenis";
        QTest::newRow("jumlah kosong") << Nilai{{"Jumlah", ""}} << "Isikan Jumlah" << "Jumlah";
        QTest::newRow("tanggal kosong") << Nilai{{"Tgl", ""}} << "Isikan Tgl" << "Tgl";
        // A comma fraction such as "12,5" is refused as not whole, ahead of the bad Bayar in the
        // same row.
        QTest::newRow("jumlah pecahan") << Nilai{{"Jumlah", "12,5"}, {"Bayar", "x"}} << "Jumlah" + bulat << "Jumlah";
        QTest::newRow("jumlah negatif") << Nilai{{"Jumlah", "-5"}} << "Jumlah harus lebih dari 0" << "Jumlah";
        // A grouped negative amount gets past the whole-number check and is refused by the sign
        // check.
        QTest::newRow("jumlah negatif berkelompok") << Nilai{{"Jumlah", "-150.000"}} << "Jumlah harus lebih dari 0"
                                                    << "Jumlah";
        // Grouped or not, one limit.
        const QString batas = " melampaui batas (paling banyak 999.999.999.999.999.999)";
        // 9,223,372,036,854,775,807 has 19 digits, above the 18-digit limit. It is refused with or
        // without its group dots.
        QTest::newRow("jumlah melampaui batas, berkelompok")
            << Nilai{{"Jumlah", "9.223.372.036.854.775.807"}} << "Jumlah" + batas << "Jumlah";
        QTest::newRow("jumlah melampaui batas") << Nilai{{"Jumlah", "9223372036854775807"}} << "Jumlah" + batas
                                                << "Jumlah";
        QTest::newRow("bayar huruf") << Nilai{{"Bayar", "12abc"}} << "Bayar" + bulat << "Bayar";
        // 251 characters is one past the 250 that Nama takes.
        QTest::newRow("terlalu panjang") << Nilai{{"Nama", QString(251, 'x')}}
                                         << "Nama terlalu panjang (paling banyak 250 karakter)" << "Nama";
        // periksa itself takes a name made only of spaces. TglBayar and Bayar may stay empty.
        QTest::newRow("spasi lolos, tanggal bayar boleh kosong") << Nilai{{"Nama", "  "}} << "" << "";
    }
    void periksaUrutan() {
        QFETCH(Nilai, ubah);
        QFETCH(QString, pesan);
        QFETCH(QString, kolom);
        // periksa takes the values by reference. On success it rewrites Jumlah in place, so n is
        // read afterwards.
        Nilai n = isianSah();
        n.insert(ubah);
        const Hasil h = periksa(Uji::inputUji(), n);
        QCOMPARE(h.pesan, pesan);
        QCOMPARE(h.kolom, kolom);
        // ok and an empty message always go together in these rows.
        QCOMPARE(h.ok, pesan.isEmpty());
        if (h.ok) QCOMPARE(n.value("Jumlah"), QString("150000"));  // stored as plain digits
    }

    // The flag is set only on the Jumlah box of a copy of the descriptor. Bayar keeps refusing
    // negative amounts.
    void periksaNegatif() {
        // Only a box that allows it takes an amount below 0, stored as plain digits with its sign.
        DeskriptorInput d = Uji::inputUji();
        for (Kotak& k : d.kotak)
            if (k.kolom == "Jumlah") k.bolehNegatif = true;
        Nilai n = isianSah();
        n.insert("Jumlah", "-150.000");
        QVERIFY(periksa(d, n).ok);
        // The group dots go and the sign stays: "-150.000" is stored as "-150000".
        QCOMPARE(n.value("Jumlah"), QString("-150000"));
        n.insert("Bayar", "-5");
        const Hasil h = periksa(d, n);
        QCOMPARE(h.pesan, QString("Bayar harus lebih dari 0"));
        QCOMPARE(h.kolom, QString("Bayar"));
    }

    // Nothing is filled in, so Kode holds the number drawn at opening. The first empty box is
    // therefore Nama.
    void periksaJendela() {
        // The window shows the first failed check and puts the focus in its box; nothing is saved.
        FrmInput* w = bukaInput(Uji::inputUji(), nullptr, QString());
        QVERIFY(QTest::qWaitForWindowActive(w));
        klik(w, "CmdSimpan");
        QCOMPARE(fx->pesan->terakhir(), QString("Isikan Nama"));
        // The check message is shown with an empty title.
        QCOMPARE(fx->pesan->catatan.last().judul, QString());
        QCOMPARE(QApplication::focusWidget(), w->kotak("Nama"));
        w->setTeks("Nama", "A");
        w->setTeks("Jenis", "J");
        w->setTeks("Jumlah", "1,5");
        klik(w, "CmdSimpan");
        QVERIFY(fx->pesan->terakhir().startsWith("Jumlah harus berupa angka bulat"));
        // The focus moves to the box named by the failed check, here the amount box.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtJumlah"));
        // A number of blanks is no number.
        w->setTeks("Jumlah", "1.500");
        // Once Nama, Jenis and Jumlah pass, a number of blanks is refused as empty, after the
        // earlier boxes were tried.
        w->setTeks("Kode", "   ");
        klik(w, "CmdSimpan");
        QCOMPARE(fx->pesan->terakhir(), QString("Isikan Kode"));
        QVERIFY(Uji::rekamanSimpan().simpanan.isEmpty());
        QVERIFY(!w->terkunci());
    }
};

QTEST_MAIN(TstInputPeriksa)
#include "tst_input_periksa.moc"
