#pragma once
// The message double, with something that happens while a question (a Yes/No box) stands:
// another copy of the program at work, a list that refills, a read tried again on its own. A
// real box runs the window's events as it stands; `saat` does what those events would.
#include "testsupport/Fixture.h"

#include <functional>
#include <memory>
#include <utility>

namespace Uji {

struct SaatDitanya : Pesan::Rekaman {
    // Runs once, as the next question is shown, before it is answered from the script.
    std::function<void()> saat;

    Pesan::Jawaban tampil(QWidget* induk, const QString& teks, const QString& judul, Pesan::Ikon ikon,
                          Pesan::Tombol tombol, Pesan::Jawaban bawaan) override {
        if (tombol == Pesan::Tombol::YesNo && saat) std::exchange(saat, nullptr)();
        return Rekaman::tampil(induk, teks, judul, ikon, tombol, bawaan);
    }
};

// Puts one in place of the fixture's double, for the rest of the fixture's life.
inline std::shared_ptr<SaatDitanya> pasangSaatDitanya(Fixture& fx) {
    auto p = std::make_shared<SaatDitanya>();
    Pesan::pasang(p);
    fx.pesan = p;
    return p;
}

}  // namespace Uji
