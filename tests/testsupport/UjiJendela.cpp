/*
 * Keeps a class-wide fixture across test functions, or makes a fresh one for each function.
 * Windows always close before the fixture is deleted.
 */
#include "testsupport/UjiJendela.h"

#include "testsupport/Gui.h"

void UjiJendelaDasar::initTestCase() {
    if (fixtureKelas()) buatFixture();
}

void UjiJendelaDasar::init() {
    if (fixtureKelas())
        mulaiFixture();
    else
        buatFixture();
    siapkan();
}

void UjiJendelaDasar::cleanup() {
    bereskan();
    Uji::tutupSemua();
    if (!fixtureKelas()) hapusFixture();
}

void UjiJendelaDasar::cleanupTestCase() {
    Uji::tutupSemua();
    hapusFixture();
}
