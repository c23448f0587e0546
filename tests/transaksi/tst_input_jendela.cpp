// The transaction input window driven through its controls on a small test module: the Tab
// chain, the states (entry, locked after a save, cleared by "Baru"), a refused save that
// keeps what was typed, the signal after a stored save only, Enter and Escape, and a change
// keyed by the number the window was opened with.
#include "core/UnitKerja.h"
#include "testsupport/Gui.h"
#include "testsupport/InputUji.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmInput.h"
#include "transaksi/KotakTanggal.h"
#include "ui/FrmKategori.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Transaksi;
using Uji::anak;
using Uji::klik;

namespace {

void isi(FrmInput* w) {
    w->setTeks("Nama", "Budi");
    w->setTeks("Jenis", "SPP");
    w->setTeks("Jumlah", "150.000");
    w->setTeks("Bayar", "");
}

// Enabled state of the controls that change with the state, in this order.
const QStringList kendali = {"TxtKode",    "TxtNama",     "txtJenis",     "txtJumlah", "txtBayar",
                             "txtTgl",     "txtTglBayar", "CmdAutoPlus",  "CmdAutoMin", "CmdJenis",
                             "CmdSimpan",  "CmdCetak",    "CmdCetakHTML", "CmdBaru",   "CmdClose",
                             "TxtCetak",   "TxtFontSize"};
QString keadaan(FrmInput* w) {
    QString s;
    for (const QString& n : kendali) s += w->findChild<QWidget*>(n)->isEnabled() ? '1' : '0';
    return s;
}

}  // namespace

class TstInputJendela : public UjiJendela<Uji::FixtureInput, Uji::Umur::kelas> {
    Q_OBJECT

private slots:
    void rantaiTab_data() {
        QTest::addColumn<QString>("kunci");
        QTest::addColumn<QStringList>("rantai");
        // "Auto", "-" and the lookup button are never reached; disabled buttons are passed over.
        const QStringList kotak = {"TxtKode", "TxtNama", "txtJenis", "txtJumlah", "txtBayar", "txtTgl", "txtTglBayar"};
        QTest::newRow("baru") << QString()
                              << kotak + QStringList{"CmdSimpan", "TxtCetak", "TxtFontSize", "CmdBaru", "CmdClose",
                                                     "TxtKode"};
        QTest::newRow("ubah") << "UJI-1"
                              << kotak.mid(1) + QStringList{"CmdSimpanEdit", "TxtCetak", "TxtFontSize", "CmdBaru",
                                                            "CmdClose", "TxtKode", "TxtNama"};
    }
    void rantaiTab() {
        QFETCH(QString, kunci);
        QFETCH(QStringList, rantai);
        FrmInput* w = bukaInput(Uji::inputUji(), nullptr, kunci);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QStringList jalan{Uji::kendaliFokus()};
        while (jalan.size() < rantai.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            jalan << Uji::kendaliFokus();
        }
        QCOMPARE(jalan, rantai);
    }

    void simpanDanKeadaan() {
        FrmInput* w = bukaInput(Uji::inputUji(), nullptr, QString());
        QSignalSpy spy(w, &JendelaInput::disimpan);
        const QString kode = w->teks("Kode");
        QCOMPARE(keadaan(w), QString("11111111111001111"));  // entry
        QCOMPARE(w->teks("TglBayar"), QString());               // a date that may be empty starts empty
        QCOMPARE(w->teks("Tgl"), QLocale(QLocale::English).toString(QDate::currentDate(), "dd-MMM-yyyy"));
        isi(w);
        QCOMPARE(anak<QLabel>(w, "UanglblJumlah")->text(), QString("150,000"));

        // A refusal: its cause, the focus in the box it names, everything as typed, still open to edit.
        Uji::rekamanSimpan().tolak = "nama dipakai";
        Uji::rekamanSimpan().kolomTolak = "Nama";
        QVERIFY(QTest::qWaitForWindowActive(w));
        klik(w, "CmdSimpan");
        QVERIFY(fx->pesan->terakhir().contains("nama dipakai"));
        // ... and only a refusal about a box asks for a correction.
        QVERIFY(fx->pesan->terakhir().endsWith("perbaiki lalu simpan lagi."));
        QCOMPARE(Uji::kendaliFokus(), QString("TxtNama"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(keadaan(w), QString("11111111111001111"));
        QCOMPARE(w->teks("Nama"), QString("Budi"));
        QCOMPARE(w->teks("Jumlah"), QString("150.000"));
        QVERIFY(!w->terkunci());

        // Stored: the signal comes after the commit, with the number as stored.
        Uji::rekamanSimpan().tolak.clear();
        bool tersimpanSaatSinyal = false;
        connect(w, &JendelaInput::disimpan, this, [&] {
            tersimpanSaatSinyal = !Db::UnitKerja::terbuka(fx->db()) &&
                                  fx->scalar("SELECT count(*) FROM Uji WHERE Kode = ?", {kode}).toInt() == 1;
        });
        w->setTeks("Kode", "  " + kode + " ");
        klik(w, "CmdSimpan");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), kode);
        QVERIFY(tersimpanSaatSinyal);
        const Simpanan s = Uji::rekamanSimpan().simpanan.last();
        QVERIFY(!s.ubah);
        QCOMPARE(s.nilai.value("Kode"), kode);
        QCOMPARE(s.nilai.value("Jumlah"), QString("150000"));
        QCOMPARE(s.nilai.value("Bayar"), QString());
        QCOMPARE(s.nilai.value("Tgl"), QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00");
        QCOMPARE(s.nilai.value("TglBayar"), QString());
        QVERIFY(w->terkunci());
        QCOMPARE(keadaan(w), QString("00000000000111111"));  // locked, the prints open
        QCOMPARE(w->kunciTersimpan(), kode);

        // "Baru": the boxes empty (dates kept), the lookup button stays off until the window opens again.
        const QString tgl = w->teks("Tgl");
        klik(w, "CmdBaru");
        QCOMPARE(keadaan(w), QString("11111111101011111"));
        QCOMPARE(w->teks("Kode"), QString());
        QCOMPARE(w->teks("Nama"), QString());
        QCOMPARE(w->teks("Jenis"), QString());
        QCOMPARE(w->teks("Tgl"), tgl);
        QCOMPARE(spy.count(), 1);
    }

    void enterDanEscape() {
        FrmInput* w = bukaInput(Uji::inputUji(), nullptr, QString());
        QVERIFY(QTest::qWaitForWindowActive(w));
        isi(w);
        // Enter in a box presses nothing; Escape does not close the window and drop the entry.
        QTest::keyClick(w->kotak("Nama"), Qt::Key_Return);
        QTest::keyClick(w->kotak("Nama"), Qt::Key_Escape);
        QVERIFY(Uji::rekamanSimpan().simpanan.isEmpty());
        QVERIFY(w->isVisible());
        // Enter on the button that has the focus presses it.
        QWidget* simpan = anak(w, "CmdSimpan");
        simpan->setFocus();
        QTest::keyClick(simpan, Qt::Key_Return);
        QCOMPARE(Uji::rekamanSimpan().simpanan.size(), 1);
        QVERIFY(w->terkunci());
    }

    void ubahMenurutNomorAwal() {
        QVERIFY(!bukaInput(Uji::inputUji(), nullptr, "UJI-9"));  // not stored: a message, no window
        QVERIFY(fx->pesan->terakhir().contains("tidak ditemukan"));

        FrmInput* w = bukaInput(Uji::inputUji(), nullptr, "UJI-1");
        QVERIFY(w);
        QSignalSpy spy(w, &JendelaInput::disimpan);
        QVERIFY(w->modeUbah());
        QVERIFY(anak(w, "CmdSimpan")->isHidden());
        QVERIFY(!anak(w, "CmdSimpanEdit")->isHidden());
        auto* nomor = anak<QLineEdit>(w, "TxtKode");
        QVERIFY(nomor->isReadOnly());
        QCOMPARE(keadaan(w), QString("11111110011001111"));  // no number drawn in a change
        QCOMPARE(w->teks("Nama"), QString("Ani"));
        QCOMPARE(w->teks("TglBayar"), QString());  // NULL shows empty
        QCOMPARE(anak<QLabel>(w, "UanglblJumlah")->text(), QString("5,000"));
        QTest::keyClicks(nomor, "X");
        QCOMPARE(nomor->text(), QString("UJI-1"));

        // Even a number put into the box by other means does not choose the row.
        nomor->setText("UJI-2");
        w->setTeks("Nama", "Ani Lagi");
        klik(w, "CmdSimpanEdit");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QString("UJI-1"));
        const Simpanan s = Uji::rekamanSimpan().simpanan.last();
        QVERIFY(s.ubah);
        QCOMPARE(s.kunciLama, QString("UJI-1"));
        QCOMPARE(s.diubah, QStringList{"Nama"});  // an unchanged date keeps its stored time
        QCOMPARE(s.nilai.value("Tgl"), QString("2025-07-28 10:30:00"));
        QCOMPARE(fx->scalar("SELECT Nama FROM Uji WHERE Kode = 'UJI-1'").toString(), QString("Ani Lagi"));
        QCOMPARE(keadaan(w), QString("00000000000111111"));

        // "Baru" after a change starts a new entry: nothing of it can land on the changed row.
        klik(w, "CmdBaru");
        QVERIFY(!w->modeUbah());
        QVERIFY(!anak(w, "CmdSimpan")->isHidden());
        QVERIFY(anak(w, "CmdSimpanEdit")->isHidden());
        QVERIFY(!nomor->isReadOnly());
        QCOMPARE(keadaan(w), QString("11111111101011111"));
    }

    void tanggalKosong() {
        // A date that may be empty: Delete empties it, a stored date keeps its time while unchanged.
        FrmInput* w = bukaInput(Uji::inputUji(), nullptr, QString());
        auto* bayar = anak<KotakTanggal>(w, "txtTglBayar");
        auto* tgl = anak<KotakTanggal>(w, "txtTgl");
        bayar->isiSimpanan("2025-08-01 09:15:00");
        QCOMPARE(bayar->teksTampil(), QString("01-Aug-2025"));
        QCOMPARE(bayar->teksSimpan(), QString("2025-08-01 09:15:00"));
        bayar->setDate(QDate(2025, 8, 2));
        QCOMPARE(bayar->teksSimpan(), QString("2025-08-02 00:00:00"));
        QTest::keyClick(bayar, Qt::Key_Delete);
        QVERIFY(bayar->kosong());
        QCOMPARE(bayar->teksSimpan(), QString());
        // The calendar of an empty box opens on this month and leaves the box empty until a day is chosen.
        QTest::mouseClick(bayar, Qt::LeftButton, {}, QPoint(bayar->width() - 6, bayar->height() / 2));
        QCalendarWidget* kalender = bayar->calendarWidget();
        QTRY_VERIFY(kalender->isVisible());
        QCOMPARE(kalender->yearShown(), QDate::currentDate().year());
        QCOMPARE(kalender->monthShown(), QDate::currentDate().month());
        QVERIFY(bayar->kosong());
        kalender->window()->close();
        QVERIFY(bayar->kosong());
        QTest::mouseClick(bayar, Qt::LeftButton, {}, QPoint(bayar->width() - 6, bayar->height() / 2));
        const QDate hari(QDate::currentDate().year(), QDate::currentDate().month(), 10);
        emit kalender->clicked(hari);
        QCOMPARE(bayar->date(), hari);
        QTRY_VERIFY(!kalender->isVisible());
        QTest::keyClick(bayar, Qt::Key_Delete);
        QTest::keyClick(bayar, Qt::Key_Up);  // stepping from empty starts at today
        QCOMPARE(bayar->date(), QDate::currentDate());
        QTest::keyClick(tgl, Qt::Key_Delete);  // a required date is not emptied
        QVERIFY(!tgl->kosong());
        tgl->isiSimpanan("bukan tanggal");
        QVERIFY(tgl->kosong());
        QCOMPARE(tgl->teksSimpan(), QString("bukan tanggal"));  // kept as stored while untouched
    }

    void lookup() {
        FrmInput* w = bukaInput(Uji::inputUji(), nullptr, QString());
        klik(w, "CmdJenis");
        auto* k = w->kategori();
        QVERIFY(k);
        QCOMPARE(k->objectName(), QString("UjiKategori"));
        QCOMPARE(k->parentWidget(), w);
        QCOMPARE(k->tabel(), QString("UjiJenis"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM UjiJenis").toInt(), 0);  // made before it lists
        fx->exec("INSERT INTO UjiJenis (Kode) VALUES ('SPP'), ('SPP'), ('BUKU')");
        auto* jenis = anak<QComboBox>(w, "txtJenis");
        jenis->setEditText("ketik");
        Uji::fokus(jenis);
        QCOMPARE(Uji::item(jenis), (QStringList{"SPP", "BUKU"}));
        QCOMPARE(jenis->currentText(), QString("ketik"));
    }
};

QTEST_MAIN(TstInputJendela)
#include "tst_input_jendela.moc"
