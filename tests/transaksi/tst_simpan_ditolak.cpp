// A save of every transaction module refused by the database, as the user reads it: another
// copy of the program holding the file, a trigger's refusal, the file gone from its place. The
// message says that nothing was stored and why, in Indonesian, with SQLite's own words after it
// and never Qt's, and that the entry stays as typed; it asks for no correction (nothing typed
// is wrong); nothing is stored and the window stays open. And a
// save that waits for the file another copy holds: the window keeps answering meanwhile, takes
// no click, and the entry is stored once when the file is free.
#include "billing/InputTagihan.h"
#include "billing/PembayaranInput.h"
#include "ledgers/Buku.h"
#include "ledgers/InputBuku.h"
#include "savings/InputTabungan.h"
#include "savings/Jenis.h"
#include "testsupport/Gui.h"
#include "testsupport/IsiTabel.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmInput.h"
#include "ui/TungguDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

using Transaksi::FrmInput;
using Uji::anak;

namespace {

const QStringList kModul{"Tagihan", "TambahSaldo", "TarikSaldo", "Jurnal", "CashFlow", "Pembayaran"};

// The module's input window for a new entry, every box it needs typed in, over a student S001
// with an unpaid bill B1.
Transaksi::JendelaInput* bukaDiisi(const Fixture& fx, const QString& modul) {
    fx.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S001', 'Ani', '7A', '300000')");
    fx.exec("INSERT INTO Tagihan (Kode, Nama, AkunKode, AkunNama, SiswaKode, SiswaNama, Jumlah, Kurang, Status) "
            "VALUES ('B1', 'Spp Juni', 'SPP', 'Spp', 'S001', 'Ani', '150000', '150000', 'belum lunas')");
    if (modul == QLatin1String("Pembayaran")) {
        Transaksi::JendelaInput* w = Billing::bukaInputPembayaran(nullptr, QString());
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        QTest::keyClicks(anak<QLineEdit>(w, "txtSiswaKode"), "S001");
        QTest::keyClick(anak<QLineEdit>(w, "txtSiswaKode"), Qt::Key_Return);
        QTest::keyClicks(anak<QLineEdit>(w, "txtTagihanKode"), "B1");
        QTest::keyClick(anak<QLineEdit>(w, "txtTagihanKode"), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // MASUKKAN
        QTest::keyClicks(anak<QLineEdit>(w, "txtBayar"), "150000");
        return w;
    }
    FrmInput* w = nullptr;
    if (modul == QLatin1String("Tagihan")) {
        w = qobject_cast<FrmInput*>(Billing::bukaInputTagihan(nullptr, QString()));
        for (const auto& [k, v] : {std::pair{"Nama", "Spp Juli"}, {"Kelas", "7A"}, {"AkunKode", "SPP"},
                                   {"AkunNama", "Spp"}, {"Kategori", "SEKALI"}, {"SiswaKode", "S001"},
                                   {"SiswaNama", "Ani"}, {"Jumlah", "150.000"}})
            w->setTeks(k, v);
    } else if (modul.endsWith(QLatin1String("Saldo"))) {
        const Tabungan::Jenis& j = modul == Tabungan::tambahSaldo().tabel ? Tabungan::tambahSaldo() : Tabungan::tarikSaldo();
        w = qobject_cast<FrmInput*>(Tabungan::bukaInput(j, nullptr, QString()));
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        QTest::keyClicks(w->kotak("SiswaKode"), "S001");
        QTest::keyClicks(w->kotak("Nominal"), "1.000");
    } else {
        const Ledger::Buku& b = modul == Ledger::jurnal().tabel ? Ledger::jurnal() : Ledger::cashFlow();
        w = qobject_cast<FrmInput*>(Ledger::bukaInput(b, nullptr, QString()));
        const QStringList v = QStringLiteral("|2024-07-15|Uang kas|1000|0|A|B|C|kasir").split('|');
        for (int i = 1; i < b.kolom.size(); ++i) w->setTeks(b.kolom[i], v.value(i));
    }
    return w;
}

// The panel that says a save waits for the database, on whichever window shows it.
bool tungguTampil() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = w->findChild<QFrame*>("IndikatorTungguDatabase"); f && f->isVisible())
            return f->findChild<QLabel*>()->text() == Jendela::kTeksTunggu;
    return false;
}

int jumlahBaris(const QString& path, const QString& tabel) {
    KoneksiLain cek(path);
    QSqlQuery q(cek.db());
    return q.exec("SELECT count(*) FROM " + tabel) && q.next() ? q.value(0).toInt() : -1;
}

}  // namespace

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
        int detak = 0;
        bool panel = false;
        QElapsedTimer jam;
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [&] {
            ++detak;
            // The user clicks again and types while the save waits: none of it is taken.
            if (detak == 3) {
                QTest::mouseClick(anak<QPushButton>(w, "CmdSimpan"), Qt::LeftButton);
                if (QApplication::focusWidget()) QTest::keyClicks(QApplication::focusWidget(), "zz");
            }
            panel = panel || tungguTampil();
            if (jam.elapsed() > 1500 && jam.isValid()) {
                lain.lepas();
                jam.invalidate();
            }
        });
        jam.start();
        timer.start();
        Uji::klik(w, "CmdSimpan");
        timer.stop();

        // The window's thread ran on while the save waited: its timers fired, the panel showed.
        QVERIFY2(detak > 20, qPrintable(QString::number(detak)));
        QVERIFY(panel);
        QVERIFY(!tungguTampil());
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
