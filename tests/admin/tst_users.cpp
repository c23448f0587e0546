/*
 * Checks the user administration functions in Users against a fresh Fixture database in every
 * test. Users are saved through Users::simpanBaru and Users::simpanUbah, then read back three
 * ways: raw from MasterUser with baris, through Users::muat, and through the login and rights
 * lookups in Hak. Data rows cover each rights column, name collisions under case and outer blanks,
 * empty names, and the warning chosen before a user is deleted. Password tests require a hash to
 * be stored, never the plain text or the form Uji::Encrypt produces.
 */
#include "admin/Users.h"
#include "core/Cipher.h"
#include "core/Hak.h"
#include "core/Sandi.h"
#include "core/Schema.h"
#include "testsupport/Fixture.h"
#include "testsupport/KoneksiLain.h"
#include "testsupport/SandiLama.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <optional>

class TestUsers : public QObject {
    Q_OBJECT
private slots:
    void rightsRoundTrip_data();
    void rightsRoundTrip();
    void duplicateNames_data();
    void duplicateNames();
    void emptyName_data();
    void emptyName();
    void renameKeepsKodeAndRights();
    void passwordIsHashedOnly();
    void emptyPasswordBoxKeepsStoredPassword();
    void changeOfVanishedUser();
    void listInTableOrder();
    void deletionWarnings_data();
    void deletionWarnings();

private:
    // Builds a rights map over every column of Schema::kolomHak() where only kolom takes nilai and
    // every other column takes the opposite. For example, hanya("KelasA", true) sets KelasA true
    // and all the rest false, so a save that swapped or dropped a column shows up as a wrong value
    // in either direction.
    static Users::PetaHak hanya(const QString& kolom, bool nilai) {
        Users::PetaHak h;
        for (const QString& k : Schema::kolomHak()) h.insert(k, k == kolom ? nilai : !nilai);
        return h;
    }
    // Returns the MasterUser row with that Kode as field name to text, for every column. An empty
    // hash means either no such row or a failed query.
    static QHash<QString, QString> baris(const Fixture& f, const QString& kode) {
        QSqlQuery q(f.db());
        q.prepare("SELECT * FROM MasterUser WHERE Kode = ?");
        q.addBindValue(kode);
        QHash<QString, QString> out;
        if (q.exec() && q.next())
            for (int i = 0; i < q.record().count(); ++i) out.insert(q.record().fieldName(i), q.value(i).toString());
        return out;
    }
};

void TestUsers::rightsRoundTrip_data() {
    QTest::addColumn<QString>("kolom");
    // One row per rights column, named after that column, so a failure names the box it concerns.
    for (const QString& k : Schema::kolomHak()) QTest::newRow(qPrintable(k)) << k;
}

// Each box reaches its own column and comes back into its own box, in both directions.
void TestUsers::rightsRoundTrip() {
    QFETCH(QString, kolom);
    Fixture f;
    QVERIFY(Users::simpanBaru(f.db(), "Ani", "pw", hanya(kolom, true)).ok());
    auto row = baris(f, "Ani");
    QCOMPARE(row.size(), 44);
    for (const QString& k : Schema::kolomHak()) QCOMPARE(row.value(k), k == kolom ? QString("1") : QString("0"));
    Users::DataUser u;
    QVERIFY(Users::muat(f.db(), "Ani", &u));
    QCOMPARE(u.hak, hanya(kolom, true));
    QCOMPARE(Hak::Hak::muat(f.db(), "Ani").boleh(kolom), true);

    // An empty password leaves the stored one alone. The rights map is now the inverse, so every
    // column has to move the other way and be read back that way.
    QVERIFY(Users::simpanUbah(f.db(), "Ani", "Ani", QString(), hanya(kolom, false)).ok());
    row = baris(f, "Ani");
    for (const QString& k : Schema::kolomHak()) QCOMPARE(row.value(k), k == kolom ? QString("0") : QString("1"));
    QVERIFY(Users::muat(f.db(), "Ani", &u));
    QCOMPARE(u.hak, hanya(kolom, false));
    QCOMPARE(Hak::Hak::muat(f.db(), "Ani").boleh(kolom), false);
}

void TestUsers::duplicateNames_data() {
    QTest::addColumn<QString>("nama");
    QTest::addColumn<bool>("bolehUbah");  // renaming Citra (Kode "Andi") to it
    QTest::addColumn<bool>("bolehBaru");  // a new user of that name
    QTest::newRow("same") << "Budi" << false << false;
    QTest::newRow("case") << "bUDI" << false << false;
    QTest::newRow("blanks") << "  Budi  " << false << false;
    QTest::newRow("case and blanks") << " BUDI" << false << false;
    // Citra may rename itself to its own name in another case and with blanks around it, but a new
    // user may not take that name.
    QTest::newRow("own name, other case") << " CITRA " << true << false;
    // A new user named like the Kode "Andi" is refused even though no user is named Andi any more;
    // the user that owns the Kode may still take it.
    QTest::newRow("Kode of a renamed user") << "andi" << true << false;
    // Only the outer blanks are ignored when names are compared, so an inner blank makes a
    // different name.
    QTest::newRow("inner blank differs") << "Bu di" << true << true;
    QTest::newRow("free") << "Budi2" << true << true;
}

void TestUsers::duplicateNames() {
    QFETCH(QString, nama);
    QFETCH(bool, bolehUbah);
    QFETCH(bool, bolehBaru);
    Fixture f;
    QVERIFY(Users::simpanBaru(f.db(), "Budi", "a", {}).ok());
    QVERIFY(Users::simpanBaru(f.db(), "Andi", "b", {}).ok());
    QVERIFY(Users::simpanUbah(f.db(), "Andi", "Citra", QString(), {}).ok());  // keeps Kode "Andi"

    const Users::Hasil ubah = Users::simpanUbah(f.db(), "Andi", nama, QString(), {});
    QCOMPARE(ubah.ok(), bolehUbah);
    // A refused rename must leave the stored name as it was.
    if (!bolehUbah) {
        QCOMPARE(ubah.jenis, Users::Hasil::NamaGanda);
        QCOMPARE(f.scalar("SELECT Nama FROM MasterUser WHERE Kode = 'Andi'").toString(), QString("Citra"));
    }
    // Puts the name back to Citra, because an allowed rename in this row would otherwise change
    // which names are taken for the new-user check.
    QVERIFY(Users::simpanUbah(f.db(), "Andi", "Citra", QString(), {}).ok());

    const Users::Hasil baru = Users::simpanBaru(f.db(), nama, "x", {});
    QCOMPARE(baru.ok(), bolehBaru);
    // Budi and Citra are always stored; a third row exists only when the new name was allowed.
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), bolehBaru ? 3 : 2);
    if (!bolehBaru) {
        QCOMPARE(baru.jenis, Users::Hasil::NamaGanda);
        QVERIFY(baru.pesan.contains("sudah dipakai"));
    }
}

void TestUsers::emptyName_data() {
    QTest::addColumn<QString>("nama");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
}

void TestUsers::emptyName() {
    QFETCH(QString, nama);
    Fixture f;
    QCOMPARE(Users::simpanBaru(f.db(), nama, "x", {}).jenis, Users::Hasil::NamaKosong);
    // A refused new user leaves the table empty.
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), 0);
    QVERIFY(Users::simpanBaru(f.db(), "Ani", "x", {}).ok());
    const Users::Hasil h = Users::simpanUbah(f.db(), "Ani", nama, QString(), {});
    QCOMPARE(h.jenis, Users::Hasil::NamaKosong);
    QCOMPARE(h.pesan, QString("Isikan Nama"));
    // The refused rename leaves the stored name unchanged.
    QCOMPARE(f.scalar("SELECT Nama FROM MasterUser").toString(), QString("Ani"));
}

void TestUsers::renameKeepsKodeAndRights() {
    Fixture f;
    const Users::PetaHak hakA = hanya("KelasA", true);
    const Users::PetaHak hakB = hanya("KelasA", false);
    QVERIFY(Users::simpanBaru(f.db(), " Ani ", "a", hakA).ok());
    QVERIFY(Users::simpanBaru(f.db(), "Bayu", "b", hakB).ok());
    // The name keeps its blanks, but the Kode it receives is trimmed.
    QCOMPARE(f.scalar("SELECT Kode FROM MasterUser WHERE Nama = ' Ani '").toString(), QString("Ani"));
    const auto bayuSebelum = baris(f, "Bayu");
    const QString sandiA = baris(f, "Ani").value("Password");

    QVERIFY(Users::simpanUbah(f.db(), "Ani", "Zed", QString(), hakA).ok());
    auto ani = baris(f, "Ani");
    QCOMPARE(ani.value("Kode"), QString("Ani"));
    QCOMPARE(ani.value("Nama"), QString("Zed"));
    // The hash is unchanged by a rename with an empty password.
    QCOMPARE(ani.value("Password"), sandiA);
    // Every field of the other user is untouched.
    QCOMPARE(baris(f, "Bayu"), bayuSebelum);
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), 2);

    // The login now takes the new name and gives the unchanged Kode, so the rights follow.
    const Hak::HasilLogin login = Hak::cekLogin(f.db(), "zed", "a");
    QVERIFY(login.berhasil);
    QCOMPARE(login.kode, QString("Ani"));
    const Hak::Hak h = Hak::Hak::muat(f.db(), login.kode);
    for (const QString& k : Schema::kolomHak()) QCOMPARE(h.boleh(k), hakA.value(k));
}

void TestUsers::passwordIsHashedOnly() {
    Fixture f;
    QVERIFY(Users::simpanBaru(f.db(), "Ani", "rahasia", {}).ok());
    QVERIFY(Users::simpanBaru(f.db(), "Kosong", "", {}).ok());
    // The same checks run for a real password and for an empty one, since an empty password must
    // also be stored as a hash.
    for (const auto& [nama, sandi] : {std::pair<QString, QString>{"Ani", "rahasia"}, {"Kosong", ""}}) {
        const QString tersimpan = baris(f, nama).value("Password");
        QVERIFY(Sandi::adalahHash(tersimpan));
        QVERIFY(!tersimpan.contains("rahasia"));
        // The stored value must not be the old enciphered form, and deciphering it must not give
        // the password back.
        QVERIFY(tersimpan != Uji::Encrypt(sandi));
        QVERIFY(Cipher::Decrypt(tersimpan) != sandi);
        QVERIFY(Hak::cekLogin(f.db(), nama, sandi).berhasil);
        QVERIFY(!Hak::cekLogin(f.db(), nama, sandi + "x").berhasil);
    }
    // Changing the password stores a new hash of the new one.
    QVERIFY(Users::simpanUbah(f.db(), "Ani", "Ani", "baru", {}).ok());
    const QString tersimpan = baris(f, "Ani").value("Password");
    QVERIFY(Sandi::adalahHash(tersimpan) && !tersimpan.contains("baru") && Cipher::Decrypt(tersimpan) != "baru");
    QVERIFY(Hak::cekLogin(f.db(), "Ani", "baru").berhasil);
    QVERIFY(!Hak::cekLogin(f.db(), "Ani", "rahasia").berhasil);
}

void TestUsers::emptyPasswordBoxKeepsStoredPassword() {
    Fixture f;
    QVERIFY(Users::simpanBaru(f.db(), "Ani", "rahasia", {}).ok());
    const QString hash = baris(f, "Ani").value("Password");
    // The name and the rights change while the password box is empty; the hash must stay byte for
    // byte.
    QVERIFY(Users::simpanUbah(f.db(), "Ani", "Ani Baru", "", hanya("Kelas", true)).ok());
    QCOMPARE(baris(f, "Ani").value("Password"), hash);
    QVERIFY(Hak::cekLogin(f.db(), "Ani Baru", "rahasia").berhasil);

    // An old enciphered password becomes a hash of the same password on the next change.
    f.tambahUser("Lama", "x");
    // Writes the old enciphered form straight into the row, bypassing Users, to stand for a
    // password stored that way earlier.
    f.exec("UPDATE MasterUser SET Password = ? WHERE Kode = 'Lama'", {Uji::Encrypt("kuno")});
    QVERIFY(Users::simpanUbah(f.db(), "Lama", "Lama", "", {}).ok());
    const QString baru = baris(f, "Lama").value("Password");
    QVERIFY(Sandi::adalahHash(baru));
    QVERIFY(Cipher::Decrypt(baru) != "kuno");
    // The login still accepts the same password once its stored form has turned into a hash.
    QVERIFY(Hak::cekLogin(f.db(), "Lama", "kuno").berhasil);
}

void TestUsers::changeOfVanishedUser() {
    Fixture f;
    QVERIFY(Users::simpanBaru(f.db(), "Ani", "a", {}).ok());
    // No user with the Kode "Hilang" exists: the change is refused, no row is created, and muat
    // finds nothing.
    const Users::Hasil h = Users::simpanUbah(f.db(), "Hilang", "Hilang", "x", {});
    QCOMPARE(h.jenis, Users::Hasil::TidakDitemukan);
    QVERIFY(!h.pesan.isEmpty());
    QCOMPARE(f.scalar("SELECT count(*) FROM MasterUser").toInt(), 1);
    Users::DataUser u;
    QVERIFY(!Users::muat(f.db(), "Hilang", &u));
}

void TestUsers::listInTableOrder() {
    Fixture f;
    // Zaki is added first and comes first even though Ani sorts before it, so daftar keeps the
    // table's order rather than sorting by name.
    f.tambahUser("Zaki", "a", "1", " Zaki ");
    QVERIFY(Users::simpanBaru(f.db(), "Ani", "a", {}).ok());
    bool ok = false;
    const auto l = Users::daftar(f.db(), &ok);
    QVERIFY(ok);
    QCOMPARE(l.size(), 2);
    QCOMPARE(l[0].kode, QString("Zaki"));
    QCOMPARE(l[1].nama, QString("Ani"));
    // With the table gone, daftar returns an empty list and sets ok to false rather than reporting
    // an empty table.
    f.exec("DROP TABLE MasterUser");
    QVERIFY(Users::daftar(f.db(), &ok).isEmpty());
    QVERIFY(!ok);
    // BuatTabelMasterUser recreates the table with exactly the columns the schema lists, in that
    // order.
    QVERIFY(Users::BuatTabelMasterUser(f.db()));
    QCOMPARE(Schema::kolomAda(f.db(), "MasterUser"), Schema::tabelMasterUser().namaKolom());
}

void TestUsers::deletionWarnings_data() {
    QTest::addColumn<QStringList>("pengaturan");  // the Pengaturan value of each user U0, U1, ...
    QTest::addColumn<int>("dihapus");
    QTest::addColumn<int>("akibat");
    QTest::addColumn<bool>("dikunci");  // another copy holds the file past the busy time
    using A = Users::AkibatHapus;
    // Deleting the only user gives TanpaLogin whatever its Pengaturan value is.
    QTest::newRow("only user") << QStringList{"1"} << 0 << int(A::TanpaLogin) << false;
    QTest::newRow("only user without right") << QStringList{"0"} << 0 << int(A::TanpaLogin) << false;
    // When the deleted user is the last one holding "1", TanpaPengaturan is chosen; another
    // holder, or deleting a non-holder, gives Biasa.
    QTest::newRow("last holder") << QStringList{"1", "0"} << 0 << int(A::TanpaPengaturan) << false;
    QTest::newRow("another holder") << QStringList{"1", "1"} << 0 << int(A::Biasa) << false;
    QTest::newRow("not a holder") << QStringList{"1", "0"} << 1 << int(A::Biasa) << false;
    // A Pengaturan value that is not "1" counts as no right, so the deleted user is still the last
    // holder.
    QTest::newRow("unreadable value denies") << QStringList{"1", "ya"} << 0 << int(A::TanpaPengaturan) << false;
    // A read refused is no "nothing special": the last user would go without its warning.
    QTest::newRow("file held") << QStringList{"1"} << 0 << int(A::TidakTerbaca) << true;
}

void TestUsers::deletionWarnings() {
    QFETCH(QStringList, pengaturan);
    QFETCH(int, dihapus);
    QFETCH(int, akibat);
    QFETCH(bool, dikunci);
    Fixture f;
    for (int i = 0; i < pengaturan.size(); ++i) {
        // Each user is added with "0", then its Pengaturan is overwritten with the row's value,
        // which need not be a number.
        f.tambahUser(QString("U%1").arg(i), "x", "0");
        f.exec("UPDATE MasterUser SET Pengaturan = ? WHERE Kode = ?", {pengaturan[i], QString("U%1").arg(i)});
    }
    std::optional<KoneksiLain> lain;
    if (dikunci) {
        // The program's connection waits only 20 ms, and a second connection holds an exclusive
        // transaction, so the read in akibatHapus fails and galat receives SQLite's locked
        // message.
        f.exec("PRAGMA busy_timeout = 20");
        lain.emplace(f.dbPath);
        lain->exec("BEGIN EXCLUSIVE");
    }
    QString galat;
    const auto a = Users::akibatHapus(f.db(), QString("U%1").arg(dihapus), &galat);
    QCOMPARE(int(a), akibat);
    // Only Biasa and TidakTerbaca produce no warning text; every other outcome must warn.
    QCOMPARE(Users::teksPeringatanHapus(a, "U").isEmpty(),
             a == Users::AkibatHapus::Biasa || a == Users::AkibatHapus::TidakTerbaca);
    QCOMPARE(galat, dikunci ? QString("database is locked") : QString());
}

QTEST_GUILESS_MAIN(TestUsers)
#include "tst_users.moc"
