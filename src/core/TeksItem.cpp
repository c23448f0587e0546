/*
 * Splits a text into items by the sequential rules and reads a one-value file as its last item.
 * pisah walks the text once with a single index: it reads one item, quoted or bare, then uses up
 * the comma or line end after it, so the next turn starts at the next item. itemTerakhirFile reads
 * the whole file as UTF-8 and keeps only the last item of pisah.
 */
#include "core/TeksItem.h"

#include <QFile>

namespace TeksItem {

QStringList pisah(const QString& isi) {
    QStringList items;
    const int n = isi.size();
    int i = 0;
    while (i < n) {
        // Skip blanks before the item.
        while (i < n && (isi[i] == QLatin1Char(' ') || isi[i] == QLatin1Char('\t'))) ++i;
        if (i >= n) break;
        QString item;
        const QChar c = isi[i];
        // A line end met where an item would start: "a\n\nb" gives "a", "", "b".
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // An empty line is an empty item.
            if (c == QLatin1Char('\r') && i + 1 < n && isi[i + 1] == QLatin1Char('\n')) ++i;
            ++i;
            items << QString();
            continue;
        }
        if (c == QLatin1Char('"')) {
            ++i;
            while (i < n && isi[i] != QLatin1Char('"')) item += isi[i++];
            if (i < n) ++i;  // closing quote
            // Anything up to the separator after a quoted item is dropped.
            while (i < n && isi[i] != QLatin1Char(',') && isi[i] != QLatin1Char('\r') &&
                   isi[i] != QLatin1Char('\n'))
                ++i;
        } else {
            while (i < n && isi[i] != QLatin1Char(',') && isi[i] != QLatin1Char('\r') &&
                   isi[i] != QLatin1Char('\n'))
                item += isi[i++];
        }
        items << item.trimmed();
        if (i < n) {
            if (isi[i] == QLatin1Char(',')) {
                ++i;
                // A comma at the very end of a line leaves one more, empty item.
                if (i >= n || isi[i] == QLatin1Char('\r') || isi[i] == QLatin1Char('\n')) {
                    items << QString();
                    if (i < n && isi[i] == QLatin1Char('\r') && i + 1 < n && isi[i + 1] == QLatin1Char('\n')) ++i;
                    if (i < n) ++i;
                }
            } else {
                // A CR LF is taken as one line end; otherwise its LF would start the next turn and
                // add an empty item.
                if (isi[i] == QLatin1Char('\r') && i + 1 < n && isi[i + 1] == QLatin1Char('\n')) ++i;
                ++i;
            }
        }
    }
    return items;
}

QString itemTerakhirFile(const QString& path, const QString& bawaan, bool* ada) {
    if (ada) *ada = false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return bawaan;
    const QStringList items = pisah(QString::fromUtf8(f.readAll()));
    // An empty file, or one of blanks only, gives no item: bawaan comes back and *ada stays false.
    if (items.isEmpty()) return bawaan;
    if (ada) *ada = true;
    // For a file holding "x,y\n" this is "y".
    return items.last();
}

}  // namespace TeksItem
