/*
 * The dialog where the user picks the database file. muat closes the main and login windows and
 * fills the box from the stored path, and beritahuGagal warns over it when the start could not
 * open a file. cari fills the box from a file picker. ok checks the file's content, asks before
 * adopting another program's file, then points App::state().LokasiDatabase at the new path and
 * reopens the connection, putting the old path back when the open fails; on success it stores the
 * path and opens a fresh login window. batal closes the connection and ends the program.
 */
#include "shell/FrmLokasiDatabase.h"

#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "platform/Messages.h"
#include "platform/PanelBingkai.h"
#include "platform/Shell.h"
#include "platform/TombolWarna.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "ui/Dialog.h"
#include "ui/PilihFile.h"
#include "ui/Ukuran.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {
using Jendela::diBawah;
using Jendela::tinggiPas;
using Jendela::tw;
using Jendela::ukuranMuat;

// Two file-dialog filter entries separated by ";;": the database extensions first, then every
// file.
const char* kFilter = "File database (*.db *.sqlite *.sqlite3 *.db3);;Semua file (*)";
}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the system buttons.
FrmLokasiDatabase::FrmLokasiDatabase(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    Jendela::bingkaiDialog(this, QStringLiteral("FrmLokasiDatabase"), QStringLiteral("Select Database Location"));
    // The starting size; the panel is fitted to it, and ukuranMuat later grows it only where the
    // content needs more.
    setFixedSize(tw(11205), tw(3510));

    auto* Frames1 = new PanelBingkai(this);
    Frames1->setObjectName(QStringLiteral("Frames1"));
    // The panel covers the whole window and is fitted again at the end, once the final size is
    // known.
    Frames1->setGeometry(rect());
    const QColor w1 = App::warna1();
    Frames1->setWarna(w1, w1, w1);

    // Each row stands under the one above it, at its design place where the fonts allow it.
    auto* Label1 = new QLabel(QStringLiteral("Database location"), Frames1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(tw(120), tw(120));
    Label1->adjustSize();
    TxtLokasi = new QLineEdit(Frames1);
    TxtLokasi->setObjectName(QStringLiteral("TxtLokasi"));
    TxtLokasi->setGeometry(tw(120), diBawah({Label1}, tw(360), 0), tw(9855), tinggiPas(TxtLokasi, tw(360)));
    TxtLokasi->setStyleSheet(QStringLiteral("background: white;"));
    using Jendela::tombolDi;
    // Browse shares the box's top, and Ok takes Cancel's top, so both buttons follow when the
    // fonts push Cancel down.
    auto* CmdCari = tombolDi(QStringLiteral("CmdCari"), QStringLiteral("Browse"),
                             QRect(tw(10080), TxtLokasi->y(), tw(975), tw(345)), Frames1);
    auto* CmdKeluar = tombolDi(QStringLiteral("CmdKeluar"), QStringLiteral("Cancel"),
                               QRect(tw(7200), diBawah({TxtLokasi}, tw(960), tw(120)), tw(1215), tw(375)), Frames1);
    auto* CmdOK = tombolDi(QStringLiteral("CmdOK"), QStringLiteral("Ok"),
                           QRect(tw(8760), CmdKeluar->y(), tw(1215), tw(375)), Frames1);
    // Enter in the path box presses Ok.
    CmdOK->setDefault(true);

    // The two explanations, Indonesian above the rule and English below it, each as high as its
    // lines.
    auto penjelasan = [Frames1](const char* nama, const QString& teks, int atas) {
        auto* l = new QLabel(teks, Frames1);
        l->setObjectName(QLatin1String(nama));
        l->setWordWrap(true);
        // The width is set first, with no height, so heightForWidth can measure the wrapped text
        // at that width.
        l->setGeometry(tw(120), atas, tw(10695), 0);
        // The label is never shorter than the fixed minimum, and grows when its wrapped lines need
        // more.
        l->resize(l->width(), qMax(tw(615) + 10, l->heightForWidth(l->width())));
        return l;
    };
    QLabel* Label2 = penjelasan(
        "Label2",
        QStringLiteral("Software ini menyimpan datanya di dalam satu file database SQLite (*.db, *.sqlite). "
                       "Lokasi database bisa anda tentukan di dalam komputer ini sendiri atau di drive atau "
                       "folder di jaringan yang di sharing secara penuh (boleh baca dan modifikasi)."),
        diBawah({CmdOK}, tw(1920) - 20, tw(120)));
    auto* garis = new QFrame(Frames1);
    garis->setFrameShape(QFrame::HLine);
    // A rule two pixels high running from tw(120) to tw(10920).
    garis->setGeometry(tw(120), diBawah({Label2}, tw(2640), tw(60)), tw(10920) - tw(120), 2);
    penjelasan("Label3",
               QStringLiteral("This software keeps its data in one SQLite database file (*.db, *.sqlite). You can "
                              "specify the database location within the computer itself or on the drive or folder "
                              "on the network in sharing in full (may read and modify)."),
               diBawah({garis}, tw(2760) - 6, 0));
    // The design's size, or more where the fonts make the explanations need it.
    setFixedSize(ukuranMuat(Frames1, size(), tw(75)));
    // Fitted again because setFixedSize may have grown the window.
    Frames1->setGeometry(rect());

    connect(CmdCari, &QPushButton::clicked, this, &FrmLokasiDatabase::cari);
    connect(CmdOK, &QPushButton::clicked, this, &FrmLokasiDatabase::ok);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmLokasiDatabase::batal);
}

void FrmLokasiDatabase::muat() {
    // Both windows are closed first, so this dialog is the only one of the three left standing.
    if (FrmUtama* u = FrmUtama::instance()) u->close();
    if (frmLogin* l = frmLogin::instance()) l->close();
    Db::BacaLokasiDatabase();
    TxtLokasi->setText(App::state().LokasiDatabase);
}

void FrmLokasiDatabase::beritahuGagal(const QString& path, const QString& galat) {
    if (path.trimmed().isEmpty()) return;  // nothing was tried: the window asks for a location itself
    Pesan::peringatan(this,
                      Db::pesanTidakTerbuka(path, galat) +
                          QStringLiteral("\n\nPilih lokasi database yang benar, lalu klik Ok."),
                      QStringLiteral("Lokasi Database"));
    TxtLokasi->setFocus();
}

void FrmLokasiDatabase::cari() {
    const QString dipilih = PilihFile::buka(this, QStringLiteral("Lokasi File Database"), App::folderProgram(),
                                             QLatin1String(kFilter));
    // A cancel puts back what the dialog held before: empty until a file was chosen here.
    if (!dipilih.isEmpty()) terakhirDipilih_ = dipilih;
    TxtLokasi->setText(dipilih.isEmpty() ? terakhirDipilih_ : dipilih);
}

void FrmLokasiDatabase::ok() {
    if (TxtLokasi->text().isEmpty()) {
        Pesan::tampil(this, QStringLiteral("Please select the database location"));
        TxtLokasi->setFocus();
        return;
    }
    // Blanks around the typed path are dropped before it is checked, opened or stored.
    const QString path = TxtLokasi->text().trimmed();
    // A file another copy holds is the right file, not yet free: the user hears why, after one
    // wait, and may press "Ok" again; the program is not started anew for it.
    QString galat;
    // Used where the file turns out to be held, both before the open and during it. It reads galat
    // by reference, so it shows the reason written by whichever call came last.
    const auto dipegang = [&] {
        Pesan::peringatan(this,
                          QStringLiteral("Database tidak dapat dibuka:\n%1\n\n%2")
                              .arg(QDir::toNativeSeparators(path), Db::pesanGalat(galat, path)),
                          QStringLiteral("Lokasi Database"));
        TxtLokasi->setFocus();
    };
    // The content is checked before anything changes; the old connection and path are still in
    // place here.
    const Db::IsiDatabase isi = Db::periksaIsi(path, &galat);
    if (isi == Db::IsiDatabase::Dipegang) return dipegang();
    // Opening runs the schema upkeep, which adds this program's tables: another program's
    // database is changed only when the user says so.
    if (isi == Db::IsiDatabase::Asing &&
        !Pesan::tanyaYaTidak(this,
                             QStringLiteral("File ini berisi tabel program lain, bukan database program ini:\n%1\n\n"
                                            "Jadikan file ini database program ini? Tabel-tabel program ini akan "
                                            "ditambahkan ke dalamnya.")
                                 .arg(QDir::toNativeSeparators(path)),
                             QStringLiteral("Lokasi Database"))) {
        TxtLokasi->setFocus();
        return;
    }
    // bukaKoneksi is given no path, so the new one goes into the shared state first. lama keeps
    // the old one to put back if the open fails.
    App::State& s = App::state();
    const QString lama = s.LokasiDatabase;
    s.LokasiDatabase = path;
    // The old connection is closed before the new one opens. A failed open below puts back only
    // the path, not the connection.
    Db::tutupKoneksi();
    const Db::HasilBuka buka = Db::bukaKoneksi(Db::TungguBaca::Cara::Tunggu, &galat);
    if (buka == Db::HasilBuka::Dipegang) {
        s.LokasiDatabase = lama;
        return dipegang();
    }
    if (buka != Db::HasilBuka::Terbuka) {
        Db::KoneksiGagal(path, galat);
        // Only reached when the shell does not end the program (tests): nothing was stored.
        s.LokasiDatabase = lama;
        return;
    }
    // The path is written to database.ini only after it has opened, so the file never names a path
    // that just failed to open here. A failed write still keeps the new connection for this run.
    if (!Db::SimpanLokasiDatabase()) {
        Pesan::peringatan(this,
                          QStringLiteral("Lokasi database tidak bisa disimpan ke database.ini. Database ini "
                                         "dipakai sekarang, tetapi program akan memakai lokasi lama saat "
                                         "dibuka lagi."),
                          QStringLiteral("database.ini"));
    }
    // Any login window still standing is closed, so only the new one remains.
    if (frmLogin* l = frmLogin::instance()) l->close();
    auto* login = new frmLogin;
    if (login->muat()) login->show();
    close();
}

void FrmLokasiDatabase::batal() {
    // The connection is closed before the shell is asked to end the program.
    Db::tutupKoneksi();
    Shell::layer().akhiri();
}
