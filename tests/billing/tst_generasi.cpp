// Bill generation: the bills each billing account gives its class's students, a code already
// stored left alone and counted, refused billing accounts reported, a run stored whole or not
// at all, and the right to add bills; beside another copy of the program: a run with nothing
// to add takes no write lock, its reads leave the file free between them, a bill the other
// copy stores meanwhile is not stored twice, what it changes while the run waits for the write
// lock is what the run writes from, and a file it keeps to itself stops the run after one busy
// time with the reason in plain words.
#include "billing/GenerasiTagihan.h"
#include "core/Hak.h"
#include "core/Koneksi.h"
#include "testsupport/Fixture.h"
#include "testsupport/KoneksiLain.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <functional>

#include <sqlite3.h>

using Billing::HasilGenerasi;

namespace {

const QDate kHariIni(2024, 8, 1);
const QString kTanggal = QStringLiteral("2024-08-01 00:00:00");

void akun(const Fixture& f, const QString& kode, const QString& kelas, const QString& akunKode, const QString& jumlah,
          const QString& kategori, const QString& tahunAjaran, const QString& akunNama = QStringLiteral("SPP")) {
    f.exec("INSERT INTO AkunTagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Jumlah, Kategori, TahunAjaran) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
           {kode, kode, kelas, akunKode, akunNama, jumlah, kategori, tahunAjaran});
}

void siswa(const Fixture& f, const QString& kode, const QString& nama, const QString& kelas) {
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES (?, ?, ?, '0')", {kode, nama, kelas});
}

int jumlahTagihan(const Fixture& f, const QString& where = QStringLiteral("1"), const QVariantList& args = {}) {
    return f.scalar("SELECT count(*) FROM Tagihan WHERE " + where, args).toInt();
}

// A run as the bills list starts it, here on the test's connection.
HasilGenerasi generasi(const Fixture& f, const Hak::Hak& hak, const QDate& hariIni = kHariIni) {
    return Billing::generasiTagihanSendiri(f.db(), hak, hariIni);
}

HasilGenerasi jalankan(const Fixture& f) { return generasi(f, Hak::Hak::semua()); }

// The stored bills of a student, in due-date order: code | name | due date.
QStringList tagihanSiswa(const Fixture& f, const QString& siswaKode) {
    QSqlQuery q(f.db());
    q.prepare("SELECT Kode, Nama, TglJT FROM Tagihan WHERE SiswaKode = ? ORDER BY TglJT, Kode");
    q.addBindValue(siswaKode);
    if (!q.exec()) qFatal("query failed");
    QStringList out;
    while (q.next()) out << q.value(0).toString() + " | " + q.value(1).toString() + " | " + q.value(2).toString();
    return out;
}

// A class of a thousand students (SIS0001 to SIS1000) with a monthly billing account: 12,000
// bills, more look-ups than one read transaction of a run takes.
const int kTagihanKelasBesar = 12000;
void kelasBesar(const Fixture& f) {
    akun(f, "AT0001", "7A", "AKN0001", "150000", "PERBULAN", "2024/2025");
    f.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
           "INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) SELECT printf('SIS%04d', i), 'ANAK ' || i, '7A', '0' FROM n");
}

// The run left no transaction open on the program's connection.
bool tanpaTransaksi(const Fixture& f) { return sqlite3_get_autocommit(Db::handelSqlite(f.db())) != 0; }

// Runs lakukan the ke-th time the program's connection starts the statement sql, before that
// statement takes any lock: the moment another copy of the program acts in the cases below.
// lalu() adds what to do at a later start.
class SaatPernyataan {
public:
    SaatPernyataan(const Fixture& f, const QByteArray& sql, int ke, std::function<void()> lakukan)
        : db_(Db::handelSqlite(f.db())), sql_(sql) {
        lalu(ke, std::move(lakukan));
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &jejak, this);
    }
    ~SaatPernyataan() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    SaatPernyataan(const SaatPernyataan&) = delete;
    SaatPernyataan& operator=(const SaatPernyataan&) = delete;
    void lalu(int ke, std::function<void()> lakukan) { lakukan_.insert(ke, std::move(lakukan)); }
    bool terjadi() const { return kali_ >= lakukan_.lastKey(); }

private:
    static int jejak(unsigned, void* diri, void* st, void*) {
        auto* s = static_cast<SaatPernyataan*>(diri);
        if (qstricmp(sqlite3_sql(static_cast<sqlite3_stmt*>(st)), s->sql_.constData()) == 0)
            if (const auto f = s->lakukan_.value(++s->kali_)) f();
        return 0;
    }
    sqlite3* db_;
    QByteArray sql_;
    int kali_ = 0;
    QMap<int, std::function<void()>> lakukan_;
};

// Runs sql on the other copy's connection without waiting for a lock; the refusal, if any.
QString cobaLain(KoneksiLain& lain, const QString& sql) {
    QSqlQuery q(lain.db());
    if (!q.exec(QStringLiteral("PRAGMA busy_timeout = 0")) || !q.exec(sql)) return sql + ": " + q.lastError().text();
    return QString();
}

}  // namespace

class TestGenerasi : public QObject {
    Q_OBJECT
private slots:
    void aturan_data();
    void aturan();
    void nilaiTagihanBaru();
    void keduaKaliTidakMenambah();
    void siswaPindahKelas();
    void akunBertabrakan();
    void akunDitolak_data();
    void akunDitolak();
    void alasanPertamaSaja();
    void semuaAtauTidakSama();
    void pemicuMenolak_data();
    void pemicuMenolak();
    void perluHakTambah_data();
    void perluHakTambah();
    void tanpaTambahanTanpaKunciTulis_data();
    void tanpaTambahanTanpaKunciTulis();
    void disimpanCopyLain_data();
    void disimpanCopyLain();
    void bacaDitolak_data();
    void bacaDitolak();
    void berubahSaatMenunggu();
    void terkunciMelewatiWaktuTunggu_data();
    void terkunciMelewatiWaktuTunggu();
};

void TestGenerasi::aturan_data() {
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QString>("tahunAjaran");
    QTest::addColumn<QStringList>("tagihan");  // code | name | due date, in due-date order

    const QString s = QStringLiteral("AKN0001SIS0001 | ");
    auto bulanan = [&](const QString& sebut) {
        static const char* bulan[] = {"Juli",    "Agustus", "September", "Oktober", "November", "Desember",
                                      "Januari", "Februari", "Maret",    "April",   "Mei",      "Juni"};
        QStringList out;
        for (int i = 0; i < 12; ++i) {
            const int m = (i + 6) % 12 + 1;
            const QString y = m >= 7 ? "2024" : "2025";
            const QString mm = QString::number(m).rightJustified(2, '0');
            out << y + mm + s + sebut + " " + bulan[i] + " " + y + " Spp (sis0001 Anak Pertama) | " + y + "-" + mm +
                       "-15 00:00:00";
        }
        return out;
    };
    QTest::newRow("PERBULAN 2024/2025") << "PERBULAN" << "2024/2025" << bulanan("Perbulan");
    QTest::newRow("Bulanan, school year 2024") << "Bulanan" << "2024" << bulanan("Bulanan");
    QTest::newRow("perbulan with blanks, 2024-2025") << " perbulan " << " 2024-2025 " << bulanan("Perbulan");
    QTest::newRow("SEKALI") << "SEKALI" << "2024/2025"
                            << QStringList{"202400" + s + "Sekali 2024 Spp (sis0001 Anak Pertama) | 2025-05-05 00:00:00"};
    QTest::newRow("empty category is single") << "" << "2024/2025"
                                              << QStringList{"202400" + s + " 2024 Spp (sis0001 Anak Pertama) | 2025-05-05 00:00:00"};
    QTest::newRow("other word is single") << "Tahunan" << "2024"
                                          << QStringList{"202400" + s + "Tahunan 2024 Spp (sis0001 Anak Pertama) | 2025-05-05 00:00:00"};
}

void TestGenerasi::aturan() {
    QFETCH(QString, kategori);
    QFETCH(QString, tahunAjaran);
    QFETCH(QStringList, tagihan);
    Fixture f;
    akun(f, "AT0001", "7A", "AKN0001", "150000", kategori, tahunAjaran);
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    siswa(f, "SIS0002", "ANAK KEDUA", "8A");  // another class: nothing
    const HasilGenerasi h = jalankan(f);
    QVERIFY2(h.ok, qPrintable(h.galat));
    QCOMPARE(h.ditambah, tagihan.size());
    QCOMPARE(h.sudahAda, 0);
    QCOMPARE(tagihanSiswa(f, "SIS0001"), tagihan);
    QCOMPARE(jumlahTagihan(f), tagihan.size());
}

void TestGenerasi::nilaiTagihanBaru() {
    Fixture f;
    // Values around which the stored account has blanks are stored trimmed; names as stored.
    akun(f, "AT0001", " 7A ", " AKN0001 ", " 150000 ", " SEKALI ", " 2024/2025 ", " Uang Gedung ");
    siswa(f, " SIS0001 ", "ANAK PERTAMA", "7A");
    QVERIFY(jalankan(f).ok);
    QSqlQuery q(f.db());
    QVERIFY(q.exec("SELECT Kode, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, Jumlah, Dibayar, Kurang, "
                   "Status, TahunAjaran, Tanggal, TglLunas IS NULL FROM Tagihan"));
    QVERIFY(q.next());
    const QStringList nilai = {q.value(0).toString(),  q.value(1).toString(),  q.value(2).toString(),
                               q.value(3).toString(),  q.value(4).toString(),  q.value(5).toString(),
                               q.value(6).toString(),  q.value(7).toString(),  q.value(8).toString(),
                               q.value(9).toString(),  q.value(10).toString(), q.value(11).toString(),
                               q.value(12).toString(), q.value(13).toString()};
    QCOMPARE(nilai, (QStringList{"202400AKN0001SIS0001", "7A", "AKN0001", " Uang Gedung ", "SEKALI", "SIS0001",
                                 "ANAK PERTAMA", "150000", "", "150000", "belum lunas", "2024/2025", kTanggal, "1"}));
    QVERIFY(!q.next());
}

void TestGenerasi::keduaKaliTidakMenambah() {
    Fixture f;
    akun(f, "AT0001", "7A", "AKN0001", "150000", "PERBULAN", "2024/2025");
    akun(f, "AT0002", "7A", "AKN0002", "500000", "SEKALI", "2024/2025");
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    siswa(f, "SIS0002", "ANAK KEDUA", "7A");
    // A bill stored with its code in other letter case is the same bill to the key.
    f.exec("INSERT INTO Tagihan (Kode, Nama, Jumlah, Status) VALUES ('202400akn0002sis0002', 'lama', '1', 'LUNAS')");
    HasilGenerasi h = jalankan(f);
    QVERIFY2(h.ok, qPrintable(h.galat));
    QCOMPARE(h.ditambah, 25);
    QCOMPARE(h.sudahAda, 1);

    // A paid bill and a changed billing account: the stored bills stay exactly as they are.
    f.exec("UPDATE Tagihan SET Dibayar = '150000', Kurang = '0', Status = 'LUNAS' WHERE Kode = '202407AKN0001SIS0001'");
    f.exec("UPDATE AkunTagihan SET Jumlah = '175000', AkunNama = 'Baru' WHERE Kode = 'AT0001'");
    const QString sebelum = f.scalar("SELECT group_concat(Kode || Nama || Jumlah || Dibayar || Kurang || Status || "
                                     "TglJT || Tanggal, '/') FROM (SELECT * FROM Tagihan ORDER BY Kode)")
                                .toString();
    h = generasi(f, Hak::Hak::semua(), kHariIni.addDays(30));
    QVERIFY2(h.ok, qPrintable(h.galat));
    QCOMPARE(h.ditambah, 0);
    QCOMPARE(h.sudahAda, 26);
    QCOMPARE(h.ringkasan(), QString("Tagihan baru: 0, sudah ada: 26, akun tagihan ditolak: 0"));
    QCOMPARE(f.scalar("SELECT group_concat(Kode || Nama || Jumlah || Dibayar || Kurang || Status || TglJT || Tanggal, "
                      "'/') FROM (SELECT * FROM Tagihan ORDER BY Kode)")
                 .toString(),
             sebelum);
}

void TestGenerasi::siswaPindahKelas() {
    Fixture f;
    akun(f, "AT0001", "7A", "AKN0001", "150000", "PERBULAN", "2024/2025");
    akun(f, "AT0002", "8A", "AKN0001", "175000", "PERBULAN", "2024/2025");  // same account and year
    akun(f, "AT0003", "8A", "AKN0002", "50000", "SEKALI", "2024/2025");
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    QCOMPARE(jalankan(f).ditambah, 12);

    f.exec("UPDATE Siswa SET Kelas = '8A' WHERE Kode = 'SIS0001'");
    const HasilGenerasi h = jalankan(f);
    QVERIFY2(h.ok, qPrintable(h.galat));
    // The new class's single bill is new; its monthly bills have the codes of the old ones.
    QCOMPARE(h.ditambah, 1);
    QCOMPARE(h.sudahAda, 12);
    QCOMPARE(jumlahTagihan(f, "Kelas = '7A' AND Jumlah = '150000'"), 12);
    QCOMPARE(jumlahTagihan(f, "Kelas = '8A' AND Kode = '202400AKN0002SIS0001'"), 1);
}

void TestGenerasi::akunBertabrakan() {
    Fixture f;
    // Stored in the other order: the run goes by billing-account Kode, not by storage order.
    akun(f, "AT0002", "7A", "AKN0001", "200000", "PERBULAN", "2024/2025");
    akun(f, "AT0001", "7A", "AKN0001", "100000", "Bulanan", "2024");
    akun(f, "AT0003", "7A", "AKN0001", "300000", "SEKALI", "2024/2025");  // month part 00: no collision
    siswa(f, "SIS0002", "ANAK KEDUA", "7A");
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    const HasilGenerasi h = jalankan(f);
    QVERIFY2(h.ok, qPrintable(h.galat));
    QCOMPARE(h.ditambah, 26);
    QCOMPARE(h.sudahAda, 24);
    QCOMPARE(jumlahTagihan(f, "Jumlah = '100000' AND Kategori = 'Bulanan'"), 24);
    QCOMPARE(jumlahTagihan(f, "Jumlah = '200000'"), 0);
    QCOMPARE(jumlahTagihan(f, "Jumlah = '300000' AND Kode LIKE '202400%'"), 2);
}

void TestGenerasi::akunDitolak_data() {
    QTest::addColumn<QString>("jumlah");
    QTest::addColumn<QString>("tahunAjaran");
    QTest::addColumn<QString>("alasan");
    QTest::newRow("two-digit year") << "150000" << "24/25" << "AT0002: TahunAjaran \"24/25\" tidak diawali tahun empat angka";
    QTest::newRow("empty year") << "150000" << "" << "AT0002: TahunAjaran \"\" tidak diawali tahun empat angka";
    QTest::newRow("five digits") << "150000" << "20245" << "AT0002: TahunAjaran \"20245\" tidak diawali tahun empat angka";
    QTest::newRow("amount with dots") << "150.000" << "2024/2025" << "AT0002: Jumlah \"150.000\" bukan angka bulat";
    QTest::newRow("amount with text") << "Rp150000" << "2024/2025" << "AT0002: Jumlah \"Rp150000\" bukan angka bulat";
    QTest::newRow("empty amount") << "" << "2024/2025" << "AT0002: Jumlah \"\" bukan angka bulat";
    QTest::newRow("negative amount") << "-5000" << "2024/2025" << "AT0002: Jumlah \"-5000\" bukan angka bulat";
}

void TestGenerasi::akunDitolak() {
    QFETCH(QString, jumlah);
    QFETCH(QString, tahunAjaran);
    QFETCH(QString, alasan);
    Fixture f;
    akun(f, "AT0001", "7A", "AKN0001", "150000", "SEKALI", "2024/2025");
    akun(f, "AT0002", "7A", "AKN0002", jumlah, "PERBULAN", tahunAjaran);
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    const HasilGenerasi h = jalankan(f);
    QVERIFY2(h.ok, qPrintable(h.galat));
    QCOMPARE(h.ditambah, 1);  // the other billing account still gives its bill
    QCOMPARE(h.akunDitolak, 1);
    QCOMPARE(h.alasan, QStringList{alasan});
    QCOMPARE(h.ringkasan(), "Tagihan baru: 1, sudah ada: 0, akun tagihan ditolak: 1 (" + alasan + ")");
    QCOMPARE(jumlahTagihan(f, "AkunKode = 'AKN0002'"), 0);
}

void TestGenerasi::alasanPertamaSaja() {
    Fixture f;
    for (int i = 1; i <= 5; ++i) akun(f, QString("AT000%1").arg(i), "7A", "AKN0001", "x", "SEKALI", "2024");
    const HasilGenerasi h = jalankan(f);
    QCOMPARE(h.akunDitolak, 5);
    QCOMPARE(h.alasan.size(), Billing::kAlasanDisimpan);
    QVERIFY(h.alasan.first().startsWith("AT0001:"));
    QVERIFY2(h.ringkasan().endsWith("; dan 2 lainnya)"), qPrintable(h.ringkasan()));
}

void TestGenerasi::semuaAtauTidakSama() {
    Fixture f;
    akun(f, "AT0001", "7A", "AKN0001", "150000", "PERBULAN", "2024/2025");
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    siswa(f, "SIS0002", "ANAK KEDUA", "7A");
    siswa(f, "SIS0003", "ANAK KETIGA", "7A");
    f.exec("INSERT INTO Tagihan (Kode, Nama, Jumlah) VALUES ('TAG-1', 'manual', '1')");
    // The database refuses one bill in the middle of the run.
    f.exec("CREATE TRIGGER tolak BEFORE INSERT ON Tagihan WHEN NEW.Kode = '202412AKN0001SIS0002' "
           "BEGIN SELECT RAISE(ABORT, 'tagihan ini ditolak'); END");
    const HasilGenerasi h = jalankan(f);
    QVERIFY(!h.ok);
    QCOMPARE(h.ditambah, 0);
    QVERIFY2(h.galat.contains("202412AKN0001SIS0002") && h.galat.contains("tagihan ini ditolak"), qPrintable(h.galat));
    QVERIFY(h.ringkasan().startsWith("Sinkronisasi tagihan gagal, tidak ada tagihan yang disimpan: "));
    QCOMPARE(jumlahTagihan(f), 1);

    f.exec("DROP TRIGGER tolak");
    const HasilGenerasi lagi = jalankan(f);
    QVERIFY2(lagi.ok, qPrintable(lagi.galat));
    QCOMPARE(lagi.ditambah, 36);
}

void TestGenerasi::pemicuMenolak_data() {
    QTest::addColumn<QString>("pemicu");
    QTest::addColumn<QString>("sebab");
    QTest::newRow("skipped silently") << "RAISE(IGNORE)" << "baris tidak tersimpan";
    QTest::newRow("refused") << "RAISE(ABORT, 'tagihan ini ditolak')" << "tagihan ini ditolak";
}

void TestGenerasi::pemicuMenolak() {
    QFETCH(QString, pemicu);
    QFETCH(QString, sebab);
    Fixture f;
    akun(f, "AT0001", "7A", "AKN0001", "150000", "SEKALI", "2024/2025");
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    siswa(f, "SIS0002", "ANAK KEDUA", "7A");
    // The second bill of the run is not stored, with or without an error.
    f.exec("CREATE TRIGGER tolak BEFORE INSERT ON Tagihan WHEN NEW.Kode = '202400AKN0001SIS0002' "
           "BEGIN SELECT " + pemicu + "; END");
    const HasilGenerasi h = jalankan(f);
    QVERIFY(!h.ok);
    QCOMPARE(h.ditambah, 0);
    QVERIFY2(h.galat.contains("202400AKN0001SIS0002") && h.galat.contains(sebab), qPrintable(h.galat));
    QVERIFY2(!h.ringkasan().contains("Tagihan baru") && !h.ringkasan().contains("Unable to fetch row"),
             qPrintable(h.ringkasan()));
    QCOMPARE(jumlahTagihan(f), 0);

    // The same run stores whole once the database takes every bill.
    f.exec("DROP TRIGGER tolak");
    const HasilGenerasi lagi = jalankan(f);
    QVERIFY2(lagi.ok, qPrintable(lagi.galat));
    QCOMPARE(lagi.ditambah, 2);
    QCOMPARE(jumlahTagihan(f), 2);
}

void TestGenerasi::perluHakTambah_data() {
    QTest::addColumn<QString>("hakTambah");
    QTest::addColumn<bool>("jalan");
    QTest::newRow("TagihanA 1") << "1" << true;
    QTest::newRow("TagihanA 0") << "0" << false;
    QTest::newRow("TagihanA empty") << "" << false;
}

void TestGenerasi::perluHakTambah() {
    QFETCH(QString, hakTambah);
    QFETCH(bool, jalan);
    Fixture f;
    f.tambahUser("budi", "rahasia");
    f.exec("UPDATE MasterUser SET TagihanA = ? WHERE Kode = 'budi'", {hakTambah});
    akun(f, "AT0001", "7A", "AKN0001", "150000", "SEKALI", "2024");
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    const HasilGenerasi h = generasi(f, Hak::Hak::muat(f.db(), "budi"));
    QCOMPARE(h.tanpaHak, !jalan);
    QCOMPARE(h.ok, jalan);
    QCOMPARE(jumlahTagihan(f), jalan ? 1 : 0);
    if (!jalan) QCOMPARE(h.ringkasan(), QString("Anda tidak berhak menambah tagihan."));
}

void TestGenerasi::tanpaTambahanTanpaKunciTulis_data() {
    QTest::addColumn<QString>("jumlah");  // of the one billing account; empty: no billing account
    QTest::addColumn<int>("sudahAda");
    QTest::addColumn<int>("akunDitolak");
    QTest::newRow("every bill in place") << "150000" << 24 << 0;
    QTest::newRow("no billing account") << "" << 0 << 0;
    QTest::newRow("only a refused billing account") << "150.000" << 0 << 1;
}

void TestGenerasi::tanpaTambahanTanpaKunciTulis() {
    QFETCH(QString, jumlah);
    QFETCH(int, sudahAda);
    QFETCH(int, akunDitolak);
    Fixture f;
    if (!jumlah.isEmpty()) akun(f, "AT0001", "7A", "AKN0001", jumlah, "PERBULAN", "2024/2025");
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    siswa(f, "SIS0002", "ANAK KEDUA", "7A");
    QVERIFY(jalankan(f).ok);
    const int tersimpan = jumlahTagihan(f);

    // Another copy holds the write lock, as while it saves; the run waits only briefly for it.
    KoneksiLain lain(f.dbPath);
    Uji::waktuTunggu(20);
    lain.kunci();
    const HasilGenerasi h = jalankan(f);
    QVERIFY2(h.ok, qPrintable(h.ringkasan()));
    QCOMPARE(h.ditambah, 0);
    QCOMPARE(h.sudahAda, sudahAda);
    QCOMPARE(h.akunDitolak, akunDitolak);
    QVERIFY(tanpaTransaksi(f));
    // The other copy's save is not held up: its commit needs every reader gone.
    const QString galat = cobaLain(lain, "INSERT INTO Tagihan (Kode, Nama, Jumlah) VALUES ('TAG-LAIN', 'lain', '1')");
    QVERIFY2(galat.isEmpty(), qPrintable(galat));
    QCOMPARE(cobaLain(lain, "COMMIT"), QString());
    QCOMPARE(jumlahTagihan(f), tersimpan + 1);
}

void TestGenerasi::disimpanCopyLain_data() {
    QTest::addColumn<QByteArray>("saat");   // the run's statement before which the other copy stores
    QTest::addColumn<int>("ke");            // ... the how-manieth time it starts
    QTest::addColumn<QStringList>("kode");  // the bills the other copy stores then
    // The first student's first bill is looked up (and not found) in the run's first read.
    QTest::newRow("after the reads, before the writes") << QByteArray("BEGIN IMMEDIATE") << 1
                                                        << QStringList{"202407akn0001sis0001"};
    QTest::newRow("between two reads") << QByteArray("BEGIN") << 2
                                       << QStringList{"202407AKN0001SIS0001", "202506AKN0001SIS1000"};
}

void TestGenerasi::disimpanCopyLain() {
    QFETCH(QByteArray, saat);
    QFETCH(int, ke);
    QFETCH(QStringList, kode);
    Fixture f;
    kelasBesar(f);
    KoneksiLain lain(f.dbPath);
    QStringList galatLain;
    HasilGenerasi h;
    {
        SaatPernyataan s(f, saat, ke, [&] {
            for (const QString& k : kode)
                galatLain << cobaLain(lain, "INSERT INTO Tagihan (Kode, Nama, Jumlah) VALUES ('" + k + "', 'lain', '1')");
        });
        h = jalankan(f);
        QVERIFY(s.terjadi());
    }
    QCOMPARE(galatLain, QStringList(kode.size(), QString()));
    QVERIFY2(h.ok, qPrintable(h.ringkasan()));
    QCOMPARE(h.ditambah, kTagihanKelasBesar - kode.size());
    QCOMPARE(h.sudahAda, kode.size());
    QVERIFY(tanpaTransaksi(f));
    QCOMPARE(jumlahTagihan(f), kTagihanKelasBesar);
    QCOMPARE(jumlahTagihan(f, "Nama = 'lain'"), kode.size());
}

void TestGenerasi::bacaDitolak_data() {
    QTest::addColumn<int>("ke");  // before the how-manieth read transaction the other copy locks
    QTest::newRow("the first read") << 1;
    QTest::newRow("a later read") << 2;
}

void TestGenerasi::bacaDitolak() {
    QFETCH(int, ke);
    Fixture f;
    kelasBesar(f);
    // Another copy takes the file for itself (as it does to commit) and keeps it past the time
    // the run waits.
    KoneksiLain lain(f.dbPath);
    Uji::waktuTunggu(20);
    QString galatLain;
    HasilGenerasi h;
    {
        SaatPernyataan s(f, "BEGIN", ke, [&] { galatLain = cobaLain(lain, "BEGIN EXCLUSIVE"); });
        h = jalankan(f);
        QVERIFY(s.terjadi());
    }
    QVERIFY2(galatLain.isEmpty(), qPrintable(galatLain));
    QVERIFY(!h.ok);
    QCOMPARE(h.ditambah, 0);
    QVERIFY2(h.galat.contains("database is locked"), qPrintable(h.galat));
    QVERIFY2(h.ringkasan().startsWith("Sinkronisasi tagihan gagal, tidak ada tagihan yang disimpan: Database sedang "
                                      "dipakai oleh pengguna lain."),
             qPrintable(h.ringkasan()));
    QVERIFY(tanpaTransaksi(f));
    lain.lepas();
    QCOMPARE(jumlahTagihan(f), 0);

    const HasilGenerasi lagi = jalankan(f);
    QVERIFY2(lagi.ok, qPrintable(lagi.ringkasan()));
    QCOMPARE(lagi.ditambah, kTagihanKelasBesar);
}

void TestGenerasi::berubahSaatMenunggu() {
    Fixture f;
    akun(f, "AT0001", "7A", "AKN0001", "150000", "PERBULAN", "2024/2025");
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    siswa(f, "SIS0002", "ANAK KEDUA", "7A");
    // After the run's reads another copy takes the write lock and, inside its transaction,
    // removes a student and raises the amount; it commits while the run waits for the lock.
    KoneksiLain lain(f.dbPath);
    HasilGenerasi h;
    {
        SaatPernyataan s(f, "BEGIN IMMEDIATE", 1, [&] {
            lain.kunci();
            lain.exec("DELETE FROM Siswa WHERE Kode = 'SIS0002'");
            lain.exec("UPDATE AkunTagihan SET Jumlah = '175000' WHERE Kode = 'AT0001'");
        });
        s.lalu(2, [&] { lain.exec("COMMIT"); });
        h = jalankan(f);
        QVERIFY(s.terjadi());
    }
    QVERIFY2(h.ok, qPrintable(h.ringkasan()));
    QCOMPARE(h.ditambah, 12);
    QCOMPARE(h.sudahAda, 0);
    QCOMPARE(jumlahTagihan(f), 12);
    QCOMPARE(jumlahTagihan(f, "SiswaKode = 'SIS0002'"), 0);
    QCOMPARE(jumlahTagihan(f, "Jumlah = '175000' AND Kurang = '175000'"), 12);
    QVERIFY(tanpaTransaksi(f));
}

namespace {

// A busy handler that lets another copy's hold go at the first refusal, and gives up.
struct LepasSekali {
    KoneksiLain* pemegang;
    static int saatSibuk(void* p, int) {
        static_cast<LepasSekali*>(p)->pemegang->lepas();
        return 0;
    }
};

}  // namespace

void TestGenerasi::terkunciMelewatiWaktuTunggu_data() {
    QTest::addColumn<bool>("lepasSetelahDitolak");
    // The run waits its busy time once, not once per statement, and stops.
    QTest::newRow("held past the busy time") << false;
    // The file is free after the refusal: the run still stops with the refusal's own cause.
    QTest::newRow("let go once the run was refused") << true;
}

void TestGenerasi::terkunciMelewatiWaktuTunggu() {
    QFETCH(bool, lepasSetelahDitolak);
    Fixture f;
    akun(f, "AT0001", "7A", "AKN0001", "150000", "PERBULAN", "2024/2025");
    siswa(f, "SIS0001", "ANAK PERTAMA", "7A");
    // The run on a connection of its own, as the bills list runs it, while another copy keeps
    // the file to itself.
    KoneksiLain pemegang(f.dbPath);
    LepasSekali lepas{&pemegang};
    KoneksiLain sendiri(f.dbPath);
    sendiri.exec("PRAGMA busy_timeout = 100");
    if (lepasSetelahDitolak) sqlite3_busy_handler(Db::handelSqlite(sendiri.db()), &LepasSekali::saatSibuk, &lepas);
    pemegang.exec("BEGIN EXCLUSIVE");
    const HasilGenerasi h = Billing::generasiTagihanSendiri(sendiri.db(), Hak::Hak::semua(), kHariIni);
    if (!lepasSetelahDitolak) pemegang.lepas();
    QVERIFY(!h.ok);
    QCOMPARE(h.ditambah, 0);
    QVERIFY2(h.ringkasan().startsWith("Sinkronisasi tagihan gagal, tidak ada tagihan yang disimpan: Database sedang "
                                      "dipakai oleh pengguna lain."),
             qPrintable(h.ringkasan()));
    QVERIFY2(h.galat.contains("database is locked"), qPrintable(h.galat));
    QCOMPARE(jumlahTagihan(f), 0);
}

QTEST_GUILESS_MAIN(TestGenerasi)
#include "tst_generasi.moc"
