#pragma once
// HTML text: escaping values and writing table rows, for the reports and the entry prints.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// & < > " ' as HTML entities.
QString escapeHtml(const QString& s);

// The same for UTF-8 text, appended to out.
void tambahEscapeHtml(QByteArray& out, QByteArrayView utf8);
// One HTML table row appended to out: one cell per value (at most 21), every value escaped, an
// empty value still making its (empty) cell. The reports write their rows with it.
void tambahBarisHTML(QByteArray& out, const QByteArrayView* sel, qsizetype jumlah);
