#include "testsupport/UjiJendela.h"

#include "testsupport/Gui.h"

void UjiJendela::init() { fx = std::make_unique<Fixture>(); }

void UjiJendela::cleanup() {
    Uji::tutupSemua();
    fx.reset();
}
