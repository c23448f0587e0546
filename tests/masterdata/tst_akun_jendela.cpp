// One offscreen run of each account and billing-account window: the two lists opened from the
// ribbon with their input dialogs, the lookup-list windows of the amount and the school year,
// and the two import windows, driven through their controls.
#include "core/AppState.h"
#include "core/Nomor.h"
#include "masterdata/Akun.h"
#include "masterdata/FrmImport.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "platform/TombolWarna.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/TungguUji.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"
#include "ui/FrmKategori.h"
#include "ui/TungguDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using Pesan::Jawaban;

namespace {

QString fixture(const QString& nama) { return fixturePath(QStringLiteral("masterdata/") + nama); }

using Uji::anak;
using Uji::fokus;
using Uji::item;
using Uji::klik;
using Uji::pilih;

}  // namespace

class TstAkunJendela : public UjiJendela<> {
    Q_OBJECT

    FrmMasterList* bukaList(const QString& id) { return Uji::bukaModul<FrmMasterList>(id); }

    // Opens the import window of the list, chooses the fixture workbook and the sheet.
    FrmImport* bukaImport(FrmMasterList* list, const QString& file, const QString& sheet) {
        auto* w = qobject_cast<FrmImport*>(list->bukaImport());
        if (!w) qFatal("no import window");
        fx->pilihFile->jawab(fixture(file));
        klik(w, "CmdCari");
        pilih(anak<QComboBox>(w, "cmbSheets"), sheet);
        return w;
    }

    void siapkan() override {
        fx->exec("INSERT INTO Kelas VALUES ('X-IPA','Sepuluh IPA'),('7A','Tujuh A')");
        fx->exec("INSERT INTO Akun VALUES ('AKN0001','SPP','KAS MASUK'),('AKN0002','Uang Gedung','KAS MASUK'),"
                 "('AKN0003','Listrik','KAS KELUAR')");
    }
    void bereskan() override { Jendela::pasangTungguDatabase(); }

private slots:
    // The billing-account window's account box while another copy holds the file: entering it
    // (its codes read again, then the account's name) waits one busy time and keeps the codes, an
    // empty box saying once why; a typed code whose account cannot be read says so once and
    // never shows the previous account's name beside it, nor composes a name from it; a pick
    // (the text changed, then the pick reported) is one look-up. After the release the name
    // follows.
    void akunSaatDipegang_data() {
        QTest::addColumn<QString>("aksi");
        QTest::addColumn<int>("item");   // the codes the box offers afterwards
        QTest::addColumn<int>("pesan");  // messages
        QTest::addColumn<QString>("nama");  // txtAkunNama afterwards
        QTest::newRow("masuk") << "masuk" << 3 << 0 << "SPP";
        QTest::newRow("masuk kosong") << "masuk kosong" << 0 << 1 << "";
        QTest::newRow("diketik") << "diketik" << 3 << 1 << "";
        QTest::newRow("dipilih") << "dipilih" << 3 << 1 << "";
    }
    void akunSaatDipegang() {
        QFETCH(QString, aksi);
        QFETCH(int, item);
        QFETCH(int, pesan);
        QFETCH(QString, nama);
        FrmMasterList* list = bukaList("AkunTagihan");
        klik(list, "CmdTambah");
        FrmMasterInput* in = list->input();
        QVERIFY(in);
        auto* akunKode = anak<QComboBox>(in, "txtAkunKode");
        auto* akunNama = anak<QLineEdit>(in, "txtAkunNama");
        if (aksi != "masuk kosong") {
            fokus(akunKode);
            QCOMPARE(akunKode->count(), 3);
            akunKode->setEditText("AKN0001");
            QCOMPARE(akunNama->text(), QString("SPP"));
        }
        const qsizetype pesanAwal = fx->pesan->catatan.size();
        {
            KoneksiLain lain(fx->dbPath);
            lain.exec("BEGIN EXCLUSIVE");
            Uji::waktuTunggu(20);
            int tunggu = 0;
            Uji::hitungTunggu(&tunggu);
            if (aksi == "diketik") akunKode->setEditText("AKN0002");
            else if (aksi == "dipilih") pilih(akunKode, "AKN0002");
            else fokus(akunKode);
            QVERIFY2(tunggu <= 1, qPrintable(QString::number(tunggu)));
            QCOMPARE(fx->pesan->catatan.size(), pesanAwal + pesan);
            if (pesan)
                QVERIFY2(fx->pesan->terakhir().contains("Database sedang dipakai oleh pengguna lain."),
                         qPrintable(fx->pesan->terakhir()));
            QCOMPARE(akunKode->count(), item);
            QCOMPARE(akunNama->text(), nama);
            // No billing-account name proposed from an account name that was not read.
            QCOMPARE(anak<QLineEdit>(in, "TxtNama")->text(), QString());
            lain.exec("ROLLBACK");
        }
        Jendela::pasangTungguDatabase();
        fokus(akunKode);
        QCOMPARE(akunKode->count(), 3);
        akunKode->setEditText("AKN0002");
        QCOMPARE(akunNama->text(), QString("Uang Gedung"));
        QCOMPARE(fx->pesan->catatan.size(), pesanAwal + pesan);
        QCOMPARE(fx->scalar("SELECT count(*) FROM AkunTagihan").toInt(), 0);
    }

    void daftarAkun() {
        FrmMasterList* list = bukaList("Akun");
        FrmUtama* u = FrmUtama::instance();
        QCOMPARE(list->objectName(), QString("AeAkun"));
        QCOMPARE(anak<QLabel>(list, "TxtJudul")->text(), QString("AKUN"));
        DaftarBergaris* lv = list->daftar();
        QTRY_COMPARE(lv->jumlahBaris(), 3);
        QCOMPARE(lv->kolom(), (QStringList{"No", "Kode", "Nama", "Kategori"}));
        QCOMPARE(lv->baris(2), (QStringList{"3", "AKN0003", "Listrik", "KAS KELUAR"}));

        // The category filter: a pick refills the list.
        auto* kategori = anak<QComboBox>(list, "txtKategori");
        QCOMPARE(anak<QLabel>(list, "lblKategori")->text(), QString("Kategori"));
        fokus(kategori);
        QCOMPARE(item(kategori), (QStringList{"SEMUA", "KAS MASUK", "KAS KELUAR"}));
        pilih(kategori, "KAS KELUAR");
        QTRY_COMPARE(lv->jumlahBaris(), 1);

        // Add: the category box offers the fixed list and takes other text too.
        SimpanIni("AkunKode", "AKN");
        fx->exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('AkunKode', '11')");
        klik(list, "CmdTambah");
        FrmMasterInput* in = list->input();
        QVERIFY(in);
        QCOMPARE(in->objectName(), QString("AeAkunInput"));
        QCOMPARE(in->windowTitle(), QString("Akun"));
        QCOMPARE(in->parentWidget(), u);
        QCOMPARE(in->windowModality(), Qt::WindowModal);
        auto* txtKategori = anak<QComboBox>(in, "txtKategori");
        QCOMPARE(item(txtKategori), (QStringList{"KAS MASUK", "KAS KELUAR"}));
        QCOMPARE(txtKategori->currentText(), QString());
        klik(in, "CmdAutoPlus");
        QCOMPARE(in->teks("Kode"), QString("AKN0012"));
        anak<QLineEdit>(in, "TxtNama")->setText("Donasi");
        klik(in, "CmdSimpan");
        QCOMPARE(fx->pesan->terakhir(), QString("Isikan Kategori"));
        QCOMPARE(in->focusWidget(), txtKategori);
        txtKategori->setEditText("KAS KELUAR");
        klik(in, "CmdSimpan");
        QTRY_VERIFY(!list->input());
        QCOMPARE(anak<QLabel>(list, "TxtInformasi")->text(), QString("Sukses tambah data"));
        QTRY_COMPARE(lv->jumlahBaris(), 2);  // the fill keeps the filter
        QCOMPARE(fx->scalar("SELECT Nama || '|' || Kategori FROM Akun WHERE Kode = 'AKN0012'").toString(),
                 QString("Donasi|KAS KELUAR"));

        // Change: the three boxes come from the stored row.
        lv->pilih(0);
        klik(list, "CmdRubah");
        in = list->input();
        QVERIFY(in && in->modeUbah());
        QCOMPARE(in->teks("Kode"), QString("AKN0003"));
        QCOMPARE(in->teks("Kategori"), QString("KAS KELUAR"));
        anak<QComboBox>(in, "txtKategori")->setEditText("LAIN-LAIN");
        klik(in, "CmdSimpanEdit");
        QTRY_VERIFY(!list->input());
        QCOMPARE(fx->scalar("SELECT Kategori FROM Akun WHERE Kode = 'AKN0003'").toString(), QString("LAIN-LAIN"));

        // Delete after the question; exports; the import window.
        klik(list, "CmdRefresh");
        QTRY_COMPARE(lv->jumlahBaris(), 1);
        lv->pilih(0);
        fx->pesan->jawab(Jawaban::Yes);
        klik(list, "CmdHapus");
        QCOMPARE(fx->scalar("SELECT count(*) FROM Akun").toInt(), 3);
        // The list refills after the deletion; an export pressed meanwhile is asked to wait.
        QTRY_VERIFY(!list->sedangMengisi());
        klik(list, "CmdEksportHTML");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.last(), fx->path("htm/Akun.htm"));
        klik(list, "CmdEksport");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.last(), fx->path("Akun.xlsx"));
        klik(list, "CmdImport");
        QCOMPARE(u->mdi()->activeSubWindow()->widget()->objectName(), QString("AeAkunImport"));
    }

    void daftarAkunTagihan() {
        fx->exec("INSERT INTO AkunTagihan VALUES "
                 "('ATG0001','Spp X-ipa Perbulan 2024/2025','X-IPA','AKN0001','SPP LAMA','150000','PERBULAN','2024/2025'),"
                 "('ATG0002','Gedung','7A','AKN0002','Uang Gedung','2500000','SEKALI','2024/2025')");
        FrmMasterList* list = bukaList("AkunTagihan");
        QCOMPARE(list->objectName(), QString("AfAkunTagihan"));
        QCOMPARE(anak<QLabel>(list, "TxtJudul")->text(), QString("AKUNTAGIHAN"));
        DaftarBergaris* lv = list->daftar();
        QTRY_COMPARE(lv->jumlahBaris(), 2);
        QCOMPARE(lv->kolom(), (QStringList{"No", "Kode", "Nama", "Kelas", "AkunKode", "AkunNama", "Jumlah",
                                           "Kategori", "TahunAjaran"}));
        // The title pushes "Refresh" and the six filters right of it; none overlaps the next.
        QWidget* judul = anak(list, "TxtJudul");
        QVERIFY(anak(list, "CmdRefresh")->geometry().left() > judul->geometry().right());
        const char* filter[] = {"txtKelas", "txtAkunKode", "txtAkunNama", "txtJumlah", "txtKategori", "txtTahunAjaran"};
        QWidget* kiri = anak(list, "CmdRefresh");
        for (const char* f : filter) {
            QWidget* w = anak(list, f);
            QVERIFY2(w->geometry().left() > kiri->geometry().right(), f);
            kiri = w;
        }
        auto* kategori = anak<QComboBox>(list, "txtKategori");
        fokus(kategori);
        pilih(kategori, "SEKALI");
        QTRY_COMPARE(lv->jumlahBaris(), 1);
        pilih(kategori, "SEMUA");

        // New billing account.
        klik(list, "CmdTambah");
        FrmMasterInput* in = list->input();
        QVERIFY(in);
        QCOMPARE(in->objectName(), QString("AfAkunTagihanInput"));
        QCOMPARE(in->windowTitle(), QString("Akuntagihan"));
        auto* kelas = anak<QComboBox>(in, "txtKelas");
        auto* akunKode = anak<QComboBox>(in, "txtAkunKode");
        auto* akunNama = anak<QLineEdit>(in, "txtAkunNama");
        auto* jumlah = anak<QComboBox>(in, "txtJumlah");
        auto* kat = anak<QComboBox>(in, "txtKategori");
        auto* tahun = anak<QComboBox>(in, "txtTahunAjaran");
        auto* nama = anak<QLineEdit>(in, "TxtNama");
        auto* uang = anak<QLabel>(in, "UanglblJumlah");
        QCOMPARE(uang->text(), QString(" "));
        QCOMPARE(item(kat), (QStringList{"PERBULAN", "SEKALI"}));

        // The class and account boxes offer the codes; typing a code looks the name up.
        fokus(kelas);
        QCOMPARE(item(kelas).size(), 2);
        QVERIFY(item(kelas).contains("X-IPA"));
        fokus(akunKode);
        QCOMPARE(akunKode->count(), 3);
        akunKode->setEditText(" AKN0002 ");
        QCOMPARE(akunNama->text(), QString("Uang Gedung"));
        QCOMPARE(nama->text(), QString());  // typing composes nothing
        akunKode->setEditText("AKN9");
        QCOMPARE(akunNama->text(), QString());
        // A pick looks the name up and composes the name from the four boxes.
        pilih(akunKode, "AKN0001");
        QCOMPARE(akunNama->text(), QString("SPP"));
        QCOMPARE(nama->text(), QString("Spp   "));
        pilih(kelas, "X-IPA");
        pilih(kat, "PERBULAN");
        tahun->setEditText("2024/2025");
        QCOMPARE(nama->text(), QString("Spp X-ipa Perbulan "));
        QTest::mouseClick(akunNama, Qt::LeftButton);
        QCOMPARE(nama->text(), QString("Spp X-ipa Perbulan 2024/2025"));
        nama->setText("Spp Sepuluh IPA");  // typed over: kept until the next composing pick

        // The amount label shows what a save stores; bad amounts and years stop the save.
        jumlah->setEditText("150.000");
        QCOMPARE(uang->text(), QString("150,000"));
        jumlah->setEditText("Rp 150000");
        QCOMPARE(uang->text(), QString(" "));  // refused by the save: no figure at all
        TombolWarna* simpan = anak<TombolWarna>(in, "CmdSimpan");
        anak<QLineEdit>(in, "TxtKode")->setText("ATG0003");
        simpan->click();
        QCOMPARE(fx->pesan->terakhir(), QString("Jumlah harus berupa angka bulat, misalnya 150000 atau 150.000"));
        QCOMPARE(in->focusWidget(), jumlah);
        jumlah->setEditText("1.250.000");
        tahun->setEditText("24/25");
        simpan->click();
        QVERIFY(fx->pesan->terakhir().startsWith("TahunAjaran harus diawali tahun empat angka"));
        QCOMPARE(in->focusWidget(), tahun);
        QVERIFY(list->input());
        tahun->setEditText("2024/2025");
        simpan->click();
        QTRY_VERIFY(!list->input());
        QCOMPARE(anak<QLabel>(list, "TxtInformasi")->text(), QString("Sukses tambah data"));
        QTRY_COMPARE(lv->jumlahBaris(), 3);
        QCOMPARE(fx->scalar("SELECT Nama || '|' || Kelas || '|' || AkunKode || '|' || AkunNama || '|' || Jumlah || '|' "
                            "|| Kategori || '|' || TahunAjaran FROM AkunTagihan WHERE Kode = 'ATG0003'")
                     .toString(),
                 QString("Spp Sepuluh IPA|X-IPA|AKN0001|SPP|1250000|PERBULAN|2024/2025"));

        // Change: the stored account name and amount show; entering the account box looks the
        // account's current name up.
        lv->pilih(0);
        klik(list, "CmdRubah");
        in = list->input();
        QVERIFY(in && in->modeUbah());
        akunNama = anak<QLineEdit>(in, "txtAkunNama");
        QCOMPARE(akunNama->text(), QString("SPP LAMA"));
        QCOMPARE(anak<QLabel>(in, "UanglblJumlah")->text(), QString("150,000"));
        QCOMPARE(in->teks("Nama"), QString("Spp X-ipa Perbulan 2024/2025"));
        fokus(anak<QComboBox>(in, "txtAkunKode"));
        QCOMPARE(anak<QComboBox>(in, "txtAkunKode")->currentText(), QString("AKN0001"));
        QCOMPARE(akunNama->text(), QString("SPP"));
        klik(in, "CmdKeluar");
        QTRY_VERIFY(!list->input());

        klik(list, "CmdEksportHTML");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.last(), fx->path("htm/AkunTagihan.htm"));
        klik(list, "CmdEksport");
        QTRY_VERIFY(!list->sedangMengeksport());
        QCOMPARE(fx->shell->dibuka.last(), fx->path("AkunTagihan.xlsx"));
    }

    void kategori() {
        FrmMasterList list(Master::akunTagihan());
        FrmMasterInput* in = list.tambah();
        QVERIFY(in);
        auto* jumlah = anak<QComboBox>(in, "txtJumlah");
        auto* tahun = anak<QComboBox>(in, "txtTahunAjaran");
        // Before a lookup list exists its box offers nothing and keeps its text.
        jumlah->setEditText("5000");
        fokus(jumlah);
        QCOMPARE(jumlah->count(), 0);
        QCOMPARE(jumlah->currentText(), QString("5000"));

        klik(in, "CmdJumlah");
        FrmKategori* k = in->kategori();
        QVERIFY(k);
        QCOMPARE(k->objectName(), QString("AfAkunTagihanKategori"));
        QCOMPARE(k->windowTitle(), QString("AkunTagihanJumlah"));
        QCOMPARE(k->parentWidget(), in);
        QVERIFY(in->isEnabled());
        auto* lv = anak<DaftarBergaris>(k, "LV1");
        auto* txt = anak<QLineEdit>(k, "TxtKode");
        QCOMPARE(lv->jumlahBaris(), 0);
        QCOMPARE(k->focusWidget(), txt);  // ready to type a value
        for (const char* v : {" 150.000 ", "200000", "200000"}) {
            txt->setText(v);
            QTest::keyClick(txt, Qt::Key_Return);
        }
        QCOMPARE(lv->jumlahBaris(), 3);
        QCOMPARE(lv->teks(0, 1), QString("150.000"));
        lv->pilih(2);
        fx->pesan->jawab(Jawaban::Yes);
        klik(k, "CmdHapus");
        QCOMPARE(fx->pesan->catatan.last().teks, QString("Hapus 200000  ?"));
        QCOMPARE(lv->jumlahBaris(), 2);

        // The same window for the school years.
        klik(in, "CmdTahunAjaran");
        QCOMPARE(in->kategori(), k);
        QCOMPARE(k->windowTitle(), QString("AkunTagihanTahunAjaran"));
        QCOMPARE(lv->jumlahBaris(), 0);
        txt->setText("2024/2025");
        anak<QPushButton>(k, "CmdTambah")->click();
        QCOMPARE(lv->jumlahBaris(), 1);

        // The boxes offer the values from the next time they get the focus; a pick composes.
        fokus(jumlah);
        QCOMPARE(item(jumlah), (QStringList{"150.000", "200000"}));
        pilih(jumlah, "150.000");
        QCOMPARE(anak<QLabel>(in, "UanglblJumlah")->text(), QString("150,000"));
        fokus(tahun);
        pilih(tahun, "2024/2025");
        QCOMPARE(in->teks("Nama"), QString("   2024/2025"));
        in->close();
    }

    void imporAkun() {
        FrmMasterList* list = bukaList("Akun");
        FrmImport* w = bukaImport(list, "akun.xlsx", "Akun");
        QCOMPARE(w->objectName(), QString("AeAkunImport"));
        QCOMPARE(anak<QLabel>(w, "TxtJudul")->text(), QString("IMPORT AKUN"));
        QCOMPARE(Uji::anak<DaftarBergaris>(w, "LV1")->kolom(), (QStringList{"NO", "Kode", "Nama", "Kategori"}));
        QCOMPARE(Uji::anak<DaftarBergaris>(w, "LV1")->jumlahBaris(), 4);
        QCOMPARE(Uji::anak<DaftarBergaris>(w, "LV1")->baris(0), (QStringList{"1", "AKN0001", "SPP Baru", ""}));
        fx->pesan->jawab(Jawaban::Yes);
        klik(w, "CmdProses");
        QCOMPARE(fx->pesan->catatan.last().judul, QString("Status Import"));
        QVERIFY(fx->pesan->terakhir().startsWith("Import sudah dilakukan    \n\nDitambah: 2\nDiubah: 1\nDitolak: 1"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Akun").toInt(), 5);
        klik(w, "CmdTemplate");
        QCOMPARE(fx->shell->dibuka.last(), fx->path("TemplateAkun.xlsx"));
    }

    void imporAkunTagihan() {
        // An import needs the add right, and the change right for the update modes.
        fx->tambahUser("Ani", "a");
        fx->exec("UPDATE MasterUser SET AkunTagihanB = '0'");
        App::state().UserLogin = "Ani";
        App::state().KodeLogin = "Ani";
        fx->exec("INSERT INTO AkunTagihan (Kode, Nama, Jumlah) VALUES ('ATG0001', 'Lama', '100')");
        FrmMasterList* list = bukaList("AkunTagihan");
        FrmImport* w = bukaImport(list, "akun.xls", "AkunTagihan");
        QCOMPARE(w->objectName(), QString("AfAkunTagihanImport"));
        QCOMPARE(anak<QLabel>(w, "TxtJudul")->text(), QString("IMPORT AKUNTAGIHAN"));
        QCOMPARE(Uji::anak<DaftarBergaris>(w, "LV1")->jumlahBaris(), 6);
        QCOMPARE(Uji::anak<DaftarBergaris>(w, "LV1")->baris(1), (QStringList{"2", "ATG0010", "Spp 7a Perbulan 2025/2026", "7A", "AKN0001",
                                                         "SPP", "1.250.000", "PERBULAN", "2025/2026"}));
        auto* mode = anak<QComboBox>(w, "TxtMode");
        mode->setCurrentIndex(1);
        klik(w, "CmdProses");
        QVERIFY(fx->pesan->terakhir().contains("hak menambah dan mengubah"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM AkunTagihan").toInt(), 1);
        // NORMAL adds; the stored row would need the change right and is refused.
        mode->setCurrentIndex(0);
        fx->pesan->jawab(Jawaban::Yes);
        klik(w, "CmdProses");
        QVERIFY(fx->pesan->terakhir().startsWith("Import sudah dilakukan    \n\nDitambah: 2\nDiubah: 0\nDitolak: 4"));
        QCOMPARE(fx->scalar("SELECT Jumlah FROM AkunTagihan WHERE Kode = 'ATG0001'").toString(), QString("100"));
        QCOMPARE(fx->scalar("SELECT Jumlah FROM AkunTagihan WHERE Kode = 'ATG0010'").toString(), QString("1250000"));
        // Without the add right nothing is imported.
        fx->exec("UPDATE MasterUser SET AkunTagihanA = '0'");
        const int n = int(fx->pesan->catatan.size());
        klik(w, "CmdProses");
        QCOMPARE(int(fx->pesan->catatan.size()), n + 1);
        QVERIFY(fx->pesan->terakhir().contains("hak menambah data AkunTagihan"));
    }
};

QTEST_MAIN(TstAkunJendela)
#include "tst_akun_jendela.moc"
