// Saving one master row: the checks in box order, refused duplicates, change by the key the
// row was opened with, and the drawn codes.
#include "core/Nomor.h"
#include "masterdata/MasterData.h"
#include "testsupport/Fixture.h"

#include <QtTest>

using namespace Master;

// init and cleanup give each test function, and each data row, its own fresh Fixture, so no test
// sees another's rows.
class TstSimpan : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;

    // The table name is joined into the SQL text; it is only called with fixed names here.
    int jumlah(const QString& tabel) { return fx->scalar("SELECT count(*) FROM " + tabel).toInt(); }

private slots:
    void init() { fx = std::make_unique<Fixture>(); }
    void cleanup() { fx.reset(); }

    void periksaUrutan_data() {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("fokus");
        // saldoDisimpan is the normalised balance that periksa writes back into the Nilai when the
        // check passes.
        QTest::addColumn<QString>("saldoDisimpan");
        // With every box empty, Kode is reported first, following box order.
        QTest::newRow("both empty: code first") << "" << "" << "" << "Isikan Kode" << "Kode" << "";
        QTest::newRow("name empty") << "S1" << "" << "" << "Isikan Nama" << "Nama" << "";
        // Whitespace-only code and name pass the empty checks, and an empty balance is accepted.
        QTest::newRow("blanks count as filled") << "   " << " " << "" << "" << "" << "";
        // Dot group separators are removed: "1.500.000" becomes 1500000. Rows 246 and 252 show
        // that comma groups are read the same way and that a dot is not taken as a decimal point.
        QTest::newRow("balance grouped") << "S1" << "A" << "1.500.000" << "" << "" << "1500000";
        QTest::newRow("balance with comma groups") << "S1" << "A" << "2,750" << "" << "" << "2750";
        QTest::newRow("balance not a number")
            << "S1" << "A" << "Rp 10" << "Saldo harus berupa angka bulat, misalnya 150000 atau 150.000" << "Saldo"
            << "";
        QTest::newRow("balance negative") << "S1" << "A" << "-5" << "Saldo harus lebih dari 0"
                                          << "Saldo" << "";
        QTest::newRow("balance decimal") << "S1" << "A" << "2.75" << "Saldo harus berupa angka bulat, misalnya 150000 atau 150.000"
                                         << "Saldo" << "";
    }
    void periksaUrutan() {
        QFETCH(QString, kode);
        QFETCH(QString, nama);
        QFETCH(QString, saldo);
        QFETCH(QString, pesan);
        QFETCH(QString, fokus);
        QFETCH(QString, saldoDisimpan);
        Nilai n{{"Kode", kode}, {"Nama", nama}, {"Saldo", saldo}};
        // periksa receives n by reference, which is how the normalised balance reaches row 267.
        const Hasil h = periksa(siswa(), n);
        QCOMPARE(h.ok, pesan.isEmpty());
        QCOMPARE(h.pesan, pesan);
        QCOMPARE(h.kolom, fokus);
        if (h.ok) QCOMPARE(n.value("Saldo"), saldoDisimpan);
    }

    // A 251-character code is refused, and focus goes to Kode.
    void periksaPanjang() {
        Nilai n{{"Kode", QString(251, 'K')}, {"Nama", "A"}};
        const Hasil h = periksa(kelas(), n);
        QVERIFY(!h.ok);
        QCOMPARE(h.kolom, QString("Kode"));
    }

    void periksaTambahan() {
        // A descriptor's own check runs after the empty-box checks and may normalise a value.
        Deskriptor d = kelas();
        // The descriptor's own check refuses by returning false after filling pesan and kolom. It
        // may also rewrite values in the Nilai it is given.
        d.periksa = [](Nilai& n, QString* pesan, QString* kolom) {
            if (!n.value("Nama").startsWith("K")) {
                *pesan = "Nama harus diawali K";
                *kolom = "Nama";
                return false;
            }
            n["Nama"] = n.value("Nama").toUpper();
            return true;
        };
        Nilai kosong{{"Kode", ""}, {"Nama", ""}};
        // The empty-box checks run first, so the custom check is never reached for empty boxes.
        QCOMPARE(periksa(d, kosong).pesan, QString("Isikan Kode"));
        Nilai salah{{"Kode", "A"}, {"Nama", "x"}};
        QCOMPARE(periksa(d, salah).pesan, QString("Nama harus diawali K"));
        Nilai benar{{"Kode", "A"}, {"Nama", "kelas"}};
        // startsWith is case-sensitive, so "kelas" fails the check for "K".
        QVERIFY(!periksa(d, benar).ok);  // lower-case k
        Nilai benar2{{"Kode", "A"}, {"Nama", "Kelas"}};
        QVERIFY(periksa(d, benar2).ok);
        // The upper-cased name is written back into the caller's Nilai.
        QCOMPARE(benar2.value("Nama"), QString("KELAS"));
    }

    void tambahDanDuplikat() {
        const HasilSimpan a = simpanBaru(fx->db(), kelas(), {{"Kode", "KLS0001"}, {"Nama", "Satu"}});
        QVERIFY2(a.ok, qPrintable(a.pesan));
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'KLS0001'").toString(), QString("Satu"));

        // A second class with the same code (in another case too) is refused and nothing changes.
        for (const QString& kode : {QString("KLS0001"), QString("kls0001")}) {
            const HasilSimpan b = simpanBaru(fx->db(), kelas(), {{"Kode", kode}, {"Nama", "Dua"}});
            // The duplicate check ignores letter case, and the message names the code as it was
            // typed.
            QCOMPARE(b.status, Status::Duplikat);
            QVERIFY(b.pesan.contains(kode));
        }
        QCOMPARE(jumlah("Kelas"), 1);
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas").toString(), QString("Satu"));
    }

    void siswaHanyaKodeNama() {
        QVERIFY(simpanBaru(fx->db(), siswa(), {{"Kode", "SIS0001"}, {"Nama", "Budi"}}).ok);
        // In SQLite, || gives NULL if any part is NULL, so "|||" proves the unfilled columns were
        // stored as empty strings, not NULL.
        QCOMPARE(fx->scalar("SELECT Kelas || '|' || Alamat || '|' || NomorHP || '|' || Saldo FROM Siswa").toString(),
                 QString("|||"));
        // Values are stored exactly as typed, apostrophes included.
        QVERIFY(simpanBaru(fx->db(), siswa(),
                           {{"Kode", "SIS'2"}, {"Nama", " O'Neil "}, {"Kelas", "KLS-X"}, {"Saldo", "5000"}})
                    .ok);
        // Read back through a bound parameter; the leading and trailing spaces in the name are
        // kept.
        QCOMPARE(fx->scalar("SELECT Nama FROM Siswa WHERE Kode = ?", {"SIS'2"}).toString(), QString(" O'Neil "));
    }

    void ubahMenurutKodeLama() {
        // 'K''3' is SQL escaping for the code K'3.
        fx->exec("INSERT INTO Kelas (Kode, Nama) VALUES ('KLS0001', 'Satu'), ('KLS0002', 'Dua'), ('K''3', 'Tiga')");
        // A new code for the same row.
        HasilSimpan h = simpanUbah(fx->db(), kelas(), "KLS0001", {{"Kode", "KLS0009"}, {"Nama", "Sembilan"}});
        QVERIFY2(h.ok, qPrintable(h.pesan));
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'KLS0009'").toString(), QString("Sembilan"));
        // The count stays at 3 because the row was renamed, not added.
        QCOMPARE(jumlah("Kelas"), 3);

        // A code with an apostrophe addresses exactly its row.
        h = simpanUbah(fx->db(), kelas(), "K'3", {{"Kode", "K'3"}, {"Nama", "Tiga Baru"}});
        QVERIFY(h.ok);
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = ?", {"K'3"}).toString(), QString("Tiga Baru"));

        // Changing only the case of its own code is no clash.
        QVERIFY(simpanUbah(fx->db(), kelas(), "KLS0002", {{"Kode", "kls0002"}, {"Nama", "Dua"}}).ok);

        // Another row's code is refused; the row stays as stored.
        h = simpanUbah(fx->db(), kelas(), "KLS0009", {{"Kode", "KLS0002"}, {"Nama", "X"}});
        QCOMPARE(h.status, Status::Duplikat);
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'KLS0009'").toString(), QString("Sembilan"));

        // A row deleted meanwhile is reported, and nothing is added in its place.
        h = simpanUbah(fx->db(), kelas(), "HILANG", {{"Kode", "HILANG"}, {"Nama", "X"}});
        // An old key with no row gives TidakAda instead of an insert, so the count stays 3.
        QCOMPARE(h.status, Status::TidakAda);
        QCOMPARE(jumlah("Kelas"), 3);
    }

    void gagalTulis() {
        // Dropping the table makes the write fail, which is reported as Gagal with a non-empty
        // message.
        fx->exec("DROP TABLE Kelas");
        const HasilSimpan h = simpanBaru(fx->db(), kelas(), {{"Kode", "A"}, {"Nama", "B"}});
        QCOMPARE(h.status, Status::Gagal);
        QVERIFY(!h.pesan.isEmpty());
    }

    void kodeOtomatis_data() {
        // Traced: the number is zero-padded to four digits after the prefix, so KLS and 12 give
        // KLS0012, while 10000 keeps all five digits.
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("nomor");
        QTest::addColumn<QString>("kode");
        QTest::newRow("KLS 12") << "KLS" << "12" << "KLS0012";
        QTest::newRow("KLS 1") << "KLS" << "1" << "KLS0001";
        QTest::newRow("no prefix") << "" << "1" << "0001";
        QTest::newRow("9999") << "SIS" << "9999" << "SIS9999";
        QTest::newRow("10000 is never cut") << "SIS" << "10000" << "SIS10000";
        QTest::newRow("0") << "KLS" << "0" << "KLS0000";
        QTest::newRow("short prefix") << "AB" << "5" << "AB0005";
    }
    void kodeOtomatis() {
        QFETCH(QString, prefix);
        QFETCH(QString, nomor);
        QFETCH(QString, kode);
        QCOMPARE(Master::kodeOtomatis(prefix, nomor), kode);
    }

    void tarikKodeNaikTurun() {
        // SimpanIni stores the prefix KLS under the key, and the counter lives in
        // Pengaturan.Nilai01 under the same key.
        SimpanIni("KelasKode", "KLS");
        fx->exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('KelasKode', '11')");
        // Drawing upward raises the stored 11 to 12 and returns KLS0012. Drawing with false
        // returns KLS0011, one below the stored 12.
        QCOMPARE(tarikKode("KelasKode", true).value_or("-"), QString("KLS0012"));
        QCOMPARE(fx->scalar("SELECT Nilai01 FROM Pengaturan WHERE Kode = 'KelasKode'").toString(), QString("12"));
        QCOMPARE(tarikKode("KelasKode", false).value_or("-"), QString("KLS0011"));
        // A new key: no prefix, the counter starts at 1.
        QCOMPARE(tarikKode("SiswaKode", true).value_or("-"), QString("0001"));
        QCOMPARE(tarikKode("SiswaKode", true).value_or("-"), QString("0002"));
    }
};

QTEST_GUILESS_MAIN(TstSimpan)
#include "tst_simpan.moc"
