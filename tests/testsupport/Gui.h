#pragma once
// Small helpers of the offscreen window tests: find a control by its name, click it, pick
// from a combo box as the user does, open a module's list window from the ribbon, and close
// every window a test left open.
#include <QApplication>
#include <QComboBox>
#include <QObject>
#include <QPushButton>
#include <QString>

class QWidget;

namespace Uji {

template <typename T = QWidget>
T* anak(QObject* induk, const char* nama) {
    T* w = induk->findChild<T*>(QLatin1String(nama));
    if (!w) qFatal("no child %s", nama);
    return w;
}

// The first visible top-level window of type T, or nullptr.
template <typename T>
T* jendela() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

inline void klik(QObject* induk, const char* nama) { anak<QPushButton>(induk, nama)->click(); }

// A pick from a combo box's list, as the user makes it.
void pilih(QComboBox* c, const QString& teks);

// Opens the main window (for the current user) and gives the ribbon id's window the focus.
QWidget* bukaModul(const QString& id);
template <typename T>
T* bukaModul(const QString& id) {
    T* w = qobject_cast<T*>(bukaModul(id));
    if (!w) qFatal("window for %s is of another kind", qPrintable(id));
    return w;
}

// Closes the main and login windows and runs the pending deletions.
void tutupSemua();

}  // namespace Uji
