#include "transaksi/BagianInput.h"

#include "transaksi/Input.h"

#include "core/AppState.h"
#include "core/Berkas.h"
#include "core/Hak.h"
#include "core/Koneksi.h"
#include "core/Nomor.h"
#include "platform/Messages.h"
#include "platform/TeksTerkunci.h"
#include "platform/TombolWarna.h"
#include "ui/KotakIsian.h"
#include "ui/Tombol.h"
#include "ui/Ukuran.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Jendela;

namespace Transaksi {

namespace {

QComboBox* comboSetting(const QString& nama, const QStringList& item, int lebar, QWidget* induk) {
    auto* c = comboIsian(nama, huruf(QStringLiteral("Tahoma"), 9), induk);
    c->addItems(item);
    c->setFixedWidth(lebarPas(c, tw(lebar)));
    warnai(c, QPalette::Base, App::warna1());
    return c;
}

}  // namespace

KotakStruk::KotakStruk(const QString& tabel, QWidget* induk)
    : jenis(comboSetting(QStringLiteral("TxtCetak"), {QStringLiteral("KECIL")}, 855, induk)),
      ukuran(comboSetting(QStringLiteral("TxtFontSize"), {"5", "6", "7", "8", "9", "10", "11", "12", "14", "18", "22"},
                          615, induk)) {
    const SettingStruk s = bacaSetting(tabel);
    ukuran->setEditText(s.fontSize);
    jenis->setEditText(s.cetak);
    QComboBox* j = jenis;
    QComboBox* u = ukuran;
    QObject::connect(u, &QComboBox::activated, u, [u, tabel](int i) { simpanFontSize(tabel, u->itemText(i)); });
    QObject::connect(j, &QComboBox::activated, j, [j, tabel](int i) { simpanCetak(tabel, j->itemText(i)); });
}

bool KotakStruk::cetak(const ModulStruk& m, const QString& judul) const {
    const Cetak::Hasil h = cetakStruk(m, jenis->currentText(), ukuran->currentText());
    QWidget* w = jenis->window();
    using S = Cetak::Hasil::Status;
    switch (h.status) {
    case S::Dicetak:
        break;
    case S::Pdf:
        Pesan::info(w, teksStrukPdf(h.path), judul);
        break;
    case S::PdfTidakTerbuka:
        Pesan::peringatan(w, QStringLiteral("Tidak ada printer; struk dibuat sebagai PDF.\n\n") + teksFileTidakTerbuka(h.path),
                          judul);
        break;
    case S::Gagal:
        Pesan::peringatan(w,
                          QStringLiteral("Struk tidak dapat dicetak.") +
                              (h.galat.isEmpty() ? QString() : QStringLiteral("\n") + h.galat),
                          judul);
        break;
    }
    return h.ok();
}

QString teksStrukPdf(const QString& path) {
    return QStringLiteral("Tidak ada printer; struk disimpan sebagai PDF di:\n%1")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

bool cetakHtmlKe(QWidget* jendela, const EntriHtml& e, const QString& kunci, const QString& judul) {
    if (kunci.isEmpty()) return false;
    const HasilHtml h = cetakHtml(Db::koneksi(), e, kunci);
    if (!h.galat.isEmpty()) Pesan::peringatan(jendela, h.galat, judul);
    return h.ok;
}

bool tarikNomorKe(QLineEdit* kotak, const QString& kunciNomor, const QString& prefix, bool naik, const QString& judul) {
    const std::optional<QString> n = AturFaktur(kunciNomor, prefix, naik);
    if (!n) {
        Pesan::peringatan(kotak->window(),
                          QStringLiteral("Nomor otomatis tidak dapat diambil dari database. "
                                         "Nomor tidak diisi; coba lagi atau isikan nomor sendiri."),
                          judul);
        return false;
    }
    kotak->setText(*n);
    return true;
}

InputDasar::InputDasar(const SifatInput& sifat, QWidget* pemilik, const QString& kunciLama)
    : JendelaInput(pemilik, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      sifat_(sifat), kunciLama_(kunciLama) {
    setObjectName(sifat_.nama);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(sifat_.judul);
    if (pemilik) setWindowModality(Qt::WindowModal);
    warnai(this, QPalette::Window, App::warna1());
    // The boxes locked after a save keep their values readable.
    Platform::teksTerkunciTerbaca(this);
    setAutoFillBackground(true);
}

void InputDasar::tampilkan() {
    show();
    if (!modeUbah()) tarikNomor(true);
}

void InputDasar::buatTombolNomor(const QFont& f) {
    cmdAutoPlus_ = Jendela::tombol(QStringLiteral("CmdAutoPlus"), QStringLiteral("Auto"), f, this);
    cmdAutoMin_ = Jendela::tombol(QStringLiteral("CmdAutoMin"), QStringLiteral("-"), f, this);
    for (TombolWarna* b : {cmdAutoPlus_, cmdAutoMin_}) b->setFocusPolicy(Qt::NoFocus);
    connect(cmdAutoPlus_, &QPushButton::clicked, this, [this] { tarikNomor(true); });
    connect(cmdAutoMin_, &QPushButton::clicked, this, [this] { tarikNomor(false); });
}

void InputDasar::pasangNomor(QLineEdit* kotak) {
    txtNomor_ = kotak;
    const QString kunci = sifat_.kunciNomor;
    connect(kotak, &QLineEdit::textChanged, this, [kunci](const QString& t) { SimpanIni(kunci, t.left(3)); });
}

void InputDasar::buatTombol(const QFont& f) {
    auto buat = [this, &f](const char* nama, const char* teks) {
        return Jendela::tombol(QLatin1String(nama), QLatin1String(teks), f, this);
    };
    cmdSimpan_ = buat("CmdSimpan", "Simpan");
    cmdSimpanEdit_ = buat("CmdSimpanEdit", "Update");
    cmdCetak_ = buat("CmdCetak", "Cetak");
    cmdCetak_->setToolTip(QStringLiteral("Cetak struk ke printer"));
    struk_.emplace(sifat_.tabel, this);
    cmdCetakHtml_ = buat("CmdCetakHTML", "Cetak");
    cmdCetakHtml_->setToolTip(QStringLiteral("Cetak HTML dari template"));
    cmdBaru_ = buat("CmdBaru", "Baru");
    cmdClose_ = buat("CmdClose", "Tutup");
    connect(cmdSimpan_, &QPushButton::clicked, this, &InputDasar::simpan);
    connect(cmdSimpanEdit_, &QPushButton::clicked, this, &InputDasar::simpanUbah);
    connect(cmdCetak_, &QPushButton::clicked, this, &InputDasar::cetak);
    connect(cmdCetakHtml_, &QPushButton::clicked, this, &InputDasar::cetakHtml);
    connect(cmdBaru_, &QPushButton::clicked, this, &InputDasar::baru);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);
}

void InputDasar::aturTombol() {
    // The number of a change is the key of the stored row: it is shown, not changed or drawn.
    cmdSimpan_->setVisible(!modeUbah());
    cmdSimpanEdit_->setVisible(modeUbah());
    txtNomor_->setReadOnly(modeUbah());
    cmdAutoPlus_->setEnabled(!modeUbah() && !terkunci_);
    cmdAutoMin_->setEnabled(!modeUbah() && !terkunci_);
    cmdCetak_->setEnabled(terkunci_);
    cmdCetakHtml_->setEnabled(!kunciTersimpan_.isEmpty());
    cmdSimpan_->setEnabled(!terkunci_);
}

void InputDasar::tandaiTersimpan(const QString& kunci) {
    kunciTersimpan_ = kunci;
    terkunci_ = true;
}

bool InputDasar::tarikNomor(bool naik) {
    return tarikNomorKe(txtNomor_, sifat_.kunciNomor, sifat_.prefixNomor, naik, sifat_.judul);
}

bool InputDasar::simpan() { return jalankanSimpan(false); }

bool InputDasar::simpanUbah() { return sebelumUbah() && jalankanSimpan(true); }

bool InputDasar::jalankanSimpan(bool ubah) {
    // The visible button of the mode saves; the hidden one cannot be pressed, but a slot can.
    if (ubah != modeUbah() || (terkunci_ && !ubah)) return false;
    if (!Hak::boleh(sifat_.tabel + QLatin1Char(ubah ? 'B' : 'A'))) {
        Pesan::peringatan(this,
                          QStringLiteral("Anda tidak mempunyai hak %1 data %2.")
                              .arg(ubah ? QStringLiteral("mengubah") : QStringLiteral("menambah"), sifat_.tabel),
                          sifat_.judul);
        return false;
    }
    return tulis(ubah);
}

void InputDasar::baru() {
    terkunci_ = false;
    // The next entry is a new one: nothing of it may land on the row that was changed.
    kunciLama_.clear();
    kosongkan();
}

bool InputDasar::cetak() {
    const std::optional<ModulStruk> m = struk();
    if (!m) return false;
    const bool ok = struk_->cetak(*m, sifat_.judul);
    cmdBaru_->setFocus();
    return ok;
}

bool InputDasar::cetakHtml() { return cetakHtmlKe(this, sifat_.entriHtml, kunciTersimpan_, sifat_.judul); }

void InputDasar::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus, and no default button catches it from a
        // box.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            if (b->isVisible() && b->isEnabled()) b->click();
        } else if (enterPindah_) {
            focusNextChild();
        }
        e->accept();
        return;
    case Qt::Key_Escape:
        // Escape would close the window and drop what was typed; "Tutup" does that on purpose.
        e->accept();
        return;
    default:
        JendelaInput::keyPressEvent(e);
    }
}

}  // namespace Transaksi
