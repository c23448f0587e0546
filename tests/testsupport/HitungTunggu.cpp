/*
 * Replaces the database wait with one that counts each call and polls every 5 ms without events;
 * the destructor restores the window layer's wait.
 */
#include "testsupport/HitungTunggu.h"

#include "core/TungguDb.h"
#include "ui/TungguDatabase.h"

#include <QThread>

namespace Uji {

HitungTunggu::HitungTunggu() {
    Db::pasangCaraMenunggu([this](const std::function<bool()>& selesai, bool) {
        ++jumlah_;
        while (!selesai()) QThread::msleep(5);
    });
}

HitungTunggu::~HitungTunggu() { Jendela::pasangTungguDatabase(); }

}  // namespace Uji
