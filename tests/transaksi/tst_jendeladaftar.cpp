// The transaction list window, offscreen, on a descriptor of the journal table (so nothing in
// it leans on bills): the date range, the filter boxes and the search with the totals of the
// rows shown, the deletion, the input window it opens and its refill, and the three exports
// read back.
#include "core/AppState.h"
#include "core/Lokal.h"
#include "platform/DaftarBergaris.h"
#include "platform/PemilihTanggal.h"
#include "platform/Spreadsheet.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Gui.h"
#include "testsupport/IsiTabel.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/JendelaDaftar.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace Transaksi;
using Pesan::Jawaban;
using Uji::anak;
using Uji::klik;

namespace {

// Every row date and every expected range is counted from this one date, taken once when the test
// starts.
const QDate kHariIni = QDate::currentDate();

// pada(-31, "23:59:59") gives the date 31 days before today, with that time, as "yyyy-MM-dd
// HH:mm:ss" text.
QString pada(int hari, const char* jam) { return kHariIni.addDays(hari).toString("yyyy-MM-dd ") + jam; }

// What the input-window maker was asked, and whether it makes a window at all.
struct Pembuat {
    // Each call records the owner and the key the maker was given. An empty key means a new entry.
    QList<std::pair<QWidget*, QString>> panggilan;
    bool gagal = false;
};

// The descriptor of the Jurnal table that every test opens. Its maker records the call before
// looking at gagal, so a refused make is still counted.
DeskriptorDaftar jurnal(Pembuat* pembuat) {
    DeskriptorDaftar d;
    d.namaJendela = "UjiJurnal";
    d.judul = "Jurnal";
    d.tabel = "Jurnal";
    d.kunci = "Faktur";
    // The list shows a row number in column 0 ahead of these columns, so Faktur lands in column 1.
    d.kolom = {"Faktur", "Tanggal", "Keterangan", "Nominal", "SiswaKode", "SiswaNama"};
    d.kolomTanggal = {"Tanggal"};
    d.kolomRentang = "Tanggal";
    // Each filter pairs a box name with its column. The boxes appear as txtKeterangan and
    // txtSiswaKode.
    d.filter = {{"Keterangan", "Keterangan"}, {"SiswaKode", "SiswaKode"}};
    d.total = {{"TotalNominal", "Nominal"}};
    // The search matches text across these columns taken together. "J05SPP" finds J05 through its
    // Faktur and Keterangan.
    d.kolomCari = {"Faktur", "Keterangan", "Nominal", "SiswaNama"};
    // "Eksport Semua" writes only these three columns.
    d.kolomEksportSemua = {"Faktur", "Keterangan", "Nominal"};
    // The rights are read from MasterUser under this prefix. JurnalA, JurnalB and JurnalC are
    // cleared below to take away adding, changing and deleting.
    d.awalanHak = "Jurnal";
    d.buatInput = [pembuat](QWidget* pemilik, const QString& kunci) -> JendelaInput* {
        pembuat->panggilan.append({pemilik, kunci});
        if (pembuat->gagal) return nullptr;
        auto* in = new JendelaInput(pemilik);
        in->setObjectName("UjiInput");
        return in;
    };
    return d;
}

// Reads column 1, the Faktur, of every row shown.
QStringList kunci(const DaftarBergaris* lv) {
    QStringList out;
    for (int r = 0; r < lv->jumlahBaris(); ++r) out << lv->teks(r, 1);
    return out;
}

using Total = QList<Lists::Total>;

}  // namespace

class TstJendelaDaftar : public UjiJendela<> {
    Q_OBJECT

    Pembuat pembuat;
    // Held as a unique_ptr so that bereskan can destroy the window between tests.
    std::unique_ptr<JendelaDaftar> w;

    JendelaDaftar* buka() {
        w = std::make_unique<JendelaDaftar>(jurnal(&pembuat));
        w->resize(1280, 700);
        w->show();
        // QTRY_VERIFY returns from the function it sits in when it fails. Wrapping it in a void
        // lambda lets buka return a pointer.
        [&] { QTRY_VERIFY(!w->sedangMengisi()); }();
        return w.get();
    }
    // Box 0 filters Keterangan and box 1 filters SiswaKode.
    QComboBox* filter(int i) { return anak<QComboBox>(w.get(), i ? "txtSiswaKode" : "txtKeterangan"); }
    void tunggu() { QTRY_VERIFY(!w->sedangMengisi()); }

    // The rows sit at the edges of the 30-day range. J01 is one second before its start and J02 at
    // its first second. J03 is at the last second of today and J04 at the first of tomorrow. The
    // row with an empty Faktur lies inside the range but is listed only by an empty search.
    void siapkan() override {
        pembuat = {};
        const QList<QVariantList> baris = {
            {"J01", pada(-31, "23:59:59"), "SPP", "100", "S1", "Ani"},
            {"J02", pada(-30, "00:00:00"), "SPP", "3000000000", "S2", "Budi <b>"},
            {"J03", pada(0, "23:59:59"), "Tabungan", "3000000000", "S1", "Ani"},
            {"J04", pada(1, "00:00:00"), "Tabungan", "7", "S3", "Citra"},
            {"J05", pada(-5, "08:00:00"), "SPP & Buku", "1.500.000", "S2", "Budi <b>"},
            {"", pada(-1, "00:00:00"), "Hantu", "5", "S9", "Tanpa Faktur"},
        };
        for (const QVariantList& b : baris)
            fx->exec("INSERT INTO Jurnal (Faktur, Tanggal, Keterangan, Nominal, SiswaKode, SiswaNama) "
                     "VALUES (?,?,?,?,?,?)",
                     b);
    }
    // Destroys the window after each test, so no open fill or input window outlives its test.
    void bereskan() override { w.reset(); }

private slots:
    void bukaJendela() {
        buka();
        // The last 30 days, both ends whole; dates as the lists show them; totals of those rows.
        QCOMPARE(w->objectName(), QString("UjiJurnal"));
        QCOMPARE(anak<QLabel>(w.get(), "TxtJudul")->text(), QString("Jurnal"));
        QCOMPARE(anak<PemilihTanggal>(w.get(), "TxtTanggal1")->tanggal(), kHariIni.addDays(-30));
        QCOMPARE(anak<PemilihTanggal>(w.get(), "TxtTanggal2")->tanggal(), kHariIni);
        QCOMPARE(kunci(w->daftar()), (QStringList{"J02", "J03", "J05"}));
        // Row 1 is J03, numbered "2". Its date is shown in the fixed locale as M/d/yyyy with a
        // 12-hour time.
        QCOMPARE(w->daftar()->baris(1).mid(0, 3),
                 (QStringList{"2", "J03", localeTetap().toString(kHariIni, "M/d/yyyy") + " 11:59:59 PM"}));
        QCOMPARE(anak<QLabel>(w.get(), "l0")->text(), QString("TotalNominal"));
        // J02 and J03 give 3,000,000,000 each, and J05's "1.500.000" counts as 2 here:
        // 6,000,000,002.
        QCOMPARE(anak<QLabel>(w.get(), "total0")->text(), QString("6,000,000,002"));
        // Total slots with no descriptor entry stay empty.
        for (const char* kosong : {"l1", "total1", "l4", "total4"}) QVERIFY(anak<QLabel>(w.get(), kosong)->text().isEmpty());
        // A picked date and the check box refill the list at once.
        anak<PemilihTanggal>(w.get(), "TxtTanggal1")->setTanggal(kHariIni.addDays(-31));
        tunggu();
        QCOMPARE(kunci(w->daftar()), (QStringList{"J01", "J02", "J03", "J05"}));
        anak<QCheckBox>(w.get(), "OpsiFilterTanggal")->click();
        tunggu();
        // With the range off, J01 to J05 show. The row with an empty Faktur is still not among
        // them.
        QCOMPARE(kunci(w->daftar()).size(), 5);
        // 100 + 3,000,000,000 + 3,000,000,000 + 7 + 2 = 6,000,000,109.
        QCOMPARE(anak<QLabel>(w.get(), "total0")->text(), QString("6,000,000,109"));
    }

    // The three values go to J02, J03 and J05, the rows inside the opening range.
    void totalMelampauiBatas_data() {
        QTest::addColumn<QStringList>("nominal");  // J02, J03, J05
        QTest::addColumn<QString>("teks");
        // The largest value a signed 64-bit integer holds.
        const QString batas = "9223372036854775807";
        QTest::newRow("sum past 64 bits") << QStringList{batas, "1", "0"} << "melampaui batas";
        QTest::newRow("one cell past 64 bits") << QStringList{"99999999999999999999", "0", "0"} << "melampaui batas";
        QTest::newRow("the largest sum") << QStringList{batas, "0", "0"} << "9,223,372,036,854,775,807";
        // Adding 10 to the limit passes it and taking 15 comes back under. The expected
        // 9,223,372,036,854,775,802 shows that only the final sum is judged.
        QTest::newRow("a correction brings it back") << QStringList{batas, "10", "-15"} << "9,223,372,036,854,775,802";
    }
    void totalMelampauiBatas() {
        // A sum that 64 bits cannot hold says so; it is never shown clipped to the limit.
        QFETCH(QStringList, nominal);
        QFETCH(QString, teks);
        const QStringList faktur{"J02", "J03", "J05"};
        for (int i = 0; i < 3; ++i) fx->exec("UPDATE Jurnal SET Nominal = ? WHERE Faktur = ?", {nominal[i], faktur[i]});
        buka();
        QCOMPARE(kunci(w->daftar()), faktur);
        QCOMPARE(anak<QLabel>(w.get(), "total0")->text(), teks);
        // total() holds no value exactly when the label reads "melampaui batas".
        QCOMPARE(w->total().value(0).has_value(), teks != "melampaui batas");
        Uji::simpanGambar(w.get(), QStringLiteral("daftar-total-") + QTest::currentDataTag());
        // A deletion recomputes it: the rows left add up again.
        if (nominal[1] == "1") {
            w->daftar()->pilih(0);
            fx->pesan->jawab(Jawaban::Yes);
            klik(w.get(), "CmdHapus");
            QCOMPARE(anak<QLabel>(w.get(), "total0")->text(), QString("1"));
        }
    }

    void tataLetak_data() {
        QTest::addColumn<QSize>("ukuran");
        QTest::newRow("wide") << QSize(1900, 1000);
        QTest::newRow("common") << QSize(1280, 700);
        QTest::newRow("narrow") << QSize(1000, 600);
    }
    void tataLetak() {
        QFETCH(QSize, ukuran);
        // Three rows in range give 27,000,000,000,000,000. This fits in 64 bits and makes the
        // longest label to lay out.
        fx->exec("UPDATE Jurnal SET Nominal = '9000000000000000'");  // a long total is never cut
        buka();
        w->resize(ukuran);
        QCOMPARE(w->size(), ukuran);
        // More than 20 direct children shows the controls were built before the layout is judged.
        QVERIFY(w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() > 20);
        // An empty text means Uji::salahTataLetak found nothing to report at this size.
        const QString salah = Uji::salahTataLetak(w.get());
        QVERIFY2(salah.isEmpty(), qPrintable(salah));
    }

    void isi_data() {
        QTest::addColumn<bool>("rentang");
        QTest::addColumn<int>("dari");
        QTest::addColumn<int>("sampai");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<bool>("cari");
        QTest::addColumn<QString>("teksCari");
        QTest::addColumn<QStringList>("hasil");
        QTest::addColumn<Total>("total");
        // "SEMUA" in a box means no filter on that column.
        const QStringList semua{"SEMUA", "SEMUA"};
        QTest::newRow("range off") << false << -30 << 0 << semua << false << ""
                                   << QStringList{"J01", "J02", "J03", "J04", "J05"} << Total{6000000109};
        // Spaces and case do not matter: " semua " and "Semua" both read as no filter.
        QTest::newRow("SEMUA any case") << true << -30 << 0 << QStringList{" semua ", "Semua"} << false << ""
                                        << QStringList{"J02", "J03", "J05"} << Total{6000000002};
        QTest::newRow("one filter, exact text") << true << -30 << 0 << QStringList{"SPP", "SEMUA"} << false << ""
                                                << QStringList{"J02"} << Total{3000000000};
        QTest::newRow("two filters, range off") << false << -30 << 0 << QStringList{"Tabungan", "S1"} << false
                                                << "" << QStringList{"J03"} << Total{3000000000};
        // An emptied box is not read as "SEMUA". It filters on an empty value and matches no row.
        QTest::newRow("an emptied box filters on empty") << true << -30 << 0 << QStringList{"", "SEMUA"} << false
                                                         << "" << QStringList{} << Total{0};
        // A one-day range runs to 23:59:59, so J03 is caught but not J04 at midnight after.
        QTest::newRow("one day, the whole of it") << true << 0 << 0 << semua << false << "" << QStringList{"J03"}
                                                  << Total{3000000000};
        QTest::newRow("start after end") << true << 0 << -1 << semua << false << "" << QStringList{} << Total{0};
        // "Ani" finds J01, outside the one-day range, despite filters that match neither row. 100
        // + 3,000,000,000 = 3,000,000,100.
        QTest::newRow("search ignores range and filters")
            << true << 0 << 0 << QStringList{"SPP", "S2"} << true << "Ani" << QStringList{"J01", "J03"}
            << Total{3000000100};
        QTest::newRow("search across columns") << true << -30 << 0 << semua << true << "J05SPP"
                                               << QStringList{"J05"} << Total{2};
        // An empty search lists every row, the one with an empty Faktur too. 6,000,000,109 + 5 =
        // 6,000,000,114.
        QTest::newRow("empty search: every row") << true << -30 << 0 << semua << true << ""
                                                 << QStringList{"", "J01", "J02", "J03", "J04", "J05"}
                                                 << Total{6000000114};
    }
    void isi() {
        QFETCH(bool, rentang);
        QFETCH(int, dari);
        QFETCH(int, sampai);
        QFETCH(QStringList, filter);
        QFETCH(bool, cari);
        QFETCH(QString, teksCari);
        QFETCH(QStringList, hasil);
        QFETCH(Total, total);
        buka();
        auto* opsi = anak<QCheckBox>(w.get(), "OpsiFilterTanggal");
        // Clicked only when the state differs, since each click refills the list.
        if (opsi->isChecked() != rentang) opsi->click();
        anak<PemilihTanggal>(w.get(), "TxtTanggal1")->setTanggal(kHariIni.addDays(dari));
        anak<PemilihTanggal>(w.get(), "TxtTanggal2")->setTanggal(kHariIni.addDays(sampai));
        // QFETCH declared a local named filter, so the member function is reached through this.
        for (int i = 0; i < 2; ++i) this->filter(i)->setEditText(filter[i]);
        if (cari) {
            auto* c = anak<QLineEdit>(w.get(), "TxtCari");
            Uji::fokus(c);
            QCOMPARE(c->text(), QString());  // "Cari..." goes when the user enters the box
            c->setText(teksCari);
            Uji::tekanEnter(c);
        } else {
            klik(w.get(), "CmdRefresh");
        }
        tunggu();
        QCOMPARE(kunci(w->daftar()), hasil);
        QCOMPARE(w->total(), total);
        // Each row expects one total, so value(0) always holds a number here.
        QCOMPARE(anak<QLabel>(w.get(), "total0")->text(), teksTotal(*total.value(0)));
    }

    void kotakFilter() {
        buka();
        QComboBox* c = filter(0);
        c->setEditText("SPP");
        // Entering the box reads "SEMUA" at once and the list stays; its items follow, read
        // away from the window: the very items the list logic gives, in the column's order.
        Uji::fokus(c);
        // Entering the box turns its text to "SEMUA" without starting a fill.
        QVERIFY(!w->sedangMengisi());
        QCOMPARE(c->currentText(), QString("SEMUA"));
        // The items are read away from the window, so the test waits for them to come.
        QTRY_COMPARE(c->count(), 5);
        QCOMPARE(Uji::item(c), (QStringList{"SEMUA", "Hantu", "SPP", "SPP & Buku", "Tabungan"}));
        // The items equal what Lists::itemFilter gives for the same column, in the same order.
        QCOMPARE(Uji::item(c), Lists::itemFilter(fx->db(), deskripsi(w->deskriptor()), "Keterangan"));
        QCOMPARE(c->currentText(), QString("SEMUA"));
        QCOMPARE(kunci(w->daftar()).size(), 3);
        // A pick refills the list under every box as it reads.
        Uji::pilih(c, "Tabungan");
        tunggu();
        // Only box 0 reads "Tabungan" and box 1 still reads "SEMUA", so just J03 stays.
        QCOMPARE(kunci(w->daftar()), QStringList{"J03"});
        QCOMPARE(w->total(), Total{3000000000});

        // What the user types while the items are read stays when they come.
        QComboBox* siswa = filter(1);
        // The focus event is sent directly, so the items are not in yet when the text is typed.
        QFocusEvent masuk(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(siswa, &masuk);
        QCOMPARE(Uji::item(siswa), QStringList{"SEMUA"});
        siswa->setEditText("S2");
        QTRY_COMPARE(siswa->count(), 5);
        QCOMPARE(Uji::item(siswa), (QStringList{"SEMUA", "S1", "S2", "S3", "S9"}));
        QCOMPARE(siswa->currentText(), QString("S2"));
    }

    // The selected row is J03. Deleting it leaves J02 and J05, whose sum is 3,000,000,002, and
    // five rows in the table.
    void hapus_data() {
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QStringList>("hasil");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("sisaDiTabel");
        QTest::addColumn<QString>("pesan");  // part of the last message after the question
        QTest::newRow("Yes") << "ya" << QStringList{"J02", "J05"} << qint64(3000000002) << 5 << "";
        QTest::newRow("No") << "tidak" << QStringList{"J02", "J03", "J05"} << qint64(6000000002) << 6 << "";
        // The row is removed before the click, so no question is asked. The list still drops it
        // and says it is gone.
        QTest::newRow("gone meanwhile") << "hilang" << QStringList{"J02", "J05"} << qint64(3000000002) << 5
                                        << "sudah tidak ada";
        QTest::newRow("refused by the database") << "ditolak" << QStringList{"J02", "J03", "J05"}
                                                 << qint64(6000000002) << 6 << "tidak dapat dihapus";
        // The right is taken away after the window opened: the button shows, and the click
        // refuses.
        QTest::newRow("right taken away") << "tanpaHak" << QStringList{"J02", "J03", "J05"} << qint64(6000000002)
                                          << 6 << "tidak mempunyai hak menghapus";
    }
    void hapus() {
        QFETCH(QString, keadaan);
        QFETCH(QStringList, hasil);
        QFETCH(qint64, total);
        QFETCH(int, sisaDiTabel);
        QFETCH(QString, pesan);
        fx->tambahUser("Ani", "a");
        // With Ani logged in, the rights are read from her MasterUser row.
        App::state().KodeLogin = "Ani";
        buka();
        QVERIFY(!anak(w.get(), "CmdHapus")->isHidden());
        w->daftar()->pilih(1);  // J03
        if (keadaan == "ya") fx->pesan->jawab(Jawaban::Yes);
        if (keadaan == "tidak") fx->pesan->jawab(Jawaban::No);
        if (keadaan == "hilang") fx->exec("DELETE FROM Jurnal WHERE Faktur = 'J03'");
        if (keadaan == "ditolak") {
            Uji::tolakDenganTrigger(fx->db(), "DELETE ON Jurnal", "dikunci");
            fx->pesan->jawab(Jawaban::Yes);
        }
        if (keadaan == "tanpaHak") fx->exec("UPDATE MasterUser SET JurnalC = '0'");
        klik(w.get(), "CmdHapus");
        QCOMPARE(kunci(w->daftar()), hasil);
        QCOMPARE(w->total(), Total{total});
        QCOMPARE(anak<QLabel>(w.get(), "total0")->text(), teksTotal(total));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Jurnal").toInt(), sisaDiTabel);
        // In these cases the first message is the question, titled "Hapus".
        const bool ditanya = keadaan == "ya" || keadaan == "tidak" || keadaan == "ditolak";
        if (ditanya) QCOMPARE(fx->pesan->catatan.first().judul, QString("Hapus"));
        // With no expected text, the question is the only message shown.
        if (pesan.isEmpty())
            QCOMPARE(fx->pesan->catatan.size(), 1);
        else
            QVERIFY2(fx->pesan->terakhir().contains(pesan), qPrintable(fx->pesan->terakhir()));
        // The numbers keep their place until the next fill.
        if (hasil.size() == 2) QCOMPARE(w->daftar()->teks(1, 0), QString("3"));
    }

    void jendelaInput() {
        // Opens the main window, so FrmUtama::instance() is the owner the maker gets.
        frmLogin::bukaUtama();
        buka();
        // "Baru": a new entry, window-modal over the main window.
        klik(w.get(), "CmdTambah");
        QCOMPARE(pembuat.panggilan.size(), 1);
        QCOMPARE(pembuat.panggilan[0], std::make_pair(static_cast<QWidget*>(FrmUtama::instance()), QString()));
        JendelaInput* in = w->input();
        QVERIFY(in && in->isVisible());
        QCOMPARE(in->parentWidget(), FrmUtama::instance());
        QCOMPARE(in->windowModality(), Qt::WindowModal);
        // A second press while it is open brings the same window up.
        klik(w.get(), "CmdTambah");
        // A second press while the window is open does not call the maker again.
        QCOMPARE(pembuat.panggilan.size(), 1);
        // It saved: the list reads the table again.
        fx->exec("INSERT INTO Jurnal (Faktur, Tanggal, Nominal) VALUES ('J06', ?, '10')", {pada(0, "09:00:00")});
        // The disimpan signal makes the list read the table again. J06 adds 10, giving
        // 6,000,000,012.
        emit in->disimpan("J06");
        tunggu();
        QCOMPARE(kunci(w->daftar()), (QStringList{"J02", "J03", "J05", "J06"}));
        QCOMPARE(w->total(), Total{6000000012});
        in->close();
        // Once the input window is closed, input() goes back to null.
        QTRY_VERIFY(!w->input());

        // "Ubah" and a double click: the selected row's key.
        w->daftar()->pilih(2);
        klik(w.get(), "CmdRubah");
        QCOMPARE(pembuat.panggilan.last().second, QString("J05"));
        w->input()->close();
        QTRY_VERIFY(!w->input());
        w->daftar()->pilih(0);
        // A double click opens the selected row's key, like "Ubah".
        emit w->daftar()->barisDiklikDua(0);
        QCOMPARE(pembuat.panggilan.last().second, QString("J02"));
        w->input()->close();
        QTRY_VERIFY(!w->input());

        // Nothing selected, or an empty list: nothing opens. A maker that cannot open the row
        // leaves nothing open.
        const int sebelum = int(pembuat.panggilan.size());
        // No row has this Keterangan, so the refill leaves the list empty and nothing is selected.
        filter(0)->setEditText("tidak ada");
        klik(w.get(), "CmdRefresh");
        tunggu();
        klik(w.get(), "CmdRubah");
        QCOMPARE(pembuat.panggilan.size(), sebelum);
        // The failed make is counted as a call, yet no input window is kept.
        pembuat.gagal = true;
        klik(w.get(), "CmdTambah");
        QCOMPARE(pembuat.panggilan.size(), sebelum + 1);
        QVERIFY(!w->input());
    }

    void hakUbah() {
        fx->tambahUser("Ani", "a");
        // Only the change right is taken away. Adding stays allowed.
        fx->exec("UPDATE MasterUser SET JurnalB = '0'");
        App::state().KodeLogin = "Ani";
        buka();
        // Without the change right "Ubah" is hidden and a double click does nothing.
        QVERIFY(anak(w.get(), "CmdRubah")->isHidden());
        QVERIFY(!anak(w.get(), "CmdTambah")->isHidden());
        w->daftar()->pilih(0);
        emit w->daftar()->barisDiklikDua(0);
        QVERIFY(pembuat.panggilan.isEmpty());
        // The add right taken away after opening: the button is there, the action refuses.
        fx->exec("UPDATE MasterUser SET JurnalA = '0'");
        klik(w.get(), "CmdTambah");
        QVERIFY(pembuat.panggilan.isEmpty());
        QVERIFY(fx->pesan->terakhir().contains("tidak mempunyai hak menambah"));
    }

    void eksport() {
        // The header holds <, & and >, so escaping in the printed page can be checked.
        App::state().Header01 = "Sekolah <A&B>";
        App::state().Header02 = "Jl. Satu";
        App::state().Header03 = "Telp";
        buka();
        auto* c = anak<QLineEdit>(w.get(), "TxtCari");
        c->setText("Budi");
        Uji::tekanEnter(c);
        tunggu();
        QCOMPARE(kunci(w->daftar()), (QStringList{"J02", "J05"}));

        // "Eksport Daftar": the header block, then the rows as the list shows them.
        klik(w.get(), "CmdEksportLV1");
        QTRY_VERIFY(!w->sedangMengeksport());
        // Each export opens its file once, and every file opened is recorded.
        QCOMPARE(fx->shell->dibuka.size(), 1);
        Sheet::Tabel t;
        QString galat;
        QVERIFY2(Sheet::bacaSheet(fx->shell->dibuka.last(), "Jurnal", &t, &galat), qPrintable(galat));
        const QString f = "M/d/yyyy";
        const QLocale l = localeTetap();
        QCOMPARE(t.header.value(0), QString("Sekolah <A&B>"));
        QStringList kolomA;
        for (const QStringList& b : t.baris) kolomA << b.value(0);
        // The sheet starts with the header lines, a blank line "  ", the range line in M/d/yyyy
        // and another blank line.
        QCOMPARE(kolomA.mid(0, 5), (QStringList{"Jl. Satu", "Telp", "  ",
                                                "Mulai Tgl:" + l.toString(kHariIni.addDays(-30), f) +
                                                    "  Sampai Tgl:" + l.toString(kHariIni, f),
                                                "  "}));
        // Row 5 holds the column titles. From row 6 on, each row is a list row without its number
        // column.
        QCOMPARE(t.baris.value(5).mid(0, 3), (QStringList{"Faktur", "Tanggal", ""}));
        QCOMPARE(t.baris.value(6).mid(0, 6), w->daftar()->baris(0).mid(1));
        QCOMPARE(t.baris.value(7).value(5), QString("Budi <b>"));
        // Five header rows, one title row and the two rows found give 8.
        QCOMPARE(t.baris.size(), 8);

        // "Eksport Semua": the whole table in key order, whatever the list shows.
        klik(w.get(), "CmdEksportAll");
        QTRY_VERIFY(!w->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.size(), 2);
        QVERIFY(Sheet::bacaSheet(fx->shell->dibuka.last(), "Jurnal", &t, &galat));
        QCOMPARE(t.header, (QStringList{"Faktur", "Keterangan", "Nominal"}));
        // Five rows, in key order up to J05, although the table holds six.
        QCOMPARE(t.baris.size(), 5);
        QCOMPARE(t.baris.value(4), (QStringList{"J05", "SPP & Buku", "1.500.000"}));

        // "Cetak Daftar": range, boxes and totals above the rows shown, every value escaped.
        anak<QCheckBox>(w.get(), "OpsiFilterTanggal")->click();  // off: the fill lists every row
        tunggu();
        c->setText("Budi");
        Uji::tekanEnter(c);
        tunggu();
        klik(w.get(), "CmdEksportHTML");
        QTRY_VERIFY(!w->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.last(), fx->path("htm/Jurnal.htm"));
        QFile file(fx->path("htm/Jurnal.htm"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // Lines end in CRLF. The school name is upper-cased and escaped.
        QVERIFY(html.contains("\r\n<strong>SEKOLAH &lt;A&amp;B&gt;</strong>\r\n"));
        QVERIFY(html.contains("\r\n<strong>JURNAL</strong>\r\n"));
        // While the range is unticked only the filter boxes are printed, each as name:value.
        QVERIFY(html.contains("\r\n  Keterangan:SEMUA  SiswaKode:SEMUA\r\n"));  // no range while unticked
        // The total printed is the sum of the rows shown, J02 and J05: 3,000,000,002.
        QVERIFY(html.contains("\r\nTotalNominal:3,000,000,002\r\n"));
        QVERIFY(html.contains("<td>Budi &lt;b&gt;</td>"));
        // One <tr> for each of the two rows shown.
        QCOMPARE(html.count("<tr>"), 2);
        anak<QCheckBox>(w.get(), "OpsiFilterTanggal")->click();
        tunggu();
        klik(w.get(), "CmdEksportHTML");
        QTRY_VERIFY(!w->sedangMengeksport());
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString dd = "dd-MM-yyyy";
        // With the range ticked, its two ends come first, in dd-MM-yyyy joined by " s/d ".
        QVERIFY(QString::fromUtf8(file.readAll())
                    .contains("\r\n" + l.toString(kHariIni.addDays(-30), dd) + " s/d " + l.toString(kHariIni, dd) +
                              "  Keterangan:SEMUA  SiswaKode:SEMUA\r\n"));

        // While a fill is being read the rows shown are not yet there: no report of nothing.
        const qsizetype dibuka = fx->shell->dibuka.size();
        // IsiLV1 starts a fill. Exports asked for before it ends open no file and say the list is
        // loading.
        w->IsiLV1();
        klik(w.get(), "CmdEksportHTML");
        klik(w.get(), "CmdEksportLV1");
        QCOMPARE(fx->shell->dibuka.size(), dibuka);
        QVERIFY(fx->pesan->terakhir().contains("sedang dimuat"));
        // Waits for that fill to end before the test returns.
        tunggu();
    }
};

QTEST_MAIN(TstJendelaDaftar)
#include "tst_jendeladaftar.moc"
