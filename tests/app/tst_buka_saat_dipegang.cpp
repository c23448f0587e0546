// Every window of the program, opened while another copy holds the database file past the busy
// time, either shows what is stored or tells the user once why it could not: the cause in
// Indonesian first, never a missing right for rights that could not be read, and never an empty
// list, box, caption or ribbon with nothing said.
#include "admin/AaUserInput.h"
#include "admin/FfDbHapus.h"
#include "admin/FfPengaturanHeader.h"
#include "admin/HapusMassal.h"
#include "core/AppState.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "lists/DaftarPengisi.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "platform/Ribbon.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/FrmKategori.h"
#include "ui/Kategori.h"
#include "ui/Modul.h"

#include <QLineEdit>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using Transaksi::JendelaDaftar;

namespace {

const QString kSebab = QStringLiteral("Database sedang dipakai oleh pengguna lain.");
const QString kJudul = QStringLiteral("SD CONTOH SEJAHTERA");
const QString kHeader = QStringLiteral("YAYASAN CONTOH");

// The ribbon ids of the ten module lists, and the key of the entry each one stores.
const QList<std::pair<const char*, const char*>> kDaftar = {
    {"Kelas", "X-A"},        {"Siswa", "S1"},           {"Akun", "A1"},          {"AkunTagihan", "AT1"},
    {"Tagihan", "T1"},       {"Pembayaran", "PEM-1"},   {"TambahSaldo", "TAB-1"}, {"TarikSaldo", "TRK-1"},
    {"Jurnal", "JUR-1"},     {"CashFlow", "CAS-1"}};

// The box of a new transaction entry that takes its drawn number; the master inputs draw none.
const QHash<QString, QString> kKotakNomor = {{"Tagihan", "TxtKode"},      {"Pembayaran", "txtFaktur"},
                                            {"TambahSaldo", "txtFaktur"}, {"TarikSaldo", "txtFaktur"},
                                            {"Jurnal", "txtFaktur"},      {"CashFlow", "txtFaktur"}};

// The boxes of the input windows filled from a table: window, column (the box is "txt" + column),
// table, and whether a lookup button ("Cmd" + column) beside the box opens that table's list.
struct KotakTabel {
    const char* id;
    const char* kolom;
    const char* tabel;
    bool lookup;
};
const QList<KotakTabel> kKotakTabel = {
    {"Siswa", "Kelas", "Kelas", false},
    {"AkunTagihan", "Kelas", "Kelas", false},
    {"AkunTagihan", "AkunKode", "Akun", false},
    {"AkunTagihan", "Jumlah", "AkunTagihanJumlah", true},
    {"AkunTagihan", "TahunAjaran", "AkunTagihanTahunAjaran", true},
    {"Tagihan", "Kelas", "TagihanKelas", true},
    {"Tagihan", "AkunKode", "TagihanAkunKode", true},
    {"Tagihan", "Kategori", "TagihanKategori", true},
    {"Tagihan", "SiswaKode", "TagihanSiswaKode", true},
    {"Tagihan", "Jumlah", "TagihanJumlah", true},
    {"Tagihan", "Status", "TagihanStatus", true},
    {"Tagihan", "TahunAjaran", "TagihanTahunAjaran", true},
    {"Jurnal", "Keterangan", "JurnalKeterangan", true},
    {"Jurnal", "TagihanKode", "JurnalTagihanKode", true},
    {"Jurnal", "TagihanNama", "JurnalTagihanNama", true},
    {"Jurnal", "SiswaKode", "JurnalSiswaKode", true},
    {"CashFlow", "PihakKode", "CashFlowPihakKode", true},
    {"CashFlow", "PihakNama", "CashFlowPihakNama", true},
    {"CashFlow", "Kategori", "CashFlowKategori", true},
    {"CashFlow", "Operator", "CashFlowOperator", true},
};
// The search pickers: window, button, table.
struct Kendali {
    const char* id;
    const char* nama;
    const char* tabel;
};
const QList<Kendali> kPemilih = {{"Pembayaran", "CmdSiswaCari", "Siswa"},
                                 {"Pembayaran", "CmdTagihanCari", "Tagihan"},
                                 {"TambahSaldo", "CmdSiswaCari", "Siswa"},
                                 {"TarikSaldo", "CmdSiswaCari", "Siswa"}};

// What SQLite or Qt's driver would say first; a message that starts so gives the user English only.
const QStringList kAwalInggris = {"database", "Unable", "unable", "no such", "disk", "attempt", "file is", "Error"};

// The visible top-level window of type T, or a visible child of the main window of that type.
template <typename T>
T* terbuka() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
        for (T* t : w->findChildren<T*>())
            if (t->isVisible() && t->isWindow()) return t;
    }
    return nullptr;
}

// --- What each kind of window shows when it shows what is stored; empty when it does. ---

QString isiDaftar(const DaftarBergaris* lv, int baris) {
    if (!lv) return QStringLiteral("no list");
    if (lv->sedangMuat() || lv->jumlahBaris() != baris)
        return QStringLiteral("list shows %1 rows of %2").arg(lv->jumlahBaris()).arg(baris);
    return QString();
}

QString isiItem(const QComboBox* c, const QStringList& item) {
    const QStringList ada = Uji::item(c);
    return ada == item ? QString() : QStringLiteral("box offers [%1], stored [%2]").arg(ada.join('|'), item.join('|'));
}

QString isiTeks(const QString& ada, const QString& tersimpan) {
    return ada == tersimpan ? QString() : QStringLiteral("shows \"%1\", stored \"%2\"").arg(ada, tersimpan);
}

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

    void siapkan() override {
        const QString hariIni = Waktu::simpan(QDate::currentDate());
        Db::UnitKerja tx(fx->db());
        fx->exec("INSERT INTO Kelas (Kode, Nama) VALUES ('X-A', 'Sepuluh A')");
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S1', 'Ani', 'X-A', '5000')");
        fx->exec("INSERT INTO Akun (Kode, Nama, Kategori) VALUES ('A1', 'SPP', 'KAS MASUK')");
        fx->exec("INSERT INTO AkunTagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Jumlah, Kategori, TahunAjaran) "
                 "VALUES ('AT1', 'Spp X-A', 'X-A', 'A1', 'SPP', '1000', 'PERBULAN', '2024/2025')");
        fx->exec("INSERT INTO Tagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, Jumlah, "
                 "Status, TahunAjaran, Tanggal, TglJT) VALUES ('T1', 'SPP Juli', 'X-A', 'A1', 'SPP', 'PERBULAN', 'S1', "
                 "'Ani', '1000', 'BELUM LUNAS', '2024/2025', ?, ?)",
                 {hariIni, hariIni});
        fx->exec("INSERT INTO Pembayaran (Faktur, Tanggal, SiswaKode, CaraBayar, TotalTagihan) "
                 "VALUES ('PEM-1', ?, 'S1', 'TUNAI', '1000')",
                 {hariIni});
        fx->exec("INSERT INTO TambahSaldo (Faktur, Tanggal, SiswaKode, Nominal) VALUES ('TAB-1', ?, 'S1', '1000')",
                 {hariIni});
        fx->exec("INSERT INTO TarikSaldo (Faktur, Tanggal, SiswaKode, Nominal) VALUES ('TRK-1', ?, 'S1', '500')",
                 {hariIni});
        fx->exec("INSERT INTO Jurnal (Faktur, Tanggal, Keterangan, Nominal, SiswaKode, SiswaNama, Operator) "
                 "VALUES ('JUR-1', ?, 'Bayar', '1000', 'S1', 'Ani', 'admin')",
                 {hariIni});
        fx->exec("INSERT INTO CashFlow (Faktur, Tanggal, Keterangan, KasMasuk, KasKeluar, PihakKode, PihakNama, "
                 "Kategori, Operator) VALUES ('CAS-1', ?, 'Bayar', '1000', '0', 'S1', 'Ani', 'SPP', 'admin')",
                 {hariIni});
        fx->exec("INSERT INTO Pengaturan (Jenis, Nilai01) VALUES ('TitleBar', ?)", {kJudul});
        fx->exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('Header', ?)", {kHeader});
        QVERIFY(tx.commit());
        // One value in every lookup list the boxes read (the classes and accounts are above).
        QSet<QString> lookup;
        for (const KotakTabel& k : kKotakTabel) lookup << QLatin1String(k.tabel);
        lookup -= {QStringLiteral("Kelas"), QStringLiteral("Akun")};
        for (const QString& tabel : std::as_const(lookup)) {
            QVERIFY(Kategori::pastikan(fx->db(), tabel));
            QVERIFY(Kategori::tambah(fx->db(), tabel, QStringLiteral("Isi ") + tabel));
        }
    }

    void bereskan() override { lain_.reset(); }

    // "pengguna": Ani (U1), who holds every right, is logged in; "tanpa pengguna": no user, the
    // program opened without a login; "tanpa login": users were added in such a session.
    void masuk(const QString& keadaan) {
        App::State& s = App::state();
        if (keadaan != "tanpa pengguna") fx->tambahUser("Ani", "rahasia", "1", "U1");
        s.tanpaLogin = keadaan != "pengguna";
        s.KodeLogin = s.tanpaLogin ? QString() : QStringLiteral("U1");
        s.UserLogin = s.tanpaLogin ? QString() : QStringLiteral("Ani");
    }

    // Another copy takes the file and holds it past the program's (short) busy time.
    void pegang() {
        Uji::waktuTunggu(20);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        lain_->exec("BEGIN EXCLUSIVE");
    }

    // The list window of a ribbon id, opened in the main window and filled while the file is free.
    QWidget* daftarTerisi(const QString& id) {
        QWidget* w = Uji::bukaModul(id);
        auto* lv = w->findChild<DaftarBergaris*>("LV1");
        if (!QTest::qWaitFor([lv] { return lv->jumlahBaris() > 0 && !lv->sedangMuat(); }, 10000))
            qFatal("list %s never filled", qPrintable(id));
        return w;
    }

    static QDialog* inputDari(QWidget* daftar) {
        if (auto* t = qobject_cast<JendelaDaftar*>(daftar)) return t->input();
        if (auto* m = qobject_cast<FrmMasterList*>(daftar)) return m->input();
        return nullptr;
    }

    // A new entry's input window of a list, opened while the file is free.
    QDialog* inputBaru(const QString& id) {
        QWidget* daftar = daftarTerisi(id);
        Uji::klik(daftar, "CmdTambah");
        QDialog* in = inputDari(daftar);
        if (!in) qFatal("no input window for %s", qPrintable(id));
        return in;
    }

    // Nothing the windows started is on its way any more: a fill, filter values, a wait, a timer
    // that reads once it fires.
    static bool tenang() {
        if (QApplication::overrideCursor() || Db::sedangMenunggu()) return false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            for (const DaftarBergaris* lv : w->findChildren<DaftarBergaris*>())
                if (lv->sedangMuat()) return false;
            for (const Lists::PengisiFilter* f : w->findChildren<Lists::PengisiFilter*>())
                if (f->sibuk()) return false;
            for (const QTimer* t : w->findChildren<QTimer*>())
                if ((t->objectName() == "TimerLoad" || t->objectName() == "TimerHitung") && t->isActive()) return false;
        }
        return true;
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
        masuk(keadaan);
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
        const QString p = pesan.first();
        QVERIFY2(p.contains(kSebab), qPrintable(p));
        QVERIFY2(!p.contains("tidak berhak") && !p.contains("tidak mempunyai hak"), qPrintable(p));
        for (const QString& awal : kAwalInggris) QVERIFY2(!p.startsWith(awal), qPrintable(p));
    }
};

QTEST_MAIN(TstBukaSaatDipegang)
#include "tst_buka_saat_dipegang.moc"
