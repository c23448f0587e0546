#include "lists/DaftarPengisi.h"

#include "lists/KoneksiLatar.h"

#include <QThread>
#include <QTimer>

namespace Lists {

struct PengisiDaftar::Tugas {
    Kendali kendali;
    Hasil hasil;
};

PengisiDaftar::PengisiDaftar(QObject* parent) : QObject(parent), detak_(new QTimer(this)) {
    detak_->setInterval(250);
    connect(detak_, &QTimer::timeout, this, [this] {
        if (aktif_) emit kemajuan(aktif_->kendali.baris.load(std::memory_order_relaxed));
    });
}

PengisiDaftar::~PengisiDaftar() {
    batal();
    for (QThread* th : std::as_const(benang_)) {
        th->wait();
        delete th;
    }
}

qint64 PengisiDaftar::barisTerbaca() const {
    return aktif_ ? aktif_->kendali.baris.load(std::memory_order_relaxed) : 0;
}

void PengisiDaftar::batal() {
    if (!aktif_) return;
    aktif_->kendali.batal.store(true, std::memory_order_relaxed);
    aktif_.reset();
    detak_->stop();
}

Hasil PengisiDaftar::ambil() { return std::exchange(hasil_, Hasil()); }

void PengisiDaftar::mulai(QSqlDatabase db, const Deskripsi& d, const Permintaan& p) {
    batal();
    auto tugas = std::make_shared<Tugas>();
    aktif_ = tugas;
    detak_->start();
    if (!berkasSqlite(db)) {
        tugas->hasil = jalankan(db, d, p, &tugas->kendali);
        QMetaObject::invokeMethod(this, [this, tugas] { akhiri(tugas); }, Qt::QueuedConnection);
        return;
    }
    const Sambungan s = Sambungan::dari(db);
    QThread* th = QThread::create([tugas, s, d, p] {
        denganKoneksiSendiri(
            s, nullptr, [&](QSqlDatabase c) { tugas->hasil = jalankan(c, d, p, &tugas->kendali); },
            &tugas->hasil.galat);
    });
    benang_ << th;
    connect(th, &QThread::finished, this, [this, th, tugas] {
        benang_.removeOne(th);
        th->deleteLater();
        akhiri(tugas);
    });
    th->start();
}

void PengisiDaftar::akhiri(const std::shared_ptr<Tugas>& t) {
    if (t != aktif_) return;  // cancelled: a newer read is on its way
    aktif_.reset();
    detak_->stop();
    hasil_ = std::move(t->hasil);
    emit selesai(hasil_.ok);
}

}  // namespace Lists
