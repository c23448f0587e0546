#pragma once
// A SELECT with its values, bound in order: what a list fill runs and what a report reads.
//
// A long result is read in short chunks by key rather than in one statement, so that no read of
// the program holds the database file for long: with the rollback journal a commit needs every
// reader gone, and a save (of this copy of the program or of another) then gets the file
// between two chunks. `potongan` says how: the statement's parts, with the one column its rows
// are ordered by. A query without it is read in one statement.
//
// A row whose key another copy changes between two chunks would show twice or not at all: unless
// the key never changes, a chunked read starts again when the file changed meanwhile (see
// BarisSqlite), so that it shows every row once, as of one moment.
#include <QString>
#include <QVariantList>

namespace Lists {

// Each member has its default, so a designated initializer names only the parts it sets.
struct Potongan {
    QString pilih{};  // the select list as it stands after SELECT (names quoted)
    QString tabel{};  // the table's name
    // The condition over nilai (may be empty). Its columns other than kunci stand as +"Kolom",
    // so no index of theirs is taken over kunci's: a chunk must be a seek by key.
    QString syarat{};
    QString kunci{};  // the column the rows are ordered by; an index on it makes a chunk a seek
    // The rows are the distinct values of kunci (pilih is "DISTINCT kunci"): no Null, each once.
    bool beda = false;
    // The condition as the whole statement has it (filter columns bare), when it differs: a
    // filter that picks few rows is then read in one statement (see BarisSqlite).
    QString syaratUtuh{};
    // No stored row's kunci ever changes (a transaction's number, drawn once): a row keeps its
    // place in the order, so the chunks go on over changes made between them.
    bool kunciTetap = false;
    bool kosong() const { return kunci.isEmpty(); }
};

struct Kueri {
    QString sql;         // the whole statement, in one (another driver, a short read, the benches)
    QVariantList nilai;  // bound in order, to sql and to potongan.syarat alike
    Potongan potongan;   // empty: read in one statement
};

}  // namespace Lists
