// One offscreen run of each master-data window: the class and student lists with their input
// dialogs, the lookup-list window and the import window, driven through their controls.
#include "core/AppState.h"
#include "core/Berkas.h"
#include "core/Nomor.h"
#include "masterdata/FrmImport.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/IsiTabel.h"
#include "testsupport/UjiJendela.h"
#include "ui/FrmKategori.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Pesan::Jawaban;

namespace {

QString fixture(const QString& nama) { return fixturePath(QStringLiteral("masterdata/") + nama); }

using Uji::anak;
using Uji::klik;
using Uji::pilih;
using Uji::tekanEnter;

}  // namespace

class TstJendela : public UjiJendela<> {
    Q_OBJECT

    FrmMasterList* bukaList(const QString& id) { return Uji::bukaModul<FrmMasterList>(id); }

private slots:
    void daftarKelas() {
        fx->exec("INSERT INTO Kelas VALUES ('KLS0002','Dua'),('KLS0001','Satu')");
        FrmMasterList* list = bukaList("Kelas");
        FrmUtama* u = FrmUtama::instance();
        QCOMPARE(list->objectName(), QString("AaKelas"));
        QCOMPARE(anak<QLabel>(list, "TxtJudul")->text(), QString("KELAS"));
        DaftarBergaris* lv = list->daftar();
        QTRY_COMPARE(lv->jumlahBaris(), 2);  // the fill 20 ms after opening
        QCOMPARE(lv->baris(0), (QStringList{"1", "KLS0001", "Satu"}));
        QCOMPARE(anak<QLineEdit>(list, "TxtCari")->text(), QString("Cari..."));

        // Add: the dialog is window-modal over the main window; a drawn code, then a save.
        SimpanIni("KelasKode", "KLS");
        klik(list, "CmdTambah");
        FrmMasterInput* in = list->input();
        QVERIFY(in);
        QCOMPARE(in->objectName(), QString("AaKelasInput"));
        QCOMPARE(in->windowTitle(), QString("Kelas"));
        QCOMPARE(in->parentWidget(), u);
        QCOMPARE(in->windowModality(), Qt::WindowModal);
        QVERIFY(!anak(in, "CmdSimpan")->isHidden());
        QVERIFY(anak(in, "CmdSimpanEdit")->isHidden());
        klik(in, "CmdSimpan");
        QCOMPARE(fx->pesan->terakhir(), QString("Isikan Kode"));
        klik(in, "CmdAutoPlus");
        QCOMPARE(in->teks("Kode"), QString("KLS0001"));
        klik(in, "CmdAutoPlus");
        QCOMPARE(in->teks("Kode"), QString("KLS0002"));
        klik(in, "CmdAutoMin");
        klik(in, "CmdAutoMin");
        klik(in, "CmdAutoPlus");
        QCOMPARE(in->teks("Kode"), QString("KLS0001"));
        klik(in, "CmdSimpan");
        QCOMPARE(fx->pesan->terakhir(), QString("Isikan Nama"));
        // A duplicate code is refused with a clear message; what was typed stays.
        anak<QLineEdit>(in, "TxtNama")->setText("Satu Lagi");
        klik(in, "CmdSimpan");
        QVERIFY(fx->pesan->terakhir().contains("KLS0001 sudah ada"));
        QVERIFY(list->input());
        QCOMPARE(in->teks("Nama"), QString("Satu Lagi"));
        anak<QLineEdit>(in, "TxtKode")->setText("KLS0003");
        QCOMPARE(BacaIni("KelasKode"), QString("KLS"));
        klik(in, "CmdSimpan");
        QTRY_VERIFY(!list->input());
        QLabel* info = anak<QLabel>(list, "TxtInformasi");
        QVERIFY(!info->isHidden());
        QCOMPARE(info->text(), QString("Sukses tambah data"));
        QTRY_COMPARE(lv->jumlahBaris(), 3);
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'KLS0003'").toString(), QString("Satu Lagi"));
        QTRY_VERIFY(info->isHidden());  // 2 seconds later

        // Change: the boxes come from the stored row; a new code rewrites the same row.
        lv->pilih(0);
        klik(list, "CmdRubah");
        in = list->input();
        QVERIFY(in);
        QCOMPARE(in->teks("Kode"), QString("KLS0001"));
        QVERIFY(in->modeUbah());
        QVERIFY(anak(in, "CmdSimpan")->isHidden());
        anak<QLineEdit>(in, "TxtKode")->setText("KLS0009");
        anak<QLineEdit>(in, "TxtNama")->setText("Sembilan");
        klik(in, "CmdSimpanEdit");
        QTRY_VERIFY(!list->input());
        QCOMPARE(info->text(), QString("Sukses update data"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas").toInt(), 3);
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'KLS0009'").toString(), QString("Sembilan"));

        // "Keluar" saves nothing.
        QTRY_VERIFY(!list->sedangMengisi());
        lv->pilih(0);
        emit lv->barisDiklikDua(0);
        in = list->input();
        QVERIFY(in);
        anak<QLineEdit>(in, "TxtNama")->setText("Tidak Disimpan");
        klik(in, "CmdKeluar");
        QTRY_VERIFY(!list->input());
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas WHERE Nama = 'Tidak Disimpan'").toInt(), 0);

        // Search, then delete the row found after the question.
        auto* cari = anak<QLineEdit>(list, "TxtCari");
        cari->setText("0009Semb");
        tekanEnter(cari);
        QTRY_COMPARE(lv->jumlahBaris(), 1);
        lv->pilih(0);
        fx->pesan->jawab(Jawaban::Yes);
        klik(list, "CmdHapus");
        QCOMPARE(fx->pesan->catatan.last().judul, QString("Hapus"));
        QCOMPARE(lv->jumlahBaris(), 0);
        QCOMPARE(info->text(), QString("Data telah dihapus"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas").toInt(), 2);
        klik(list, "CmdRefresh");
        QTRY_COMPARE(lv->jumlahBaris(), 2);

        // Exports: the HTML report of the rows shown, a workbook of the table.
        klik(list, "CmdEksportHTML");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.last(), fx->path("htm/Kelas.htm"));
        klik(list, "CmdEksport");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.last(), fx->path("Kelas.xlsx"));

        // The import window is a child of the main window, opened once.
        klik(list, "CmdImport");
        QCOMPARE(u->mdi()->activeSubWindow()->widget()->objectName(), QString("AaKelasImport"));
        u->bukaAnak("Kelas");
        klik(list, "CmdImport");
        int jumlahImport = 0;
        for (QMdiSubWindow* sw : u->mdi()->subWindowList())
            if (sw->widget()->objectName() == "AaKelasImport") ++jumlahImport;
        QCOMPARE(jumlahImport, 1);

        // "Tutup" goes back to the front page.
        u->bukaAnak("Kelas");
        klik(list, "CmdKeluar");
        QTRY_VERIFY(!u->anak("Kelas"));
        QCOMPARE(u->mdi()->activeSubWindow()->widget()->objectName(), QString("FrmMuka"));
    }

    void daftarSiswa() {
        fx->exec("INSERT INTO Kelas VALUES ('X-A','Sepuluh A'),('X-B','Sepuluh B')");
        fx->exec("INSERT INTO Siswa VALUES ('SIS0001','Budi','X-A','','','1000'),('SIS0002','Ani','X-B','','',''),"
                 "('SIS0003','Citra','X-A','','','')");
        fx->tambahUser("Ani", "a");
        fx->exec("UPDATE MasterUser SET SiswaB = '0'");
        App::state().UserLogin = "Ani";
        App::state().KodeLogin = "Ani";
        FrmMasterList* list = bukaList("Siswa");
        QCOMPARE(list->objectName(), QString("AaSiswa"));
        DaftarBergaris* lv = list->daftar();
        QTRY_COMPARE(lv->jumlahBaris(), 3);

        // Without the change right "Ubah" is hidden and a double click does nothing.
        QVERIFY(anak(list, "CmdRubah")->isHidden());
        QVERIFY(!anak(list, "CmdTambah")->isHidden());
        lv->pilih(0);
        emit lv->barisDiklikDua(0);
        QVERIFY(!list->input());

        // The class filter: its items come from the students, a pick refills the list.
        auto* kelas = anak<QComboBox>(list, "txtKelas");
        QCOMPARE(anak<QLabel>(list, "lblKelas")->text(), QString("Kelas"));
        QCOMPARE(kelas->currentText(), QString("SEMUA"));
        list->TampilkanFilter(0);
        QCOMPARE(kelas->itemText(0), QString("SEMUA"));
        QTRY_COMPARE(kelas->count(), 3);
        const int i = kelas->findText("X-A");
        kelas->setCurrentIndex(i);
        emit kelas->activated(i);
        QTRY_COMPARE(lv->jumlahBaris(), 2);
        // A search ignores the filter; the export takes the filter, not the search.
        auto* cari = anak<QLineEdit>(list, "TxtCari");
        cari->setText("Ani");
        tekanEnter(cari);
        QTRY_COMPARE(lv->jumlahBaris(), 1);
        klik(list, "CmdEksport");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.last(), fx->path("Siswa.xlsx"));
        // The HTML report holds the row found, from its Kode on: the row number is not written.
        klik(list, "CmdEksportHTML");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.last(), fx->path("htm/Siswa.htm"));
        const QString html = BacaFile(fx->path("htm/Siswa.htm"));
        QCOMPARE(html.count("<tr>"), 1);
        QVERIFY(html.contains("<tr>\r\n    <td>" + lv->teks(0, 1) + "</td>"));

        // Input: the class box offers the class codes and keeps what was typed; the balance
        // is a whole number stored as plain digits.
        klik(list, "CmdTambah");
        FrmMasterInput* in = list->input();
        QVERIFY(in);
        QCOMPARE(in->objectName(), QString("AaSiswaInput"));
        auto* txtKelas = anak<QComboBox>(in, "txtKelas");
        txtKelas->setEditText("Bukan Kelas");
        Uji::fokus(txtKelas);
        QCOMPARE(txtKelas->count(), 2);
        QCOMPARE(txtKelas->currentText(), QString("Bukan Kelas"));
        anak<QLineEdit>(in, "TxtKode")->setText("SIS0042");
        anak<QLineEdit>(in, "TxtNama")->setText("Dewi");
        anak<QLineEdit>(in, "TxtSaldo")->setText("Rp 5");
        klik(in, "CmdSimpan");
        QVERIFY(fx->pesan->terakhir().startsWith("Saldo harus berupa angka bulat"));
        QVERIFY(list->input());
        anak<QLineEdit>(in, "TxtSaldo")->setText("1.500.000");
        klik(in, "CmdSimpan");
        QTRY_VERIFY(!list->input());
        QCOMPARE(fx->scalar("SELECT Kelas || '|' || Saldo FROM Siswa WHERE Kode = 'SIS0042'").toString(),
                 QString("Bukan Kelas|1500000"));
        QCOMPARE(BacaIni("SiswaKode"), QString("SIS"));
        // The fill after the save keeps the class filter.
        QTRY_COMPARE(lv->jumlahBaris(), 2);
    }

    void kategori() {
        // The table is made before the list is filled: an existing list shows at the first opening.
        fx->exec("CREATE TABLE SiswaKelas (Kode VARCHAR(250))");
        fx->exec("INSERT INTO SiswaKelas VALUES ('X-A'), ('X-A')");
        FrmMasterList list(Master::siswa());
        FrmMasterInput* in = list.tambah();
        QVERIFY(in);
        QVERIFY(anak(in, "CmdKelas")->isHidden());
        klik(in, "CmdKelas");
        FrmKategori* k = in->kategori();
        QVERIFY(k);
        QCOMPARE(k->objectName(), QString("AaSiswaKategori"));
        QCOMPARE(k->windowTitle(), QString("SiswaKelas"));
        QCOMPARE(k->parentWidget(), in);
        auto* lv = anak<DaftarBergaris>(k, "LV1");
        QCOMPARE(lv->jumlahBaris(), 2);

        auto* txt = anak<QLineEdit>(k, "TxtKode");
        txt->setText("  AB ");
        tekanEnter(txt);
        QCOMPARE(txt->text(), QString());
        QCOMPARE(lv->teks(2, 1), QString("AB"));
        tekanEnter(txt);  // an empty value may stand
        QCOMPARE(lv->jumlahBaris(), 4);

        // "-" asks, and removes one of two equal values.
        lv->pilih(1);
        fx->pesan->jawab(Jawaban::No);
        klik(k, "CmdHapus");
        QCOMPARE(fx->pesan->terakhir(), QString("Hapus X-A  ?"));
        QCOMPARE(lv->jumlahBaris(), 4);
        lv->pilih(1);
        fx->pesan->jawab(Jawaban::Yes);
        klik(k, "CmdHapus");
        QCOMPARE(lv->jumlahBaris(), 3);
        QCOMPARE(fx->scalar("SELECT count(*) FROM SiswaKelas WHERE Kode = 'X-A'").toInt(), 1);
        // Nothing selected: nothing asked.
        const int n = int(fx->pesan->catatan.size());
        lv->pilih(-1);
        klik(k, "CmdHapus");
        QCOMPARE(int(fx->pesan->catatan.size()), n);

        // A new lookup table is made at the first opening.
        in->bukaLookup("AaUjiBaru");
        QCOMPARE(in->kategori(), k);
        QCOMPARE(k->windowTitle(), QString("AaUjiBaru"));
        QCOMPARE(lv->jumlahBaris(), 0);
        QCOMPARE(fx->scalar("SELECT count(*) FROM sqlite_master WHERE name = 'AaUjiBaru'").toInt(), 1);

        // A value the table refuses is reported as not stored, and stays typed.
        fx->exec("DROP TABLE AaUjiBaru");
        txt->setText("C");
        tekanEnter(txt);
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith("Nilai baru di AaUjiBaru tidak tersimpan:\n") &&
                     pesan.endsWith("\n\nIsian tetap seperti yang diketik."),
                 qPrintable(pesan));
        QCOMPARE(txt->text(), QString("C"));
        in->close();
    }

    void ubahHanyaYangDiubah() {
        // A change writes the boxes the user changed; a balance moved meanwhile (another copy
        // of the program) is not put back to what the dialog opened with.
        fx->exec("INSERT INTO Siswa VALUES ('SIS0001','Budi','X-A','Jl. Lama','0811','1000')");
        FrmMasterList list(Master::siswa());
        list.IsiLV1();
        QTRY_VERIFY(!list.sedangMengisi());
        list.daftar()->pilih(0);
        FrmMasterInput* in = list.ubah();
        QVERIFY(in);
        QCOMPARE(in->teks("Saldo"), QString("1000"));
        fx->exec("UPDATE Siswa SET Saldo = '1500', Nama = 'Budi S'");
        anak<QLineEdit>(in, "TxtAlamat")->setText("Jl. Baru");
        klik(in, "CmdSimpanEdit");
        QTRY_VERIFY(!list.input());
        QCOMPARE(fx->scalar("SELECT Nama || '|' || Alamat || '|' || Saldo FROM Siswa").toString(),
                 QString("Budi S|Jl. Baru|1500"));

        // A balance the user types is written.
        QTRY_VERIFY(!list.sedangMengisi());
        list.daftar()->pilih(0);
        in = list.ubah();
        QVERIFY(in);
        anak<QLineEdit>(in, "TxtSaldo")->setText("2.000");
        klik(in, "CmdSimpanEdit");
        QTRY_VERIFY(!list.input());
        QCOMPARE(fx->scalar("SELECT Saldo FROM Siswa").toString(), QString("2000"));
    }

    void impor() {
        fx->exec("INSERT INTO Siswa VALUES ('SIS0001','Budi','X-A','Jl. Lama','0811','5000')");
        FrmMasterList* list = bukaList("Siswa");
        auto* w = qobject_cast<FrmImport*>(list->bukaImport());
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("AaSiswaImport"));
        QCOMPARE(anak<QLabel>(w, "TxtJudul")->text(), QString("IMPORT SISWA"));
        auto* sheets = anak<QComboBox>(w, "cmbSheets");
        auto* mode = anak<QComboBox>(w, "TxtMode");
        DaftarBergaris* lv = Uji::anak<DaftarBergaris>(w, "LV1");
        QVERIFY(!mode->isEditable());
        QCOMPARE(mode->count(), 3);
        QCOMPARE(mode->currentText(), QString("NORMAL"));
        QCOMPARE(lv->kolom(), (QStringList{"NO", "Kode", "Nama", "Kelas", "Alamat", "NomorHP", "Saldo"}));

        // Step 1: the template, opened with its associated program.
        klik(w, "CmdTemplate");
        QCOMPARE(fx->shell->dibuka.last(), fx->path("TemplateSiswa.xlsx"));

        // Step 2: a cancelled dialog before any choice changes nothing.
        klik(w, "CmdCari");
        QCOMPARE(sheets->count(), 0);

        fx->pilihFile->jawab(fixture("impor.xls"));
        klik(w, "CmdCari");
        QCOMPARE(anak<QLineEdit>(w, "txtExcelFile")->text(), fixture("impor.xls"));
        QCOMPARE(sheets->count(), 3);
        QCOMPARE(sheets->currentIndex(), -1);
        // Steps 3 and 4: the chosen sheet's rows, columns found by their names.
        pilih(sheets, "Siswa");
        QCOMPARE(lv->jumlahBaris(), 9);
        QCOMPARE(lv->baris(0), (QStringList{"1", "SIS0001", "Budi", "", "", "", "150000"}));

        // Another workbook replaces the sheets and clears the preview; a later cancel keeps both.
        fx->pilihFile->jawab(fixture("impor.xlsx"));
        klik(w, "CmdCari");
        QCOMPARE(sheets->count(), 3);
        QCOMPARE(lv->jumlahBaris(), 0);
        pilih(sheets, "Siswa");
        QCOMPARE(lv->jumlahBaris(), 9);
        klik(w, "CmdCari");  // cancelled
        QCOMPARE(sheets->count(), 3);
        QCOMPARE(lv->jumlahBaris(), 9);
        QCOMPARE(w->workbook(), fixture("impor.xlsx"));

        // Step 5: No writes nothing; Yes imports and reports the counts and reasons.
        fx->pesan->jawab(Jawaban::No);
        klik(w, "CmdProses");
        QCOMPARE(fx->pesan->catatan.last().teks, QString("Apakah anda yakin akan melakukan proses import data ?  "));
        QCOMPARE(fx->pesan->catatan.last().judul, QString("Konfirmasi"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Siswa").toInt(), 1);
        fx->pesan->jawab(Jawaban::Yes);
        klik(w, "CmdProses");
        const Pesan::Catatan c = fx->pesan->catatan.last();
        QCOMPARE(c.judul, QString("Status Import"));
        QVERIFY(c.teks.startsWith("Import sudah dilakukan    \n\nDitambah: 4\nDiubah: 2\nDitolak: 2\n\nBaris NO 4: Kode kosong"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Siswa").toInt(), 5);

        // "Keluar" goes back to the front page.
        FrmUtama* u = FrmUtama::instance();
        klik(w, "CmdKeluar");
        QTRY_VERIFY(!u->findChild<FrmImport*>());
        QCOMPARE(u->mdi()->activeSubWindow()->widget()->objectName(), QString("FrmMuka"));
    }

    void warnaTombolInput() {
        // "Simpan" and "Keluar" draw their captions dark blue, not the style's black.
        FrmMasterInput in(Master::kelas(), nullptr);
        for (const char* nama : {"CmdSimpan", "CmdKeluar"})
            QVERIFY2(Uji::adaWarna(anak(&in, nama), QColor(0, 0, 192)), nama);
    }

    // A save the database or the table refuses says that nothing was stored, why, and that the
    // entry stays as typed; the dialog stays open with it.
    void simpanDitolak_data() {
        QTest::addColumn<QString>("pemicu");  // the refused write, or empty for a code taken
        QTest::addColumn<QString>("alasan");
        QTest::newRow("pemicu") << "INSERT ON Kelas" << "ditolak uji";
        QTest::newRow("kode sudah ada") << "" << "Kode KLS0007 sudah ada";
    }
    void simpanDitolak() {
        QFETCH(QString, pemicu);
        QFETCH(QString, alasan);
        if (pemicu.isEmpty()) fx->exec("INSERT INTO Kelas VALUES ('KLS0007','Lama')");
        else Uji::tolakDenganTrigger(fx->db(), pemicu, "ditolak uji");
        QPointer<FrmMasterInput> in = new FrmMasterInput(Master::kelas(), nullptr);
        in->show();
        QSignalSpy spy(in.data(), &FrmMasterInput::disimpan);
        anak<QLineEdit>(in, "TxtKode")->setText("KLS0007");
        anak<QLineEdit>(in, "TxtNama")->setText("Tujuh");
        klik(in, "CmdSimpan");
        const QString pesan = fx->pesan->terakhir();
        QVERIFY2(pesan.startsWith("Data Kelas tidak tersimpan:\n") && pesan.contains(alasan) &&
                     pesan.endsWith("\n\nIsian tetap seperti yang diketik."),
                 qPrintable(pesan));
        QCOMPARE(spy.count(), 0);
        QVERIFY(in && in->isVisible());
        QCOMPARE(in->teks("Nama"), QString("Tujuh"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas WHERE Nama = 'Tujuh'").toInt(), 0);
        delete in;
    }

    void inputMemberitahukanSimpanan() {
        // The input window knows no list window: it signals what it stored, once, and only
        // after the row is written; a refused save signals nothing.
        QPointer<FrmMasterInput> in = new FrmMasterInput(Master::kelas(), nullptr);
        QSignalSpy spy(in.data(), &FrmMasterInput::disimpan);
        anak<QLineEdit>(in, "TxtKode")->setText("KLS0007");
        klik(in, "CmdSimpan");
        QCOMPARE(fx->pesan->terakhir(), QString("Isikan Nama"));
        QCOMPARE(spy.count(), 0);
        anak<QLineEdit>(in, "TxtNama")->setText("Tujuh");
        klik(in, "CmdSimpan");
        QCOMPARE(spy.count(), 1);
        const Master::Nilai n = spy[0][0].value<Master::Nilai>();
        QCOMPARE(n.value("Kode"), QString("KLS0007"));
        QCOMPARE(n.value("Nama"), QString("Tujuh"));
        QCOMPARE(spy[0][1].toBool(), false);  // a new row
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'KLS0007'").toString(), QString("Tujuh"));
        QTRY_VERIFY(!in);
    }

    void kaitDeskriptor() {
        // A descriptor's own widgets and checks: built before the boxes are filled, so a
        // filled box reacts as to any change; its check refuses and keeps the dialog open.
        fx->exec("INSERT INTO Kelas VALUES ('KLS0001','Satu')");
        Master::Deskriptor d = Master::kelas();
        d.siapkanInput = [](FrmMasterInput& f) {
            auto* label = new QLabel(" ", &f);
            label->setObjectName("lblCermin");
            QObject::connect(qobject_cast<QLineEdit*>(f.kotak("Nama")), &QLineEdit::textChanged, label,
                             &QLabel::setText);
        };
        d.periksa = [](Master::Nilai& n, QString* pesan, QString* kolom) {
            if (n.value("Nama") != "X") return true;
            *pesan = "Nama X ditolak";
            *kolom = "Nama";
            return false;
        };
        FrmMasterList list(d);
        list.IsiLV1();
        QTRY_VERIFY(!list.sedangMengisi());
        list.daftar()->pilih(0);
        FrmMasterInput* in = list.ubah();
        QVERIFY(in);
        QCOMPARE(anak<QLabel>(in, "lblCermin")->text(), QString("Satu"));
        anak<QLineEdit>(in, "TxtNama")->setText("X");
        klik(in, "CmdSimpanEdit");
        QCOMPARE(fx->pesan->terakhir(), QString("Nama X ditolak"));
        QVERIFY(list.input());
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas").toString(), QString("Satu"));
        in->close();
    }

    void hakDicabutSaatInput() {
        // A right taken away while the dialog is open refuses the save with the one rights message.
        fx->exec("INSERT INTO Kelas VALUES ('KLS0001','Satu')");
        fx->tambahUser("Ani", "a");
        App::state().KodeLogin = "Ani";
        FrmMasterList list(Master::kelas());
        list.IsiLV1();
        QTRY_VERIFY(!list.sedangMengisi());
        list.daftar()->pilih(0);
        FrmMasterInput* in = list.ubah();
        QVERIFY(in);
        anak<QLineEdit>(in, "TxtNama")->setText("Dua");
        fx->exec("UPDATE MasterUser SET KelasB = '0'");
        klik(in, "CmdSimpanEdit");
        QCOMPARE(fx->pesan->terakhir(), QString("Anda tidak mempunyai hak mengubah data Kelas."));
        in->close();
        QTRY_VERIFY(!list.input());

        in = list.tambah();
        QVERIFY(in);
        anak<QLineEdit>(in, "TxtKode")->setText("KLS0002");
        anak<QLineEdit>(in, "TxtNama")->setText("Dua");
        fx->exec("UPDATE MasterUser SET KelasA = '0'");
        klik(in, "CmdSimpan");
        QCOMPARE(fx->pesan->terakhir(), QString("Anda tidak mempunyai hak menambah data Kelas."));
        QCOMPARE(fx->scalar("SELECT group_concat(Kode || ':' || Nama) FROM Kelas").toString(), QString("KLS0001:Satu"));
        in->close();
    }

    void imporTanpaHak() {
        fx->tambahUser("Ani", "a");
        fx->exec("UPDATE MasterUser SET KelasB = '0'");
        App::state().KodeLogin = "Ani";
        FrmImport w(Master::kelas());
        fx->pilihFile->jawab(fixture("impor.xls"));
        klik(&w, "CmdCari");
        auto* sheets = anak<QComboBox>(&w, "cmbSheets");
        pilih(sheets, "Kelas");
        QCOMPARE(Uji::anak<DaftarBergaris>(&w, "LV1")->jumlahBaris(), 2);
        auto* mode = anak<QComboBox>(&w, "TxtMode");
        mode->setCurrentIndex(1);
        klik(&w, "CmdProses");
        QVERIFY(fx->pesan->terakhir().contains("hak menambah dan mengubah"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas").toInt(), 0);
        // NORMAL needs the add right only; stored rows would need the change right.
        mode->setCurrentIndex(0);
        fx->pesan->jawab(Jawaban::Yes);
        klik(&w, "CmdProses");
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas").toInt(), 2);
    }
};

QTEST_MAIN(TstJendela)
#include "tst_jendela.moc"
