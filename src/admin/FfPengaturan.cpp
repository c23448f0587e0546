#include "admin/FfPengaturan.h"

#include "admin/AaUserInput.h"
#include "admin/HakPengaturan.h"
#include "admin/FfDbHapus.h"
#include "admin/FfPengaturanHeader.h"
#include "admin/Users.h"
#include "core/AppState.h"
#include "core/HapusData.h"
#include "core/Koneksi.h"
#include "core/Schema.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/PanelBingkai.h"
#include "platform/TombolWarna.h"
#include "shell/FrmLokasiDatabase.h"
#include "ui/Aksi.h"
#include "ui/BacaUlang.h"
#include "ui/Induk.h"
#include "ui/KursorTunggu.h"
#include "ui/Modul.h"
#include "ui/Ukuran.h"

#include <QFrame>
#include <QLabel>
#include <QResizeEvent>

using Jendela::huruf;
using Jendela::tw;

namespace {

PanelBingkai* panel(QWidget* induk, const char* nama, const char* judul, int kiri, int atas, int lebar, int tinggi) {
    auto* p = new PanelBingkai(induk);
    p->setObjectName(QLatin1String(nama));
    p->setGeometry(tw(kiri), tw(atas), tw(lebar), tw(tinggi));
    const QColor w1 = App::warna1();
    p->setWarna(w1, w1, w1);
    auto* l = new QLabel(QLatin1String(judul), p);
    l->setObjectName(QLatin1String(nama) + QStringLiteral("Judul"));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->move(tw(120), tw(90));
    return p;
}

TombolWarna* tombol(QWidget* induk, const char* nama, const char* teks, int kiri, int atas, int lebar, int tinggi) {
    auto* b = new TombolWarna(QLatin1String(teks), induk);
    b->setObjectName(QLatin1String(nama));
    b->setGeometry(tw(kiri), tw(atas), tw(lebar), qMax(tw(tinggi), 20));
    return b;
}

}  // namespace

FfPengaturan::FfPengaturan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FfPengaturan"));
    setWindowTitle(QStringLiteral("PENGATURAN"));

    QLabel* TxtJudul = buatJudul();
    buatFrameHeader();
    buatFrameUser();
    buatFrameLokasi();
    buatFrameHapus();
    CmdKeluar = tombol(this, "CmdKeluar", "Tutup", 0, 0, 1095, 375);
    connect(CmdKeluar, &QPushButton::clicked, this, &FfPengaturan::tutup);

    // Loading.
    JudulKolom();
    TxtJudul->setText(QStringLiteral("PENGATURAN"));
    TxtJudul->adjustSize();
    tataJudul(TxtJudul);
    if (Jendela::induk()) {
        const QColor latar = Jendela::pasangLatar(this);
        QPalette p = palette();
        p.setColor(QPalette::Base, latar);
        setPalette(p);
    }
    LihatHeader();
    usersUlang_ = new Jendela::BacaUlang(this, [this](QString* galat) { return IsiLV1(galat); });
    if (!IsiLV1())
        // Never an empty list as if no user were stored: the user is told, and the list fills
        // once the file can be read.
        usersUlang_->ditolak(QStringLiteral("Data pengguna tidak dapat dibaca, jadi daftar pengguna belum dapat "
                                            "ditampilkan; daftar itu terisi sendiri begitu database dapat "
                                            "dibaca."));
    TxtLD->setText(App::state().LokasiDatabase);
    CmdKeluar->setWarnaAtas(App::warna1());
}

// The title between its two red rules; its text comes with the loading.
QLabel* FfPengaturan::buatJudul() {
    auto* TxtJudul = new QLabel(this);
    TxtJudul->setObjectName(QStringLiteral("TxtJudul"));
    TxtJudul->setFont(huruf("Arial Black", 14.25, true));
    TxtJudul->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); background: transparent;"));
    for (const char* nama : {"GarisJudulAtas", "GarisJudulBawah"}) {
        auto* garis = new QFrame(this);
        garis->setObjectName(QLatin1String(nama));
        garis->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0);"));
        garis->setGeometry(tw(120), tw(240), tw(3000 - 120), 1);
    }
    return TxtJudul;
}

// The title under the upper rule and the lower rule under the title, at their design places
// where the title's font leaves room; the panels below them.
void FfPengaturan::tataJudul(QLabel* TxtJudul) {
    auto* atas = findChild<QFrame*>(QStringLiteral("GarisJudulAtas"));
    auto* bawah = findChild<QFrame*>(QStringLiteral("GarisJudulBawah"));
    TxtJudul->move(tw(120), Jendela::diBawah({atas}, tw(240), 0));
    bawah->move(bawah->x(), Jendela::diBawah({TxtJudul}, tw(600), 0));
    // Each panel holds what it shows, the two of a row alike high; the lower two stand under the
    // upper two.
    QList<PanelBingkai*> panel;
    for (const char* nama : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
        auto* p = findChild<PanelBingkai*>(QLatin1String(nama));
        p->resize(Jendela::ukuranMuat(p, p->size(), tw(60)));
        panel << p;
    }
    for (int i : {0, 2}) {
        const int tinggi = qMax(panel[i]->height(), panel[i + 1]->height());
        for (PanelBingkai* p : {panel[i], panel[i + 1]}) p->resize(p->width(), tinggi);
    }
    for (int i = 0; i < 4; ++i) {
        const QList<const QWidget*> diAtas =
            i < 2 ? QList<const QWidget*>{bawah} : QList<const QWidget*>{panel[0], panel[1]};
        panel[i]->move(panel[i]->x(), Jendela::diBawah(diAtas, panel[i]->y(), tw(105)));
    }
}

// The three header lines as they stand, and "Ubah".
void FfPengaturan::buatFrameHeader() {
    auto* Frame1 = panel(this, "Frame1", "Pengaturan Header", 120, 960, 4815, 2535);
    QLabel** header[] = {&TxtHeader01, &TxtHeader02, &TxtHeader03};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(Frame1);
        l->setObjectName(QStringLiteral("TxtHeader0%1").arg(i + 1));
        l->setFont(huruf("Arial Narrow", 12, i == 0));
        l->setTextFormat(Qt::PlainText);  // stored text, shown as typed
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192); background: transparent;"));
        // One line each, one under the other, as high as the font's line.
        l->setGeometry(tw(240), Jendela::diBawah({i > 0 ? *header[i - 1] : nullptr}, tw(720 + 360 * i), 0), tw(4335),
                       qMax(tw(360), l->fontMetrics().height()));
        *header[i] = l;
    }
    auto* CmdHeaderUbah = tombol(Frame1, "CmdHeaderUbah", "Ubah", 2160, 2040, 1095, 375);
    CmdHeaderUbah->move(CmdHeaderUbah->x(), Jendela::diBawah({TxtHeader03}, CmdHeaderUbah->y(), tw(120)));
    Jendela::padaAksi(CmdHeaderUbah, &QPushButton::clicked, this, &FfPengaturan::ubahHeader);
}

// The users list with its buttons; a double click changes the user clicked.
void FfPengaturan::buatFrameUser() {
    auto* Frame2 = panel(this, "Frame2", "Hak Akses Pengguna", 5040, 960, 4815, 2535);
    LV1 = new DaftarBergaris(Frame2);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(tw(120), tw(480), tw(4575), tw(1575));
    // Wide enough for their captions in any font.
    auto* CmdUserTambah = tombol(Frame2, "CmdUserTambah", "Tambah", 120, 2160, 1020, 315);
    auto* CmdUserUbah = tombol(Frame2, "CmdUserUbah", "Ubah", 1200, 2160, 1020, 315);
    auto* CmdUserHapus = tombol(Frame2, "CmdUserHapus", "Hapus", 2280, 2160, 1020, 315);
    Jendela::padaAksi(CmdUserTambah, &QPushButton::clicked, this, &FfPengaturan::tambahUser);
    Jendela::padaAksi(CmdUserUbah, &QPushButton::clicked, this, &FfPengaturan::ubahUser);
    connect(LV1, &DaftarBergaris::barisDiklikDua, this, [this](int r) {
        const Jendela::Aksi aksi;
        LV1->pilih(r);
        ubahUser();
    });
    Jendela::padaAksi(CmdUserHapus, &QPushButton::clicked, this, &FfPengaturan::hapusUser);
}

// "Lokasi Database" and the path in use below it.
void FfPengaturan::buatFrameLokasi() {
    auto* Frame3 = panel(this, "Frame3", "Lokasi Database", 120, 3600, 4815, 2415);
    auto* CmdLD = tombol(Frame3, "CmdLD", "Lokasi Database", 360, 600, 4095, 375);
    TxtLD = new QLabel(Frame3);
    TxtLD->setObjectName(QStringLiteral("TxtLD"));
    TxtLD->setWordWrap(true);
    TxtLD->setTextFormat(Qt::PlainText);
    TxtLD->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TxtLD->setStyleSheet(QStringLiteral("background: rgb(255, 255, 192); padding: 2px;"));
    TxtLD->setGeometry(tw(360), tw(1200), tw(4095), tw(975));
    Jendela::padaAksi(CmdLD, &QPushButton::clicked, this, &FfPengaturan::lokasiDatabase);
}

// Emptying tables and repairing them.
void FfPengaturan::buatFrameHapus() {
    auto* Frame4 = panel(this, "Frame4", "Hapus Data", 5040, 3600, 4815, 2415);
    auto* CmdHapusData = tombol(Frame4, "CmdHapusData", "Hapus Data", 1320, 600, 2055, 375);
    auto* CmdRepairTable = tombol(Frame4, "CmdRepairTable", "Repair Table", 1320, 2040, 2055, 255);
    Jendela::padaAksi(CmdHapusData, &QPushButton::clicked, this, &FfPengaturan::hapusData);
    Jendela::padaAksi(CmdRepairTable, &QPushButton::clicked, this, &FfPengaturan::repairTable);
}

void FfPengaturan::LihatHeader() {
    const App::State& s = App::state();
    TxtHeader01->setText(s.Header01);
    TxtHeader02->setText(s.Header02);
    TxtHeader03->setText(s.Header03);
}

void FfPengaturan::JudulKolom() {
    LV1->setKolom({QStringLiteral("NO"), QStringLiteral("Kode"), QStringLiteral("Nama")}, {0, tw(1500), tw(2500)});
    LV1->setColumnHidden(0, true);
}

bool FfPengaturan::IsiLV1(QString* galat) {
    bool ok = false;
    const QList<Users::Ringkas> users = Users::daftar(Db::koneksi(), &ok, galat);
    // A refused read (the file held) keeps the users shown: an empty list would say there are
    // none.
    if (!ok) return false;
    QList<QStringList> baris;
    int i = 0;
    for (const Users::Ringkas& u : users) baris.append({QString::number(++i), u.kode, u.nama});
    LV1->setBaris(std::move(baris));
    return true;
}

void FfPengaturan::ubahHeader() {
    if (!HakPengaturan::periksa(this)) return;
    auto* d = new FfPengaturanHeader(Jendela::pemilikDialog(this));
    d->setWindowModality(Qt::WindowModal);
    connect(d, &FfPengaturanHeader::tersimpan, this, &FfPengaturan::LihatHeader);
    d->show();
}

void FfPengaturan::tambahUser() {
    if (!HakPengaturan::periksa(this)) return;
    auto* d = new AaUserInput(Jendela::pemilikDialog(this));
    d->setWindowModality(Qt::WindowModal);
    d->modeBaru();
    connect(d, &AaUserInput::tersimpan, this, &FfPengaturan::setelahUserTersimpan);
    d->show();
}

void FfPengaturan::ubahUser() {
    const int r = LV1->barisAktif();
    if (r < 0) return;  // no user chosen
    if (!HakPengaturan::periksa(this)) return;
    // The editor's table check and the user's read wait for a held file once together.
    auto* d = new AaUserInput(Jendela::pemilikDialog(this));
    if (QString galat; !d->IsiUser(LV1->teks(r, 1), &galat)) {
        delete d;
        if (!galat.isEmpty()) {
            // Not read is not gone: the user stays in the list.
            Jendela::Aksi::tolak(this, QStringLiteral("Data pengguna \"%1\" tidak dapat dibaca.").arg(LV1->teks(r, 2)),
                                 galat);
            return;
        }
        Pesan::peringatan(this, QStringLiteral("Data pengguna \"%1\" tidak ditemukan; mungkin sudah dihapus.")
                                    .arg(LV1->teks(r, 1)));
        usersUlang_->sekarang();
        return;
    }
    d->setWindowModality(Qt::WindowModal);
    connect(d, &AaUserInput::tersimpan, this, &FfPengaturan::setelahUserTersimpan);
    d->show();
}

void FfPengaturan::setelahUserTersimpan() {
    usersUlang_->setelahSimpan(QStringLiteral("Data pengguna sudah tersimpan, tetapi daftar pengguna belum dapat "
                                              "dibaca ulang; daftar itu terisi sendiri begitu database dapat dibaca."));
}

void FfPengaturan::hapusUser() {
    const int r = LV1->barisAktif();
    if (r < 0) return;
    // The user picked, by code and name from here on: while the rights and the users are read and
    // the questions stand, the list may be read again on its own and its rows move.
    const QString kode = LV1->teks(r, 1);
    const QString nama = LV1->teks(r, 2);
    if (!HakPengaturan::periksa(this)) return;
    QString galat;
    const Users::AkibatHapus akibat = Users::akibatHapus(Db::koneksi(), kode, &galat);
    if (akibat == Users::AkibatHapus::TidakTerbaca) {
        Jendela::Aksi::tolak(this, QStringLiteral("Data pengguna tidak dapat dibaca; pengguna \"%1\" tidak dihapus.").arg(nama),
                             galat);
        return;
    }
    if (akibat != Users::AkibatHapus::Biasa &&
        Pesan::tampil(this, Users::teksPeringatanHapus(akibat, nama), QStringLiteral("Hapus"),
                      Pesan::Ikon::Peringatan, Pesan::Tombol::YesNo, Pesan::Jawaban::No) != Pesan::Jawaban::Yes)
        return;
    const StatusHapus h = HapusData(this, QStringLiteral("MasterUser"), kode, 2).status;
    if (h != StatusHapus::Terhapus && h != StatusHapus::TidakAda) return;
    // Gone from the file, gone from the list, also when the list cannot be read back now.
    LV1->hapusBaris(LV1->cariBaris(1, kode, r));
    if (h == StatusHapus::Terhapus)
        usersUlang_->setelahSimpan(QStringLiteral("Pengguna \"%1\" sudah dihapus, tetapi daftar pengguna belum dapat "
                                                  "dibaca ulang; daftar itu terisi sendiri begitu database dapat dibaca.")
                                       .arg(nama));
    else
        usersUlang_->sekarang();
}

void FfPengaturan::lokasiDatabase() {
    if (!HakPengaturan::periksa(this)) return;
    // The location window closes the main window (and with it this one) as it loads, so it
    // cannot be owned by it.
    auto* w = new FrmLokasiDatabase;
    w->muat();
    w->show();
}

void FfPengaturan::hapusData() {
    if (!HakPengaturan::periksa(this)) return;
    auto* w = new FfDbHapus(Jendela::pemilikDialog(this));
    w->show();
}

void FfPengaturan::repairTable() {
    if (!HakPengaturan::periksa(this)) return;
    bool ok;
    QString galat;
    {
        // One action: a held file is waited for once, and every table after it is refused at once.
        Jendela::KursorTunggu tunggu;
        const QSqlDatabase db = Db::koneksi();
        ok = Schema::RepairTable(db, &galat);
        ok = Schema::BuatKolum(db, &galat) && ok;
    }
    if (!ok)
        Jendela::Aksi::tolak(
            this, QStringLiteral("Sebagian tabel tidak dapat diperbaiki. Periksa lokasi database, lalu coba lagi."),
            galat);
}

void FfPengaturan::tutup() { Jendela::tutupAnak(this); }

void FfPengaturan::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // "Tutup" keeps to the bottom right corner.
    if (CmdKeluar) CmdKeluar->move(width() - tw(1600), height() - tw(1000));
}

void daftarModulAdmin() {
    Modul::daftarGrup({QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("PENGATURAN")});
    Modul::daftar({QStringLiteral("pengaturan"), QStringLiteral("PENGATURAN"), QStringLiteral("5"), 20,
                   QStringLiteral("Pengaturan"), [] { return new FfPengaturan; }});
}
