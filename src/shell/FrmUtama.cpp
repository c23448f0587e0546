#include "shell/FrmUtama.h"

#include "core/AppState.h"
#include "core/Hak.h"
#include "core/HeaderLaporan.h"
#include "core/Koneksi.h"
#include "core/Regional.h"
#include "core/TungguDb.h"
#include "platform/Ribbon.h"
#include "platform/Shell.h"
#include "shell/FrmMuka.h"
#include "shell/frmLogin.h"
#include "ui/BacaUlang.h"
#include "ui/Modul.h"

#include <QCloseEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {
FrmUtama* gUtama = nullptr;
}

FrmUtama::FrmUtama(QWidget* parent) : QMainWindow(parent) {
    gUtama = this;
    setObjectName(QStringLiteral("FrmUtama"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("-"));
    auto* pusat = new QWidget(this);
    auto* lay = new QVBoxLayout(pusat);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    ribbon_ = new Ribbon(pusat);
    mdi_ = new QMdiArea(pusat);
    mdi_->setObjectName(QStringLiteral("mdi"));
    lay->addWidget(ribbon_);
    lay->addWidget(mdi_, 1);
    setCentralWidget(pusat);
    connect(ribbon_, &Ribbon::ButtonClick, this, [this](const QString& id, const QString&) { bukaAnak(id); });
    // Module windows open their own children (an import window), own their dialogs and take
    // their background through this window.
    Jendela::pasangInduk(this);
}

FrmUtama::~FrmUtama() {
    if (gUtama != this) return;
    gUtama = nullptr;
    Jendela::pasangInduk(nullptr);
}

FrmUtama* FrmUtama::instance() { return gUtama; }

void FrmUtama::muat() {
    Db::BukaKoneksi();
    SetEnglish();
    ribbon_->setTema(App::state().TemaRibbon);
    mdi_->setBackground(QBrush(ribbon_->LoadBackground()));
    ribbon_->setButtonCenter(false);
    ribbon_->AddTab(QStringLiteral("1"), QStringLiteral("MENU"));
    ribbon_->AddTab(QStringLiteral("2"), QStringLiteral(" > "));
    for (const Modul::Grup& g : Modul::grup()) ribbon_->AddCat(g.id, g.tab, g.judul);
    ribbon_->Refresh();
    Hak::Hak hak;
    {
        // What the window reads as it loads (the header lines, the rights, the front page's title)
        // waits once for a file another copy holds, not once a read.
        const Db::TungguBaca tunggu(Db::koneksi());
        hak = bacaMuatan();
        if (auto* login = frmLogin::instance()) login->hide();
        // The front page's title step sets JudulWindow and this window's caption.
        memuat_ = true;
        fokusMuka();
        memuat_ = false;
        if (!tunggu.ditolak()) return;
    }
    // Refused: rights that could not be read grant nothing, so the ribbon stands without buttons;
    // the header lines and the title are not the stored ones. The user is told once the window
    // stands, and the header and rights are read again on their own (the front page reads its
    // title again itself).
    auto* ulang = new Jendela::BacaUlang(this, [this](QString* sebab) {
        const Hak::Hak h = bacaMuatan();
        *sebab = h.galat();
        return !h.gagalBaca();
    });
    ulang->ditolak(hak.gagalBaca()
                       ? Hak::teksTakTerbaca(QStringLiteral("tombol menu belum dapat ditampilkan; tombol itu muncul "
                                                            "sendiri begitu database dapat dibaca"))
                       : QStringLiteral("Pengaturan program tidak dapat dibaca dari database, jadi judul dan header "
                                        "laporan belum dapat ditampilkan; keduanya muncul sendiri begitu database "
                                        "dapat dibaca."));
}

Hak::Hak FrmUtama::bacaMuatan() {
    BacaHeader();
    // One query serves every right; the lookup is by the Kode the login remembered.
    const Hak::Hak hak = Hak::hakSaatIni();
    pasangTombol(hak);
    return hak;
}

void FrmUtama::pasangTombol(const Hak::Hak& hak) {
    for (const Modul::Tombol& t : Modul::tombol()) {
        if (!hak.boleh(t.hak)) continue;
        ribbon_->AddButton(t.id, t.grup, t.judul, t.gambar);
    }
    ribbon_->Refresh();
}

QMdiSubWindow* FrmUtama::pasangAnak(QWidget* w, const QString& id) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sw = mdi_->addSubWindow(w, Qt::SubWindow | Qt::FramelessWindowHint);
    sw->setAttribute(Qt::WA_DeleteOnClose);
    sw->setProperty("idRibbon", id);
    sw->setWindowTitle(w->windowTitle());
    // A child that closes itself takes its frame with it.
    connect(w, &QObject::destroyed, sw, &QMdiSubWindow::close);
    sw->showMaximized();
    mdi_->setActiveSubWindow(sw);
    return sw;
}

QWidget* FrmUtama::anak(const QString& id) const {
    for (QMdiSubWindow* sw : mdi_->subWindowList())
        if (sw->property("idRibbon").toString() == id) return sw->widget();
    return nullptr;
}

void FrmUtama::bukaAnak(const QString& id) {
    // Only what the ribbon offers this user opens: the rights were read when it was built.
    const Modul::Pembuat buat = Modul::cari(id);
    if (!buat || !ribbon_->tombol(id)) return;
    bukaJendela(id, buat);
}

QWidget* FrmUtama::bukaJendela(const QString& id, const std::function<QWidget*()>& buat) {
    for (QMdiSubWindow* sw : mdi_->subWindowList()) {
        if (sw->property("idRibbon").toString() == id) {
            sw->showMaximized();
            mdi_->setActiveSubWindow(sw);
            return sw->widget();
        }
    }
    QWidget* w = buat();
    if (w) pasangAnak(w, id);
    return w;
}

void FrmUtama::fokusMuka() {
    if (muka_) {
        muka_->showMaximized();
        mdi_->setActiveSubWindow(muka_);
        return;
    }
    auto* muka = new FrmMuka;
    muka_ = pasangAnak(muka, QStringLiteral("FrmMuka"));
}

QBrush FrmUtama::latar() const { return QBrush(ribbon_->LoadBackground()); }

QColor FrmUtama::warnaLatar() const { return ribbon_->BackColor(); }

void FrmUtama::tutupAnak(QWidget* w) {
    fokusMuka();
    w->close();
}

void FrmUtama::saatAktif(QWidget* anak, std::function<void()> f) {
    connect(mdi_, &QMdiArea::subWindowActivated, anak, [anak, f = std::move(f)](QMdiSubWindow* sw) {
        if (sw && sw->widget() == anak) f();
    });
}

QStringList FrmUtama::programTutup() {
    QStringList out;
    QFile f(App::diFolderProgram(QStringLiteral("ProgramTutup.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    for (const QByteArray& baris : f.readAll().split('\n')) {
        const QString nama = QString::fromUtf8(baris).trimmed();
        if (!nama.isEmpty()) out << nama;
    }
    return out;
}

void FrmUtama::jalankanProgram(int jumlah) {
    const QStringList daftar = programTutup();
    for (int i = 0; i < daftar.size() && i < jumlah; ++i) Shell::layer().jalankan(daftar[i]);
}

void FrmUtama::closeEvent(QCloseEvent* e) {
    mdi_->closeAllSubWindows();
    jalankanProgram(7);
    e->accept();
}

void FrmUtama::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (auto* login = frmLogin::instance(); login && !login->isVisible()) login->close();
    }
}
