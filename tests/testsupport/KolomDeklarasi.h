#pragma once
// The checks that a module's users take a table's columns from the schema's one declaration:
// the columns each use names (a list's, an input window's, a receipt's), by use, and the check of
// one use against the declaration.
#include "transaksi/DeskriptorDaftar.h"
#include "transaksi/DeskriptorInput.h"
#include "transaksi/Struk.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace KolomDeklarasi {

// How much of the declaration a use takes.
enum Lingkup { Sebagian, SemuaUrut, SemuaAcak };

using Pemakaian = QList<std::pair<QString, QStringList>>;

// A list's columns, key with range and dates, filters, totals, search and "Eksport Semua".
Pemakaian daftar(const Transaksi::DeskriptorDaftar& d);
// An input window's boxes, number, entry print and its key.
Pemakaian input(const Transaksi::DeskriptorInput& i);
// The labels of the "label = value" lines of a narrow receipt, as the printer double recorded them.
QStringList labelStruk(const Transaksi::ModulStruk& m);

// Every column is one of the table's declared ones; a whole use takes all of them (SemuaUrut in
// the declaration's order). Reports a failure through QTest.
void periksa(const QString& tabel, const QStringList& kolom, Lingkup lingkup);

}  // namespace KolomDeklarasi
