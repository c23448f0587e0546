#include "transaksi/FrmCari.h"

#include "core/AppState.h"
#include "core/Koneksi.h"
#include "platform/DaftarBergaris.h"
#include "platform/TombolWarna.h"
#include "ui/Aksi.h"
#include "ui/KontrolDaftar.h"
#include "ui/Tombol.h"
#include "ui/Ukuran.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Jendela;

namespace Transaksi {

namespace {

bool enter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// Ctrl alone or Alt alone with the key; any other modifier held makes it another key.
bool denganCtrlAtauAlt(const QKeyEvent* e, Qt::Key k) {
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                                      Qt::MetaModifier);
    return e->key() == k && (m == Qt::ControlModifier || m == Qt::AltModifier);
}

}  // namespace

FrmCari::FrmCari(const QString& nama, QWidget* pemilik)
    : QDialog(pemilik, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(nama);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setFixedSize(tw(13200), tw(5715));
    latarProgram(this);

    lv_ = new DaftarBergaris(this);
    lv_->setObjectName(QStringLiteral("LV1"));
    lv_->setBergaris(false);
    lv_->setGeometry(tw(120), tw(120), tw(12855), tw(4935));
    connect(lv_, &DaftarBergaris::barisDiklikDua, this, &FrmCari::Pilih);

    auto* label = new QLabel(QStringLiteral("Masukkan kata kunci pencarian lalu tekan [ENTER]"), this);
    label->setObjectName(QStringLiteral("Label2"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    txtCari_ = new QLineEdit(this);
    txtCari_->setObjectName(QStringLiteral("TxtCari"));
    txtCari_->setFont(huruf(QStringLiteral("MS Sans Serif"), 12));
    txtCari_->setMaxLength(250);
    QPalette pc = txtCari_->palette();
    pc.setColor(QPalette::Base, Qt::white);
    txtCari_->setPalette(pc);

    const QFont f = huruf(QStringLiteral("Tahoma"), 9);
    cmdPilih_ = tombol(QStringLiteral("CmdPilih"), QStringLiteral("&Pilih, Enter Atau Dobel Klik"), f, this);
    // Alt+P goes to the list, as Ctrl+P does; it must not choose through the caption's mnemonic.
    cmdPilih_->setShortcut(QKeySequence());
    cmdKeluar_ = tombol(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar (Esc)"), f, this);
    const int lebarPilih = lebarPas(cmdPilih_, tw(2415));
    const int lebarKeluar = lebarPas(cmdKeluar_, tw(1215));
    cmdKeluar_->setGeometry(width() - tw(225) - lebarKeluar, tw(5160), lebarKeluar, tinggiPas(cmdKeluar_, tw(375)));
    cmdPilih_->setGeometry(cmdKeluar_->x() - tw(225) - lebarPilih, tw(5160), lebarPilih, tinggiPas(cmdPilih_, tw(375)));
    // The fonts here run wider than the design's: the label keeps its one line and the search box
    // takes what is left between it and the buttons.
    label->setGeometry(tw(120), tw(5160), label->sizeHint().width(), tinggiPas(label, tw(420)));
    const int kiriCari = qMax(tw(4080), label->geometry().right() + tw(120));
    txtCari_->setGeometry(kiriCari, tw(5160), cmdPilih_->x() - tw(120) - kiriCari, tinggiPas(txtCari_, tw(420)));
    // Taller fonts make the window taller, never cut its bottom row.
    setFixedSize(ukuranMuat(this, size(), tw(120)));
    connect(cmdPilih_, &QPushButton::clicked, this, &FrmCari::Pilih);
    connect(cmdKeluar_, &QPushButton::clicked, this, &QDialog::close);

    // The window sees every key before the control that has the focus.
    for (QWidget* w : {static_cast<QWidget*>(lv_), static_cast<QWidget*>(txtCari_),
                       static_cast<QWidget*>(cmdPilih_), static_cast<QWidget*>(cmdKeluar_)})
        w->installEventFilter(this);
    setTabOrder(lv_, txtCari_);
    setTabOrder(txtCari_, cmdPilih_);
    setTabOrder(cmdPilih_, cmdKeluar_);
}

FrmCari* FrmCari::buka(QPointer<FrmCari>& jendela, const QString& nama, const ModeCari& mode, QWidget* pemilik,
                       Serahkan serahkan) {
    // A picker closed a moment ago is on its way out: it is not shown again.
    if (jendela && !jendela->isVisible()) jendela = nullptr;
    // Never shown empty, as if nothing were stored, nor with another mode's rows under this
    // mode's title: when the rows cannot be read, a new picker does not open, one that showed
    // another mode closes, and one that showed this mode keeps its rows.
    if (!jendela) {
        QPointer<FrmCari> baru = new FrmCari(nama, pemilik);
        if (!baru->setMode(mode, std::move(serahkan))) {
            delete baru.data();
            return nullptr;
        }
        jendela = baru;
    } else if (!jendela->setMode(mode, std::move(serahkan))) {
        if (jendela && jendela->mode_ != mode) jendela->close();
        return jendela && jendela->isVisible() ? jendela.data() : nullptr;
    }
    jendela->show();
    jendela->raise();
    jendela->activateWindow();
    jendela->txtCari_->setFocus();
    return jendela;
}

bool FrmCari::setMode(const ModeCari& mode, Serahkan serahkan) {
    QString galat;
    if (!sah(mode, &galat)) qFatal("search picker mode %s: %s", qPrintable(mode.tabel), qPrintable(galat));
    // Read before anything changes, so a refused read leaves the picker as it was.
    HasilCari h = cariBaris(Db::koneksi(), mode, QString());
    if (!h.ok) {
        tolak(mode, h.galat);
        return false;
    }
    mode_ = mode;
    serahkan_ = std::move(serahkan);
    setWindowTitle(mode_.tabel);
    // The columns of this mode only: a picker turned from another mode keeps none of its columns.
    QStringList judul{QStringLiteral("No")};
    QList<int> lebar{1};
    for (const KolomCari& k : mode_.kolom) {
        judul << k.judul;
        lebar << tw(k.lebar);
    }
    lv_->kosongkan();
    lv_->setKolom(judul, lebar);
    lv_->setColumnHidden(0, true);
    tampilkan(std::move(h.baris));
    return true;
}

void FrmCari::tolak(const ModeCari& mode, const QString& galat) {
    // A picker not shown yet leaves the message to its input window.
    QWidget* induk = isVisible() || !parentWidget() ? static_cast<QWidget*>(this) : parentWidget();
    dataTidakTerbaca(induk, mode.tabel, galat);
}

int FrmCari::tampilkan(Lists::TabelTeks baris) {
    const int n = int(baris.jumlahBaris());
    lv_->setTabel(std::move(baris));
    // The first row is ready to be chosen with Enter once the list has the focus.
    lv_->pilih(n > 0 ? 0 : -1);
    return n;
}

int FrmCari::isi(const QString& teks) {
    HasilCari h = cariBaris(Db::koneksi(), mode_, teks);
    if (!h.ok) {
        // The rows shown stay: a refused read is no empty table.
        tolak(mode_, h.galat);
        return -1;
    }
    return tampilkan(std::move(h.baris));
}

void FrmCari::IsiLV1() { isi(QString()); }

void FrmCari::LakukanPencarian() {
    const Aksi aksi;
    // The text as typed: it is a bound value, so nothing has to be taken out of it.
    if (isi(txtCari_->text()) > 0) lv_->setFocus();
    else txtCari_->setFocus();
}

void FrmCari::Pilih() {
    // The choice and whatever its input window looks up for it are one action: one wait, one
    // message.
    const Aksi aksi;
    const int r = lv_->barisAktif();
    if (r < 0) return;
    int kolom = 1;
    for (const KolomCari& k : mode_.kolom) {
        if (k.kolom == mode_.kolomKembali) break;
        ++kolom;
    }
    const QString nilai = lv_->teks(r, kolom);
    const Serahkan serahkan = serahkan_;
    close();
    if (serahkan) serahkan(nilai);
    emit dipilih(nilai);
}

bool FrmCari::tombolJendela(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape || denganCtrlAtauAlt(e, Qt::Key_K)) {
        close();
        return true;
    }
    if (denganCtrlAtauAlt(e, Qt::Key_P)) {
        lv_->setFocus();
        return true;
    }
    return false;
}

bool FrmCari::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        // The window's own keys come before any shortcut of the program.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape || denganCtrlAtauAlt(k, Qt::Key_K) || denganCtrlAtauAlt(k, Qt::Key_P)) {
            e->accept();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (tombolJendela(k)) return true;
        if (enter(k) && o == txtCari_) {
            LakukanPencarian();
            return true;
        }
        if (enter(k) && o == lv_) {
            Pilih();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmCari::keyPressEvent(QKeyEvent* e) {
    if (tombolJendela(e)) return;
    // Enter anywhere else presses the button that has the focus (the buttons do that themselves)
    // and never a default button.
    if (enter(e)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FrmCari::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Back in the picker, the user types a search at once.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) txtCari_->setFocus();
}

void FrmCari::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // The input window takes the focus back, so its next click or key acts at once.
    if (QWidget* w = parentWidget(); w && w->isVisible()) w->activateWindow();
}

}  // namespace Transaksi
