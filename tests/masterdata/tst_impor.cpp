// The master-data import: columns found by header name, the three modes on .xls and .xlsx
// workbooks, refused rows with their reasons, and the change right.
#include "masterdata/Impor.h"
#include "platform/Spreadsheet.h"
#include "testsupport/Fixture.h"
#include "testsupport/IsiTabel.h"

#include <QSqlQuery>
#include <QtTest>

using namespace Master;

namespace {

// Resolves a workbook under the masterdata/ fixtures.
QString fixture(const QString& nama) { return fixturePath(QStringLiteral("masterdata/") + nama); }

// Reads the "Siswa" sheet and maps its rows onto the siswa() columns by header name. A read
// failure calls qFatal, which ends the whole run rather than one test.
QList<QStringList> bacaSiswa(const QString& file) {
    Sheet::Tabel t;
    QString galat;
    if (!Sheet::bacaSheet(fixture(file), "Siswa", &t, &galat)) qFatal("%s", qPrintable(galat));
    return petakan(siswa(), t.header, t.baris);
}

}  // namespace

class TstImpor : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;

    // Joins one stored row with '|' and shows NULL as '~', so an empty cell and a never-written
    // one differ. Example: a new row with only Kode, Nama and Kelas gives "SIS0005|Ani|X-D|~|~|~".
    // COLLATE BINARY makes "sis0001" and "SIS0001" different keys.
    QString baris(const QString& kode) {
        return fx->scalar("SELECT Kode || '|' || IFNULL(Nama,'~') || '|' || IFNULL(Kelas,'~') || '|' || "
                          "IFNULL(Alamat,'~') || '|' || IFNULL(NomorHP,'~') || '|' || IFNULL(Saldo,'~') "
                          "FROM Siswa WHERE Kode = ? COLLATE BINARY",
                          {kode})
            .toString();
    }

private slots:
    // A new Fixture for each test function. Two stored students share the name Ani, which the
    // UpdateKolom2 case relies on.
    void init() {
        fx = std::make_unique<Fixture>();
        fx->exec("INSERT INTO Siswa VALUES ('SIS0001','Budi','X-A','Jl. Lama','0811','5000'),"
                 "('SIS0002','Ani','X-B','Jl. Dua','0812','7000'),('SIS0003','Ani','X-C','Jl. Tiga','0814','9000')");
    }
    // Dropping the fixture here makes each test start on a fresh database.
    void cleanup() { fx.reset(); }

    // Case and surrounding blanks are ignored. "update" alone and the empty text give no mode,
    // coded as -1.
    void teksMode_data() {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<int>("mode");  // -1: none
        QTest::newRow("NORMAL") << "NORMAL" << int(ModeImpor::Normal);
        QTest::newRow("Normal") << "Normal" << int(ModeImpor::Normal);
        QTest::newRow("normal with blanks") << "  normal " << int(ModeImpor::Normal);
        QTest::newRow("colom 1") << "update colom 1 based" << int(ModeImpor::UpdateKolom1);
        QTest::newRow("colom 2") << "UPDATE COLOM 2 BASED" << int(ModeImpor::UpdateKolom2);
        QTest::newRow("update") << "update" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void teksMode() {
        QFETCH(QString, teks);
        QFETCH(int, mode);
        const auto m = modeDariTeks(teks);
        // modeDariTeks returns an optional, so an absent mode compares as -1. teksMode() offers
        // one text for each of the three modes.
        QCOMPARE(m ? int(*m) : -1, mode);
        QCOMPARE(Master::teksMode().size(), 3);
    }

    // " nama " matches Nama despite the blanks and case, and the unknown "Lain" is dropped. Of the
    // two "Saldo" columns the first is taken ("10", not "20"). The short row {"Ani"} is padded
    // with empty strings to six columns, in the order Kode, Nama, Kelas, Alamat, NomorHP, Saldo.
    void kolomMenurutNama() {
        const QStringList header{" nama ", "Lain", "KODE", "Saldo", "Saldo"};
        const auto b = petakan(siswa(), header, {{"Budi", "x", "S1", "10", "20"}, {"Ani"}});
        QCOMPARE(b[0], (QStringList{"S1", "Budi", "", "", "", "10"}));
        QCOMPARE(b[1], (QStringList{"", "Ani", "", "", "", ""}));
    }

    // Every mode runs on both workbook formats, six rows in all.
    void mode_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("mode");
        for (const char* f : {"impor.xls", "impor.xlsx"}) {
            QTest::addRow("%s NORMAL", f) << f << int(ModeImpor::Normal);
            QTest::addRow("%s COLOM 1", f) << f << int(ModeImpor::UpdateKolom1);
            QTest::addRow("%s COLOM 2", f) << f << int(ModeImpor::UpdateKolom2);
        }
    }
    // The sheet gives 9 rows. Cells arrive as text, so the leading zero of "0813" is kept.
    void mode() {
        QFETCH(QString, file);
        QFETCH(int, mode);
        const QList<QStringList> rows = bacaSiswa(file);
        QCOMPARE(rows.size(), 9);
        // Numbers come in as plain text.
        QCOMPARE(rows[0].value(5), QString("150000"));
        QCOMPARE(rows[1].value(4), QString("0813"));

        // The last argument grants the change right; tanpaHakUbah passes false.
        const HasilImpor h = impor(fx->db(), siswa(), rows, ModeImpor(mode), true);
        QVERIFY(!h.gagal);
        // NORMAL and COLOM 1 give the same counts and rows on this sheet; only COLOM 2 differs.
        if (ModeImpor(mode) != ModeImpor::UpdateKolom2) {
            QCOMPARE(h.ditambah, 3);
            QCOMPARE(h.diubah, 3);
            QCOMPARE(h.ditolak, 2);
            QCOMPARE(h.alasan, (QStringList{"Baris NO 4: Kode kosong",
                                            "Baris NO 5: Saldo harus berupa angka bulat, misalnya 150000 atau 150.000"}));
            // Row 1 then row 9 (same key, another case): empty cells keep the stored values.
            QCOMPARE(baris("sis0001"), QString("sis0001|Gita|X-A|Jl. Lama|0811|150000"));
            QCOMPARE(baris("SIS0002"), QString("SIS0002|Ani|X-B|Jl. Dua|0812|7000"));
            QCOMPARE(baris("SIS0003"), QString("SIS0003|Fajar|X-C|Jl. Tiga|0814|1250000"));
            QCOMPARE(baris("SIS0004"), QString("SIS0004|Citra|X-A|Jl. Baru|0813|1001"));
            // A new row gets nothing in its empty cells.
            QCOMPARE(baris("SIS0005"), QString("SIS0005|Ani|X-D|~|~|~"));
            // Apostrophes in the key and the name are stored as typed.
            QCOMPARE(baris("SIS'6"), QString("SIS'6|O'Neil|~|~|~|2500"));
            // 3 stored rows plus 3 added make 6.
            QCOMPARE(fx->scalar("SELECT count(*) FROM Siswa").toInt(), 6);
        } else {
            // Rows are matched by Nama here, so the sheet's code is written onto the matched row.
            // Rows 7 and 9 carry codes already held by other rows and are refused.
            QCOMPARE(h.ditambah, 2);
            QCOMPARE(h.diubah, 2);
            QCOMPARE(h.ditolak, 4);
            QCOMPARE(h.alasan, (QStringList{"Baris NO 4: Kode kosong",
                                            "Baris NO 5: Saldo harus berupa angka bulat, misalnya 150000 atau 150.000",
                                            "Baris NO 7: Kode SIS0003 sudah dipakai data lain",
                                            "Baris NO 9: Kode sis0001 sudah dipakai data lain"}));
            QCOMPARE(baris("SIS0001"), QString("SIS0001|Budi|X-A|Jl. Lama|0811|150000"));
            // The first stored Ani takes the sheet's code; the second stays as it was.
            QCOMPARE(baris("SIS0005"), QString("SIS0005|Ani|X-D|Jl. Dua|0812|7000"));
            QCOMPARE(baris("SIS0003"), QString("SIS0003|Ani|X-C|Jl. Tiga|0814|9000"));
            QCOMPARE(baris("SIS0004"), QString("SIS0004|Citra|X-A|Jl. Baru|0813|1001"));
            QCOMPARE(baris("SIS'6"), QString("SIS'6|O'Neil|~|~|~|2500"));
            // 3 stored rows plus 2 added make 5.
            QCOMPARE(fx->scalar("SELECT count(*) FROM Siswa").toInt(), 5);
        }
    }

    // Without the change right, each row whose key exists is refused with a reason instead of
    // updated. SIS0001 therefore keeps its stored balance of 5000.
    void tanpaHakUbah() {
        const HasilImpor h = impor(fx->db(), siswa(), bacaSiswa("impor.xls"), ModeImpor::Normal, false);
        QCOMPARE(h.ditambah, 3);
        QCOMPARE(h.diubah, 0);
        QCOMPARE(h.ditolak, 5);
        QVERIFY(h.alasan.contains("Baris NO 1: data SIS0001 sudah ada dan Anda tidak punya hak mengubah data"));
        QCOMPARE(baris("SIS0001"), QString("SIS0001|Budi|X-A|Jl. Lama|0811|5000"));
    }

    // Kelas is emptied before each workbook, so each of them adds the same 2 rows. A numeric code
    // cell is stored as the text '1001'.
    void kelasAngkaJadiTeks() {
        for (const char* f : {"impor.xls", "impor.xlsx"}) {
            fx->exec("DELETE FROM Kelas");
            Sheet::Tabel t;
            QVERIFY(Sheet::bacaSheet(fixture(f), "Kelas", &t));
            const HasilImpor h = impor(fx->db(), kelas(), petakan(kelas(), t.header, t.baris), ModeImpor::Normal, true);
            QCOMPARE(h.ditambah, 2);
            QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = '1001'").toString(), QString("Kelas Seribu"));
            // A one-character value is written like any other.
            QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'KLS0002'").toString(), QString("A"));
        }
    }

    // K2 is added and then updated by the next row of the same run, so the run sees its own
    // earlier writes. The 201-character key behaves the same way, giving 2 added, 2 changed and 1
    // refused.
    void penolakanLain() {
        const QList<QStringList> rows = {
            {"K1", QString(251, 'x')},    // too long: refused, nothing lost of the others
            {"K2", "Dua"},
            {"K2", "Dua Baru"},           // same key again: updates the row just added
            {QString(201, 'k'), "Panjang"},  // a long key is looked up whole
            {QString(201, 'k'), "Panjang Lagi"},
        };
        const HasilImpor h = impor(fx->db(), kelas(), rows, ModeImpor::UpdateKolom1, true);
        QCOMPARE(h.ditambah, 2);
        QCOMPARE(h.diubah, 2);
        QCOMPARE(h.ditolak, 1);
        QCOMPARE(h.alasan, QStringList{"Baris NO 1: Nama lebih dari 250 karakter"});
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'K2'").toString(), QString("Dua Baru"));
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE length(Kode) = 201").toString(), QString("Panjang Lagi"));

        // The descriptor's own checks refuse rows too.
        Deskriptor d = kelas();
        // A check that returns false refuses the row, and its pesan becomes the reason after
        // "Baris NO n: ".
        d.periksa = [](Nilai& n, QString* pesan, QString*) {
            if (n.value("Nama") == "X") {
                *pesan = "Nama X tidak boleh";
                return false;
            }
            return true;
        };
        // Row numbers start at 1, so K3 is "Baris NO 1".
        const HasilImpor h2 = impor(fx->db(), d, {{"K3", "X"}, {"K4", "Y"}}, ModeImpor::Normal, true);
        QCOMPARE(h2.ditambah, 1);
        QCOMPARE(h2.alasan, QStringList{"Baris NO 1: Nama X tidak boleh"});

        // A write the database skips (a trigger) refuses its row: it is neither counted nor kept,
        // and the other rows go in.
        Uji::tolakDenganTrigger(fx->db(), "INSERT ON Kelas", "", "NEW.Kode = 'K5'");
        // Neither trigger sets a message. K5's insert and the update of K2, which already exists
        // from above, are both skipped. Only K6 is written, and K2 keeps "Dua Baru".
        Uji::tolakDenganTrigger(fx->db(), "UPDATE ON Kelas", "", "OLD.Kode = 'K2'");
        const HasilImpor h3 =
            impor(fx->db(), kelas(), {{"K5", "Lima"}, {"K2", "Dua Lagi"}, {"K6", "Enam"}}, ModeImpor::Normal, true);
        // A skipped write refuses only its own row; it does not fail the run.
        QVERIFY(!h3.gagal);
        QCOMPARE(h3.ditambah, 1);
        QCOMPARE(h3.diubah, 0);
        QCOMPARE(h3.alasan, (QStringList{"Baris NO 1: database tidak menulis baris apa pun",
                                         "Baris NO 2: database tidak menulis baris apa pun"}));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas WHERE Kode = 'K5'").toInt(), 0);
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'K2'").toString(), QString("Dua Baru"));
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'K6'").toString(), QString("Enam"));
    }

    // A failure that ends the database's transaction mid-import (here a trigger that rolls
    // back; disk full does the same) stops the import: no row of it stays, not even those
    // after the failure, which would otherwise be committed one by one.
    void kegagalanDatabaseMembatalkanSemua() {
        // In SQLite, RAISE(ROLLBACK) ends the whole transaction, so K1, written before K2, is lost
        // as well, and the count is 0.
        fx->exec("CREATE TRIGGER gagal BEFORE INSERT ON Kelas WHEN NEW.Kode = 'K2' "
                 "BEGIN SELECT RAISE(ROLLBACK, 'disk penuh'); END");
        const HasilImpor h = impor(fx->db(), kelas(), {{"K1", "Satu"}, {"K2", "Dua"}, {"K3", "Tiga"}},
                                   ModeImpor::Normal, true);
        QVERIFY(h.gagal);
        QVERIFY(h.galat.contains("disk penuh"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas").toInt(), 0);
        // A refused row alone (a duplicate key) leaves the transaction standing.
        fx->exec("DROP TRIGGER gagal");
        // The unique index makes K2's "Satu" clash with K1's. The constraint error refuses only
        // that row, and K1 and K3 are added.
        fx->exec("CREATE UNIQUE INDEX ux_nama ON Kelas (Nama)");
        const HasilImpor h2 = impor(fx->db(), kelas(), {{"K1", "Satu"}, {"K2", "Satu"}, {"K3", "Tiga"}},
                                    ModeImpor::Normal, true);
        QVERIFY(!h2.gagal);
        QCOMPARE(h2.ditambah, 2);
        QCOMPARE(h2.ditolak, 1);
    }

    // 12 refused rows but only 10 reasons. The summary starts with the counts and the first
    // reason, and ends by counting the rows it does not list.
    void ringkasanTeks() {
        HasilImpor h;
        h.ditambah = 2;
        h.diubah = 1;
        h.ditolak = 12;
        for (int i = 0; i < 10; ++i) h.alasan << QString("Baris NO %1: Kode kosong").arg(i + 1);
        const QString s = ringkasan(h);
        QVERIFY(s.startsWith("Import sudah dilakukan    \n\nDitambah: 2\nDiubah: 1\nDitolak: 12\n\nBaris NO 1: Kode kosong"));
        QVERIFY(s.endsWith("... dan 2 baris lain"));
        HasilImpor g;
        // A failed run gets the "nothing stored" heading whatever its counts are.
        g.gagal = true;
        g.galat = "database is locked";
        QVERIFY(ringkasan(g).startsWith("Import gagal, tidak ada data yang disimpan."));
    }

    void satuTransaksi() {
        // A run that cannot begin its transaction stores nothing and says so.
        QSqlQuery q(fx->db());
        // A transaction left open on the same connection keeps impor from starting its own,
        // because SQLite refuses a BEGIN inside a transaction.
        QVERIFY(q.exec("BEGIN"));
        const HasilImpor h = impor(fx->db(), kelas(), {{"K1", "Satu"}}, ModeImpor::Normal, true);
        QVERIFY(h.gagal);
        // The rollback discards the open transaction, so the count of 0 shows that nothing of the
        // run was kept.
        QVERIFY(q.exec("ROLLBACK"));
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas").toInt(), 0);
    }
};

// No widgets are used here, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstImpor)
#include "tst_impor.moc"
