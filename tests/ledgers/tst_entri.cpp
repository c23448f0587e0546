// Hand entries of both ledgers: a new row stored with plain-digit amounts and the logged-in
// user, the checks in the boxes' order, a number already in the ledger refused, a change
// written to the row the window was opened with, a refusal by the database leaving the table
// as it was, and the question before touching a row that another transaction posted.
#include "ledgers/Entri.h"
#include "ledgers/Kasus.h"
#include "testsupport/Fixture.h"
#include "testsupport/IsiTabel.h"

#include <QtTest>

using namespace Ledger;

// Each slot below is paired with a _data table of the same name, and QtTest runs the slot's body
// once per row of that table.
class TestEntri : public QObject {
    Q_OBJECT
private slots:
    void baruTersimpan_data();
    void baruTersimpan();
    void urutanPeriksa_data();
    void urutanPeriksa();
    void masukanDitolak_data();
    void masukanDitolak();
    void nomorDipakai_data();
    void nomorDipakai();
    void ubahBarisDibuka_data();
    void ubahBarisDibuka();
    void ditolakDatabase_data();
    void ditolakDatabase();
    void tanyaPosting_data();
    void tanyaPosting();
};

namespace {

// Two stored rows of a ledger (saved by "admin"), and a change of the first one: the boxes
// as the window sends them (the number box holds another number, which a change ignores)
// and the row as the change stores it for "budi".
struct Contoh {
    // The ketik strings are the boxes as typed, with grouped amounts and any operator text; the
    // simpan strings are the same rows as stored, with plain digits and "admin". In ubah the
    // number box says X-2, while ubahSimpanA keeps X-1, so a change is shown to write to the
    // opened row and not to the typed number.
    QString ketikA, ketikB, simpanA, simpanB, ubah, ubahSimpanA;
};

// The ledger is told apart by address, not by name, so any Buku other than jurnal() gets the cash
// flow set.
Contoh contoh(const Buku& b) {
    if (&b == &jurnal())
        return {"X-1|2024-07-15 08:05:00|Beli kapur|1.500.000|T01|SPP Juli|S001|Ani|siapa saja",
                "X-2|2024-07-16 09:00:00|Beli tinta|20000|T02|SPP Agustus|S002|Budi|siapa saja",
                "X-1|2024-07-15 08:05:00|Beli kapur|1500000|T01|SPP Juli|S001|Ani|admin",
                "X-2|2024-07-16 09:00:00|Beli tinta|20000|T02|SPP Agustus|S002|Budi|admin",
                "X-2|2024-08-01 00:00:00|Koreksi|2.000|T09|Lain|S003|Cici|siapa",
                "X-1|2024-08-01 00:00:00|Koreksi|2000|T09|Lain|S003|Cici|budi"};
    // Cash flow amounts here use comma grouping where the journal uses dots, and its change mixes
    // both ("2.000" and "1,000") to show that both groupings are read in either ledger.
    return {"X-1|2024-07-15 08:05:00|Beli kapur|0|1,500,000|P01|Toko Buku|Belanja|siapa saja",
            "X-2|2024-07-16 09:00:00|Jual seragam|20000|0|P02|Koperasi|Jual|siapa saja",
            "X-1|2024-07-15 08:05:00|Beli kapur|0|1500000|P01|Toko Buku|Belanja|admin",
            "X-2|2024-07-16 09:00:00|Jual seragam|20000|0|P02|Koperasi|Jual|admin",
            "X-2|2024-08-01 00:00:00|Koreksi|2.000|1,000|P09|Lain|Koreksi|siapa",
            "X-1|2024-08-01 00:00:00|Koreksi|2000|1000|P09|Lain|Koreksi|budi"};
}

// Stores the two rows of the example.
void simpanContoh(const Fixture& f, const Buku& b) {
    // The rows go in as new entries, A before B, which is the order the tests later expect them
    // in. A failed QVERIFY2 returns from this helper only, so the calling test goes on running
    // after it has been marked failed.
    for (const QString& ketik : {contoh(b).ketikA, contoh(b).ketikB}) {
        const Hasil h = Uji::simpanBaru(f.db(), b, Uji::entri(b, ketik), "admin");
        QVERIFY2(h.ok, qPrintable(h.pesan));
    }
}

// Jurnal is at index 0 and CashFlow at index 1. Tests compare this pair before and after an action
// to prove that neither table changed.
QList<QStringList> keduaTabel(const Fixture& f) { return {Uji::isiTabel(f.db(), "Jurnal"), Uji::isiTabel(f.db(), "CashFlow")}; }

// This gives the ledger a payment would also post to, and is used to check that a hand entry
// touches only its own table.
const Buku& lain(const Buku& b) { return &b == &jurnal() ? cashFlow() : jurnal(); }

}  // namespace

void TestEntri::baruTersimpan_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("ketik");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("disimpan");
    // Dot-grouped "1.500.000" is stored as 1500000, and the typed operator "siapa saja" is
    // replaced by the user passed to the save.
    QTest::newRow("jurnal, nominal dikelompokkan titik")
        << "Jurnal" << "JUR-202407150805-0001|2024-07-15 08:05:00|Beli kapur|1.500.000|T01|SPP Juli|S001|Ani|siapa saja"
        << "admin" << "JUR-202407150805-0001|2024-07-15 08:05:00|Beli kapur|1500000|T01|SPP Juli|S001|Ani|admin";
    // " 0 " loses its blanks and "1,500,000" its commas.
    QTest::newRow("cash flow, kas dikelompokkan koma")
        << "CashFlow" << "CAS-202407150805-0001|2024-07-15 08:05:00|Beli kapur| 0 |1,500,000|P01|Toko Buku|Belanja|siapa saja"
        << "admin" << "CAS-202407150805-0001|2024-07-15 08:05:00|Beli kapur|0|1500000|P01|Toko Buku|Belanja|admin";
    // Without users the operator is empty text; blanks around the number are dropped, a box
    // of blanks elsewhere is stored as typed.
    QTest::newRow("jurnal tanpa user, nomor berspasi")
        << "Jurnal" << " JUR-1 |2024-07-15 00:00:00|   |150000|T01|SPP|S001|Ani|x" << ""
        << "JUR-1|2024-07-15 00:00:00|   |150000|T01|SPP|S001|Ani|";
    QTest::newRow("cash flow tanpa user, nomor berspasi")
        << "CashFlow" << " CAS-1 |2024-07-15 00:00:00|   |150000|0|P01|Toko|Jual|x" << ""
        << "CAS-1|2024-07-15 00:00:00|   |150000|0|P01|Toko|Jual|";
    // A correction is a line below 0, in either ledger and either cash column.
    QTest::newRow("jurnal koreksi negatif")
        << "Jurnal" << "JUR-2|2024-07-15 00:00:00|Koreksi|-150.000|T01|SPP|S001|Ani|x" << "admin"
        << "JUR-2|2024-07-15 00:00:00|Koreksi|-150000|T01|SPP|S001|Ani|admin";
    QTest::newRow("cash flow koreksi negatif")
        << "CashFlow" << "CAS-2|2024-07-15 00:00:00|Koreksi|-1,500|-20000|P01|Toko|Koreksi|x" << "admin"
        << "CAS-2|2024-07-15 00:00:00|Koreksi|-1500|-20000|P01|Toko|Koreksi|admin";
}

// The whole table is compared, so exactly one row must be stored, and the other ledger must stay
// empty.
void TestEntri::baruTersimpan() {
    QFETCH(QString, tabel);
    QFETCH(QString, ketik);
    QFETCH(QString, user);
    QFETCH(QString, disimpan);
    Fixture f;
    const Buku& b = Uji::buku(tabel);
    const Hasil h = Uji::simpanBaru(f.db(), b, Uji::entri(b, ketik), user);
    QVERIFY2(h.ok, qPrintable(h.pesan));
    QCOMPARE(Uji::isiTabel(f.db(), tabel), QStringList{disimpan});
    QVERIFY(Uji::isiTabel(f.db(), lain(b).tabel).isEmpty());  // a hand entry posts nothing to the other ledger
    // The window shows the row as stored, and opening it again reads the same.
    QCOMPARE(Uji::baris(b, h.baris), disimpan);
    // The lookup uses the lower-cased number, so reading a row back ignores case. "JUR-9" was
    // never stored and must read as empty.
    const auto dibaca = baca(f.db(), b, h.baris.nilai("Faktur").toLower());
    QVERIFY(dibaca);
    QCOMPARE(Uji::baris(b, *dibaca), disimpan);
    QVERIFY(!baca(f.db(), b, "JUR-9"));
}

void TestEntri::urutanPeriksa_data() {
    QTest::addColumn<QString>("tabel");
    // Operator is checked last, after every column the entry stores.
    QTest::addColumn<QStringList>("urutan");  // the boxes in the order they are checked
    QTest::newRow("Jurnal") << "Jurnal"
                            << QStringList{"Faktur",      "Tanggal",   "Keterangan", "Nominal", "TagihanKode",
                                           "TagihanNama", "SiswaKode", "SiswaNama",  "Operator"};
    QTest::newRow("CashFlow") << "CashFlow"
                              << QStringList{"Faktur",    "Tanggal",   "Keterangan", "KasMasuk", "KasKeluar",
                                             "PihakKode", "PihakNama", "Kategori",   "Operator"};
}

// For i = 0 the entry is empty and "Isikan Faktur" is expected. For i = 1 only Faktur is set and
// "Isikan Tanggal" is expected, and so on. At the last step only Operator is missing, and the save
// still names it even though a user is passed.
void TestEntri::urutanPeriksa() {
    // The boxes filled one by one in their order: each time the first empty one is named.
    QFETCH(QString, tabel);
    QFETCH(QStringList, urutan);
    Fixture f;
    const Buku& b = Uji::buku(tabel);
    const Entri penuh = Uji::entri(b, contoh(b).ketikA);
    for (int i = 0; i < urutan.size(); ++i) {
        Entri e;
        for (int j = 0; j < i; ++j) {
            // Tanggal is a member of Entri of its own and not a text box in teks.
            if (urutan[j] == "Tanggal")
                e.Tanggal = penuh.Tanggal;
            else
                e.teks.insert(urutan[j], penuh.nilai(urutan[j]));
        }
        const QString pesan = "Isikan " + urutan[i];
        const QString kolom = urutan[i];
        const Hasil p = periksa(b, e);
        QCOMPARE(p.pesan, pesan);
        QCOMPARE(p.kolom, kolom);
        // The save must fail with the same message and column that the check alone gives.
        const Hasil h = Uji::simpanBaru(f.db(), b, e, "admin");
        QVERIFY(!h.ok);
        QCOMPARE(h.pesan, pesan);
        QCOMPARE(h.kolom, kolom);
    }
    QVERIFY(periksa(b, penuh).ok);
    // None of the failed saves left a row behind.
    QVERIFY(Uji::isiTabel(f.db(), tabel).isEmpty());
}

void TestEntri::masukanDitolak_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("kolom");
    QTest::addColumn<QString>("nilai");
    QTest::addColumn<QString>("pesan");
    Uji::perBuku("nomor hanya spasi", [](QTestData& r, const Buku& b) {
        r << b.tabel << "Faktur" << "   " << "Isikan Faktur";
    });
    Uji::perBuku("keterangan terlalu panjang", [](QTestData& r, const Buku& b) {
        // 251 characters is one past the limit of 250 that the message names.
        r << b.tabel << "Keterangan" << QString(251, 'x') << "Keterangan terlalu panjang (paling banyak 250 karakter)";
    });
    for (const Buku* b : Uji::keduaBuku())
        for (const QString& k : b->kolomUang) {
            const QString bukanAngka = k + " harus berupa angka bulat, misalnya 150000 atau 150.000";
            const QString awal = b->tabel + ' ' + k + ' ';
            QTest::newRow(qPrintable(awal + "huruf")) << b->tabel << k << "abc" << bukanAngka;
            // Two digits after the dot are not a thousands group, so "150.00" counts as a decimal
            // and is refused like letters.
            QTest::newRow(qPrintable(awal + "desimal")) << b->tabel << k << "150.00" << bukanAngka;
            QTest::newRow(qPrintable(awal + "kelompok salah")) << b->tabel << k << "1.50.000" << bukanAngka;
            QTest::newRow(qPrintable(awal + "tanda di belakang")) << b->tabel << k << "5-" << bukanAngka;
            // This is the smallest signed 64-bit integer. Its size is beyond the stated limit, so
            // it is refused with the limit message and not the not-a-number one.
            QTest::newRow(qPrintable(awal + "melampaui batas"))
                << b->tabel << k << "-9.223.372.036.854.775.808"
                << k + " melampaui batas (paling banyak 999.999.999.999.999.999)";
            // A box of blanks only counts as empty for a money column, so the message asks for the
            // box instead of naming a format.
            QTest::newRow(qPrintable(awal + "hanya spasi")) << b->tabel << k << "  " << "Isikan " + k;
        }
}

// Each row changes one box of an otherwise valid entry, so the refusal is due to that box alone.
// Afterwards both tables must still be empty.
void TestEntri::masukanDitolak() {
    QFETCH(QString, tabel);
    QFETCH(QString, kolom);
    QFETCH(QString, nilai);
    QFETCH(QString, pesan);
    Fixture f;
    const Buku& b = Uji::buku(tabel);
    Entri e = Uji::entri(b, contoh(b).ketikA);
    e.teks.insert(kolom, nilai);
    const Hasil h = Uji::simpanBaru(f.db(), b, e, "admin");
    QVERIFY(!h.ok);
    QCOMPARE(h.pesan, pesan);
    QCOMPARE(h.kolom, kolom);
    QCOMPARE(keduaTabel(f), (QList<QStringList>{{}, {}}));
}

void TestEntri::nomorDipakai_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("adaDi");  // the ledger that holds "PEM-1" already
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<QString>("pesan");  // empty: saved
    Uji::perBuku("nomor sama", [](QTestData& r, const Buku& b) {
        // The existing row is in the entry's own ledger, so the save is refused.
        r << b.tabel << b.tabel << "PEM-1" << "Nomor Faktur PEM-1 sudah dipakai di tabel " + b.tabel;
    });
    // The key compares without regard to case.
    Uji::perBuku("huruf kecil", [](QTestData& r, const Buku& b) {
        // The leading blank is dropped and the case ignored when matching, but the message repeats
        // the number in the case it was typed.
        r << b.tabel << b.tabel << " pem-1" << "Nomor Faktur pem-1 sudah dipakai di tabel " + b.tabel;
    });
    // A payment posts the same number to both ledgers: only the entry's own ledger counts.
    Uji::perBuku("ada di buku lain", [](QTestData& r, const Buku& b) {
        // Here the existing PEM-1 is in the other ledger, so the save goes through.
        r << b.tabel << lain(b).tabel << "PEM-1" << "";
    });
}

void TestEntri::nomorDipakai() {
    QFETCH(QString, tabel);
    QFETCH(QString, adaDi);
    QFETCH(QString, faktur);
    QFETCH(QString, pesan);
    Fixture f;
    const Buku& b = Uji::buku(tabel);
    // The existing row is written straight to the table with three columns only, bypassing the
    // entry checks.
    f.exec(QStringLiteral("INSERT INTO %1 (Faktur, Tanggal, Keterangan) VALUES ('PEM-1', '2024-07-01 00:00:00', 'lama')").arg(adaDi));
    const QList<QStringList> sebelum = keduaTabel(f);
    Entri e = Uji::entri(b, contoh(b).ketikA);
    e.teks.insert("Faktur", faktur);
    const Hasil h = Uji::simpanBaru(f.db(), b, e, "admin");
    // An empty message means the save must succeed. The own table then holds the new row, plus the
    // old one when both are in the same ledger.
    if (pesan.isEmpty()) {
        QVERIFY2(h.ok, qPrintable(h.pesan));
        QCOMPARE(Uji::isiTabel(f.db(), tabel).size(), adaDi == tabel ? 2 : 1);
        return;
    }
    QVERIFY(!h.ok);
    QCOMPARE(h.pesan, pesan);
    QCOMPARE(h.kolom, QString("Faktur"));
    // On refusal, both tables must be exactly as they were before.
    QCOMPARE(keduaTabel(f), sebelum);
}

void TestEntri::ubahBarisDibuka_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("dibuka");  // the number the window was opened with
    QTest::addColumn<QString>("kolom");   // a box emptied before "Update"; empty: none
    QTest::addColumn<QString>("pesan");   // empty: changed
    Uji::perBuku("baris yang dibuka", [](QTestData& r, const Buku& b) { r << b.tabel << "X-1" << "" << ""; });
    // The opened number is matched without regard to case, so "x-1" still changes row X-1.
    Uji::perBuku("dibuka huruf kecil", [](QTestData& r, const Buku& b) { r << b.tabel << "x-1" << "" << ""; });
    Uji::perBuku("sudah dihapus", [](QTestData& r, const Buku& b) {
        // X-9 was never stored, so the change finds no row and both tables stay as they were.
        r << b.tabel << "X-9" << "" << QStringLiteral("Baris %1 X-9 tidak ditemukan; tidak ada yang diubah").arg(b.label);
    });
    // A blank opened number is refused as an empty Faktur before any row is looked for.
    Uji::perBuku("nomor kosong", [](QTestData& r, const Buku& b) { r << b.tabel << " " << "" << "Isikan Faktur"; });
    Uji::perBuku("kotak kosong", [](QTestData& r, const Buku& b) {
        r << b.tabel << "X-1" << "Keterangan" << "Isikan Keterangan";
    });
    Uji::perBuku("operator kosong", [](QTestData& r, const Buku& b) {
        // The Operator box must be filled even though the stored operator comes from the user
        // "budi".
        r << b.tabel << "X-1" << "Operator" << "Isikan Operator";
    });
}

// Rows A and B are stored first. The change is then sent with the number box naming X-2 and the
// window opened on "dibuka", so a success shows which row took the boxes.
void TestEntri::ubahBarisDibuka() {
    QFETCH(QString, tabel);
    QFETCH(QString, dibuka);
    QFETCH(QString, kolom);
    QFETCH(QString, pesan);
    Fixture f;
    const Buku& b = Uji::buku(tabel);
    simpanContoh(f, b);
    const Contoh c = contoh(b);
    const QList<QStringList> sebelum = keduaTabel(f);
    // Index 0 is Jurnal and index 1 is CashFlow, as keduaTabel orders them.
    QCOMPARE(sebelum.value(&b == &jurnal() ? 0 : 1), (QStringList{c.simpanA, c.simpanB}));
    Entri e = Uji::entri(b, c.ubah);
    if (!kolom.isEmpty()) e.teks.insert(kolom, "");
    const Hasil h = Uji::simpanUbah(f.db(), b, dibuka, e, "budi");
    if (!pesan.isEmpty()) {
        QVERIFY(!h.ok);
        QCOMPARE(h.pesan, pesan);
        QCOMPARE(keduaTabel(f), sebelum);
        return;
    }
    QVERIFY2(h.ok, qPrintable(h.pesan));
    // The opened row takes the boxes and keeps its number; the row the number box named stays.
    QCOMPARE(Uji::isiTabel(f.db(), tabel), (QStringList{c.ubahSimpanA, c.simpanB}));
    QCOMPARE(Uji::baris(b, h.baris), c.ubahSimpanA);
}

void TestEntri::ditolakDatabase_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<bool>("ubah");        // the change of a stored row, else a new row
    // With a message the trigger raises an error; with none it drops the write, and the save must
    // still report failure.
    QTest::addColumn<QString>("trigger");  // the database's message; empty: the write is skipped silently
    QTest::addColumn<QString>("pesan");
    Uji::perBuku("baru ditolak", [](QTestData& r, const Buku& b) {
        r << b.tabel << false << "buku ditutup" << QStringLiteral("Baris %1 X-1 tidak tersimpan: buku ditutup").arg(b.label);
    });
    Uji::perBuku("baru dilewati", [](QTestData& r, const Buku& b) {
        r << b.tabel << false << "" << QStringLiteral("Baris %1 X-1 tidak tersimpan").arg(b.label);
    });
    Uji::perBuku("ubah ditolak", [](QTestData& r, const Buku& b) {
        r << b.tabel << true << "buku ditutup" << QStringLiteral("Baris %1 X-1 tidak dapat diubah: buku ditutup").arg(b.label);
    });
    // A silently skipped update reads as if the row were not found.
    Uji::perBuku("ubah dilewati", [](QTestData& r, const Buku& b) {
        r << b.tabel << true << "" << QStringLiteral("Baris %1 X-1 tidak ditemukan; tidak ada yang diubah").arg(b.label);
    });
}

void TestEntri::ditolakDatabase() {
    QFETCH(QString, tabel);
    QFETCH(bool, ubah);
    QFETCH(QString, trigger);
    QFETCH(QString, pesan);
    Fixture f;
    const Buku& b = Uji::buku(tabel);
    // A change needs stored rows to act on; a new row is tried on an empty table.
    if (ubah) simpanContoh(f, b);
    const QList<QStringList> sebelum = keduaTabel(f);
    // The trigger is set on the statement the save will run, UPDATE for a change and INSERT for a
    // new row, on this ledger's table.
    Uji::tolakDenganTrigger(f.db(), (ubah ? "UPDATE ON " : "INSERT ON ") + tabel, trigger);
    const Hasil h = ubah ? Uji::simpanUbah(f.db(), b, "X-1", Uji::entri(b, contoh(b).ubah), "budi")
                         : Uji::simpanBaru(f.db(), b, Uji::entri(b, contoh(b).ketikA), "admin");
    QVERIFY(!h.ok);
    // Only the start of the message is compared, so text the database adds after it does not fail
    // the check.
    QVERIFY2(h.pesan.startsWith(pesan), qPrintable(h.pesan));
    // No box is named, since the refusal comes from the database and not from an input.
    QVERIFY(h.kolom.isEmpty());
    // The refused write must leave both tables as they were.
    QCOMPARE(keduaTabel(f), sebelum);
}

void TestEntri::tanyaPosting_data() {
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<bool>("hapus");
    QTest::addColumn<QString>("tanya");  // empty: the ledger's own entry, nothing is asked
    QTest::newRow("jurnal sendiri") << "Jurnal" << "JUR-202407150805-0001" << false << "";
    // The own prefix is matched without regard to case, so "jur-1" asks nothing.
    QTest::newRow("jurnal sendiri huruf kecil") << "Jurnal" << "jur-1" << true << "";
    QTest::newRow("cash flow sendiri") << "CashFlow" << "CAS-202407150805-0001" << true << "";
    // An empty number is taken as the ledger's own entry and asks nothing.
    QTest::newRow("tanpa nomor") << "Jurnal" << "" << true << "";
    // A PEM- number belongs to a payment. The question names that transaction and says that
    // changing the row does not change the payment.
    QTest::newRow("jurnal dari pembayaran, ubah")
        << "Jurnal" << "PEM-202407150805-0001" << false
        << "Baris jurnal PEM-202407150805-0001 milik transaksi Pembayaran: baris ini ditulis saat transaksi itu disimpan.\n"
           "Mengubah baris ini tidak mengubah transaksi Pembayaran itu.\n\nYakin akan mengubah baris ini?";
    // With hapus true, the wording is about deleting rather than changing.
    QTest::newRow("cash flow dari setoran, hapus")
        << "CashFlow" << "TAM-202407150805-0002" << true
        << "Baris cash flow TAM-202407150805-0002 milik transaksi Tambah Saldo: baris ini ditulis saat transaksi itu "
           "disimpan.\nMenghapus baris ini tidak menghapus transaksi Tambah Saldo itu.\n\nYakin akan menghapus baris ini?";
    QTest::newRow("jurnal dari penarikan, huruf kecil")
        << "Jurnal" << "tar-1" << true
        << "Baris jurnal tar-1 milik transaksi Tarik Saldo: baris ini ditulis saat transaksi itu disimpan.\n"
           "Menghapus baris ini tidak menghapus transaksi Tarik Saldo itu.\n\nYakin akan menghapus baris ini?";
    // The other ledger's number, or one typed by hand, belongs to no known transaction.
    QTest::newRow("jurnal bernomor cash flow")
        << "Jurnal" << "CAS-1" << false
        << "Baris jurnal CAS-1 bukan entri Jurnal yang dibuat di jendela ini (nomornya tidak diawali JUR-).\n\n"
           "Yakin akan mengubah baris ini?";
    // A number with neither the own prefix nor a known transaction's prefix gets the shorter
    // question that names the expected prefix.
    QTest::newRow("cash flow bernomor jurnal")
        << "CashFlow" << "JUR-1" << true
        << "Baris cash flow JUR-1 bukan entri CashFlow yang dibuat di jendela ini (nomornya tidak diawali CAS-).\n\n"
           "Yakin akan menghapus baris ini?";
}

// This works on text alone, with no database. bukanEntriSendiri must be true exactly when a
// question is asked.
void TestEntri::tanyaPosting() {
    QFETCH(QString, tabel);
    QFETCH(QString, faktur);
    QFETCH(bool, hapus);
    QFETCH(QString, tanya);
    const Buku& b = Uji::buku(tabel);
    QCOMPARE(Ledger::tanyaSebelum(b, faktur, hapus ? Aksi::Hapus : Aksi::Ubah), tanya);
    QCOMPARE(bukanEntriSendiri(b, faktur), !tanya.isEmpty());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestEntri)
#include "tst_entri.moc"
