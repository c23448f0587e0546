#include "ui/BacaUlang.h"

#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "ui/Aksi.h"
#include "ui/TungguDatabase.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace Jendela {

BacaUlang::BacaUlang(QWidget* jendela, std::function<bool()> baca)
    : QObject(jendela), jendela_(jendela), baca_(std::move(baca)), detak_(new QTimer(this)) {
    detak_->setInterval(kSelangMs);
    connect(detak_, &QTimer::timeout, this, [this] {
        // A tick during a wait is let go: the next one comes soon enough.
        if (!Db::sedangMenunggu()) coba();
    });
}

void BacaUlang::ditolak(const QString& pesan) {
    if (berjalan() || akanDiberitahu_) return;
    akanDiberitahu_ = true;
    setelahBerdiri(this, [this, pesan] {
        akanDiberitahu_ = false;
        // The file may have been let go meanwhile: then there is nothing to tell.
        if (berjalan() || coba()) return;
        mulai();
        // Come while an action of the user's stands (a box it raised runs the event loop), it is
        // told only when that action has told nothing: the tries go on either way.
        Aksi::beritahu(jendela_, pesan);
    });
}

void BacaUlang::sekarang() {
    if (!baca_()) mulai();
}

void BacaUlang::setelahSimpan(const QString& apa) {
    if (baca_()) return;
    mulai();
    Aksi::tolak(jendela_, apa, Aksi::galat());
}

void BacaUlang::mulai() {
    if (berjalan()) return;
    detak_->start();
    // The window it stands in once it is made (a page of the main window comes to the front with
    // the main window).
    setelahBerdiri(this, [this] {
        if (!berjalan() || diawasi_) return;
        diawasi_ = jendela_->window();
        diawasi_->installEventFilter(this);
    });
}

void BacaUlang::berhenti() {
    detak_->stop();
    if (diawasi_) diawasi_->removeEventFilter(this);
    diawasi_ = nullptr;
}

bool BacaUlang::berjalan() const { return detak_->isActive(); }

bool BacaUlang::coba() {
    bool ok = false;
    {
        // The reads inside take part in this single try; a file still held leaves them unmade.
        const Db::TungguBaca sekali(Db::koneksi(), Db::TungguBaca::Cara::Sekali);
        ok = !sekali.ditolak() && baca_();
    }
    if (ok) berhenti();
    return ok;
}

bool BacaUlang::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::WindowActivate && berjalan())
        Db::setelahMenunggu([diri = QPointer<BacaUlang>(this)] {
            if (diri && diri->berjalan()) diri->coba();
        });
    return QObject::eventFilter(o, e);
}

}  // namespace Jendela
