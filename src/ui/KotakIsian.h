#pragma once
// Boxes that the input windows of every family share, each named (objectName) so that tests
// find it.
#include <QFont>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QWidget;

namespace Jendela {

// An editable combo box of an input window: free text up to 250 characters, a typed text never
// added to its list, empty at first.
QComboBox* comboIsian(const QString& nama, const QFont& huruf, QWidget* induk);

// The amount label beside an amount box (a QLineEdit or an editable QComboBox): a single blank
// until the box changes, then `teks` of the box's text, in Verdana 12 on light yellow.
QLabel* labelUang(const QString& nama, QWidget* kotak, int lebarMin,
                  const std::function<QString(const QString&)>& teks, QWidget* induk);

}  // namespace Jendela
