// The buttons and boxes of a list window of both families, each pressed while another copy holds
// the database file past a short busy time: one wait at most, the rows shown kept, the user told
// once with the cause in Indonesian, nothing deleted and no file of a refused export left; once
// the file is free a refused refill reads the list again on its own, and the action works; the
// file moved away meanwhile ends those tries, told with its own cause, and "Refresh" reads the
// list once the file is back. A
// deletion finds the row the user picked by its key, whatever a refill did meanwhile: the list
// then shows what is stored, and its totals are the stored sums.
#include "core/AppState.h"
#include "core/Waktu.h"
#include "lists/DaftarPengisi.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "testsupport/Gui.h"
#include "testsupport/TungguUji.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/SaatDitanya.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/JendelaDaftar.h"
#include "transaksi/JendelaInput.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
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
    void tambahBaris(const QString& id, const QString& kunci, const QString& nominal = QStringLiteral("1000")) {
        if (id == "Siswa")
            lain_->exec(QStringLiteral("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('%1', 'Budi', 'X-A', '0')")
                            .arg(kunci));
        else
            lain_->exec(QStringLiteral("INSERT INTO Jurnal (Faktur, Tanggal, Keterangan, Nominal, SiswaKode) "
                                       "VALUES ('%1', '%2', 'Bayar', '%3', 'S1')")
                            .arg(kunci, Waktu::simpan(QDate::currentDate()), nominal));
    }

    // The list of the table id with every right, over the row dipilih ("S2") and the one after
    // it ("S3"), which another copy stored.
    QWidget* bukaDenganDua(const QString& id, const QString& dipilih) {
        App::state().tanpaLogin = true;
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        tambahBaris(id, dipilih, "1500");
        tambahBaris(id, dipilih.chopped(1) + "3", "2500");
        return Uji::bukaModul(id);
    }

    static QStringList kunciTampil(const DaftarBergaris* lv) {
        QStringList out;
        for (int i = 0; i < lv->jumlahBaris(); ++i) out << lv->teks(i, 1);
        return out;
    }

    static void isiUlang(QWidget* w) {
        if (auto* m = qobject_cast<FrmMasterList*>(w)) m->IsiLV1();
        else qobject_cast<JendelaDaftar*>(w)->IsiLV1();
    }

    // The list shows the stored rows, and a transaction list's totals are their stored sums.
    void samaDenganTersimpan(const QString& id, QWidget* w, const DaftarBergaris* lv) {
        const QString kunci = id == "Siswa" ? "Kode" : "Faktur";
        QStringList tampil = kunciTampil(lv);
        tampil.sort();
        QCOMPARE(tampil.join(','), fx->scalar(QStringLiteral("SELECT group_concat(k, ',') FROM (SELECT %1 AS k FROM %2 "
                                                               "ORDER BY %1)")
                                                    .arg(kunci, id))
                                       .toString());
        auto* d = qobject_cast<JendelaDaftar*>(w);
        if (!d) return;
        const qint64 jumlah = fx->scalar("SELECT sum(Nominal) FROM Jurnal").toLongLong();
        QCOMPARE(d->total(), QList<Lists::Total>{jumlah});
        QCOMPARE(Uji::anak<QLabel>(w, "total0")->text(), Transaksi::teksTotal(jumlah));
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

    // A refill refused under the other copy's hold is told once and tried again on its own; the
    // file then moved away (a folder renamed, a share gone) refuses every try for good. The try
    // that meets it tells that cause, not the hold again, and is the last; the rows shown stay.
    // Once the file is back, "Refresh" shows what is stored.
    void dipindahkanSaatDiulang_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pindah");  // what is moved away: the file or its folder
        for (const char* id : {"Siswa", "Jurnal"})
            for (const char* pindah : {"file", "folder"}) QTest::addRow("%s, %s", id, pindah) << id << pindah;
    }
    void dipindahkanSaatDiulang() {
        QFETCH(QString, id);
        QFETCH(QString, pindah);
        QWidget* w = bukaDenganDua(id, id == "Siswa" ? "S2" : "JUR-2");
        auto* lv = Uji::anak<DaftarBergaris>(w, "LV1");
        QTRY_VERIFY(lv->jumlahBaris() == 2 && !lv->sedangMuat());
        auto* pengisi = w->findChild<Lists::PengisiDaftar*>();
        QSignalSpy dicoba(pengisi->findChild<QTimer*>("TimerIsiUlang"), &QTimer::timeout);
        tambahBaris(id, id == "Siswa" ? "S1" : "JUR-1");
        Uji::waktuTunggu(20);
        lain_->exec("BEGIN EXCLUSIVE");
        Uji::klik(w, "CmdRefresh");
        QTRY_VERIFY(fx->pesan->catatan.size() == 1 && !lv->sedangMuat());
        QVERIFY2(fx->pesan->terakhir().contains(kSebab), qPrintable(fx->pesan->terakhir()));
        QVERIFY(pengisi->akanDiulang());

        const QString asal = pindah == "file" ? fx->dbPath : fx->folder();
        QVERIFY(QDir().rename(asal, asal + ".pindah"));
        QTRY_COMPARE_WITH_TIMEOUT(fx->pesan->catatan.size(), 2, 2 * Lists::PengisiDaftar::kSelangUlangMs);
        const QString p = fx->pesan->terakhir();
        QVERIFY2(p.startsWith("Daftar " + id + " tidak bisa dibaca.\nFile database tidak ditemukan:\n" + fx->dbPath),
                 qPrintable(p));
        QVERIFY2(!p.contains(kSebab), qPrintable(p));
        QCOMPARE(lv->jumlahBaris(), 2);
        QCOMPARE(dicoba.size(), 1);
        QVERIFY(!pengisi->akanDiulang());
        QTest::qWait(Lists::PengisiDaftar::kSelangUlangMs + 500);  // a further try would run meanwhile
        QCOMPARE(dicoba.size(), 1);
        QCOMPARE(fx->pesan->catatan.size(), 2);

        QVERIFY(QDir().rename(asal + ".pindah", asal));
        lain_->exec("ROLLBACK");
        Uji::klik(w, "CmdRefresh");
        QTRY_VERIFY(lv->jumlahBaris() == 3 && !lv->sedangMuat());
        samaDenganTersimpan(id, w, lv);
        QCOMPARE(fx->pesan->catatan.size(), 2);
        QCOMPARE(dicoba.size(), 1);
    }

    void hapusSaatDiisiUlang_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("dipilih");  // the key of the row deleted
        QTest::addColumn<QString>("isi");      // what refills the list while the question stands
        for (const char* isi : {"isi", "coba lagi"}) {
            QTest::addRow("Siswa, %s", isi) << "Siswa" << "S2" << isi;
            QTest::addRow("Jurnal, %s", isi) << "Jurnal" << "JUR-2" << isi;
        }
        // A row a payment posted: the journal asks first, and the list refills while its question stands.
        QTest::addRow("Jurnal, pertanyaan modul") << "Jurnal" << "PEM-2" << "isi";
    }

    // The list refills while the deletion's question stands, after another copy stored a row that
    // sorts before the one picked: a fill started meanwhile ("isi", as a save in another window
    // starts one), or the list's own try again of a refill the file's hold refused ("coba lagi").
    // After "Yes" the row deleted is the row taken off the list.
    void hapusSaatDiisiUlang() {
        QFETCH(QString, id);
        QFETCH(QString, dipilih);
        QFETCH(QString, isi);
        const QString awalan = dipilih.chopped(1);
        QWidget* w = bukaDenganDua(id, dipilih);
        auto* lv = Uji::anak<DaftarBergaris>(w, "LV1");
        QTRY_VERIFY(lv->jumlahBaris() == 2 && !lv->sedangMuat());
        if (isi == "coba lagi") {
            // Refused while the other copy holds the file, which stores the row meanwhile.
            Uji::waktuTunggu(20);
            lain_->exec("BEGIN EXCLUSIVE");
            Uji::klik(w, "CmdRefresh");
            QTRY_VERIFY(fx->pesan->catatan.size() == 1 && !lv->sedangMuat());
            tambahBaris(id, awalan + "1", "1000");
            lain_->exec("COMMIT");
        }
        QCOMPARE(kunciTampil(lv), (QStringList{dipilih, awalan + "3"}));
        lv->pilih(0);

        const auto pesan = Uji::pasangSaatDitanya(*fx);
        bool diisi = false;
        pesan->saat = [&] {
            if (isi == "isi") {
                tambahBaris(id, awalan + "1", "1000");
                isiUlang(w);
            }
            diisi = QTest::qWaitFor([lv] { return lv->jumlahBaris() == 3 && !lv->sedangMuat(); }, 10000);
        };
        const int tanya = dipilih.startsWith("PEM") ? 2 : 1;
        for (int i = 0; i < tanya; ++i) pesan->jawab(Pesan::Jawaban::Yes);
        Uji::klik(w, "CmdHapus");
        QVERIFY(diisi);
        QTRY_VERIFY(!lv->sedangMuat() && !w->findChild<Lists::PengisiDaftar*>()->sibuk());

        QCOMPARE(fx->scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                                .arg(id, id == "Siswa" ? "Kode" : "Faktur"),
                            {dipilih})
                     .toInt(),
                 0);
        QCOMPARE(kunciTampil(lv), (QStringList{awalan + "1", awalan + "3"}));
        samaDenganTersimpan(id, w, lv);
        QCOMPARE(pesan->catatan.size(), tanya);  // nothing but the questions
    }

    // A fill that began before the deletion and ends after it: it read the row before it was
    // deleted, so it is read again, and the row stays off the list.
    void hapusSaatIsiBerjalan_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("dipilih");
        QTest::newRow("Siswa") << "Siswa" << "S2";
        QTest::newRow("Jurnal") << "Jurnal" << "JUR-2";
    }
    void hapusSaatIsiBerjalan() {
        QFETCH(QString, id);
        QFETCH(QString, dipilih);
        Uji::waktuTunggu(5000);
        const QString awalan = dipilih.chopped(1);
        QWidget* w = bukaDenganDua(id, dipilih);
        auto* lv = Uji::anak<DaftarBergaris>(w, "LV1");
        auto* pengisi = w->findChild<Lists::PengisiDaftar*>();
        QTRY_VERIFY(lv->jumlahBaris() == 2 && !lv->sedangMuat());
        lv->pilih(0);

        // While the question stands a fill starts, and the other copy begins a save: the
        // deletion waits for it, and the fill reads every row meanwhile. Its rows are handed
        // over only after the deletion's wait.
        const auto pesan = Uji::pasangSaatDitanya(*fx);
        pesan->saat = [&] {
            lain_->exec("BEGIN IMMEDIATE");
            isiUlang(w);
        };
        QTimer lepas;
        lepas.setInterval(5);
        connect(&lepas, &QTimer::timeout, this, [&] {
            if (pengisi->barisTerbaca() < 2) return;
            lepas.stop();
            lain_->exec("ROLLBACK");
        });
        lepas.start();
        pesan->jawab(Pesan::Jawaban::Yes);
        Uji::klik(w, "CmdHapus");
        QVERIFY(!lepas.isActive());
        QTRY_VERIFY(!lv->sedangMuat() && !pengisi->sibuk());

        QCOMPARE(kunciTampil(lv), QStringList{awalan + "3"});
        samaDenganTersimpan(id, w, lv);
        QCOMPARE(pesan->catatan.size(), 1);
    }
};

QTEST_MAIN(TstDaftarDipegang)
#include "tst_daftar_dipegang.moc"
