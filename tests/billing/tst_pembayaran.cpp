// Saving a payment: one unit of work that reads again what it depends on (the number, the
// student, the bills, the balance) and stores its row, its postings, its settlements and its
// balance all together or not at all.
#include "billing/Pembayaran.h"
#include "core/Angka.h"
#include "testsupport/PembayaranUji.h"
#include "testsupport/Fixture.h"
#include "testsupport/IsiTabel.h"
#include "testsupport/KoneksiLain.h"

#include <QSqlQuery>
#include <QtTest>

// Qt Test fixture class. Each `_data` slot fills a table of rows, and QtTest runs the slot of the
// same name once per row, reading the row's values with QFETCH.
class TestPembayaran : public QObject {
    Q_OBJECT
private slots:
    void simpan_data();
    void simpan();
    void ditolak_data();
    void ditolak();
    void semuaAtauTidak_data();
    void semuaAtauTidak();
    void saldoDibacaLagi();
    void tagihanDibayarDuaKali();
    void ubahHanyaBarisnya();
    void ubahDitolak_data();
    void ubahDitolak();
};

namespace {

// The date given to every payment. It appears in the stored row, journal and cash flow as
// "2024-07-15 08:05:00".
const QDateTime tanggal(QDate(2024, 7, 15), QTime(8, 5));
// Passed as today's date to the save. Settled bills get TglLunas "2024-08-01 00:00:00", so the
// settlement date comes from this argument and not from the payment's own date.
const QDate hariIni(2024, 8, 1);
// The five tables that a save can touch. Their full contents are compared before and after a
// refused save, to show that a refusal leaves every one of them as it was.
const QStringList tabelUang{"Pembayaran", "Jurnal", "CashFlow", "Tagihan", "Siswa"};

// Two students; Ani has two unpaid bills, one paid, one without a status; Budi one unpaid.
void isiData(const Fixture& f, const QString& saldoAni = "300000") {
    // Ani's balance is a parameter so rows can put it just under, at or above the 300000 that B1
    // and B2 cost together.
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, Saldo) VALUES ('S001', 'Ani', 'X-1', 'Jl. Mawar', ?)",
           {saldoAni});
    // Budi exists only to own B4, a bill belonging to another student.
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Alamat, Saldo) VALUES ('S002', 'Budi', 'X-2', '', '0')");
    // Bills inserted with this statement have an empty Dibayar when unpaid and a Kurang equal to
    // Jumlah.
    const char* sql = "INSERT INTO Tagihan (Kode, Nama, AkunKode, AkunNama, SiswaKode, SiswaNama, Jumlah, Dibayar, "
                      "Kurang, Status) VALUES (?, ?, 'SPP', 'Spp', ?, ?, ?, ?, ?, ?)";
    f.exec(sql, {"B1", "Spp Juli", "S001", "Ani", "150000", "", "150000", "belum lunas"});
    f.exec(sql, {"B2", "Spp Agustus", "S001", "Ani", "150000", "", "150000", "belum lunas"});
    // B3 is already LUNAS. It drives the "sudah lunas" refusal and is the 1 in the LUNAS count
    // checked after a save.
    f.exec(sql, {"B3", "Spp Juni", "S001", "Ani", "150000", "150000", "0", "LUNAS"});
    f.exec(sql, {"B4", "Spp Juli", "S002", "Budi", "150000", "", "150000", "belum lunas"});
    // B5 has no Status, Dibayar, Kurang or account. Paying it shows that a bill without a status
    // counts as unpaid. Its Jumlah is 100000.
    f.exec("INSERT INTO Tagihan (Kode, Nama, SiswaKode, Jumlah) VALUES ('B5', 'Seragam', 'S001', '100000')");
}

// Builds a payment with the fixed number PEM-1, the fixed date and student S001. Callers overwrite
// Faktur, SiswaKode or Tanggal when a row needs another value.
Billing::PembayaranBaru pembayaran(const QString& cara, const QString& bayar, const QStringList& tagihan) {
    Billing::PembayaranBaru p;
    p.Faktur = "PEM-1";
    p.Tanggal = tanggal;
    p.SiswaKode = "S001";
    p.CaraBayar = cara;
    p.Bayar = bayar;
    // Bill codes are passed in the caller's spelling. Rows use "b5" and " b1" to show that codes
    // are matched without regard to case or surrounding spaces.
    p.tagihan = tagihan;
    return p;
}

// Snapshot of the five tables, keyed by table name, as `Uji::isiTabel` returns them. Comparing two
// snapshots compares every table's rows at once.
QMap<QString, QStringList> semuaTabel(QSqlDatabase db) {
    QMap<QString, QStringList> m;
    for (const QString& t : tabelUang) m[t] = Uji::isiTabel(db, t);
    return m;
}

// The declared columns of the stored payments.
QStringList isiPembayaran(const Fixture& f) {
    QStringList out;
    QSqlQuery q(f.db());
    // ORDER BY rowid keeps insertion order. Because of this, the second payment is always index 1
    // in `ubahHanyaBarisnya`.
    q.exec("SELECT SiswaKode, SiswaNama, SiswaKelas, SiswaAlamat, SiswaSaldo, TagihanKode, TagihanNama, "
           "TagihanAkunKode, TagihanAkunNama, TagihanJumlah, Faktur, Tanggal, CaraBayar, TotalTagihan, Bayar, "
           "Kembali, SiswaSaldoBaru FROM Pembayaran ORDER BY rowid");
    while (q.next()) {
        QStringList sel;
        // 17 is the number of selected columns. NULL is rendered as "<null>" so that a stored
        // empty string, which shows as nothing between the bars, can be told apart from a missing
        // value.
        for (int i = 0; i < 17; ++i) sel << (q.isNull(i) ? "<null>" : q.value(i).toString());
        out << sel.join('|');
    }
    return out;
}

// Returns Dibayar|Kurang|Status|TglLunas of one bill. Callers pass only codes of bills that exist
// in the seeded data.
QString pelunasan(const Fixture& f, const QString& kode) {
    QSqlQuery q(f.db());
    q.prepare("SELECT Dibayar, Kurang, Status, TglLunas FROM Tagihan WHERE Kode = ?");
    q.addBindValue(kode);
    q.exec();
    q.next();
    return QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}
        .join('|');
}

}  // namespace

void TestPembayaran::simpan_data() {
    QTest::addColumn<QString>("cara");
    QTest::addColumn<QString>("saldoAni");
    QTest::addColumn<QString>("bayar");
    QTest::addColumn<QStringList>("tagihan");
    QTest::addColumn<QString>("sebab");   // empty: saved
    QTest::addColumn<QString>("kolom");   // the column the refusal names
    QTest::addColumn<QString>("disimpan");  // the payment row when saved
    // B1 and B2 together cost 150000 + 150000 = 300000. This is the total in every row that pays
    // them.
    const QStringList dua{"B1", "B2"};
    const QString awal = "S001|Ani|X-1|Jl. Mawar|";
    // The six bars after the balance leave the five bill columns empty. A payment covering several
    // bills stores no single bill in its row.
    const QString tengah = "||||||PEM-1|2024-07-15 08:05:00|";
    // The cash paid exactly covers the total: 300000 - 300000 leaves Kembali 0. SiswaSaldoBaru
    // stays empty, the last field.
    QTest::newRow("tunai kembalian nol") << "TUNAI" << "300000" << "300000" << dua << "" << ""
                                         << awal + "300000" + tengah + "TUNAI|300000|300000|0|";
    // " tunai " is trimmed and upper-cased to TUNAI, and "350.000" is read with dot grouping as
    // 350000. The change is 350000 - 300000 = 50000.
    QTest::newRow("tunai berkelompok, kembalian") << " tunai " << "300000" << "350.000" << dua << "" << ""
                                                  << awal + "300000" + tengah + "TUNAI|300000|350000|50000|";
    // "b5" finds B5. The total is its Jumlah of 100000, paid exactly.
    QTest::newRow("tunai tagihan tanpa status") << "TUNAI" << "300000" << "100000" << QStringList{"b5"} << "" << ""
                                                << awal + "300000" + tengah + "TUNAI|100000|100000|0|";
    // One short of the 300000 total, so the save is refused and Bayar is named.
    QTest::newRow("tunai kurang dari total") << "TUNAI" << "300000" << "299999" << dua << "Isikan Pembayaran Tunai"
                                             << "Bayar" << "";
    QTest::newRow("tunai kosong") << "TUNAI" << "300000" << "" << dua << "Isikan Pembayaran Tunai" << "Bayar" << "";
    // A comma fraction is not a whole number, so it gets its own message instead of the shortfall
    // one.
    QTest::newRow("tunai bukan bilangan bulat")
        << "TUNAI" << "300000" << "300000,5" << dua << "Bayar harus berupa angka bulat, misalnya 150000 atau 150.000"
        << "Bayar" << "";
    // A savings payment ignores the "999" typed as cash: Bayar and Kembali are stored empty. The
    // new balance is 300000 - 300000 = 0.
    QTest::newRow("saldo tersisa nol") << "SALDO" << "300000" << "999" << dua << "" << ""
                                       << awal + "300000" + tengah + "SALDO|300000|||0";
    // "Saldo" is stored as SALDO. The new balance is 450000 - 300000 = 150000.
    QTest::newRow("saldo tersisa") << "Saldo" << "450000" << "" << dua << "" << ""
                                   << awal + "450000" + tengah + "SALDO|300000|||150000";
    // 299999 - 300000 would leave -1. The refusal names CaraBayar rather than Bayar, since the
    // method is what cannot be used.
    QTest::newRow("saldo di bawah nol") << "SALDO" << "299999" << "" << dua << "Saldo tidak cukup" << "CaraBayar"
                                        << "";
}

void TestPembayaran::simpan() {
    QFETCH(QString, cara);
    QFETCH(QString, saldoAni);
    QFETCH(QString, bayar);
    QFETCH(QStringList, tagihan);
    QFETCH(QString, sebab);
    QFETCH(QString, kolom);
    QFETCH(QString, disimpan);
    Fixture f;
    isiData(f, saldoAni);
    const auto sebelum = semuaTabel(f.db());

    // "admin" is the operator. It appears as the last field of the journal and cash flow rows.
    const auto h = Uji::simpanPembayaran(f.db(), pembayaran(cara, bayar, tagihan), "admin", hariIni);
    QCOMPARE(h.pesan, sebab);
    QCOMPARE(h.kolom, kolom);
    // A save succeeds exactly when the row expects no message.
    QCOMPARE(h.ok, sebab.isEmpty());
    if (!h.ok) {
        // A refused save must leave all five tables exactly as before.
        QCOMPARE(semuaTabel(f.db()), sebelum);
        return;
    }

    // A single payment row is stored however many bills are paid.
    QCOMPARE(isiPembayaran(f), QStringList{disimpan});
    QCOMPARE(h.tagihan.size(), tagihan.size());
    // The total is taken from the result, so the posting checks hold for both the 300000 rows and
    // the 100000 row.
    const QString total = h.baris.TotalTagihan;
    QCOMPARE(Uji::isiTabel(f.db(), "Jurnal"),
             QStringList{"PEM-1|2024-07-15 08:05:00|Pembayaran Tagihan|" + total + "|||S001|Ani|admin"});
    // This uses the same trim and upper-casing the save applies, so " tunai " counts as cash here
    // too.
    const bool tunai = cara.trimmed().toUpper() == "TUNAI";
    // Only a cash payment writes a cash flow row, as money coming in. A savings payment posts a
    // journal row alone.
    QCOMPARE(Uji::isiTabel(f.db(), "CashFlow"),
             tunai ? QStringList{"PEM-1|2024-07-15 08:05:00|Pembayaran Tagihan S001, Ani|" + total +
                                 "|0|S001|Ani|Kas Masuk|admin"}
                   : QStringList{});
    for (const QString& kode : tagihan) {
        const QString jumlah = f.scalar("SELECT Jumlah FROM Tagihan WHERE Kode = ?", {kode}).toString();
        // Each paid bill ends with Dibayar equal to Jumlah, Kurang 0, LUNAS, and TglLunas at
        // midnight of hariIni. This holds even for B5, whose Dibayar and Status were never set.
        QCOMPARE(pelunasan(f, kode), jumlah + "|0|LUNAS|2024-08-01 00:00:00");
    }
    // B3 was already LUNAS. So the count is 1 plus the bills paid, which shows that no other bill
    // changed status.
    QCOMPARE(f.scalar("SELECT COUNT(*) FROM Tagihan WHERE Status = 'LUNAS'").toInt(), 1 + tagihan.size());
    const QString saldoAkhir = f.scalar("SELECT Saldo FROM Siswa WHERE Kode = 'S001'").toString();
    // Cash leaves the balance alone. A savings payment writes the SiswaSaldoBaru it stored, for
    // example 450000 - 300000 = 150000.
    QCOMPARE(saldoAkhir, tunai ? saldoAni : h.baris.SiswaSaldoBaru);
    // The last row, Budi's as inserted, must be untouched by a payment for Ani.
    QCOMPARE(Uji::isiTabel(f.db(), "Siswa").last(), sebelum["Siswa"].last());
}

void TestPembayaran::ditolak_data() {
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<bool>("tanggalSah");
    QTest::addColumn<QString>("cara");
    QTest::addColumn<QString>("siswa");
    QTest::addColumn<QStringList>("tagihan");
    QTest::addColumn<QString>("nomorDipakaiDi");  // a table that holds the number already
    QTest::addColumn<QString>("sebab");
    QTest::addColumn<QString>("kolom");
    const QStringList b1{"B1"};
    // B4 belongs to S002, so listing it for S001 is refused even though B1 would pass.
    QTest::newRow("tagihan siswa lain") << "PEM-1" << true << "TUNAI" << "S001" << QStringList{"B1", "B4"} << ""
                                        << "Tagihan B4 bukan milik siswa S001" << "TagihanKode";
    QTest::newRow("tagihan sudah lunas") << "PEM-1" << true << "SALDO" << "S001" << QStringList{"B3"} << ""
                                         << "Tagihan B3 sudah lunas" << "TagihanKode";
    // " b1" trims and folds to B1, which is already listed. The message quotes the code trimmed
    // but in its own case.
    QTest::newRow("tagihan dua kali") << "PEM-1" << true << "TUNAI" << "S001" << QStringList{"B1", "B2", " b1"} << ""
                                      << "Tagihan b1 tercantum lebih dari sekali" << "TagihanKode";
    QTest::newRow("tagihan tidak ada") << "PEM-1" << true << "TUNAI" << "S001" << QStringList{"B1", "B9"} << ""
                                       << "Tagihan B9 tidak ditemukan" << "TagihanKode";
    QTest::newRow("kode tagihan kosong") << "PEM-1" << true << "TUNAI" << "S001" << QStringList{" "} << ""
                                         << "Ada kode tagihan yang kosong" << "TagihanKode";
    // An empty list is refused before anything is read.
    QTest::newRow("daftar kosong") << "PEM-1" << true << "TUNAI" << "S001" << QStringList{} << ""
                                   << "Belum ada tagihan yang akan dibayar" << "TagihanKode";
    // One row per table. The "pem-1" seeded in that table still blocks PEM-1, so the number is
    // compared without regard to case, and the message names the table that holds it.
    for (const char* t : {"Pembayaran", "Jurnal", "CashFlow"})
        QTest::newRow(qPrintable(QString("nomor dipakai di ") + t))
            << "PEM-1" << true << "SALDO" << "S001" << b1 << t
            << QString("Nomor Faktur PEM-1 sudah dipakai di tabel ") + t << "Faktur";
    QTest::newRow("siswa tidak ada") << "PEM-1" << true << "TUNAI" << "S009" << b1 << ""
                                     << "Siswa S009 tidak ditemukan" << "SiswaKode";
    QTest::newRow("faktur kosong") << " " << true << "TUNAI" << "S001" << b1 << "" << "Isikan Faktur" << "Faktur";
    // tanggalSah false replaces the date with a null QDateTime.
    QTest::newRow("tanggal kosong") << "PEM-1" << false << "TUNAI" << "S001" << b1 << "" << "Isikan Tanggal"
                                    << "Tanggal";
    QTest::newRow("cara kosong") << "PEM-1" << true << "" << "S001" << b1 << "" << "Isikan CaraBayar"
                                 << "CaraBayar";
    QTest::newRow("cara lain") << "PEM-1" << true << "KREDIT" << "S001" << b1 << ""
                               << "CaraBayar harus TUNAI atau SALDO" << "CaraBayar";
    QTest::newRow("siswa kosong") << "PEM-1" << true << "TUNAI" << "" << b1 << "" << "Isikan SiswaKode"
                                  << "SiswaKode";
}

void TestPembayaran::ditolak() {
    QFETCH(QString, faktur);
    QFETCH(bool, tanggalSah);
    QFETCH(QString, cara);
    QFETCH(QString, siswa);
    QFETCH(QStringList, tagihan);
    QFETCH(QString, nomorDipakaiDi);
    QFETCH(QString, sebab);
    QFETCH(QString, kolom);
    Fixture f;
    isiData(f);
    // Only Faktur is given. The number alone is enough to block a new payment.
    if (!nomorDipakaiDi.isEmpty()) f.exec(QString("INSERT INTO %1 (Faktur) VALUES ('pem-1')").arg(nomorDipakaiDi));
    const auto sebelum = semuaTabel(f.db());

    // 1000000 covers any listed bills, so a shortfall in cash is never the reason for these
    // refusals.
    Billing::PembayaranBaru p = pembayaran(cara, "1000000", tagihan);
    p.Faktur = faktur;
    p.SiswaKode = siswa;
    if (!tanggalSah) p.Tanggal = QDateTime();
    const auto h = Uji::simpanPembayaran(f.db(), p, "admin", hariIni);
    QVERIFY(!h.ok);
    QCOMPARE(h.pesan, sebab);
    QCOMPARE(h.kolom, kolom);
    QCOMPARE(semuaTabel(f.db()), sebelum);
}

// Each row makes one write fail through a database trigger: peristiwa is the event, syarat the
// condition and pesan the trigger's message.
void TestPembayaran::semuaAtauTidak_data() {
    QTest::addColumn<QString>("cara");
    QTest::addColumn<QString>("peristiwa");
    QTest::addColumn<QString>("syarat");
    QTest::addColumn<QString>("pesan");  // empty: the database skips the write silently
    QTest::addColumn<QString>("sebab");  // how the refusal begins
    QTest::newRow("baris pembayaran") << "TUNAI" << "INSERT ON Pembayaran" << "" << "buku ditutup"
                                      << "Baris pembayaran PEM-1 tidak tersimpan: buku ditutup";
    QTest::newRow("baris pembayaran dilewati") << "SALDO" << "INSERT ON Pembayaran" << "" << ""
                                               << "Baris pembayaran PEM-1 tidak tersimpan";
    QTest::newRow("cash flow") << "TUNAI" << "INSERT ON CashFlow" << "" << "buku ditutup"
                               << "Baris cash flow PEM-1 tidak tersimpan: buku ditutup";
    QTest::newRow("jurnal, tunai") << "TUNAI" << "INSERT ON Jurnal" << "" << "buku ditutup"
                                   << "Baris jurnal PEM-1 tidak tersimpan: buku ditutup";
    QTest::newRow("jurnal, saldo") << "SALDO" << "INSERT ON Jurnal" << "" << "buku ditutup"
                                   << "Baris jurnal PEM-1 tidak tersimpan: buku ditutup";
    // Only B1's update fails, so the first bill settled is the one refused.
    QTest::newRow("tagihan pertama") << "TUNAI" << "UPDATE ON Tagihan" << "OLD.Kode = 'B1'" << "dikunci"
                                     << "Tagihan B1 tidak dapat dilunasi: dikunci";
    // B1's update succeeds before B2's is refused, so B1's settlement must be undone with the
    // rest.
    QTest::newRow("tagihan kedua") << "SALDO" << "UPDATE ON Tagihan" << "OLD.Kode = 'B2'" << "dikunci"
                                   << "Tagihan B2 tidak dapat dilunasi: dikunci";
    // Even a silently skipped update of B2 is noticed and reported.
    QTest::newRow("tagihan kedua dilewati") << "TUNAI" << "UPDATE ON Tagihan" << "OLD.Kode = 'B2'" << ""
                                            << "Tagihan B2 tidak dapat dilunasi";
    // Only SALDO writes the balance, which is why the balance rows use savings.
    QTest::newRow("saldo") << "SALDO" << "UPDATE ON Siswa" << "" << "dikunci"
                           << "Saldo siswa S001 tidak tersimpan: dikunci";
    QTest::newRow("saldo dilewati") << "SALDO" << "UPDATE ON Siswa" << "" << ""
                                    << "Saldo siswa S001 tidak tersimpan";
}

void TestPembayaran::semuaAtauTidak() {
    QFETCH(QString, cara);
    QFETCH(QString, peristiwa);
    QFETCH(QString, syarat);
    QFETCH(QString, pesan);
    QFETCH(QString, sebab);
    Fixture f;
    isiData(f);
    // The trigger is added before the snapshot, so the comparison looks only at the data rows.
    Uji::tolakDenganTrigger(f.db(), peristiwa, pesan, syarat);
    const auto sebelum = semuaTabel(f.db());

    // 300000 exactly covers B1 and B2, so the trigger is the only cause of failure.
    const auto h = Uji::simpanPembayaran(f.db(), pembayaran(cara, "300000", {"B1", "B2"}), "admin", hariIni);
    QVERIFY(!h.ok);
    // Only the start of the message is fixed. Whatever follows varies, and the full message is
    // printed when the check fails.
    QVERIFY2(h.pesan.startsWith(sebab), qPrintable(h.pesan));
    // Writes that ran before the failing one must be gone too.
    QCOMPARE(semuaTabel(f.db()), sebelum);
}

void TestPembayaran::saldoDibacaLagi() {
    // The window showed 300000; another copy deposits 50000 before the payment of 300000 is saved.
    Fixture f;
    isiData(f, "300000");
    // The balance the window would have shown before the deposit.
    QCOMPARE(Master::bacaSiswa(f.db(), "S001")->Saldo, QString("300000"));
    // A second connection to the same database file stands for another copy of the program.
    KoneksiLain kedua(f.dbPath);
    QVERIFY(QSqlQuery(kedua.db()).exec("UPDATE Siswa SET Saldo = '350000' WHERE Kode = 'S001'"));

    // Pays B1 and B2, 300000, from savings.
    const auto h = Uji::simpanPembayaran(f.db(), pembayaran("SALDO", "", {"B1", "B2"}), "admin", hariIni);
    QVERIFY2(h.ok, qPrintable(h.pesan));
    // 350000 - 300000 = 50000. The balance is read again inside the save, not the 300000 seen
    // earlier, which would have given 0.
    QCOMPARE(f.scalar("SELECT Saldo FROM Siswa WHERE Kode = 'S001'").toString(), QString("50000"));
    // The stored starting balance is the re-read 350000.
    QCOMPARE(h.baris.SiswaSaldo, QString("350000"));
    QCOMPARE(h.baris.SiswaSaldoBaru, QString("50000"));
    QCOMPARE(Billing::bacaPembayaran(f.db(), "PEM-1")->SiswaSaldoBaru, QString("50000"));
}

void TestPembayaran::tagihanDibayarDuaKali() {
    // Two windows (here two copies of the program) pay the same bill: the second finds it paid.
    Fixture f;
    isiData(f);
    // The first save pays B1 in cash, 150000.
    QVERIFY(Uji::simpanPembayaran(f.db(), pembayaran("TUNAI", "150000", {"B1"}), "admin", hariIni).ok);
    const auto sesudahPertama = semuaTabel(f.db());

    KoneksiLain kedua(f.dbPath);
    // B2 comes before B1. B2 would pass, so the refusal of B1 must also leave B2 unsettled.
    Billing::PembayaranBaru p = pembayaran("SALDO", "", {"B2", "B1"});
    p.Faktur = "PEM-2";
    // Runs on the second connection with another operator, after the first save is committed.
    const auto h = Uji::simpanPembayaran(kedua.db(), p, "kasir", hariIni);
    QVERIFY(!h.ok);
    QCOMPARE(h.pesan, QString("Tagihan B1 sudah lunas"));
    // Nothing from the second save remains.
    QCOMPARE(semuaTabel(f.db()), sesudahPertama);
}

void TestPembayaran::ubahHanyaBarisnya() {
    // A change rewrites the opened payment's row, keyed by the number it was opened with; the
    // bills, the balance and the postings stay as the payments left them.
    Fixture f;
    isiData(f);
    // PEM-1 pays B1 from savings: 300000 - 150000 leaves a balance of 150000.
    QVERIFY(Uji::simpanPembayaran(f.db(), pembayaran("SALDO", "", {"B1"}), "admin", hariIni).ok);
    Billing::PembayaranBaru kedua = pembayaran("TUNAI", "150000", {"B2"});
    kedua.Faktur = "PEM-2";
    QVERIFY(Uji::simpanPembayaran(f.db(), kedua, "admin", hariIni).ok);
    const auto sebelum = semuaTabel(f.db());
    const QStringList pembayaranSebelum = isiPembayaran(f);

    // Padding spaces around the number still find PEM-1.
    auto b = Billing::bacaPembayaran(f.db(), " PEM-1 ");
    QVERIFY(b);
    QCOMPARE(b->Tanggal, tanggal);
    b->Faktur = "PEM-2";  // the number box is read-only in a change; the opened number counts
    b->Tanggal = QDateTime(QDate(2024, 7, 16), QTime(0, 0));
    // These fields would change bills, balance or postings in a new save. The checks below show
    // that a change writes them only into the row.
    b->SiswaSaldoBaru = "0";
    b->CaraBayar = "saldo";
    b->TotalTagihan = "150.000";
    b->TagihanKode = "B2";
    // The key passed here, not `b->Faktur`, chooses the row to rewrite.
    const auto h = Uji::ubahPembayaran(f.db(), "PEM-1", *b);
    QVERIFY2(h.ok, qPrintable(h.pesan));

    // The row keeps PEM-1. It takes B2, the new date, "150.000" stored as 150000, "saldo" stored
    // as SALDO and the given balance 0. The second payment's row is unchanged.
    QCOMPARE(isiPembayaran(f),
             QStringList({"S001|Ani|X-1|Jl. Mawar|300000|B2|||||PEM-1|2024-07-16 00:00:00|SALDO|150000|||0",
                          pembayaranSebelum[1]}));
    auto sesudah = semuaTabel(f.db());
    // Dropping Pembayaran from both snapshots compares every other table.
    sesudah.remove("Pembayaran");
    auto harap = sebelum;
    harap.remove("Pembayaran");
    QCOMPARE(sesudah, harap);
    // The balance is still the 150000 left by the first payment, not the 0 written into the row.
    QCOMPARE(f.scalar("SELECT Saldo FROM Siswa WHERE Kode = 'S001'").toString(), QString("150000"));
}

void TestPembayaran::ubahDitolak_data() {
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<QString>("kolom");  // the column given another value
    QTest::addColumn<QString>("nilai");
    QTest::addColumn<QString>("sebab");
    QTest::addColumn<QString>("fokus");  // the column the refusal names
    // PEM-9 was never stored. The refusal points at the number.
    QTest::newRow("pembayaran tidak ada") << "PEM-9" << "" << "" << "Pembayaran PEM-9 tidak ditemukan" << "Faktur";
    // An empty address is refused in a change.
    QTest::newRow("alamat kosong") << "PEM-1" << "SiswaAlamat" << "" << "Isikan SiswaAlamat" << "SiswaAlamat";
    QTest::newRow("total kosong") << "PEM-1" << "TotalTagihan" << "" << "Isikan TotalTagihan" << "TotalTagihan";
    QTest::newRow("cara lain") << "PEM-1" << "CaraBayar" << "KREDIT" << "CaraBayar harus TUNAI atau SALDO"
                               << "CaraBayar";
    QTest::newRow("bayar bukan angka") << "PEM-1" << "Bayar" << "150rb"
                                       << "Bayar harus berupa angka bulat, misalnya 150000 atau 150.000" << "Bayar";
    // The change below 0 that the window works out from too little cash: the cash is to blame.
    QTest::newRow("bayar kurang") << "PEM-1" << "Bayar" << "100.000" << "Isikan Pembayaran Tunai" << "Bayar";
    QTest::newRow("bayar kosong") << "PEM-1" << "Bayar" << "" << "Isikan Pembayaran Tunai" << "Bayar";
    // A negative amount is refused with its own message rather than the shortfall one.
    QTest::newRow("bayar negatif") << "PEM-1" << "Bayar" << "-150.000" << "Bayar harus lebih dari 0" << "Bayar";
}

void TestPembayaran::ubahDitolak() {
    QFETCH(QString, faktur);
    QFETCH(QString, kolom);
    QFETCH(QString, nilai);
    QFETCH(QString, sebab);
    QFETCH(QString, fokus);
    Fixture f;
    isiData(f);
    // Stores PEM-1 as a cash payment of 150000 for B1. Its total of 150000 is what the change is
    // worked from below.
    QVERIFY(Uji::simpanPembayaran(f.db(), pembayaran("TUNAI", "150000", {"B1"}), "admin", hariIni).ok);
    const auto sebelum = semuaTabel(f.db());

    // PEM-1 exists from the save above. For the "tidak ada" row the same data is sent under the
    // key PEM-9.
    auto b = *Billing::bacaPembayaran(f.db(), "PEM-1");
    if (kolom == "SiswaAlamat") b.SiswaAlamat = nilai;
    if (kolom == "TotalTagihan") b.TotalTagihan = nilai;
    if (kolom == "CaraBayar") b.CaraBayar = nilai;
    if (kolom == "Bayar") {
        // The change as the window works it out: the cash less the total, nothing without cash.
        b.Bayar = nilai;
        qint64 x = 0;
        // When the text reads as a number, Kembali is cash less 150000; for example "100.000"
        // gives -50000. Text that does not read, such as "150rb", leaves Kembali empty.
        b.Kembali = Angka::parseMasukan(nilai, &x, true) ? QString::number(x - 150000) : QString();
    }
    const auto h = Uji::ubahPembayaran(f.db(), faktur, b);
    QVERIFY(!h.ok);
    QCOMPARE(h.pesan, sebab);
    QCOMPARE(h.kolom, fokus);
    // A refused change leaves all five tables as they were.
    QCOMPARE(semuaTabel(f.db()), sebelum);
}

QTEST_GUILESS_MAIN(TestPembayaran)
#include "tst_pembayaran.moc"
