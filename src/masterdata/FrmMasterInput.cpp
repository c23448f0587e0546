#include "masterdata/FrmMasterInput.h"

#include "core/TeksUang.h"
#include "masterdata/MasterData.h"

#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Hak.h"
#include "core/Koneksi.h"
#include "core/Nomor.h"
#include "platform/Messages.h"
#include "platform/TombolWarna.h"
#include "core/TungguDb.h"
#include "ui/Aksi.h"
#include "ui/FrmKategori.h"
#include "ui/KotakIsian.h"
#include "ui/TidakTersimpan.h"
#include "ui/Tombol.h"
#include "ui/Ukuran.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Master;
using namespace Jendela;

namespace {

// The small buttons beside a box ("Auto", "-", a lookup list) are clicked, never reached by
// Tab: a blank typed after Tab must land in the next box, not press "Auto" again.
TombolWarna* tombolSamping(const QString& nama, const QString& teks, const QFont& f, QWidget* induk) {
    TombolWarna* b = Jendela::tombol(nama, teks, f, induk);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

FrmMasterInput::FrmMasterInput(const Deskriptor& d, QWidget* parent, const QString& kodeLama, const Nilai& nilai)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      d_(d), kodeLama_(kodeLama) {
    setObjectName(d_.namaInput);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(d_.judulInput);
    if (parent) setWindowModality(Qt::WindowModal);
    latarProgram(this);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(tw(240));
    grid->setVerticalSpacing(tw(60));
    grid->setContentsMargins(tw(240), tw(240), tw(240), tw(240));

    int r = 0;
    for (const Isian& is : d_.isian) buatBarisIsian(is, grid, r++);
    TombolWarna* keluar = buatTombolBawah(grid, r);
    ingatPrefixKode();

    if (d_.siapkanInput) d_.siapkanInput(*this);

    aturUrutanTab(keluar);
    if (modeUbah()) {
        for (const QString& k : d_.kolom)
            if (kotak_.contains(k)) setTeks(k, nilai.value(k));
        awal_ = nilaiKotak();
    }
    if (txtKode_) txtKode_->setFocus();
}

// One row of the grid: the column's label, its box and what stands beside the box.
void FrmMasterInput::buatBarisIsian(const Isian& is, QGridLayout* grid, int r) {
    auto* label = new QLabel(is.kolom, this);
    label->setObjectName(is.namaLabel);
    label->setFont(huruf(QStringLiteral("MS Sans Serif"), 9.75));
    grid->addWidget(label, r, 0);

    auto* h = new QHBoxLayout;
    h->setSpacing(tw(60));
    QWidget* w = buatKotak(is);
    h->addWidget(w);
    kotak_.insert(is.kolom, w);

    const QFont fKecil = huruf(QStringLiteral("Tahoma"), 9);
    if (is.kolom == QLatin1String("Kode")) {
        txtKode_ = qobject_cast<QLineEdit*>(w);
        tambahTombolKode(h, fKecil);
    }
    if (!is.tabelLookup.isEmpty()) tambahTombolLookup(is, h, fKecil);
    if (is.labelUang) {
        // The amount that a save would store.
        h->addWidget(labelUang(QStringLiteral("Uang") + is.namaLabel, w, tw(1800), Angka::teksLabelUang, this));
    }
    h->addStretch(1);
    grid->addLayout(h, r, 1);
}

// The box of one column: a combo box (its items read on entering when they come from a
// table) or a text box, white unless the descriptor gives its own colour.
QWidget* FrmMasterInput::buatKotak(const Isian& is) {
    QWidget* w = nullptr;
    if (is.jenis == JenisIsian::Combo) {
        auto* c = comboIsian(is.namaKotak, huruf(QStringLiteral("Arial"), 9.75), this);
        c->setMinimumWidth(tw(3135));
        if (is.sumber.dariTabel()) {
            sumber_.insert(c, is.sumber);
            c->installEventFilter(this);
        } else {
            c->addItems(is.sumber.tetap);
        }
        c->setEditText(QString());
        w = c;
    } else {
        auto* e = new QLineEdit(this);
        e->setMaxLength(250);
        e->setFont(huruf(QStringLiteral("Arial"), 12));
        e->setMinimumWidth(is.kolom == QLatin1String("Kode") ? tw(3135) : tw(4500));
        w = e;
    }
    w->setObjectName(is.namaKotak);
    QPalette wp = w->palette();
    wp.setColor(QPalette::Base, is.latar.isValid() ? is.latar : QColor(Qt::white));
    w->setPalette(wp);
    return w;
}

// "Auto" and "-" beside the code box.
void FrmMasterInput::tambahTombolKode(QHBoxLayout* h, const QFont& f) {
    auto* plus = tombolSamping(QStringLiteral("CmdAutoPlus"), QStringLiteral("Auto"), f, this);
    auto* minus = tombolSamping(QStringLiteral("CmdAutoMin"), QStringLiteral("-"), f, this);
    plus->setFixedWidth(lebarPas(plus, tw(615)));
    minus->setFixedWidth(lebarPas(minus, tw(375)));
    h->addWidget(plus);
    h->addWidget(minus);
    padaAksi(plus, &QPushButton::clicked, this, [this] { tarikKode(true); });
    padaAksi(minus, &QPushButton::clicked, this, [this] { tarikKode(false); });
}

// The button beside a box that opens its lookup list.
void FrmMasterInput::tambahTombolLookup(const Isian& is, QHBoxLayout* h, const QFont& f) {
    auto* b = tombolSamping(is.namaTombolLookup, QString(), f, this);
    b->setFixedWidth(tw(300));
    b->setVisible(is.tombolLookupTampil);
    // The button has no caption; say what it opens.
    b->setToolTip(QStringLiteral("Daftar ") + is.tabelLookup);
    const QString tabel = is.tabelLookup;
    padaAksi(b, &QPushButton::clicked, this, [this, tabel] { bukaLookup(tabel); });
    h->addWidget(b);
}

// The bottom row: the two "Simpan" share one place (the mode shows one of them), "Keluar" at
// the right. Returns "Keluar".
TombolWarna* FrmMasterInput::buatTombolBawah(QGridLayout* grid, int r) {
    const QFont fTombol = huruf(QStringLiteral("Arial"), 8.25);
    auto* bawah = new QHBoxLayout;
    cmdSimpan_ = tombol(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan"), fTombol, this);
    cmdSimpanEdit_ = tombol(QStringLiteral("CmdSimpanEdit"), QStringLiteral("Simpan"), fTombol, this);
    auto* keluar = tombol(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), fTombol, this);
    for (TombolWarna* b : {cmdSimpan_, cmdSimpanEdit_, keluar}) {
        b->setWarnaTeks(QColor(0, 0, 192));
        b->setFixedSize(tw(1095), tw(375));
    }
    bawah->addWidget(cmdSimpan_);
    bawah->addWidget(cmdSimpanEdit_);
    bawah->addStretch(1);
    bawah->addWidget(keluar);
    grid->addLayout(bawah, r, 0, 1, 2);
    cmdSimpan_->setVisible(!modeUbah());
    cmdSimpanEdit_->setVisible(modeUbah());
    // Every button is one action of the user's: see ui/Aksi.h.
    padaAksi(cmdSimpan_, &QPushButton::clicked, this, &FrmMasterInput::simpan);
    padaAksi(cmdSimpanEdit_, &QPushButton::clicked, this, &FrmMasterInput::simpan);
    connect(keluar, &QPushButton::clicked, this, &QDialog::close);
    return keluar;
}

// Every change of the code box remembers its first three characters as the prefix of drawn
// codes; a drawn code keeps the prefix it was drawn with.
void FrmMasterInput::ingatPrefixKode() {
    if (!txtKode_) return;
    connect(txtKode_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!menarik_) SimpanIni(d_.kunciNomor, t.left(3));
    });
}

// Tab runs through the boxes in the descriptor's order, then "Simpan" (the one the mode shows)
// and "Keluar".
void FrmMasterInput::aturUrutanTab(QWidget* keluar) {
    QList<QWidget*> urutan;
    for (const Isian& is : d_.isian) urutan << kotak_.value(is.kolom);
    urutan << cmdSimpan_ << cmdSimpanEdit_ << keluar;
    for (qsizetype i = 1; i < urutan.size(); ++i) setTabOrder(urutan[i - 1], urutan[i]);
}

FrmKategori* FrmMasterInput::kategori() const { return kategori_; }

QWidget* FrmMasterInput::kotak(const QString& kolom) const { return kotak_.value(kolom); }

QString FrmMasterInput::teks(const QString& kolom) const {
    QWidget* w = kotak_.value(kolom);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return QString();
}

void FrmMasterInput::setTeks(const QString& kolom, const QString& teks) {
    QWidget* w = kotak_.value(kolom);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(teks);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(teks);
}

Nilai FrmMasterInput::nilaiKotak() const {
    Nilai n;
    for (const Isian& is : d_.isian) n.insert(is.kolom, teks(is.kolom));
    return n;
}

void FrmMasterInput::tarikKode(bool naik) {
    if (!txtKode_) return;
    QString galat;
    const std::optional<QString> kode = Master::tarikKode(d_.kunciNomor, naik, &galat);
    if (!kode) {
        Aksi::tolak(this, QStringLiteral("Nomor otomatis tidak dapat diambil dari database. "
                                         "Kode tidak diubah; coba lagi atau isikan kode sendiri."),
                    galat);
        return;
    }
    menarik_ = true;
    txtKode_->setText(*kode);
    menarik_ = false;
}

bool FrmMasterInput::simpan() {
    const bool ubah = modeUbah();
    if (!Hak::bolehAtauTolak(this, ubah ? d_.hakUbah() : d_.hakTambah(),
                             ubah ? QStringLiteral("mengubah") : QStringLiteral("menambah"), d_.tabel))
        return false;
    Nilai n = nilaiKotak();
    // A change writes the boxes the user changed: the others keep what is stored at the moment
    // of the save (a balance moved by another copy of the program since the dialog opened).
    QStringList diubah{QStringLiteral("Kode")};  // never empty: an empty list would write every box
    if (ubah)
        for (const Isian& is : d_.isian)
            if (n.value(is.kolom) != awal_.value(is.kolom)) diubah << is.kolom;
    const Hasil cek = periksa(d_, n);
    if (!cek.ok) {
        Pesan::tampil(this, cek.pesan);
        if (QWidget* w = kotak(cek.kolom)) w->setFocus();
        return false;
    }
    const HasilSimpan h = ubah ? simpanUbah(Db::koneksi(), d_, kodeLama_, n, diubah) : simpanBaru(Db::koneksi(), d_, n);
    if (!h.ok) {
        Aksi::beritahu(this, Jendela::pesanTidakTersimpan(QStringLiteral("Data ") + d_.judulInput, h.pesan),
                       d_.judulInput);
        if (QWidget* w = kotak(h.kolom.isEmpty() ? QStringLiteral("Kode") : h.kolom)) w->setFocus();
        return false;
    }
    emit disimpan(n, ubah);
    close();
    return true;
}

void FrmMasterInput::bukaLookup(const QString& tabel) { FrmKategori::buka(kategori_, d_.namaKategori, tabel, this); }

void FrmMasterInput::isiCombo(QComboBox* c, const Sumber& s) {
    Jendela::isiUlangCombo(c, s.tabel, [s](bool* ok, QString* galat) { return itemSumber(Db::koneksi(), s, ok, galat); });
}

void FrmMasterInput::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) emit diaktifkan();
}

void FrmMasterInput::saatMasuk(const QString& kolom, std::function<void()> kerja) {
    if (auto* c = qobject_cast<QComboBox*>(kotak(kolom))) {
        c->installEventFilter(this);
        masuk_.insert(c, std::move(kerja));
    }
}

// Entering a combo box is one action of the user's: its items read again, then what the
// descriptor looks up on entering, waiting one busy time at most together. A refused refill
// keeps the items (an empty box says why); the look-up after it is not tried.
void FrmMasterInput::masukKotak(QComboBox* c, Qt::FocusReason alasan) {
    const Aksi aksi;
    if (sumber_.contains(c)) isiCombo(c, sumber_.value(c));
    // Back from another window is no entering of the box.
    if (alasan == Qt::ActiveWindowFocusReason || Aksi::ditolak()) return;
    if (const auto kerja = masuk_.value(c)) kerja();
}

bool FrmMasterInput::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        if (auto* c = qobject_cast<QComboBox*>(o); c && (sumber_.contains(c) || masuk_.contains(c)))
            if (const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason(); r != Qt::PopupFocusReason)
                // The focus comes through a wait for the database too: the reads wait for its end.
                Db::setelahMenunggu([w = QPointer<FrmMasterInput>(this), c = QPointer<QComboBox>(c), r] {
                    if (w && c && c->isVisible()) w->masukKotak(c, r);
                });
    return QDialog::eventFilter(o, e);
}
