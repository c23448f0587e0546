#include "billing/DaftarTagihan.h"

#include "billing/GenerasiTagihan.h"
#include "billing/InputTagihan.h"
#include "billing/Pelunasan.h"
#include "billing/StrukTagihan.h"
#include "core/GalatDb.h"
#include "core/Hak.h"
#include "core/Koneksi.h"
#include "core/KursorTunggu.h"
#include "lists/DaftarPengisi.h"
#include "platform/Messages.h"
#include "transaksi/JendelaDaftar.h"
#include "ui/Aksi.h"

#include <QLocale>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

namespace Billing {

namespace {

// A run under way, owned by its window: the wait cursor and the progress box last as long as
// the run, and go with the window when it closes first. The box also goes as soon as the work
// has ended, though its result may still be put off by a save that waits for the file.
class RunGenerasi : public QObject {
public:
    explicit RunGenerasi(QWidget* w) : QObject(w), w_(w) {
        setObjectName(QStringLiteral("GenerasiBerjalan"));
        auto* tunda = new QTimer(this);
        tunda->setSingleShot(true);
        connect(tunda, &QTimer::timeout, this, &RunGenerasi::tampilkanKemajuan);
        tunda->start(1000);
    }
    std::shared_ptr<std::atomic<qint64>> kemajuan = std::make_shared<std::atomic<qint64>>(0);
    std::shared_ptr<std::atomic<bool>> usai = std::make_shared<std::atomic<bool>>(false);

private:
    void tampilkanKemajuan() {
        if (usai->load()) return;
        auto* d = new QProgressDialog(w_);
        d->setObjectName(QStringLiteral("KemajuanGenerasi"));
        d->setWindowTitle(QStringLiteral("Sinkronisasi Tagihan"));
        d->setCancelButton(nullptr);  // a run is stored whole or not at all; it is not cut off
        d->setRange(0, 0);
        d->setMinimumDuration(0);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &QObject::destroyed, d, &QWidget::close);
        auto* detak = new QTimer(d);
        auto tulis = [d, k = kemajuan, u = usai] {
            if (u->load()) {
                d->close();
                return;
            }
            d->setLabelText(QStringLiteral("Sinkronisasi tagihan... %1 tagihan diperiksa")
                                .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(k->load())));
        };
        connect(detak, &QTimer::timeout, d, tulis);
        tulis();
        detak->start(250);
        d->show();
    }
    QWidget* w_;
    App::KursorTunggu tunggu_;
};

void lapor(QWidget* induk, const HasilGenerasi& h) {
    if (h.ok)
        Pesan::info(induk, h.ringkasan());
    else
        Pesan::peringatan(induk, h.ringkasan());
}

// Starts a run for the window; lalu gets its result, only while the window stands. False when a
// run of the window is under way already (nothing is started).
bool mulai(Transaksi::JendelaDaftar& w, const Hak::Hak& hak, std::function<void(const HasilGenerasi&)> lalu) {
    if (w.findChild<QObject*>(QStringLiteral("GenerasiBerjalan"), Qt::FindDirectChildrenOnly)) return false;
    auto* run = new RunGenerasi(&w);
    auto hasil = std::make_shared<HasilGenerasi>();
    const QDate hariIni = QDate::currentDate();
    Lists::jalankanLatar(
        Db::koneksi(),
        [hasil, hak, hariIni, k = run->kemajuan, u = run->usai](QSqlDatabase c) {
            *hasil = generasiTagihanSendiri(c, hak, hariIni, k.get());
            u->store(true);
        },
        run,
        [run, hasil, lalu = std::move(lalu)] {
            delete run;
            lalu(*hasil);
        });
    return true;
}

}  // namespace

void sinkronisasiTagihan(Transaksi::JendelaDaftar& w) {
    const Hak::Hak hak = Hak::hakSaatIni();
    if (!bolehGenerasi(hak)) {
        Jendela::Aksi::beritahu(&w, tanpaHakTambah(hak).ringkasan());
        return;
    }
    mulai(w, hak, [&w](const HasilGenerasi& h) { lapor(&w, h); });
}

bool generasiSebelumRefresh(Transaksi::JendelaDaftar& w) {
    const Hak::Hak hak = Hak::hakSaatIni();
    // Rights refused for a held file: the list would wait one more busy time for the same refusal.
    if (hak.gagalBaca()) {
        Jendela::Aksi::beritahu(&w, Hak::pesanTakTerbaca(hak, QStringLiteral("daftar tagihan belum dapat dibaca "
                                                                             "lagi; tekan \"Refresh\" untuk "
                                                                             "mencoba lagi")));
        return false;
    }
    if (!bolehGenerasi(hak)) return true;
    // The list is read once the run has ended, so it shows the bills the run stored. A run the
    // held file stopped has told why; the list keeps its rows rather than be refused the same way.
    return !mulai(w, hak, [&w](const HasilGenerasi& h) {
        // A run the held file stopped: the list's read would be refused the same way.
        if (h.ok || !Db::karenaDipegang(h.galat)) w.IsiLV1();
        // A run that found every bill in place needs no word: the refill shows the list.
        if (!h.ok || h.ditambah > 0 || h.akunDitolak > 0) lapor(&w, h);
    });
}

const Transaksi::DeskriptorDaftar& daftarTagihan() {
    static const Transaksi::DeskriptorDaftar d = [] {
        namespace G = Schema::Tagihan;
        const Schema::Tabel& tabel = Schema::tabel(kTabelTagihan);
        Transaksi::DeskriptorDaftar x;
        x.namaJendela = QStringLiteral("BgTagihan");
        x.judul = QStringLiteral("Tagihan");
        x.tabel = kTabelTagihan;
        x.kunci = G::Kode;
        x.kolom = kolomTagihan();
        x.prefixNomor = {QStringLiteral("TAG-")};
        x.kolomTanggal = tabel.namaKolom(Schema::Tipe::TanggalWaktu);
        x.kolomRentang = G::Tanggal;
        x.rentangMundur = 365;
        x.rentangMaju = 365;
        for (const char* k : {G::Kelas, G::AkunKode, G::Kategori, G::SiswaKode, G::Jumlah, G::Status, G::TahunAjaran})
            x.filter.append({QLatin1String(k), QLatin1String(k)});
        x.total = {{QStringLiteral("TotalJumlah"), G::Jumlah},
                   {QStringLiteral("TotalDibayar"), G::Dibayar},
                   {QStringLiteral("TotalKurang"), G::Kurang}};
        // The dates take no part in the search.
        for (const QString& k : x.kolom)
            if (!x.kolomTanggal.contains(k)) x.kolomCari << k;
        x.kolomEksportSemua = x.kolom.mid(0, 8);
        x.awalanHak = QStringLiteral("Tagihan");
        x.jumlahKolomHapus = 8;
        x.buatInput = &bukaInputTagihan;
        x.tombol = {{QStringLiteral("CmdSinkronisasiTagihan"), QStringLiteral("Sinkronisasi Tagihan"),
                     QStringLiteral("Setelah memasukkan data akun dan akun tagihan agar masuk ke menu tagihan, "
                                    "klik tombol ini."),
                     QColor(80, 153, 233), QRect(5760, 960, 1815, 375),
                     [](Transaksi::JendelaDaftar& w) { sinkronisasiTagihan(w); }}};
        x.sebelumRefresh = [](Transaksi::JendelaDaftar& w) { return generasiSebelumRefresh(w); };
        // A paid bill stays: the next run would make it again, unpaid.
        x.syaratHapus = &alasanTagihanTetap;
        return x;
    }();
    return d;
}

}  // namespace Billing
