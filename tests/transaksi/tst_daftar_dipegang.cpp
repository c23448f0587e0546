// The buttons and boxes of a list window of both families, each pressed while another copy holds
// the database file past a short busy time: one wait at most, the rows shown kept, the user told
// once with the cause in Indonesian, nothing deleted and no file of a refused export left; once
// the file is free a refused refill reads the list again on its own, and the action works.
#include "core/AppState.h"
#include "core/Waktu.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "testsupport/Gui.h"
#include "testsupport/TungguUji.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/JendelaDaftar.h"
#include "transaksi/JendelaInput.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using Transaksi::JendelaDaftar;

namespace {

const QString kSebab = QStringLiteral("Database sedang dipakai oleh pengguna lain.");
const QStringList kAwalInggris = {"database", "Unable", "unable", "no such", "disk", "attempt", "file is", "Error"};

}  // namespace

class TstDaftarDipegang : public UjiJendela<> {
    Q_OBJECT

    std::unique_ptr<KoneksiLain> lain_;
    std::unique_ptr<Uji::HitungTunggu> tunggu_;

    void bereskan() override {
        lain_.reset();
        tunggu_.reset();
    }

    // One more row of the list's table, stored by another copy of the program.
    void tambahBaris(const QString& id, const QString& kunci) {
        if (id == "Siswa")
            lain_->exec(QStringLiteral("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('%1', 'Budi', 'X-A', '0')")
                            .arg(kunci));
        else
            lain_->exec(QStringLiteral("INSERT INTO Jurnal (Faktur, Tanggal, Keterangan, Nominal, SiswaKode) "
                                       "VALUES ('%1', '%2', 'Bayar', '1000', 'S1')")
                            .arg(kunci, Waktu::simpan(QDate::currentDate())));
    }

    int tersimpan(const QString& id) { return fx->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(id)).toInt(); }

    static QStringList fileXlsx(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    }

private slots:
    void tekanSaatDipegang_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("aksi");
        QTest::addColumn<QString>("pegang");  // how the other copy holds the file
        for (const char* id : {"Siswa", "Jurnal"}) {
            for (const char* aksi : {"refresh", "filter", "cari", "disimpan", "eksport", "hapus"})
                QTest::addRow("%s %s", id, aksi) << id << aksi << "EXCLUSIVE";
            // The question reads the row; the other copy's write lock refuses only the deletion.
            QTest::addRow("%s hapus, held for writing", id) << id << "hapus" << "IMMEDIATE";
        }
    }
    void tekanSaatDipegang() {
        QFETCH(QString, id);
        QFETCH(QString, aksi);
        QFETCH(QString, pegang);
        App::state().tanpaLogin = true;  // every right: the rights read is not the action's first read
        fx->exec("INSERT INTO Kelas (Kode, Nama) VALUES ('X-A', 'Sepuluh A')");
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S1', 'Ani', 'X-A', '5000')");
        fx->exec("INSERT INTO Jurnal (Faktur, Tanggal, Keterangan, Nominal, SiswaKode) VALUES ('JUR-1', ?, 'Bayar', "
                 "'1000', 'S1')",
                 {Waktu::simpan(QDate::currentDate())});
        QWidget* w = Uji::bukaModul(id);
        auto* lv = Uji::anak<DaftarBergaris>(w, "LV1");
        QTRY_VERIFY(lv->jumlahBaris() == 1 && !lv->sedangMuat());
        const bool master = qobject_cast<FrmMasterList*>(w);
        QDialog* input = nullptr;
        if (aksi == "disimpan") {
            Uji::klik(w, "CmdTambah");
            input = master ? static_cast<QDialog*>(qobject_cast<FrmMasterList*>(w)->input())
                           : qobject_cast<JendelaDaftar*>(w)->input();
            QVERIFY(input);
        }
        lv->pilih(0);
        fx->pesan->catatan.clear();

        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        tambahBaris(id, master ? "S2" : "JUR-2");
        Uji::waktuTunggu(20);
        lain_->exec("BEGIN " + pegang);
        tunggu_ = std::make_unique<Uji::HitungTunggu>();
        if (aksi == "hapus") fx->pesan->jawab(Pesan::Jawaban::Yes);
        const auto tekan = [&] {
            if (aksi == "refresh") Uji::klik(w, "CmdRefresh");
            if (aksi == "filter") emit w->findChild<QComboBox*>()->activated(0);
            if (aksi == "cari") {
                auto* cari = Uji::anak<QLineEdit>(w, "TxtCari");
                cari->setText(master ? "S" : "JUR");
                QTest::keyClick(cari, Qt::Key_Return);
            }
            if (aksi == "eksport") Uji::klik(w, master ? "CmdEksport" : "CmdEksportAll");
            if (aksi == "hapus") Uji::klik(w, "CmdHapus");
            if (aksi == "disimpan") {
                if (auto* m = qobject_cast<FrmMasterInput*>(input)) emit m->disimpan({}, false);
                else emit qobject_cast<Transaksi::JendelaInput*>(input)->disimpan("JUR-2");
            }
        };
        tekan();
        // The deletion's question, asked while the row could be read, comes before the message.
        const int tanya = pegang == "IMMEDIATE" ? 1 : 0;
        QTRY_COMPARE(fx->pesan->catatan.size(), 1 + tanya);
        QTRY_VERIFY(!lv->sedangMuat() && !QApplication::overrideCursor());
        QTest::qWait(100);  // a second message would come now

        QVERIFY2(tunggu_->jumlah() <= 1, qPrintable(QString::number(tunggu_->jumlah())));
        const QStringList pesan = fx->pesan->teks().mid(tanya);
        QCOMPARE(pesan.size(), 1);
        const QString p = pesan.first();
        QVERIFY2(p.contains(kSebab), qPrintable(p));
        QVERIFY2(!p.contains("tidak berhak"), qPrintable(p));
        for (const QString& awal : kAwalInggris) QVERIFY2(!p.startsWith(awal), qPrintable(p));
        QCOMPARE(lv->jumlahBaris(), 1);  // the rows shown are kept
        QCOMPARE(fileXlsx(fx->folder()), QStringList());

        lain_->exec("ROLLBACK");
        QCOMPARE(tersimpan(id), 2);
        if (aksi == "hapus" || aksi == "eksport") {
            if (aksi == "hapus") fx->pesan->jawab(Pesan::Jawaban::Yes);
            tekan();
            if (aksi == "hapus") QTRY_COMPARE(tersimpan(id), 1);
            else QTRY_COMPARE(fileXlsx(fx->folder()).size(), 1);
            return;
        }
        // The refused refill is read again on its own, without a word.
        QTRY_COMPARE(lv->jumlahBaris(), 2);
        QCOMPARE(fx->pesan->catatan.size(), 1);
    }
};

QTEST_MAIN(TstDaftarDipegang)
#include "tst_daftar_dipegang.moc"
