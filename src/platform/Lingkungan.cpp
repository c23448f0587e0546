/*
 * Keeps one program-wide Lingkungan in a function-local static; lingkungan() reads it and
 * aturLingkungan replaces it whole. diFolderProgram resolves relative paths against folderProgram,
 * or against the executable's folder while folderProgram is empty.
 */
#include "platform/Lingkungan.h"

#include <QCoreApplication>
#include <QDir>

namespace Platform {

namespace {
Lingkungan& nilai() {
    static Lingkungan l;
    return l;
}
}  // namespace

const Lingkungan& lingkungan() { return nilai(); }

void aturLingkungan(const Lingkungan& l) { nilai() = l; }

QString diFolderProgram(const QString& relatif) {
    const QString folder = nilai().folderProgram.isEmpty() ? QCoreApplication::applicationDirPath()
                                                           : nilai().folderProgram;
    return QDir(folder).filePath(relatif);
}

}  // namespace Platform
