#include "transaksi/FrmInput.h"

#include "transaksi/Input.h"
#include "transaksi/KotakTanggal.h"
#include "transaksi/PanelInput.h"

#include "core/AppState.h"
#include "core/Hak.h"
#include "core/Koneksi.h"
#include "core/Nomor.h"
#include "core/TeksUang.h"
#include "platform/Messages.h"
#include "platform/TeksTerkunci.h"
#include "platform/TombolWarna.h"
#include "ui/Aksi.h"
#include "ui/FrmKategori.h"
#include "ui/Kategori.h"
#include "ui/KotakIsian.h"
#include "ui/Tombol.h"
#include "ui/Ukuran.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Jendela;

namespace Transaksi {

namespace {

// Design widths of the boxes, in twips.
int lebarBawaan(JenisKotak j) {
    switch (j) {
    case JenisKotak::Teks:
        return 5535;
    case JenisKotak::Combo:
        return 5175;
    case JenisKotak::Tanggal:
        return 2895;
    }
    return 5535;
}


const DeskriptorInput& diperiksa(const DeskriptorInput& d) {
    QString galat;
    if (!sah(d, &galat)) qFatal("input descriptor %s: %s", qPrintable(d.nama), qPrintable(galat));
    return d;
}

QFont fTombol() { return huruf(QStringLiteral("Tahoma"), 9); }

}  // namespace

FrmInput::FrmInput(const DeskriptorInput& d, QWidget* pemilik, const QString& kunciLama, const Nilai& nilai)
    : JendelaInput(pemilik, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      d_(diperiksa(d)), kunciLama_(kunciLama) {
    setObjectName(d_.nama);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(d_.judul);
    if (pemilik) setWindowModality(Qt::WindowModal);
    warnai(this, QPalette::Window, App::warna1());
    // The boxes locked after a save keep their values readable.
    Platform::teksTerkunciTerbaca(this);
    setAutoFillBackground(true);

    if (d_.panel) panel_ = d_.panel(*this);
    tataLetak();
    // Every change of the number box, typed or drawn, keeps its first three characters.
    const QString kunci = d_.kunciNomor;
    connect(txtNomor_, &QLineEdit::textChanged, this, [kunci](const QString& t) { SimpanIni(kunci, t.left(3)); });
    isiAwal(nilai);
    aturMode();
    sambungKotak();
    // The number of a change is the key of the row: the focus starts in the first box after it.
    QWidget* awal = urutan_.value(modeUbah() ? 1 : 0, txtNomor_);
    if (!modeUbah() && !d_.kolomAwal.isEmpty()) awal = kotak(d_.kolomAwal);
    if (panel_) awal = panel_->kotakAwal();
    awal->setFocus();
}

void FrmInput::tataLetak() {
    if (panel_) {
        // The panel places everything, the window's boxes and buttons too.
        bangunKotak(nullptr);
        buatTombol(fTombol());
        panel_->bangun();
        return;
    }
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(tw(240));
    grid->setVerticalSpacing(tw(45));
    grid->setContentsMargins(tw(600), tw(240), tw(480), tw(240));
    tataTombol(grid, bangunKotak(grid));
    aturTab();
}

void FrmInput::isiAwal(const Nilai& nilai) {
    // A new entry starts its dates at today, but a date that may stay empty starts empty.
    for (const Kotak& k : d_.kotak)
        if (auto* t = qobject_cast<KotakTanggal*>(kotak(k.kolom))) {
            if (k.bolehKosong) t->kosongkan();
            else t->setDate(QDate::currentDate());
        }
    if (modeUbah()) {
        Nilai semua;
        for (const Kotak& k : d_.kotak) semua.insert(k.kolom, nilai.value(k.kolom));
        tampilkanTersimpan(semua);
        awal_ = nilaiSimpan();
    }
    if (panel_) panel_->mulai();
}

// A change of a box is an action of the user's (typed, picked, or set by an action that runs
// already, which it joins): whatever the module's saatBerubah reads for it waits one busy time at
// most and tells a refusal once.
void FrmInput::sambungKotak() {
    for (const Kotak& k : d_.kotak) {
        const QString kolom = k.kolom;
        QWidget* w = kotak(kolom);
        auto reaksi = [this, kolom] { berubah(kolom); };
        if (auto* e = qobject_cast<QLineEdit*>(w)) padaAksi(e, &QLineEdit::textChanged, this, reaksi);
        else if (auto* c = qobject_cast<QComboBox*>(w)) padaAksi(c, &QComboBox::editTextChanged, this, reaksi);
        else if (auto* t = qobject_cast<KotakTanggal*>(w)) padaAksi(t, &KotakTanggal::dateChanged, this, reaksi);
    }
}

void FrmInput::tampilkan() {
    show();
    if (!modeUbah()) tarikNomor(true);
}

KontrolInput FrmInput::kontrol() const {
    return {.autoPlus = cmdAutoPlus_,
            .autoMin = cmdAutoMin_,
            .simpan = cmdSimpan_,
            .simpanUbah = cmdSimpanEdit_,
            .cetak = cmdCetak_,
            .jenisStruk = struk_->jenis,
            .ukuranStruk = struk_->ukuran,
            .cetakHtml = cmdCetakHtml_,
            .baru = cmdBaru_,
            .tutup = cmdClose_};
}

void FrmInput::berubah(const QString& kolom) {
    if (!diam_ && d_.saatBerubah) d_.saatBerubah(*this, kolom);
}

void FrmInput::tampilkanTersimpan(const Nilai& nilai) {
    // A row as stored is shown as it is: what the module would work out from one box must not
    // overwrite what was stored in the next.
    const bool tadi = diam_;
    diam_ = true;
    for (auto i = nilai.cbegin(); i != nilai.cend(); ++i)
        if (kotak(i.key())) setTeks(i.key(), i.value());
    diam_ = tadi;
}

int FrmInput::bangunKotak(QGridLayout* grid) {
    const QFont fLabel = huruf(QStringLiteral("MS Sans Serif"), 9.75);
    int r = -1;
    QHBoxLayout* h = nullptr;
    auto tutupBaris = [&] {
        if (!h) return;
        h->addStretch(1);
        grid->addLayout(h, r, 1);
    };
    for (const Kotak& k : d_.kotak) {
        if (!k.sebaris) {
            tutupBaris();
            ++r;
            auto* label = new QLabel(k.teksLabel(), this);
            label->setObjectName(k.namaLabel);
            label->setFont(fLabel);
            label_.insert(k.kolom, label);
            if (grid) {
                grid->addWidget(label, r, 0);
                h = new QHBoxLayout;
                h->setSpacing(tw(105));
            }
        }
        QWidget* w = buatKotak(k);
        if (h) h->addWidget(w);
        kotak_.insert(k.kolom, w);
        urutan_ << w;
        tambahSampingKotak(k, w, h);
    }
    tutupBaris();
    return r + 1;
}

QWidget* FrmInput::buatKotak(const Kotak& k) {
    const QFont fTeks = huruf(QStringLiteral("Arial"), 12);
    QWidget* w = nullptr;
    switch (k.jenis) {
    case JenisKotak::Teks: {
        auto* e = new QLineEdit(this);
        e->setMaxLength(250);
        e->setFont(fTeks);
        w = e;
        break;
    }
    case JenisKotak::Combo: {
        auto* c = comboIsian(k.namaKotak, huruf(QStringLiteral("Arial"), 9.75), this);
        if (!k.tabelLookup.isEmpty()) {
            lookup_.insert(c, k.tabelLookup);
            c->installEventFilter(this);
        }
        w = c;
        break;
    }
    case JenisKotak::Tanggal: {
        auto* t = new KotakTanggal(k.bolehKosong, this);
        t->setFont(fTeks);
        w = t;
        break;
    }
    }
    w->setObjectName(k.namaKotak);
    const int lebar = tw(k.lebar > 0 ? k.lebar : lebarBawaan(k.jenis));
    // A date is never cut by its drop-down button, however narrow its design width.
    w->setFixedWidth(k.jenis == JenisKotak::Tanggal ? qMax(lebar, w->sizeHint().width()) : lebar);
    if (k.hanyaBaca) {
        // The program's figures: in the window's colour, readable and copyable, never typed.
        static_cast<QLineEdit*>(w)->setReadOnly(true);
        w->setFocusPolicy(Qt::ClickFocus);
        warnai(w, QPalette::Base, App::warna1());
    } else if (k.jenis != JenisKotak::Tanggal) {
        warnai(w, QPalette::Base, Qt::white);
    }
    return w;
}

void FrmInput::tambahSampingKotak(const Kotak& k, QWidget* w, QHBoxLayout* h) {
    auto taruh = [h](QWidget* x) {
        if (h) h->addWidget(x);
    };
    if (k.pilih) {
        auto* b = tombol(k.namaTombolPilih, k.teksTombolPilih, fTombol(), this);
        b->setWarnaAtas(QColor(80, 153, 233));
        b->setFixedSize(lebarPas(b, tw(495)), tw(375));
        const auto pilih = k.pilih;
        padaAksi(b, &QPushButton::clicked, this, [this, pilih] { pilih(*this); });
        taruh(b);
        tombolPilih_.insert(k.kolom, b);
    }
    if (!k.tabelLookup.isEmpty()) {
        auto* b = tombol(k.namaTombolLookup, QString(), fTombol(), this);
        b->setWarnaAtas(QColor(80, 153, 233));
        b->setFixedSize(tw(255), tw(255));
        b->setFocusPolicy(Qt::NoFocus);
        // The button has no caption; say what it opens.
        b->setToolTip(QStringLiteral("Daftar ") + k.tabelLookup);
        const QString tabel = k.tabelLookup;
        padaAksi(b, &QPushButton::clicked, this, [this, tabel] { bukaLookup(tabel); });
        taruh(b);
        tombolLookup_ << b;
    }
    if (k.uang) {
        // The amount labels stand in one column, also beside a box without a lookup button.
        if (k.tabelLookup.isEmpty() && h) h->addSpacing(tw(255) + h->spacing());
        // The amount that a save would store; beside a figure the program works out, that figure.
        taruh(labelUang(k.namaUang, w, tw(2220),
                        k.hanyaBaca     ? Angka::teksLabelHitungan
                        : k.bolehNegatif ? Angka::teksLabelUangBertanda
                                         : Angka::teksLabelUang,
                        this));
    }
    if (k.kolom == d_.kolomNomor) {
        txtNomor_ = qobject_cast<QLineEdit*>(w);
        buatTombolNomor(fTombol());
        cmdAutoPlus_->setFixedWidth(lebarPas(cmdAutoPlus_, tw(495)));
        cmdAutoMin_->setFixedWidth(lebarPas(cmdAutoMin_, tw(255)));
        taruh(cmdAutoPlus_);
        taruh(cmdAutoMin_);
    }
}

void FrmInput::buatTombolNomor(const QFont& f) {
    cmdAutoPlus_ = Jendela::tombol(QStringLiteral("CmdAutoPlus"), QStringLiteral("Auto"), f, this);
    cmdAutoMin_ = Jendela::tombol(QStringLiteral("CmdAutoMin"), QStringLiteral("-"), f, this);
    for (TombolWarna* b : {cmdAutoPlus_, cmdAutoMin_}) b->setFocusPolicy(Qt::NoFocus);
    padaAksi(cmdAutoPlus_, &QPushButton::clicked, this, [this] { tarikNomor(true); });
    padaAksi(cmdAutoMin_, &QPushButton::clicked, this, [this] { tarikNomor(false); });
}

void FrmInput::buatTombol(const QFont& f) {
    auto buat = [this, &f](const char* nama, const char* teks) {
        return Jendela::tombol(QLatin1String(nama), QLatin1String(teks), f, this);
    };
    cmdSimpan_ = buat("CmdSimpan", "Simpan");
    cmdSimpanEdit_ = buat("CmdSimpanEdit", "Update");
    cmdCetak_ = buat("CmdCetak", "Cetak");
    cmdCetak_->setToolTip(QStringLiteral("Cetak struk ke printer"));
    struk_.emplace(d_.tabel, this);
    cmdCetakHtml_ = buat("CmdCetakHTML", "Cetak");
    cmdCetakHtml_->setToolTip(QStringLiteral("Cetak HTML dari template"));
    cmdBaru_ = buat("CmdBaru", "Baru");
    cmdClose_ = buat("CmdClose", "Tutup");
    // Every button is one action of the user's: see ui/Aksi.h.
    padaAksi(cmdSimpan_, &QPushButton::clicked, this, &FrmInput::simpan);
    padaAksi(cmdSimpanEdit_, &QPushButton::clicked, this, &FrmInput::simpanUbah);
    padaAksi(cmdCetak_, &QPushButton::clicked, this, &FrmInput::cetak);
    padaAksi(cmdCetakHtml_, &QPushButton::clicked, this, &FrmInput::cetakHtml);
    padaAksi(cmdBaru_, &QPushButton::clicked, this, &FrmInput::baru);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);
}

void FrmInput::tataTombol(QGridLayout* grid, int baris) {
    buatTombol(fTombol());
    const QList<QPair<TombolWarna*, int>> lebar = {{cmdSimpan_, 1215}, {cmdSimpanEdit_, 1215}, {cmdCetak_, 855},
                                                   {cmdCetakHtml_, 855}, {cmdBaru_, 735},       {cmdClose_, 735}};
    for (const auto& [b, l] : lebar) b->setFixedSize(lebarPas(b, tw(l)), tw(375));

    // Two rows under the boxes, both in sight: "Simpan" and "Update" share their place (the
    // mode shows one), the receipt with its settings, "Tutup"; under them the HTML print and
    // "Baru".
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(tw(105));
    g->setVerticalSpacing(tw(105));
    auto* simpan = new QHBoxLayout;
    simpan->setSpacing(0);
    simpan->addWidget(cmdSimpan_);
    simpan->addWidget(cmdSimpanEdit_);
    g->addLayout(simpan, 0, 0);
    g->addWidget(cmdCetak_, 0, 1);
    g->addWidget(struk_->jenis, 0, 2);
    g->addWidget(struk_->ukuran, 0, 3);
    g->addWidget(cmdClose_, 0, 4);
    g->addWidget(cmdCetakHtml_, 1, 1);
    g->addWidget(cmdBaru_, 1, 4);
    g->setColumnStretch(5, 1);
    g->setContentsMargins(0, tw(240), 0, 0);
    grid->addLayout(g, baris, 1);
}

void FrmInput::aturTab() {
    // A picker button follows its box.
    QList<QWidget*> rantai;
    for (const Kotak& k : d_.kotak) {
        rantai << kotak(k.kolom);
        if (QWidget* b = tombolPilih_.value(k.kolom)) rantai << b;
    }
    rantai << cmdSimpan_ << cmdSimpanEdit_ << cmdCetak_ << struk_->jenis << struk_->ukuran << cmdCetakHtml_ << cmdBaru_
           << cmdClose_;
    for (int i = 1; i < rantai.size(); ++i) setTabOrder(rantai[i - 1], rantai[i]);
}

FrmKategori* FrmInput::kategori() const { return kategori_; }

QString FrmInput::teks(const QString& kolom) const {
    QWidget* w = kotak(kolom);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* t = qobject_cast<KotakTanggal*>(w)) return t->teksTampil();
    return QString();
}

void FrmInput::setTeks(const QString& kolom, const QString& teks) {
    QWidget* w = kotak(kolom);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(teks);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(teks);
    else if (auto* t = qobject_cast<KotakTanggal*>(w)) t->isiSimpanan(teks);
}

Nilai FrmInput::nilaiSimpan() const {
    Nilai n;
    for (const Kotak& k : d_.kotak) {
        QWidget* w = kotak(k.kolom);
        if (auto* t = qobject_cast<KotakTanggal*>(w)) n.insert(k.kolom, t->teksSimpan());
        else n.insert(k.kolom, teks(k.kolom));
    }
    // A number with blanks around it could not be found again by its list or its print.
    n[d_.kolomNomor] = n.value(d_.kolomNomor).trimmed();
    return n;
}

Nilai FrmInput::nilaiTampil() const {
    Nilai n;
    for (const Kotak& k : d_.kotak) n.insert(k.kolom, teks(k.kolom));
    return n;
}

void FrmInput::aturMode() {
    if (panel_) panel_->aturKeadaan();
    aturTombol();
    // The boxes that say what a stored row belongs to are shown, not changed, as its number is.
    for (const Kotak& k : d_.kotak) {
        if (k.tetapSaatUbah && !k.hanyaBaca) static_cast<QLineEdit*>(kotak(k.kolom))->setReadOnly(modeUbah());
        if (TombolWarna* b = tombolPilih_.value(k.kolom))
            b->setEnabled(!terkunci() && !(modeUbah() && (k.tetapSaatUbah || k.kolom == d_.kolomNomor)));
    }
}

void FrmInput::aturTombol() {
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

bool FrmInput::tarikNomor(bool naik) { return tarikNomorKe(txtNomor_, d_.kunciNomor, d_.prefixNomor, naik, d_.judul); }

bool FrmInput::simpan() { return jalankanSimpan(false); }

bool FrmInput::simpanUbah() { return (!d_.sebelumUbah || d_.sebelumUbah(*this)) && jalankanSimpan(true); }

bool FrmInput::jalankanSimpan(bool ubah) {
    // The visible button of the mode saves; the hidden one cannot be pressed, but a slot can.
    if (ubah != modeUbah() || (terkunci_ && !ubah)) return false;
    if (const Hak::Hak hak = Hak::hakSaatIni(); !hak.boleh(ubah ? d_.hakUbah() : d_.hakTambah())) {
        Pesan::peringatan(
            this, Hak::pesanTolak(hak, ubah ? QStringLiteral("mengubah") : QStringLiteral("menambah"), d_.tabel),
            d_.judul);
        return false;
    }
    return tulis(ubah);
}

bool FrmInput::tulis(bool ubah) {
    Simpanan s;
    s.nilai = nilaiSimpan();
    s.ubah = ubah;
    s.kunciLama = kunciLama_;
    if (ubah)
        for (const Kotak& k : d_.kotak)
            if (k.kolom != d_.kolomNomor && s.nilai.value(k.kolom) != awal_.value(k.kolom)) s.diubah << k.kolom;
    const Hasil cek = d_.periksa ? d_.periksa(s) : periksa(d_, s.nilai);
    if (!cek.ok) {
        Pesan::tampil(this, cek.pesan);
        fokusKolom(cek.kolom);
        return false;
    }
    if (panel_) s.muatan = panel_->muatan(s);
    Nilai tersimpan;
    s.tersimpan = &tersimpan;
    QString catatan;
    s.catatan = &catatan;
    std::any hasil;
    s.hasil = &hasil;
    const Hasil h = Transaksi::simpan(Db::koneksi(), d_, s);
    if (!h.ok) {
        Aksi::beritahu(this, h.pesan, d_.judul);
        // A refusal about no box in particular is about the number, the key of what was refused;
        // a panel says itself where the focus goes.
        fokusKolom(h.kolom.isEmpty() && !panel_ ? d_.kolomNomor : h.kolom);
        return false;
    }
    selesaiTersimpan(s, tersimpan, hasil);
    if (!catatan.isEmpty()) Pesan::info(this, catatan, d_.judul);
    emit disimpan(kunciTersimpan());
    return true;
}

void FrmInput::selesaiTersimpan(const Simpanan& s, const Nilai& tersimpan, const std::any& hasil) {
    tampilkanTersimpan(tersimpan);
    if (panel_) panel_->tampilkanTersimpan(hasil);
    kunciTersimpan_ = s.ubah ? kunciLama_ : s.nilai.value(d_.kolomNomor);
    terkunci_ = true;
    if (s.ubah) awal_ = nilaiSimpan();
    kunciIsian();
}

void FrmInput::fokusKolom(const QString& kolom) {
    if (QWidget* w = panel_ ? panel_->kotakFokus(kolom) : kotak(kolom)) w->setFocus();
}

void FrmInput::kunciIsian() {
    for (QWidget* w : urutan_) w->setEnabled(false);
    // Lookup buttons stay off from the first save until the window is opened again.
    for (TombolWarna* b : tombolLookup_) b->setEnabled(false);
    aturMode();
    cmdCetak_->setFocus();
}

void FrmInput::baru() {
    terkunci_ = false;
    // The next entry is a new one: nothing of it may land on the row that was changed.
    kunciLama_.clear();
    kosongkan();
}

void FrmInput::kosongkan() {
    awal_.clear();
    for (QWidget* w : urutan_) {
        w->setEnabled(true);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
        else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(QString());
    }
    if (panel_) panel_->kosongkan();
    aturMode();
    (panel_ ? panel_->kotakAwal() : static_cast<QWidget*>(txtNomor_))->setFocus();
}

bool FrmInput::cetak() {
    const std::optional<ModulStruk> m = panel_ ? panel_->struk() : d_.struk(nilaiTampil());
    if (!m) return false;
    // The receipt's number names its PDF file. "Cetak" is on after a save only: the number of
    // the entry stored, which the window shows. (Called before a save, the slot prints what the
    // boxes show, so under the number they show, never under an entry stored before "Baru".)
    const QString nomor = terkunci_ ? kunciTersimpan_ : nilaiSimpan().value(d_.kolomNomor);
    const bool ok = struk_->cetak(*m, nomor, d_.judul);
    cmdBaru_->setFocus();
    return ok;
}

bool FrmInput::cetakHtml() { return cetakHtmlKe(this, d_.entriHtml, kunciTersimpan_, d_.judul); }

void FrmInput::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus, and no default button catches it from a
        // box.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            if (b->isVisible() && b->isEnabled()) b->click();
        } else if (d_.enterPindah) {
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

void FrmInput::bukaLookup(const QString& tabel) { FrmKategori::buka(kategori_, d_.namaKategori, tabel, this); }

void FrmInput::isiCombo(QComboBox* c, const QString& tabel) {
    Jendela::isiUlangCombo(c, tabel, [tabel](bool* ok, QString* galat) {
        return Kategori::pilihan(Db::koneksi(), tabel, QStringLiteral("Kode"), true, ok, galat);
    });
}

bool FrmInput::eventFilter(QObject* o, QEvent* e) {
    // A box's list is read again each time the box is entered, so values added in the
    // lookup-list window show at once.
    if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        if (auto* c = qobject_cast<QComboBox*>(o); c && lookup_.contains(c)) {
            const Aksi aksi;
            isiCombo(c, lookup_.value(c));
        }
    return JendelaInput::eventFilter(o, e);
}

FrmInput* bukaInput(const DeskriptorInput& d, QWidget* pemilik, const QString& kunciLama) {
    Nilai nilai;
    if (!kunciLama.isEmpty()) {
        QString galat;
        const std::optional<Nilai> baris = bacaBaris(Db::koneksi(), d, kunciLama, &galat);
        if (!baris) {
            Pesan::peringatan(pemilik, galat, d.judul);
            return nullptr;
        }
        nilai = *baris;
    }
    auto* w = new FrmInput(d, pemilik, kunciLama, nilai);
    w->tampilkan();
    return w;
}

}  // namespace Transaksi
