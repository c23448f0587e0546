// Password hashes: the program hashes at the interactive cost; the lowest cost the tests use
// still gives hashes that check.
#include "core/Sandi.h"

#include <QtTest>

class TestSandi : public QObject {
    Q_OBJECT
private slots:
    void costOfTheProgramAndOfTheTests();
};

void TestSandi::costOfTheProgramAndOfTheTests() {
    // Nothing set: the program's cost (libsodium's interactive limits: 64 MiB, two passes).
    const QString program = Sandi::hash("rahasia");
    QVERIFY2(program.startsWith("$argon2id$v=19$m=65536,t=2,"), qPrintable(program));
    QVERIFY(Sandi::cocok("rahasia", program));

    Sandi::aturBiaya(Sandi::Biaya::Terendah);
    const QString uji = Sandi::hash("rahasia");
    QVERIFY2(uji.startsWith("$argon2id$v=19$m=8,t=1,"), qPrintable(uji));
    QVERIFY(Sandi::adalahHash(uji));
    QVERIFY(Sandi::cocok("rahasia", uji));
    QVERIFY(!Sandi::cocok("Rahasia", uji));
    // A hash made at either cost checks whatever the current setting.
    QVERIFY(Sandi::cocok("rahasia", program));
    Sandi::aturBiaya(Sandi::Biaya::Interaktif);
    QVERIFY(Sandi::cocok("rahasia", uji));
}

QTEST_GUILESS_MAIN(TestSandi)
#include "tst_sandi.moc"
