// A save of every transaction module refused by the database, as the user reads it: another
// copy of the program holding the file, a trigger's refusal, the file gone from its place. The
// message says why in Indonesian, with SQLite's own words after it and never Qt's; it asks for
// no correction (nothing typed is wrong); nothing is stored and the window stays open.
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

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using Transaksi::FrmInput;
using Uji::anak;

namespace {

const QStringList kModul{"Tagihan", "TambahSaldo", "TarikSaldo", "Jurnal", "CashFlow", "Pembayaran"};

// The module's input window for a new entry, every box it needs typed in.
Transaksi::JendelaInput* bukaDiisi(const QString& modul) {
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
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S001', 'Ani', '7A', '300000')");
        fx->exec("INSERT INTO Tagihan (Kode, Nama, AkunKode, AkunNama, SiswaKode, SiswaNama, Jumlah, Kurang, Status) "
                 "VALUES ('B1', 'Spp Juni', 'SPP', 'Spp', 'S001', 'Ani', '150000', '150000', 'belum lunas')");
        Transaksi::JendelaInput* w = bukaDiisi(modul);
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

        QVERIFY2(pesan.contains(alasan), qPrintable(pesan));
        QVERIFY2(!pesan.contains("Unable to"), qPrintable(pesan));
        QVERIFY2(!pesan.contains("perbaiki"), qPrintable(pesan));
        if (keadaan != "pemicu") QVERIFY2(pesan.contains("\n\nKeterangan teknis: "), qPrintable(pesan));
        QCOMPARE(spy.count(), 0);
        QVERIFY(w->isVisible());
        QCOMPARE(jumlahBaris(fx->dbPath, modul), sebelum);
    }
};

QTEST_MAIN(TstSimpanDitolak)
#include "tst_simpan_ditolak.moc"
