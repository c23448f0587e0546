// The bill's save behind the bill input window: a new bill stored whole (an empty paid date as
// NULL), a code that is stored already refused, a change keyed by the code the window was
// opened with that writes only the changed columns of exactly that row, and every refusal
// leaving the table as it was.
#include "billing/InputTagihan.h"
#include "billing/StrukTagihan.h"
#include "testsupport/Fixture.h"
#include "transaksi/Input.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace Transaksi;

Q_DECLARE_METATYPE(Transaksi::Simpanan)

namespace {

Nilai tagihan(const QString& kode) {
    return {{"Kode", kode},         {"Nama", "Spp Juli"},     {"Kelas", "7A"},        {"AkunKode", "AKN1"},
            {"AkunNama", "SPP"},    {"Kategori", "PERBULAN"}, {"SiswaKode", "SIS1"},  {"SiswaNama", "Ani"},
            {"Jumlah", "150000"},   {"Dibayar", ""},          {"Kurang", "150000"},   {"Status", "belum lunas"},
            {"TglJT", "2025-07-15 00:00:00"}, {"TglLunas", ""}, {"TahunAjaran", "2025/2026"},
            {"Tanggal", "2025-07-01 00:00:00"}};
}

// Every row of Tagihan, every column, NULL told apart from empty.
QStringList isiTabel(const Fixture& f) {
    QStringList out;
    QSqlQuery q(f.db());
    q.exec("SELECT * FROM Tagihan ORDER BY Kode");
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < q.record().count(); ++i) r << (q.value(i).isNull() ? "<NULL>" : q.value(i).toString());
        out << r.join('|');
    }
    return out;
}

void simpanLangsung(const Fixture& f, const Nilai& n) {
    Simpanan s;
    s.nilai = n;
    QVERIFY(simpan(f.db(), Billing::inputTagihan(), s).ok);
}

Simpanan ubah(const QString& kunciLama, const Nilai& n, const QStringList& diubah) {
    Simpanan s;
    s.ubah = true;
    s.kunciLama = kunciLama;
    s.nilai = n;
    s.diubah = diubah;
    return s;
}

}  // namespace

class TstInputTagihan : public QObject {
    Q_OBJECT
private slots:
    void simpanBaru() {
        Fixture f;
        simpanLangsung(f, tagihan("TAG-1"));
        QCOMPARE(isiTabel(f), QStringList{"TAG-1|Spp Juli|7A|AKN1|SPP|PERBULAN|SIS1|Ani|150000||150000|belum lunas|"
                                          "2025-07-15 00:00:00|<NULL>|2025/2026|2025-07-01 00:00:00"});
    }

    void tolak_data() {
        QTest::addColumn<QString>("trigger");  // made before the save; empty: none
        QTest::addColumn<Simpanan>("simpanan");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("kolom");
        Simpanan baru;
        baru.nilai = tagihan("tag-1");  // the code compares without regard to case
        QTest::newRow("kode sudah ada") << "" << baru << "Kode tag-1 sudah dipakai tagihan lain" << "Kode";
        baru.nilai = tagihan("TAG-3");
        QTest::newRow("tambah ditolak database")
            << "CREATE TRIGGER t BEFORE INSERT ON Tagihan BEGIN SELECT RAISE(ABORT, 'disk penuh'); END" << baru
            << "disk penuh" << "";
        QTest::newRow("ubah ditolak database")
            << "CREATE TRIGGER t BEFORE UPDATE ON Tagihan BEGIN SELECT RAISE(ABORT, 'terkunci'); END"
            << ubah("TAG-1", tagihan("TAG-1"), {"Nama"}) << "terkunci" << "";
        QTest::newRow("ubah tagihan yang sudah dihapus")
            << "" << ubah("TAG-9", tagihan("TAG-9"), {"Nama"}) << "Tagihan TAG-9 tidak ditemukan lagi" << "";
        QTest::newRow("ubah tanpa perubahan, tagihan sudah dihapus")
            << "" << ubah("TAG-9", tagihan("TAG-9"), {}) << "Tagihan TAG-9 tidak ditemukan lagi" << "";
    }
    void tolak() {
        QFETCH(QString, trigger);
        QFETCH(Simpanan, simpanan);
        QFETCH(QString, pesan);
        QFETCH(QString, kolom);
        Fixture f;
        simpanLangsung(f, tagihan("TAG-1"));
        simpanLangsung(f, tagihan("TAG-2"));
        const QStringList sebelum = isiTabel(f);
        if (!trigger.isEmpty()) f.exec(trigger);
        const Hasil h = simpan(f.db(), Billing::inputTagihan(), simpanan);
        QVERIFY(!h.ok);
        QVERIFY2(h.pesan.startsWith("Data Tagihan tidak tersimpan:") && h.pesan.contains(pesan), qPrintable(h.pesan));
        QCOMPARE(h.kolom, kolom);
        QCOMPARE(isiTabel(f), sebelum);
    }

    void ubahKolomDiubahSaja() {
        Fixture f;
        simpanLangsung(f, tagihan("TAG-1"));
        simpanLangsung(f, tagihan("TAG-2"));
        // Paid by another window while this one stood open with the old values.
        f.exec("UPDATE Tagihan SET Dibayar = Jumlah, Kurang = '0', Status = 'LUNAS', "
               "TglLunas = '2025-07-20 00:00:00' WHERE Kode = 'TAG-1'");
        Nilai n = tagihan("TAG-1");
        n["Nama"] = "Spp Juli 2025";
        n["TglJT"] = "2025-07-16 00:00:00";
        QVERIFY(simpan(f.db(), Billing::inputTagihan(), ubah("TAG-1", n, {"Nama", "TglJT"})).ok);
        QCOMPARE(isiTabel(f).first(), QString("TAG-1|Spp Juli 2025|7A|AKN1|SPP|PERBULAN|SIS1|Ani|150000|150000|0|"
                                              "LUNAS|2025-07-16 00:00:00|2025-07-20 00:00:00|2025/2026|"
                                              "2025-07-01 00:00:00"));
        QCOMPARE(isiTabel(f).last().section('|', 1, 1), QString("Spp Juli"));
        // Emptying the paid date stores NULL, not a made-up date.
        QVERIFY(simpan(f.db(), Billing::inputTagihan(), ubah("TAG-1", tagihan("TAG-1"), {"TglLunas"})).ok);
        QVERIFY(f.scalar("SELECT TglLunas IS NULL FROM Tagihan WHERE Kode = 'TAG-1'").toBool());
    }
};

QTEST_MAIN(TstInputTagihan)
#include "tst_input_tagihan.moc"
