#pragma once
// A list window's export, run away from the window's thread so that a million rows never stop
// the window answering. The work writes its file on a thread of its own, from rows it was handed
// (a copy, never the list's own) or from the database through a connection of its own. Meanwhile
// the wait cursor shows and, once it lasts over a second, a progress indication over the window.
// When it is done the file is opened (or, when no program opens it, its place named) or the
// failure shown, on the window. The runner is the window's child: a window that closes cancels
// its export, which stops within moments, leaves no file and says nothing.
#include "lists/Daftar.h"
#include "lists/LaporanBaris.h"

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>

class QThread;
class QTimer;
class QWidget;
namespace App {
class KursorTunggu;
}

namespace Jendela {

class EksportLatar : public QObject {
    Q_OBJECT
public:
    // The work on a connection of the worker's own to the program's database file: writes the
    // file (its path, and on a failure why), counting the rows it writes in kendali.baris and
    // stopping (failing, nothing left) once kendali.batal turns true.
    using KerjaDb = std::function<bool(QSqlDatabase db, Lists::Kendali& kendali, QString* path, QString* galat)>;
    // Writes the rows handed to it (a report of the rows shown): the file's path and, on a
    // failure, why.
    using TulisBaris = std::function<bool(Lists::SumberBaris& baris, QString* path, QString* galat)>;

    explicit EksportLatar(QWidget* jendela);
    // Cancels a running export and waits the moment its thread takes to stop.
    ~EksportLatar() override;

    bool sibuk() const { return bool(aktif_); }

    // Starts kerja on a connection of its own to db's file; the result comes after this returns.
    // jumlahBaris: the rows it will write, for the progress bar (-1 when not known). awalanGagal
    // heads the message of a failure ("Eksport ke Excel gagal.\n"). False, with a short message
    // and nothing started, while the window's previous export still runs. A database that is
    // no file (in memory) has no second connection: it is read on this thread, through db.
    bool mulai(QSqlDatabase db, KerjaDb kerja, qint64 jumlahBaris, const QString& awalanGagal);
    // Writes the rows of tabel (the rows a list shows), taken as they are now: a refill or a
    // deletion started meanwhile changes nothing that is written.
    bool mulaiBaris(const Lists::TabelTeks& tabel, TulisBaris tulis, const QString& awalanGagal);

private:
    struct Tugas;
    // No export of the window runs; otherwise the user is told to wait.
    bool bebas();
    std::shared_ptr<Tugas> siapkan(qint64 jumlahBaris, const QString& awalanGagal);
    void jalankan(const std::shared_ptr<Tugas>& t, std::function<void()> kerja);
    void akhiriNanti(const std::shared_ptr<Tugas>& t);
    void akhiri(const std::shared_ptr<Tugas>& t);
    void tampilkanIndikator();
    void perbaruiIndikator();

    QWidget* jendela_;
    std::shared_ptr<Tugas> aktif_;
    QThread* benang_ = nullptr;
    std::unique_ptr<App::KursorTunggu> kursor_;
    QTimer* detak_;     // the progress, four times a second
    QTimer* sedetik_;   // the indication shows once the export has run a second
    QPointer<QWidget> indikator_;
    qint64 jumlahBaris_ = -1;
    QString awalanGagal_;
};

}  // namespace Jendela
