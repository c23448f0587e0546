#pragma once
// The fonts a window test runs under. The windows ask for Tahoma, Arial, "MS Sans Serif" and the
// like, which a Linux machine does not have: fontconfig gives another family in their place, and
// which one depends on the fonts installed there. ARK_HURUF names the set a test process runs
// under, made by a fontconfig file of the test's own over the machine's configuration:
//   DejaVu      every family the windows ask for is DejaVu Sans (a bare machine);
//   Noto        every one is Noto Sans (the default sans of many desktops);
//   Liberation  Arial is Liberation Sans (its metric twin), every other one Noto Sans;
// unset or empty, the machine's own fonts.
#include <QString>
#include <QStringList>

class QWidget;

namespace Uji {

// Before the application is made (fontconfig is read once, when the first font is): sets
// FONTCONFIG_FILE to the set's file. Nothing for the machine's own fonts.
void pasangHuruf();

// The set's name; empty for the machine's own fonts.
QString setHuruf();

// The families of the set that are not installed here (the set cannot be tried then).
QStringList hurufTidakAda();

// The first visible control of the window whose text is not drawn in the family the set gives
// for the family it asks for, with both; empty when every one is (or under the machine's own fonts).
QString salahHuruf(QWidget* jendela);

}  // namespace Uji
