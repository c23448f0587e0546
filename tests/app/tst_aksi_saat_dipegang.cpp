// Every action of a window that reads, done while another copy of the program holds the database
// file past the busy time: the windows are opened and prepared while the file is free, the file is
// taken, and the action is done. It waits for the file once at most; what the window showed is
// kept or the user is told once, with the cause in Indonesian first and never a missing right for
// rights that could not be read; a code typed or picked is never shown beside another record's
// data, nor a frame emptied with nothing said; nothing is stored or deleted; and once the other
// copy lets go, the same action works. The rows "setelah simpan" save while the file is free and
// the other copy takes it right after the commit: the save is stored once, and the window shows
// what is stored, or tells once that it could not yet and shows it on its own once the file is
// free.
#include "admin/AaUserInput.h"
#include "admin/FfDbHapus.h"
#include "admin/FfPengaturan.h"
#include "admin/FfPengaturanHeader.h"
#include "admin/HapusMassal.h"
#include "core/Angka.h"
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "core/Waktu.h"
#include "platform/DaftarBergaris.h"
#include "savings/Jenis.h"
#include "savings/Tabungan.h"
#include "shell/FrmUtama.h"
#include "testsupport/Gui.h"
#include "testsupport/IsiTabel.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/SaatDipegang.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"
#include "ui/FrmKategori.h"
#include "ui/Kategori.h"
#include "ui/TungguDatabase.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <unordered_map>

using namespace Uji::Dipegang;
using Uji::anak;

// --- Counting every wait for the file, on any connection of the program. ---
//
// A wait on the window's thread that the program runs itself goes through the way of waiting the
// test installs. Any other wait runs a busy handler inside SQLite (the program's own, or SQLite's
// busy time): every handler installed is wrapped here, and each run of it that begins to wait
// counts once, by the thread it waits on. Should SQLite set its busy time without passing here,
// the one-millisecond sleep that begins each of its waits counts instead.

namespace {

std::atomic<int> gTungguSqliteJendela{0};
std::atomic<int> gTungguLatar{0};
// The other copy's own statements are none of the program's waits.
std::atomic<bool> gAbaikan{false};
thread_local bool tDalamPenangan = false;

struct PenanganSibuk {
    int (*asli)(void*, int);
    void* arg;
};

std::mutex gKunciPenangan;
std::unordered_map<sqlite3*, std::unique_ptr<PenanganSibuk>>& penangan() {
    static std::unordered_map<sqlite3*, std::unique_ptr<PenanganSibuk>> p;
    return p;
}

bool diBenangJendela() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void hitungSatu() {
    if (gAbaikan) return;
    ++(diBenangJendela() ? gTungguSqliteJendela : gTungguLatar);
}

int sibukDihitung(void* p, int kali) {
    const auto* b = static_cast<const PenanganSibuk*>(p);
    tDalamPenangan = true;
    const int lagi = b->asli(b->arg, kali);
    tDalamPenangan = false;
    if (kali == 0 && lagi != 0) hitungSatu();
    return lagi;
}

sqlite3_vfs gVfs;
sqlite3_vfs* gVfsAsli = nullptr;

int tidurDihitung(sqlite3_vfs*, int mikro) {
    if (mikro == 1000 && !tDalamPenangan) hitungSatu();
    return gVfsAsli->xSleep(gVfsAsli, mikro);
}

// Every connection opened from now on sleeps through the counting copy of the system's files.
void pasangTidurDihitung() {
    if (gVfsAsli) return;
    gVfsAsli = sqlite3_vfs_find(nullptr);
    gVfs = *gVfsAsli;
    gVfs.zName = "hitung-tunggu";
    gVfs.xSleep = &tidurDihitung;
    sqlite3_vfs_register(&gVfs, 1);
}

}  // namespace

extern "C" int sqlite3_busy_handler(sqlite3* db, int (*f)(void*, int), void* arg) {
    using Asli = int (*)(sqlite3*, int (*)(void*, int), void*);
    static const auto asli = reinterpret_cast<Asli>(dlsym(RTLD_NEXT, "sqlite3_busy_handler"));
    if (!f) return asli(db, nullptr, nullptr);
    PenanganSibuk* b;
    {
        const std::lock_guard<std::mutex> k(gKunciPenangan);
        auto& slot = penangan()[db];
        if (!slot) slot = std::make_unique<PenanganSibuk>();
        b = slot.get();
    }
    b->asli = f;
    b->arg = arg;
    return asli(db, &sibukDihitung, b);
}

namespace {

const QStringList kMaster = {"Kelas", "Siswa", "Akun", "AkunTagihan"};
const QString kNilaiBaru = QStringLiteral("Nilai Baru");
const QString kHeaderBaru = QStringLiteral("YAYASAN BARU");

// Runs ambil the moment a write of the program's connection is committed: another copy taking
// the file right after a save, before the window reads again what it stored.
class AmbilSetelahSimpan {
public:
    AmbilSetelahSimpan(const QSqlDatabase& db, std::function<void()> ambil)
        : h_(Db::handelSqlite(db)), ambil_(std::move(ambil)) {
        sqlite3_trace_v2(h_, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &jejak, this);
    }
    ~AmbilSetelahSimpan() { sqlite3_trace_v2(h_, 0, nullptr, nullptr); }
    AmbilSetelahSimpan(const AmbilSetelahSimpan&) = delete;
    AmbilSetelahSimpan& operator=(const AmbilSetelahSimpan&) = delete;

private:
    static int jejak(unsigned jenis, void* diri, void* st, void*) {
        auto* s = static_cast<AmbilSetelahSimpan*>(diri);
        const QByteArray sql = QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(st))).trimmed().toUpper();
        const bool tulis = sql.startsWith("INSERT") || sql.startsWith("UPDATE") || sql.startsWith("DELETE") ||
                           sql.startsWith("REPLACE");
        if (jenis == SQLITE_TRACE_STMT) {
            s->ditulis_ = s->ditulis_ || tulis;
        } else if (s->ditulis_ && s->ambil_ && sqlite3_get_autocommit(s->h_) &&
                   (tulis || sql.startsWith("COMMIT") || sql.startsWith("END"))) {
            std::exchange(s->ambil_, nullptr)();
        }
        return 0;
    }
    sqlite3* h_;
    std::function<void()> ambil_;
    bool ditulis_ = false;
};

// What every visible window shows: its named boxes, lists, buttons and captions, one line each.
// The search box is left out: a master list puts its hint back there whenever it comes to the front.
QStringList lihatSemua() {
    QStringList out;
    for (QWidget* atas : QApplication::topLevelWidgets()) {
        if (!atas->isVisible()) continue;
        out << atas->objectName() + QStringLiteral(" open");
        for (QWidget* w : atas->findChildren<QWidget*>()) {
            if (w->window() != atas || !w->isVisible() || w->objectName().isEmpty() ||
                w->objectName().startsWith(QLatin1String("qt_")) || w->objectName() == QLatin1String("TxtCari"))
                continue;
            const QString n = atas->objectName() + QLatin1Char('/') + w->objectName();
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                out << n + QLatin1Char('=') + e->text();
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                out << n + QLatin1Char('=') + c->currentText() + QStringLiteral(" [") + Uji::item(c).join('|') +
                           QLatin1Char(']');
            } else if (auto* lv = qobject_cast<DaftarBergaris*>(w)) {
                out << n + QStringLiteral(" %1 rows").arg(lv->jumlahBaris());
                for (int i = 0; i < lv->jumlahBaris(); ++i) out << n + QLatin1Char(':') + lv->baris(i).join('|');
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                out << n + QLatin1Char('=') + b->text();
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                out << n + QLatin1Char('=') + l->text();
            }
        }
    }
    return out;
}

QString beda(const QStringList& sebelum, const QStringList& sesudah) {
    QStringList hilang, baru;
    for (const QString& s : sebelum)
        if (!sesudah.contains(s)) hilang << s;
    for (const QString& s : sesudah)
        if (!sebelum.contains(s)) baru << s;
    return QStringLiteral("before: %1; now: %2")
        .arg(hilang.mid(0, 4).join(QStringLiteral(", ")), baru.mid(0, 4).join(QStringLiteral(", ")));
}

DaftarBergaris* lvDari(QWidget* w) { return w ? w->findChild<DaftarBergaris*>(QStringLiteral("LV1")) : nullptr; }

// A transaction list shows every stored row once "Filter Tanggal" is unticked.
QWidget* daftarSemua(const QString& id) {
    QWidget* w = daftarTerisi(id);
    if (auto* opsi = w->findChild<QCheckBox*>(QStringLiteral("OpsiFilterTanggal"))) {
        opsi->click();
        if (!QTest::qWaitFor([w] { return !lvDari(w)->sedangMuat() && lvDari(w)->jumlahBaris() > 0; }, 10000))
            qFatal("list %s never filled again", qPrintable(id));
    }
    return w;
}

template <typename T>
T* terbukaDi(QWidget* pemilik) {
    for (T* t : pemilik->findChildren<T*>())
        if (t->isVisible()) return t;
    return nullptr;
}

int barisDengan(const DaftarBergaris* lv, int kolom, const QString& teks) {
    for (int i = 0; i < lv->jumlahBaris(); ++i)
        if (lv->teks(i, kolom) == teks) return i;
    return -1;
}

void tutupInput(QWidget* daftar) {
    if (QDialog* in = inputDari(daftar)) in->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TstAksiSaatDipegang : public UjiJendela<> {
    Q_OBJECT

public:
    TstAksiSaatDipegang() {
        // A row makes a database of its own: in memory, where the system offers a folder there,
        // its commits do not wait for a disk other programs keep busy.
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) qputenv("TMPDIR", "/dev/shm");
        pasangTidurDihitung();
    }

private:
    std::unique_ptr<KoneksiLain> lain_;
    bool dipegang_ = false;
    int tungguJendela_ = 0;
    qsizetype dibukaSejak_ = 0;  // files opened before the step now judged
    qsizetype dicetakSejak_ = 0;  // receipts printed before it

    void siapkan() override {
        isiContoh(*fx);
        // A second student, account and bills: a code typed or picked turns from one to the other.
        const QString hariIni = Waktu::simpan(QDate::currentDate());
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, Saldo) VALUES ('S12', 'Budi', 'X-A', 'Jl. Dua', '7000')");
        fx->exec("INSERT INTO Akun (Kode, Nama, Kategori) VALUES ('A12', 'Gedung', 'KAS MASUK')");
        for (const QVariantList& t : {QVariantList{"T12", "Uang Gedung", "S1", "Ani", "2000"},
                                      QVariantList{"T2", "SPP Agustus", "S12", "Budi", "1500"}})
            fx->exec("INSERT INTO Tagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, "
                     "Jumlah, Status, TahunAjaran, Tanggal, TglJT) VALUES (?, ?, 'X-A', 'A12', 'Gedung', 'SEKALI', ?, "
                     "?, ?, 'BELUM LUNAS', '2024/2025', ?, ?)",
                     t + QVariantList{hariIni, hariIni});
        // Every box of the journal entry and the payment filled, so that a change can be stored as
        // it stands.
        fx->exec("UPDATE Jurnal SET TagihanKode = 'T1', TagihanNama = 'SPP Juli'");
        fx->exec("UPDATE Pembayaran SET SiswaNama = 'Ani', SiswaKelas = 'X-A', SiswaAlamat = 'Jl. Satu', "
                 "SiswaSaldo = '5000', TagihanKode = 'T1', TagihanNama = 'SPP Juli', TagihanAkunKode = 'A1', "
                 "TagihanAkunNama = 'SPP', TagihanJumlah = '1000', Bayar = '1000', Kembali = '0'");
    }

    void bereskan() override {
        lain_.reset();
        dipegang_ = false;
        Jendela::pasangTungguDatabase();
    }

    void hitungTunggu() {
        Db::pasangCaraMenunggu([this](const std::function<bool()>& selesai, bool) {
            ++tungguJendela_;
            while (!selesai()) QThread::msleep(2);
        });
    }

    void mulaiHitung() {
        tungguJendela_ = 0;
        gTungguSqliteJendela = 0;
        gTungguLatar = 0;
    }

    int jumlahTunggu() const { return tungguJendela_ + gTungguSqliteJendela + gTungguLatar; }

    QString rincianTunggu() const {
        return QStringLiteral("window's thread: %1 in the program's wait, %2 asleep inside SQLite; off it: %3")
            .arg(tungguJendela_)
            .arg(gTungguSqliteJendela.load())
            .arg(gTungguLatar.load());
    }

    void pegang() {
        gAbaikan = true;
        lain_->exec("BEGIN EXCLUSIVE");
        gAbaikan = false;
        dipegang_ = true;
    }

    void lepas() {
        if (dipegang_) lain_->exec("ROLLBACK");
        dipegang_ = false;
    }

    // Until nothing the windows started is on its way any more, and what they put off to the
    // event loop (a box raised once a window stands) has run.
    static void tenangkan() {
        for (int i = 0; i < 2; ++i) {
            if (!QTest::qWaitFor(tenang, 10000)) qFatal("the windows never settled");
            if (i == 0) QTest::qWait(10);
        }
    }

    int jumlah(const QString& tabel, const QString& syarat = QString(), const QVariantList& nilai = {}) const {
        return fx->scalar(QStringLiteral("SELECT count(*) FROM %1%2")
                              .arg(tabel, syarat.isEmpty() ? QString() : QStringLiteral(" WHERE ") + syarat),
                          nilai)
            .toInt();
    }

    QString nilai(const QString& sql, const QVariantList& ikat = {}) const {
        return fx->scalar(sql, ikat).toString();
    }

    // Every table's whole content.
    QHash<QString, QStringList> semuaTabel() const {
        QHash<QString, QStringList> isi;
        QSqlQuery q(fx->db());
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
        QStringList tabel;
        while (q.next()) tabel << q.value(0).toString();
        q.finish();
        for (const QString& t : std::as_const(tabel)) isi.insert(t, Uji::isiTabel(fx->db(), t));
        return isi;
    }

    QStringList pesanDiberitahu() const {
        QStringList out;
        for (const Pesan::Catatan& c : std::as_const(fx->pesan->catatan))
            if (c.tombol == Pesan::Tombol::OK) out << c.teks;
        return out;
    }

    QString fileDibuka(const QString& akhiran) const {
        const QStringList& d = fx->shell->dibuka;
        for (qsizetype i = dibukaSejak_; i < d.size(); ++i)
            if (d[i].endsWith(akhiran, Qt::CaseInsensitive)) return QString();
        return QStringLiteral("no %1 file opened").arg(akhiran);
    }

    // --- What a row does. ---

    struct Langkah {
        std::function<void()> tekan;  // the action
        std::function<void()> lagi;   // the action again once the file is free; tekan when empty
        // What is wrong with what the window shows against what is stored; empty when it agrees.
        // It reads the database: it runs only while the file is free.
        std::function<QString()> tampil;
        // What else is wrong once the action was done while the file was held, given whether the
        // user was told.
        std::function<QString(bool diberitahu)> khusus;
        // What is wrong with what the action stored (a save): empty when stored as asked, once.
        std::function<QString()> tersimpan;
        int ya = 0;         // questions the action asks, answered Yes
        bool umum = true;   // what the window showed is judged as a whole (kept, or told)
        bool hasil = false;  // the action makes something (a file, a print, a repair): not told, it is made
    };

    // --- Frames that show the record of a typed or picked code. ---

    struct Bingkai {
        QLineEdit* kode = nullptr;
        QList<QLineEdit*> isi;  // the record's boxes, its name first
        std::function<QStringList(const QString& kode)> tersimpan;  // what they show for a code
        DaftarBergaris* tagihan = nullptr;  // the student's bills
        QLineEdit* saldo = nullptr;         // a balance ...
        QLineEdit* saldoBaru = nullptr;     // ... and the new balance worked out from it
        std::function<qint64(qint64)> hitung;  // the new balance of a balance
        QString lama, baru;  // the code shown before, and the code the action turns to
    };

    QStringList tampilBingkai(const Bingkai& b) const {
        QStringList out;
        for (const QLineEdit* e : b.isi) out << e->text();
        if (b.tagihan) out << QStringLiteral("tagihan ") + Uji::kolomDaftar(b.tagihan, 1).join(',');
        return out;
    }

    QStringList tagihanTersimpan(const QString& siswa) const {
        return {QStringLiteral("tagihan ") +
                nilai("SELECT ifnull(group_concat(Kode, ','), '') FROM (SELECT Kode FROM Tagihan WHERE SiswaKode = ? "
                      "ORDER BY ifnull(Status = 'LUNAS', 0), Kode)",
                      {siswa})};
    }

    QStringList baris(const QString& sql, const QString& kode, int kolom) const {
        QSqlQuery q(fx->db());
        q.prepare(sql);
        q.addBindValue(kode.trimmed());
        q.exec();
        QStringList out;
        const bool ada = q.next();
        for (int i = 0; i < kolom; ++i) out << (ada ? q.value(i).toString() : QString());
        return out;
    }

    Langkah langkahBingkai(const Bingkai& b, std::function<void()> tekan, std::function<void()> lagi) {
        Langkah l;
        l.umum = false;
        l.tekan = std::move(tekan);
        l.lagi = std::move(lagi);
        l.tampil = [this, b] {
            const QString kode = b.kode->text().trimmed();
            const QStringList ada = tampilBingkai(b), harap = b.tersimpan(kode);
            if (ada != harap)
                return QStringLiteral("for the code %1 the frame shows [%2], stored [%3]")
                    .arg(kode, ada.join(" | "), harap.join(" | "));
            if (b.saldoBaru && b.saldo->isVisible() && b.saldoBaru->isVisible()) {
                const qint64 harapBaru = b.hitung(Angka::bulat(b.saldo->text()));
                if (b.saldoBaru->text().isEmpty() || Angka::bulat(b.saldoBaru->text()) != harapBaru)
                    return QStringLiteral("the new balance shows \"%1\", worked out from %2: %3")
                        .arg(b.saldoBaru->text(), b.saldo->text())
                        .arg(harapBaru);
            }
            return QString();
        };
        l.khusus = [this, b](bool diberitahu) {
            const QString kode = b.kode->text().trimmed();
            const QStringList ada = tampilBingkai(b), lama = b.tersimpan(b.lama);
            QStringList salah;
            if (kode.compare(b.lama, Qt::CaseInsensitive) != 0) {
                if (ada.value(0) == lama.value(0))
                    salah << QStringLiteral("beside the code %1 the frame still shows %2's record [%3]")
                                 .arg(kode, b.lama, ada.join(" | "));
                else if (b.tagihan && ada.last() == lama.last())
                    salah << QStringLiteral("beside the code %1 the bills list still shows %2's bills (%3)")
                                 .arg(kode, b.lama, ada.last());
                if (b.saldoBaru && b.saldoBaru->isVisible() && !b.saldoBaru->text().isEmpty() &&
                    (b.saldo->text().isEmpty() || b.saldo->text() == lama.value(b.isi.indexOf(b.saldo))))
                    salah << QStringLiteral("the new balance %1 is worked out from %2")
                                 .arg(b.saldoBaru->text(), b.saldo->text().isEmpty()
                                                               ? QStringLiteral("a balance that was not read")
                                                               : b.lama + QStringLiteral("'s balance ") + b.saldo->text());
            }
            if (!diberitahu && ada != lama && ada != b.tersimpan(kode))
                salah << QStringLiteral("for the code %1 the frame shows [%2] and nothing was said")
                             .arg(kode, ada.join(" | "));
            return salah.join(QStringLiteral("; "));
        };
        return l;
    }

    Bingkai bingkaiSiswa(QDialog* in, const QString& id) {
        Bingkai b;
        b.kode = anak<QLineEdit>(in, "txtSiswaKode");
        b.lama = "S1";
        b.baru = "S12";
        b.saldo = anak<QLineEdit>(in, "TxtSiswaSaldo");
        b.saldoBaru = anak<QLineEdit>(in, "txtSiswaSaldoBaru");
        if (id == "Pembayaran") {
            b.isi = {anak<QLineEdit>(in, "txtSiswaNama"), anak<QLineEdit>(in, "TxtSiswaKelas"),
                     anak<QLineEdit>(in, "TxtSiswaAlamat"), b.saldo};
            b.tagihan = anak<DaftarBergaris>(in, "LV0");
            b.tersimpan = [this](const QString& k) {
                return baris("SELECT Nama, Kelas, ifnull(Alamat, ''), Saldo FROM Siswa WHERE Kode = ?", k, 4) +
                       tagihanTersimpan(k);
            };
            // Paid from the balance: the new balance is the balance less the (empty) list's total.
            b.hitung = [](qint64 s) { return s; };
        } else {
            b.isi = {anak<QLineEdit>(in, "txtSiswaNama"), anak<QLineEdit>(in, "TxtSiswaKelas"), b.saldo};
            b.tersimpan = [this](const QString& k) {
                return baris("SELECT Nama, Kelas, Saldo FROM Siswa WHERE Kode = ?", k, 3);
            };
            const Tabungan::Jenis& j = id == "TambahSaldo" ? Tabungan::tambahSaldo() : Tabungan::tarikSaldo();
            b.hitung = [&j](qint64 s) { return Angka::bulat(Tabungan::hitungSaldoBaru(j, QString::number(s), "100")); };
        }
        return b;
    }

    Bingkai bingkaiTagihan(QDialog* in) {
        Bingkai b;
        b.kode = anak<QLineEdit>(in, "txtTagihanKode");
        b.lama = "T1";
        b.baru = "T12";
        b.isi = {anak<QLineEdit>(in, "txtTagihanNama"), anak<QLineEdit>(in, "TxtTagihanAkunKode"),
                 anak<QLineEdit>(in, "TxtTagihanAkunNama"), anak<QLineEdit>(in, "TxtTagihanJumlah")};
        b.tersimpan = [this](const QString& k) {
            return baris("SELECT Nama, AkunKode, AkunNama, Jumlah FROM Tagihan WHERE Kode = ?", k, 4);
        };
        return b;
    }

    Bingkai bingkaiAkun(QDialog* in) {
        Bingkai b;
        b.kode = anak<QComboBox>(in, "txtAkunKode")->lineEdit();
        b.lama = "A1";
        b.baru = "A12";
        b.isi = {anak<QLineEdit>(in, "txtAkunNama")};
        b.tersimpan = [this](const QString& k) { return baris("SELECT Nama FROM Akun WHERE Kode = ?", k, 1); };
        return b;
    }

    // A code typed, key by key, while the file is free: the frame shows its record.
    static void ketik(QLineEdit* e, const QString& teks) {
        e->selectAll();
        QTest::keyClicks(e, teks);
    }

    // The input window of a typed code or picker, with the first record shown.
    QDialog* inputDenganSiswa(const QString& id) {
        QDialog* in = inputBaru(id);
        if (id == "Pembayaran") {
            // Paid from the balance: the new balance follows the student's balance.
            Uji::pilih(anak<QComboBox>(in, "txtCaraBayar"), "SALDO");
            ketik(anak<QLineEdit>(in, "txtSiswaKode"), "S1");
        } else if (id != "AkunTagihan") {
            ketik(anak<QLineEdit>(in, "txtSiswaKode"), "S1");
            ketik(anak<QLineEdit>(in, "txtNominal"), "100");
        }
        return in;
    }

    Bingkai bingkaiDari(QDialog* in, const QString& id, const QString& kendali) {
        if (id == "AkunTagihan") return bingkaiAkun(in);
        if (kendali.contains("Tagihan")) {
            ketik(anak<QLineEdit>(in, "txtTagihanKode"), "T1");
            return bingkaiTagihan(in);
        }
        return bingkaiSiswa(in, id);
    }

    // A code typed: one more key turns it to the other record's code.
    Langkah diKetik(const QString& id, const QString& kendali) {
        QDialog* in = inputDenganSiswa(id);
        Bingkai b = bingkaiDari(in, id, kendali);
        if (id == "AkunTagihan") ketik(b.kode, "A1");
        QLineEdit* e = b.kode;
        const QString baru = b.baru;
        return langkahBingkai(b, [e] { QTest::keyClick(e, Qt::Key_2); }, [e, baru] { ketik(e, baru); });
    }

    // A pick: in the search picker opened while the file is free, or from the account box's list.
    Langkah diPilih(const QString& id, const QString& kendali) {
        QDialog* in = inputDenganSiswa(id);
        Bingkai b = bingkaiDari(in, id, kendali);
        const QString baru = b.baru;
        if (id == "AkunTagihan") {
            auto* c = anak<QComboBox>(in, "txtAkunKode");
            Uji::fokus(c);
            Uji::pilih(c, "A1");
            return langkahBingkai(b, [c, baru] { Uji::pilih(c, baru); }, [c, baru] { Uji::pilih(c, baru); });
        }
        auto pilihDiPemilih = [in, kendali, baru] {
            Uji::klik(in, qPrintable(kendali));
            auto* cari = terbukaDi<Transaksi::FrmCari>(in);
            if (!cari) qFatal("no picker for %s", qPrintable(kendali));
            cari->daftar()->pilih(barisDengan(cari->daftar(), 1, baru));
            return cari;
        };
        Transaksi::FrmCari* cari = pilihDiPemilih();
        return langkahBingkai(b, [cari] { Uji::klik(cari, "CmdPilih"); },
                              [pilihDiPemilih] { Uji::klik(pilihDiPemilih(), "CmdPilih"); });
    }

    // A search picker opened: every student, or the shown student's unpaid bills.
    Langkah diPemilih(const QString& id, const QString& kendali) {
        QDialog* in = inputDenganSiswa(id);
        const bool tagihan = kendali.contains("Tagihan");
        Langkah l;
        l.tekan = [in, kendali] { Uji::klik(in, qPrintable(kendali)); };
        l.tampil = [this, in, tagihan] {
            auto* cari = terbukaDi<Transaksi::FrmCari>(in);
            if (!cari) return QStringLiteral("no picker open");
            const QString tabel = tagihan ? QStringLiteral("Tagihan") : QStringLiteral("Siswa");
            if (cari->windowTitle() != tabel) return QStringLiteral("the picker shows ") + cari->windowTitle();
            return isiDaftar(cari->daftar(), tagihan ? jumlah("Tagihan", "SiswaKode = 'S1' AND Status <> 'LUNAS'")
                                                     : jumlah("Siswa"));
        };
        return l;
    }

    // A box whose values are read as it is entered, entered once while the file is free.
    Langkah diFokus(const QString& id, const QString& kendali) {
        QDialog* in = inputBaru(id);
        auto* c = anak<QComboBox>(in, qPrintable(kendali));
        Uji::fokus(c);
        QLineEdit* akunNama = nullptr;
        if (id == "AkunTagihan" && kendali == "txtAkunKode") {
            c->setEditText("A1");
            akunNama = anak<QLineEdit>(in, "txtAkunNama");
        }
        QString tabel;
        for (const KotakTabel& k : kKotakTabel)
            if (id == k.id && kendali == QStringLiteral("txt") + k.kolom) tabel = k.tabel;
        Langkah l;
        l.tekan = [c] { Uji::fokus(c); };
        l.tampil = [this, c, tabel, akunNama] {
            const QString salah = isiItem(c, Kategori::pilihan(fx->db(), tabel));
            if (!salah.isEmpty() || !akunNama) return salah;
            return isiTeks(akunNama->text(), nilai("SELECT Nama FROM Akun WHERE Kode = 'A1'"));
        };
        return l;
    }

    // A lookup list opened from its button.
    Langkah diLookup(const QString& id, const QString& kendali) {
        QDialog* in = inputBaru(id);
        const QString tabel = QString(id == "AkunTagihan" ? "AkunTagihan" : id) + kendali.mid(3);
        Langkah l;
        l.tekan = [in, kendali] { Uji::klik(in, qPrintable(kendali)); };
        l.tampil = [this, in, tabel] { return salahKategori(in, tabel); };
        return l;
    }

    QString salahKategori(QWidget* in, const QString& tabel) const {
        auto* k = terbukaDi<FrmKategori>(in);
        if (!k) return QStringLiteral("no lookup list open");
        if (k->windowTitle() != tabel) return QStringLiteral("the lookup list shows ") + k->windowTitle();
        QStringList tersimpan;
        for (const Kategori::Nilai& n : Kategori::isi(fx->db(), tabel)) tersimpan << n.teks();
        const QStringList ada = Uji::kolomDaftar(lvDari(k), 1);
        return ada == tersimpan ? QString()
                                : QStringLiteral("the lookup list shows [%1], stored [%2]")
                                      .arg(ada.join('|'), tersimpan.join('|'));
    }

    // --- The list windows' buttons. ---

    QString salahDaftar(QWidget* daftar, const QString& tabel) const {
        return isiDaftar(lvDari(daftar), jumlah(tabel));
    }

    Langkah diDaftar(const QString& id, const QString& kendali) {
        QWidget* daftar = daftarSemua(id);
        DaftarBergaris* lv = lvDari(daftar);
        const bool master = kMaster.contains(id);
        QString kunci;
        for (const auto& [d, k] : kDaftar)
            if (id == d) kunci = k;
        Langkah l;
        l.tekan = [daftar, kendali] { Uji::klik(daftar, qPrintable(kendali)); };
        l.tampil = [this, daftar, id] { return salahDaftar(daftar, id); };
        if (kendali == "CmdHapus") {
            // A bill a payment names stays (the sample payment's bill box holds T1): T2 goes.
            const int baris = id == "Tagihan" ? lv->cariBaris(1, QStringLiteral("T2")) : 0;
            const QString kunciHapus = lv->teks(baris, 1);
            l.ya = 1;
            l.tekan = [daftar, lv, baris] {
                lv->pilih(baris);
                Uji::klik(daftar, "CmdHapus");
            };
            l.tersimpan = [this, id, kunciHapus, master] {
                const int n = jumlah(id, QStringLiteral("%1 = ?").arg(master ? "Kode" : id == "Tagihan" ? "Kode" : "Faktur"),
                                     {kunciHapus});
                return n == 0 ? QString() : QStringLiteral("%1 is still stored").arg(kunciHapus);
            };
        } else if (kendali == "CmdRubah") {
            l.tekan = [daftar, lv] {
                lv->pilih(0);
                Uji::klik(daftar, "CmdRubah");
            };
            const QString kunciUbah = lv->teks(0, 1);
            l.tampil = [daftar, kunciUbah] {
                QDialog* in = inputDari(daftar);
                if (!in || !in->isVisible()) return QStringLiteral("no input window open");
                for (const QLineEdit* e : in->findChildren<QLineEdit*>())
                    if (e->text() == kunciUbah) return QString();
                return QStringLiteral("the input window does not show ") + kunciUbah;
            };
        } else if (kendali == "CmdTambah") {
            l.lagi = [daftar] {
                tutupInput(daftar);
                Uji::klik(daftar, "CmdTambah");
            };
            const QString nomor = kKotakNomor.value(id);
            l.tampil = [daftar, nomor] {
                QDialog* in = inputDari(daftar);
                if (!in || !in->isVisible()) return QStringLiteral("no input window open");
                if (!nomor.isEmpty() && anak<QLineEdit>(in, qPrintable(nomor))->text().isEmpty())
                    return QStringLiteral("the new entry has no number");
                return QString();
            };
        } else if (kendali.startsWith("CmdEksport")) {
            l.hasil = true;
            const QString akhiran = kendali == "CmdEksportHTML" ? QStringLiteral(".htm") : QStringLiteral(".xlsx");
            l.tampil = [this, akhiran] { return fileDibuka(akhiran); };
        } else if (kendali == "TxtCari") {
            auto* cari = anak<QLineEdit>(daftar, "TxtCari");
            l.tekan = [cari, kunci] {
                cari->setText(kunci);
                QTest::keyClick(cari, Qt::Key_Return);
            };
            l.tampil = [lv, kunci] {
                if (lv->sedangMuat() || barisDengan(lv, 1, kunci) < 0)
                    return QStringLiteral("the search for %1 shows %2 rows without it").arg(kunci).arg(lv->jumlahBaris());
                return QString();
            };
        } else if (kendali == "filter") {
            QComboBox* c = daftar->findChild<QComboBox*>();
            const QString kolom = c->objectName().mid(3);
            Uji::fokus(c);
            l.tekan = [c] { Uji::fokus(c); };
            l.tampil = [this, c, kolom, id] {
                const QStringList item =
                    QStringList{QStringLiteral("SEMUA")} +
                    nilai(QStringLiteral("SELECT group_concat(%1, '|') FROM (SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT "
                                         "NULL)")
                              .arg(kolom, id))
                        .split('|');
                return isiItem(c, item);
            };
        } else if (kendali == "OpsiFilterTanggal") {
            auto* opsi = anak<QCheckBox>(daftar, "OpsiFilterTanggal");
            l.tekan = [opsi] { opsi->click(); };
        } else if (kendali == "CmdImport") {
            l.tampil = [daftar] {
                QWidget* w = FrmUtama::instance()->anak(daftar->objectName() + QStringLiteral("Import"));
                return w && w->isVisible() ? QString() : QStringLiteral("no import window open");
            };
        } else if (kendali == "CmdSinkronisasiTagihan") {
            l.hasil = true;
            l.tampil = [this] {
                for (const QString& p : pesanDiberitahu())
                    if (p.startsWith(QStringLiteral("Tagihan baru:"))) return QString();
                return QStringLiteral("no bill run told: ") + pesanDiberitahu().join(" | ");
            };
        }
        return l;
    }

    // --- The settings window. ---

    FfPengaturan* pengaturan(const QString& keadaan) {
        if (keadaan != "tanpa pengguna") fx->tambahUser("Budi", "rahasia", "1", "U2");
        auto* p = qobject_cast<FfPengaturan*>(Uji::bukaModul("pengaturan"));
        if (!p) qFatal("no settings window");
        return p;
    }

    Langkah diPengaturan(const QString& kendali, const QString& keadaan) {
        FfPengaturan* p = pengaturan(keadaan);
        DaftarBergaris* lv = lvDari(p);
        Langkah l;
        l.tekan = [p, lv, kendali] {
            lv->pilih(barisDengan(lv, 2, "Budi"));
            Uji::klik(p, qPrintable(kendali));
        };
        if (kendali == "CmdRepairTable") {
            l.hasil = true;
            l.khusus = [](bool diberitahu) {
                return diberitahu ? QString() : QStringLiteral("the tables could not be checked, and nothing was said");
            };
            l.tampil = [this] {
                for (const QString& m : pesanDiberitahu())
                    if (m.contains("tidak dapat diperbaiki")) return QStringLiteral("repair refused: ") + m;
                return QString();
            };
        } else if (kendali == "CmdUserTambah" || kendali == "CmdUserUbah") {
            const QString nama = kendali == "CmdUserUbah" ? QStringLiteral("Budi") : QString();
            l.lagi = [l] {
                if (auto* u = terbuka<AaUserInput>()) u->close();
                l.tekan();
            };
            l.tampil = [nama] {
                auto* u = terbuka<AaUserInput>();
                return u ? isiTeks(anak<QLineEdit>(u, "TxtNama")->text(), nama) : QStringLiteral("no user editor open");
            };
        } else if (kendali == "CmdUserHapus") {
            l.ya = 2;
            l.tersimpan = [this] {
                return jumlah("MasterUser", "Nama = 'Budi'") == 0 ? QString() : QStringLiteral("Budi is still stored");
            };
            l.tampil = [this, lv] {
                QStringList tersimpan;
                QSqlQuery q(fx->db());
                q.exec("SELECT Nama FROM MasterUser ORDER BY rowid");
                while (q.next()) tersimpan << q.value(0).toString();
                const QStringList ada = Uji::kolomDaftar(lv, 2);
                return ada == tersimpan ? QString()
                                        : QStringLiteral("the users list shows [%1], stored [%2]")
                                              .arg(ada.join('|'), tersimpan.join('|'));
            };
        }
        return l;
    }

    // The report header changed in its window, opened while the file is free, and saved.
    Langkah diHeader(const QString& keadaan) {
        FfPengaturan* p = pengaturan(keadaan);
        Uji::klik(p, "CmdHeaderUbah");
        auto* h = terbuka<FfPengaturanHeader>();
        if (!h) qFatal("no header window");
        anak<QLineEdit>(h, "TxtHeader01")->setText(kHeaderBaru);
        Langkah l;
        l.tekan = [h] { Uji::klik(h, "CmdSimpanEdit"); };
        l.tersimpan = [this] {
            const QString n = nilai("SELECT Nilai01 FROM Pengaturan WHERE Kode = 'Header'");
            if (jumlah("Pengaturan", "Kode = 'Header'") != 1 || n != kHeaderBaru)
                return QStringLiteral("the header stored is \"%1\" in %2 rows")
                    .arg(n)
                    .arg(jumlah("Pengaturan", "Kode = 'Header'"));
            return QString();
        };
        l.tampil = [this, p] {
            const QString n = nilai("SELECT Nilai01 FROM Pengaturan WHERE Kode = 'Header'");
            if (App::state().Header01 != n)
                return QStringLiteral("the program prints with the header \"%1\", stored \"%2\"")
                    .arg(App::state().Header01, n);
            return isiTeks(anak<QLabel>(p, "TxtHeader01")->text(), n);
        };
        return l;
    }

    // A whole table emptied from its button in the deletion window, opened while the file is free.
    Langkah diHapusSeluruh(const QString& tabel, const QString& kendali, const QString& keadaan) {
        FfPengaturan* p = pengaturan(keadaan);
        Uji::klik(p, "CmdHapusData");
        auto* h = terbuka<FfDbHapus>();
        if (!h || !h->HitungJumlah()) qFatal("no counts in the deletion window");
        Langkah l;
        l.ya = 1;
        l.tekan = [h, kendali] { Uji::klik(h, qPrintable(kendali)); };
        l.tersimpan = [this, tabel] {
            const int n = jumlah(tabel);
            return n == 0 ? QString() : QStringLiteral("%1 rows of %2 still stored").arg(n).arg(tabel);
        };
        l.tampil = [this, h, tabel, kendali] {
            return isiTeks(anak<QPushButton>(h, qPrintable(kendali))->text(),
                           HapusMassal::captionHitung(tabel, jumlah(tabel)));
        };
        return l;
    }

    // A lookup list of each input family, opened while the file is free: "+" with a value typed,
    // "-" on its first value.
    Langkah diKategori(const QString& id, const QString& kendali) {
        QDialog* in = inputBaru(id);
        const QString tombol = id == "Tagihan" ? QStringLiteral("CmdKategori") : QStringLiteral("CmdJumlah");
        const QString tabel = id + tombol.mid(3);
        Uji::klik(in, qPrintable(tombol));
        FrmKategori* k = terbukaDi<FrmKategori>(in);
        if (!k) qFatal("no lookup list %s", qPrintable(tabel));
        Langkah l;
        l.tampil = [this, in, tabel] { return salahKategori(in, tabel); };
        if (kendali == "CmdTambah") {
            auto* txt = anak<QLineEdit>(k, "TxtKode");
            txt->setText(kNilaiBaru);
            l.tekan = [k] { Uji::klik(k, "CmdTambah"); };
            l.lagi = [k, txt] {
                if (txt->text().isEmpty()) txt->setText(kNilaiBaru);
                Uji::klik(k, "CmdTambah");
            };
            l.tersimpan = [this, tabel] {
                const int n = jumlah(tabel, "Kode = ?", {kNilaiBaru});
                return n == 1 ? QString() : QStringLiteral("%1 stored %2 times").arg(kNilaiBaru).arg(n);
            };
        } else {
            const QString hapus = lvDari(k)->teks(0, 1);
            l.ya = 1;
            l.tekan = [k] {
                lvDari(k)->pilih(0);
                Uji::klik(k, "CmdHapus");
            };
            l.tersimpan = [this, tabel, hapus] {
                return jumlah(tabel, "Kode = ?", {hapus}) == 0 ? QString() : hapus + QStringLiteral(" is still stored");
            };
        }
        return l;
    }

    // The receipt and the HTML entry print of an entry opened for a change and stored again while
    // the file is free.
    Langkah diCetak(const QString& id, const QString& kendali) {
        QWidget* daftar = daftarSemua(id);
        lvDari(daftar)->pilih(0);
        Uji::klik(daftar, "CmdRubah");
        QDialog* in = inputDari(daftar);
        if (!in) qFatal("%s not opened for a change", qPrintable(id));
        Uji::klik(in, "CmdSimpanEdit");
        if (!anak<QPushButton>(in, qPrintable(kendali))->isEnabled())
            qFatal("%s not stored again: %s", qPrintable(id), qPrintable(fx->pesan->teks().join(" | ")));
        Langkah l;
        l.hasil = true;
        l.tekan = [in, kendali] { Uji::klik(in, qPrintable(kendali)); };
        if (kendali == "CmdCetak")
            l.tampil = [this] {
                return fx->cetak->dokumen.size() > dicetakSejak_ ? QString() : QStringLiteral("no receipt printed");
            };
        else
            l.tampil = [this] { return fileDibuka(QStringLiteral(".htm")); };
        return l;
    }

    // A save while the file is free: a master entry, a transaction entry, a payment, a user.
    Langkah diSimpan(const QString& id) {
        Langkah l;
        if (id == "MasterUser") {
            FfPengaturan* p = pengaturan("tanpa pengguna");
            Uji::klik(p, "CmdUserTambah");
            auto* u = terbuka<AaUserInput>();
            if (!u) qFatal("no user editor");
            anak<QLineEdit>(u, "TxtNama")->setText("Citra");
            anak<QLineEdit>(u, "TxtPassword")->setText("rahasia");
            l.tekan = [u] { Uji::klik(u, "CmdSimpan"); };
            l.tersimpan = [this] {
                const int n = jumlah("MasterUser", "Nama = 'Citra'");
                return n == 1 ? QString() : QStringLiteral("Citra stored %1 times").arg(n);
            };
            l.tampil = [this, p] {
                return barisDengan(lvDari(p), 2, "Citra") >= 0
                           ? QString()
                           : QStringLiteral("the users list shows [%1] without Citra")
                                 .arg(Uji::kolomDaftar(lvDari(p), 2).join('|'));
            };
            return l;
        }
        QWidget* daftar = daftarSemua(id);
        Uji::klik(daftar, "CmdTambah");
        QDialog* in = inputDari(daftar);
        if (!in) qFatal("no input window for %s", qPrintable(id));
        l.tekan = [in] { Uji::klik(in, "CmdSimpan"); };
        const int sebelum = jumlah(id);
        l.tersimpan = [this, id, sebelum] {
            const int n = jumlah(id) - sebelum;
            return n == 1 ? QString() : QStringLiteral("%1 entries stored in %2").arg(n).arg(id);
        };
        l.tampil = [this, daftar, id] { return salahDaftar(daftar, id); };
        if (id == "Kelas") {
            anak<QLineEdit>(in, "TxtKode")->setText("X-B");
            anak<QLineEdit>(in, "TxtNama")->setText("Sepuluh B");
        } else if (id == "TambahSaldo") {
            ketik(anak<QLineEdit>(in, "txtSiswaKode"), "S1");
            ketik(anak<QLineEdit>(in, "txtNominal"), "100");
        } else {
            ketik(anak<QLineEdit>(in, "txtSiswaKode"), "S1");
            ketik(anak<QLineEdit>(in, "txtTagihanKode"), "T1");
            Uji::klik(in, "CmdTagihanInsert");
            ketik(anak<QLineEdit>(in, "txtBayar"), "1000");
            auto* lv0 = anak<DaftarBergaris>(in, "LV0");
            // The student's bills as stored, the one just paid among them, and the payments list.
            l.tampil = [this, daftar, id, lv0] {
                const QString ada = QStringLiteral("tagihan ") + Uji::kolomDaftar(lv0, 1).join(',');
                const QString harap = tagihanTersimpan("S1").first();
                if (ada != harap) return QStringLiteral("the student's bills show [%1], stored [%2]").arg(ada, harap);
                return salahDaftar(daftar, id);
            };
        }
        return l;
    }

    Langkah langkah(const QString& jenis, const QString& id, const QString& kendali, const QString& keadaan) {
        if (jenis == "ketik") return diKetik(id, kendali);
        if (jenis == "pilih") return diPilih(id, kendali);
        if (jenis == "pemilih") return diPemilih(id, kendali);
        if (jenis == "fokus") return diFokus(id, kendali);
        if (jenis == "lookup") return diLookup(id, kendali);
        if (jenis == "daftar") return diDaftar(id, kendali);
        if (jenis == "pengaturan") return diPengaturan(kendali, keadaan);
        if (jenis == "header") return diHeader(keadaan);
        if (jenis == "hapus seluruh") return diHapusSeluruh(id, kendali, keadaan);
        if (jenis == "kategori") return diKategori(id, kendali);
        if (jenis == "cetak") return diCetak(id, kendali);
        return diSimpan(id);
    }

    // Runs a step of the row: messages and answers of their own, and a moment to settle.
    void jalankan(const Langkah& l, const std::function<void()>& f) {
        fx->pesan->catatan.clear();
        fx->pesan->naskah.clear();
        for (int i = 0; i < l.ya; ++i) fx->pesan->jawab(Pesan::Jawaban::Yes);
        dibukaSejak_ = fx->shell->dibuka.size();
        dicetakSejak_ = fx->cetak->dokumen.size();
        f();
        tenangkan();
        fx->pesan->naskah.clear();
    }

    // What is wrong once the action was done while the file was held (the file free again).
    QStringList salahDipegang(const Langkah& l, const QStringList& pesan, const QStringList& sebelum,
                              const QStringList& sesudah) {
        QStringList salah;
        const bool diberitahu = !pesan.isEmpty();
        if (diberitahu) {
            if (const QString s = salahPesan(pesan.first()); !s.isEmpty()) salah << QStringLiteral("the message is ") + s;
        } else if (l.hasil) {
            if (const QString t = l.tampil(); !t.isEmpty()) salah << QStringLiteral("nothing said, and ") + t;
        } else if (l.umum && sebelum != sesudah) {
            if (const QString t = l.tampil(); !t.isEmpty())
                salah << QStringLiteral("the window changed with nothing said (%1), and %2").arg(beda(sebelum, sesudah), t);
        }
        if (l.khusus)
            if (const QString k = l.khusus(diberitahu); !k.isEmpty()) salah << k;
        return salah;
    }

    // What is wrong once a save was stored and its window could not read again (the file free
    // again): shown at once, or told once and shown on its own.
    QStringList salahSetelahSimpan(const Langkah& l, const QStringList& pesan) {
        QStringList salah;
        if (l.tersimpan)
            if (const QString t = l.tersimpan(); !t.isEmpty()) salah << t;
        const QString tampil = l.tampil();
        if (tampil.isEmpty()) return salah;
        if (pesan.isEmpty()) {
            salah << QStringLiteral("after the save, nothing said: ") + tampil;
            return salah;
        }
        if (const QString s = salahPesan(pesan.first()); !s.isEmpty())
            salah << QStringLiteral("after the save (%1), the message is %2").arg(tampil, s);
        // Read again on its own: the windows try every two seconds.
        const qsizetype diberitahu = fx->pesan->catatan.size();
        if (!QTest::qWaitFor([&] { return l.tampil().isEmpty(); }, 3500))
            salah << QStringLiteral("told, but not shown on its own once the file is free: ") + l.tampil();
        if (fx->pesan->catatan.size() > diberitahu)
            salah << QStringLiteral("told again once the file is free: ") + fx->pesan->terakhir();
        return salah;
    }

private slots:
    void aksi_data() {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kendali");  // the box or button of the action
        QTest::addColumn<QString>("keadaan");  // see masuk()
        QTest::addColumn<bool>("setelahSimpan");
        auto baris = [](const QString& jenis, const QString& id, const QString& kendali,
                        const QString& keadaan = QStringLiteral("tanpa pengguna"), bool setelahSimpan = false) {
            QString nama = jenis;
            for (const QString& s : {id, kendali})
                if (!s.isEmpty()) nama += QLatin1Char(' ') + s;
            if (keadaan != "tanpa pengguna") nama += QStringLiteral(", ") + keadaan;
            if (setelahSimpan) nama += QStringLiteral(", setelah simpan");
            QTest::newRow(qPrintable(nama)) << jenis << id << kendali << keadaan << setelahSimpan;
        };
        // Input windows: codes typed and picked, pickers, boxes read as they are entered, lookup lists.
        for (const char* id : {"Pembayaran", "TambahSaldo", "TarikSaldo"}) {
            baris("ketik", id, "txtSiswaKode");
            baris("pilih", id, "CmdSiswaCari");
        }
        baris("ketik", "Pembayaran", "txtTagihanKode");
        baris("pilih", "Pembayaran", "CmdTagihanCari");
        baris("ketik", "AkunTagihan", "txtAkunKode");
        baris("pilih", "AkunTagihan", "txtAkunKode");
        for (const Kendali& k : kPemilih) baris("pemilih", k.id, k.nama);
        for (const KotakTabel& k : kKotakTabel) {
            baris("fokus", k.id, QStringLiteral("txt") + k.kolom);
            if (k.lookup) baris("lookup", k.id, QStringLiteral("Cmd") + k.kolom);
        }
        // Every button of the list windows of both families.
        for (const auto& [id, kunci] : kDaftar) {
            const bool master = kMaster.contains(id);
            QStringList tombol = {"CmdRefresh", "CmdHapus", "CmdRubah", "CmdTambah", "CmdEksportHTML", "TxtCari"};
            tombol << (master ? QStringList{"CmdEksport", "CmdImport"}
                              : QStringList{"CmdEksportAll", "CmdEksportLV1", "OpsiFilterTanggal"});
            if (QString(id) != "Kelas") tombol << "filter";
            if (QString(id) == "Tagihan") tombol << "CmdSinkronisasiTagihan";
            for (const QString& t : std::as_const(tombol)) baris("daftar", id, t);
        }
        // Rights read first: one list of each family, and the bills list's own steps.
        for (const char* id : {"Siswa", "TambahSaldo"})
            for (const char* t : {"CmdRefresh", "CmdHapus", "CmdRubah", "CmdTambah"}) baris("daftar", id, t, "pengguna");
        baris("daftar", "Tagihan", "CmdRefresh", "pengguna");
        baris("daftar", "Tagihan", "CmdSinkronisasiTagihan", "pengguna");
        // The settings window.
        for (const char* keadaan : {"pengguna", "tanpa pengguna"}) {
            baris("pengaturan", "", "CmdRepairTable", keadaan);
            baris("pengaturan", "", "CmdUserTambah", keadaan);
            baris("header", "", "CmdSimpanEdit", keadaan);
            for (const HapusMassal::Tombol& t : HapusMassal::tombol())
                baris("hapus seluruh", QLatin1String(t.tabel), QLatin1String(t.nama), keadaan);
        }
        baris("pengaturan", "", "CmdUserTambah", "tanpa login");
        for (const char* keadaan : {"pengguna", "tanpa login"}) {
            baris("pengaturan", "", "CmdUserUbah", keadaan);
            baris("pengaturan", "", "CmdUserHapus", keadaan);
        }
        // The lookup lists' "+" and "-" in both families.
        for (const char* id : {"Tagihan", "AkunTagihan"})
            for (const char* t : {"CmdTambah", "CmdHapus"}) baris("kategori", id, t);
        // The entry prints.
        for (const auto& [id, kunci] : kDaftar)
            if (!kMaster.contains(id))
                for (const char* t : {"CmdCetak", "CmdCetakHTML"}) baris("cetak", id, t);
        // The reads after each kind of save.
        for (const char* id : {"Kelas", "TambahSaldo", "Pembayaran", "MasterUser"})
            baris("simpan", id, "", "tanpa pengguna", true);
        baris("header", "", "CmdSimpanEdit", "tanpa pengguna", true);
        baris("hapus seluruh", "Kelas", "CmdKelas", "tanpa pengguna", true);
        for (const char* id : {"Tagihan", "AkunTagihan"})
            for (const char* t : {"CmdTambah", "CmdHapus"}) baris("kategori", id, t, "tanpa pengguna", true);
    }

    void aksi() {
        QFETCH(QString, jenis);
        QFETCH(QString, id);
        QFETCH(QString, kendali);
        QFETCH(QString, keadaan);
        QFETCH(bool, setelahSimpan);
        masuk(*fx, keadaan);
        const Langkah l = langkah(jenis, id, kendali, keadaan);
        tenangkan();
        const QStringList sebelum = lihatSemua();
        const QHash<QString, QStringList> isiSebelum = semuaTabel();

        // Another copy holds the file past the program's (short) busy time: from now on, or from
        // the moment the save has been committed.
        Uji::waktuTunggu(20);
        lain_ = std::make_unique<KoneksiLain>(fx->dbPath);
        hitungTunggu();
        std::unique_ptr<AmbilSetelahSimpan> ambil;
        if (setelahSimpan)
            ambil = std::make_unique<AmbilSetelahSimpan>(fx->db(), [this] { pegang(); });
        else
            pegang();
        mulaiHitung();
        jalankan(l, l.tekan);
        ambil.reset();
        const int tunggu = jumlahTunggu();
        const QString rincian = rincianTunggu();
        const QStringList pesan = pesanDiberitahu();
        const QStringList sesudah = lihatSemua();
        const bool diambil = dipegang_;
        lepas();

        QStringList salah;
        if (!diambil) salah << QStringLiteral("the save was never committed: ") + pesan.join(" | ");
        if (tunggu > 1) salah << QStringLiteral("waited %1 busy times (%2)").arg(tunggu).arg(rincian);
        if (pesan.size() > 1) salah << QStringLiteral("told %1 times: %2").arg(pesan.size()).arg(pesan.join(" | "));
        if (setelahSimpan) {
            salah << salahSetelahSimpan(l, pesan);
        } else {
            const QHash<QString, QStringList> isiSesudah = semuaTabel();
            for (auto i = isiSebelum.cbegin(); i != isiSebelum.cend(); ++i)
                if (isiSesudah.value(i.key()) != i.value())
                    salah << QStringLiteral("%1 changed while the file was held: %2")
                                 .arg(i.key(), beda(i.value(), isiSesudah.value(i.key())));
            salah << salahDipegang(l, pesan, sebelum, sesudah);

            // Once the other copy has let go, the same action works.
            jalankan(l, l.lagi ? l.lagi : l.tekan);
            for (const QString& p : pesanDiberitahu())
                if (p.contains(kSebab)) salah << QStringLiteral("refused again once the file is free: ") + p;
            if (l.tersimpan)
                if (const QString t = l.tersimpan(); !t.isEmpty()) salah << QStringLiteral("done again: ") + t;
            if (const QString t = l.tampil ? l.tampil() : QString(); !t.isEmpty())
                salah << QStringLiteral("done again: ") + t;
        }
        // One line for each fault, the messages quoted on it.
        for (QString& s : salah) s.replace(QStringLiteral("\n\n"), QStringLiteral(" / ")).replace('\n', QStringLiteral(" / "));
        QVERIFY2(salah.isEmpty(), qPrintable(QStringLiteral("\n   ") + salah.join(QStringLiteral("\n   "))));
    }
};

QTEST_MAIN(TstAksiSaatDipegang)
#include "tst_aksi_saat_dipegang.moc"
