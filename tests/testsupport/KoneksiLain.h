#pragma once
// Another copy of the program on the same database file: a second connection that can hold
// the write lock or change rows behind the program's back, and seams for how the program's
// own connection waits for a lock.
#include <QSqlDatabase>
#include <QString>
#include <functional>

class KoneksiLain {
public:
    explicit KoneksiLain(const QString& path);
    ~KoneksiLain();
    KoneksiLain(const KoneksiLain&) = delete;
    KoneksiLain& operator=(const KoneksiLain&) = delete;

    // The connection, for the program's own logic to run on as that other copy.
    QSqlDatabase db() const;

    // BEGIN IMMEDIATE: holds the write lock until lepas() or the end of the object.
    void kunci();
    void lepas();
    // Runs SQL on this connection; fails the test run on error.
    void exec(const QString& sql);
    // What another copy of the program does to a write on tabel, by keadaan: "trigger" makes
    // the database refuse every DELETE on it with the text sebab; "kunci" holds the write lock
    // (and the program's connection waits only briefly); "hilang" runs sqlHapus first, so the
    // row is gone before the program acts; anything else does nothing.
    void ganggu(const QString& keadaan, const QString& tabel, const QString& sebab = QString(),
                const QString& sqlHapus = QString());

private:
    QString nama_;
};

namespace Uji {

// How long the program's connection waits for a locked file (tests keep it short).
void waktuTunggu(int ms);
// When the program's connection finds the file locked it runs f, then gives up at once
// instead of waiting.
void saatTerkunci(std::function<void()> f);

}  // namespace Uji
