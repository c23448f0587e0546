/*
 * Builds the sandbox each test runs in. The constructor points ARKAVENA_HOME at a fresh temporary
 * folder, installs recording doubles for messages, the shell, printing and file picking, and
 * resets the program state; when asked, it also creates a new database there and opens it as the
 * shared connection. The destructor closes that connection and uninstalls every double. exec and
 * scalar run prepared SQL on the shared connection and stop the whole run on an error. tambahUser
 * builds one MasterUser insert that covers every rights column the schema lists.
 */
#include "testsupport/Fixture.h"

#include "app/ModulProgram.h"
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/Sandi.h"
#include "core/Schema.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// ARK_FIXTURES is a compile-time path, so fixture files are found wherever the test binary runs
// from.
QString fixturePath(const QString& relatif) { return QDir(QStringLiteral(ARK_FIXTURES)).filePath(relatif); }

Fixture::Fixture(bool withDb) {
    // This is set first, so anything built afterwards that reads the program folder sees the
    // temporary one.
    qputenv("ARKAVENA_HOME", dir.path().toLocal8Bit());
    pesan = std::make_shared<Pesan::Rekaman>();
    shell = std::make_shared<Shell::Rekaman>();
    Pesan::pasang(pesan);
    Shell::pasang(shell);
    cetak = std::make_shared<Cetak::Rekaman>();
    Cetak::pasang(cetak);
    // The real printer layer is reset as well, so no choice a previous test left behind carries
    // over.
    Cetak::printer().reset();
    pilihFile = std::make_shared<PilihFile::Rekaman>();
    PilihFile::pasang(pilihFile);
    Sandi::aturBiaya(Sandi::Biaya::Terendah);
    // The state is reset before aturVariabel and before LokasiDatabase is set below. Running the
    // reset later would wipe both.
    App::state() = App::State{};
    App::aturVariabel();
    // As the program does at start: a main window a test opens offers every module's button.
    Program::daftarModul();
    // This runs even when withDb is false, so a test without a database can never reach the file a
    // previous Fixture left open.
    Db::tutupKoneksi();
    if (withDb) {
        dbPath = dir.filePath(QStringLiteral("data.db"));
        QString err;
        // qFatal ends the whole process, not just the current test, because nothing that follows
        // can run without the database.
        if (!Db::buatDatabaseBaru(dbPath, &err)) qFatal("cannot create test database: %s", qPrintable(err));
        App::state().LokasiDatabase = dbPath;
        if (!Db::BukaKoneksi(&err)) qFatal("cannot open test database: %s", qPrintable(err));
    }
}

Fixture::~Fixture() {
    // The body runs before the members are destroyed. Closing here means the database file is no
    // longer in use when QTemporaryDir removes the folder.
    Db::tutupKoneksi();
    Pesan::pasang(nullptr);
    Shell::pasang(nullptr);
    Cetak::pasang(nullptr);
    PilihFile::pasang(nullptr);
    qunsetenv("ARKAVENA_HOME");
}

QString Fixture::path(const QString& rel) const { return QDir(dir.path()).filePath(rel); }

QSqlDatabase Fixture::db() const { return Db::koneksi(); }

void Fixture::exec(const QString& sql, const QVariantList& args) const {
    QSqlQuery q(db());
    q.prepare(sql);
    for (const QVariant& a : args) q.addBindValue(a);
    // Bound values are added by position, one per "?" in order. Any failure ends the run and
    // reports the SQL text.
    if (!q.exec()) qFatal("SQL failed: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

QVariant Fixture::scalar(const QString& sql, const QVariantList& args) const {
    QSqlQuery q(db());
    q.prepare(sql);
    for (const QVariant& a : args) q.addBindValue(a);
    if (!q.exec()) qFatal("SQL failed: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    // Only the first column of the first row is returned. A query that yields no rows gives an
    // invalid QVariant.
    return q.next() ? q.value(0) : QVariant();
}

void Fixture::tambahUser(const QString& nama, const QString& password, const QString& hak,
                         const QString& kode) const {
    QStringList cols{QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Password")};
    // Kode falls back to the trimmed name: " admin " gives Kode "admin" while Nama keeps the
    // spaces. The password is stored only as its hash.
    QVariantList vals{kode.isEmpty() ? nama.trimmed() : kode, nama, Sandi::hash(password)};
    for (const QString& k : Schema::kolomHak()) {
        cols << k;
        vals << hak;
    }
    QStringList marks;
    // There is one placeholder per column: the three fixed columns plus one for each rights
    // column, so a schema with 5 rights columns gives 8 marks.
    for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
    exec(QStringLiteral("INSERT INTO MasterUser (%1) VALUES (%2)").arg(cols.join(','), marks.join(',')), vals);
}
