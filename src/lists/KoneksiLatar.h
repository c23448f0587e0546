#pragma once
// Work away from the window's thread (a list fill, an export) reads through a connection of its
// own to the program's database file: a connection belongs to the thread that opened it. The
// settings are taken from the program's connection on the window's thread; the connection is
// opened, used and removed on the worker's thread.
#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <functional>

namespace Lists {

// What it takes to open a second connection to the same file, and how long the program's
// connection waits for a file another copy of the program has locked (-1: as the options say).
struct Sambungan {
    QString driver, nama, opsi, pengguna, sandi;
    int tungguMs = -1;
    static Sambungan dari(const QSqlDatabase& db);
};

// A SQLite database in a file, which a second connection can open (one in memory cannot).
bool berkasSqlite(const QSqlDatabase& db);

// Opens a connection with s on the calling thread, runs kerja on it, then closes and removes
// it. With batal, a statement stops (fails) soon after *batal turns true, and so does a wait for
// a file another copy of the program has locked, so the worker ends quickly when its window
// goes. False, with *galat, when the connection would not open (kerja does not run).
bool denganKoneksiSendiri(const Sambungan& s, const std::atomic<bool>* batal,
                          const std::function<void(QSqlDatabase)>& kerja, QString* galat);
// The same without a cancel, and kerja runs even when the connection would not open: it then
// meets the closed connection, whose lastError() says why.
void denganKoneksiApaAdanya(const Sambungan& s, const std::function<void(QSqlDatabase)>& kerja);

}  // namespace Lists
