// What the payment window reads: the student, the student's bills (unpaid first, each part
// numbered from 1), one bill and a stored payment.
#include "billing/Pembayaran.h"
#include "testsupport/Fixture.h"

#include <QtTest>

// Checks the lookups that fill the payment window, straight against seeded tables.
class TestPembayaranBaca : public QObject {
    Q_OBJECT
private slots:
    void tagihanSiswa();
    void siswaDanTagihan();
    void pembayaranTersimpan();
};

void TestPembayaranBaca::tagihanSiswa() {
    Fixture f;
    const char* sql = "INSERT INTO Tagihan (Kode, Nama, Jumlah, AkunKode, AkunNama, Kategori, Status, SiswaKode) "
                      "VALUES (?, 'Spp', '150000', 'SPP', 'Spp', 'Bulanan', ?, ?)";
    f.exec(sql, {"B2", "belum lunas", "S001"});
    f.exec(sql, {"B3", "LUNAS", "S001"});
    // B1 is stored under "s001" in lower case but still belongs to S001.
    f.exec(sql, {"B1", "belum lunas", "s001"});
    // Lower-case "lunas" also counts as paid.
    f.exec(sql, {"B0", "lunas", "S001"});
    f.exec(sql, {"B4", "belum lunas", "S002"});
    // "B6 " has a trailing space and no status.
    f.exec("INSERT INTO Tagihan (Kode, SiswaKode) VALUES ('B6 ', 'S001')");  // no status: unpaid

    bool ok = false;
    QStringList baris;
    // " S001 " is trimmed before the lookup.
    for (const auto& t : Billing::tagihanSiswa(f.db(), " S001 ", &ok))
        baris << QString("%1 %2 %3 %4").arg(t.nomor).arg(t.Kode, t.Status).arg(t.lunas());
    QVERIFY(ok);
    // Unpaid bills B1, B2 and B6 come first, numbered 1 to 3. Paid bills B0 and B3 are then
    // numbered afresh from 1. Each part is ordered by code, and B4 of S002 is left out. "3 B6  0"
    // has two spaces, so Kode comes back trimmed and the status is empty.
    QCOMPARE(baris, QStringList({"1 B1 belum lunas 0", "2 B2 belum lunas 0", "3 B6  0", "1 B0 lunas 1",
                                 "2 B3 LUNAS 1"}));
    // An empty code returns no bills. The ok pointer may be left out.
    QVERIFY(Billing::tagihanSiswa(f.db(), "").isEmpty());
}

void TestPembayaranBaca::siswaDanTagihan() {
    Fixture f;
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, Saldo) VALUES ('S001', 'Ani', 'X-1', 'Jl. Mawar', '25000')");
    f.exec("INSERT INTO Tagihan (Kode, Nama, Jumlah, AkunKode, AkunNama, Kategori, Status, SiswaKode) "
           "VALUES ('B1', 'Spp Juli', '150000', 'SPP', 'Spp', 'Bulanan', 'belum lunas', 'S001')");

    // The lookup trims the code and ignores case.
    const auto s = Master::bacaSiswa(f.db(), " s001 ");
    QVERIFY(s);
    QCOMPARE(QStringList({s->Kode, s->Nama, s->Kelas, s->Alamat, s->Saldo}),
             QStringList({"S001", "Ani", "X-1", "Jl. Mawar", "25000"}));
    QVERIFY(!Master::bacaSiswa(f.db(), "S002"));
    // A code containing quotes and OR returns no student.
    QVERIFY(!Master::bacaSiswa(f.db(), "S001' OR '1'='1"));

    // "b1 " is trimmed and matched without regard to case.
    const auto t = Billing::bacaTagihan(f.db(), "b1 ");
    QVERIFY(t);
    QCOMPARE(QStringList({t->Kode, t->Nama, t->Jumlah, t->AkunKode, t->AkunNama, t->SiswaKode}),
             QStringList({"B1", "Spp Juli", "150000", "SPP", "Spp", "S001"}));
    // "belum lunas" is not paid.
    QVERIFY(!t->lunas());
    QVERIFY(!Billing::bacaTagihan(f.db(), "B9"));
}

void TestPembayaranBaca::pembayaranTersimpan() {
    // A row written by an older copy: the date alone, columns without a value.
    Fixture f;
    f.exec("INSERT INTO Pembayaran (Faktur, Tanggal, SiswaKode, CaraBayar, TotalTagihan) "
           "VALUES ('PEM-7', '2024-07-15', 'S001', 'TUNAI', '150000')");
    // " pem-7" finds PEM-7, trimmed and matched without regard to case.
    const auto b = Billing::bacaPembayaran(f.db(), " pem-7");
    QVERIFY(b);
    QCOMPARE(b->Faktur, QString("PEM-7"));
    // A date stored without a time reads as midnight.
    QCOMPARE(b->Tanggal, QDateTime(QDate(2024, 7, 15), QTime(0, 0)));
    QCOMPARE(b->TotalTagihan, QString("150000"));
    // A column never written reads as an empty string.
    QVERIFY(b->SiswaNama.isEmpty());
    QVERIFY(!Billing::bacaPembayaran(f.db(), "PEM-8"));
}

QTEST_GUILESS_MAIN(TestPembayaranBaca)
#include "tst_pembayaran_baca.moc"
