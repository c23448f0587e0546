#pragma once
// The search picker without a screen: what one mode of it lists (a table, its columns, an
// optional fixed condition) and the rows a fill or a search gives. A module describes its
// modes; the picker knows none of them.
//
// Table and column names come only from a mode, which is checked against the declared schema
// before a statement is built; every value, the search text and the condition's values, is
// bound, so a name with an apostrophe is found like any other.
#include "platform/TabelTeks.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Transaksi {

// A column of the picker's list: the stored column, its caption and its width in twips.
struct KolomCari {
    QString kolom;
    QString judul;
    int lebar = 2500;
    bool operator==(const KolomCari&) const = default;
};

struct ModeCari {
    QString tabel;            // the table read; the picker's title
    QList<KolomCari> kolom;   // the list's columns after the hidden row number
    QStringList cari;         // the columns a search joins (a Null joins as empty, no separator)
    // A condition every row of the mode meets, in the fill and in the search alike: SQL of the
    // module's code with a "?" for each of nilaiSyarat ("SiswaKode = ? AND ..."). Empty: none.
    QString syarat;
    QVariantList nilaiSyarat;
    QString kolomKembali;     // the column whose value a choice hands back; one of kolom
    bool operator==(const ModeCari&) const = default;
};

// Every name a plain identifier and a declared column of the declared table, the returned
// column among the shown ones, one bound value per "?" of the condition.
bool sah(const ModeCari& m, QString* galat = nullptr);

struct HasilCari {
    bool ok = false;
    QString galat;          // why nothing could be read: SQLite's text, or a mode not declared
    Lists::TabelTeks baris; // the columns of ModeCari::kolom, in the order the database gives
};

// The mode's rows whose search columns, joined, contain `teks` (LIKE, any case); an empty text
// gives every row of the mode.
HasilCari cariBaris(QSqlDatabase db, const ModeCari& m, const QString& teks = QString());

}  // namespace Transaksi
