#include "lists/DaftarPengisi.h"

#include "core/GalatDb.h"
#include "core/TungguDb.h"
#include "lists/KoneksiLatar.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace Lists {

namespace {

// The runs still going; the program waits for them when it ends, so none is cut off half way.
struct Berjalan {
    QMutex kunci;
    QList<QThread*> benang;
};
Berjalan& berjalan() {
    static Berjalan b;
    return b;
}
void tungguSemua() {
    for (;;) {
        QThread* th = nullptr;
        {
            QMutexLocker l(&berjalan().kunci);
            if (berjalan().benang.isEmpty()) return;
            th = berjalan().benang.takeFirst();
        }
        th->wait();
    }
}

}  // namespace

void jalankanLatar(QSqlDatabase db, std::function<void(QSqlDatabase)> kerja, QObject* penerima,
                   std::function<void()> selesai, int tungguMs) {
    QPointer<QObject> p(penerima);
    // The result may open a box or read: while a save waits for the file it is told after.
    auto kabari = [p, selesai = std::move(selesai)] {
        Db::setelahMenunggu([p, selesai] {
            if (p && selesai) selesai();
        });
    };
    if (!berkasSqlite(db)) {
        kerja(db);
        QMetaObject::invokeMethod(penerima, kabari, Qt::QueuedConnection);
        return;
    }
    Sambungan s = Sambungan::dari(db);
    if (tungguMs >= 0) s.tungguMs = tungguMs;
    static const bool terpasang = [] {
        qAddPostRoutine(tungguSemua);
        return true;
    }();
    Q_UNUSED(terpasang);
    QThread* th = QThread::create([s, kerja = std::move(kerja)] { denganKoneksiApaAdanya(s, kerja); });
    {
        QMutexLocker l(&berjalan().kunci);
        berjalan().benang << th;
    }
    // The thread object lives on the program's main thread; it reports there and is deleted there.
    QObject::connect(th, &QThread::finished, QCoreApplication::instance(), [th, kabari] {
        {
            QMutexLocker l(&berjalan().kunci);
            berjalan().benang.removeOne(th);
        }
        th->deleteLater();
        kabari();
    });
    th->start();
}

struct PengisiDaftar::Tugas {
    Kendali kendali;
    Hasil hasil;
    bool sekali = false;  // a try again on its own: a refusal says nothing
};

PengisiDaftar::PengisiDaftar(QObject* parent)
    : QObject(parent), detak_(new QTimer(this)), ulang_(new QTimer(this)) {
    ulang_->setObjectName(QStringLiteral("TimerIsiUlang"));
    ulang_->setSingleShot(true);
    ulang_->setInterval(kSelangUlangMs);
    connect(ulang_, &QTimer::timeout, this, [this] { baca(true); });
    detak_->setInterval(250);
    connect(detak_, &QTimer::timeout, this, [this] {
        if (aktif_) emit kemajuan(aktif_->kendali.baris.load(std::memory_order_relaxed));
    });
}

PengisiDaftar::~PengisiDaftar() { batal(); }

qint64 PengisiDaftar::barisTerbaca() const {
    return aktif_ ? aktif_->kendali.baris.load(std::memory_order_relaxed) : 0;
}

bool PengisiDaftar::akanDiulang() const { return ulang_->isActive(); }

void PengisiDaftar::batal() {
    ulang_->stop();
    if (!aktif_) return;
    aktif_->kendali.batal.store(true, std::memory_order_relaxed);
    aktif_.reset();
    detak_->stop();
}

Hasil PengisiDaftar::ambil() { return std::exchange(hasil_, Hasil()); }

void PengisiDaftar::mulai(QSqlDatabase db, const Deskripsi& d, const Permintaan& p) {
    db_ = db;
    deskripsi_ = d;
    permintaan_ = p;
    baca(false);
}

void PengisiDaftar::baca(bool sekali) {
    batal();
    auto tugas = std::make_shared<Tugas>();
    tugas->sekali = sekali;
    aktif_ = tugas;
    detak_->start();
    jalankanLatar(
        db_,
        [tugas, d = deskripsi_, p = permintaan_](QSqlDatabase c) {
            if (c.isOpen())
                tugas->hasil = jalankan(c, d, p, &tugas->kendali);
            else
                tugas->hasil.galat = Db::teksGalat(c.lastError());
        },
        this, [this, tugas] { akhiri(tugas); }, sekali ? 0 : -1);
}

void PengisiDaftar::akhiri(const std::shared_ptr<Tugas>& t) {
    if (t != aktif_) return;  // cancelled: a newer read is on its way
    aktif_.reset();
    detak_->stop();
    if (!t->hasil.ok) {
        // Only a hold ends by itself: a read refused for it is tried again, and a try on its own
        // that the hold refuses again says nothing. Any other cause (the file moved away, damaged,
        // no permission) would refuse every try the same way: the tries end there, and the window
        // tells that cause, also after a first refusal told as a hold.
        const bool dipegang = Db::karenaDipegang(t->hasil.galat);
        if (dipegang) ulang_->start();
        if (t->sekali && dipegang) return;
    }
    hasilUlang_ = t->sekali;
    hasil_ = std::move(t->hasil);
    emit selesai(hasil_.ok);
}

PengisiFilter::PengisiFilter(QObject* parent) : QObject(parent) {}

void PengisiFilter::mulai(QSqlDatabase db, const Deskripsi& d, int kotak) {
    if (kotak < 0 || kotak >= d.filter.size()) return;
    auto nilai = std::make_shared<Nilai>();
    aktif_.insert(kotak, nilai);
    const QString kolom = d.filter[kotak];
    jalankanLatar(
        db,
        [nilai, d, kolom](QSqlDatabase c) {
            if (c.isOpen())
                nilai->item = itemFilter(c, d, kolom, &nilai->galat);
            else
                nilai->galat = Db::teksGalat(c.lastError());
        },
        this,
        [this, nilai, kotak] {
            if (aktif_.value(kotak) != nilai) return;  // a newer read of the box is on its way
            aktif_.remove(kotak);
            if (nilai->galat.isEmpty())
                emit selesai(kotak, nilai->item);
            else
                emit ditolak(kotak, nilai->galat);
        });
}

}  // namespace Lists
