/*
 * Frames the small fixed dialogs (name, title, freed when closed) and places their buttons at
 * design pixels, growing only a button's height where its font needs it.
 */
#include "ui/Dialog.h"

#include "core/AppState.h"
#include "platform/TombolWarna.h"
#include "ui/Ukuran.h"

#include <QDialog>

namespace Jendela {

void bingkaiDialog(QDialog* d, const QString& nama, const QString& judul) {
    d->setObjectName(nama);
    d->setWindowTitle(judul);
    // Deleted once closed: a plain pointer kept to the dialog must not be used after it closes.
    d->setAttribute(Qt::WA_DeleteOnClose);
}

TombolWarna* tombolDi(const QString& nama, const QString& teks, const QRect& tempat, QWidget* induk) {
    auto* b = new TombolWarna(teks, induk);
    b->setObjectName(nama);
    // The design's height, or more where the button's font needs it.
    b->setGeometry(tempat.x(), tempat.y(), tempat.width(), tinggiPas(b, tempat.height()));
    b->setWarnaAtas(App::warna1());
    return b;
}

}  // namespace Jendela
