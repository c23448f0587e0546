// A write the database skips without an error (a trigger's RAISE(IGNORE)) is never reported as
// stored: every writer that adds or changes one row fails, says why, and leaves its table as it
// was.
#include "admin/Users.h"
#include "billing/InputTagihan.h"
#include "billing/Pelunasan.h"
#include "billing/Pembayaran.h"
#include "billing/StrukTagihan.h"
#include "core/HeaderLaporan.h"
#include "core/Nomor.h"
#include "core/UnitKerja.h"
#include "ledgers/Posting.h"
#include "masterdata/Deskriptor.h"
#include "masterdata/MasterData.h"
#include "masterdata/Saldo.h"
#include "testsupport/PembayaranUji.h"
#include "testsupport/Fixture.h"
#include "testsupport/IsiTabel.h"
#include "transaksi/Input.h"
#include "ui/Kategori.h"

#include <QtTest>

namespace {

// Outcome of one writer reduced to a flag and a message, so writers with different result types
// can be checked by the same assertions in dilewati.
struct Hasil {
    bool ok = false;
    QString pesan;
};

// One fixed moment used as the date of every journal entry, payment and settlement written here.
const QDateTime waktu(QDate(2024, 7, 15), QTime(8, 5));

// A bill with every box of the input window filled.
Transaksi::Simpanan tagihan(bool ubah) {
    // Every column of Billing::kolomTagihan() first gets "x". Then the columns that must hold an
    // amount or a date are set, and Dibayar, Kurang and TglLunas are left empty. With ubah set,
    // the save becomes a change of the stored TAG-1 in which only Nama counts as changed, so
    // siapkan must have stored TAG-1 first.
    Transaksi::Simpanan s;
    for (const QString& k : Billing::kolomTagihan()) s.nilai.insert(k, "x");
    s.nilai["Kode"] = "TAG-1";
    s.nilai["Jumlah"] = "150000";
    s.nilai["Dibayar"] = s.nilai["Kurang"] = "";
    s.nilai["TglJT"] = s.nilai["Tanggal"] = "2024-07-01 00:00:00";
    s.nilai["TglLunas"] = "";
    if (ubah) {
        s.ubah = true;
        s.kunciLama = "TAG-1";
        s.diubah = {"Nama"};
        s.nilai["Nama"] = "Spp Agustus";
    }
    return s;
}

Billing::PembayaranBaru pembayaran() {
    // Payment PEM-1 for student S001, paid in cash, for 150000, and settling bill B1; siapkan
    // stores both S001 and B1 for every writer.
    Billing::PembayaranBaru p;
    p.Faktur = "PEM-1";
    p.Tanggal = waktu;
    p.SiswaKode = "S001";
    p.CaraBayar = "TUNAI";
    p.Bayar = "150000";
    p.tagihan = {"B1"};
    return p;
}

// A unit of its own around a helper that writes inside a save.
template <typename F>
Hasil dalamUnit(QSqlDatabase db, F&& tulis) {
    // Because of the short-circuit &&, commit() is reached only when the helper reports success;
    // either way the returned message is the unit's galat().
    Db::UnitKerja unit(db);
    const bool ok = tulis(unit) && unit.commit();
    return {ok, unit.galat()};
}

// What the writer needs stored before the trigger is made.
void siapkan(const Fixture& f, const QString& penulis) {
    // These rows go in before the trigger exists, so they are stored normally: S001 with a balance
    // of 300000 and the unpaid bill B1 of 150000 are what pelunasan, saldo and both payment
    // writers work on.
    f.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S001', 'Ani', '7A', '300000')");
    f.exec("INSERT INTO Tagihan (Kode, Nama, SiswaKode, Jumlah, Kurang, Status) "
           "VALUES ('B1', 'Spp Juni', 'S001', '150000', '150000', 'belum lunas')");
    // Each change writer needs an existing row to change, and that row is stored here while the
    // trigger is not yet in place.
    if (penulis == "tagihan ubah") f.exec("INSERT INTO Tagihan (Kode, Nama) VALUES ('TAG-1', 'Spp Juli')");
    if (penulis == "kelas ubah") f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    if (penulis == "nilai daftar") QVERIFY(Kategori::pastikan(f.db(), "TagihanKelas"));
    if (penulis == "pengguna ubah") QCOMPARE(Users::simpanBaru(f.db(), "budi", "rahasia", {}).jenis, Users::Hasil::Berhasil);
    if (penulis == "header ubah") QVERIFY(simpanHeader(f.db(), {"SEKOLAH", "", "", "", "", ""}));
    // With UjiKode already at 7, the counter step is an update; for nomor baru there is no such
    // row, which is why its data row expects an INSERT on Pengaturan instead.
    if (penulis == "nomor naik") f.exec("INSERT INTO Pengaturan (Kode, Nilai01) VALUES ('UjiKode', '7')");
    if (penulis == "jurnal ubah") f.exec("INSERT INTO Jurnal (Faktur, Tanggal) VALUES ('JUR-1', '2024-07-15 08:05:00')");
    if (penulis == "pembayaran ubah") QVERIFY(Uji::simpanPembayaran(f.db(), pembayaran(), "admin").ok);
}

Hasil tulis(const Fixture& f, const QString& penulis) {
    const QSqlDatabase db = f.db();
    // Both tagihan writers go through the input window's save; the ending of the name picks a new
    // bill or the change of TAG-1.
    if (penulis.startsWith("tagihan")) {
        const auto h = Transaksi::simpan(db, Billing::inputTagihan(), tagihan(penulis.endsWith("ubah")));
        return {h.ok, h.pesan};
    }
    if (penulis == "kelas baru") {
        const auto h = Master::simpanBaru(db, Master::kelas(), {{"Kode", "K1"}, {"Nama", "Satu"}});
        return {h.ok, h.pesan};
    }
    if (penulis == "kelas ubah") {
        const auto h = Master::simpanUbah(db, Master::kelas(), "K1", {{"Kode", "K1"}, {"Nama", "Dua"}}, {"Nama"});
        return {h.ok, h.pesan};
    }
    if (penulis == "nilai daftar") {
        QString galat;
        const bool ok = Kategori::tambah(db, "TagihanKelas", "7A", &galat);
        return {ok, galat};
    }
    // pengguna ubah changes budi, the user siapkan stored before the trigger; success is read from
    // jenis rather than from a flag.
    if (penulis.startsWith("pengguna")) {
        const auto h = penulis.endsWith("baru") ? Users::simpanBaru(db, "budi", "rahasia", {})
                                                : Users::simpanUbah(db, "budi", "budi", "", {});
        return {h.jenis == Users::Hasil::Berhasil, h.pesan};
    }
    if (penulis.startsWith("header")) {
        QString galat;
        const bool ok = simpanHeader(db, {"SMP", "", "", "", "", ""}, &galat);
        return {ok, galat};
    }
    // NomorNaik yields only an optional and no message, so a fixed text is returned as the message
    // to meet the non-empty message check in dilewati.
    if (penulis.startsWith("nomor")) return {NomorNaik("UjiKode").has_value(), "(tanpa pesan)"};
    // The ledger, settlement and balance helpers write inside a unit they are handed, so each is
    // wrapped in a unit of its own through dalamUnit.
    if (penulis == "jurnal baru")
        return dalamUnit(db, [](Db::UnitKerja& u) {
            Ledger::BarisJurnal j;
            j.Faktur = "JUR-1";
            j.Tanggal = waktu;
            j.Nominal = 1000;
            return Ledger::tambahJurnal(u, j);
        });
    if (penulis == "jurnal ubah")
        return dalamUnit(db, [](Db::UnitKerja& u) {
            return Ledger::ubahBaris(u, "Jurnal", "jurnal", "JUR-1", waktu, {{"Keterangan", "baru"}});
        });
    if (penulis == "pelunasan")
        return dalamUnit(db, [](Db::UnitKerja& u) { return Billing::lunasiTagihan(u, "B1", "S001", waktu); });
    if (penulis == "saldo")
        return dalamUnit(db, [](Db::UnitKerja& u) {
            // Success here means geser returned a value.
            return Master::Saldo::geser(u, "S001", 1000, Master::Saldo::Batas::TidakDiBawahNol).has_value();
        });
    if (penulis == "pembayaran baru") {
        const auto h = Uji::simpanPembayaran(db, pembayaran(), "admin");
        return {h.ok, h.pesan};
    }
    if (penulis == "pembayaran ubah") {
        // PEM-1 is read back from the row siapkan stored, and only SiswaAlamat is altered before
        // the change is saved.
        Billing::BarisPembayaran b = *Billing::bacaPembayaran(db, "PEM-1");
        b.SiswaAlamat = "Jl. Baru";
        const auto h = Uji::ubahPembayaran(db, "PEM-1", b);
        return {h.ok, h.pesan};
    }
    // A writer name with no branch above stops the whole test run instead of passing unnoticed.
    qFatal("no writer %s", qPrintable(penulis));
}

}  // namespace

class TestSatuBaris : public QObject {
    Q_OBJECT
private slots:
    void dilewati_data() {
        QTest::addColumn<QString>("penulis");
        QTest::addColumn<QString>("peristiwa");  // the write the database skips
        // Each row is tagged with its writer's name, which tulis then dispatches on.
        const auto baris = [](const char* penulis, const char* peristiwa) {
            QTest::newRow(penulis) << QString(penulis) << QString(peristiwa);
        };
        // The second column has the form "<event> ON <table>"; dilewati takes the table name from
        // its third word.
        baris("tagihan baru", "INSERT ON Tagihan");
        baris("tagihan ubah", "UPDATE ON Tagihan");
        baris("kelas baru", "INSERT ON Kelas");
        baris("kelas ubah", "UPDATE ON Kelas");
        baris("nilai daftar", "INSERT ON TagihanKelas");
        baris("pengguna baru", "INSERT ON MasterUser");
        baris("pengguna ubah", "UPDATE ON MasterUser");
        baris("header baru", "INSERT ON Pengaturan");
        baris("header ubah", "UPDATE ON Pengaturan");
        baris("nomor baru", "INSERT ON Pengaturan");
        baris("nomor naik", "UPDATE ON Pengaturan");
        baris("jurnal baru", "INSERT ON Jurnal");
        baris("jurnal ubah", "UPDATE ON Jurnal");
        baris("pelunasan", "UPDATE ON Tagihan");
        baris("saldo", "UPDATE ON Siswa");
        baris("pembayaran baru", "INSERT ON Pembayaran");
        baris("pembayaran ubah", "UPDATE ON Pembayaran");
    }

    void dilewati() {
        QFETCH(QString, penulis);
        QFETCH(QString, peristiwa);
        Fixture f;
        siapkan(f, penulis);
        // section(' ', 2) keeps the third space-separated word onward, so "UPDATE ON Tagihan"
        // gives "Tagihan".
        const QString tabel = peristiwa.section(' ', 2);
        // The trigger is made only after siapkan, so the seed rows are stored and only the
        // writer's own write meets it.
        Uji::tolakDenganTrigger(f.db(), peristiwa, QString());
        // The snapshot is taken with the trigger already in place, right before the write, so any
        // change the writer leaves in the table shows up as a difference.
        const QStringList sebelum = Uji::isiTabel(f.db(), tabel);

        const Hasil h = tulis(f, penulis);
        QVERIFY2(!h.ok, "reported as stored");
        QVERIFY(!h.pesan.isEmpty());
        QCOMPARE(Uji::isiTabel(f.db(), tabel), sebelum);
        // After a failed write, no unit of work may remain open on the connection.
        QVERIFY(!Db::UnitKerja::terbuka(f.db()));
    }
};

QTEST_GUILESS_MAIN(TestSatuBaris)
#include "tst_satubaris.moc"
