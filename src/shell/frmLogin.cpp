/*
 * Shows the login window and, once a user is accepted, opens the main window. muat() sets colours,
 * checks regional settings, opens the connection and then fills the name list. With no users at
 * all, it opens the main window and closes itself. A login stores the user's name and Kode in the
 * program state, opens or shows the main window, and then closes. The main window finds this
 * window through instance(), hides it while loading and closes it once it is hidden and the main
 * window becomes active.
 */
#include "shell/frmLogin.h"

#include "core/AppState.h"
#include "core/Hak.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/Regional.h"
#include "core/TungguDb.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/TombolWarna.h"
#include "shell/FrmUtama.h"
#include "ui/Ukuran.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QGuiApplication>

namespace {
// Set by the constructor and cleared only by the destructor of that same window, so instance()
// gives nullptr once the window is destroyed.
frmLogin* gLogin = nullptr;
using Jendela::tw;

// A child widget filled with one solid colour. autoFillBackground is needed, or the Window colour
// in the palette would not be painted.
QWidget* panel(QWidget* induk, const QColor& warna) {
    auto* w = new QWidget(induk);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, warna);
    w->setPalette(p);
    return w;
}

// The user table could not be read: the reason, and the repair only where it can help.
QString pesanUserTakTerbaca(const QString& galat) {
    QString t = QStringLiteral("Data user tidak bisa dibaca dari database.");
    if (Db::jenisGalat(galat) == Db::JenisGalat::Lain)
        t += QStringLiteral(" Periksa file database atau jalankan \"Repair Table\".");
    return t + QStringLiteral("\n\n") + Db::pesanGalat(galat);
}
}  // namespace

// A frameless top-level window that deletes itself when closed, which clears gLogin through the
// destructor.
frmLogin::frmLogin(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    gLogin = this;
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login User"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 128, 0));  // the orange band around the panels
    setPalette(p);

    auto* luar = new QGridLayout(this);
    luar->setContentsMargins(tw(120), tw(120), tw(120), tw(120));
    QWidget* dalam = panel(this, App::warna1());
    dalam->setObjectName(QStringLiteral("Frames1"));
    luar->addWidget(dalam, 0, 0);

    auto* g = new QGridLayout(dalam);
    g->setContentsMargins(16, 12, 16, 12);
    g->setHorizontalSpacing(12);
    QFont fl(QStringLiteral("Sans Serif"));
    fl.setPointSizeF(9.75);
    fl.setBold(true);
    auto* Label2 = new QLabel(QStringLiteral("User Name"), dalam);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(fl);
    auto* Label3 = new QLabel(QStringLiteral("Password"), dalam);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(fl);

    TxtNama = new QComboBox(dalam);
    TxtNama->setObjectName(QStringLiteral("TxtNama"));
    TxtNama->setEditable(true);
    // Names typed by the user are never added to the list; the list holds only the names read by
    // TampilkanUserName.
    TxtNama->setInsertPolicy(QComboBox::NoInsert);
    TxtNama->lineEdit()->setMaxLength(250);
    QFont fn(QStringLiteral("Sans Serif"));
    fn.setPointSize(12);
    fn.setBold(true);
    TxtNama->setFont(fn);

    TxtPassword = new QLineEdit(dalam);
    TxtPassword->setObjectName(QStringLiteral("TxtPassword"));
    TxtPassword->setEchoMode(QLineEdit::Password);
    TxtPassword->setMaxLength(250);
    QFont fp(QStringLiteral("Sans Serif"));
    fp.setPointSizeF(13.5);
    TxtPassword->setFont(fp);
    // The filter turns Return and Enter in the password box into a login attempt (see
    // eventFilter).
    TxtPassword->installEventFilter(this);

    QFont fb(QStringLiteral("Arial"));
    fb.setPointSize(12);
    CmdLogin = new TombolWarna(QStringLiteral("Login"), dalam);
    CmdLogin->setObjectName(QStringLiteral("CmdLogin"));
    CmdLogin->setFont(fb);
    CmdBatal = new TombolWarna(QStringLiteral("Keluar"), dalam);
    CmdBatal->setObjectName(QStringLiteral("CmdBatal"));
    CmdBatal->setFont(fb);

    g->addWidget(Label2, 0, 0);
    g->addWidget(TxtNama, 0, 1, 1, 2);
    g->addWidget(Label3, 1, 0);
    g->addWidget(TxtPassword, 1, 1, 1, 2);
    g->addWidget(CmdLogin, 2, 1);
    g->addWidget(CmdBatal, 2, 2);

    connect(CmdLogin, &QPushButton::clicked, this, &frmLogin::CekNamaDanPassword);
    connect(CmdBatal, &QPushButton::clicked, this, &frmLogin::keluar);
    // Picking a name from the list moves straight to the password.
    connect(TxtNama, QOverload<int>::of(&QComboBox::activated), this, [this] { TxtPassword->setFocus(); });

    // The design's size, or more where the fonts make the boxes and captions need it.
    setFixedSize(QSize(tw(6870), tw(2790)).expandedTo(minimumSizeHint()));
    // Centred on the available area of the primary screen; with no screen the window keeps its
    // position.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

frmLogin::~frmLogin() {
    if (gLogin == this) gLogin = nullptr;
}

frmLogin* frmLogin::instance() { return gLogin; }

// Returns TampilkanUserName's result, so false means the main window has already been opened
// without a login.
bool frmLogin::muat() {
    const QColor w1 = App::warna1();
    CmdLogin->setWarnaAtas(w1);
    CmdBatal->setWarnaAtas(w1);
    CekRegionalSetting(this);
    Db::BukaKoneksi();
    return TampilkanUserName();
}

bool frmLogin::TampilkanUserName() {
    QSqlDatabase db = Db::koneksi();
    // Starts as GagalBaca and ok starts false, so a status that cannot be read, or a name list
    // that fails, both end in the error message below.
    Hak::StatusUser st = Hak::StatusUser::GagalBaca;
    QStringList nama;
    bool ok = false;
    QString galat;
    {
        // One wait for both reads: a file another copy holds is waited for once.
        const Db::TungguBaca tunggu(db);
        st = Hak::statusUser(db, &galat);
        if (st == Hak::StatusUser::AdaUser) nama = Hak::daftarNama(db, &ok, &galat);
    }
    // No users exist: the login is cleared and marked tanpaLogin, and the main window opens. The
    // close is queued, so muat() returns false to its caller before this window closes.
    if (st == Hak::StatusUser::TanpaUser) {
        App::State& s = App::state();
        s.UserLogin.clear();
        s.KodeLogin.clear();
        s.tanpaLogin = true;
        hide();
        bukaUtama();
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    if (!ok) {
        // Without a readable user table nobody can be checked: say so and stay here.
        Pesan::galat(this, pesanUserTakTerbaca(galat), QStringLiteral("Login User"));
        return true;
    }
    TxtNama->clear();
    TxtNama->addItems(nama);
    // Selects the last name read; for the names a, b and c, index 2 ("c") is shown.
    if (!nama.isEmpty()) TxtNama->setCurrentIndex(nama.size() - 1);
    return true;
}

void frmLogin::CekNamaDanPassword() {
    const QString nama = TxtNama->currentText();
    // A name of only blanks counts as empty; the check runs before any database read.
    if (nama.trimmed().isEmpty()) {
        Pesan::tampil(this, QStringLiteral("        Isikan Username Anda         "));
        return;
    }
    const Hak::HasilLogin h = Hak::cekLogin(Db::koneksi(), nama, TxtPassword->text());
    if (h.gagalBaca) {
        // Not a wrong password: the user could not be checked at all. What was typed stays.
        Pesan::galat(this, pesanUserTakTerbaca(h.galat), QStringLiteral("Login User"));
        TxtPassword->setFocus();
        return;
    }
    if (!h.berhasil) {
        Pesan::tampil(this, QStringLiteral("         Kombinasi Nama dan Password Salah        "));
        TxtPassword->setFocus();
        return;
    }
    // The Kode is what the main window's rights lookup uses later, so it must be set before
    // bukaUtama.
    App::State& s = App::state();
    s.UserLogin = h.nama;
    s.KodeLogin = h.kode;
    s.tanpaLogin = false;
    TxtPassword->clear();
    bukaUtama();
    // bukaUtama only shows a main window that already exists. Enabling it and focusing the front
    // page covers that case as well.
    if (FrmUtama* u = FrmUtama::instance()) {
        u->setEnabled(true);
        u->fokusMuka();
    }
    // Closing deletes this window (WA_DeleteOnClose), so instance() becomes nullptr afterwards.
    close();
}

void frmLogin::keluar() {
    // Only the first two names in ProgramTutup.txt are started here; closing the main window
    // starts up to seven.
    FrmUtama::jalankanProgram(2);
    Db::tutupKoneksi();
    Shell::layer().akhiri();
}

// Creates and loads the main window only when none exists. FrmUtama::muat hides this login window
// while it loads.
void frmLogin::bukaUtama() {
    FrmUtama* u = FrmUtama::instance();
    if (!u) {
        u = new FrmUtama;
        u->muat();
        // Without a window manager "maximised" means nothing; start at the screen's size.
        if (QScreen* s = QGuiApplication::primaryScreen()) u->setGeometry(s->availableGeometry());
    }
    u->showMaximized();
}

void frmLogin::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    TxtPassword->setFocus();
}

// Both the main Return key and the keypad Enter key start the check. Returning true consumes the
// key, so the password box never sees it.
bool frmLogin::eventFilter(QObject* o, QEvent* e) {
    if (o == TxtPassword && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            CekNamaDanPassword();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
