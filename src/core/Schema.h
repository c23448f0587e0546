#pragma once
// Every table's columns, types and keys, declared in one place, and the additive upkeep:
// it makes missing tables and columns and never drops, renames, retypes or writes a row.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QList>

namespace Schema {

enum class Tipe { Teks, TanggalWaktu, YaTidak };

struct Kolom {
    const char* nama;
    Tipe tipe = Tipe::Teks;
    bool kunci = false;
};

struct Tabel {
    const char* nama;
    QList<Kolom> kolom;
    QString kolomKunci() const;
    QStringList namaKolom() const;
};

// The ten business tables, in repair order.
const QList<Tabel>& tabelBisnis();
// Pengaturan (16 columns) and MasterUser (all 44 columns).
const Tabel& tabelPengaturan();
const Tabel& tabelMasterUser();
// The further Pembayaran columns that the payment window adds.
const QList<Kolom>& kolomTambahanPembayaran();
// A declared table by name (business tables, Pengaturan, MasterUser); nullptr when unknown.
const Tabel* cari(const QString& nama);

// The ten modules whose rights MasterUser keeps, in column order.
const QStringList& modul();
// The 41 right columns: Pengaturan, then M, MA, MB, MC for each module.
QStringList kolomHak();

// True when name is a plain SQL identifier (letters, digits, underscore).
bool namaSah(const QString& nama);
// A double-quoted identifier; callers only pass names from the code.
QString kutip(const QString& nama);
// The names, each double-quoted, parted by ", " (a column list).
QString kutipDaftar(const QStringList& nama);

// Makes the table when missing (with this column) and adds the column when missing. A key
// column is NOT NULL PRIMARY KEY when it comes with the new table and gets a unique index
// when added to an existing table. Type word: empty/"Text" -> text, "Boolean" -> YesNo,
// "DateTime" -> date and time. Returns true when the table and column exist afterwards.
bool TambahKolom(QSqlDatabase db, const QString& tabel, const QString& kolom, bool isKey = false,
                 const QString& tipe = QString());

// Makes a whole declared table at once when it is missing, else adds its missing columns.
bool pastikanTabel(QSqlDatabase db, const Tabel& t);

// The ten business tables (RepairTable), then Pengaturan and MasterUser (BuatKolum).
bool RepairTable(QSqlDatabase db);
bool BuatKolum(QSqlDatabase db);
// Every declared table and column, then the indexes; run once each time the connection opens.
bool pastikanSemua(QSqlDatabase db);

// An index the upkeep keeps: the look-ups by student and by class, and the distinct values of
// the filter boxes of the large tables. Named ix_<table>_<columns>.
struct Indeks {
    const char* tabel;
    QList<const char*> kolom;
    QString nama() const;
};
const QList<Indeks>& indeksDaftar();
// Makes every declared index that is missing (on tables and columns that exist).
bool pastikanIndeks(QSqlDatabase db);

bool adaTabel(QSqlDatabase db, const QString& tabel);
QStringList kolomAda(QSqlDatabase db, const QString& tabel);

}  // namespace Schema
