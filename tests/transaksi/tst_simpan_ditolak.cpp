// A save of every transaction module refused by the database, as the user reads it: another
// copy of the program holding the file, a trigger's refusal, the file gone from its place. The
// message says that nothing was stored and why, in Indonesian, with SQLite's own words after it
// and never Qt's, and that the entry stays as typed; it asks for no correction (nothing typed
// is wrong); nothing is stored and the window stays open. And a
// save that waits for the file another copy holds: the window keeps answering meanwhile, takes
// no click, and the entry is stored once when the file is free.
#include "testsupport/Gui.h"
#include "testsupport/IsiTabel.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/TungguUji.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/Diisi.h"
#include "transaksi/FrmInput.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using Transaksi::FrmInput;
using Uji::anak;
using Uji::bukaDiisi;
using Uji::jumlahBaris;
using Uji::kModul;

class TstSimpanDitolak : public UjiJendela<> {
    Q_OBJECT
private slots:
    void ditolak_data() {
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QString>("alasan");  // what the message says
        for (const QString& m : kModul) {
            QTest::newRow(qPrintable(m + " dipakai pengguna lain"))
                << m << "kunci" << "Database sedang dipakai oleh pengguna lain. Tunggu sebentar, lalu coba lagi.";
            QTest::newRow(qPrintable(m + " ditolak pemicu")) << m << "pemicu" << "ditolak pemicu";
            QTest::newRow(qPrintable(m + " file hilang")) << m << "hilang" << "File database tidak ditemukan:\n";
        }
    }

    void ditolak() {
        QFETCH(QString, modul);
        QFETCH(QString, keadaan);
        QFETCH(QString, alasan);
        Transaksi::JendelaInput* w = bukaDiisi(*fx, modul);
        QVERIFY(w);
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        const int sebelum = jumlahBaris(fx->dbPath, modul);

        auto lain = std::make_unique<KoneksiLain>(fx->dbPath);
        const QString dipindah = fx->dbPath + ".pindah";
        if (keadaan == "kunci") {
            lain->kunci();
            Uji::waktuTunggu(20);
        } else if (keadaan == "pemicu") {
            Uji::tolakDenganTrigger(fx->db(), "INSERT ON " + modul, "ditolak pemicu");
        } else {
            QVERIFY(QFile::rename(fx->dbPath, dipindah));
        }
        Uji::klik(w, "CmdSimpan");
        const QString pesan = fx->pesan->terakhir();
        if (keadaan == "hilang") QVERIFY(QFile::rename(dipindah, fx->dbPath));
        lain.reset();

        QVERIFY2(pesan.startsWith("Data " + modul + " tidak tersimpan:\n"), qPrintable(pesan));
        QVERIFY2(pesan.contains(alasan), qPrintable(pesan));
        QVERIFY2(pesan.endsWith("\n\nIsian tetap seperti yang diketik."), qPrintable(pesan));
        QVERIFY2(!pesan.contains("Unable to"), qPrintable(pesan));
        QVERIFY2(!pesan.contains("perbaiki"), qPrintable(pesan));
        if (keadaan != "pemicu") QVERIFY2(pesan.contains("\n\nKeterangan teknis: "), qPrintable(pesan));
        QCOMPARE(spy.count(), 0);
        QVERIFY(w->isVisible());
        QCOMPARE(jumlahBaris(fx->dbPath, modul), sebelum);
    }

    void menungguLaluTersimpan_data() {
        QTest::addColumn<QString>("modul");
        for (const QString& m : kModul) QTest::newRow(qPrintable(m)) << m;
    }

    void menungguLaluTersimpan() {
        QFETCH(QString, modul);
        Transaksi::JendelaInput* w = bukaDiisi(*fx, modul);
        QVERIFY(w);
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        const int sebelum = jumlahBaris(fx->dbPath, modul);

        // Another copy holds the file for a second and a half; the program would wait ten.
        KoneksiLain lain(fx->dbPath);
        lain.kunci();
        Uji::waktuTunggu(10000);
        Uji::PantauTunggu pantau(1500, [&] { lain.lepas(); }, [w](int detak) {
            // The user clicks again and types while the save waits: none of it is taken.
            if (detak == 3) {
                QTest::mouseClick(anak<QPushButton>(w, "CmdSimpan"), Qt::LeftButton);
                if (QApplication::focusWidget()) QTest::keyClicks(QApplication::focusWidget(), "zz");
            }
        });
        Uji::klik(w, "CmdSimpan");
        pantau.berhenti();

        // The window's thread ran on while the save waited: its timers fired, the panel showed.
        QVERIFY2(pantau.detak > 20, qPrintable(QString::number(pantau.detak)));
        QVERIFY(pantau.panel);
        QVERIFY(!Uji::panelTunggu());
        QVERIFY(!QApplication::overrideCursor());
        for (const QString& p : fx->pesan->teks()) {
            QVERIFY2(!p.contains("dipakai"), qPrintable(p));
            QVERIFY2(!p.contains("menunggu"), qPrintable(p));
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(jumlahBaris(fx->dbPath, modul), sebelum + 1);
    }
};

QTEST_MAIN(TstSimpanDitolak)
#include "tst_simpan_ditolak.moc"
