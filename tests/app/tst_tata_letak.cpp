// Every window of fixed size holds what it shows under any font the machine gives for the ones it
// asks for: at least its design's size, no control outside the window or its frame, none over
// another, no text cut. ctest runs this program once under the machine's own fonts and once under
// each font set of testsupport/Huruf.h (DejaVu, Noto, Liberation), each set checked to be the one
// the controls are drawn in.
#include "admin/AaUserInput.h"
#include "admin/FfDbHapus.h"
#include "admin/FfPengaturan.h"
#include "admin/FfPengaturanHeader.h"
#include "billing/DaftarTagihan.h"
#include "billing/InputTagihan.h"
#include "billing/PembayaranDaftar.h"
#include "billing/PembayaranInput.h"
#include "core/AppState.h"
#include "core/Waktu.h"
#include "ledgers/Buku.h"
#include "ledgers/InputBuku.h"
#include "masterdata/Akun.h"
#include "masterdata/Deskriptor.h"
#include "masterdata/FrmImport.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "savings/DaftarTabungan.h"
#include "savings/InputTabungan.h"
#include "savings/Jenis.h"
#include "shell/FrmLokasiDatabase.h"
#include "shell/frmLogin.h"
#include "testsupport/Gui.h"
#include "testsupport/Huruf.h"
#include "testsupport/UjiJendela.h"
#include "transaksi/FrmCari.h"
#include "transaksi/FrmInput.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/FrmKategori.h"
#include "ui/Ukuran.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <functional>

using Jendela::tw;

namespace {

// A window of its own, shown, and gone once closed.
template <typename T>
QWidget* tampil(T* w) {
    // The window deletes itself when closed, so a window one row opens does not stay behind once
    // closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

}  // namespace

// Each row of muat opens one window through buka and holds it to its design size, the font set in
// use and the layout rules of Uji; siapkan puts in the header lines and the one student, bill and
// payment those windows read.
class TstTataLetak : public UjiJendela<> {
    Q_OBJECT

    void siapkan() override {
        App::State& st = App::state();
        // Windows open with no login step.
        st.tanpaLogin = true;
        // Header lines of real length, so the windows that show them are measured with their text
        // in place.
        st.Header01 = "SMA Negeri 1 Contoh";
        st.Header02 = "Jl. Pendidikan No. 1";
        st.Header03 = "Telp. 0274 123456";
        // The student S001 that the payment rows type into txtSiswaKode.
        fx->exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, Saldo) VALUES "
                 "('S001', 'Ani Wulandari', 'X-1', 'Jl. Mawar 1', '250000')");
        // TAG-1 belongs to S001, so CmdTagihanInsert can add it to a new payment of that student.
        fx->exec("INSERT INTO Tagihan (Kode, Nama, AkunKode, AkunNama, SiswaKode, Jumlah, Status) VALUES "
                 "('TAG-1', 'Spp Juli', 'SPP', 'Spp', 'S001', '150000', 'belum lunas')");
        // PEM-1 is the stored payment that "pembayaran ubah" opens; its date is today, written
        // through Waktu::simpan.
        fx->exec("INSERT INTO Pembayaran (Faktur, Tanggal, SiswaKode, CaraBayar, TotalTagihan, Bayar, Kembali) "
                 "VALUES ('PEM-1', ?, 'S001', 'TUNAI', '150000', '200000', '50000')",
                 {Waktu::simpan(QDate::currentDate())});
    }

    // The window of a row, shown as the user finds it, with what it holds then.
    QWidget* buka(const QString& jendela) {
        // The payment rows "pembayaran" and "pembayaran saldo" open an empty payment and fill it
        // as a user would. "pembayaran ubah" opens PEM-1 as stored.
        if (jendela.startsWith("pembayaran")) {
            QWidget* w = Billing::bukaInputPembayaran(nullptr, jendela == "pembayaran ubah" ? "PEM-1" : QString());
            // A null window goes back unchanged, so QVERIFY(w) in muat fails the row.
            if (!w || jendela == "pembayaran ubah") return w;
            Uji::anak<QLineEdit>(w, "txtSiswaKode")->setText("S001");
            Uji::anak<QLineEdit>(w, "txtTagihanKode")->setText("TAG-1");
            Uji::klik(w, "CmdTagihanInsert");
            // The saldo row picks SALDO as the way of paying. Any other row types a cash amount of
            // 200000, the amount PEM-1 holds.
            if (jendela == "pembayaran saldo") Uji::pilih(Uji::anak<QComboBox>(w, "txtCaraBayar"), "SALDO");
            else Uji::anak<QLineEdit>(w, "txtBayar")->setText("200000");
            return w;
        }
        if (jendela == "tagihan") return Billing::bukaInputTagihan(nullptr, QString());
        if (jendela == "tambah saldo") return Tabungan::bukaInput(Tabungan::tambahSaldo(), nullptr, QString());
        if (jendela == "tarik saldo") return Tabungan::bukaInput(Tabungan::tarikSaldo(), nullptr, QString());
        if (jendela == "jurnal") return Ledger::bukaInput(Ledger::jurnal(), nullptr, QString());
        if (jendela == "cash flow") return Ledger::bukaInput(Ledger::cashFlow(), nullptr, QString());
        // The student search that the payment panel opens is the window measured, not the payment
        // input under it.
        if (jendela == "pencarian") {
            auto* input = qobject_cast<Transaksi::FrmInput*>(Billing::bukaInputPembayaran(nullptr, QString()));
            Billing::PanelPembayaran* p = input->panel<Billing::PanelPembayaran>();
            p->cariSiswa();
            return p->cari();
        }
        // The category window that CmdKelas opens on a new bill.
        if (jendela == "lookup") {
            auto* input = qobject_cast<Transaksi::FrmInput*>(Billing::bukaInputTagihan(nullptr, QString()));
            Uji::klik(input, "CmdKelas");
            return input->kategori();
        }
        if (jendela == "login") return tampil(new frmLogin);
        if (jendela == "lokasi database") return tampil(new FrmLokasiDatabase);
        // Resized to 1000x600, the same size its row gives as the design, so the size check fails
        // if the window shrinks below it.
        if (jendela == "pengaturan") {
            auto* w = new FfPengaturan;
            w->resize(1000, 600);
            return tampil(w);
        }
        if (jendela == "header") return tampil(new FfPengaturanHeader);
        if (jendela == "pengguna") return tampil(new AaUserInput);
        if (jendela == "hapus data") {
            auto* w = new FfDbHapus;
            tampil(w);
            // The captions as they stand once the counts are in.
            auto* kelas = Uji::anak<QPushButton>(w, "CmdKelas");
            // The captions begin with "HAPUS SELURUH" until the counts are read. If they have not
            // changed within qWaitFor's wait, null fails the row.
            if (!QTest::qWaitFor([kelas] { return !kelas->text().startsWith("HAPUS SELURUH"); })) return nullptr;
            return w;
        }
        if (jendela == "impor") return tampil(new FrmImport(Master::siswa()));
        // The "daftar" rows: a student master list, or the bills, payments or deposits list. Each
        // gives a check for whether its fill is still running.
        if (jendela.startsWith("daftar")) {
            // A list window at the smallest size its tests give it, its first fill in.
            QWidget* w = nullptr;
            std::function<bool()> terisi;
            if (jendela == "daftar siswa") {
                auto* m = new FrmMasterList(Master::siswa());
                terisi = [m] { return !m->sedangMengisi(); };
                w = m;
            } else {
                // "daftar tagihan" and "daftar pembayaran" take the billing lists; any other
                // "daftar" name takes the list of tambahSaldo.
                auto* d = new Transaksi::JendelaDaftar(jendela == "daftar tagihan"      ? Billing::daftarTagihan()
                                                       : jendela == "daftar pembayaran" ? Billing::daftarPembayaran()
                                                             : Tabungan::deskriptorDaftar(Tabungan::tambahSaldo()));
                terisi = [d] { return !d->sedangMengisi(); };
                w = d;
            }
            w->resize(1000, 600);
            tampil(w);
            // Null when the fill has not ended within qWaitFor's wait, so the row fails instead of
            // measuring a half-filled list.
            return QTest::qWaitFor(terisi) ? w : nullptr;
        }
        // Every remaining name opens a master input; a name not matched here gets the akunTagihan
        // descriptor.
        const Master::Deskriptor& d = jendela == "kelas"   ? Master::kelas()
                                      : jendela == "siswa" ? Master::siswa()
                                      : jendela == "akun"  ? Master::akun()
                                                           : Master::akunTagihan();
        return tampil(new FrmMasterInput(d, nullptr));
    }

private slots:
    void initTestCase() {
        // When any font of the chosen set is missing, every row is skipped with the set's name and
        // the missing fonts.
        const QStringList tidakAda = Uji::hurufTidakAda();
        if (!tidakAda.isEmpty())
            QSKIP(qPrintable(QStringLiteral("font set %1: %2 not installed (tools/setup installs them)")
                                 .arg(Uji::setHuruf(), tidakAda.join(", "))));
    }

    void muat_data() {
        QTest::addColumn<QString>("jendela");
        // The design's size; none for a window its layout sizes (it takes what its controls need).
        QTest::addColumn<QSize>("desain");
        // An empty QSize is -1 by -1, so for these rows the size check in muat passes at any size.
        const QSize tata;
        QTest::newRow("pembayaran") << "pembayaran" << QSize(tw(16440), tw(7800));
        QTest::newRow("pembayaran saldo") << "pembayaran saldo" << QSize(tw(16440), tw(7800));
        QTest::newRow("pembayaran ubah") << "pembayaran ubah" << QSize(tw(16440), tw(7800));
        QTest::newRow("pencarian") << "pencarian" << QSize(tw(13200), tw(5715));
        QTest::newRow("tagihan") << "tagihan" << tata;
        QTest::newRow("lookup") << "lookup" << QSize(tw(4455), tw(8175));
        QTest::newRow("tambah saldo") << "tambah saldo" << tata;
        QTest::newRow("tarik saldo") << "tarik saldo" << tata;
        QTest::newRow("jurnal") << "jurnal" << tata;
        QTest::newRow("cash flow") << "cash flow" << tata;
        QTest::newRow("login") << "login" << QSize(tw(6870), tw(2790));
        QTest::newRow("lokasi database") << "lokasi database" << QSize(tw(11205), tw(3510));
        // Plain pixels, the size buka resizes this window to.
        QTest::newRow("pengaturan") << "pengaturan" << QSize(1000, 600);
        QTest::newRow("header") << "header" << QSize(tw(8760), tw(5085));
        QTest::newRow("pengguna") << "pengguna" << tata;
        QTest::newRow("hapus data") << "hapus data" << QSize(tw(9315), tw(8940));
        QTest::newRow("impor") << "impor" << QSize(tw(16000), tw(9000));
        QTest::newRow("daftar tagihan") << "daftar tagihan" << tata;
        QTest::newRow("daftar pembayaran") << "daftar pembayaran" << tata;
        QTest::newRow("daftar tambah saldo") << "daftar tambah saldo" << tata;
        QTest::newRow("daftar siswa") << "daftar siswa" << tata;
        QTest::newRow("kelas") << "kelas" << tata;
        QTest::newRow("siswa") << "siswa" << tata;
        QTest::newRow("akun") << "akun" << tata;
        QTest::newRow("akun tagihan") << "akun tagihan" << tata;
    }

    void muat() {
        QFETCH(QString, jendela);
        QFETCH(QSize, desain);
        QWidget* w = buka(jendela);
        QVERIFY(w);
        // The checks below read the window's geometry as shown, so they wait for it to be exposed
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The picture is named after the font set, or "mesin" under the machine's own fonts, then
        // the row, for example "mesin-login".
        Uji::simpanGambar(w, (Uji::setHuruf().isEmpty() ? QStringLiteral("mesin") : Uji::setHuruf()) + '-' + jendela);
        // Empty when each control is drawn in the font set asked for; otherwise the message of
        // what differs.
        const QString huruf = Uji::salahHuruf(w);
        QVERIFY2(huruf.isEmpty(), qPrintable(huruf));
        // On failure the message gives the size found, for example "800x500".
        QVERIFY2(w->width() >= desain.width() && w->height() >= desain.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
        // Empty when no control is outside the window, over another control or cut; otherwise it
        // names the fault.
        const QString salah = Uji::salahTataLetak(w);
        QVERIFY2(salah.isEmpty(), qPrintable(salah));
    }
};

int main(int argc, char** argv) {
    // The font set comes before the application: fontconfig is read once, with the first font.
    Uji::pasangHuruf();
    QApplication app(argc, argv);
    TstTataLetak t;
    // Sets the source path that QFINDTESTDATA searches.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_tata_letak.moc"
