#include "billing/GenerasiTagihan.h"

#include "core/Waktu.h"

#include "core/Angka.h"
#include "core/Lokal.h"
#include "core/Hak.h"
#include "core/GalatDb.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "core/Schema.h"
#include "lists/BarisSqlite.h"
#include "masterdata/Akun.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QThread>

#include <optional>
#include <sqlite3.h>
#include <utility>

namespace Billing {

namespace {

const QString kBelumLunas = QStringLiteral("belum lunas");

// Dates are stored as ISO text; a generated date carries no time of day.


// The bills a billing account gives each student of its class: per bill the start of its
// code, the start of its name and its due date; the student's code and name complete them.
struct Bagian {
    QString kodeAwal;
    QString namaAwal;
    QString jatuhTempo;
};

QList<Bagian> bagianAkun(const AkunTagihan& a) {
    const QString akunKode = a.akunKode.trimmed();
    const QString kategori = a.kategori.trimmed();
    const Master::Akun::Tahun t = Master::Akun::tahun(a.tahunAjaran);
    QList<Bagian> out;
    if (Master::Akun::bulanan(kategori)) {
        // July to December of the start year, then January to June of the next, due on the 15th.
        const QString teksAkhir = QString::number(t.akhir);
        for (int i = 0; i < 12; ++i) {
            const int bulan = (i + 6) % 12 + 1;
            const bool awal = bulan >= 7;
            const QString teksTahun = awal ? t.teksMulai : teksAkhir;
            out.append({teksTahun + QStringLiteral("%1").arg(bulan, 2, 10, QLatin1Char('0')) + akunKode,
                        kategori + QLatin1Char(' ') + NamaBulan(QString::number(bulan)) + QLatin1Char(' ') + teksTahun,
                        Waktu::simpan(QDate(int(awal ? t.mulai : t.akhir), bulan, 15))});
        }
    } else {
        // One bill, month part "00", due on 5 May of the second year.
        const QString teksMulai = QString::number(t.mulai);
        out.append({teksMulai + QStringLiteral("00") + akunKode, kategori + QLatin1Char(' ') + teksMulai,
                    Waktu::simpan(QDate(int(t.akhir), 5, 5))});
    }
    for (Bagian& b : out) b.namaAwal += QLatin1Char(' ') + a.akunNama + QStringLiteral(" (");
    return out;
}

}  // namespace

QString alasanTolak(const AkunTagihan& a) {
    const QString kode = a.kode.trimmed();
    if (!Master::Akun::tahunAjaranSah(a.tahunAjaran))
        return QStringLiteral("%1: TahunAjaran \"%2\" tidak diawali tahun empat angka").arg(kode, a.tahunAjaran.trimmed());
    qint64 x = 0;
    // A whole number typed ("150000") reads the same by the stored-amount rule; "150.000" does not.
    if (!Angka::parseMasukan(a.jumlah, &x, false) || x != Master::Akun::jumlah(a.jumlah))
        return QStringLiteral("%1: Jumlah \"%2\" bukan angka bulat").arg(kode, a.jumlah.trimmed());
    return QString();
}

QString HasilGenerasi::ringkasan() const {
    // Rights that could not be read are no missing right: the user is told the cause.
    if (tanpaHak && hak.gagalBaca())
        return Hak::pesanTolak(hak, QStringLiteral("menambah"), QString::fromLatin1(Schema::Tagihan::namaTabel));
    if (tanpaHak) return QStringLiteral("Anda tidak berhak menambah tagihan.");
    if (!ok) return QStringLiteral("Sinkronisasi tagihan gagal, tidak ada tagihan yang disimpan: ") + Db::pesanGalat(galat);
    QString s = QStringLiteral("Tagihan baru: %1, sudah ada: %2, akun tagihan ditolak: %3")
                    .arg(ditambah)
                    .arg(sudahAda)
                    .arg(akunDitolak);
    if (!alasan.isEmpty()) {
        s += QStringLiteral(" (") + alasan.join(QStringLiteral("; "));
        if (akunDitolak > alasan.size()) s += QStringLiteral("; dan %1 lainnya").arg(akunDitolak - alasan.size());
        s += QLatin1Char(')');
    }
    return s;
}

namespace {

// SQLite's words for a call on db that returned rc: its message while that is still about this
// call, else the text of the code itself. A message read after a later call went through would
// say "not an error".
QString sebabSqlite(sqlite3* db, int rc) {
    if ((sqlite3_errcode(db) & 0xff) == (rc & 0xff)) return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

// One statement on the raw connection: the rows of a run go in through SQLite's own interface,
// each value bound as the UTF-8 it already is (through QSqlQuery every value would become a
// QVariant and UTF-16 on the way, more than half the time of the run). It keeps the cause of its
// own failure, taken when it failed.
class Pernyataan {
public:
    Pernyataan(sqlite3* db, const char* sql) : db_(db) {
        const int rc = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
        if (rc != SQLITE_OK) galat_ = sebabSqlite(db, rc);
    }
    ~Pernyataan() { sqlite3_finalize(st_); }
    Pernyataan(const Pernyataan&) = delete;
    Pernyataan& operator=(const Pernyataan&) = delete;
    bool siap() const { return st_ != nullptr; }
    // The bytes must stay as they are until the statement has run.
    void ikat(int i, const QByteArray& b) { sqlite3_bind_text(st_, i, b.constData(), int(b.size()), SQLITE_STATIC); }
    int langkah() {
        if (!st_) return SQLITE_MISUSE;
        const int rc = sqlite3_step(st_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) galat_ = sebabSqlite(db_, rc);
        return rc;
    }
    void ulang() { sqlite3_reset(st_); }
    QString teks(int kolom) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, kolom)),
                                 sqlite3_column_bytes(st_, kolom));
    }
    qint64 angka(int kolom) const { return sqlite3_column_int64(st_, kolom); }
    // Why the statement could not be prepared, or why its last step failed.
    const QString& galat() const { return galat_; }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    QString galat_;
};

// One busy time for the whole run. The connection waits for a file another connection holds
// at most its busy time, and a run waits in many places: each read transaction, BEGIN IMMEDIATE,
// COMMIT. Left to itself, each of them would wait that long again. While the run lasts, the
// time it has waited is counted and a wait ends when the busy time is used up; the steps of the
// unit of work, which wait in their own way, get what remains as the connection's busy time.
// A connection without a busy time (its own busy handler, or none) is left as it is.
class Kesabaran {
public:
    explicit Kesabaran(sqlite3* db) : db_(db), batasMs_(Db::waktuTunggu(db)) { pasang(); }
    ~Kesabaran() {
        if (batasMs_ > 0) sqlite3_busy_timeout(db_, batasMs_);
    }
    Kesabaran(const Kesabaran&) = delete;
    Kesabaran& operator=(const Kesabaran&) = delete;

    // Runs langkah, which waits for the file through the connection's busy time, with what
    // remains of the run's, and returns what it returns.
    template <typename Langkah>
    auto lewat(Langkah&& langkah) {
        if (batasMs_ > 0) sqlite3_busy_timeout(db_, int(sisaNs() / 1000000));
        const Dihitung dihitung(*this);
        return langkah();
    }

private:
    // From its making to its end the run waited: the time is counted and the run's own handler
    // put back, once langkah has returned.
    struct Dihitung {
        explicit Dihitung(Kesabaran& k) : k(k) { jam.start(); }
        ~Dihitung() {
            k.terpakaiNs_ += jam.nsecsElapsed();
            k.pasang();
        }
        Kesabaran& k;
        QElapsedTimer jam;
    };
    void pasang() {
        if (batasMs_ > 0) sqlite3_busy_handler(db_, &sibuk, this);
    }
    qint64 sisaNs() const { return qMax<qint64>(0, qint64(batasMs_) * 1000000 - terpakaiNs_); }
    // SQLite found the file held: wait a little and try again, while the run has time left.
    static int sibuk(void* p, int) {
        auto* k = static_cast<Kesabaran*>(p);
        const qint64 sisa = k->sisaNs();
        if (sisa <= 0) return 0;
        QElapsedTimer jam;
        jam.start();
        QThread::usleep(quint64(qMin<qint64>(sisa, kLangkahNs) / 1000));
        k->terpakaiNs_ += jam.nsecsElapsed();
        return 1;
    }
    static constexpr qint64 kLangkahNs = 10 * 1000000;
    sqlite3* db_;
    int batasMs_;
    qint64 terpakaiNs_ = 0;
};

// A student as every bill of theirs needs it: the code (trimmed) and name as stored, and the
// end of the bill name: "(code name)" in proper case.
struct Murid {
    QByteArray kode;
    QByteArray nama;
    QByteArray akhirNama;
};

// The parameters of a new bill's row. The run binds the date and the status once, the billing
// account's values once per account, the student's once per student, and the code, name and
// due date once per bill.
enum Param {
    pKode = 1,
    pNama,
    pKelas,
    pAkunKode,
    pAkunNama,
    pKategori,
    pSiswaKode,
    pSiswaNama,
    pJumlah,
    pStatus,
    pTahunAjaran,
    pTanggal,
    pTglJT,
};

namespace G = Schema::Tagihan;

// The bill's lookup by its key and its insert, over the declared columns of Tagihan: a new bill
// owes its whole amount and has paid nothing and on no date; a column the run has no value for
// stays NULL.
QByteArray sqlAda() {
    return QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
        .arg(Schema::kutip(QString::fromLatin1(G::namaTabel)), Schema::kutip(QString::fromLatin1(G::Kode)))
        .toUtf8();
}

QByteArray sqlTulis() {
    auto p = [](Param i) { return QStringLiteral("?%1").arg(int(i)); };
    const QHash<QString, QString> nilai = {
        {G::Kode, p(pKode)},         {G::Nama, p(pNama)},           {G::Kelas, p(pKelas)},
        {G::AkunKode, p(pAkunKode)}, {G::AkunNama, p(pAkunNama)},   {G::Kategori, p(pKategori)},
        {G::SiswaKode, p(pSiswaKode)}, {G::SiswaNama, p(pSiswaNama)}, {G::Jumlah, p(pJumlah)},
        {G::Dibayar, QStringLiteral("''")}, {G::Kurang, p(pJumlah)}, {G::Status, p(pStatus)},
        {G::TahunAjaran, p(pTahunAjaran)}, {G::Tanggal, p(pTanggal)}, {G::TglJT, p(pTglJT)},
    };
    const Schema::Tabel& t = Schema::tabel(QString::fromLatin1(G::namaTabel));
    QStringList isi;
    for (const QString& k : t.namaKolom()) isi << nilai.value(k, QStringLiteral("NULL"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(Schema::kutip(QString::fromLatin1(t.nama)), Schema::kutipDaftar(t.namaKolom()), isi.join(QStringLiteral(", ")))
        .toUtf8();
}

// How many look-ups (or rows read) one read transaction of a run takes. Between two, the file
// is free: with the rollback journal a commit needs every reader gone, so a save of another
// window or another copy that waits for the file gets it there, and SQLite's pending lock keeps
// the next read out until that commit is done.
constexpr int kPerBaca = 4096;

// The reads of a run in short read transactions on the raw connection. BEGIN is deferred: it
// takes no lock until the first read, and a read transaction ends with COMMIT once it has had
// its share. A statement is reset before the next buka(), so no read outlives its transaction.
// Made while a write transaction stands on the connection, it reads inside that transaction
// and neither begins nor ends one.
class BacaPendek {
public:
    explicit BacaPendek(sqlite3* db) : db_(db), dalamTulis_(!sqlite3_get_autocommit(db)) {}
    // A run that failed part way leaves no read open on the connection.
    ~BacaPendek() {
        if (terbuka_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    BacaPendek(const BacaPendek&) = delete;
    BacaPendek& operator=(const BacaPendek&) = delete;

    // Before a read: a read transaction that has had its share ends, and one is open after.
    bool buka() {
        if (dalamTulis_) return true;
        if (terbuka_ && dibaca_ >= kPerBaca && !akhiri()) return false;
        if (terbuka_) return true;
        if (!jalankan("BEGIN")) return false;
        terbuka_ = true;
        dibaca_ = 0;
        return true;
    }
    void terbaca(int n) { dibaca_ += n; }
    bool akhiri() {
        if (!terbuka_) return true;
        if (!jalankan("COMMIT")) return false;
        terbuka_ = false;
        return true;
    }
    // Why buka() or akhiri() failed.
    const QString& galat() const { return galat_; }

private:
    bool jalankan(const char* sql) {
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) galat_ = sebabSqlite(db_, rc);
        return rc == SQLITE_OK;
    }
    sqlite3* db_;
    bool dalamTulis_;
    bool terbuka_ = false;
    int dibaca_ = 0;
    QString galat_;
};

struct BagianUtf8 {
    QByteArray kodeAwal, namaAwal, jatuhTempo;
};

// A billing account the run bills, with the values every bill of it stores and the students
// of its class (by their place in the run's classes).
struct AkunSiap {
    QByteArray kelas, akunKode, akunNama, kategori, jumlah, tahun;
    int kelasKe;
    QList<BagianUtf8> bagian;
};

// A bill the reads did not find: which billing account of the run, which student of its class,
// which of the account's bills.
struct BelumAda {
    qint32 akun, murid, bagian;
};

// One generation run: TautkanTagihan reads every billing account in Kode order, each for the
// students of its class, and looks each bill's code up, all in short read transactions,
// keeping the bills not found; once the write transaction is open, bacaLagiBilaBerubah reads
// it all again when another connection changed the file since, and SimpanBelumAda stores the
// bills not found, each unless its code is stored by then. Every step returns false with galat
// on the first failure.
class Tautan {
public:
    Tautan(sqlite3* db, HasilGenerasi& h, std::atomic<qint64>* kemajuan) : db_(db), h_(h), kemajuan_(kemajuan) {}

    // Every billing account; an account the run cannot bill is counted and its reason kept.
    // The first read notes the file's data version, which the write checks against. Each call
    // starts from nothing found, so reading again is calling it again.
    bool TautkanTagihan() {
        h_.sudahAda = 0;
        h_.akunDitolak = 0;
        h_.alasan.clear();
        kelasKe_.clear();
        kelas_.clear();
        akun_.clear();
        belumAda_.clear();
        BacaPendek baca(db_);
        if (!baca.buka()) return gagal(kTidakTerbaca + baca.galat());
        // The statements are prepared under the first read's lock: a connection that has not
        // read the schema yet reads it now, without waiting for the file a second time.
        if (!versiData(&versi_) || !siapkan()) return false;
        QList<AkunTagihan> akun;
        if (!bacaAkun(baca, &akun)) return false;
        for (const AkunTagihan& a : std::as_const(akun)) {
            const QString alasan = alasanTolak(a);
            if (!alasan.isEmpty()) {
                ++h_.akunDitolak;
                if (h_.alasan.size() < kAlasanDisimpan) h_.alasan << alasan;
                continue;
            }
            if (!TautkanTagihanKelas(baca, a)) return false;
        }
        return baca.akhiri() || gagal(kTidakTerbaca + baca.galat());
    }

    bool adaYangBelum() const { return !belumAda_.isEmpty(); }

    // Inside the write transaction, before the first write: when another connection committed
    // anything since the first read (a student removed, an amount changed), everything is read
    // again here, where nobody else can change the file any more, and the bills stored are
    // those of the file as it stands.
    bool bacaLagiBilaBerubah() {
        qint64 sekarang = 0;
        return versiData(&sekarang) && (sekarang == versi_ || TautkanTagihan());
    }

    // The bills the reads did not find, in the order they were looked up, so that of two
    // billing accounts that give the same code the earlier one stores it.
    bool SimpanBelumAda(const QDate& hariIni) {
        tanggal_ = Waktu::simpan(hariIni).toUtf8();
        belumLunas_ = kBelumLunas.toUtf8();
        tulis_->ikat(pStatus, belumLunas_);
        tulis_->ikat(pTanggal, tanggal_);
        int akunIni = -1, muridIni = -1;
        for (const BelumAda& b : std::as_const(belumAda_)) {
            const AkunSiap& a = akun_.at(b.akun);
            if (b.akun != akunIni) {
                tulis_->ikat(pKelas, a.kelas);
                tulis_->ikat(pAkunKode, a.akunKode);
                tulis_->ikat(pAkunNama, a.akunNama);
                tulis_->ikat(pKategori, a.kategori);
                tulis_->ikat(pJumlah, a.jumlah);
                tulis_->ikat(pTahunAjaran, a.tahun);
                akunIni = b.akun;
                muridIni = -1;
            }
            const Murid& m = kelas_.at(a.kelasKe).at(b.murid);
            if (b.murid != muridIni) {
                tulis_->ikat(pSiswaKode, m.kode);
                tulis_->ikat(pSiswaNama, m.nama);
                muridIni = b.murid;
            }
            if (!MasukkanTagihan(m, a.bagian.at(b.bagian))) return false;
        }
        return true;
    }

    QString galat;

private:
    inline static const QString kTidakTerbaca = QStringLiteral("Database tidak dapat dibaca: ");

    bool gagal(const QString& sebab) {
        galat = sebab;
        return false;
    }

    // The file's data version as this connection sees it; a commit of another connection
    // changes it. Its statement takes the transaction's lock first, so SQLite has looked at
    // the file before it answers.
    bool versiData(qint64* versi) {
        Pernyataan q(db_, "PRAGMA data_version");
        if (q.langkah() != SQLITE_ROW) return gagal(kTidakTerbaca + q.galat());
        *versi = q.angka(0);
        return true;
    }

    bool siapkan() {
        if (tulis_) return true;
        siswa_.emplace(db_, "SELECT Kode, Nama FROM Siswa WHERE Kelas = ? ORDER BY Kode, rowid");
        ada_.emplace(db_, sqlAda().constData());
        tulis_.emplace(db_, sqlTulis().constData());
        for (const Pernyataan* q : {&*siswa_, &*ada_, &*tulis_})
            if (!q->siap()) return gagal(QStringLiteral("Tagihan: ") + q->galat());
        return true;
    }

    bool bacaAkun(BacaPendek& baca, QList<AkunTagihan>* akun) {
        const QString konteks = QStringLiteral("AkunTagihan tidak dapat dibaca: ");
        Pernyataan q(db_, "SELECT Kode, Kelas, AkunKode, AkunNama, Jumlah, Kategori, TahunAjaran "
                          "FROM AkunTagihan ORDER BY Kode, rowid");
        if (!q.siap()) return gagal(konteks + q.galat());
        if (!baca.buka()) return gagal(konteks + baca.galat());
        int rc;
        while ((rc = q.langkah()) == SQLITE_ROW)
            akun->append({q.teks(0), q.teks(1), q.teks(2), q.teks(3), q.teks(4), q.teks(5), q.teks(6)});
        q.ulang();
        baca.terbaca(int(akun->size()));
        if (rc != SQLITE_DONE) return gagal(konteks + q.galat());
        return true;
    }

    // The students of a class (its place in kelas_), read once however many billing accounts
    // it has; the key compares as the Kelas column does. -1 when they could not be read.
    int muridKelas(BacaPendek& baca, const QString& kelas) {
        const QString kunci = Schema::lipatNocase(kelas);
        if (auto it = kelasKe_.constFind(kunci); it != kelasKe_.constEnd()) return *it;
        const auto tidakTerbaca = [&](const QString& sebab) {
            gagal(QStringLiteral("Siswa kelas %1 tidak dapat dibaca: %2").arg(kelas, sebab));
            return -1;
        };
        if (!baca.buka()) return tidakTerbaca(baca.galat());
        QList<Murid> murid;
        const QByteArray k = kelas.toUtf8();
        siswa_->ikat(1, k);
        int rc;
        while ((rc = siswa_->langkah()) == SQLITE_ROW) {
            const QString sk = siswa_->teks(0).trimmed();
            const QString sn = siswa_->teks(1);
            // "(" starts no word, so the end of the name is cased as it would be in the whole.
            murid.append({sk.toUtf8(), sn.toUtf8(),
                          Master::Akun::properCase(QLatin1Char('(') + sk + QLatin1Char(' ') + sn + QLatin1Char(')'))
                              .mid(1)
                              .toUtf8()});
        }
        siswa_->ulang();
        baca.terbaca(int(murid.size()));
        if (rc != SQLITE_DONE) return tidakTerbaca(siswa_->galat());
        kelas_.append(murid);
        return *kelasKe_.insert(kunci, int(kelas_.size()) - 1);
    }

    // The bills of one billing account for every student of its class, each looked up.
    bool TautkanTagihanKelas(BacaPendek& baca, const AkunTagihan& a) {
        const QString kelas = a.kelas.trimmed();
        const int ke = muridKelas(baca, kelas);
        if (ke < 0) return false;
        if (kelas_.at(ke).isEmpty()) return true;
        QList<BagianUtf8> bagian;
        for (const Bagian& b : bagianAkun(a))
            bagian.append({b.kodeAwal.toUtf8(), Master::Akun::properCase(b.namaAwal).toUtf8(), b.jatuhTempo.toUtf8()});
        // The account's values are the same for every bill it gives.
        akun_.append({kelas.toUtf8(), a.akunKode.trimmed().toUtf8(), a.akunNama.toUtf8(), a.kategori.trimmed().toUtf8(),
                      Angka::simpan(Master::Akun::jumlah(a.jumlah)).toUtf8(), a.tahunAjaran.trimmed().toUtf8(), ke, bagian});
        const qint32 akunKe = qint32(akun_.size() - 1);
        const QList<Murid>& murid = kelas_.at(ke);
        for (qint32 mi = 0; mi < murid.size(); ++mi)
            for (qint32 bi = 0; bi < bagian.size(); ++bi) {
                if (kemajuan_) kemajuan_->fetch_add(1, std::memory_order_relaxed);
                if (!baca.buka()) return gagal(QStringLiteral("Tagihan: ") + baca.galat());
                const int rc = cari(murid.at(mi), bagian.at(bi));
                baca.terbaca(1);
                if (rc == SQLITE_ROW)
                    ++h_.sudahAda;
                else if (rc == SQLITE_DONE)
                    belumAda_.append({akunKe, mi, bi});
                else
                    return gagalTagihan(ada_->galat());
            }
        return true;
    }

    bool gagalTagihan(const QString& sebab) {
        return gagal(QStringLiteral("Tagihan %1: %2").arg(QString::fromUtf8(kode_), sebab));
    }

    // Looks the bill's code up by the key (in any letter case the key ignores): SQLITE_ROW when
    // it is stored, SQLITE_DONE when not, else the failure. The code stays in kode_.
    int cari(const Murid& m, const BagianUtf8& b) {
        kode_.truncate(0);
        kode_.append(b.kodeAwal);
        kode_.append(m.kode);
        ada_->ikat(1, kode_);
        const int rc = ada_->langkah();
        ada_->ulang();
        return rc;
    }

    // One bill of the account and student bound already, unless its code is stored by now:
    // another copy of the program may have stored it since the reads, or an earlier billing
    // account of this run.
    bool MasukkanTagihan(const Murid& m, const BagianUtf8& b) {
        const int rc = cari(m, b);
        if (rc == SQLITE_ROW) {
            ++h_.sudahAda;
            return true;
        }
        if (rc != SQLITE_DONE) return gagalTagihan(ada_->galat());
        nama_.truncate(0);
        nama_.append(b.namaAwal);
        nama_.append(m.akhirNama);
        tulis_->ikat(pKode, kode_);
        tulis_->ikat(pNama, nama_);
        tulis_->ikat(pTglJT, b.jatuhTempo);
        const int rt = tulis_->langkah();
        tulis_->ulang();
        if (rt != SQLITE_DONE) return gagalTagihan(tulis_->galat());
        // A trigger can skip the row without an error: a bill not stored is not counted as new.
        if (const int n = sqlite3_changes(db_); n != 1)
            return gagalTagihan(n == 0 ? QStringLiteral("baris tidak tersimpan (tidak ada baris yang ditulis)")
                                       : QStringLiteral("%1 baris berubah, bukan satu").arg(n));
        ++h_.ditambah;
        return true;
    }

    sqlite3* db_;
    HasilGenerasi& h_;
    std::atomic<qint64>* kemajuan_;
    // Prepared by the first read (siapkan).
    std::optional<Pernyataan> siswa_, ada_, tulis_;
    qint64 versi_ = 0;
    QByteArray tanggal_, belumLunas_, kode_, nama_;
    QHash<QString, int> kelasKe_;
    QList<QList<Murid>> kelas_;
    QList<AkunSiap> akun_;
    QList<BelumAda> belumAda_;
};

HasilGenerasi gagalSemua(HasilGenerasi h, const QString& sebab) {
    h.ok = false;
    h.galat = sebab;
    h.ditambah = 0;
    return h;
}

}  // namespace

HasilGenerasi tanpaHakTambah(const Hak::Hak& hak) {
    HasilGenerasi h;
    h.tanpaHak = true;
    h.hak = hak;
    return h;
}

bool bolehGenerasi(const Hak::Hak& hak) { return hak.boleh(QStringLiteral("TagihanA")); }

HasilGenerasi generasiTagihanSendiri(QSqlDatabase db, const Hak::Hak& hak, const QDate& hariIni,
                                     std::atomic<qint64>* kemajuan) {
    if (!bolehGenerasi(hak)) return tanpaHakTambah(hak);
    HasilGenerasi h;
    sqlite3* sq = Lists::handelSqlite(db);
    if (!sq) {
        const QString sebab = Db::teksGalat(db.lastError());
        return gagalSemua(h, sebab.isEmpty() ? QStringLiteral("Database tidak terbuka") : sebab);
    }
    // However many times the run waits for the file, together no longer than one busy time.
    Kesabaran sabar(sq);
    Tautan t(sq, h, kemajuan);
    if (!t.TautkanTagihan()) return gagalSemua(h, t.galat);
    // Every bill in place: the run stores nothing and takes no write lock.
    if (!t.adaYangBelum()) {
        h.ok = true;
        return h;
    }
    // The writes are one unit of work on the run's connection, stored all or nothing; while it
    // stands, a save of a window that finds the file held is told it is this program's work.
    Db::UnitKerja unit = sabar.lewat([&] { return Db::UnitKerja(db); });
    if (!unit.aktif()) return gagalSemua(h, unit.galat());
    if (!t.bacaLagiBilaBerubah() || !t.SimpanBelumAda(hariIni)) unit.gagal(t.galat);
    if (!sabar.lewat([&] { return unit.commit(); })) return gagalSemua(h, unit.galat());
    h.ok = true;
    return h;
}

}  // namespace Billing
