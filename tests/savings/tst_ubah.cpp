// A saved deposit or withdrawal read back and changed: the change moves the balance by the
// difference from what is stored now and brings both postings to the new amount and date, or
// changes nothing at all; a posting or a student deleted meanwhile is left alone and named.
// Every case runs for both kinds.
#include "core/UnitKerja.h"
#include "savings/Kasus.h"
#include "savings/Tabungan.h"

#include <QtTest>

using namespace Tabungan;

class TestUbah : public QObject {
    Q_OBJECT
private slots:
    void bacaKembali_data();
    void bacaKembali();
    void ubah_data();
    void ubah();
    void ubahTanpaPasangan_data();
    void ubahTanpaPasangan();
    void ubahDitolak_data();
    void ubahDitolak();
};

namespace {

const QDateTime tanggalAwal(QDate(2024, 7, 15), QTime(8, 5));
const QDateTime tanggalBaru(QDate(2024, 8, 1), QTime(9, 30));

// Saves 50000 for Ani, whose balance was 100000, and returns its number.
QString simpanAwal(const Fixture& f, const Jenis& j) {
    const Masukan m{j.prefixNomor + "202407150805-0001", tanggalAwal, "S001", "50000", "admin"};
    const Hasil h = Uji::simpanBaru(f.db(), j, m);
    if (!h.ok) qFatal("first save refused: %s", qPrintable(h.pesan));
    return m.Faktur;
}

void kolomJenis() {
    QTest::addColumn<QString>("tabel");
}

}  // namespace

void TestUbah::bacaKembali_data() {
    kolomJenis();
    for (const Jenis* j : Uji::keduaJenis()) QTest::newRow(qPrintable(j->tabel)) << j->tabel;
}

void TestUbah::bacaKembali() {
    QFETCH(QString, tabel);
    Fixture f;
    Uji::isiSiswa(f, "100000");
    const Jenis& j = Uji::jenis(tabel);
    const QString faktur = simpanAwal(f, j);
    const auto b = baca(f.db(), j, faktur);
    QVERIFY(b);
    QCOMPARE(b->Faktur, faktur);
    QCOMPARE(b->Tanggal, tanggalAwal);
    QCOMPARE(b->Nominal, QString("50000"));
    QCOMPARE(b->SiswaSaldo, QString("100000"));
    QCOMPARE(b->SiswaSaldoBaru, j.kasMasuk() ? QString("150000") : QString("50000"));
    QCOMPARE(QStringList({b->SiswaKode, b->SiswaNama, b->SiswaKelas, b->Operator}).join('|'), QString("S001|Ani|7A|admin"));
    // Each kind reads its own table only.
    const Jenis& lain = &j == &tambahSaldo() ? tarikSaldo() : tambahSaldo();
    QVERIFY(!baca(f.db(), lain, faktur));
    QVERIFY(!baca(f.db(), j, faktur + "9"));
}

void TestUbah::ubah_data() {
    kolomJenis();
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("baris");
    QTest::addColumn<QString>("cashFlow");
    QTest::addColumn<QString>("saldo");
    // Saved: 50000 on a balance of 100000; since then 1000 more came in from elsewhere.
    QTest::newRow("setoran dinaikkan") << "TambahSaldo" << "80.000"
        << "S001|Ani|7A|100000|TAM-202407150805-0001|2024-08-01 09:30:00|80000|180000|budi"
        << "TAM-202407150805-0001|2024-08-01 09:30:00|TambahSaldo S001, Ani|80000|0|S001|Ani|TambahSaldo|admin"
        << "181000";
    QTest::newRow("setoran diturunkan") << "TambahSaldo" << "20000"
        << "S001|Ani|7A|100000|TAM-202407150805-0001|2024-08-01 09:30:00|20000|120000|budi"
        << "TAM-202407150805-0001|2024-08-01 09:30:00|TambahSaldo S001, Ani|20000|0|S001|Ani|TambahSaldo|admin"
        << "121000";
    QTest::newRow("penarikan dinaikkan") << "TarikSaldo" << "80,000"
        << "S001|Ani|7A|100000|TAR-202407150805-0001|2024-08-01 09:30:00|80000|20000|budi"
        << "TAR-202407150805-0001|2024-08-01 09:30:00|TarikSaldo S001, Ani|0|80000|S001|Ani|TarikSaldo|admin"
        << "21000";
    QTest::newRow("penarikan sampai tepat nol") << "TarikSaldo" << "101000"
        << "S001|Ani|7A|100000|TAR-202407150805-0001|2024-08-01 09:30:00|101000|-1000|budi"
        << "TAR-202407150805-0001|2024-08-01 09:30:00|TarikSaldo S001, Ani|0|101000|S001|Ani|TarikSaldo|admin"
        << "0";
    QTest::newRow("penarikan hanya tanggal") << "TarikSaldo" << "50000"
        << "S001|Ani|7A|100000|TAR-202407150805-0001|2024-08-01 09:30:00|50000|50000|budi"
        << "TAR-202407150805-0001|2024-08-01 09:30:00|TarikSaldo S001, Ani|0|50000|S001|Ani|TarikSaldo|admin"
        << "51000";
}

void TestUbah::ubah() {
    QFETCH(QString, tabel);
    QFETCH(QString, nominal);
    QFETCH(QString, baris);
    QFETCH(QString, cashFlow);
    QFETCH(QString, saldo);
    Fixture f;
    Uji::isiSiswa(f, "100000");
    const QString budi = Uji::isiTabel(f.db(), "Siswa").last();
    const Jenis& j = Uji::jenis(tabel);
    const QString faktur = simpanAwal(f, j);
    f.exec("UPDATE Siswa SET Saldo = CAST(Saldo + 1000 AS TEXT) WHERE Kode = 'S001'");

    const Hasil h = Uji::simpanUbah(f.db(), j, faktur, Ubahan{tanggalBaru, nominal, "budi"});
    QVERIFY2(h.ok, qPrintable(h.pesan));
    QCOMPARE(h.catatan, QString());
    QCOMPARE(Uji::isiTabel(f.db(), tabel), QStringList{baris});
    QCOMPARE(Uji::isiTabel(f.db(), "CashFlow"), QStringList{cashFlow});
    const QString angka = baris.section('|', 6, 6);
    QCOMPARE(Uji::isiTabel(f.db(), "Jurnal"),
             QStringList{QStringLiteral("%1|2024-08-01 09:30:00|%2S001, Ani|%3|<null>|<null>|S001|Ani|admin")
                             .arg(faktur, j.keteranganJurnal, angka)});
    QCOMPARE(Uji::saldo(f), saldo);
    QCOMPARE(Uji::isiTabel(f.db(), "Siswa").last(), budi);
    QCOMPARE(h.baris.Nominal, angka);
    QCOMPARE(h.baris.Tanggal, tanggalBaru);
}

void TestUbah::ubahTanpaPasangan_data() {
    kolomJenis();
    QTest::addColumn<QString>("hapus");     // SQL run after the first save
    QTest::addColumn<QString>("jurnal");    // Tanggal|Nominal after the change; empty: gone
    QTest::addColumn<QString>("cashFlow");  // Tanggal|KasMasuk|KasKeluar; empty: gone
    QTest::addColumn<QString>("saldo");     // Ani's balance; empty: she is gone
    QTest::addColumn<QString>("catatan");
    // Saved: 50000 on a balance of 100000; changed to 45.000.
    for (const Jenis* j : Uji::keduaJenis()) {
        const QString nomor = j->prefixNomor + "202407150805-0001";
        const QString jurnal = "2024-08-01 09:30:00|45000";
        const QString cashFlow = j->kasMasuk() ? "2024-08-01 09:30:00|45000|0" : "2024-08-01 09:30:00|0|45000";
        const QString saldo = j->kasMasuk() ? "145000" : "55000";
        const QString awal = "Perubahan " + j->tabel + ' ' + nomor + " tersimpan.\n\n";
        const QString dihapus = " sudah dihapus: tidak diubah dan tidak dibuat lagi.";
        QTest::newRow(qPrintable(j->tabel + " jurnal dihapus"))
            << j->tabel << "DELETE FROM Jurnal" << "" << cashFlow << saldo << awal + "Baris jurnal " + nomor + dihapus;
        QTest::newRow(qPrintable(j->tabel + " cash flow dihapus"))
            << j->tabel << "DELETE FROM CashFlow" << jurnal << "" << saldo << awal + "Baris cash flow " + nomor + dihapus;
        QTest::newRow(qPrintable(j->tabel + " siswa dihapus"))
            << j->tabel << "DELETE FROM Siswa WHERE Kode = 'S001'" << jurnal << cashFlow << ""
            << awal + "Siswa S001 tidak ditemukan: tidak ada saldo yang diubah.";
    }
}

void TestUbah::ubahTanpaPasangan() {
    // A posting deleted in its ledger window, or the student deleted, no longer blocks a
    // correction: the rest is changed, the deleted row stays deleted, and the user is told.
    QFETCH(QString, tabel);
    QFETCH(QString, hapus);
    QFETCH(QString, jurnal);
    QFETCH(QString, cashFlow);
    QFETCH(QString, saldo);
    QFETCH(QString, catatan);
    Fixture f;
    Uji::isiSiswa(f, "100000");
    const QString budi = Uji::isiTabel(f.db(), "Siswa").last();
    const Jenis& j = Uji::jenis(tabel);
    const QString faktur = simpanAwal(f, j);
    f.exec(hapus);

    const Hasil h = Uji::simpanUbah(f.db(), j, faktur, Ubahan{tanggalBaru, "45.000", "budi"});
    QVERIFY2(h.ok, qPrintable(h.pesan));
    QCOMPARE(h.catatan, catatan);
    QCOMPARE(Uji::isiTabel(f.db(), tabel),
             QStringList{QStringLiteral("S001|Ani|7A|100000|%1|2024-08-01 09:30:00|45000|%2|budi")
                             .arg(faktur, j.kasMasuk() ? "145000" : "55000")});
    // A row that is gone reads as empty: the change made it again nowhere.
    QCOMPARE(f.scalar("SELECT Tanggal || '|' || Nominal FROM Jurnal WHERE Faktur = ?", {faktur}).toString(), jurnal);
    QCOMPARE(f.scalar("SELECT Tanggal || '|' || KasMasuk || '|' || KasKeluar FROM CashFlow WHERE Faktur = ?", {faktur})
                 .toString(),
             cashFlow);
    QCOMPARE(Uji::saldo(f), saldo);
    QCOMPARE(Uji::isiTabel(f.db(), "Siswa").last(), budi);
}

void TestUbah::ubahDitolak_data() {
    kolomJenis();
    QTest::addColumn<QString>("sesudahnya");  // SQL run after the first save; may be empty
    QTest::addColumn<QString>("peristiwa");   // a write the database refuses; may be empty
    QTest::addColumn<QString>("tolak");       // its error; empty: the write is skipped silently
    QTest::addColumn<QString>("nomor");       // the number opened; empty: the saved one
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("pesan");  // how the message begins
    QTest::addColumn<QString>("kolom");
    // Ani's balance after the first save: 150000 for a deposit, 50000 for a withdrawal.
    QTest::newRow("penarikan melebihi saldo") << "TarikSaldo" << "" << "" << "" << "" << "100001" << "Saldo tidak cukup"
                                              << "SiswaSaldo";
    QTest::newRow("setoran diturunkan setelah ditarik") << "TambahSaldo"
        << "UPDATE Siswa SET Saldo = '10000' WHERE Kode = 'S001'" << "" << "" << "" << "9999" << "Saldo tidak cukup"
        << "SiswaSaldo";
    for (const Jenis* j : Uji::keduaJenis()) {
        const QString nomor = j->prefixNomor + "202407150805-0001";
        const auto baris = [&](const char* nama, const QString& sesudahnya, const QString& peristiwa, const QString& tolak,
                               const QString& dibuka, const QString& nominal, const QString& pesan, const QString& kolom) {
            QTest::newRow(qPrintable(j->tabel + ' ' + nama))
                << j->tabel << sesudahnya << peristiwa << tolak << dibuka << nominal << pesan << kolom;
        };
        const QString uji = "ditolak uji";
        baris("nominal huruf", "", "", "", "", "abc", "Nominal harus berupa angka bulat", "Nominal");
        baris("nominal nol", "", "", "", "", "0", "Nominal harus lebih dari 0", "Nominal");
        baris("nomor tidak ada", "", "", "", j->prefixNomor + "9", "1000", j->tabel + ' ' + j->prefixNomor + "9 tidak ditemukan", "");
        baris("baris ditolak", "", "UPDATE ON " + j->tabel, uji, "", "1000", "Baris " + j->tabel + ' ' + nomor + " tidak dapat diubah: ditolak uji", "");
        baris("jurnal ditolak", "", "UPDATE ON Jurnal", uji, "", "1000", "Baris jurnal " + nomor + " tidak dapat diubah: ditolak uji", "");
        baris("cash flow ditolak", "", "UPDATE ON CashFlow", uji, "", "1000", "Baris cash flow " + nomor + " tidak dapat diubah: ditolak uji", "");
        baris("saldo ditolak", "", "UPDATE ON Siswa", uji, "", "1000", "Saldo siswa S001 tidak tersimpan: ditolak uji", "");
        // A write the database skips is not a row that is gone: the change is refused.
        baris("baris dilewati", "", "UPDATE ON " + j->tabel, "", "", "1000", "Baris " + j->tabel + ' ' + nomor + " tidak dapat diubah: ", "");
        baris("jurnal dilewati", "", "UPDATE ON Jurnal", "", "", "1000", "Baris jurnal " + nomor + " tidak dapat diubah: ", "");
        baris("cash flow dilewati", "", "UPDATE ON CashFlow", "", "", "1000", "Baris cash flow " + nomor + " tidak dapat diubah: ", "");
        baris("saldo dilewati", "", "UPDATE ON Siswa", "", "", "1000", "Saldo siswa S001 tidak tersimpan", "");
    }
}

void TestUbah::ubahDitolak() {
    QFETCH(QString, tabel);
    QFETCH(QString, sesudahnya);
    QFETCH(QString, peristiwa);
    QFETCH(QString, tolak);
    QFETCH(QString, nomor);
    QFETCH(QString, nominal);
    QFETCH(QString, pesan);
    QFETCH(QString, kolom);
    Fixture f;
    Uji::isiSiswa(f, "100000");
    const Jenis& j = Uji::jenis(tabel);
    const QString faktur = simpanAwal(f, j);
    if (!sesudahnya.isEmpty()) f.exec(sesudahnya);
    if (!peristiwa.isEmpty()) Uji::tolakDenganTrigger(f.db(), peristiwa, tolak);
    const auto sebelum = Uji::semuaTabel(f);
    const Hasil h = Uji::simpanUbah(f.db(), j, nomor.isEmpty() ? faktur : nomor, Ubahan{tanggalBaru, nominal, "budi"});
    QVERIFY(!h.ok);
    QVERIFY2(h.pesan.startsWith(pesan), qPrintable(h.pesan));
    QCOMPARE(h.kolom, kolom);
    QCOMPARE(h.catatan, QString());
    QCOMPARE(Uji::semuaTabel(f), sebelum);
    QVERIFY(!Db::UnitKerja::terbuka(f.db()));
}

QTEST_GUILESS_MAIN(TestUbah)
#include "tst_ubah.moc"
