/*
 * Keeps one Layer for the whole process and hands out requests to it. The Layer starts as a
 * QtLayer on first use, and pasang can swap it, for example for a Rekaman in tests. QtLayer opens
 * a file by passing its absolute path as a local URL to the desktop services. It starts a program
 * as a detached process with a separate argument list, so arguments never go through a command
 * line.
 */
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>

namespace Shell {

namespace {
// The layer is a function-local static, so the default QtLayer is built on the first call rather
// than during static initialisation.
std::shared_ptr<Layer>& current() {
    static std::shared_ptr<Layer> l = std::make_shared<QtLayer>();
    return l;
}
}  // namespace

Layer& layer() { return *current(); }
// A null argument puts a fresh QtLayer back, so layer() never dereferences an empty pointer.
void pasang(std::shared_ptr<Layer> l) { current() = l ? std::move(l) : std::make_shared<QtLayer>(); }

bool QtLayer::bukaFile(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool QtLayer::jalankan(const QString& program, const QStringList& args) {
    if (program.trimmed().isEmpty()) return false;
    // Only a bare name is looked up; the program's own folder comes before PATH.
    QString found;
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString local = QDir(appDir).filePath(program);
    // A name with a slash skips the program folder and goes to findExecutable as it is given.
    if (!program.contains(QLatin1Char('/')) && QFileInfo(local).isExecutable())
        found = local;
    else
        found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) return false;
    return QProcess::startDetached(found, args);
}

bool QtLayer::mulaiUlang() {
    return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                   QCoreApplication::arguments().mid(1));
}

}  // namespace Shell

namespace Shell {
// std::_Exit skips atexit handlers and static destructors as well as Qt's event loop and close
// handling.
void QtLayer::akhiri() { std::_Exit(0); }
}  // namespace Shell
