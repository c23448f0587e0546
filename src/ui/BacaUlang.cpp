#include "ui/BacaUlang.h"

#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "ui/Aksi.h"
#include "ui/TungguDatabase.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace Jendela {

BacaUlang::BacaUlang(QWidget* jendela, std::function<bool(QString*)> baca)
    : QObject(jendela), jendela_(jendela), baca_(std::move(baca)), detak_(new QTimer(this)) {
    detak_->setObjectName(QStringLiteral("TimerBacaUlang"));
    detak_->setInterval(kSelangMs);
    connect(detak_, &QTimer::timeout, this, [this] {
        // A tick during a wait is let go: the next one comes soon enough.
        if (!Db::sedangMenunggu()) coba();
    });
}

void BacaUlang::ditolak(const QString& apa) {
    if (berjalan() || akanDiberitahu_) return;
    akanDiberitahu_ = true;
    setelahBerdiri(this, [this, apa] {
        akanDiberitahu_ = false;
        // The file may have been let go meanwhile: then there is nothing to tell.
        QString galat;
        if (berjalan() || cobaSekali(&galat)) return;
        apa_ = apa;
        setelahDitolak(galat, true);
    });
}

void BacaUlang::sekarang() {
    QString galat;
    if (baca_(&galat)) {
        berhenti();
        return;
    }
    // Inside an action a wait already refused, the read is refused at once for the action's cause.
    setelahDitolak(galat.isEmpty() ? Aksi::galat() : galat, false);
}

void BacaUlang::setelahSimpan(const QString& apa) {
    QString galat;
    if (baca_(&galat)) {
        berhenti();
        return;
    }
    apa_ = apa;
    setelahDitolak(galat.isEmpty() ? Aksi::galat() : galat, true);
}

void BacaUlang::mulai() {
    if (berjalan()) return;
    detak_->start();
    awasi();
}

void BacaUlang::setelahDitolak(const QString& galat, bool beritahu) {
    // Only a hold ends by itself; any other cause would refuse every try the same way.
    const bool dipegang = Db::karenaDipegang(galat);
    terhenti_ = !dipegang;
    if (dipegang)
        detak_->start();
    else
        detak_->stop();
    awasi();
    // The words of a hold ("wait a moment") do not tell a lasting cause: each new cause is told
    // once, holds only by the first refusal. Without words of the window's own, whoever asked
    // for the tries tells.
    const QString sebab = Db::pesanGalat(galat);
    if (apa_.isEmpty() || !(beritahu || (!dipegang && sebab != sebabDiberitahu_))) return;
    // Marked before the box shows: a try while it stands says nothing more. Come while an action
    // of the user's stands (a box it raised runs the event loop), it is told only when that action
    // has told nothing.
    sebabDiberitahu_ = sebab;
    Aksi::tolak(jendela_, apa_, galat);
}

void BacaUlang::awasi() {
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
    terhenti_ = false;
    apa_.clear();
    sebabDiberitahu_.clear();
    if (diawasi_) diawasi_->removeEventFilter(this);
    diawasi_ = nullptr;
}

bool BacaUlang::berjalan() const { return detak_->isActive() || terhenti_; }

bool BacaUlang::cobaSekali(QString* galat) {
    // The reads inside take part in this single try; a file still held leaves them unmade.
    const Db::TungguBaca sekali(Db::koneksi(), Db::TungguBaca::Cara::Sekali);
    if (!sekali.ditolak()) return baca_(galat);
    *galat = sekali.galat();
    return false;
}

bool BacaUlang::coba() {
    QString galat;
    if (cobaSekali(&galat)) {
        berhenti();
        return true;
    }
    setelahDitolak(galat, false);
    return false;
}

bool BacaUlang::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::WindowActivate && berjalan())
        Db::setelahMenunggu([diri = QPointer<BacaUlang>(this)] {
            if (diri && diri->berjalan()) diri->coba();
        });
    return QObject::eventFilter(o, e);
}

}  // namespace Jendela
