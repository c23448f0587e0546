#pragma once
// The buttons the windows share, each named (objectName) so that tests find it.
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;
class TombolWarna;

namespace Jendela {

// A button in the program's colour. It never acts as the default button: Enter in a box of a
// dialog never presses it by accident.
TombolWarna* tombol(const QString& nama, const QString& teks, const QFont& huruf, QWidget* induk);

// A button of a list window's bottom row ("Tambah", "Ubah", "Hapus", "Tutup"), in `warna` with
// a dark blue caption.
TombolWarna* tombolBawah(const QString& nama, const QString& teks, const QColor& warna, QWidget* induk);

// A small export or import button of a list window: light blue with a red caption.
TombolWarna* tombolKecil(const QString& nama, const QString& teks, QWidget* induk);

}  // namespace Jendela
