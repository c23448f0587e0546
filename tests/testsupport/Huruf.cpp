/*
 * Routes every font family the windows ask for to one set named by ARK_HURUF. The mapping is
 * written as a fontconfig file layered over the machine's configuration, and FONTCONFIG_FILE is
 * pointed at it. Tests can then list the set's families that are not installed and find the first
 * visible text control drawn in a family other than its mapped one. pengganti is the single
 * mapping all three public functions share; with ARK_HURUF empty it is empty and each of them does
 * nothing.
 */
#include "testsupport/Huruf.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QWidget>

namespace Uji {

namespace {

// Every family the windows ask for: the design's fonts and the toolkit's own default.
const QStringList kDiminta = {QStringLiteral("Tahoma"),        QStringLiteral("Arial"),
                              QStringLiteral("Arial Black"),   QStringLiteral("Arial Narrow"),
                              QStringLiteral("MS Sans Serif"), QStringLiteral("Verdana"),
                              QStringLiteral("Sans Serif"),    QStringLiteral("sans-serif")};

// The family the set gives for each family asked for.
QMap<QString, QString> pengganti() {
    const QString set = setHuruf();
    // DejaVu maps to DejaVu Sans; any other non-empty set name, Liberation included, maps to Noto
    // Sans.
    const QString semua = set == QLatin1String("DejaVu") ? QStringLiteral("DejaVu Sans") : QStringLiteral("Noto Sans");
    QMap<QString, QString> m;
    if (set.isEmpty()) return m;
    // Keys are stored in lower case, and salahHuruf looks them up lowered the same way.
    for (const QString& d : kDiminta) m.insert(d.toLower(), semua);
    // Where the metric twin of Arial is installed, fontconfig gives it for Arial alone.
    if (set == QLatin1String("Liberation")) m.insert(QStringLiteral("arial"), QStringLiteral("Liberation Sans"));
    return m;
}

QString isiFontconfig(const QMap<QString, QString>& m) {
    // Over the machine's configuration (or the one this run was given), so the fonts installed
    // are found as they are; each family asked for then gives way to the set's.
    const QString dasar = qEnvironmentVariable("FONTCONFIG_FILE", QStringLiteral("/etc/fonts/fonts.conf"));
    // ignore_missing keeps a missing base file from breaking the configuration. toHtmlEscaped
    // escapes every inserted value for the XML.
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                 "<fontconfig>\n  <include ignore_missing=\"yes\">%1</include>\n")
                      .arg(dasar.toHtmlEscaped());
    for (auto i = m.cbegin(); i != m.cend(); ++i)
        xml += QStringLiteral("  <match target=\"pattern\">\n"
                              "    <test name=\"family\"><string>%1</string></test>\n"
                              "    <edit name=\"family\" mode=\"assign\" binding=\"strong\">"
                              "<string>%2</string></edit>\n"
                              "  </match>\n")
                   .arg(i.key().toHtmlEscaped(), i.value().toHtmlEscaped());
    return xml + QStringLiteral("</fontconfig>\n");
}

// A control whose text the user reads.
bool berteks(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

}  // namespace

QString setHuruf() { return qEnvironmentVariable("ARK_HURUF"); }

void pasangHuruf() {
    const QMap<QString, QString> m = pengganti();
    if (m.isEmpty()) return;
    // The folder is static, so the file lasts for the rest of the process; later calls overwrite
    // the same file.
    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("fonts.conf"));
    QFile f(path);
    // The checks short-circuit: an invalid folder stops before any open, and every failure ends
    // the run.
    if (!folder.isValid() || !f.open(QIODevice::WriteOnly) || f.write(isiFontconfig(m).toUtf8()) < 0)
        qFatal("cannot write the font configuration %s", qPrintable(path));
    f.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
}

QStringList hurufTidakAda() {
    QStringList tidak;
    const QStringList ada = QFontDatabase::families();
    // Iterating the map yields its values, and repeats are dropped. With Noto all eight families
    // give "Noto Sans", so at most one entry comes back.
    for (const QString& h : pengganti())
        if (!ada.contains(h) && !tidak.contains(h)) tidak << h;
    return tidak;
}

QString salahHuruf(QWidget* jendela) {
    const QMap<QString, QString> m = pengganti();
    if (m.isEmpty()) return QString();
    QList<QWidget*> semua = jendela->findChildren<QWidget*>();
    // The window itself is included, not only its children.
    semua.prepend(jendela);
    for (QWidget* w : std::as_const(semua)) {
        if (!w->isVisible() || !berteks(w)) continue;
        const QString diminta = w->font().family();
        // QFontInfo reports the family actually resolved, which may differ from the family asked
        // for.
        const QString dipakai = QFontInfo(w->font()).family();
        // A family outside the mapping is reported first, before any drawn family is compared.
        if (!m.contains(diminta.toLower()))
            return QStringLiteral("%1 asks for %2, which the font set does not give").arg(w->objectName(), diminta);
        if (dipakai != m.value(diminta.toLower()))
            return QStringLiteral("%1: %2 drawn in %3, not %4").arg(w->objectName(), diminta, dipakai,
                                                                     m.value(diminta.toLower()));
    }
    return QString();
}

}  // namespace Uji
