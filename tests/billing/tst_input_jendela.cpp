// One offscreen run of the bill input window: its boxes and owner, a bill entered, refused,
// stored, printed as a receipt and as the HTML entry, then opened again and changed; the lookup
// buttons; the right to add.
#include "billing/InputTagihan.h"
#include "billing/StrukTagihan.h"
#include "core/AppState.h"
#include "core/Berkas.h"
#include "core/Nomor.h"
#include "platform/Printer.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Gui.h"
#include "testsupport/IsiTabel.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmInput.h"
#include "ui/FrmKategori.h"

#include <QComboBox>
#include <QMdiArea>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using Transaksi::FrmInput;
using Uji::anak;
using Uji::klik;
using Uji::simpanGambar;

namespace {

FrmInput* buka(QWidget* pemilik, const QString& kode = QString()) {
    return qobject_cast<FrmInput*>(Billing::bukaInputTagihan(pemilik, kode));
}

void isi(FrmInput* w, const QString& nama) {
    w->setTeks("Nama", nama);
    w->setTeks("Kelas", "7A");
    w->setTeks("AkunKode", "AKN1");
    w->setTeks("AkunNama", "SPP");
    w->setTeks("Kategori", "SEKALI");
    w->setTeks("SiswaKode", "SIS1");
    w->setTeks("SiswaNama", "Ani");
    w->setTeks("Jumlah", "150.000");
    w->setTeks("Kurang", "150000");
    w->setTeks("Status", "belum lunas");
}

}  // namespace

class TstInputTagihanJendela : public UjiJendela<> {
    Q_OBJECT
    // A new bill for Ani, saved: the window locked.
    FrmInput* tersimpan() {
        FrmInput* w = buka(nullptr);
        isi(w, "Ani");
        klik(w, "CmdSimpan");
        return w;
    }

private slots:
    void kotakDanPemilik() {
        frmLogin::bukaUtama();
        FrmUtama* u = FrmUtama::instance();
        QVERIFY(u);
        FrmInput* w = buka(u->mdi());
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("BgTagihanInput"));
        QCOMPARE(w->windowTitle(), QString("Tagihan"));
        QCOMPARE(w->parentWidget(), u);  // window-modal over the main window
        QCOMPARE(w->windowModality(), Qt::WindowModal);
        QStringList kotak, label;
        for (const Transaksi::Kotak& k : w->deskriptor().kotak) {
            kotak << w->kotak(k.kolom)->objectName();
            label << anak<QLabel>(w, qPrintable(k.namaLabel))->text();
        }
        QCOMPARE(kotak, (QStringList{"TxtKode", "TxtNama", "txtKelas", "txtAkunKode", "txtAkunNama", "txtKategori",
                                     "txtSiswaKode", "txtSiswaNama", "txtJumlah", "txtDibayar", "txtKurang",
                                     "txtStatus", "txtTglJT", "txtTglLunas", "txtTahunAjaran", "txtTanggal"}));
        QCOMPARE(label, Billing::kolomTagihan());
        for (const char* n : {"UanglblJumlah", "UanglblDibayar", "UanglblKurang"}) QVERIFY(anak<QLabel>(w, n));
        QVERIFY(w->teks("Kode").startsWith("TAG-"));
        QCOMPARE(w->teks("TglLunas"), QString());  // a new bill is not paid

        // The lookup buttons: one window owned by the input window, each on its own table made first.
        klik(w, "CmdKelas");
        FrmKategori* k = w->kategori();
        QVERIFY(k);
        QCOMPARE(k->objectName(), QString("BgTagihanKategori"));
        QCOMPARE(k->windowTitle(), QString("TagihanKelas"));
        QCOMPARE(k->parentWidget(), w);
        klik(w, "CmdStatus");
        QCOMPARE(w->kategori(), k);
        QCOMPARE(k->windowTitle(), QString("TagihanStatus"));
        for (const char* t : {"TagihanKelas", "TagihanStatus"})
            QCOMPARE(fx->scalar(QString("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(t)).toInt(), 1);
        QVERIFY(!simpanGambar(w, "tagihan-baru").isEmpty());
    }

    void alur() {
        App::State& st = App::state();
        st.Header01 = "SEKOLAH";
        st.Header02 = st.Header03 = st.Header11 = st.Header12 = st.Header13 = "";
        fx->exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('TagihanKode', '9999')");
        fx->exec("INSERT INTO Tagihan (Kode, Nama) VALUES ('TAG-LAMA', 'Lama')");
        FrmInput* w = buka(nullptr);
        QVERIFY(w);
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        const QString kode = w->teks("Kode");
        QVERIFY2(kode.startsWith("TAG-") && kode.endsWith("-10000"), qPrintable(kode));
        isi(w, "<b>@Nama</b>");

        // A code that is stored already: refused, everything as typed, the window still open to edit.
        w->setTeks("Kode", "tag-lama");
        klik(w, "CmdSimpan");
        QVERIFY(fx->pesan->terakhir().contains("Kode tag-lama sudah dipakai tagihan lain"));
        QVERIFY(!w->terkunci());
        QVERIFY(w->kotak("Nama")->isEnabled());
        QCOMPARE(w->teks("Nama"), QString("<b>@Nama</b>"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), 1);

        // The database refuses the row: its reason, nothing stored, still unlocked.
        w->setTeks("Kode", kode);
        fx->exec("CREATE TRIGGER t BEFORE INSERT ON Tagihan BEGIN SELECT RAISE(ABORT, 'ditolak pemeriksa'); END");
        klik(w, "CmdSimpan");
        QVERIFY(fx->pesan->terakhir().contains("ditolak pemeriksa"));
        QVERIFY(!w->terkunci());
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), 1);
        QCOMPARE(spy.count(), 0);
        fx->exec("DROP TRIGGER t");

        klik(w, "CmdSimpan");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(fx->scalar("SELECT Jumlah || '/' || Dibayar || '/' || Kurang || '/' || (TglLunas IS NULL) FROM "
                            "Tagihan WHERE Kode = ?",
                            {kode})
                     .toString(),
                 QString("150000//150000/1"));
        for (const char* n : {"CmdKelas", "CmdAkunKode", "CmdKategori", "CmdSiswaKode", "CmdJumlah", "CmdStatus",
                              "CmdTahunAjaran"})
            QVERIFY(!anak(w, n)->isEnabled());

        // The receipt of what the boxes show, in the kind picked from the list (kept for next time).
        Uji::pilih(anak<QComboBox>(w, "TxtCetak"), "KECIL");
        Uji::pilih(anak<QComboBox>(w, "TxtFontSize"), "9");
        QCOMPARE(BacaIni("CetakTagihan"), QString("KECIL"));
        QCOMPARE(BacaIni("FontSizeTagihan"), QString("9"));
        klik(w, "CmdCetak");
        QCOMPARE(fx->cetak->dokumen.size(), 1);
        QCOMPARE(fx->cetak->namaDokumen, QStringList{kode});  // the bill's own receipt
        const QStringList baris = Cetak::barisTeks(fx->cetak->dokumen.first());
        QCOMPARE(baris.mid(0, 5), (QStringList{"SEKOLAH", "     ", "Tagihan", "Kode = " + kode,
                                               "Nama = <b>@Nama</b>"}));
        QCOMPARE(baris.mid(11, 3), (QStringList{"Jumlah = 150.000", "Dibayar = ", "Kurang = 150000"}));
        QCOMPARE(fx->cetak->dokumen.first().first().ukuran, 9.0);
        QCOMPARE(w->focusWidget()->objectName(), QString("CmdBaru"));

        // The HTML entry print of the stored bill, every value escaped, the empty paid date empty.
        klik(w, "CmdCetakHTML");
        QCOMPARE(fx->shell->dibuka, QStringList{fx->path("htm/TagihanInput.htm")});
        const QString html = BacaFile(fx->path("htm/TagihanInput.htm"));
        QVERIFY(html.contains("<td>&lt;b&gt;@Nama&lt;/b&gt;</td>"));
        QVERIFY(html.contains("<tr><td>TglLunas</td><td>:</td><td></td></tr>"));
        w->close();

        // Opened again for a change: the stored values, the paid date still empty, the code fixed.
        w = buka(nullptr, kode);
        QVERIFY(w);
        QCOMPARE(w->teks("Jumlah"), QString("150000"));
        QCOMPARE(w->teks("TglLunas"), QString());
        QVERIFY(anak<QLineEdit>(w, "TxtKode")->isReadOnly());
        QCOMPARE(anak<QComboBox>(w, "TxtCetak")->currentText(), QString("KECIL"));
        QCOMPARE(anak<QComboBox>(w, "TxtFontSize")->currentText(), QString("9"));
        w->setTeks("Dibayar", "50.000");
        w->setTeks("Kurang", "100000");
        QCOMPARE(anak<QLabel>(w, "UanglblDibayar")->text(), QString("50,000"));
        QVERIFY(!simpanGambar(w, "tagihan-ubah").isEmpty());
        klik(w, "CmdSimpanEdit");
        QVERIFY(w->terkunci());
        QCOMPARE(fx->scalar("SELECT Dibayar || '/' || Kurang || '/' || (TglLunas IS NULL) FROM Tagihan WHERE Kode = ?",
                            {kode})
                     .toString(),
                 QString("50000/100000/1"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), 2);
    }

    void tanpaHakTambah() {
        fx->tambahUser("Kasir", "rahasia", "0", "K1");
        App::state().KodeLogin = "K1";
        FrmInput* w = buka(nullptr);
        QVERIFY(w);
        isi(w, "Spp");
        klik(w, "CmdSimpan");
        QCOMPARE(fx->pesan->terakhir(), QString("Anda tidak mempunyai hak menambah data Tagihan."));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Tagihan").toInt(), 0);
        QVERIFY(!w->terkunci());
    }

    // A saved bill's boxes are locked and still read.
    void terkunciTerbaca() {
        FrmInput* w = tersimpan();
        QVERIFY(w->terkunci());
        const QString samar = Uji::terkunciSamar(w);
        QVERIFY2(samar.isEmpty(), qPrintable(samar));
        QVERIFY(!simpanGambar(w, "tagihan-terkunci").isEmpty());
    }

    // With no printer the receipt is a PDF, and the user is told where it lies and whether a
    // program opened it.
    void strukTanpaPrinter() {
        if (Uji::adaPrinter()) QSKIP("this computer has a printer: the receipt goes there");
        FrmInput* w = tersimpan();
        QVERIFY(w->terkunci());
        const QString salah = Uji::salahStrukTanpaPrinter(w, *fx, w->deskriptor().tabel, w->teks(w->deskriptor().kolomNomor));
        QVERIFY2(salah.isEmpty(), qPrintable(salah));
    }

    void dilewatiDatabase_data() {
        QTest::addColumn<bool>("ubah");  // the change of a stored bill, else a new one
        QTest::newRow("baru") << false;
        QTest::newRow("ubah") << true;
    }

    // The database skips the write without an error: the window says the bill was not stored
    // and stays open with what was typed, as for any refusal; it never locks as saved.
    void dilewatiDatabase() {
        QFETCH(bool, ubah);
        fx->exec("INSERT INTO Tagihan (Kode, Nama, TglJT, Tanggal) "
                 "VALUES ('TAG-LAMA', 'Lama', '2024-07-01 00:00:00', '2024-07-01 00:00:00')");
        FrmInput* w = buka(nullptr, ubah ? "TAG-LAMA" : QString());
        QVERIFY(w);
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        isi(w, "Spp Juli");
        fx->exec(QString("CREATE TRIGGER t BEFORE %1 ON Tagihan BEGIN SELECT RAISE(IGNORE); END").arg(ubah ? "UPDATE" : "INSERT"));
        const QStringList sebelum = Uji::isiTabel(fx->db(), "Tagihan");
        klik(w, ubah ? "CmdSimpanEdit" : "CmdSimpan");
        QVERIFY2(fx->pesan->terakhir().startsWith("Data Tagihan tidak tersimpan:"), qPrintable(fx->pesan->terakhir()));
        QVERIFY(!w->terkunci());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(w->teks("Nama"), QString("Spp Juli"));
        QVERIFY(w->kotak("Nama")->isEnabled());
        QCOMPARE(Uji::isiTabel(fx->db(), "Tagihan"), sebelum);
    }
};

QTEST_MAIN(TstInputTagihanJendela)
#include "tst_input_jendela.moc"
