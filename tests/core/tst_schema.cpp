/*
 * Checks the schema upkeep against a fresh database, an old database file and direct column
 * additions. A new database must carry every business table with its declared columns first, in
 * order, plus fixed column counts for the user, settings and payment tables. Running the upkeep
 * again must leave every CREATE statement and the stored data untouched. TambahKolom is checked
 * for the unique key it gives a later key column, for how it maps type words, for being
 * repeatable, and for refusing table and column names that carry extra SQL.
 */
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/Schema.h"
#include "testsupport/Fixture.h"

#include <QSqlQuery>
#include <QtTest>

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    void newDatabaseHasEveryTable();
    void upkeepIsIdempotent();
    void existingColumnKeepsTypeAndData();
    void keyAddedLaterGetsUniqueIndex();
    void typeWords_data();
    void typeWords();
    void rejectsUnsafeNames();
};

void TestSchema::newDatabaseHasEveryTable() {
    Fixture f;
    for (const auto& t : Schema::tabelBisnis())
        QCOMPARE(Schema::kolomAda(f.db(), QLatin1String(t.nama)).mid(0, t.kolom.size()), t.namaKolom());
    QCOMPARE(Schema::kolomAda(f.db(), "MasterUser").size(), 44);
    QCOMPARE(Schema::kolomAda(f.db(), "Pengaturan").size(), 16);
    const QStringList pem = Schema::kolomAda(f.db(), "Pembayaran");
    QCOMPARE(pem.size(), 17 + 9);  // Tanggal is already there
    QVERIFY(pem.contains("PembayaranKode") && pem.contains("Status") && pem.contains("Waktu"));
    // The key is a real primary key: a duplicate code is refused.
    f.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
    QSqlQuery q(f.db());
    QVERIFY(!q.exec("INSERT INTO Kelas (Kode, Nama) VALUES ('k1', 'Dua')"));  // NOCASE key
}

void TestSchema::upkeepIsIdempotent() {
    Fixture f;
    f.exec("INSERT INTO Siswa (Kode, Nama, Saldo) VALUES ('S1', 'Ani', '5000')");
    // All CREATE statements joined with ';' act as a fingerprint of the whole schema. Both upkeep
    // calls must succeed on an already prepared database and leave the fingerprint unchanged, and
    // Saldo must still read '5000'.
    const QString before = f.scalar("SELECT group_concat(sql, ';') FROM sqlite_master").toString();
    QVERIFY(Schema::pastikanSemua(f.db()));
    QVERIFY(Schema::RepairTable(f.db()));
    QCOMPARE(f.scalar("SELECT group_concat(sql, ';') FROM sqlite_master").toString(), before);
    QCOMPARE(f.scalar("SELECT Saldo FROM Siswa WHERE Kode='S1'").toString(), QString("5000"));
}

void TestSchema::existingColumnKeepsTypeAndData() {
    Fixture f(false);
    const QString path = f.path("old.db");
    {
        auto db = QSqlDatabase::addDatabase("QSQLITE", "old");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE Siswa (Kode TEXT, Saldo INTEGER)"));
        QVERIFY(q.exec("INSERT INTO Siswa VALUES ('S1', 750)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("old");
    // The application is pointed at the old file and opened through its normal connection path;
    // the checks that follow expect that path to have brought the table up to date.
    App::state().LokasiDatabase = path;
    QVERIFY(Db::BukaKoneksi());
    QSqlQuery q(f.db());
    QVERIFY(q.exec("SELECT type FROM pragma_table_info('Siswa') WHERE name='Saldo'") && q.next());
    QCOMPARE(q.value(0).toString(), QString("INTEGER"));
    QCOMPARE(f.scalar("SELECT Saldo FROM Siswa").toInt(), 750);
    QVERIFY(Schema::kolomAda(f.db(), "Siswa").contains("NomorHP"));
    // Kode existed without a key and stays without one.
    QCOMPARE(f.scalar("SELECT count(*) FROM sqlite_master WHERE type='index' AND tbl_name='Siswa' "
                      "AND (sql IS NULL OR sql LIKE 'CREATE UNIQUE%')")
                 .toInt(),
             0);
}

void TestSchema::keyAddedLaterGetsUniqueIndex() {
    Fixture f;
    f.exec("CREATE TABLE Lama (Nama TEXT)");
    // SQLite's ADD COLUMN cannot declare a UNIQUE or PRIMARY KEY column, so the duplicate 'X'
    // below can only be refused through a separate unique index.
    QVERIFY(Schema::TambahKolom(f.db(), "Lama", "Kode", true));
    f.exec("INSERT INTO Lama (Nama, Kode) VALUES ('a', 'X')");
    QSqlQuery q(f.db());
    QVERIFY(!q.exec("INSERT INTO Lama (Nama, Kode) VALUES ('b', 'X')"));
}

void TestSchema::typeWords_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("declared");
    // An empty word and any spelling of TEXT map to VARCHAR(250); other words come back
    // upper-cased.
    QTest::newRow("empty") << "" << "VARCHAR(250)";
    QTest::newRow("TEXT") << "TEXT" << "VARCHAR(250)";
    QTest::newRow("Text") << "Text" << "VARCHAR(250)";
    QTest::newRow("boolean") << "BoOlean" << "BOOLEAN";
    QTest::newRow("DateTime") << "DateTime" << "DATETIME";
}

void TestSchema::typeWords() {
    QFETCH(QString, word);
    QFETCH(QString, declared);
    Fixture f;
    QVERIFY(Schema::TambahKolom(f.db(), "TagihanKelas", "Kode", false, word));
    QVERIFY(Schema::TambahKolom(f.db(), "TagihanKelas", "Lain", false, word));
    QSqlQuery q(f.db());
    QVERIFY(q.exec("SELECT type FROM pragma_table_info('TagihanKelas') WHERE name='Lain'") && q.next());
    // The test only requires the declared type to start with the expected text.
    QVERIFY2(q.value(0).toString().startsWith(declared), qPrintable(q.value(0).toString()));
    // A second call changes nothing.
    const QString before = f.scalar("SELECT sql FROM sqlite_master WHERE name='TagihanKelas'").toString();
    // The call repeated on an existing column must still succeed and must leave the table's CREATE
    // text as it was.
    QVERIFY(Schema::TambahKolom(f.db(), "TagihanKelas", "Lain", false, word));
    QCOMPARE(f.scalar("SELECT sql FROM sqlite_master WHERE name='TagihanKelas'").toString(), before);
}

void TestSchema::rejectsUnsafeNames() {
    Fixture f;
    QVERIFY(!Schema::TambahKolom(f.db(), "Kelas; DROP TABLE Siswa", "Kode"));
    QVERIFY(!Schema::TambahKolom(f.db(), "Kelas", "x\" TEXT); DROP TABLE Siswa; --"));
    // Siswa still existing shows that neither name reached the database as a statement.
    QVERIFY(Schema::adaTabel(f.db(), "Siswa"));
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
