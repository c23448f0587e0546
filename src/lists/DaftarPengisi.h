#pragma once
// Runs a list's fill or search away from the window's thread, so a list of a million rows
// never stops the window answering. Each run opens its own connection to the same database
// file on its own thread and closes it after; a newer run cancels the older one, whose rows
// are then dropped. A database that is not a file (in memory) is read on the calling thread.
#include "lists/Daftar.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <memory>

class QThread;
class QTimer;

namespace Lists {

class PengisiDaftar : public QObject {
    Q_OBJECT
public:
    explicit PengisiDaftar(QObject* parent = nullptr);
    // Cancels a running read and waits for its thread (a thousand rows at most).
    ~PengisiDaftar() override;

    // Starts reading; selesai() follows once the rows are in, never before this returns.
    void mulai(QSqlDatabase db, const Deskripsi& d, const Permintaan& p);
    // Cancels the running read: no selesai() for it.
    void batal();
    bool sibuk() const { return bool(aktif_); }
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
    void akhiri(const std::shared_ptr<Tugas>& t);

    std::shared_ptr<Tugas> aktif_;
    QList<QThread*> benang_;
    QTimer* detak_;
    Hasil hasil_;
};

}  // namespace Lists
