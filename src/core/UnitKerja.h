#pragma once
// A unit of work on one connection: writes that belong together are stored all or nothing.
//
// The outermost unit on a connection begins (BEGIN IMMEDIATE) and commits; a unit made while
// another is open on the same connection joins it. Any failure inside — a unit marked failed,
// an inner unit left without commit(), a COMMIT refused — fails the whole unit: the outermost
// then rolls back and galat() of every unit reports the first cause. So a write helper simply
// makes its own unit; called alone it is its own transaction, called inside a save it becomes
// a part of that save.
//
// On the program's shared connection the outermost unit first makes sure the connection is on
// the file now at the configured path (Db::pulihkanKoneksi), so a file deleted and put back, or
// replaced by a backup, is written again rather than refused for good. It does so before it
// stands as the connection's open unit, so what the opening's schema upkeep writes goes in units
// of its own, not into this one.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>

class QSqlQuery;

namespace Db {

class UnitKerja {
public:
    explicit UnitKerja(QSqlDatabase db);
    ~UnitKerja();
    UnitKerja(const UnitKerja&) = delete;
    UnitKerja& operator=(const UnitKerja&) = delete;

    // True while the unit stands: begun (or joined) and nothing has failed.
    bool aktif() const;
    // True for the unit that began the transaction.
    bool luar() const { return luar_; }
    QSqlDatabase db() const { return db_; }

    // Marks the whole unit failed with this cause (the first cause is kept). Returns false,
    // so a helper can write `return unit.gagal("...")`.
    bool gagal(const QString& sebab);
    // Inner unit: true while the whole unit stands (nothing is written yet). Outermost unit:
    // COMMIT, checked; false (and everything rolled back) after any failure.
    bool commit();
    // The first cause of failure; empty while none.
    QString galat() const;

    // Runs a prepared query; a failure marks the unit failed with the query's error text
    // after `konteks` (when given) and returns false. Also false when the unit has failed.
    bool jalankan(QSqlQuery& q, const QString& konteks = QString());
    // Prepares sql on the unit's connection, binds the values in order and runs it as above.
    // A statement the database cannot prepare (a missing table or column) fails the unit with
    // the database's own reason, not with the count of values it was given afterwards.
    bool jalankan(QSqlQuery& q, const QString& sql, const QVariantList& nilai, const QString& konteks = QString());

    // A statement that adds or changes one row must change exactly that row: run as above,
    // then a count of changed rows other than one (a trigger that skipped the write, a row that
    // is not there, a key that stands in two rows) fails the unit with `konteks` and what
    // happened. Every writer of one row goes through these, so none can report a row it did
    // not write. `tidakAda`, when given, is the whole cause when no row changed (an update
    // whose row is gone, in the words of its module).
    bool jalankanSatu(QSqlQuery& q, const QString& konteks = QString());
    bool jalankanSatu(QSqlQuery& q, const QString& sql, const QVariantList& nilai, const QString& konteks = QString(),
                      const QString& tidakAda = QString());

    // After a failed statement: true when the transaction still stands (the statement was
    // refused on its own, like a duplicate key). Some failures (disk full, I/O) end the whole
    // transaction inside SQLite; the unit is then marked failed. A BEGIN succeeds only outside
    // a transaction, which tells the two apart.
    bool masihAktif();

    // True when a unit is open on the connection.
    static bool terbuka(const QSqlDatabase& db);

    struct Bersama;

private:
    QSqlDatabase db_;
    std::shared_ptr<Bersama> b_;
    bool luar_ = false;
    bool selesai_ = false;
};

// Runs a write in a unit of its own: tulis(unit) writes and returns whether it could, and the
// unit commits. True when both went through; otherwise false, everything rolled back and the
// first cause in *galat (empty when tulis stopped without naming one).
template <typename Tulis>
bool dalamUnit(QSqlDatabase db, Tulis&& tulis, QString* galat) {
    UnitKerja unit(std::move(db));
    if (tulis(unit) && unit.commit()) return true;
    if (galat) *galat = unit.galat();
    return false;
}

// The same for a save that reports in a Db::Hasil (ok, pesan: the first cause on failure,
// kolom: the column to blame, cleared on success) with baris (what was stored; emptied on
// failure); simpan(unit, &baris, &kolom) writes and returns whether it could.
template <typename Hasil, typename Simpan>
Hasil dalamUnit(QSqlDatabase db, Simpan&& simpan) {
    Hasil h;
    h.ok = dalamUnit(std::move(db), [&](UnitKerja& unit) { return simpan(unit, &h.baris, &h.kolom); }, &h.pesan);
    if (h.ok)
        h.kolom.clear();
    else
        h.baris = {};
    return h;
}

// A read outside any unit: prepares sql on q's connection, binds the values in order and runs
// it. False when it could not; the cause stays in q.lastError().
bool jalankanBaca(QSqlQuery& q, const QString& sql, const QVariantList& nilai);

}  // namespace Db
