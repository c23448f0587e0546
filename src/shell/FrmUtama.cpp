#include "shell/FrmUtama.h"

#include "core/AppState.h"
#include "core/Fungsi.h"
#include "core/Hak.h"
#include "core/HeaderLaporan.h"
#include "core/Koneksi.h"
#include "core/Regional.h"
#include "platform/Ribbon.h"
#include "platform/Shell.h"
#include "shell/FrmMuka.h"
#include "shell/JendelaSementara.h"
#include "shell/Modul.h"
#include "shell/frmLogin.h"
#include "ui/BukaAnak.h"

#include <QCloseEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {
FrmUtama* gUtama = nullptr;
}

const QList<FrmUtama::TombolRibbon>& FrmUtama::daftarTombol() {
    static const QList<TombolRibbon> t = {
        {"Kelas", "1", "Kelas", 43, "Kelas", "AaKelas"},
        {"Siswa", "1", "Siswa", 27, "Siswa", "AaSiswa"},
        {"Akun", "1", "Akun", 38, "Akun", "AeAkun"},
        {"AkunTagihan", "1", "AkunTagihan", 13, "AkunTagihan", "AfAkunTagihan"},
        {"TambahSaldo", "2", "TambahSaldo", 31, "TambahSaldo", "BeTambahSaldo"},
        {"TarikSaldo", "2", "TarikSaldo", 32, "TarikSaldo", "BfTarikSaldo"},
        {"Tagihan", "3", "Tagihan", 14, "Tagihan", "BgTagihan"},
        {"Pembayaran", "3", "Pembayaran", 44, "Pembayaran", "BhPembayaran"},
        {"Jurnal", "4", "Jurnal", 45, "Jurnal", "BlJurnal"},
        {"CashFlow", "4", "CashFlow", 46, "CashFlow", "BmCashFlow"},
        {"pengaturan", "5", "PENGATURAN", 20, "Pengaturan", "FfPengaturan"},
    };
    return t;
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
    Modul::daftarSemua();
    // Module windows open their own children (an import window) through this window.
    Jendela::pasangPembukaAnak([this](const QString& nama, const Jendela::Pembuat& buat) {
        return bukaJendela(nama, buat);
    });
}

FrmUtama::~FrmUtama() {
    if (gUtama != this) return;
    gUtama = nullptr;
    Jendela::pasangPembukaAnak({});
}

FrmUtama* FrmUtama::instance() { return gUtama; }

void FrmUtama::muat() {
    BacaHeader();
    Db::BukaKoneksi();
    SetEnglish();
    ribbon_->setTema(App::state().TemaRibbon);
    mdi_->setBackground(QBrush(ribbon_->LoadBackground()));
    ribbon_->setButtonCenter(false);
    bangunRibbon();
    if (auto* login = frmLogin::instance()) login->hide();
    // The front page's title step sets JudulWindow and this window's caption.
    fokusMuka();
}

void FrmUtama::bangunRibbon() {
    ribbon_->AddTab(QStringLiteral("1"), QStringLiteral("MENU"));
    ribbon_->AddTab(QStringLiteral("2"), QStringLiteral(" > "));
    ribbon_->AddCat(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("MASTER"));
    ribbon_->AddCat(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("TABUNGAN"));
    ribbon_->AddCat(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("PEMBAYARAN"));
    ribbon_->AddCat(QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("LAPORAN"));
    ribbon_->AddCat(QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("PENGATURAN"));
    // One query serves every right; the lookup is by the Kode the login remembered.
    const Hak::Hak hak = Hak::hakSaatIni();
    for (const TombolRibbon& t : daftarTombol()) {
        if (!hak.boleh(QLatin1String(t.hak))) continue;
        ribbon_->AddButton(QLatin1String(t.id), QLatin1String(t.grup), QLatin1String(t.judul), t.gambar);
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
    const TombolRibbon* cocok = nullptr;
    for (const TombolRibbon& t : daftarTombol())
        if (id == QLatin1String(t.id)) cocok = &t;
    // Only what the ribbon offers this user opens: the rights were read when it was built.
    if (!cocok || !ribbon_->tombol(id)) return;
    bukaJendela(id, [cocok, id]() -> QWidget* {
        if (Modul::Pembuat buat = Modul::cari(id))
            if (QWidget* w = buat()) return w;
        return new JendelaSementara(QLatin1String(cocok->jendela), QLatin1String(cocok->judul),
                                    QLatin1String(cocok->hak));
    });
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
    pasangAnak(w, id);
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

QColor FrmUtama::pasangLatar(QWidget* w) {
    QColor warna(142, 176, 218);
    QPalette p = w->palette();
    if (FrmUtama* u = instance()) {
        warna = u->ribbon()->BackColor();
        p.setBrush(QPalette::Window, QBrush(u->ribbon()->LoadBackground()));
    } else {
        p.setColor(QPalette::Window, warna);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
    return warna;
}

QWidget* FrmUtama::pemilikDialog(QWidget* w) {
    if (FrmUtama* u = instance()) return u;
    return w ? w->window() : nullptr;
}

void FrmUtama::tutupAnak(QWidget* w) {
    if (FrmUtama* u = instance()) u->fokusMuka();
    w->close();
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
