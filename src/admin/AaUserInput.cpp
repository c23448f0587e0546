/*
 * The dialog for adding or changing one application user, with a name box, a password box, a
 * hidden Kode box and one tick box per right. The constructor opens the connection, calls
 * Users::BuatTabelMasterUser, builds the three columns and starts in new-user mode; IsiUser
 * switches to change mode and fills the boxes from the stored user. Each tick box is kept in hak_
 * under its object name, so hakTercentang hands the saving calls a map keyed the same way. Both
 * save paths check the settings right first, report refusals through tolak and, on success, emit
 * tersimpan before accepting.
 */
#include "admin/AaUserInput.h"

#include "admin/HakPengaturan.h"
#include "admin/Users.h"
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/Schema.h"
#include "platform/Messages.h"
#include "platform/TombolWarna.h"
#include "ui/Aksi.h"
#include "ui/Dialog.h"
#include "ui/TidakTersimpan.h"
#include "ui/Ukuran.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using Jendela::huruf;

AaUserInput::AaUserInput(QWidget* parent) : QDialog(parent, Jendela::kDialogTutup) {
    Jendela::bingkaiDialog(this, QStringLiteral("AaUserInput"), QStringLiteral(" "));
    Db::BukaKoneksi();
    Users::BuatTabelMasterUser(Db::koneksi());

    QPalette p = palette();
    p.setColor(QPalette::Window, App::warna1());
    setPalette(p);
    setAutoFillBackground(true);

    auto* utama = new QVBoxLayout(this);
    utama->addLayout(buatIsian());
    auto* kolom = new QHBoxLayout;
    buatKolomHak(kolom, p);
    kolom->addLayout(buatKolomKanan());
    utama->addLayout(kolom);
    // The dialog takes its layout's size and cannot be resized by the user.
    utama->setSizeConstraint(QLayout::SetFixedSize);

    Jendela::padaAksi(CmdSimpan, &QPushButton::clicked, this, &AaUserInput::simpanBaru);
    Jendela::padaAksi(CmdSimpanEdit, &QPushButton::clicked, this, &AaUserInput::simpanUbah);
    connect(CmdKeluar, &QPushButton::clicked, this, &QDialog::reject);
    // Called last because it touches CmdSimpan, CmdSimpanEdit and TxtPassword, which exist only
    // once buatIsian and buatKolomKanan have run.
    modeBaru();
}

// The name and password boxes, and the hidden Kode of the user being changed.
QFormLayout* AaUserInput::buatIsian() {
    auto* isian = new QFormLayout;
    TxtNama = new QLineEdit(this);
    TxtNama->setObjectName(QStringLiteral("TxtNama"));
    TxtPassword = new QLineEdit(this);
    TxtPassword->setObjectName(QStringLiteral("TxtPassword"));
    TxtPassword->setEchoMode(QLineEdit::Password);
    for (QLineEdit* t : {TxtNama, TxtPassword}) {
        t->setFont(huruf("Arial", 12));
        t->setMaxLength(250);
        t->setMinimumWidth(280);
        // One "*" per typed character.
        t->setStyleSheet(QStringLiteral("QLineEdit { background: white; lineedit-password-character: 42; }"));
    }
    isian->addRow(QStringLiteral("Nama"), TxtNama);
    isian->addRow(QStringLiteral("Password"), TxtPassword);
    // TxtKode is never shown; IsiUser fills it and simpanUbah reads it to name the user being
    // changed.
    TxtKode = new QLineEdit(this);
    TxtKode->setObjectName(QStringLiteral("TxtKode"));
    TxtKode->setVisible(false);
    return isian;
}

// One frame per module, the first four on the left and the others in the middle column.
void AaUserInput::buatKolomHak(QHBoxLayout* kolom, const QPalette& p) {
    QVBoxLayout* kiri = new QVBoxLayout;
    QVBoxLayout* tengah = new QVBoxLayout;
    const QStringList& modul = Schema::modul();
    // With six modules, for example, indexes 0 to 3 go to the left column and 4 and 5 to the
    // middle one.
    for (int i = 0; i < modul.size(); ++i) (i < 4 ? kiri : tengah)->addWidget(buatFrameHak(modul[i], p));
    kiri->addStretch(1);
    tengah->addStretch(1);
    kolom->addLayout(kiri);
    kolom->addLayout(tengah);
}

// The rights of one module: opening it, then add, change and delete indented below.
QGroupBox* AaUserInput::buatFrameHak(const QString& m, const QPalette& p) {
    const QString putih = QStringLiteral("QCheckBox { background: white; padding: 1px 3px; }");
    auto* frame = new QGroupBox(m, this);
    frame->setObjectName(QStringLiteral("Frame") + m);
    frame->setAutoFillBackground(true);
    frame->setPalette(p);
    auto* v = new QVBoxLayout(frame);
    v->setSpacing(2);
    auto* buka = new QCheckBox(m, frame);
    buka->setObjectName(m);
    buka->setFont(huruf("Arial", 9.75));
    buka->setStyleSheet(putih);
    v->addWidget(buka, 0, Qt::AlignLeft);
    // The opening right is keyed by the bare module name, the same string as the frame's title.
    hak_.insert(m, buka);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(16, 0, 0, 0);  // the add, change and delete boxes stand indented
    const struct { char akhiran; const char* teks; } sub[] = {{'A', "Tambah"}, {'B', "Ubah"}, {'C', "Hapus"}};
    for (const auto& s : sub) {
        auto* c = new QCheckBox(QLatin1String(s.teks), frame);
        // A module named X gives the keys XA, XB and XC, which are also the keys hakTercentang
        // hands on.
        c->setObjectName(m + QLatin1Char(s.akhiran));
        c->setFont(huruf("Arial Narrow", 8.25));
        c->setStyleSheet(putih);
        h->addWidget(c);
        hak_.insert(c->objectName(), c);
    }
    h->addStretch(1);
    v->addLayout(h);
    return frame;
}

// The settings right and the buttons, in the right column.
QVBoxLayout* AaUserInput::buatKolomKanan() {
    auto* kanan = new QVBoxLayout;
    auto* Pengaturan = new QCheckBox(QStringLiteral("Pengaturan"), this);
    Pengaturan->setObjectName(QStringLiteral("Pengaturan"));
    Pengaturan->setFont(huruf("Arial", 9.75));
    Pengaturan->setStyleSheet(QStringLiteral("QCheckBox { background: rgb(255, 192, 192); padding: 4px; }"));
    // The settings right is a key of its own beside the module rights, so it is loaded and saved
    // with them.
    hak_.insert(QStringLiteral("Pengaturan"), Pengaturan);
    kanan->addWidget(Pengaturan);
    auto* tombol = new QHBoxLayout;
    CmdSimpan = new TombolWarna(QStringLiteral("Simpan"), this);
    CmdSimpan->setObjectName(QStringLiteral("CmdSimpan"));
    CmdSimpanEdit = new TombolWarna(QStringLiteral("Simpan"), this);
    CmdSimpanEdit->setObjectName(QStringLiteral("CmdSimpanEdit"));
    CmdKeluar = new TombolWarna(QStringLiteral("Keluar"), this);
    CmdKeluar->setObjectName(QStringLiteral("CmdKeluar"));
    // The two save buttons share one place; only the one of the mode is visible.
    tombol->addWidget(CmdSimpan);
    tombol->addWidget(CmdSimpanEdit);
    tombol->addWidget(CmdKeluar);
    for (TombolWarna* b : {CmdSimpan, CmdSimpanEdit, CmdKeluar}) b->setWarnaAtas(App::warna1());
    kanan->addLayout(tombol);
    kanan->addStretch(1);
    return kanan;
}

void AaUserInput::modeBaru() {
    // Only the mode flag, the visible save button and the password placeholder change here; the
    // boxes keep whatever they hold.
    ubah_ = false;
    CmdSimpanEdit->hide();
    CmdSimpan->show();
    TxtPassword->setPlaceholderText(QString());
}

bool AaUserInput::IsiUser(const QString& kode, QString* galat) {
    Users::DataUser u;
    // When the load fails, the mode, the buttons and every box stay as they were.
    if (!Users::muat(Db::koneksi(), kode, &u, galat)) return false;
    ubah_ = true;
    CmdSimpan->hide();
    CmdSimpanEdit->show();
    TxtKode->setText(u.kode);
    TxtNama->setText(u.nama);
    // The stored password is never shown; an empty box keeps it.
    TxtPassword->clear();
    TxtPassword->setPlaceholderText(QStringLiteral("kosongkan bila tidak diubah"));
    // A box whose key is missing from u.hak is unticked, and keys in u.hak without a box are
    // ignored.
    for (auto it = hak_.cbegin(); it != hak_.cend(); ++it) it.value()->setChecked(u.hak.value(it.key(), false));
    return true;
}

QHash<QString, bool> AaUserInput::hakTercentang() const {
    QHash<QString, bool> h;
    // Every box goes in, ticked or not, so the map holds exactly one entry per key of hak_.
    for (auto it = hak_.cbegin(); it != hak_.cend(); ++it) h.insert(it.key(), it.value()->isChecked());
    return h;
}

namespace {
// Tells the user why a save failed; the editor stays open with everything typed. An empty name
// is a check of the box, asked for like every other window's checks; any other refusal says
// that nothing was stored.
void tolak(QWidget* induk, const Users::Hasil& h, QLineEdit* nama) {
    // An empty name shows the saving call's message alone; any other refusal has it wrapped by
    // pesanTidakTersimpan under "Data pengguna".
    const QString pesan = h.jenis == Users::Hasil::NamaKosong
                              ? h.pesan
                              : Jendela::pesanTidakTersimpan(QStringLiteral("Data pengguna"), h.pesan);
    // Only a database error gets the critical icon; refusals such as a duplicate name get the
    // milder one.
    Pesan::tampil(induk, pesan, QString(), h.jenis == Users::Hasil::Galat ? Pesan::Ikon::Kritis : Pesan::Ikon::Tidak);
    if (h.jenis == Users::Hasil::NamaKosong || h.jenis == Users::Hasil::NamaGanda) nama->setFocus();
}
}  // namespace

void AaUserInput::simpanBaru() {
    // The settings right is checked at each save, not when the editor opens.
    if (!HakPengaturan::periksa(this)) return;
    const Users::Hasil h = Users::simpanBaru(Db::koneksi(), TxtNama->text(), TxtPassword->text(), hakTercentang());
    // tolak returns nothing, so the dialog stays open with the typed values for another try.
    if (!h.ok()) return tolak(this, h, TxtNama);
    // Emitted before accept, so listeners run while the dialog is still open.
    emit tersimpan();
    accept();
}

void AaUserInput::simpanUbah() {
    if (!HakPengaturan::periksa(this)) return;
    const Users::Hasil h =
        Users::simpanUbah(Db::koneksi(), TxtKode->text(), TxtNama->text(), TxtPassword->text(), hakTercentang());
    if (!h.ok()) return tolak(this, h, TxtNama);
    emit tersimpan();
    accept();
}
