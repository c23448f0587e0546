#include "ui/EksportLatar.h"

#include "core/GalatDb.h"
#include "core/KursorTunggu.h"
#include "core/TungguDb.h"
#include "lists/KoneksiLatar.h"
#include "lists/Laporan.h"
#include "platform/Messages.h"
#include "ui/Indikator.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

namespace Jendela {

struct EksportLatar::Tugas {
    Lists::Kendali kendali;
    bool ok = false;
    QString path;   // the file written
    QString galat;  // why it was not
};

EksportLatar::EksportLatar(QWidget* jendela)
    : QObject(jendela), jendela_(jendela), detak_(new QTimer(this)), sedetik_(new QTimer(this)) {
    detak_->setInterval(250);
    connect(detak_, &QTimer::timeout, this, &EksportLatar::perbaruiIndikator);
    sedetik_->setSingleShot(true);
    sedetik_->setInterval(1000);
    connect(sedetik_, &QTimer::timeout, this, &EksportLatar::tampilkanIndikator);
}

EksportLatar::~EksportLatar() {
    // The window is going: its export stops, and nothing of it reaches the window.
    if (aktif_) aktif_->kendali.batal.store(true, std::memory_order_relaxed);
    if (benang_) {
        benang_->wait();
        delete benang_;
    }
}

bool EksportLatar::bebas() {
    if (!aktif_) return true;
    Pesan::info(jendela_, QStringLiteral("Eksport sebelumnya masih berjalan. Silakan coba lagi setelah selesai."));
    return false;
}

std::shared_ptr<EksportLatar::Tugas> EksportLatar::siapkan(qint64 jumlahBaris, const QString& awalanGagal) {
    aktif_ = std::make_shared<Tugas>();
    jumlahBaris_ = jumlahBaris;
    awalanGagal_ = awalanGagal;
    kursor_ = std::make_unique<App::KursorTunggu>();
    detak_->start();
    sedetik_->start();
    return aktif_;
}

bool EksportLatar::mulaiBaris(const Lists::TabelTeks& tabel, TulisBaris tulis, const QString& awalanGagal) {
    if (!bebas()) return false;
    // The copy shares the list's buffers: a refill lets go of them and a deletion takes buffers
    // of its own, so the worker reads the rows as they were at the press.
    auto salinan = std::make_shared<const Lists::TabelTeks>(tabel);
    const std::shared_ptr<Tugas> t = siapkan(salinan->jumlahBaris(), awalanGagal);
    jalankan(t, [t, salinan, tulis = std::move(tulis)] {
        Lists::BarisTabel semua(*salinan);
        Lists::BarisTerkendali baris(semua, t->kendali);
        t->ok = tulis(baris, &t->path, &t->galat);
    });
    return true;
}

bool EksportLatar::mulai(QSqlDatabase db, KerjaDb kerja, qint64 jumlahBaris, const QString& awalanGagal) {
    if (!bebas()) return false;
    const std::shared_ptr<Tugas> t = siapkan(jumlahBaris, awalanGagal);
    if (!Lists::berkasSqlite(db)) {
        t->ok = kerja(db, t->kendali, &t->path, &t->galat);
        QMetaObject::invokeMethod(this, [this, t] { akhiriNanti(t); }, Qt::QueuedConnection);
        return true;
    }
    const Lists::Sambungan s = Lists::Sambungan::dari(db);
    jalankan(t, [t, s, kerja = std::move(kerja)] {
        QString galat;
        const bool terbuka = Lists::denganKoneksiSendiri(
            s, &t->kendali.batal, [&](QSqlDatabase c) { t->ok = kerja(c, t->kendali, &t->path, &t->galat); }, &galat);
        if (!terbuka) t->galat = QStringLiteral("Database tidak bisa dibuka.\n") + Db::pesanGalat(galat);
    });
    return true;
}

void EksportLatar::jalankan(const std::shared_ptr<Tugas>& t, std::function<void()> kerja) {
    QThread* th = QThread::create(std::move(kerja));
    benang_ = th;
    connect(th, &QThread::finished, this, [this, th, t] {
        th->wait();
        if (benang_ == th) benang_ = nullptr;
        delete th;
        akhiriNanti(t);
    });
    th->start();
}

// The end may open a box (the file written, a failure): while a save waits for the file, it is
// told after the wait.
void EksportLatar::akhiriNanti(const std::shared_ptr<Tugas>& t) {
    Db::setelahMenunggu([p = QPointer<EksportLatar>(this), t] {
        if (p) p->akhiri(t);
    });
}

void EksportLatar::akhiri(const std::shared_ptr<Tugas>& t) {
    if (t != aktif_) return;
    aktif_.reset();
    detak_->stop();
    sedetik_->stop();
    if (indikator_) indikator_->hide();
    kursor_.reset();  // the message that follows is read with the normal cursor
    if (!t->ok) {
        Pesan::peringatan(jendela_, awalanGagal_ + t->galat);
    } else {
        QString dimana;
        Lists::bukaEksport(t->path, &dimana);
        if (!dimana.isEmpty()) Pesan::info(jendela_, dimana);
    }
}

void EksportLatar::tampilkanIndikator() {
    if (!aktif_) return;
    if (!indikator_) indikator_ = buatIndikator(jendela_, QStringLiteral("IndikatorEksport"));
    auto* bar = indikator_->findChild<QProgressBar*>();
    // A query's rows are counted only as they come: the bar then only shows that work goes on.
    bar->setRange(0, jumlahBaris_ > 0 ? int(qMin<qint64>(jumlahBaris_, INT_MAX)) : 0);
    perbaruiIndikator();
    Jendela::tampilkanIndikator(indikator_);
}

void EksportLatar::perbaruiIndikator() {
    if (!aktif_ || !indikator_) return;
    const QLocale angka(QLocale::English, QLocale::UnitedStates);
    const qint64 baris = aktif_->kendali.baris.load(std::memory_order_relaxed);
    QString teks = QStringLiteral("Mengeksport data... %1").arg(angka.toString(baris));
    if (jumlahBaris_ > 0) teks += QStringLiteral(" dari %1").arg(angka.toString(jumlahBaris_));
    indikator_->findChild<QLabel*>()->setText(teks + QStringLiteral(" baris"));
    if (jumlahBaris_ > 0) indikator_->findChild<QProgressBar*>()->setValue(int(qMin(baris, jumlahBaris_)));
}

}  // namespace Jendela
