/*
 * Opens files through a replaceable chooser and falls back to QFileDialog when none is installed.
 */
#include "masterdata/PilihFile.h"

#include <QFileDialog>

namespace Master {

namespace {
PemilihFile& pemilih() {
    // One chooser for the whole process, made on first use.
    static PemilihFile p;
    return p;
}
}  // namespace

QString pilihFile(QWidget* induk, const QString& judul, const QString& filter) {
    if (pemilih()) return pemilih()(induk, judul, filter);
    return QFileDialog::getOpenFileName(induk, judul, QString(), filter);
}

void pasangPemilihFile(PemilihFile p) { pemilih() = std::move(p); }

}  // namespace Master
