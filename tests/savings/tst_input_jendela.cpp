// The deposit and withdrawal input windows driven through their controls, every case for both
// kinds: the student looked up as the code is typed, the amount checked in the window, a save
// the database refuses leaving the window open to edit with what was typed, the balances shown
// after a save coming from the database, a change keyed by its number, the receipts and the
// HTML entry print.
#include "core/AppState.h"
#include "core/Nomor.h"
#include "core/Berkas.h"
#include "core/Lokal.h"
#include "platform/DaftarBergaris.h"
#include "platform/Printer.h"
#include "savings/InputTabungan.h"
#include "savings/Kasus.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Gui.h"
#include "testsupport/TungguUji.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"
#include "transaksi/FrmInput.h"
#include "ui/TungguDatabase.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace Tabungan;
using Transaksi::FrmInput;
using Uji::anak;
using Uji::klik;
using Uji::perJenis;
using Uji::simpanGambar;

namespace {

FrmInput* buka(const Jenis& j, QWidget* pemilik = nullptr, const QString& faktur = QString()) {
    return qobject_cast<FrmInput*>(bukaInput(j, pemilik, faktur));
}

// A new entry's window, active, with Ani's code and the amount typed.
FrmInput* bukaDiketik(const Jenis& j, const QString& nominal) {
    FrmInput* w = buka(j);
    if (!QTest::qWaitForWindowActive(w)) return nullptr;
    QTest::keyClicks(w->kotak("SiswaKode"), "S001");
    QTest::keyClicks(w->kotak("Nominal"), nominal);
    return w;
}

// Types into a box as the user does.
void ketik(FrmInput* w, const QString& kolom, const QString& teks) {
    auto* e = qobject_cast<QLineEdit*>(w->kotak(kolom));
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, teks);
}

// Types over the code shown, as the user does: the old code selected, the new one typed key by
// key, so the box is never empty on the way.
void ketikAtas(FrmInput* w, const QString& kolom, const QString& teks) {
    auto* e = qobject_cast<QLineEdit*>(w->kotak(kolom));
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, teks);
}

// What the window shows of the student and the money, in box order.
QStringList tampil(FrmInput* w) {
    QStringList t;
    for (const char* k : {"SiswaKode", "SiswaNama", "SiswaKelas", "SiswaSaldo", "Nominal", "SiswaSaldoBaru"})
        t << w->teks(k);
    return t;
}

// Another copy of the program on the same file saves through the same logic.
Hasil simpanDiSalinanLain(const QString& path, const Jenis& j, const QString& faktur, const QString& nominal) {
    const KoneksiLain lain(path);
    return Uji::simpanBaru(lain.db(), j, Masukan{faktur, QDateTime::currentDateTime(), "S001", nominal, "lain"});
}

}  // namespace

class TstInputTabungan : public UjiJendela<> {
    Q_OBJECT

    static void duaJenis() {
        QTest::addColumn<QString>("tabel");
        QTest::newRow("TambahSaldo") << "TambahSaldo";
        QTest::newRow("TarikSaldo") << "TarikSaldo";
    }
    // A deposit or withdrawal of 2.500 by Ani, saved: the window locked.
    FrmInput* tersimpan(const QString& tabel) {
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        FrmInput* w = buka(j);
        w->setTeks("Faktur", j.prefixNomor + "1");
        w->setTeks("SiswaKode", "S001");
        w->setTeks("Nominal", "2.500");
        klik(w, "CmdSimpan");
        return w;
    }

    void siapkan() override {
        App::State& st = App::state();
        st.UserLogin = "admin";
        st.Header01 = "SEKOLAH";
        st.Header02 = st.Header03 = st.Header11 = st.Header12 = st.Header13 = "";
    }
    void bereskan() override {
        App::state().UserLogin.clear();
        Jendela::pasangTungguDatabase();
    }

    // Chooses Budi (the second row) in the student picker, opened while the file is free.
    static void pilihBudi(const Jenis& j, FrmInput* w) {
        klik(w, "CmdSiswaCari");
        auto* cari = anak<Transaksi::FrmCari>(w, qPrintable(j.namaCari));
        cari->daftar()->pilih(1);
        cari->Pilih();
    }

private slots:
    void kotakDanSiswa_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QStringList>("label");      // Label1, Label2, lblSiswaSaldoBaru
        QTest::addColumn<QStringList>("saldoBaru");  // after 50.000 for Ani (100000), then for Budi (40000)
        QTest::newRow("TambahSaldo") << "TambahSaldo" << QStringList{"Siswa", "Saldo Lama", "Saldo Baru"}
                                     << QStringList{"150000", "150,000", "90000"};
        QTest::newRow("TarikSaldo") << "TarikSaldo" << QStringList{"Siswa", "SaldoLama", "SaldoBaru"}
                                    << QStringList{"50000", "50,000", "-10000"};
    }
    void kotakDanSiswa() {
        QFETCH(QString, tabel);
        QFETCH(QStringList, label);
        QFETCH(QStringList, saldoBaru);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        frmLogin::bukaUtama();
        FrmUtama* u = FrmUtama::instance();
        QVERIFY(u);
        FrmInput* w = buka(j, u->mdi());
        QVERIFY(w);
        QCOMPARE(w->objectName(), j.namaInput);
        QCOMPARE(w->windowTitle(), tabel);
        QCOMPARE(w->parentWidget(), u);
        QCOMPARE(w->windowModality(), Qt::WindowModal);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(w->teks("Faktur").startsWith(j.prefixNomor));
        QCOMPARE(Uji::kendaliFokus(), QString("txtSiswaKode"));
        QCOMPARE((QStringList{anak<QLabel>(w, "Label1")->text(), anak<QLabel>(w, "Label2")->text(),
                              anak<QLabel>(w, "lblSiswaSaldoBaru")->text()}),
                 label);
        // The program's figures are shown, never typed.
        for (const char* n : {"txtSiswaNama", "TxtSiswaKelas", "TxtSiswaSaldo", "txtSiswaSaldoBaru"})
            QVERIFY(anak<QLineEdit>(w, n)->isReadOnly());

        // The boxes fill at the keystroke that completes a code, and the focus moves on to the amount.
        QTest::keyClicks(w->kotak("SiswaKode"), "S00");
        QCOMPARE(w->teks("SiswaNama"), QString());
        QTest::keyClicks(w->kotak("SiswaKode"), "1");
        QCOMPARE(tampil(w).mid(0, 4), (QStringList{"S001", "Ani", "7A", "100000"}));
        QCOMPARE(Uji::kendaliFokus(), QString("txtNominal"));
        QTest::keyClicks(QApplication::focusWidget(), "50.000");
        QCOMPARE(w->teks("SiswaSaldoBaru"), saldoBaru[0]);
        QCOMPARE(anak<QLabel>(w, "UanglblNominal")->text(), QString("50,000"));
        QCOMPARE(anak<QLabel>(w, "UanglblSiswaSaldoBaru")->text(), saldoBaru[1]);
        QVERIFY(!simpanGambar(w, tabel + "-baru").isEmpty());

        // Another student afterwards: his own balance with the amount; an unknown code empties them.
        w->setTeks("SiswaKode", " s002 ");
        QCOMPARE(tampil(w), (QStringList{" s002 ", "Budi", "7B", "40000", "50.000", saldoBaru[2]}));
        w->setTeks("SiswaKode", "S009");
        QCOMPARE(tampil(w).mid(1, 3), (QStringList{"", "", ""}));
    }

    void pemilihSiswa_data() {
        QTest::addColumn<QString>("tabel");
        perJenis("pemilih", [](QTestData& r, const Jenis& j) { r << j.tabel; });
    }
    void pemilihSiswa() {
        QFETCH(QString, tabel);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S003', 'Dian O''Brien', '8A', '70000')");
        FrmInput* w = buka(j);
        QVERIFY(QTest::qWaitForWindowActive(w));
        klik(w, "CmdSiswaCari");
        auto* cari = anak<Transaksi::FrmCari>(w, qPrintable(j.namaCari));
        QCOMPARE(cari->parentWidget(), w);
        QCOMPARE(cari->windowTitle(), QString("Siswa"));
        QVERIFY(QTest::qWaitForWindowActive(cari));
        QTRY_COMPARE(Uji::kendaliFokus(), QString("TxtCari"));
        QCOMPARE(cari->daftar()->jumlahBaris(), 3);
        QCOMPARE(cari->daftar()->baris(0).mid(1), (QStringList{"S001", "Ani", "7A", "100000"}));
        QVERIFY(w->isEnabled());  // the input window stays usable
        QVERIFY(!simpanGambar(cari, tabel + "-cari").isEmpty());

        // A name with an apostrophe is found; the choice fills the student's boxes.
        QTest::keyClicks(anak(cari, "TxtCari"), "o'bri");
        QTest::keyClick(anak(cari, "TxtCari"), Qt::Key_Return);
        QCOMPARE(cari->daftar()->jumlahBaris(), 1);
        cari->daftar()->pilih(0);
        QTest::keyClick(cari->daftar(), Qt::Key_Return);
        QTRY_VERIFY(!w->findChild<Transaksi::FrmCari*>());
        QCOMPARE(tampil(w).mid(0, 4), (QStringList{"S003", "Dian O'Brien", "8A", "70000"}));
        QTRY_COMPARE(Uji::kendaliFokus(), QString("txtNominal"));

        // The same student chosen again shows what is stored now.
        fx->exec("UPDATE Siswa SET Saldo = '75000' WHERE Kode = 'S003'");
        klik(w, "CmdSiswaCari");
        cari = anak<Transaksi::FrmCari>(w, qPrintable(j.namaCari));
        cari->daftar()->pilih(2);
        cari->Pilih();
        QCOMPARE(w->teks("SiswaSaldo"), QString("75000"));
    }

    // Another student's code typed, or chosen in the picker, while another copy holds the file:
    // one wait, one message with the cause; the frame does not keep Ani's name and balance beside
    // Budi's code, and no new balance is worked out from a balance that was not read. Once the
    // file is free, the next look-up shows Budi as stored.
    void kodeSaatDipegang_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<bool>("dipilih");
        perJenis("diketik", [](QTestData& r, const Jenis& j) { r << j.tabel << false; });
        perJenis("dipilih", [](QTestData& r, const Jenis& j) { r << j.tabel << true; });
    }
    void kodeSaatDipegang() {
        QFETCH(QString, tabel);
        QFETCH(bool, dipilih);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        FrmInput* w = bukaDiketik(j, "5.000");
        QVERIFY(w);
        QCOMPARE(tampil(w).mid(1, 3), (QStringList{"Ani", "7A", "100000"}));
        const auto sebelum = Uji::semuaTabel(*fx);
        const qsizetype pesanAwal = fx->pesan->catatan.size();

        auto ulangi = [&] {
            if (dipilih) pilihBudi(j, w);
            else ketik(w, "SiswaKode", "S002");
        };
        {
            KoneksiLain lain(fx->dbPath);
            if (dipilih) {
                // The picker is open with its rows before the file is taken.
                klik(w, "CmdSiswaCari");
                anak<Transaksi::FrmCari>(w, qPrintable(j.namaCari))->daftar()->pilih(1);
            }
            lain.exec("BEGIN EXCLUSIVE");
            Uji::waktuTunggu(20);
            int tunggu = 0;
            Uji::hitungTunggu(&tunggu);
            if (dipilih) anak<Transaksi::FrmCari>(w, qPrintable(j.namaCari))->Pilih();
            else ketik(w, "SiswaKode", "S002");
            QVERIFY2(tunggu <= 1, qPrintable(QString::number(tunggu)));
            QCOMPARE(fx->pesan->catatan.size(), pesanAwal + 1);
            const QString pesan = fx->pesan->terakhir();
            QVERIFY2(pesan.contains("Database sedang dipakai oleh pengguna lain.") && pesan.contains("siswa"),
                     qPrintable(pesan));
            QCOMPARE(w->teks("SiswaKode"), QString("S002"));
            QCOMPARE(tampil(w).mid(1, 3), (QStringList{"", "", ""}));
            QCOMPARE(w->teks("SiswaSaldoBaru"), QString());
            QCOMPARE(w->teks("Nominal"), QString("5.000"));
            lain.exec("ROLLBACK");
        }
        Jendela::pasangTungguDatabase();
        ulangi();
        QCOMPARE(fx->pesan->catatan.size(), pesanAwal + 1);
        QCOMPARE(tampil(w).mid(1, 3), (QStringList{"Budi", "7B", "40000"}));
        QCOMPARE(w->teks("SiswaSaldoBaru"), j.tanda > 0 ? QString("45000") : QString("35000"));
        QCOMPARE(Uji::semuaTabel(*fx), sebelum);
    }

    // After a code was refused and told, the next codes typed make a single try each, so that
    // keystrokes under a long hold never each wait a busy time. Another copy's short write refuses
    // such a try: the frame stays empty only until a try of its own goes through, and then shows
    // the student as stored after that write; a write that goes on for a busy time is told once
    // more, naming the code and the cause; an entry saved meanwhile stays shown as stored. No try
    // waits; no new balance comes from a balance that was not read.
    void kodeSetelahDitolak_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("lalu");  // what follows the refused try
        for (const char* lalu : {"tulisan singkat", "dipegang terus", "disimpan", "dipindahkan saat dicoba", "dipindahkan sebelum kode"})
            perJenis(lalu, [lalu](QTestData& r, const Jenis& j) { r << j.tabel << QString(lalu); });
    }
    void kodeSetelahDitolak() {
        QFETCH(QString, tabel);
        QFETCH(QString, lalu);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        FrmInput* w = bukaDiketik(j, "5.000");
        QVERIFY(w);
        const qsizetype pesanAwal = fx->pesan->catatan.size();
        const QStringList kosong{"", "", ""};
        const QStringList ani{"Ani", "7A", "120000"};
        const QString saldoBaru = j.tanda > 0 ? QString("125000") : QString("115000");
        KoneksiLain lain(fx->dbPath);
        Uji::waktuTunggu(20);
        int tunggu = 0;
        Uji::hitungTunggu(&tunggu);

        // Budi's code, refused past the busy time and told; then the other copy lets go.
        lain.exec("BEGIN EXCLUSIVE");
        w->setTeks("SiswaKode", "S002");
        lain.exec("ROLLBACK");
        QCOMPARE(tunggu, 1);
        QCOMPARE(fx->pesan->catatan.size(), pesanAwal + 1);
        QCOMPARE(tampil(w).mid(1, 3), kosong);

        // Its short write changes Ani's balance while Ani's code is typed over Budi's.
        tunggu = 0;
        // A hold that lasts keeps the tries going for the busy time: long here, the tries end
        // only by what follows.
        const bool dipindahkan = lalu.startsWith("dipindahkan");
        if (dipindahkan) Uji::waktuTunggu(60000);
        const QString dipindah = fx->dbPath + ".pindah";
        lain.exec("BEGIN EXCLUSIVE");
        lain.exec("UPDATE Siswa SET Saldo = '120000' WHERE Kode = 'S001'");
        if (lalu == "dipindahkan sebelum kode") QVERIFY(QFile::rename(fx->dbPath, dipindah));
        ketikAtas(w, "SiswaKode", "S001");
        QCOMPARE(tampil(w).mid(1, 3), kosong);
        QCOMPARE(w->teks("SiswaSaldoBaru"), QString());
        QCOMPARE(fx->pesan->catatan.size(), pesanAwal + 1);
        const QTimer* ulang = w->findChild<QTimer*>("TimerSiswaUlang");
        if (lalu == "tulisan singkat") {
            lain.exec("COMMIT");
            QTRY_COMPARE(tampil(w).mid(1, 3), ani);
            QCOMPARE(w->teks("SiswaSaldoBaru"), saldoBaru);
            QCOMPARE(Uji::kendaliFokus(), QString("txtNominal"));
            QCOMPARE(fx->pesan->catatan.size(), pesanAwal + 1);
        } else if (lalu == "dipegang terus") {
            QTRY_COMPARE(fx->pesan->catatan.size(), pesanAwal + 2);
            const QString pesan = fx->pesan->terakhir();
            QVERIFY2(pesan.contains("kode S001") && pesan.contains("Database sedang dipakai oleh pengguna lain."),
                     qPrintable(pesan));
            QCOMPARE(tampil(w).mid(1, 3), kosong);
            QCOMPARE(w->teks("SiswaSaldoBaru"), QString());
            // Told once: the tries have ended, so no second word follows.
            QVERIFY(ulang && !ulang->isActive());
            lain.exec("COMMIT");
            ketikAtas(w, "SiswaKode", "S001");
            QCOMPARE(tampil(w).mid(1, 3), ani);
            QCOMPARE(w->teks("SiswaSaldoBaru"), saldoBaru);
            QCOMPARE(fx->pesan->catatan.size(), pesanAwal + 2);
        } else if (dipindahkan) {
            // The file moved away while the tries run, or before the code is typed key by key:
            // the try that meets it tells that cause (not the hold) once, and is the last. Back
            // and free, the next keystroke reads the student.
            QVERIFY(ulang && ulang->isActive());
            QSignalSpy dicoba(ulang, &QTimer::timeout);
            if (!QFile::exists(dipindah)) QVERIFY(QFile::rename(fx->dbPath, dipindah));
            QTRY_COMPARE(fx->pesan->catatan.size(), pesanAwal + 2);
            const QString pesan = fx->pesan->terakhir();
            QVERIFY2(pesan.contains("kode S001") && pesan.contains("File database tidak ditemukan:\n" + fx->dbPath) &&
                         !pesan.contains("Database sedang dipakai"),
                     qPrintable(pesan));
            QVERIFY(!ulang->isActive());
            QCOMPARE(dicoba.size(), 1);
            QTest::qWait(5 * ulang->interval());  // a further try would run meanwhile
            QCOMPARE(dicoba.size(), 1);
            QCOMPARE(fx->pesan->catatan.size(), pesanAwal + 2);
            QCOMPARE(tampil(w).mid(1, 3), kosong);
            QCOMPARE(w->teks("SiswaSaldoBaru"), QString());
            QVERIFY(QFile::rename(dipindah, fx->dbPath));
            lain.exec("COMMIT");
            ketikAtas(w, "SiswaKode", "S001");
            QCOMPARE(tampil(w).mid(1, 3), ani);
            QCOMPARE(w->teks("SiswaSaldoBaru"), saldoBaru);
            QCOMPARE(fx->pesan->catatan.size(), pesanAwal + 2);
        } else {
            // Saved before a try went through: the balances shown are the stored ones, before and
            // after the entry, and no try afterwards puts the balance of now in their place.
            lain.exec("COMMIT");
            klik(w, "CmdSimpan");
            QVERIFY(w->terkunci());
            QTRY_VERIFY(ulang && !ulang->isActive());
            QCOMPARE(tampil(w).mid(1, 3), ani);
            QCOMPARE(w->teks("SiswaSaldoBaru"), saldoBaru);
            QCOMPARE(Uji::saldo(*fx), saldoBaru);
            QCOMPARE(fx->pesan->catatan.size(), pesanAwal + 1);
        }
        QCOMPARE(tunggu, 0);
    }

    void nominal_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("nominal");
        QTest::addColumn<QString>("pesan");      // empty: stored
        QTest::addColumn<QString>("tersimpan");  // Nominal as stored
        const QString bukanAngka = "Nominal harus berupa angka bulat, misalnya 150000 atau 150.000";
        const QString nol = "Nominal harus lebih dari 0";
        perJenis("dikelompokkan", [](QTestData& r, const Jenis& j) { r << j.tabel << "150.000" << "" << "150000"; });
        perJenis("huruf", [&](QTestData& r, const Jenis& j) { r << j.tabel << "abc" << bukanAngka << ""; });
        perJenis("nol", [&](QTestData& r, const Jenis& j) { r << j.tabel << "0" << nol << ""; });
        perJenis("negatif", [&](QTestData& r, const Jenis& j) { r << j.tabel << "-5" << nol << ""; });
        perJenis("kosong", [&](QTestData& r, const Jenis& j) { r << j.tabel << "" << "Isikan Nominal" << ""; });
    }
    void nominal() {
        QFETCH(QString, tabel);
        QFETCH(QString, nominal);
        QFETCH(QString, pesan);
        QFETCH(QString, tersimpan);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "1000000");
        const auto sebelum = Uji::semuaTabel(*fx);
        FrmInput* w = bukaDiketik(j, nominal);
        QVERIFY(w);
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        klik(w, "CmdSimpan");
        if (pesan.isEmpty()) {
            QCOMPARE(fx->pesan->catatan.size(), 0);
            QCOMPARE(spy.count(), 1);
            QVERIFY(w->terkunci());
            QCOMPARE(fx->scalar(QString("SELECT Nominal FROM %1").arg(tabel)).toString(), tersimpan);
            QCOMPARE(w->teks("Nominal"), tersimpan);  // shown as stored
        } else {
            // The message exactly, no title; the focus in the amount; nothing stored or locked.
            QCOMPARE(fx->pesan->terakhir(), pesan);
            QCOMPARE(fx->pesan->catatan.last().judul, QString());
            QCOMPARE(Uji::kendaliFokus(), QString("txtNominal"));
            QVERIFY(!w->terkunci());
            QCOMPARE(w->teks("Nominal"), nominal);
            QCOMPARE(Uji::semuaTabel(*fx), sebelum);
            QCOMPARE(spy.count(), 0);
        }
    }

    void saldoBaruDariNominal_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("nominal");
        QTest::addColumn<QString>("saldoBaru");  // empty: no figure, the save refuses the amount
        struct Kasus {
            const char* nama;
            const char* nominal;
            std::optional<qint64> nilai;  // the amount a save would take; none: refused
        };
        const Kasus kasus[] = {
            {"19 angka", "9999999999999999999", std::nullopt},
            {"20 angka", "99999999999999999999", std::nullopt},
            {"bukan angka", "12abc", std::nullopt},
            {"negatif", "-5", std::nullopt},
            {"nol", "0", std::nullopt},
            {"terbesar", "999999999999999999", 999'999'999'999'999'999LL},
            {"terbesar berkelompok", "999.999.999.999.999.999", 999'999'999'999'999'999LL},
            // Nothing typed yet moves nothing: the balance as it stands.
            {"kosong", "", 0},
        };
        for (const qint64 saldo : {0LL, 5000LL})
            for (const Kasus& k : kasus) {
                const QString nama = QStringLiteral("saldo %1, %2").arg(saldo).arg(k.nama);
                perJenis(qPrintable(nama), [&](QTestData& r, const Jenis& j) {
                    r << j.tabel << QString::number(saldo) << QString(k.nominal)
                      << (k.nilai ? QString::number(saldo + j.tanda * *k.nilai) : QString());
                });
            }
    }
    // The new balance is worked out from the amount the save would take, and shows nothing while
    // the amount is one it refuses: never a figure made of leading digits or clamped to 64 bits.
    void saldoBaruDariNominal() {
        QFETCH(QString, tabel);
        QFETCH(QString, saldo);
        QFETCH(QString, nominal);
        QFETCH(QString, saldoBaru);
        Uji::isiSiswa(*fx, saldo);
        FrmInput* w = bukaDiketik(Uji::jenis(tabel), nominal);
        QVERIFY(w);
        QCOMPARE(w->teks("SiswaSaldo"), saldo);
        QCOMPARE(w->teks("SiswaSaldoBaru"), saldoBaru);
        QCOMPARE(anak<QLabel>(w, "UanglblSiswaSaldoBaru")->text(),
                 saldoBaru.isEmpty() ? QString(" ") : localeTetap().toString(saldoBaru.toLongLong()));
    }

    void ditolak_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("peristiwa");
        perJenis("INSERT ON baris", [](QTestData& r, const Jenis& j) { r << j.tabel << "INSERT ON " + j.tabel; });
        for (const char* t : {"INSERT ON Jurnal", "INSERT ON CashFlow"})
            perJenis(t, [t](QTestData& r, const Jenis& j) { r << j.tabel << QString(t); });
        perJenis("UPDATE ON Siswa", [](QTestData& r, const Jenis& j) { r << j.tabel << "UPDATE ON Siswa"; });
    }
    void ditolak() {
        // The database refuses one of the four writes: nothing is stored, the message names the
        // cause, and the window stays open to edit with what was typed.
        QFETCH(QString, tabel);
        QFETCH(QString, peristiwa);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        FrmInput* w = bukaDiketik(j, "1.000");
        QVERIFY(w);
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        const QString faktur = w->teks("Faktur");
        const QStringList diketik = tampil(w);
        Uji::tolakDenganTrigger(fx->db(), peristiwa, "ditolak pemeriksa");
        const auto sebelum = Uji::semuaTabel(*fx);
        klik(w, "CmdSimpan");
        QVERIFY2(fx->pesan->terakhir().contains("ditolak pemeriksa"), qPrintable(fx->pesan->terakhir()));
        QCOMPARE(Uji::semuaTabel(*fx), sebelum);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!w->terkunci());
        QCOMPARE(tampil(w), diketik);
        QCOMPARE(w->teks("Faktur"), faktur);
        for (const char* n : {"txtFaktur", "txtTanggal", "txtSiswaKode", "txtNominal", "CmdSimpan", "CmdAutoPlus"})
            QVERIFY2(anak(w, n)->isEnabled(), n);
        QVERIFY(!anak(w, "CmdCetak")->isEnabled());
    }

    void saldoTersimpan_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("jadi");
        QTest::newRow("TambahSaldo") << "TambahSaldo" << "106000";
        QTest::newRow("TarikSaldo") << "TarikSaldo" << "104000";
    }
    void saldoTersimpan() {
        // The window showed 100000 when another copy of the program deposited 5000: the save
        // moves the balance from what is stored, and the window then shows the stored figures.
        QFETCH(QString, tabel);
        QFETCH(QString, jadi);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        FrmInput* w = bukaDiketik(j, "1.000");
        QVERIFY(w);
        QCOMPARE(w->teks("SiswaSaldo"), QString("100000"));
        const Hasil lain = simpanDiSalinanLain(fx->dbPath, tambahSaldo(), "TAM-LAIN", "5000");
        QVERIFY2(lain.ok, qPrintable(lain.pesan));
        klik(w, "CmdSimpan");
        QVERIFY2(w->terkunci(), qPrintable(fx->pesan->terakhir()));
        QCOMPARE(Uji::saldo(*fx), jadi);
        QCOMPARE(tampil(w), (QStringList{"S001", "Ani", "7A", "105000", "1000", jadi}));
        QCOMPARE(fx->scalar(QString("SELECT SiswaSaldo || '/' || SiswaSaldoBaru FROM %1 WHERE Faktur <> 'TAM-LAIN'")
                                .arg(tabel))
                     .toString(),
                 "105000/" + jadi);
        QCOMPARE(anak<QLabel>(w, "UanglblSiswaSaldoBaru")->text(), localeTetap().toString(jadi.toLongLong()));
    }

    void batasSaldo_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("nominal");
        QTest::addColumn<QString>("saldoLain");  // not empty: the balance another copy leaves meanwhile
        QTest::addColumn<QString>("pesan");      // empty: stored
        QTest::addColumn<QString>("jadi");
        QTest::newRow("tarik sampai nol") << "TarikSaldo" << "100.000" << "" << "" << "0";
        QTest::newRow("tarik di bawah nol") << "TarikSaldo" << "100001" << "" << "Saldo tidak cukup" << "100000";
        QTest::newRow("tarik, saldo turun di salinan lain") << "TarikSaldo" << "80000" << "50000" << "Saldo tidak cukup"
                                                            << "50000";
        // The window showed -50000; the stored balance decides, not the figure shown.
        QTest::newRow("tarik, saldo naik di salinan lain") << "TarikSaldo" << "150.000" << "200000" << "" << "50000";
        QTest::newRow("setor berapa pun") << "TambahSaldo" << "100001" << "" << "" << "200001";
    }
    void batasSaldo() {
        QFETCH(QString, tabel);
        QFETCH(QString, nominal);
        QFETCH(QString, saldoLain);
        QFETCH(QString, pesan);
        QFETCH(QString, jadi);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        FrmInput* w = bukaDiketik(j, nominal);
        QVERIFY(w);
        if (!saldoLain.isEmpty())
            KoneksiLain(fx->dbPath).exec(QString("UPDATE Siswa SET Saldo = '%1' WHERE Kode = 'S001'").arg(saldoLain));
        klik(w, "CmdSimpan");
        QCOMPARE(Uji::saldo(*fx), jadi);
        QCOMPARE(w->terkunci(), pesan.isEmpty());
        if (pesan.isEmpty()) {
            QVERIFY2(fx->pesan->catatan.isEmpty(), qPrintable(fx->pesan->terakhir()));
            QCOMPARE(w->teks("SiswaSaldoBaru"), jadi);
        } else {
            QVERIFY2(fx->pesan->terakhir().contains(pesan), qPrintable(fx->pesan->terakhir()));
            QCOMPARE(Uji::kendaliFokus(), QString("TxtSiswaSaldo"));
            QCOMPARE(w->teks("Nominal"), nominal);
        }
    }

    void ubah_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QStringList>("saldo");  // after the first save, shown for 15.000, after the change
        QTest::addColumn<QString>("cashFlow");
        QTest::newRow("TambahSaldo") << "TambahSaldo" << QStringList{"110000", "115000", "115000"} << "15000/0";
        QTest::newRow("TarikSaldo") << "TarikSaldo" << QStringList{"90000", "85000", "85000"} << "0/15000";
    }
    void ubah() {
        QFETCH(QString, tabel);
        QFETCH(QStringList, saldo);
        QFETCH(QString, cashFlow);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        const QString faktur = j.prefixNomor + "1";
        const Hasil awal = Uji::simpanBaru(fx->db(), j, Masukan{faktur, QDateTime(QDate(2024, 7, 15), QTime(8, 5)), "S001",
                                                           "10000", "kasir"});
        QVERIFY(awal.ok);
        QCOMPARE(Uji::saldo(*fx), saldo[0]);

        FrmInput* w = buka(j, nullptr, faktur);
        QVERIFY(w);
        QVERIFY(w->modeUbah());
        QCOMPARE(tampil(w), (QStringList{"S001", "Ani", "7A", "100000", "10000", saldo[0]}));
        // The number and the student say what the change is of: shown, not changed.
        QVERIFY(anak<QLineEdit>(w, "txtFaktur")->isReadOnly());
        QVERIFY(anak<QLineEdit>(w, "txtSiswaKode")->isReadOnly());
        QVERIFY(!anak(w, "CmdSiswaCari")->isEnabled());
        QVERIFY(anak(w, "CmdSimpan")->isHidden());
        ketik(w, "Nominal", "15.000");
        QCOMPARE(w->teks("SiswaSaldoBaru"), saldo[1]);
        klik(w, "CmdSimpanEdit");
        QVERIFY2(w->terkunci(), qPrintable(fx->pesan->terakhir()));
        QCOMPARE(Uji::saldo(*fx), saldo[2]);
        QCOMPARE(fx->scalar("SELECT Nominal FROM Jurnal WHERE Faktur = ?", {faktur}).toString(), QString("15000"));
        QCOMPARE(fx->scalar("SELECT KasMasuk || '/' || KasKeluar FROM CashFlow WHERE Faktur = ?", {faktur}).toString(),
                 cashFlow);
        QCOMPARE(tampil(w), (QStringList{"S001", "Ani", "7A", "100000", "15000", saldo[1]}));
        QVERIFY(!simpanGambar(w, tabel + "-ubah").isEmpty());
    }

    void ubahTanpaPasangan_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("hapus");
        QTest::addColumn<QString>("catatan");  // the second part of the message after the save
        const QString dihapus = " sudah dihapus: tidak diubah dan tidak dibuat lagi.";
        perJenis("jurnal dihapus", [&](QTestData& r, const Jenis& j) {
            r << j.tabel << "DELETE FROM Jurnal" << "Baris jurnal " + j.prefixNomor + "1" + dihapus;
        });
        perJenis("cash flow dihapus", [&](QTestData& r, const Jenis& j) {
            r << j.tabel << "DELETE FROM CashFlow" << "Baris cash flow " + j.prefixNomor + "1" + dihapus;
        });
        perJenis("siswa dihapus", [](QTestData& r, const Jenis& j) {
            r << j.tabel << "DELETE FROM Siswa WHERE Kode = 'S001'" << "Siswa S001 tidak ditemukan: tidak ada saldo yang diubah.";
        });
    }
    void ubahTanpaPasangan() {
        // A correction of an entry whose posting or student was deleted is saved, and the
        // window then says what it left alone.
        QFETCH(QString, tabel);
        QFETCH(QString, hapus);
        QFETCH(QString, catatan);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        const QString faktur = j.prefixNomor + "1";
        QVERIFY(Uji::simpanBaru(fx->db(), j, Masukan{faktur, QDateTime(QDate(2024, 7, 15), QTime(8, 5)), "S001", "100000", "kasir"}).ok);
        fx->exec(hapus);

        FrmInput* w = buka(j, nullptr, faktur);
        QVERIFY(w);
        QSignalSpy spy(w, &Transaksi::JendelaInput::disimpan);
        ketik(w, "Nominal", "45.000");
        klik(w, "CmdSimpanEdit");
        QVERIFY2(w->terkunci(), qPrintable(fx->pesan->terakhir()));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(fx->scalar(QString("SELECT Nominal FROM %1").arg(tabel)).toString(), QString("45000"));
        QCOMPARE(fx->pesan->catatan.size(), 1);
        const Pesan::Catatan& c = fx->pesan->catatan.last();
        QCOMPARE(c.teks, "Perubahan " + tabel + ' ' + faktur + " tersimpan.\n\n" + catatan);
        QCOMPARE(c.judul, tabel);
        QCOMPARE(c.ikon, Pesan::Ikon::Informasi);
    }

    void cetak_data() {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QStringList>("kecil");   // the default receipt, lines 2 to 10
        QTest::addColumn<QStringList>("kecil58");  // the narrow one, lines 2 to 4 and its last line
        QTest::newRow("TambahSaldo") << "TambahSaldo"
                                     << QStringList{"     ",        "TAMBAH SALDO",       "Faktur = TAM-1",
                                                    "",             QString(60, '-'),     "Siswa:",
                                                    "S001, Ani",    "SaldoLama = 100,000", "Nominal = 2,500"}
                                     << QStringList{"     ", "TambahSaldo", "Faktur = TAM-1", "S001 - Ani"};
        QTest::newRow("TarikSaldo") << "TarikSaldo"
                                    << QStringList{"     ",        "TARIK SALDO",        "Faktur = TAR-1",
                                                   "",             QString(60, '-'),     "Siswa:",
                                                   "S001, Ani",    "SaldoLama = 100,000", "Nominal = 2,500"}
                                    << QStringList{"     ", "TarikSaldo", "Faktur = TAR-1",
                                                   "TotalNominal       :         2.500"};
    }
    void cetak() {
        QFETCH(QString, tabel);
        QFETCH(QStringList, kecil);
        QFETCH(QStringList, kecil58);
        const Jenis& j = Uji::jenis(tabel);
        Uji::isiSiswa(*fx, "100000");
        FrmInput* w = buka(j);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->setTeks("Faktur", j.prefixNomor + "1");
        w->setTeks("SiswaKode", "S001");
        w->setTeks("Nominal", "2.500");
        klik(w, "CmdSimpan");
        QVERIFY(w->terkunci());

        klik(w, "CmdCetak");
        Uji::pilih(anak<QComboBox>(w, "TxtCetak"), "KECIL");
        QCOMPARE(BacaIni(j.kunciCetak()), QString("KECIL"));
        anak<QComboBox>(w, "TxtCetak")->setEditText("kecil58");
        klik(w, "CmdCetak");
        QCOMPARE(fx->cetak->dokumen.size(), 2);
        QCOMPARE(fx->cetak->namaDokumen, QStringList({j.prefixNomor + "1", j.prefixNomor + "1"}));
        QStringList baris = Cetak::barisTeks(fx->cetak->dokumen[0]);
        kecil[3] = "Tanggal = " + FormatTanggalPendek(QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(baris.first(), QString("SEKOLAH"));
        QCOMPARE(baris.mid(1, 9), kecil);
        QVERIFY(baris.contains("Operator = admin"));
        baris = Cetak::barisTeks(fx->cetak->dokumen[1]);
        while (baris.last().isEmpty()) baris.removeLast();  // the empty footer lines print nothing
        QCOMPARE(baris.mid(1, 3) << baris.last(), kecil58);
        QCOMPARE(Uji::kendaliFokus(), QString("CmdBaru"));

        // The HTML entry print of the stored row, in the kind's own files.
        klik(w, "CmdCetakHTML");
        const QString page = fx->path("htm/" + tabel + "Input.htm");
        QCOMPARE(fx->shell->dibuka, QStringList{page});
        const QString html = BacaFile(page);
        QVERIFY(html.contains("<strong>" + j.judul() + "</strong>"));
        QVERIFY(html.contains("<tr><td>Faktur</td><td>:</td><td>" + j.prefixNomor + "1</td></tr>"));
        QVERIFY(html.contains("<tr><td>SiswaSaldo</td><td>:</td><td>100000</td></tr>"));
        QVERIFY(html.contains("<tr><td>Operator</td><td>:</td><td>admin</td></tr>"));
        QVERIFY(QFile::exists(fx->path("template/" + tabel + "Template.htm")));
    }

    // A saved entry's boxes are locked and still read.
    void terkunciTerbaca_data() { duaJenis(); }
    void terkunciTerbaca() {
        QFETCH(QString, tabel);
        FrmInput* w = tersimpan(tabel);
        QVERIFY(w->terkunci());
        const QString samar = Uji::terkunciSamar(w);
        QVERIFY2(samar.isEmpty(), qPrintable(samar));
        Uji::simpanGambar(w, tabel + "-terkunci");
    }

    // With no printer the receipt is a PDF, and the user is told where it lies and whether a
    // program opened it.
    void strukTanpaPrinter_data() { duaJenis(); }
    void strukTanpaPrinter() {
        if (Uji::adaPrinter()) QSKIP("this computer has a printer: the receipt goes there");
        QFETCH(QString, tabel);
        FrmInput* w = tersimpan(tabel);
        QVERIFY(w->terkunci());
        const QString salah = Uji::salahStrukTanpaPrinter(w, *fx, w->deskriptor().tabel, w->teks(w->deskriptor().kolomNomor));
        QVERIFY2(salah.isEmpty(), qPrintable(salah));
    }

    // The receipts of two entries with no printer: each is a file of its own, the first kept
    // when the second is printed, and each message names its own.
    void strukDuaEntri_data() { duaJenis(); }
    void strukDuaEntri() {
        if (Uji::adaPrinter()) QSKIP("this computer has a printer: the receipt goes there");
        QFETCH(QString, tabel);
        const Jenis& j = Uji::jenis(tabel);
        FrmInput* w = tersimpan(tabel);
        QVERIFY(w->terkunci());
        const QString satu = App::diFolderProgram("struk/" + tabel + "-" + j.prefixNomor + "1.pdf");
        const QString pesanSatu = Uji::cetakTanpaPrinter(w, *fx, true);
        QVERIFY2(pesanSatu.contains(satu), qPrintable(pesanSatu));

        klik(w, "CmdBaru");
        w->setTeks("Faktur", j.prefixNomor + "2");
        w->setTeks("SiswaKode", "S001");
        w->setTeks("Nominal", "1.000");
        klik(w, "CmdSimpan");
        QVERIFY(w->terkunci());
        const QString dua = App::diFolderProgram("struk/" + tabel + "-" + j.prefixNomor + "2.pdf");
        const QString pesanDua = Uji::cetakTanpaPrinter(w, *fx, true);
        QVERIFY2(pesanDua.contains(dua) && !pesanDua.contains(satu), qPrintable(pesanDua));
        QVERIFY(QFile::exists(satu));
        QVERIFY(QFile::exists(dua));
        QCOMPARE(fx->shell->dibuka, QStringList({satu, dua}));
        QVERIFY(!QFile::exists(App::diFolderProgram("Cetak.pdf")));
    }
};

QTEST_MAIN(TstInputTabungan)
#include "tst_input_jendela.moc"
