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

// Refills an input window's combo box with what baca reads (its values from a table), as the
// box is entered, so that values added in the lookup-list window show at once. Entering comes
// through a wait for the database too: the read is then put off until the wait is over, and
// left out when the box has gone or is hidden by then. A read that fails (baca sets *ok false
// and the cause in *galat: the file held) keeps the items and the text the box had, so no box
// empties as if its table did; a box that has no item yet says once why the values of `tabel`
// could not be read, and again only after a read has gone through.
void isiUlangCombo(QComboBox* c, const QString& tabel, std::function<QStringList(bool* ok, QString* galat)> baca);

// The amount label beside an amount box (a QLineEdit or an editable QComboBox): a single blank
// until the box changes, then `teks` of the box's text, in Verdana 12 on light yellow.
QLabel* labelUang(const QString& nama, QWidget* kotak, int lebarMin,
                  const std::function<QString(const QString&)>& teks, QWidget* induk);

}  // namespace Jendela
