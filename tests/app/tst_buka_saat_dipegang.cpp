// Every window of the program, opened while another copy holds the database file past the busy
// time, either shows what is stored or tells the user once why it could not: the cause in
// Indonesian first, never a missing right for rights that could not be read, and never an empty
// list, box, caption or ribbon with nothing said.
#include "admin/AaUserInput.h"
#include "admin/FfDbHapus.h"
#include "admin/FfPengaturanHeader.h"
#include "admin/HapusMassal.h"
#include "platform/DaftarBergaris.h"
#include "platform/Ribbon.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/SaatDipegang.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"
#include "ui/FrmKategori.h"
#include "ui/Kategori.h"
#include "ui/Modul.h"

#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>

using namespace Uji::Dipegang;

namespace {

// --- What each kind of window shows when it shows what is stored; empty when it does. ---

QString isiRibbon(const Ribbon* r) {
    QStringList kurang;
    for (const Modul::Tombol& t : Modul::tombol())
        if (!r->tombol(t.id)) kurang << t.id;
    return kurang.isEmpty() ? QString() : QStringLiteral("ribbon lacks ") + kurang.join(' ');
}

QString isiJendela(const QWidget* w) { return w && w->isVisible() ? QString() : QStringLiteral("window not open"); }

}  // namespace

class TstBukaSaatDipegang : public UjiJendela<> {
    Q_OBJECT

    std::unique_ptr<KoneksiLain> lain_;

    void siapkan() override { isiContoh(*fx); }

    void bereskan() override { lain_.reset(); }

    // Another copy takes the file and holds it past the program's (short) busy time.
    void pegang() {
        Uji::waktuTunggu(20);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
    }

    // What a row does once the file is held, and what is wrong with what the window then shows
    // (empty when it shows what is stored).
    struct Langkah {
        std::function<void()> tekan;
        std::function<QString()> isi;
    };

    // The main window opened ("utama", "muka"), or a window of its ribbon opened in it.
    Langkah diUtama(const QString& jenis, const QString& id, const QString& tabel) {
        if (jenis == "utama" || jenis == "muka")
            return {[] { frmLogin::bukaUtama(); },
                    [jenis] {
                        FrmUtama* u = FrmUtama::instance();
                        if (!u) return QStringLiteral("no main window");
                        const QString salah = jenis == "utama" ? isiRibbon(u->ribbon()) : QString();
                        return salah.isEmpty() ? isiTeks(u->windowTitle(), kJudul) : salah;
                    }};
        frmLogin::bukaUtama();
        const QString ribbon = jenis == "pengaturan" ? QStringLiteral("pengaturan") : id;
        const int baris = fx->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(tabel)).toInt();
        return {[ribbon] { FrmUtama::instance()->bukaAnak(ribbon); },
                [ribbon, baris] {
                    QWidget* w = FrmUtama::instance()->anak(ribbon);
                    return w ? isiDaftar(w->findChild<DaftarBergaris*>("LV1"), baris) : QStringLiteral("not open");
                }};
    }

    // A button of the settings window, opened with its first user chosen.
    Langkah diPengaturan(const QString& jenis, const QString& kendali) {
        QWidget* pengaturan = Uji::bukaModul("pengaturan");
        pengaturan->findChild<DaftarBergaris*>("LV1")->pilih(0);
        const auto tekan = [pengaturan, kendali] { Uji::klik(pengaturan, qPrintable(kendali)); };
        if (jenis == "header")
            return {tekan, [] {
                        auto* h = terbuka<FfPengaturanHeader>();
                        return h ? isiTeks(Uji::anak<QLineEdit>(h, "TxtHeader01")->text(), kHeader)
                                 : QStringLiteral("header not open");
                    }};
        if (jenis == "hapus seluruh") {
            QStringList tersimpan;
            for (const HapusMassal::Tombol& t : HapusMassal::tombol()) {
                const QString tb = QLatin1String(t.tabel);
                tersimpan << HapusMassal::captionHitung(
                    tb, fx->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(tb)).toLongLong());
            }
            return {tekan, [tersimpan] {
                        auto* h = terbuka<FfDbHapus>();
                        if (!h) return QStringLiteral("deletion window not open");
                        QStringList ada;
                        for (const HapusMassal::Tombol& t : HapusMassal::tombol())
                            ada << Uji::anak<QPushButton>(h, t.nama)->text();
                        return ada == tersimpan ? QString() : QStringLiteral("counts: ") + ada.join(" | ");
                    }};
        }
        // The user editor: empty for a new user, the chosen one's name for a change.
        const QString nama = jenis == "user ubah" ? QStringLiteral("Ani") : QString();
        return {tekan, [nama] {
                    auto* u = terbuka<AaUserInput>();
                    return u ? isiTeks(Uji::anak<QLineEdit>(u, "TxtNama")->text(), nama)
                             : QStringLiteral("user editor not open");
                }};
    }

    // What a list window, filled while the file was free, opens: a new entry ("input baru", its
    // drawn number in the box kendali), the first row for a change ("input ubah", its key
    // kendali), its first filter box, its import window.
    Langkah diDaftar(const QString& jenis, const QString& id, const QString& kendali, const QString& tabel) {
        QWidget* daftar = daftarTerisi(id);
        if (jenis == "filter") {
            QComboBox* c = daftar->findChild<QComboBox*>();
            const QString kolom = c->objectName().mid(3);
            const QStringList item =
                QStringList{QStringLiteral("SEMUA")} +
                fx->scalar(QStringLiteral("SELECT group_concat(%1, '|') FROM (SELECT DISTINCT %1 FROM %2 "
                                          "WHERE %1 IS NOT NULL)")
                               .arg(kolom, tabel))
                    .toString()
                    .split('|');
            return {[c] { Uji::fokus(c); }, [c, item] { return isiItem(c, item); }};
        }
        if (jenis == "import") {
            const QString nama = daftar->objectName() + QStringLiteral("Import");
            return {[daftar, kendali] { Uji::klik(daftar, qPrintable(kendali)); },
                    [nama] { return isiJendela(FrmUtama::instance()->anak(nama)); }};
        }
        const bool ubah = jenis == "input ubah";
        if (ubah) daftar->findChild<DaftarBergaris*>("LV1")->pilih(0);
        return {[daftar, ubah] { Uji::klik(daftar, ubah ? "CmdRubah" : "CmdTambah"); },
                [daftar, kendali, ubah] {
                    QDialog* in = inputDari(daftar);
                    if (!in) return QStringLiteral("input not open");
                    if (ubah) {
                        for (const QLineEdit* e : in->findChildren<QLineEdit*>())
                            if (e->text() == kendali) return QString();
                        return QStringLiteral("key not shown");
                    }
                    if (kendali.isEmpty()) return isiJendela(in);
                    return Uji::anak<QLineEdit>(in, qPrintable(kendali))->text().isEmpty() ? QStringLiteral("no number")
                                                                                           : QString();
                }};
    }

    // What a new entry's input window, opened while the file was free, reads: a combo box's items,
    // a lookup list, a picker (the payment's bill picker lists the bills of the student typed).
    Langkah diInput(const QString& jenis, const QString& id, const QString& kendali, const QString& tabel) {
        QDialog* in = inputBaru(id);
        if (jenis == "pemilih" && id == "Pembayaran") QTest::keyClicks(Uji::anak<QLineEdit>(in, "txtSiswaKode"), "S1");
        if (jenis == "combo") {
            auto* c = Uji::anak<QComboBox>(in, qPrintable(kendali));
            const QStringList item = Kategori::pilihan(fx->db(), tabel);
            if (item.isEmpty()) qFatal("nothing stored in %s", qPrintable(tabel));
            return {[c] { Uji::fokus(c); }, [c, item] { return isiItem(c, item); }};
        }
        const int baris = jenis == "pemilih" ? 1 : int(Kategori::isi(fx->db(), tabel).size());
        return {[in, kendali] { Uji::klik(in, qPrintable(kendali)); },
                [in, tabel, baris, jenis]() -> QString {
                    QDialog* d = nullptr;
                    if (jenis == "pemilih") {
                        for (auto* c : in->findChildren<Transaksi::FrmCari*>())
                            if (c->isVisible()) d = c;
                    } else {
                        for (auto* k : in->findChildren<FrmKategori*>())
                            if (k->isVisible()) d = k;
                    }
                    if (!d) return QStringLiteral("not open");
                    if (d->windowTitle() != tabel) return QStringLiteral("shows ") + d->windowTitle();
                    return isiDaftar(d->findChild<DaftarBergaris*>("LV1"), baris);
                }};
    }

private slots:
    void buka_data() {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kendali");  // the box or button the row enters or presses
        QTest::addColumn<QString>("tabel");    // the table it shows
        QTest::addColumn<QString>("keadaan");  // see masuk()
        for (const char* keadaan : {"pengguna", "tanpa pengguna"}) {
            for (const auto& [id, kunci] : kDaftar)
                QTest::addRow("daftar %s, %s", id, keadaan) << "daftar" << id << "" << id << keadaan;
            QTest::addRow("pengaturan, %s", keadaan) << "pengaturan" << "" << "" << "MasterUser" << keadaan;
            QTest::addRow("header, %s", keadaan) << "header" << "" << "CmdHeaderUbah" << "Pengaturan" << keadaan;
            QTest::addRow("user baru, %s", keadaan) << "user baru" << "" << "CmdUserTambah" << "MasterUser" << keadaan;
            QTest::addRow("hapus seluruh, %s", keadaan) << "hapus seluruh" << "" << "CmdHapusData" << "" << keadaan;
        }
        QTest::addRow("user ubah, pengguna") << "user ubah" << "" << "CmdUserUbah" << "MasterUser" << "pengguna";
        QTest::addRow("user ubah, tanpa login") << "user ubah" << "" << "CmdUserUbah" << "MasterUser" << "tanpa login";
        for (const auto& [id, kunci] : kDaftar) {
            QTest::addRow("input baru %s", id) << "input baru" << id << kKotakNomor.value(id) << id << "tanpa pengguna";
            QTest::addRow("input ubah %s", id) << "input ubah" << id << kunci << id << "tanpa pengguna";
            if (QString(id) != "Kelas")
                QTest::addRow("filter %s", id) << "filter" << id << "" << id << "tanpa pengguna";
        }
        for (const char* id : {"Kelas", "Siswa", "Akun", "AkunTagihan"})
            QTest::addRow("import %s", id) << "import" << id << "CmdImport" << "" << "tanpa pengguna";
        for (const KotakTabel& k : kKotakTabel) {
            const QString kolom = QLatin1String(k.kolom);
            QTest::addRow("combo %s txt%s", k.id, k.kolom) << "combo" << k.id << "txt" + kolom << k.tabel << "tanpa pengguna";
            if (k.lookup)
                QTest::addRow("lookup %s Cmd%s", k.id, k.kolom)
                    << "lookup" << k.id << "Cmd" + kolom << k.tabel << "tanpa pengguna";
        }
        for (const Kendali& k : kPemilih)
            QTest::addRow("pemilih %s %s", k.id, k.nama) << "pemilih" << k.id << k.nama << k.tabel << "tanpa pengguna";
        QTest::addRow("muka") << "muka" << "" << "" << "Pengaturan" << "tanpa pengguna";
        QTest::addRow("utama setelah login") << "utama" << "" << "" << "MasterUser" << "pengguna";
    }

    void buka() {
        QFETCH(QString, jenis);
        QFETCH(QString, id);
        QFETCH(QString, kendali);
        QFETCH(QString, tabel);
        QFETCH(QString, keadaan);
        masuk(*fx, keadaan);
        const Langkah l = jenis == "daftar" || jenis == "pengaturan" || jenis == "utama" || jenis == "muka"
                              ? diUtama(jenis, id, tabel)
                          : jenis == "header" || jenis.startsWith("user") || jenis == "hapus seluruh"
                              ? diPengaturan(jenis, kendali)
                          : jenis.startsWith("input") || jenis == "filter" || jenis == "import"
                              ? diDaftar(jenis, id, kendali, tabel)
                              : diInput(jenis, id, kendali, tabel);
        fx->pesan->catatan.clear();

        pegang();
        l.tekan();
        // Settled: told or shown, and nothing on its way any more; what the window put off until
        // it shows, or until a wait ended, comes a moment later.
        (void)QTest::qWaitFor([&] { return !fx->pesan->catatan.isEmpty() || l.isi().isEmpty(); }, 5000);
        QVERIFY(QTest::qWaitFor(tenang, 5000));
        QTest::qWait(100);

        const QStringList pesan = fx->pesan->teks();
        QVERIFY2(pesan.size() <= 1, qPrintable(pesan.join("\n----\n")));
        if (pesan.isEmpty()) {
            const QString salah = l.isi();
            QVERIFY2(salah.isEmpty(), qPrintable(salah));
            return;
        }
        const QString salah = salahPesan(pesan.first());
        QVERIFY2(salah.isEmpty(), qPrintable(salah));
    }
};

QTEST_MAIN(TstBukaSaatDipegang)
#include "tst_buka_saat_dipegang.moc"
