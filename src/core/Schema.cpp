#include "core/Schema.h"

#include "core/GalatDb.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace Schema {

namespace {
constexpr Tipe T = Tipe::Teks;
constexpr Tipe D = Tipe::TanggalWaktu;

QString kataTipe(Tipe t) {
    switch (t) {
    case Tipe::TanggalWaktu: return QStringLiteral("DATETIME");
    case Tipe::YaTidak: return QStringLiteral("BOOLEAN");
    case Tipe::Teks: break;
    }
    return QStringLiteral("VARCHAR(250) COLLATE NOCASE");
}

Tipe dariKata(const QString& kata) {
    const QString k = kata.toLower();
    if (k.isEmpty() || k == QLatin1String("text")) return Tipe::Teks;
    if (k == QLatin1String("boolean")) return Tipe::YaTidak;
    if (k == QLatin1String("datetime")) return Tipe::TanggalWaktu;
    return Tipe::Teks;
}

QString definisi(const QString& kolom, Tipe t, bool kunciBaru) {
    QString d = kutip(kolom) + QLatin1Char(' ') + kataTipe(t);
    if (kunciBaru) d += QStringLiteral(" NOT NULL PRIMARY KEY");
    return d;
}

// A statement of the upkeep that failed: logged, and its cause (SQLite's text) kept in *sebab
// unless an earlier one is there already.
bool gagalDicatat(const QSqlQuery& q, const QString& apa, QString* sebab) {
    qWarning("schema: %s: %s", qPrintable(apa), qPrintable(q.lastError().text()));
    if (sebab && sebab->isEmpty()) *sebab = Db::teksGalat(q.lastError());
    return false;
}

bool jalan(QSqlDatabase& db, const QString& sql, QString* sebab) {
    QSqlQuery q(db);
    return q.exec(sql) || gagalDicatat(q, sql, sebab);
}

// Whether the table stands; nullopt, with the cause in *sebab, when the database could not be
// asked.
std::optional<bool> tabelBerdiri(const QSqlDatabase& db, const QString& tabel, QString* sebab = nullptr) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(tabel);
    if (!q.exec()) {
        gagalDicatat(q, tabel, sebab);
        return std::nullopt;
    }
    return q.next();
}

// Adds one column to an existing table; a key column gets a unique index.
bool tambahKeTabel(QSqlDatabase& db, const QString& tabel, const QString& kolom, Tipe t, bool kunci, QString* sebab) {
    if (!jalan(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(kutip(tabel), definisi(kolom, t, false)), sebab))
        return false;
    if (kunci)
        return jalan(db,
                     QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                         .arg(kutip(QStringLiteral("ux_%1_%2").arg(tabel, kolom)), kutip(tabel), kutip(kolom)),
                     sebab);
    return true;
}

// What of a table is missing: the whole table, or some of its columns.
struct Kurang {
    bool tabel = false;
    QList<Kolom> kolom;
    bool apaPun() const { return tabel || !kolom.isEmpty(); }
};

// Nothing, with the cause in *sebab, when the database could not be asked.
std::optional<Kurang> yangKurang(const QSqlDatabase& db, const QString& tabel, const QList<Kolom>& kolom,
                                 QString* sebab) {
    const std::optional<bool> berdiri = tabelBerdiri(db, tabel, sebab);
    if (!berdiri) return std::nullopt;
    Kurang k;
    if (!*berdiri) {
        k.tabel = true;
        return k;
    }
    const QStringList ada = kolomAda(db, tabel);
    for (const Kolom& x : kolom)
        if (!ada.contains(QString::fromLatin1(x.nama), Qt::CaseInsensitive)) k.kolom << x;
    return k;
}

// Runs the changes in a unit of work of their own, as a save is written: its BEGIN waits for a
// file another copy holds with the window answering, where a bare statement would sleep inside
// SQLite. ubah(db, &ok, &sebab) makes them and says whether each went through, keeping the first
// refusal's cause; a change that fails does not undo the others, as it never has. When anything
// failed, *galat gets that cause, or else the unit's own (its BEGIN or COMMIT refused).
template <typename Ubah>
bool dalamUnitSkema(QSqlDatabase& db, QString* galat, Ubah&& ubah) {
    bool ok = true;
    QString sebab, sebabUnit;
    const bool tersimpan = Db::dalamUnit(
        db,
        [&](Db::UnitKerja& unit) {
            if (!unit.aktif()) return false;
            QSqlDatabase d = unit.db();
            return ubah(d, &ok, &sebab);
        },
        &sebabUnit);
    if (tersimpan && ok) return true;
    if (galat) *galat = sebab.isEmpty() ? sebabUnit : sebab;
    return false;
}

// Makes the table with its given columns when it is missing, else adds those it lacks;
// the table's columns are read once, and nothing is written when nothing lacks. On failure the
// cause goes to *galat, and *terbaca says whether what stands could be read at all.
bool pastikanKolom(QSqlDatabase& db, const QString& tabel, const QList<Kolom>& kolom, QString* galat = nullptr,
                   bool* terbaca = nullptr) {
    if (terbaca) *terbaca = true;
    {
        // Read on the window's thread (a lookup list opened, the user editor, "Repair Table",
        // the opening): the window answers while another copy holds the file, and the read is
        // over before anything is written.
        const Db::TungguBaca tunggu(db);
        // A read refused (the file still held) decides nothing: no table is made over it.
        const std::optional<Kurang> kurang = yangKurang(db, tabel, kolom, galat);
        if (!kurang) {
            if (terbaca) *terbaca = false;
            return false;
        }
        if (!kurang->apaPun()) return true;
    }
    return dalamUnitSkema(db, galat, [&](QSqlDatabase& d, bool* ok, QString* sebab) {
        // Read again under the write lock: another copy may have made it meanwhile.
        const std::optional<Kurang> kurang = yangKurang(d, tabel, kolom, sebab);
        if (!kurang) return false;
        if (kurang->tabel) {
            QStringList defs;
            for (const Kolom& k : kolom) defs << definisi(QString::fromLatin1(k.nama), k.tipe, k.kunci);
            *ok = jalan(d, QStringLiteral("CREATE TABLE %1 (%2)").arg(kutip(tabel), defs.join(QStringLiteral(", "))),
                        sebab);
            return true;
        }
        for (const Kolom& k : kurang->kolom)
            *ok = tambahKeTabel(d, tabel, QString::fromLatin1(k.nama), k.tipe, k.kunci, sebab) && *ok;
        return true;
    });
}

}  // namespace

QString Tabel::kolomKunci() const {
    for (const auto& k : kolom)
        if (k.kunci) return QString::fromLatin1(k.nama);
    return QString();
}

QStringList Tabel::namaKolom() const {
    QStringList out;
    for (const auto& k : kolom) out << QString::fromLatin1(k.nama);
    return out;
}

QStringList Tabel::namaKolom(Tipe tipe) const {
    QStringList out;
    for (const auto& k : kolom)
        if (k.tipe == tipe) out << QString::fromLatin1(k.nama);
    return out;
}

const QList<Tabel>& tabelBisnis() {
    namespace S = Tabungan;
    namespace J = Jurnal;
    namespace C = CashFlow;
    namespace G = Tagihan;
    namespace P = Pembayaran;
    static const QList<Kolom> tabungan = {{S::SiswaKode}, {S::SiswaNama}, {S::SiswaKelas}, {S::SiswaSaldo},
                                          {S::Faktur, T, true}, {S::Tanggal, D}, {S::Nominal},
                                          {S::SiswaSaldoBaru}, {S::Operator}};
    static const QList<Tabel> t = {
        {"Kelas", {{"Kode", T, true}, {"Nama"}}},
        {"Siswa", {{"Kode", T, true}, {"Nama"}, {"Kelas"}, {"Alamat"}, {"NomorHP"}, {"Saldo"}}},
        {"Akun", {{"Kode", T, true}, {"Nama"}, {"Kategori"}}},
        {"AkunTagihan", {{"Kode", T, true}, {"Nama"}, {"Kelas"}, {"AkunKode"}, {"AkunNama"}, {"Jumlah"},
                         {"Kategori"}, {"TahunAjaran"}}},
        {S::TambahSaldo, tabungan},
        {S::TarikSaldo, tabungan},
        {G::namaTabel, {{G::Kode, T, true}, {G::Nama}, {G::Kelas}, {G::AkunKode}, {G::AkunNama}, {G::Kategori},
                        {G::SiswaKode}, {G::SiswaNama}, {G::Jumlah}, {G::Dibayar}, {G::Kurang}, {G::Status},
                        {G::TglJT, D}, {G::TglLunas, D}, {G::TahunAjaran}, {G::Tanggal, D}}},
        {P::namaTabel, {{P::SiswaKode}, {P::SiswaNama}, {P::SiswaKelas}, {P::SiswaAlamat}, {P::SiswaSaldo},
                        {P::TagihanKode}, {P::TagihanNama}, {P::TagihanAkunKode}, {P::TagihanAkunNama},
                        {P::TagihanJumlah}, {P::Faktur, T, true}, {P::Tanggal, D}, {P::CaraBayar},
                        {P::TotalTagihan}, {P::Bayar}, {P::Kembali}, {P::SiswaSaldoBaru}}},
        {J::namaTabel, {{J::Faktur, T, true}, {J::Tanggal, D}, {J::Keterangan}, {J::Nominal}, {J::TagihanKode},
                        {J::TagihanNama}, {J::SiswaKode}, {J::SiswaNama}, {J::Operator}}},
        {C::namaTabel, {{C::Faktur, T, true}, {C::Tanggal, D}, {C::Keterangan}, {C::KasMasuk}, {C::KasKeluar},
                        {C::PihakKode}, {C::PihakNama}, {C::Kategori}, {C::Operator}}},
    };
    return t;
}

const Tabel& tabelPengaturan() {
    static const Tabel t = [] {
        Tabel x{"Pengaturan", {{"Kode"}, {"Jenis"}}};
        static const char* nilai[] = {"Nilai01", "Nilai02", "Nilai03", "Nilai04", "Nilai05",
                                      "Nilai06", "Nilai07", "Nilai08", "Nilai09", "Nilai10",
                                      "Nilai11", "Nilai12", "Nilai13", "Nilai14"};
        for (const char* n : nilai) x.kolom.append(Kolom{n});
        return x;
    }();
    return t;
}

const QStringList& modul() {
    static const QStringList m = {"Kelas", "Siswa", "Akun", "AkunTagihan", "TambahSaldo",
                                  "TarikSaldo", "Tagihan", "Pembayaran", "Jurnal", "CashFlow"};
    return m;
}

QStringList kolomHak() {
    QStringList out{QStringLiteral("Pengaturan")};
    for (const QString& m : modul())
        out << m << m + QLatin1Char('A') << m + QLatin1Char('B') << m + QLatin1Char('C');
    return out;
}

const Tabel& tabelMasterUser() {
    static const Tabel t = [] {
        static QList<QByteArray> nama;  // keeps the column names alive for the const char*s
        Tabel x{"MasterUser", {{"Kode"}, {"Nama"}, {"Password"}}};
        for (const QString& k : kolomHak()) nama.append(k.toLatin1());
        for (const QByteArray& n : nama) x.kolom.append(Kolom{n.constData()});
        return x;
    }();
    return t;
}

const QList<Kolom>& kolomTambahanPembayaran() {
    namespace P = Pembayaran;
    static const QList<Kolom> k = {{P::PembayaranKode}, {P::Tanggal, D}, {P::Waktu, D}, {P::Kode},
                                   {P::Nama}, {P::Jumlah}, {P::AkunKode}, {P::AkunNama},
                                   {P::Kategori}, {P::Status}};
    return k;
}

const Tabel* cari(const QString& nama) {
    for (const Tabel& t : tabelBisnis())
        if (nama.compare(QLatin1String(t.nama), Qt::CaseInsensitive) == 0) return &t;
    if (nama.compare(QLatin1String("Pengaturan"), Qt::CaseInsensitive) == 0) return &tabelPengaturan();
    if (nama.compare(QLatin1String("MasterUser"), Qt::CaseInsensitive) == 0) return &tabelMasterUser();
    return nullptr;
}

const Tabel* tabelDikenal(const QString& nama, QString* galat) {
    const Tabel* t = cari(nama);
    if (t && namaSah(nama)) return t;
    tolak(galat, QStringLiteral("tabel tidak dikenal: ") + nama);
    return nullptr;
}

bool tolak(QString* galat, const QString& teks) {
    if (galat) *galat = teks;
    return false;
}

QString lipatNocase(const QString& teks) {
    QString s = teks;
    for (QChar& c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return s;
}

const Tabel& tabel(const QString& nama) {
    if (const Tabel* t = cari(nama)) return *t;
    Q_ASSERT_X(false, "Schema::tabel", qPrintable(nama));
    static const Tabel kosong{"", {}};
    return kosong;
}

bool namaSah(const QString& nama) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return re.match(nama).hasMatch();
}

QString kutip(const QString& nama) {
    QString n = nama;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString kutipDaftar(const QStringList& nama) {
    QStringList out;
    out.reserve(nama.size());
    for (const QString& n : nama) out << kutip(n);
    return out.join(QStringLiteral(", "));
}

bool adaTabel(QSqlDatabase db, const QString& tabel) { return tabelBerdiri(db, tabel).value_or(false); }

QStringList kolomAda(QSqlDatabase db, const QString& tabel) {
    QStringList out;
    if (!namaSah(tabel)) return out;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(kutip(tabel)))) return out;
    while (q.next()) out << q.value(1).toString();
    return out;
}

bool TambahKolom(QSqlDatabase db, const QString& tabel, const QString& kolom, bool isKey, const QString& tipe,
                 QString* galat, bool* terbaca) {
    if (terbaca) *terbaca = true;
    if (!db.isOpen()) return tolak(galat, QStringLiteral("Database tidak terbuka"));
    if (!namaSah(tabel) || !namaSah(kolom))
        return tolak(galat, QStringLiteral("Nama tidak sah: %1.%2").arg(tabel, kolom));
    const QByteArray nama = kolom.toLatin1();
    return pastikanKolom(db, tabel, {Kolom{nama.constData(), dariKata(tipe), isKey}}, galat, terbaca);
}

bool pastikanTabel(QSqlDatabase db, const Tabel& t, QString* galat) {
    QString sebab;
    const bool ok = db.isOpen() ? pastikanKolom(db, QString::fromLatin1(t.nama), t.kolom, &sebab)
                                : tolak(&sebab, Db::teksGalat(db.lastError()));
    if (!ok && galat && galat->isEmpty()) *galat = sebab;
    return ok;
}

bool RepairTable(QSqlDatabase db, QString* galat) {
    bool ok = true;
    for (const Tabel& t : tabelBisnis()) ok = pastikanTabel(db, t, galat) && ok;
    return ok;
}

bool BuatKolum(QSqlDatabase db, QString* galat) {
    bool ok = pastikanTabel(db, tabelPengaturan(), galat);
    return pastikanTabel(db, tabelMasterUser(), galat) && ok;
}

bool pastikanSemua(QSqlDatabase db) {
    if (!db.isOpen()) return false;
    bool ok = RepairTable(db);
    ok = BuatKolum(db) && ok;
    ok = pastikanKolom(db, QString::fromLatin1(Pembayaran::namaTabel), kolomTambahanPembayaran()) && ok;
    ok = pastikanIndeks(db) && ok;
    return ok;
}

QString Indeks::nama() const {
    QString n = QStringLiteral("ix_") + QLatin1String(tabel);
    for (const char* k : kolom) n += QLatin1Char('_') + QLatin1String(k);
    return n;
}

const QList<Indeks>& indeksDaftar() {
    // A filter box reads its column's distinct values from the index, not from every row; a
    // bill, payment, deposit or ledger row found by student or bill code is found at once. The
    // master tables hold a few hundred rows at most and need none but the students by class.
    static const QList<Indeks> daftar = {
        {"Siswa", {"Kelas", "Kode"}},
        {Tagihan::namaTabel, {Tagihan::SiswaKode}},
        {Tagihan::namaTabel, {Tagihan::Kelas}},
        {Tagihan::namaTabel, {Tagihan::AkunKode}},
        {Tagihan::namaTabel, {Tagihan::Kategori}},
        {Tagihan::namaTabel, {Tagihan::Jumlah}},
        {Tagihan::namaTabel, {Tagihan::Status}},
        {Tagihan::namaTabel, {Tagihan::TahunAjaran}},
        {Pembayaran::namaTabel, {Pembayaran::SiswaKode}},
        {Pembayaran::namaTabel, {Pembayaran::TagihanKode}},
        {Pembayaran::namaTabel, {Pembayaran::CaraBayar}},
        {Tabungan::TambahSaldo, {Tabungan::SiswaKode}},
        {Tabungan::TarikSaldo, {Tabungan::SiswaKode}},
        {Jurnal::namaTabel, {Jurnal::SiswaKode}},
        {Jurnal::namaTabel, {Jurnal::TagihanKode}},
        {Jurnal::namaTabel, {Jurnal::TagihanNama}},
        {Jurnal::namaTabel, {Jurnal::Keterangan}},
        {Jurnal::namaTabel, {Jurnal::Nominal}},
        {CashFlow::namaTabel, {CashFlow::PihakKode}},
        {CashFlow::namaTabel, {CashFlow::PihakNama}},
        {CashFlow::namaTabel, {CashFlow::Kategori}},
        {CashFlow::namaTabel, {CashFlow::Operator}},
    };
    return daftar;
}

bool pastikanIndeks(QSqlDatabase db) {
    if (!db.isOpen()) return false;
    // The ones there already are read once, so an opening with every index in place writes nothing.
    QStringList buat;
    {
        // At opening, on the window's thread: a file another copy holds is waited for answerably.
        const Db::TungguBaca tunggu(db);
        QStringList ada;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"))) return false;
        while (q.next()) ada << q.value(0).toString();
        QHash<QString, QStringList> kolomTabel;
        for (const Indeks& i : indeksDaftar()) {
            const QString nama = i.nama();
            if (ada.contains(nama, Qt::CaseInsensitive)) continue;
            const QString tabel = QString::fromLatin1(i.tabel);
            if (!kolomTabel.contains(tabel)) kolomTabel.insert(tabel, kolomAda(db, tabel));
            QStringList kolom;
            for (const char* k : i.kolom) {
                if (!kolomTabel.value(tabel).contains(QLatin1String(k), Qt::CaseInsensitive)) break;
                kolom << QString::fromLatin1(k);
            }
            if (kolom.size() != i.kolom.size()) continue;  // the table upkeep has said why
            buat << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                        .arg(kutip(nama), kutip(tabel), kutipDaftar(kolom));
        }
    }
    if (buat.isEmpty()) return true;
    return dalamUnitSkema(db, nullptr, [&](QSqlDatabase& d, bool* ok, QString* sebab) {
        for (const QString& sql : std::as_const(buat)) *ok = jalan(d, sql, sebab) && *ok;
        return true;
    });
}

}  // namespace Schema
