#pragma once
// The report header: three header and three footer lines kept in the Pengaturan row whose
// Kode is "Header", and held in App::state() (Header01..03, Header11..13) for the documents.
#include <QSqlDatabase>
#include <QString>

struct BarisHeader {
    QString h01, h02, h03;  // header lines 1..3
    QString h11, h12, h13;  // footer lines 1..3
};

// Loads the stored lines into App::state(). A missing row, a missing column or a NULL value
// leaves that line as it was. Reads the shared connection; returns false when nothing could be
// read (no connection, no table, no row).
bool BacaHeader();
bool BacaHeader(QSqlDatabase db);

// Puts the six lines into App::state(), as a save stored them: the header printed with is the
// stored one even when the file cannot be read back at once.
void pakaiHeader(const BarisHeader& h);

// Writes the six lines into the first "Header" row, or a new one when there is none, in one
// transaction. The row's other columns stay as they are. False (with the reason) on failure,
// and then nothing is written.
bool simpanHeader(QSqlDatabase db, const BarisHeader& h, QString* galat = nullptr);
