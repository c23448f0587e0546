// Saving a new deposit or withdrawal: the row, both postings and the balance in one unit, the
// balance moved from what is stored, the amount checked, and a refusal leaving every table as
// it was. Every case runs for both kinds.
#include "core/Angka.h"
#include "core/UnitKerja.h"
#include "masterdata/Siswa.h"
#include "savings/Kasus.h"
#include "savings/Tabungan.h"
#include "testsupport/KoneksiLain.h"

#include <QtTest>

using namespace Tabungan;
using Uji::perJenis;

// A Qt data-driven test class: each `_data` slot adds named rows, and the slot of the same name
// fetches one row per run. Most cases build a fresh `Fixture` and seed student S001 with a chosen
// stored balance through `Uji::isiSiswa`. They then save through `Uji::simpanBaru` and check the
// returned `Hasil` (`ok`, `pesan`, `kolom`, `baris`) against pipe-joined table dumps from
// `Uji::isiTabel`, or against a `Uji::semuaTabel` snapshot taken before a refused save.
// `duaSalinanProgram` saves over a second `KoneksiLain` on the same file, and
// `bergabungDenganUnitLuar` calls `simpanBaru` inside its own `Db::UnitKerja`.
// `saldoBaruSelamaMengetik` calls `hitungSaldoBaru` alone, with no database.
class TestSimpan : public QObject {
    Q_OBJECT
private slots:
    void barisDanPosting_data();
    void barisDanPosting();
    void urutanTulis_data();
    void urutanTulis();
    void masukan_data();
    void masukan();
    void batasSaldo_data();
    void batasSaldo();
    void nomorDipakai_data();
    void nomorDipakai();
    void semuaAtauTidak_data();
    void semuaAtauTidak();
    void duaSalinanProgram_data();
    void duaSalinanProgram();
    void bergabungDenganUnitLuar();
    void saldoBaruSelamaMengetik_data();
    void saldoBaruSelamaMengetik();
};

namespace {

// The one timestamp every case saves with; it matches the "202407150805" inside the numbers and
// the "2024-07-15 08:05:00" in the expected rows.
const QDateTime tanggal(QDate(2024, 7, 15), QTime(8, 5));

// Builds the input in Masukan order: Faktur, date, student code, typed amount, user. Every call
// for one kind yields the same Faktur, so a second save of that kind in one database collides
// unless the Faktur is replaced, as duaSalinanProgram does and bergabungDenganUnitLuar relies on.
Masukan isian(const Jenis& j, const QString& nominal, const QString& kode = QStringLiteral("S001")) {
    return Masukan{j.prefixNomor + QStringLiteral("202407150805-0001"), tanggal, kode, nominal, QStringLiteral("admin")};
}

}  // namespace

void TestSimpan::barisDanPosting_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("baris");
    QTest::addColumn<QString>("jurnal");
    QTest::addColumn<QString>("cashFlow");
    QTest::addColumn<QString>("saldo");
    // Worked rows: the seeded balance 100000 plus "150.000", read as 150000, stores 250000. For
    // the withdrawal, "30,000" is read as 30000, giving 70000. A deposit puts the amount in the
    // first CashFlow amount column and 0 in the second; a withdrawal is the reverse.
    QTest::newRow("setoran") << "TambahSaldo" << "S001" << "150.000"
                             << "S001|Ani|7A|100000|TAM-202407150805-0001|2024-07-15 08:05:00|150000|250000|admin"
                             << "TAM-202407150805-0001|2024-07-15 08:05:00|Tambah Saldo, S001, Ani|150000|<null>|<null>|S001|Ani|admin"
                             << "TAM-202407150805-0001|2024-07-15 08:05:00|TambahSaldo S001, Ani|150000|0|S001|Ani|TambahSaldo|admin"
                             << "250000";
    QTest::newRow("penarikan") << "TarikSaldo" << "S001" << "30,000"
                               << "S001|Ani|7A|100000|TAR-202407150805-0001|2024-07-15 08:05:00|30000|70000|admin"
                               << "TAR-202407150805-0001|2024-07-15 08:05:00|Tarik Saldo, S001, Ani|30000|<null>|<null>|S001|Ani|admin"
                               << "TAR-202407150805-0001|2024-07-15 08:05:00|TarikSaldo S001, Ani|0|30000|S001|Ani|TarikSaldo|admin"
                               << "70000";
    // The student is found as the window's lookup finds them; the stored code is written.
    QTest::newRow("kode diketik lain") << "TarikSaldo" << " s001 " << "500"
                                       << "S001|Ani|7A|100000|TAR-202407150805-0001|2024-07-15 08:05:00|500|99500|admin"
                                       << "TAR-202407150805-0001|2024-07-15 08:05:00|Tarik Saldo, S001, Ani|500|<null>|<null>|S001|Ani|admin"
                                       << "TAR-202407150805-0001|2024-07-15 08:05:00|TarikSaldo S001, Ani|0|500|S001|Ani|TarikSaldo|admin"
                                       << "99500";
}

void TestSimpan::barisDanPosting() {
    QFETCH(QString, tabel);
    QFETCH(QString, kode);
    QFETCH(QString, nominal);
    QFETCH(QString, baris);
    QFETCH(QString, jurnal);
    QFETCH(QString, cashFlow);
    QFETCH(QString, saldo);
    Fixture f;
    Uji::isiSiswa(f, "100000");
    // The last Siswa row is taken before the save; comparing it afterwards shows the balance
    // update touches only S001's row, since that row's balance does change.
    const QString budi = Uji::isiTabel(f.db(), "Siswa").last();
    const Jenis& j = Uji::jenis(tabel);
    const Hasil h = Uji::simpanBaru(f.db(), j, isian(j, nominal, kode));
    QVERIFY2(h.ok, qPrintable(h.pesan));
    QCOMPARE(Uji::isiTabel(f.db(), tabel), QStringList{baris});
    QCOMPARE(Uji::isiTabel(f.db(), "Jurnal"), QStringList{jurnal});
    QCOMPARE(Uji::isiTabel(f.db(), "CashFlow"), QStringList{cashFlow});
    QCOMPARE(Uji::saldo(f), saldo);
    QCOMPARE(Uji::isiTabel(f.db(), "Siswa").last(), budi);
    // A save of one kind must leave the other kind's table empty.
    const QString lain = tabel == QLatin1String("TambahSaldo") ? "TarikSaldo" : "TambahSaldo";
    QVERIFY(Uji::isiTabel(f.db(), lain).isEmpty());
    // The window shows the row as stored.
    QCOMPARE(h.baris.SiswaSaldo, QString("100000"));
    QCOMPARE(h.baris.SiswaSaldoBaru, saldo);
    // Field 6 of the stored row is its Nominal, e.g. "150000", so the window gets the normalized
    // amount and not the typed "150.000".
    QCOMPARE(h.baris.Nominal, baris.section('|', 6, 6));
    // Even when " s001 " was typed, the row carries the stored code.
    QCOMPARE(h.baris.SiswaKode, QString("S001"));
}

void TestSimpan::urutanTulis_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("pertama");  // the posting written first
    QTest::addColumn<QString>("kedua");
    QTest::newRow("setoran: jurnal lalu cash flow") << "TambahSaldo" << "Jurnal" << "CashFlow";
    QTest::newRow("penarikan: cash flow lalu jurnal") << "TarikSaldo" << "CashFlow" << "Jurnal";
}

void TestSimpan::urutanTulis() {
    // Each write is refused unless the one before it is already there: the entry's row, the
    // postings in the kind's order, the balance last.
    QFETCH(QString, tabel);
    QFETCH(QString, pertama);
    QFETCH(QString, kedua);
    Fixture f;
    Uji::isiSiswa(f, "100000");
    const Jenis& j = Uji::jenis(tabel);
    const Masukan m = isian(j, "1000");
    // A trigger refuses its write while no row with this Faktur exists in the table named by %1.
    // The three triggers chain: the first posting waits for the entry row, the second posting for
    // the first, and the balance update for the second. Any other write order makes the save fail.
    const QString ada = QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 WHERE Faktur = '%2')");
    Uji::tolakDenganTrigger(f.db(), "INSERT ON " + pertama, "urutan", ada.arg(tabel, m.Faktur));
    Uji::tolakDenganTrigger(f.db(), "INSERT ON " + kedua, "urutan", ada.arg(pertama, m.Faktur));
    Uji::tolakDenganTrigger(f.db(), "UPDATE ON Siswa", "urutan", ada.arg(kedua, m.Faktur));
    const Hasil h = Uji::simpanBaru(f.db(), j, m);
    QVERIFY2(h.ok, qPrintable(h.pesan));
}

void TestSimpan::masukan_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<bool>("tanggalSah");
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("pesan");  // empty: saved
    QTest::addColumn<QString>("kolom");
    QTest::addColumn<QString>("tersimpan");  // the stored Nominal when saved
    const QString bukanAngka = "Nominal harus berupa angka bulat, misalnya 150000 atau 150.000";
    const QString nol = "Nominal harus lebih dari 0";
    // perJenis adds this row once per kind, handing the lambda the test row and the kind to fill
    // it.
    perJenis("dikelompokkan titik", [](QTestData& r, const Jenis& j) {
        r << j.tabel << "N-1" << true << "S001" << "150.000" << "" << "" << "150000";
    });
    perJenis("dikelompokkan koma", [](QTestData& r, const Jenis& j) {
        // Spaces around the amount are dropped, and comma groups read as 1500000.
        r << j.tabel << "N-1" << true << "S001" << " 1,500,000 " << "" << "" << "1500000";
    });
    perJenis("huruf", [&](QTestData& r, const Jenis& j) {
        r << j.tabel << "N-1" << true << "S001" << "abc" << bukanAngka << "Nominal" << "";
    });
    perJenis("desimal", [&](QTestData& r, const Jenis& j) {
        // "150.00" is refused rather than read as a grouped number, since a dot followed by two
        // digits is not accepted as grouping.
        r << j.tabel << "N-1" << true << "S001" << "150.00" << bukanAngka << "Nominal" << "";
    });
    perJenis("nol", [&](QTestData& r, const Jenis& j) {
        r << j.tabel << "N-1" << true << "S001" << "0" << nol << "Nominal" << "";
    });
    perJenis("negatif", [&](QTestData& r, const Jenis& j) {
        // A minus sign is read as a number, so "-5" fails the greater-than-zero rule instead of
        // the whole-number rule.
        r << j.tabel << "N-1" << true << "S001" << "-5" << nol << "Nominal" << "";
    });
    perJenis("kosong", [](QTestData& r, const Jenis& j) {
        // An amount of only spaces counts as empty.
        r << j.tabel << "N-1" << true << "S001" << "  " << "Isikan Nominal" << "Nominal" << "";
    });
    // The boxes are checked in the window's order: the number first, then the date.
    perJenis("nomor kosong", [](QTestData& r, const Jenis& j) {
        // Every box here is empty or invalid, yet only Faktur is reported, so the number is
        // checked before the date, student and amount.
        r << j.tabel << "   " << false << "" << "" << "Isikan Faktur" << "Faktur" << "";
    });
    perJenis("tanggal kosong", [](QTestData& r, const Jenis& j) {
        // An invalid QDateTime is reported before the empty student code and amount.
        r << j.tabel << "N-1" << false << "" << "" << "Isikan Tanggal" << "Tanggal" << "";
    });
    perJenis("siswa kosong", [](QTestData& r, const Jenis& j) {
        r << j.tabel << "N-1" << true << "" << "100" << "Isikan SiswaKode" << "SiswaKode" << "";
    });
    perJenis("siswa tidak ada", [](QTestData& r, const Jenis& j) {
        // S009 is not among the seeded students, so the lookup fails and the student box is named.
        r << j.tabel << "N-1" << true << "S009" << "100" << "Siswa S009 tidak ditemukan" << "SiswaKode" << "";
    });
}

void TestSimpan::masukan() {
    QFETCH(QString, tabel);
    QFETCH(QString, faktur);
    QFETCH(bool, tanggalSah);
    QFETCH(QString, kode);
    QFETCH(QString, nominal);
    QFETCH(QString, pesan);
    QFETCH(QString, kolom);
    QFETCH(QString, tersimpan);
    Fixture f;
    // The balance is seeded at 10000000 so that withdrawals of up to 1,500,000 pass the balance
    // check, and only the input rules decide each row.
    Uji::isiSiswa(f, "10000000");
    const auto sebelum = Uji::semuaTabel(f);
    const Jenis& j = Uji::jenis(tabel);
    // When tanggalSah is false, a default-constructed QDateTime is passed, which is invalid.
    const Hasil h = Uji::simpanBaru(f.db(), j, Masukan{faktur, tanggalSah ? tanggal : QDateTime(), kode, nominal, "admin"});
    QCOMPARE(h.pesan, pesan);
    QCOMPARE(h.kolom, kolom);
    // A save succeeds exactly when no message comes back.
    QCOMPARE(h.ok, pesan.isEmpty());
    if (h.ok) {
        // Both the kind's table and the journal must hold the normalized amount, e.g. "1500000"
        // for " 1,500,000 ".
        QCOMPARE(f.scalar(QStringLiteral("SELECT Nominal FROM %1").arg(tabel)).toString(), tersimpan);
        QCOMPARE(f.scalar("SELECT Nominal FROM Jurnal").toString(), tersimpan);
    } else {
        // On refusal, every table must match the snapshot taken before the save.
        QCOMPARE(Uji::semuaTabel(f), sebelum);
    }
}

void TestSimpan::batasSaldo_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("tersimpan");  // the balance stored when the save runs
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("pesan");  // empty: saved
    QTest::addColumn<QString>("jadi");   // the balance afterwards
    // Withdrawing exactly the balance is allowed and leaves "0"; one more (100001) is refused and
    // leaves 100000.
    QTest::newRow("tarik sampai tepat nol") << "TarikSaldo" << "100000" << "100.000" << "" << "0";
    QTest::newRow("tarik di bawah nol") << "TarikSaldo" << "100000" << "100001" << "Saldo tidak cukup" << "100000";
    // An empty stored balance refuses a withdrawal of 1 and stays empty rather than being
    // rewritten as 0.
    QTest::newRow("tarik dari saldo kosong") << "TarikSaldo" << "" << "1" << "Saldo tidak cukup" << "";
    // The balance "250abc" reads as 250, so withdrawing 250 leaves 0.
    QTest::newRow("tarik dari saldo berteks") << "TarikSaldo" << "250abc" << "250" << "" << "0";
    // Deposits are not limited: -5000 + 1000 gives -4000, and an empty balance plus 1000 gives
    // 1000.
    QTest::newRow("setor ke saldo negatif") << "TambahSaldo" << "-5000" << "1000" << "" << "-4000";
    QTest::newRow("setor ke saldo kosong") << "TambahSaldo" << "" << "1000" << "" << "1000";
}

void TestSimpan::batasSaldo() {
    QFETCH(QString, tabel);
    QFETCH(QString, tersimpan);
    QFETCH(QString, nominal);
    QFETCH(QString, pesan);
    QFETCH(QString, jadi);
    Fixture f;
    Uji::isiSiswa(f, tersimpan);
    const auto sebelum = Uji::semuaTabel(f);
    const Jenis& j = Uji::jenis(tabel);
    const Hasil h = Uji::simpanBaru(f.db(), j, isian(j, nominal));
    QCOMPARE(h.pesan, pesan);
    QCOMPARE(Uji::saldo(f), jadi);
    if (h.ok) {
        // The old balance on the returned row is the stored text as `Angka::bulat` reads it, so
        // "250abc" appears as "250".
        QCOMPARE(h.baris.SiswaSaldo, QString::number(Angka::bulat(tersimpan)));
        QCOMPARE(h.baris.SiswaSaldoBaru, jadi);
    } else {
        // A refusal for lack of balance is reported against the balance box, not against Nominal.
        QCOMPARE(h.kolom, QString("SiswaSaldo"));
        QCOMPARE(Uji::semuaTabel(f), sebelum);
    }
}

void TestSimpan::nomorDipakai_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("dipakaiDi");
    QTest::addColumn<QString>("nomorLama");  // as stored; the key compares without regard to case
    // For each kind, the number is made to collide in its own table, then in Jurnal, then in
    // CashFlow.
    for (const Jenis* j : Uji::keduaJenis())
        for (const QString& t : {j->tabel, QStringLiteral("Jurnal"), QStringLiteral("CashFlow")})
            QTest::newRow(qPrintable(j->tabel + " di " + t)) << j->tabel << t << j->prefixNomor + "202407150805-0001";
    // The stored number is in lower case, yet it still collides with the typed upper-case one.
    QTest::newRow("huruf kecil") << "TarikSaldo" << "Jurnal" << "tar-202407150805-0001";
}

void TestSimpan::nomorDipakai() {
    QFETCH(QString, tabel);
    QFETCH(QString, dipakaiDi);
    QFETCH(QString, nomorLama);
    Fixture f;
    Uji::isiSiswa(f, "100000");
    // Only Faktur is set on this row, enough to occupy the number.
    f.exec(QStringLiteral("INSERT INTO %1 (Faktur) VALUES (?)").arg(dipakaiDi), {nomorLama});
    const auto sebelum = Uji::semuaTabel(f);
    const Jenis& j = Uji::jenis(tabel);
    const Masukan m = isian(j, "1000");
    const Hasil h = Uji::simpanBaru(f.db(), j, m);
    QVERIFY(!h.ok);
    // The message gives the number as typed and the table where the collision was found, e.g.
    // "tar-…" stored but "TAR-…" reported.
    QCOMPARE(h.pesan, QStringLiteral("Nomor Faktur %1 sudah dipakai di tabel %2").arg(m.Faktur, dipakaiDi));
    QCOMPARE(h.kolom, QString("Faktur"));
    QCOMPARE(Uji::semuaTabel(f), sebelum);
}

void TestSimpan::semuaAtauTidak_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("peristiwa");
    QTest::addColumn<QString>("tolak");  // empty: the write is skipped without an error
    QTest::addColumn<QString>("pesan");  // how the message begins
    for (const Jenis* j : Uji::keduaJenis()) {
        const QString nomor = j->prefixNomor + "202407150805-0001";
        // Adds one row for the current kind; it runs within the same loop pass, while `j` still
        // points at that kind.
        const auto baris = [&](const QString& nama, const QString& peristiwa, const QString& tolak, const QString& pesan) {
            QTest::newRow(qPrintable(j->tabel + ' ' + nama)) << j->tabel << peristiwa << tolak << pesan;
        };
        // With a reason, the trigger aborts the write and its text follows the colon. An empty
        // reason skips the write silently, and the save still reports that step as not stored.
        baris("baris", "INSERT ON " + j->tabel, "ditolak uji", "Baris " + j->tabel + ' ' + nomor + " tidak tersimpan: ");
        baris("baris dilewati", "INSERT ON " + j->tabel, "", "Baris " + j->tabel + ' ' + nomor + " tidak tersimpan");
        baris("jurnal", "INSERT ON Jurnal", "ditolak uji", "Baris jurnal " + nomor + " tidak tersimpan: ");
        baris("cash flow", "INSERT ON CashFlow", "ditolak uji", "Baris cash flow " + nomor + " tidak tersimpan: ");
        baris("saldo", "UPDATE ON Siswa", "ditolak uji", "Saldo siswa S001 tidak tersimpan: ");
        baris("saldo dilewati", "UPDATE ON Siswa", "", "Saldo siswa S001 tidak tersimpan");
    }
}

void TestSimpan::semuaAtauTidak() {
    QFETCH(QString, tabel);
    QFETCH(QString, peristiwa);
    QFETCH(QString, tolak);
    QFETCH(QString, pesan);
    Fixture f;
    Uji::isiSiswa(f, "100000");
    // The trigger goes in before the snapshot, so the comparison covers only the rows the save
    // tried to write.
    Uji::tolakDenganTrigger(f.db(), peristiwa, tolak);
    const auto sebelum = Uji::semuaTabel(f);
    const Jenis& j = Uji::jenis(tabel);
    const Hasil h = Uji::simpanBaru(f.db(), j, isian(j, "1000"));
    QVERIFY(!h.ok);
    QVERIFY2(h.pesan.startsWith(pesan), qPrintable(h.pesan));
    if (!tolak.isEmpty()) QVERIFY2(h.pesan.contains(tolak), qPrintable(h.pesan));
    // A failed write belongs to no input box, so no column is named.
    QVERIFY(h.kolom.isEmpty());
    QCOMPARE(Uji::semuaTabel(f), sebelum);
    // After the failure, no work unit may be left open on the connection.
    QVERIFY(!Db::UnitKerja::terbuka(f.db()));
}

void TestSimpan::duaSalinanProgram_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("jadi");
    // 100000 + 50000 + 30000 = 180000 for deposits; 100000 − 50000 − 30000 = 20000 for
    // withdrawals.
    QTest::newRow("setoran") << "TambahSaldo" << "180000";
    QTest::newRow("penarikan") << "TarikSaldo" << "20000";
}

void TestSimpan::duaSalinanProgram() {
    // Two copies of the program show the same student with the same balance; each saves in
    // turn. The second starts from what the first stored, so the balance holds both.
    QFETCH(QString, tabel);
    QFETCH(QString, jadi);
    Fixture f;
    Uji::isiSiswa(f, "100000");
    const Jenis& j = Uji::jenis(tabel);
    {
        // A second connection to the same database file, scoped so that it closes before the final
        // counts are taken.
        const KoneksiLain kedua(f.dbPath);
        QCOMPARE(Master::bacaSiswa(f.db(), "S001")->Saldo, QString("100000"));
        QCOMPARE(Master::bacaSiswa(kedua.db(), "S001")->Saldo, QString("100000"));

        Masukan pertama = isian(j, "50000");
        // Each copy gets its own number so the two saves do not collide on Faktur.
        pertama.Faktur = j.prefixNomor + "1";
        Masukan berikut = isian(j, "30000");
        berikut.Faktur = j.prefixNomor + "2";
        const Hasil a = Uji::simpanBaru(f.db(), j, pertama);
        QVERIFY2(a.ok, qPrintable(a.pesan));
        const Hasil b = Uji::simpanBaru(kedua.db(), j, berikut);
        QVERIFY2(b.ok, qPrintable(b.pesan));
        // The second save starts from the first one's stored result (150000 for a deposit), not
        // from the 100000 it read earlier.
        QCOMPARE(b.baris.SiswaSaldo, a.baris.SiswaSaldoBaru);
        QCOMPARE(b.baris.SiswaSaldoBaru, jadi);
    }
    QCOMPARE(Uji::saldo(f), jadi);
    QCOMPARE(Uji::isiTabel(f.db(), tabel).size(), 2);
    QCOMPARE(Uji::isiTabel(f.db(), "Jurnal").size(), 2);
    QCOMPARE(Uji::isiTabel(f.db(), "CashFlow").size(), 2);
}

void TestSimpan::bergabungDenganUnitLuar() {
    // Inside a larger unit the save is a part of it: a later failure of that unit takes the
    // deposit and the withdrawal with it.
    Fixture f;
    Uji::isiSiswa(f, "100000");
    const auto sebelum = Uji::semuaTabel(f);
    {
        // An outer unit that the saves join; the overload taking it returns only a success flag.
        // It can also fill a result row and the refused column through pointers.
        Db::UnitKerja luar(f.db());
        // The deposit of 5000 raises the balance inside the unit from 100000 to 105000.
        QVERIFY(simpanBaru(luar, tambahSaldo(), isian(tambahSaldo(), "5000")));
        Baris b;
        // Withdrawing 105000 passes because the deposit earlier in the same unit is already
        // counted, leaving exactly 0.
        QVERIFY(simpanBaru(luar, tarikSaldo(), isian(tarikSaldo(), "105000"), &b));
        QCOMPARE(b.SiswaSaldo, QString("105000"));
        QCOMPARE(b.SiswaSaldoBaru, QString("0"));
        QString kolom;
        // This reuses the withdrawal's number, so it is refused. The message goes to the unit's
        // error and the column through the pointer, with no row requested.
        QVERIFY(!simpanBaru(luar, tarikSaldo(), isian(tarikSaldo(), "1"), nullptr, &kolom));
        QCOMPARE(luar.galat(), QString("Nomor Faktur TAR-202407150805-0001 sudah dipakai di tabel TarikSaldo"));
        QCOMPARE(kolom, QString("Faktur"));
        // Commit fails once a part has failed, so the successful deposit and withdrawal are undone
        // with it.
        QVERIFY(!luar.commit());
    }
    QCOMPARE(Uji::semuaTabel(f), sebelum);
}

void TestSimpan::saldoBaruSelamaMengetik_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("saldoLama");
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("saldoBaru");
    QTest::newRow("setor") << "TambahSaldo" << "200" << "50" << "250";
    // The preview does not apply the balance limit: 200 − 250 shows −50.
    QTest::newRow("tarik di bawah nol") << "TarikSaldo" << "200" << "250" << "-50";
    // The amount counts as a save would store it.
    QTest::newRow("dikelompokkan") << "TambahSaldo" << "100" << "150.000" << "150100";
    // An amount the save refuses gives no figure.
    QTest::newRow("bukan angka") << "TarikSaldo" << "" << "abc" << "";
    // With an empty amount, the preview shows the old balance as read, so "250abc" gives "250".
    QTest::newRow("saldo berteks, nominal kosong") << "TambahSaldo" << "250abc" << "" << "250";
}

// Only the preview computation runs here; no fixture or database is involved.
void TestSimpan::saldoBaruSelamaMengetik() {
    QFETCH(QString, tabel);
    QFETCH(QString, saldoLama);
    QFETCH(QString, nominal);
    QFETCH(QString, saldoBaru);
    QCOMPARE(hitungSaldoBaru(Uji::jenis(tabel), saldoLama, nominal), saldoBaru);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSimpan)
#include "tst_simpan.moc"
