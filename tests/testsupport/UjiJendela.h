#pragma once
// The frame of every window test class. After each test function every window it left open
// closes, and only then does the fixture go, so no window outlives the database and the doubles
// it works on. A test class names the fixture it needs and uses fx:
//   UjiJendela<>                                     a fresh Fixture for every test function
//   UjiJendela<Uji::FixtureInput>                    a fresh fixture of another kind
//   UjiJendela<Uji::FixtureInput, Uji::Umur::kelas>  one fixture for the whole class (for speed),
//                                                    brought back by its mulai() before each function
//   UjiJendela<Uji::TanpaFixture>                    no fx: the test functions make their own
// What a class adds around each test function goes in siapkan() and bereskan().
#include "testsupport/Fixture.h"

#include <QObject>
#include <memory>

namespace Uji {

// How long the fixture of a window test class lives.
enum class Umur { fungsi, kelas };
// The fixture kind of a class whose test functions make their own.
struct TanpaFixture {};

}  // namespace Uji

class UjiJendelaDasar : public QObject {
    Q_OBJECT
protected:
    // Before each test function, with the fixture ready (a failed check here skips the function).
    virtual void siapkan() {}
    // After each test function, before its windows close and its fixture goes.
    virtual void bereskan() {}

private:
    // The fixture's part, given by UjiJendela.
    virtual bool fixtureKelas() const { return false; }
    virtual void buatFixture() {}
    virtual void mulaiFixture() {}
    virtual void hapusFixture() {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
};

template <typename F = Fixture, Uji::Umur umur = Uji::Umur::fungsi>
class UjiJendela : public UjiJendelaDasar {
protected:
    std::unique_ptr<F> fx;

private:
    bool fixtureKelas() const final { return umur == Uji::Umur::kelas; }
    void buatFixture() final { fx = std::make_unique<F>(); }
    void mulaiFixture() final {
        if constexpr (requires(F& f) { f.mulai(); }) fx->mulai();
    }
    void hapusFixture() final { fx.reset(); }
};

template <Uji::Umur umur>
class UjiJendela<Uji::TanpaFixture, umur> : public UjiJendelaDasar {};
