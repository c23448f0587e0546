#pragma once
// The controls both list-window families share: the red title, a filter box with its caption,
// the search box, and what counts as the user entering a box; and what both tell the user of a
// list that could not be read or is not all there yet.
#include "ui/Ukuran.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace Lists {
class PengisiFilter;
}
class DaftarBergaris;
class QComboBox;
class QEvent;
class QObject;
class QLabel;
class QLineEdit;
class QWidget;

namespace Jendela {

// TxtJudul at its design place (120, 240 twips), sized to its text: "Arial Black" 14.25 bold, red.
QLabel* labelJudul(const QString& teks, QWidget* induk);

// The caption "lbl" + kolom of a filter box: "MS Sans Serif" 9.75, blue.
QLabel* labelFilter(const QString& kolom, const QString& teks, QWidget* induk);
// The filter box "txt" + kolom: an editable combo reading "SEMUA", on the colour latar.
QComboBox* kotakFilter(const QString& kolom, const QColor& latar, QWidget* induk);

// Entering a filter box: it reads "SEMUA" and offers only that until its values are read.
void mulaiItemFilter(QComboBox* c);
// A filter box's items anew ("SEMUA" first, as the list logic gives them); the text it reads
// stays (what the user typed while the values were read).
void isiItemFilter(QComboBox* c, const QStringList& item);

// LV1: "No" (800 twips), then a column of 2111 twips per name.
DaftarBergaris* daftarLV1(const QStringList& kolom, QWidget* induk);

// TxtCari, reading "Cari...", with its tool tip.
QLineEdit* kotakCari(QWidget* induk);

// For a list window's event filter: the user entering the search box takes its own text away
// (what the user typed stays); entering a filter box gives that box's index, for its items to
// be refilled. Focus that comes back from a closing popup or from another window is no entry.
// -1 for any other event.
int kotakDimasuki(QObject* o, const QEvent* e, QLineEdit* cari, const QList<QComboBox*>& filter);

// The two red rules under the title, from kiri (the title's left at its usual place) to kanan.
void garisJudul(QWidget* w, int kanan, int kiri = tw(120));

// A fill or search of the list of tabel that the database refused: the list's own line, then
// the reason as the user can act on it (another copy holds the file, the file is gone), never
// the words of Qt's driver.
// aksi: the number of the user's action that started the fill (Aksi::nomor()); told only when
// that action has told nothing.
void daftarTidakTerbaca(QWidget* jendela, const QString& tabel, const QString& galat, quint64 aksi = 0);
// The same for the rows of tabel that a picker or a lookup list could not read.
void dataTidakTerbaca(QWidget* jendela, const QString& tabel, const QString& galat);

// The reader of a list window's filter box values: the values read go into their box (one of
// *filter, by index); values that could not be read leave the box with "SEMUA" alone, which
// would say its column holds nothing, so the user is told why.
Lists::PengisiFilter* pembacaFilter(QWidget* jendela, const QString& tabel, const QList<QComboBox*>* filter);

// An export of the rows shown, pressed while a fill runs, would write only the rows read so
// far. False then, and the user is asked to try again once the list shows.
bool bolehEksportTampilan(QWidget* jendela, bool sedangMengisi);

}  // namespace Jendela
