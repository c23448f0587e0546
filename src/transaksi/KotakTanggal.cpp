#include "transaksi/KotakTanggal.h"

#include "core/Waktu.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>

namespace {
// No school record goes back this far; the picker cannot go below it.
const QDate kKosong(1900, 1, 1);
}  // namespace

KotakTanggal::KotakTanggal(bool bolehKosong, QWidget* parent) : PemilihTanggal(parent), bolehKosong_(bolehKosong) {
    setMinimumDate(kKosong);
    setSpecialValueText(QStringLiteral(" "));
    if (bolehKosong_) setToolTip(QStringLiteral("Boleh kosong; kosongkan dengan tombol Delete"));
    if (QCalendarWidget* c = calendarWidget()) c->installEventFilter(this);
}

void KotakTanggal::isiSimpanan(const QString& simpan) {
    adaAsli_ = true;
    asli_ = simpan;
    const QDateTime t = Waktu::baca(simpan);
    tanggalAsli_ = t.isValid() && t.date() > kKosong ? t.date() : QDate();
    if (tanggalAsli_.isValid()) setDate(tanggalAsli_);
    else kosongkan();
}

QString KotakTanggal::teksSimpan() const {
    if (kosong()) return adaAsli_ && !tanggalAsli_.isValid() ? asli_ : QString();
    if (adaAsli_ && date() == tanggalAsli_) return asli_;
    return Waktu::simpan(date());
}

QString KotakTanggal::teksTampil() const { return kosong() ? QString() : text(); }

void KotakTanggal::stepBy(int langkah) {
    // Stepping from an empty box starts at today, not at the lowest date.
    if (kosong()) setDate(QDate::currentDate());
    else PemilihTanggal::stepBy(langkah);
}

void KotakTanggal::keyPressEvent(QKeyEvent* e) {
    if (bolehKosong_ && e->key() == Qt::Key_Delete && !isReadOnly()) {
        kosongkan();
        e->accept();
        return;
    }
    PemilihTanggal::keyPressEvent(e);
}

bool KotakTanggal::eventFilter(QObject* o, QEvent* e) {
    // The calendar of an empty box opens on this month; the box stays empty until a day is
    // chosen.
    if (e->type() == QEvent::Show && kosong())
        if (auto* c = qobject_cast<QCalendarWidget*>(o)) {
            const QDate hariIni = QDate::currentDate();
            c->setCurrentPage(hariIni.year(), hariIni.month());
        }
    return PemilihTanggal::eventFilter(o, e);
}
