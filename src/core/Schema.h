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
    // The names of the columns of one type (the dates: Tipe::TanggalWaktu), in table order.
    QStringList namaKolom(Tipe tipe) const;
};

// A table's names, written once: its declaration below is made of them and the code that reads
// or writes the table names a column through them, so a column is renamed here alone; code that
// takes every column takes them from the declaration (`tabel(...).namaKolom()`), so a column is
// added to the declaration alone.
namespace Tagihan {
inline constexpr char namaTabel[] = "Tagihan";
inline constexpr char Kode[] = "Kode";
inline constexpr char Nama[] = "Nama";
inline constexpr char Kelas[] = "Kelas";
inline constexpr char AkunKode[] = "AkunKode";
inline constexpr char AkunNama[] = "AkunNama";
inline constexpr char Kategori[] = "Kategori";
inline constexpr char SiswaKode[] = "SiswaKode";
inline constexpr char SiswaNama[] = "SiswaNama";
inline constexpr char Jumlah[] = "Jumlah";
inline constexpr char Dibayar[] = "Dibayar";
inline constexpr char Kurang[] = "Kurang";
inline constexpr char Status[] = "Status";
inline constexpr char TglJT[] = "TglJT";
inline constexpr char TglLunas[] = "TglLunas";
inline constexpr char TahunAjaran[] = "TahunAjaran";
inline constexpr char Tanggal[] = "Tanggal";
}  // namespace Tagihan

// The deposits and the withdrawals: two tables of one declaration.
namespace Tabungan {
inline constexpr char TambahSaldo[] = "TambahSaldo";
inline constexpr char TarikSaldo[] = "TarikSaldo";
inline constexpr char SiswaKode[] = "SiswaKode";
inline constexpr char SiswaNama[] = "SiswaNama";
inline constexpr char SiswaKelas[] = "SiswaKelas";
inline constexpr char SiswaSaldo[] = "SiswaSaldo";
inline constexpr char Faktur[] = "Faktur";
inline constexpr char Tanggal[] = "Tanggal";
inline constexpr char Nominal[] = "Nominal";
inline constexpr char SiswaSaldoBaru[] = "SiswaSaldoBaru";
inline constexpr char Operator[] = "Operator";
}  // namespace Tabungan

namespace Jurnal {
inline constexpr char namaTabel[] = "Jurnal";
inline constexpr char Faktur[] = "Faktur";
inline constexpr char Tanggal[] = "Tanggal";
inline constexpr char Keterangan[] = "Keterangan";
inline constexpr char Nominal[] = "Nominal";
inline constexpr char TagihanKode[] = "TagihanKode";
inline constexpr char TagihanNama[] = "TagihanNama";
inline constexpr char SiswaKode[] = "SiswaKode";
inline constexpr char SiswaNama[] = "SiswaNama";
inline constexpr char Operator[] = "Operator";
}  // namespace Jurnal

namespace CashFlow {
inline constexpr char namaTabel[] = "CashFlow";
inline constexpr char Faktur[] = "Faktur";
inline constexpr char Tanggal[] = "Tanggal";
inline constexpr char Keterangan[] = "Keterangan";
inline constexpr char KasMasuk[] = "KasMasuk";
inline constexpr char KasKeluar[] = "KasKeluar";
inline constexpr char PihakKode[] = "PihakKode";
inline constexpr char PihakNama[] = "PihakNama";
inline constexpr char Kategori[] = "Kategori";
inline constexpr char Operator[] = "Operator";
}  // namespace CashFlow

// The payment's names: its declared columns, then the further ones the payment window adds
// (kolomTambahanPembayaran; Tanggal is one of both).
namespace Pembayaran {
inline constexpr char namaTabel[] = "Pembayaran";
inline constexpr char SiswaKode[] = "SiswaKode";
inline constexpr char SiswaNama[] = "SiswaNama";
inline constexpr char SiswaKelas[] = "SiswaKelas";
inline constexpr char SiswaAlamat[] = "SiswaAlamat";
inline constexpr char SiswaSaldo[] = "SiswaSaldo";
inline constexpr char TagihanKode[] = "TagihanKode";
inline constexpr char TagihanNama[] = "TagihanNama";
inline constexpr char TagihanAkunKode[] = "TagihanAkunKode";
inline constexpr char TagihanAkunNama[] = "TagihanAkunNama";
inline constexpr char TagihanJumlah[] = "TagihanJumlah";
inline constexpr char Faktur[] = "Faktur";
inline constexpr char Tanggal[] = "Tanggal";
inline constexpr char CaraBayar[] = "CaraBayar";
inline constexpr char TotalTagihan[] = "TotalTagihan";
inline constexpr char Bayar[] = "Bayar";
inline constexpr char Kembali[] = "Kembali";
inline constexpr char SiswaSaldoBaru[] = "SiswaSaldoBaru";
inline constexpr char PembayaranKode[] = "PembayaranKode";
inline constexpr char Waktu[] = "Waktu";
inline constexpr char Kode[] = "Kode";
inline constexpr char Nama[] = "Nama";
inline constexpr char Jumlah[] = "Jumlah";
inline constexpr char AkunKode[] = "AkunKode";
inline constexpr char AkunNama[] = "AkunNama";
inline constexpr char Kategori[] = "Kategori";
inline constexpr char Status[] = "Status";
}  // namespace Pembayaran

// The ten business tables, in repair order.
const QList<Tabel>& tabelBisnis();
// Pengaturan (16 columns) and MasterUser (all 44 columns).
const Tabel& tabelPengaturan();
const Tabel& tabelMasterUser();
// The further Pembayaran columns that the payment window adds.
const QList<Kolom>& kolomTambahanPembayaran();
// A declared table by name (business tables, Pengaturan, MasterUser); nullptr when unknown.
const Tabel* cari(const QString& nama);
// A table the code declares (its name is one of the constants above or a declared table's);
// an unknown name is a fault of the code and gives a table without columns.
const Tabel& tabel(const QString& nama);
// The checks of a descriptor's names: the declared table it names, or nullptr with "tabel tidak
// dikenal: <nama>" in *galat when there is none or its name is not a plain identifier.
const Tabel* tabelDikenal(const QString& nama, QString* galat);
// Puts a check's refusal in *galat (when asked for) and returns false.
bool tolak(QString* galat, const QString& teks);
// A text as the text columns compare it (COLLATE NOCASE folds the ASCII letters A-Z only), to
// look a stored code or name up in a hash as the database would find it.
QString lipatNocase(const QString& teks);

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
// "DateTime" -> date and time. Returns true when the table and column exist afterwards;
// otherwise false, with the cause (SQLite's text) in *galat and, in *terbaca, false when the
// table could not even be read (the file held past the busy time: nothing was decided), true
// when what was missing could not be made.
bool TambahKolom(QSqlDatabase db, const QString& tabel, const QString& kolom, bool isKey = false,
                 const QString& tipe = QString(), QString* galat = nullptr, bool* terbaca = nullptr);

// Makes a whole declared table at once when it is missing, else adds its missing columns. On
// failure the cause (SQLite's text) goes to *galat unless an earlier one is there already.
bool pastikanTabel(QSqlDatabase db, const Tabel& t, QString* galat = nullptr);

// The ten business tables (RepairTable), then Pengaturan and MasterUser (BuatKolum); the first
// refusal's cause goes to *galat as pastikanTabel puts it. Each table is made or mended whole, in
// a unit of its own. Run inside one action of the user's, a file held past the busy time is waited
// for once: every table after it is refused at once, and nothing of it is made.
bool RepairTable(QSqlDatabase db, QString* galat = nullptr);
bool BuatKolum(QSqlDatabase db, QString* galat = nullptr);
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
