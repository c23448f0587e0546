/*
 * Holds the single program-wide State and fills its start values. Finds the program folder and its
 * INI settings, with $ARKAVENA_HOME taking precedence over the executable's folder.
 */
#include "core/AppState.h"

#include "platform/Lingkungan.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace App {

// Built on the first call and the same object for every caller afterwards.
State& state() {
    static State s;
    return s;
}

void aturVariabel() {
    State& s = state();
    s.TemaRibbon = 1;
    s.Warna1 = QStringLiteral("14464140");
    s.Warna2 = QStringLiteral("15196114");
    s.Warna3 = QStringLiteral("14600359");
    s.JudulProgram = QStringLiteral("Arkavena");
    // The platform layers know nothing of this state: they get what they use from it now.
    Platform::aturLingkungan({folderProgram(), s.JudulProgram, warna1(), warna2(), warna3()});
}

QColor warna(const QString& desimal) {
    bool ok = false;
    const qlonglong v = desimal.trimmed().toLongLong(&ok);
    // Text that is not a whole number gives white. Otherwise the low byte is red, the next green
    // and the third blue: 256 -> (0, 1, 0).
    if (!ok) return QColor(Qt::white);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QString folderProgram() {
    const QByteArray env = qgetenv("ARKAVENA_HOME");
    if (!env.isEmpty()) return QDir(QString::fromLocal8Bit(env)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString diFolderProgram(const QString& relatif) {
    return QDir(folderProgram()).filePath(relatif);
}

QString pengaturanLokal(const QString& kunci, const QString& bawaan) {
    QSettings ini(diFolderProgram(QStringLiteral("arkavena.ini")), QSettings::IniFormat);
    return ini.value(kunci, bawaan).toString();
}

}  // namespace App
