#pragma once
// The HTML entry print: one stored transaction row filled into an HTML template that the user
// may shape, written to htm/<table>Input.htm and opened in the viewer.
//
// The user's template is template/<table>Input.htm; when it is missing or shorter than ten
// characters the module's default template is used, which is written to
// template/<table>Template.htm before every print (so it is there to copy from, and any change
// to that file is replaced).
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Transaksi {

// What a module's entry print is made of. Table and column names come from the module's code.
struct EntriHtml {
    QString tabel;          // "Tagihan"
    QString kolomKunci;     // "Kode"
    QStringList kolom;      // the row's columns, each a placeholder "@" + name
    QString templateBawaan;  // the default template
};

// The default template of a table: two lines that tell the user how to make their own, the
// header placeholders, the table's name in capitals, and one table row per column.
QString TemplateHTML(const QString& tabel, const QStringList& kolom);

// Replaces every "@" + name (exact case) by its value, HTML-escaped, in one pass over the
// text: at each place the longest name that matches wins, and a value put in is never searched
// again, so a value holding "@Nama" stays as it is.
QString isiTemplate(const QString& teks, const QList<QPair<QString, QString>>& nilai);

struct HasilHtml {
    bool ok = false;      // the page was written (and the viewer asked to open it)
    QString path;         // the page
    QString galat;        // the message to show; empty when all went well
};

// Prints the row whose key column holds `kunci` (trimmed). Header placeholders "@DGHeader01"
// to "@DGHeader03" take the report header lines, "@DGHeader04" and "@DGHeader05" vanish. A date
// column shows as M/d/yyyy (with the time when it is not midnight); an empty value shows empty.
// A row that is not stored, a page that cannot be written or a viewer that does not open
// gives a message naming the cause (and the page's path).
HasilHtml cetakHtml(QSqlDatabase db, const EntriHtml& e, const QString& kunci);

}  // namespace Transaksi
