#pragma once
// Work on the database away from the window's thread, so a list of a million rows, a filter
// box's values or a bill generation never stops the window answering. Each run opens its own
// connection to the same database file on its own thread (waiting for a locked file as long as
// the program's connection does) and closes it after. A database that is not a file (in
// memory) is worked on the calling thread, its end still reported later.
#include "lists/Daftar.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <functional>
#include <memory>

class QTimer;

namespace Lists {

// Runs kerja with a connection of its own on a thread of its own; then, back on penerima's
// thread, selesai, only if penerima still exists. The run is never cut off: a window closed
// meanwhile lets it end whole and drops its result. Runs still going when the program ends are
// waited for.
// tungguMs, when not -1, is how long the worker's connection waits for a held file in place of
// the program's busy time (0: a single try).
void jalankanLatar(QSqlDatabase db, std::function<void(QSqlDatabase)> kerja, QObject* penerima,
                   std::function<void()> selesai, int tungguMs = -1);

// A list's fill or search. A newer run cancels the older one, whose rows are then dropped.
//
// A read refused because another copy holds the file ends with selesai(false) once (the window
// tells the user and keeps the rows it shows); the same read is then tried again on its own every
// kSelangUlangMs, single tries that never hold anything for a busy time and say nothing while the
// hold refuses them, until one goes through (selesai(true)) or a newer read replaces it. A try
// refused for any other cause (the file moved away, damaged) ends the tries with selesai(false)
// for that cause, for the window to tell; the next read asked for (a "Refresh") tries again.
class PengisiDaftar : public QObject {
    Q_OBJECT
public:
    explicit PengisiDaftar(QObject* parent = nullptr);
    // Cancels a running read; its thread stops within a thousand rows and ends on its own.
    ~PengisiDaftar() override;

    // Starts reading; selesai() follows once the rows are in, never before this returns.
    void mulai(QSqlDatabase db, const Deskripsi& d, const Permintaan& p);
    // Cancels the running read: no selesai() for it.
    void batal();
    bool sibuk() const { return bool(aktif_); }
    // A refused read waits to be tried again on its own.
    bool akanDiulang() const;
    // Whether the last read that finished was a try on its own: its refusal belongs to no action
    // of the user's (the one that asked for the read has told its own refusal), and is told.
    bool hasilUlang() const { return hasilUlang_; }
    // What the last read was asked for (a refill, or its tries again, read the same).
    const Permintaan& permintaan() const { return permintaan_; }
    // After a row was deleted: whether the list must be read again. A read still running may have
    // read the row before the deletion and would bring it back; a row no longer shown (a refill
    // moved it out of sight) leaves the list unsure, unless a refused read's next try, which comes
    // after the deletion, will read it anyway.
    bool perluDibacaSetelahHapus(bool barisTampil) const { return sibuk() || (!barisTampil && !akanDiulang()); }
    // How long between two tries of a refused read.
    static constexpr int kSelangUlangMs = 2000;
    // The rows the running read has so far.
    qint64 barisTerbaca() const;

    // The result of the last read that finished; takes it out (the table is moved, not copied).
    Hasil ambil();

signals:
    void selesai(bool ok);
    // Every quarter second while a read runs: the rows read so far.
    void kemajuan(qint64 baris);

private:
    struct Tugas;
    void baca(bool sekali);
    void akhiri(const std::shared_ptr<Tugas>& t);

    std::shared_ptr<Tugas> aktif_;
    QTimer* detak_;
    QTimer* ulang_;  // the next try of a read another copy's hold refused
    QSqlDatabase db_;  // what the last read was asked for, for its tries again
    Deskripsi deskripsi_;
    Permintaan permintaan_;
    Hasil hasil_;
    bool hasilUlang_ = false;
};

// A filter box's items ("SEMUA" and its column's distinct values), read away from the
// window's thread. A newer read for the same box replaces the older one.
class PengisiFilter : public QObject {
    Q_OBJECT
public:
    explicit PengisiFilter(QObject* parent = nullptr);
    void mulai(QSqlDatabase db, const Deskripsi& d, int kotak);
    bool sibuk() const { return !aktif_.isEmpty(); }
    bool sibuk(int kotak) const { return aktif_.contains(kotak); }

signals:
    // The items of the box read; only for the newest read of that box.
    void selesai(int kotak, const QStringList& item);
    // In place of selesai when the values could not be read (the file held): the database's cause.
    void ditolak(int kotak, const QString& galat);

private:
    struct Nilai {
        QStringList item;
        QString galat;
    };
    QHash<int, std::shared_ptr<Nilai>> aktif_;  // per box, its newest running read
};

}  // namespace Lists
