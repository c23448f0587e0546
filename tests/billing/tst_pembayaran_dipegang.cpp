// The payment window while another copy of the program holds the database file past the
// program's (short) busy time: a student or bill code typed or picked is refused after one busy
// time at most, told once with the cause, and never leaves another record's data beside the new
// code nor a new balance worked out from a balance not read; once the file is free the next
// look-up shows what is stored. A payment stored just before the file was taken keeps the bills
// list as it was, says so once, and the list reads itself again once the file is free. A
// student's bills list emptied because it could not be read is read again when that student is
// shown again.
#include "billing/PembayaranInput.h"
#include "platform/DaftarBergaris.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/SetelahTulis.h"
#include "testsupport/TungguUji.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"
#include "transaksi/FrmInput.h"
#include "ui/TungguDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using Billing::PanelPembayaran;
using Transaksi::FrmInput;
using Uji::anak;
using Uji::klik;

namespace {

const QString kDipegang = QStringLiteral("Database sedang dipakai oleh pengguna lain.");

QString teks(QWidget* w, const char* nama) { return anak<QLineEdit>(w, nama)->text(); }

QStringList barisLV0(QWidget* w) {
    auto* lv = anak<DaftarBergaris>(w, "LV0");
    QStringList out;
    for (int i = 0; i < lv->jumlahBaris(); ++i) out << lv->teks(i, 1) + " " + lv->teks(i, 7);
    return out;
}

}  // namespace

class TstPembayaranDipegang : public UjiJendela<> {
    Q_OBJECT
    int tunggu_ = 0;  // how many times the program waited for the file

    void bereskan() override { Jendela::pasangTungguDatabase(); }

    // Another copy of the program, and a short busy time for the program's connection.
    std::unique_ptr<KoneksiLain> salinanLain() {
        Uji::waktuTunggu(20);
        return std::make_unique<KoneksiLain>(fx->dbPath);
    }

    // Ani (S001, balance 300000) with unpaid B1 and B2 and paid B3; Budi (S002) with B4. The
    // window shows Ani, her B1 in the bill frame and on the list to pay, paid by cara.
    FrmInput* bukaDenganAni(const QString& cara) {
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, Saldo) VALUES "
                 "('S001', 'Ani', 'X-1', 'Jl. Mawar', '300000'), ('S002', 'Budi', 'X-2', 'Jl. Melati', '500000')");
        const char* sql = "INSERT INTO Tagihan (Kode, Nama, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, Jumlah, "
                          "Status) VALUES (?, ?, 'SPP', 'Spp', 'Bulanan', ?, ?, '150000', ?)";
        fx->exec(sql, {"B1", "Spp Juli", "S001", "Ani", "belum lunas"});
        fx->exec(sql, {"B2", "Spp Agustus", "S001", "Ani", "belum lunas"});
        fx->exec(sql, {"B3", "Spp Juni", "S001", "Ani", "LUNAS"});
        fx->exec(sql, {"B4", "Seragam", "S002", "Budi", "belum lunas"});
        auto* w = qobject_cast<FrmInput*>(Billing::bukaInputPembayaran(nullptr, QString()));
        [&] {
            QVERIFY(w && QTest::qWaitForWindowActive(w));
            Uji::pilih(anak<QComboBox>(w, "txtCaraBayar"), cara);
            anak<QLineEdit>(w, "txtSiswaKode")->setText("S001");
            anak<QLineEdit>(w, "txtTagihanKode")->setText("B1");
            klik(w, "CmdTagihanInsert");
            anak<QLineEdit>(w, "txtTagihanKode")->setText("B1");
            QCOMPARE(barisLV0(w), (QStringList{"B1 belum lunas", "B2 belum lunas", "B3 LUNAS"}));
            QCOMPARE(teks(w, "txtTagihanNama"), QString("Spp Juli"));
            QCOMPARE(teks(w, "txtSiswaSaldoBaru"), cara == "SALDO" ? QString("150000") : QString());
        }();
        return w;
    }

    // Budi chosen in the student picker, the search made while the file was free.
    void siapkanPilihBudi(FrmInput* w) {
        klik(w, "CmdSiswaCari");
        Transaksi::FrmCari* c = w->panel<PanelPembayaran>()->cari();
        QVERIFY(c);
        QTRY_COMPARE(QApplication::activeWindow(), c);
        QTest::keyClicks(QApplication::focusWidget(), "budi");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(c->daftar()->jumlahBaris(), 1);
    }

private slots:
    void kodeDitolak_data() {
        QTest::addColumn<QString>("aksi");
        QTest::addColumn<QString>("cara");
        for (const char* aksi : {"siswa diketik", "siswa dipilih", "tagihan diketik"})
            for (const char* cara : {"TUNAI", "SALDO"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(aksi, cara))) << QString(aksi) << QString(cara);
    }

    void kodeDitolak() {
        QFETCH(QString, aksi);
        QFETCH(QString, cara);
        FrmInput* w = bukaDenganAni(cara);
        if (QTest::currentTestFailed()) return;
        const bool siswa = aksi.startsWith("siswa");
        if (aksi == "siswa dipilih") {
            siapkanPilihBudi(w);
            if (QTest::currentTestFailed()) return;
        }
        auto* kode = anak<QLineEdit>(w, siswa ? "txtSiswaKode" : "txtTagihanKode");
        const int pesanSebelum = fx->pesan->catatan.size();

        const std::unique_ptr<KoneksiLain> lain = salinanLain();
        lain->exec("BEGIN EXCLUSIVE");
        Uji::hitungTunggu(&tunggu_);
        if (aksi == "siswa dipilih")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            kode->setText(siswa ? "S002" : "B2");
        QVERIFY2(tunggu_ <= 1, qPrintable(QString::number(tunggu_)));
        QCOMPARE(fx->pesan->catatan.size(), pesanSebelum + 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith(siswa ? "Data siswa S002 tidak dapat dibaca." : "Data tagihan B2 tidak dapat dibaca.") &&
                     pesan.contains(kDipegang),
                 qPrintable(pesan));
        QCOMPARE(kode->text(), siswa ? QString("S002") : QString("B2"));
        if (siswa) {
            // Nothing of Ani's beside Budi's code, and no new balance from a balance not read.
            for (const char* n : {"txtSiswaNama", "TxtSiswaKelas", "TxtSiswaAlamat", "TxtSiswaSaldo", "txtSiswaSaldoBaru"})
                QVERIFY2(teks(w, n).isEmpty(), n);
            QVERIFY(barisLV0(w).isEmpty());
        } else {
            for (const char* n : {"txtTagihanNama", "TxtTagihanAkunKode", "TxtTagihanAkunNama", "TxtTagihanJumlah"})
                QVERIFY2(teks(w, n).isEmpty(), n);
            // The student was read: the new balance still stands on her balance.
            QCOMPARE(teks(w, "txtSiswaSaldoBaru"), cara == "SALDO" ? QString("150000") : QString());
            // "MASUKKAN" has no bill to take.
            klik(w, "CmdTagihanInsert");
            QCOMPARE(w->panel<PanelPembayaran>()->tagihanDibayar(), QStringList{"B1"});
        }

        // Once the file is free, the next look-up shows what is stored.
        lain->exec("ROLLBACK");
        if (aksi == "siswa dipilih") {
            siapkanPilihBudi(w);
            if (QTest::currentTestFailed()) return;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            kode->setFocus();
            QTest::keyClick(kode, Qt::Key_Backspace);
            QTest::keyClicks(kode, "2");
        }
        QCOMPARE(fx->pesan->catatan.size(), pesanSebelum + 1);
        if (siswa) {
            QCOMPARE(teks(w, "txtSiswaNama"), QString("Budi"));
            QCOMPARE(teks(w, "TxtSiswaSaldo"), QString("500000"));
            QCOMPARE(barisLV0(w), QStringList{"B4 belum lunas"});
        } else {
            QCOMPARE(teks(w, "txtTagihanNama"), QString("Spp Agustus"));
            QCOMPARE(teks(w, "TxtTagihanJumlah"), QString("150000"));
        }
    }

    // Budi typed over Ani: his record is read, and another copy takes the file before his bills
    // are. Ani typed back once the file is free: her bills are read again, never an empty list
    // beside her as if she had none.
    void tagihanDitolakLaluSiswaLama() {
        FrmInput* w = bukaDenganAni("TUNAI");
        if (QTest::currentTestFailed()) return;
        auto* kode = anak<QLineEdit>(w, "txtSiswaKode");
        const int pesanSebelum = fx->pesan->catatan.size();
        const std::unique_ptr<KoneksiLain> lain = salinanLain();
        {
            Uji::SetelahTulis saat(fx->db(), [&lain] { lain->exec("BEGIN EXCLUSIVE"); },
                                   {"SELECT Kode, Nama, Kelas, Alamat, Saldo FROM Siswa"});
            kode->setText("S002");
            QVERIFY(saat.sudah());
        }
        QCOMPARE(teks(w, "txtSiswaNama"), QString("Budi"));
        QVERIFY(barisLV0(w).isEmpty());
        QCOMPARE(fx->pesan->catatan.size(), pesanSebelum + 1);
        QVERIFY2(fx->pesan->terakhir().startsWith("Daftar tagihan siswa S002 tidak dapat dibaca") &&
                     fx->pesan->terakhir().contains(kDipegang),
                 qPrintable(fx->pesan->terakhir()));

        lain->exec("ROLLBACK");
        kode->setText("S001");
        QCOMPARE(teks(w, "txtSiswaNama"), QString("Ani"));
        QCOMPARE(barisLV0(w), (QStringList{"B1 belum lunas", "B2 belum lunas", "B3 LUNAS"}));
        QCOMPARE(fx->pesan->catatan.size(), pesanSebelum + 1);
    }

    // The payment is stored, and another copy takes the file before its bills list is read again.
    void bacaSetelahBayarDitolak() {
        FrmInput* w = bukaDenganAni("TUNAI");
        if (QTest::currentTestFailed()) return;
        anak<QLineEdit>(w, "txtBayar")->setText("150000");
        const QString faktur = teks(w, "txtFaktur");
        const int pesanSebelum = fx->pesan->catatan.size();
        const std::unique_ptr<KoneksiLain> lain = salinanLain();
        Uji::hitungTunggu(&tunggu_);
        {
            Uji::SetelahTulis saat(fx->db(), [&lain] { lain->exec("BEGIN EXCLUSIVE"); });
            klik(w, "CmdSimpan");
            QVERIFY(saat.sudah());
        }
        QVERIFY(w->terkunci());
        QVERIFY2(tunggu_ <= 1, qPrintable(QString::number(tunggu_)));
        // The rows as they were, never an empty list; told once that the payment is stored.
        QCOMPARE(barisLV0(w), (QStringList{"B1 belum lunas", "B2 belum lunas", "B3 LUNAS"}));
        QCOMPARE(fx->pesan->catatan.size(), pesanSebelum + 1);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith(QString("Pembayaran %1 sudah tersimpan, tetapi daftar tagihan siswa S001 belum dapat "
                                          "dibaca ulang")
                                      .arg(faktur)) &&
                     pesan.contains(kDipegang),
                 qPrintable(pesan));

        // Read again on its own once the file is free, without a word.
        lain->exec("ROLLBACK");
        QCOMPARE(fx->scalar("SELECT count(*) FROM Pembayaran WHERE Faktur = ?", {faktur}).toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(barisLV0(w), (QStringList{"B2 belum lunas", "B1 LUNAS", "B3 LUNAS"}), 10000);
        QCOMPARE(fx->pesan->catatan.size(), pesanSebelum + 1);
    }
};

QTEST_MAIN(TstPembayaranDipegang)
#include "tst_pembayaran_dipegang.moc"
