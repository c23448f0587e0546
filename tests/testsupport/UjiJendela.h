#pragma once
// The frame of a window test class: a fresh fixture for every test function, and every
// window the function left open closed after it. A test class derives from it and uses fx.
#include "testsupport/Fixture.h"

#include <QObject>
#include <memory>

class UjiJendela : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<Fixture> fx;
private slots:
    void init();
    void cleanup();
};
