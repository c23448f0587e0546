/*
 * Makes the shared TombolWarna buttons. One helper sets the object name, font, face colour and
 * caption colour. The three public makers differ only in the font and colours they pass, and in
 * whether the default-button roles are switched off.
 */
#include "ui/Tombol.h"

#include "ui/Ukuran.h"

#include "platform/TombolWarna.h"

namespace Jendela {

namespace {
TombolWarna* buat(const QString& nama, const QString& teks, const QFont& f, const QColor& warna,
                  const QColor& warnaTeks, QWidget* induk) {
    auto* b = new TombolWarna(teks, induk);
    b->setObjectName(nama);
    b->setFont(f);
    b->setWarnaAtas(warna);
    b->setWarnaTeks(warnaTeks);
    return b;
}
}  // namespace

TombolWarna* tombol(const QString& nama, const QString& teks, const QFont& huruf, QWidget* induk) {
    // TombolWarna starts in the program's colour.
    TombolWarna* b = buat(nama, teks, huruf, QColor(), QColor(), induk);
    // Turning autoDefault off keeps the button from becoming the default when it takes focus, and
    // turning default off clears any explicit default, so Enter never reaches it.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

TombolWarna* tombolBawah(const QString& nama, const QString& teks, const QColor& warna, QWidget* induk) {
    return buat(nama, teks, huruf(QStringLiteral("Arial"), 8.25), warna, QColor(0, 0, 128), induk);
}

TombolWarna* tombolKecil(const QString& nama, const QString& teks, QWidget* induk) {
    return buat(nama, teks, huruf(QStringLiteral("Arial"), 8.25), QColor(80, 153, 233), QColor(192, 0, 0), induk);
}

}  // namespace Jendela
