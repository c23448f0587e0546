/*
 * Tests the rights lookup, the login check, the upgrade of stored passwords and the Cipher code
 * table. Rights are read either for a given user code through Hak::Hak::muat, or through
 * Hak::boleh, which takes the login from App::state().KodeLogin and the tanpaLogin flag. Each
 * database test builds a Fixture and adds users with tambahUser. The login result is read through
 * berhasil, kode and gagalBaca. The cipher tests encode with Uji::Encrypt and decode with
 * Cipher::Decrypt, checked against Cipher::kTabel.
 */
#include "core/AppState.h"
#include "core/Cipher.h"
#include "core/Hak.h"
#include "core/Sandi.h"
#include "core/Schema.h"
#include "testsupport/Fixture.h"
#include "testsupport/SandiLama.h"

#include <QSet>
#include <QtTest>

class TestHak : public QObject {
    Q_OBJECT
private slots:
    void noUserGrantsAll_data();
    void noUserGrantsAll();
    void storedValueRule_data();
    void storedValueRule();
    void renamedUserKeepsOwnRights();
    void unreadableTableDenies();
    void login_data();
    void login();
    void legacyPasswordUpgradedToHash_data();
    void legacyPasswordUpgradedToHash();
    void cipherTable();
    void cipherRoundTrip_data();
    void cipherRoundTrip();
};

void TestHak::noUserGrantsAll_data() {
    QTest::addColumn<bool>("dropTable");
    QTest::newRow("empty table") << false;
    QTest::newRow("no table") << true;
}

// With MasterUser empty or dropped, statusUser reports TanpaUser, and a Hak loaded for an empty
// code allows every column in Schema::kolomHak.
void TestHak::noUserGrantsAll() {
    QFETCH(bool, dropTable);
    Fixture f;
    if (dropTable) f.exec("DROP TABLE MasterUser");
    QCOMPARE(Hak::statusUser(f.db()), Hak::StatusUser::TanpaUser);
    const Hak::Hak h = Hak::Hak::muat(f.db(), QString());
    for (const QString& k : Schema::kolomHak()) QVERIFY2(h.boleh(k), qPrintable(k));
}

void TestHak::storedValueRule_data() {
    QTest::addColumn<QVariant>("nilai");
    QTest::addColumn<bool>("boleh");
    QTest::newRow("1") << QVariant("1") << true;
    QTest::newRow("0") << QVariant("0") << false;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("null") << QVariant() << false;
    QTest::newRow("yes") << QVariant("yes") << false;
}

// Only the exact text "1" grants a right; "0", empty, Null and "yes" all deny.
void TestHak::storedValueRule() {
    QFETCH(QVariant, nilai);
    QFETCH(bool, boleh);
    Fixture f;
    f.tambahUser("Budi", "rahasia", "1");
    // Only KelasA is overwritten, so Kelas keeps the value tambahUser stored, and the check below
    // needs it allowed.
    f.exec("UPDATE MasterUser SET KelasA = ?", {nilai});
    const Hak::Hak h = Hak::Hak::muat(f.db(), "Budi");
    QCOMPARE(h.boleh("KelasA"), boleh);
    QVERIFY(h.boleh("Kelas"));
    // A user that is not in the table gets nothing once users exist.
    QVERIFY(!Hak::Hak::muat(f.db(), "Orang Lain").boleh("Kelas"));
}

// Rights follow Kode, not Nama. After Ani's Nama becomes Citra, KodeLogin "Ani" still gets SiswaC
// from her "1", and "Budi", stored with "0", does not.
void TestHak::renamedUserKeepsOwnRights() {
    Fixture f;
    f.tambahUser("Ani", "a", "1");
    f.tambahUser("Budi", "b", "0");
    // Ani is renamed to "Budi's" old name's neighbour; her Kode stays "Ani".
    f.exec("UPDATE MasterUser SET Nama = 'Citra' WHERE Kode = 'Ani'");
    App::state().KodeLogin = "Ani";
    QVERIFY(Hak::boleh("SiswaC"));
    App::state().KodeLogin = "Budi";
    QVERIFY(!Hak::boleh("SiswaC"));
    // A session that opened without a login keeps every right after users were added.
    App::state().KodeLogin.clear();
    // Once users exist, an empty KodeLogin denies; only tanpaLogin set to true brings every right
    // back.
    QVERIFY(!Hak::boleh("SiswaC"));
    App::state().tanpaLogin = true;
    QVERIFY(Hak::boleh("SiswaC"));
}

// A MasterUser table without the expected columns still counts as having users, because it holds a
// row. Reading it fails closed: muat denies, daftarNama reports ok as false, and cekLogin sets
// gagalBaca instead of treating the login as a plain wrong password.
void TestHak::unreadableTableDenies() {
    Fixture f;
    f.exec("DROP TABLE MasterUser");
    f.exec("CREATE TABLE MasterUser (Lain TEXT)");
    f.exec("INSERT INTO MasterUser VALUES ('x')");
    QCOMPARE(Hak::statusUser(f.db()), Hak::StatusUser::AdaUser);
    QVERIFY(!Hak::Hak::muat(f.db(), "x").boleh("Kelas"));
    bool ok = true;
    Hak::daftarNama(f.db(), &ok);
    QVERIFY(!ok);
    QVERIFY(Hak::cekLogin(f.db(), "x", "").gagalBaca);
}

// The name matches without regard to case or surrounding blanks; the password must match case
// exactly. Apostrophes on both sides and an empty password must work.
void TestHak::login_data() {
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("berhasil");
    QTest::newRow("exact") << "Bu Sari" << "Kunci#1" << true;
    QTest::newRow("name in other case") << "bu sari" << "Kunci#1" << true;
    QTest::newRow("blanks around name") << "  Bu Sari " << "Kunci#1" << true;
    QTest::newRow("password case counts") << "Bu Sari" << "kunci#1" << false;
    QTest::newRow("unknown name") << "Pak Joko" << "Kunci#1" << false;
    QTest::newRow("apostrophe name") << "O'Neil" << "it's" << true;
    QTest::newRow("apostrophe wrong password") << "O'Neil" << "its" << false;
    QTest::newRow("empty password user") << "Kosong" << "" << true;
}

void TestHak::login() {
    QFETCH(QString, nama);
    QFETCH(QString, password);
    QFETCH(bool, berhasil);
    Fixture f;
    f.tambahUser("Bu Sari", "Kunci#1");
    f.tambahUser("O'Neil", "it's");
    f.tambahUser("Kosong", "");
    const Hak::HasilLogin h = Hak::cekLogin(f.db(), nama, password);
    QCOMPARE(h.berhasil, berhasil);
    QVERIFY(!h.gagalBaca);
    // On success, kode is the stored name: "Bu Sari" for every spelling of it, otherwise the typed
    // name, which in these rows equals the stored one.
    if (berhasil) QCOMPARE(h.kode, nama.trimmed().compare("bu sari", Qt::CaseInsensitive) == 0 ? QString("Bu Sari") : nama);
}

void TestHak::legacyPasswordUpgradedToHash_data() {
    // tersimpan is pasted into the SQL as written, so the enciphered row doubles each single
    // quote; x'' is SQL's empty blob literal.
    QTest::addColumn<QString>("tersimpan");  // the stored value, as SQL
    QTest::addColumn<QString>("password");
    QTest::newRow("enciphered") << "'" + Uji::Encrypt("Sandi Lama\"1").replace("'", "''") + "'" << "Sandi Lama\"1";
    // An empty password an older program left as an empty blob, which the driver would bind back
    // as a Null.
    QTest::newRow("empty blob") << "x''" << "";
}

void TestHak::legacyPasswordUpgradedToHash() {
    QFETCH(QString, tersimpan);
    QFETCH(QString, password);
    Fixture f;
    f.tambahUser("Lama", "x");
    f.exec("UPDATE MasterUser SET Password = " + tersimpan);
    // A failed login must leave the old form in place, as the check below confirms.
    QVERIFY(!Hak::cekLogin(f.db(), "Lama", "salah").berhasil);
    QVERIFY(!Sandi::adalahHash(f.scalar("SELECT Password FROM MasterUser").toString()));
    // The right password succeeds on the old form and rewrites Password as a hash. That hash no
    // longer deciphers to the password, and a further login must verify against it.
    QVERIFY(Hak::cekLogin(f.db(), "Lama", password).berhasil);
    const QString stored = f.scalar("SELECT Password FROM MasterUser").toString();
    QVERIFY(Sandi::adalahHash(stored));
    QVERIFY(Cipher::Decrypt(stored) != password);
    QVERIFY(Hak::cekLogin(f.db(), "Lama", password).berhasil);
}

// Printable ASCII runs from 32 to 126, which is 95 characters; leaving out ` and ~ gives the 93
// distinct three-character codes checked below.
void TestHak::cipherTable() {
    QStringList kode;
    for (const Cipher::Kode& k : Cipher::kTabel) kode << QString::fromLatin1(k.kode);
    QCOMPARE(kode.size(), 93);
    QCOMPARE(QSet<QString>(kode.begin(), kode.end()).size(), 93);
    for (const QString& k : kode) {
        QCOMPARE(k.size(), 3);
        QVERIFY(!k.contains('`') && !k.contains('~'));
    }
    // Every printable ASCII character but the grave accent and tilde has a code.
    for (char c = 32; c < 127; ++c) {
        const QString s(QChar::fromLatin1(c));
        if (c == '`' || c == '~')
            QCOMPARE(Uji::Encrypt(s), s);
        else
            QVERIFY2(kode.contains(Uji::Encrypt(s)), &c);
    }
}

void TestHak::cipherRoundTrip_data() {
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QString>("kembali");
    // A null QString in kembali means the text must not come back. The empty row uses QString(""),
    // which is not null, so it is compared exactly.
    QTest::newRow("empty") << "" << QString("");
    QTest::newRow("mixed") << "Ab9 \"!#z'\\" << "Ab9 \"!#z'\\";
    QTest::newRow("uncovered at end") << "abc~" << "abc~";
    // A character without a code in front shifts the groups: the text does not come back.
    QTest::newRow("uncovered shifts grouping") << "~ab" << QString();
}

void TestHak::cipherRoundTrip() {
    QFETCH(QString, teks);
    QFETCH(QString, kembali);
    const QString e = Uji::Encrypt(teks);
    // Each covered character becomes three: "Ab9 \"!#z'\\" has 10 characters and encodes to 30.
    // Text containing ~ is skipped, because ~ is kept as a single character.
    if (!teks.contains('~')) QCOMPARE(e.size(), teks.size() * 3);
    if (kembali.isNull())
        QVERIFY(Cipher::Decrypt(e) != teks);
    else
        QCOMPARE(Cipher::Decrypt(e), kembali);
    // "ab" is shorter than a three-character group and is returned unchanged.
    QCOMPARE(Cipher::Decrypt("ab"), QString("ab"));  // a short group stays as it is
}

// No GUI object is needed here, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestHak)
#include "tst_hak.moc"
