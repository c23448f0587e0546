/*
 * Every file-open request goes through one replaceable layer. A function-local shared pointer
 * holds whatever layer a test installed with pasang, and layer() returns that layer, or else a
 * static QtLayer that opens the real QFileDialog.
 */
#include "ui/PilihFile.h"

#include <QFileDialog>

namespace PilihFile {

namespace {
std::shared_ptr<Layer>& terpasang() {
    static std::shared_ptr<Layer> l;
    return l;
}
}  // namespace

QString QtLayer::buka(QWidget* induk, const QString& judul, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(induk, judul, folder, filter);
}

QString Rekaman::buka(QWidget*, const QString& judul, const QString& folder, const QString& filter) {
    catatan.append({judul, folder, filter});
    // Answers are used front first; once the script is empty, each call returns an empty string,
    // which reads as a cancel.
    return naskah.isEmpty() ? QString() : naskah.takeFirst();
}

Layer& layer() {
    static QtLayer asli;
    return terpasang() ? *terpasang() : asli;
}

void pasang(std::shared_ptr<Layer> l) { terpasang() = std::move(l); }

}  // namespace PilihFile
