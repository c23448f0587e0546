#pragma once
// Small helpers of the offscreen window tests: find a control by its name, click it, give it
// the focus and see who holds it, read a list's column, read and pick from a combo box as the
// user does, open a module's list window from the ribbon, grab a window's picture, and close
// every window a test left open.
#include "testsupport/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>

class DaftarBergaris;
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

// The box gets the focus as the user gives it (not back from a popup or from another window);
// a filter box returns once the values it reads are in.
void fokus(QWidget* w);
// The name of the named control that holds the focus (a combo box's line edit counts as its
// box); empty when none does.
QString kendaliFokus();
void tekanEnter(QWidget* w);

// The texts of column k of a list, row by row.
QStringList kolomDaftar(const DaftarBergaris* lv, int k);

// The items of a combo box's list, in order.
QStringList item(const QComboBox* c);
// A pick from a combo box's list, as the user makes it.
void pilih(QComboBox* c, const QString& teks);

// The width a cell of the list needs to show the text whole, measured as the view measures its
// cells (a list in the same font holding that text alone).
int lebarSel(const DaftarBergaris* lv, const QString& teks);

// Whether the widget's picture holds pixels of this colour (within a small distance): a caption
// drawn in it, not merely a palette that names it.
bool adaWarna(QWidget* w, const QColor& warna);

// The contrast ratio of two colours as readability guidelines reckon it (1 to 21; 4.5 reads).
double kontras(const QColor& a, const QColor& b);

// The first locked (disabled) box or list of the window whose text does not read on its
// background (contrast below 4.5), with the two colours; empty when every one reads (and the
// window has one at all).
QString terkunciSamar(QWidget* jendela);

// Whether this computer has a default printer (receipts go there, not to a PDF file).
bool adaPrinter();
// "Cetak" of an input window pressed as on a computer without a printer: the real printer
// layer writes the entry's own PDF file, struk/<table>-<number>.pdf in the program folder, and
// asks the shell double to open it, which it does when bisaBuka. The message the user read
// then; empty when none.
QString cetakTanpaPrinter(QWidget* jendela, Fixture& fx, bool bisaBuka);
// "Cetak" pressed so twice for the stored entry numbered `nomor` in the table `tabel` (a number
// that is a file name as it is), first with no program to open the PDF, then with one. What
// the user was not told right (the message read); empty when struk/<tabel>-<nomor>.pdf was
// written both times and each message named it, the first saying that no program opened it,
// neither that it failed.
QString salahStrukTanpaPrinter(QWidget* jendela, Fixture& fx, const QString& tabel, const QString& nomor);

// Opens the main window (for the current user) and gives the ribbon id's window the focus.
QWidget* bukaModul(const QString& id);
template <typename T>
T* bukaModul(const QString& id) {
    T* w = qobject_cast<T*>(bukaModul(id));
    if (!w) qFatal("window for %s is of another kind", qPrintable(id));
    return w;
}

// A picture of the window as the user sees it: its name, or empty when none could be made.
// ARK_LAYAR names a folder to keep the pictures in for a look; otherwise they are only made.
QString simpanGambar(QWidget* w, const QString& nama);

// What a user would see wrong in the window's layout, one line each: a visible control outside
// the window or the frame it stands in, over another one there or over the frame's caption, or
// whose text does not show whole (a label smaller than its text, a box lower than its font, a
// button narrower or lower than its caption). Empty when nothing is.
QString salahTataLetak(QWidget* jendela);

// Closes every window a test left open (the main, login and location windows included) and
// runs the pending deletions. The frame of the window tests (UjiJendela.h) calls it after each
// test function, before the fixture goes.
void tutupSemua();

}  // namespace Uji
