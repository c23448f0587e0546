#pragma once
// A temporary program folder with a fresh database, and the message, shell, printer and
// file-dialog doubles installed, so a test never touches the real folder or blocks on a dialog.
// Passwords are hashed at the lowest cost.
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "ui/PilihFile.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A file of tests/fixtures, by its path below that folder ("masterdata/impor.xls").
QString fixturePath(const QString& relatif);

class Fixture {
public:
    // Creates the folder and (when withDb) a new database opened as the shared connection.
    explicit Fixture(bool withDb = true);
    ~Fixture();

    QString folder() const { return dir.path(); }
    QString path(const QString& rel) const;
    QSqlDatabase db() const;
    // Runs SQL (with optional bound values); fails the test run on error via qFatal.
    void exec(const QString& sql, const QVariantList& args = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& args = {}) const;
    // Inserts a MasterUser row with every right set to `hak` ("1" or "0") and a hashed password.
    void tambahUser(const QString& nama, const QString& password, const QString& hak = QStringLiteral("1"),
                    const QString& kode = QString()) const;

    QTemporaryDir dir;
    QString dbPath;
    std::shared_ptr<Pesan::Rekaman> pesan;
    std::shared_ptr<Shell::Rekaman> shell;
    std::shared_ptr<Cetak::Rekaman> cetak;
    std::shared_ptr<PilihFile::Rekaman> pilihFile;  // answers a cancel until a test scripts a path
};
