/*
 * Shared helpers for the tests that run windows while another copy holds the file. They provide
 * sample entries, login states, opening filled lists and input windows, waiting for quiet, and
 * judging what is shown. isiContoh stores the module rows in one unit of work and then one value
 * in each lookup list. daftarTerisi and inputBaru wait for a list to fill, so they belong before
 * the file is held. tenang returns a flag, while salahPesan and the isi helpers return an empty
 * string when all is well and a description of the difference otherwise.
 */
#include "testsupport/SaatDipegang.h"

#include "core/AppState.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "lists/DaftarPengisi.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "testsupport/Gui.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/Kategori.h"

#include <QComboBox>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace Uji::Dipegang {

void isiContoh(const Fixture& fx) {
    // Today's date in stored form, so each sample entry is dated today.
    const QString hariIni = Waktu::simpan(QDate::currentDate());
    // The unit is opened on the fixture's database before the inserts; the commit below stores
    // them, and a refused commit ends the run.
    Db::UnitKerja tx(fx.db());
    fx.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('X-A', 'Sepuluh A')");
    fx.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S1', 'Ani', 'X-A', '5000')");
    fx.exec("INSERT INTO Akun (Kode, Nama, Kategori) VALUES ('A1', 'SPP', 'KAS MASUK')");
    fx.exec("INSERT INTO AkunTagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Jumlah, Kategori, TahunAjaran) "
            "VALUES ('AT1', 'Spp X-A', 'X-A', 'A1', 'SPP', '1000', 'PERBULAN', '2024/2025')");
    fx.exec("INSERT INTO Tagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, Jumlah, "
            "Status, TahunAjaran, Tanggal, TglJT) VALUES ('T1', 'SPP Juli', 'X-A', 'A1', 'SPP', 'PERBULAN', 'S1', "
            "'Ani', '1000', 'BELUM LUNAS', '2024/2025', ?, ?)",
            {hariIni, hariIni});
    fx.exec("INSERT INTO Pembayaran (Faktur, Tanggal, SiswaKode, CaraBayar, TotalTagihan) "
            "VALUES ('PEM-1', ?, 'S1', 'TUNAI', '1000')",
            {hariIni});
    fx.exec("INSERT INTO TambahSaldo (Faktur, Tanggal, SiswaKode, Nominal) VALUES ('TAB-1', ?, 'S1', '1000')",
            {hariIni});
    fx.exec("INSERT INTO TarikSaldo (Faktur, Tanggal, SiswaKode, Nominal) VALUES ('TRK-1', ?, 'S1', '500')", {hariIni});
    fx.exec("INSERT INTO Jurnal (Faktur, Tanggal, Keterangan, Nominal, SiswaKode, SiswaNama, Operator) "
            "VALUES ('JUR-1', ?, 'Bayar', '1000', 'S1', 'Ani', 'admin')",
            {hariIni});
    fx.exec("INSERT INTO CashFlow (Faktur, Tanggal, Keterangan, KasMasuk, KasKeluar, PihakKode, PihakNama, "
            "Kategori, Operator) VALUES ('CAS-1', ?, 'Bayar', '1000', '0', 'S1', 'Ani', 'SPP', 'admin')",
            {hariIni});
    fx.exec("INSERT INTO Pengaturan (Jenis, Nilai01) VALUES ('TitleBar', ?)", {kJudul});
    fx.exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('Header', ?)", {kHeader});
    if (!tx.commit()) qFatal("sample entries not stored");
    // The classes and accounts are above.
    QSet<QString> lookup;
    for (const KotakTabel& k : kKotakTabel) lookup << QLatin1String(k.tabel);
    lookup -= {QStringLiteral("Kelas"), QStringLiteral("Akun")};
    for (const QString& tabel : std::as_const(lookup))
        if (!Kategori::pastikan(fx.db(), tabel) || !Kategori::tambah(fx.db(), tabel, QStringLiteral("Isi ") + tabel))
            qFatal("lookup list %s not stored", qPrintable(tabel));
}

void masuk(const Fixture& fx, const QString& keadaan) {
    App::State& s = App::state();
    // Every keadaan except "tanpa pengguna" adds Ani, but only "pengguna" logs in. "tanpa login",
    // or any other string, leaves tanpaLogin true with an empty KodeLogin and UserLogin.
    if (keadaan != "tanpa pengguna") fx.tambahUser("Ani", "rahasia", "1", "U1");
    s.tanpaLogin = keadaan != "pengguna";
    s.KodeLogin = s.tanpaLogin ? QString() : QStringLiteral("U1");
    s.UserLogin = s.tanpaLogin ? QString() : QStringLiteral("Ani");
}

QWidget* daftarTerisi(const QString& id) {
    QWidget* w = Uji::bukaModul(id);
    auto* lv = w->findChild<DaftarBergaris*>("LV1");
    // Waits up to ten seconds for at least one row with no load under way; failing that ends the
    // run.
    if (!QTest::qWaitFor([lv] { return lv->jumlahBaris() > 0 && !lv->sedangMuat(); }, 10000))
        qFatal("list %s never filled", qPrintable(id));
    return w;
}

QDialog* inputDari(QWidget* daftar) {
    // Only JendelaDaftar and FrmMasterList hand out an input window; any other window gives null,
    // which inputBaru turns into a fatal error.
    if (auto* t = qobject_cast<Transaksi::JendelaDaftar*>(daftar)) return t->input();
    if (auto* m = qobject_cast<FrmMasterList*>(daftar)) return m->input();
    return nullptr;
}

QDialog* inputBaru(const QString& id) {
    QWidget* daftar = daftarTerisi(id);
    Uji::klik(daftar, "CmdTambah");
    QDialog* in = inputDari(daftar);
    if (!in) qFatal("no input window for %s", qPrintable(id));
    return in;
}

bool tenang() {
    // The wait cursor stands while an export or a bill run is under way, too.
    if (QApplication::overrideCursor() || Db::sedangMenunggu()) return false;
    // Every top-level window is searched; a loading list, a busy filter, or an active TimerLoad or
    // TimerHitung timer anywhere means not yet quiet.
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

QString salahPesan(const QString& p) {
    // The checks run in order and the first failure is reported. For example, "database is locked"
    // lacks kSebab, so it is reported as missing the cause even though it also starts in English.
    if (!p.contains(kSebab)) return QStringLiteral("without the cause \"%1\": %2").arg(kSebab, p);
    if (p.contains("tidak berhak") || p.contains("tidak mempunyai hak"))
        return QStringLiteral("tells of a missing right: ") + p;
    for (const QString& awal : kAwalInggris)
        if (p.startsWith(awal)) return QStringLiteral("starts in English: ") + p;
    return QString();
}

QString isiDaftar(const DaftarBergaris* lv, int baris) {
    if (!lv) return QStringLiteral("no list");
    // A list still loading counts as wrong even when its row count already matches.
    if (lv->sedangMuat() || lv->jumlahBaris() != baris)
        return QStringLiteral("list shows %1 rows of %2").arg(lv->jumlahBaris()).arg(baris);
    return QString();
}

QString isiItem(const QComboBox* c, const QStringList& item) {
    const QStringList ada = Uji::item(c);
    // Order and count both matter: offered [A|B] against stored [B|A] is reported.
    return ada == item ? QString() : QStringLiteral("box offers [%1], stored [%2]").arg(ada.join('|'), item.join('|'));
}

QString isiTeks(const QString& ada, const QString& tersimpan) {
    return ada == tersimpan ? QString() : QStringLiteral("shows \"%1\", stored \"%2\"").arg(ada, tersimpan);
}

}  // namespace Uji::Dipegang
