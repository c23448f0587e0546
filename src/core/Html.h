#pragma once
// HTML text: escaping values and writing table rows, for the reports and the entry prints.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// & < > " ' as HTML entities.
QString escapeHtml(const QString& s);

// One HTML table row: one cell per value (at most 21), every value escaped, an empty value
// still making its (empty) cell.
QString BarisHTML(const QStringList& sel);

// The same two for UTF-8 text, appended to out: the reports write their rows with these.
void tambahEscapeHtml(QByteArray& out, QByteArrayView utf8);
void tambahBarisHTML(QByteArray& out, const QByteArrayView* sel, qsizetype jumlah);
