/*
 * Reads and writes whole text files with CRLF line ends, and opens a file through the platform
 * shell. Both directions use UTF-8; TulisFile adds a final CRLF and BacaFile gives each line one.
 */
#include "core/Berkas.h"

#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

bool BukaFile(const QString& path) { return Shell::layer().bukaFile(path); }

QString teksFileTidakTerbuka(const QString& path) {
    return QStringLiteral("File sudah disimpan di:\n%1\n\nTidak ada program yang dapat membukanya di komputer ini; "
                          "bukalah file itu dari foldernya.")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

bool TulisFile(const QString& path, const QString& teks) {
    // QSaveFile replaces the target only at commit, so a failed or short write leaves any earlier
    // file untouched.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray data = (teks + kCrLf).toUtf8();
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString BacaFile(const QString& path, bool* ok) {
    if (ok) *ok = false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) return QString();
    // UTF-8 (a byte-order mark is dropped); a file from an older copy of the program in a
    // single-byte code page is read as Latin-1 rather than turned into replacement marks.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString isi = utf8(data);
    if (utf8.hasError()) isi = QString::fromLatin1(data);

    QString out;
    out.reserve(isi.size() + 16);
    const int n = isi.size();
    int i = 0;
    // Lines are split only at CR, with a following LF taken along. Each piece then gets CRLF, so
    // "a\rb" reads as "a\r\nb\r\n" and an empty file stays empty.
    while (i < n) {
        int j = i;
        while (j < n && isi[j] != QLatin1Char('\r')) ++j;
        out += QStringView(isi).mid(i, j - i);
        out += kCrLf;
        if (j < n) {
            ++j;  // the CR
            if (j < n && isi[j] == QLatin1Char('\n')) ++j;
        }
        i = j;
    }
    if (ok) *ok = true;
    return out;
}
