#pragma once
// Counts the waits for the database file on the window's thread, so a test judges "one busy time
// at most" by the number of waits, never by a time. While it stands every wait is counted (each
// lasts until its step goes through or the busy time has passed, taking no events); it puts the
// window layer's way of waiting back when it goes.
namespace Uji {

class HitungTunggu {
public:
    HitungTunggu();
    ~HitungTunggu();
    HitungTunggu(const HitungTunggu&) = delete;
    HitungTunggu& operator=(const HitungTunggu&) = delete;

    int jumlah() const { return jumlah_; }

private:
    int jumlah_ = 0;
};

}  // namespace Uji
