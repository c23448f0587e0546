#include "billing/PembayaranInput.h"

#include "billing/PembayaranCetak.h"

#include "core/Angka.h"
#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/Schema.h"
#include "core/TeksUang.h"
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/TeksTerkunci.h"
#include "platform/TombolWarna.h"
#include "transaksi/FrmCari.h"
#include "transaksi/FrmInput.h"
#include "transaksi/KotakTanggal.h"
#include "ui/Aksi.h"
#include "ui/BacaUlang.h"
#include "ui/Induk.h"
#include "ui/KotakIsian.h"
#include "ui/Tombol.h"
#include "ui/Ukuran.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QtNumeric>

using namespace Jendela;
using Transaksi::FrmCari;
using Transaksi::KolomCari;
using Transaksi::ModeCari;

namespace Billing {

namespace {

namespace P = Schema::Pembayaran;

const QString kJudul = QStringLiteral("Pembayaran");
const QString kKunciNomor = QStringLiteral("PembayaranFaktur");

// A mode of the picker: its columns, code first, captioned with their names, are also the
// columns a search joins; a choice hands the code back.
ModeCari mode(const QString& tabel, const QStringList& kolom, const QString& syarat = QString(),
              const QVariantList& nilai = {}) {
    ModeCari m{tabel, {}, kolom, syarat, nilai, QStringLiteral("Kode")};
    for (const QString& k : kolom) m.kolom.append(KolomCari{k, k, m.kolom.isEmpty() ? 1800 : 2500});
    return m;
}

ModeCari modeSiswa() {
    return mode(QStringLiteral("Siswa"), {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kelas"),
                                          QStringLiteral("Alamat"), QStringLiteral("Saldo")});
}

// The shown student's unpaid bills. A search keeps to them too: any other bill would only be
// refused.
ModeCari modeTagihan(const QString& siswaKode) {
    return mode(QStringLiteral("Tagihan"),
                {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("AkunKode"), QStringLiteral("AkunNama"),
                 QStringLiteral("Jumlah")},
                QStringLiteral("SiswaKode = ? AND (Status IS NULL OR Status <> 'LUNAS')"), {siswaKode});
}

// A caption in the design's place (twips), as wide as its text needs.
QLabel* taruhLabel(QLabel* l, int kiri, int atas) {
    l->adjustSize();
    l->move(tw(kiri), tw(atas));
    return l;
}

// A caption left of its box, in the window's font for captions.
QLabel* label(const QString& teks, int kiri, int atas, QWidget* induk) {
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QStringLiteral("lbl") + QString(teks).remove(QLatin1Char(' ')));
    l->setFont(huruf(QStringLiteral("MS Sans Serif"), 9.75));
    return taruhLabel(l, kiri, atas);
}

QLineEdit* kotak(const QString& nama, const QRect& tempat, const QFont& f, QWidget* induk) {
    auto* e = new QLineEdit(induk);
    e->setObjectName(nama);
    e->setFont(f);
    e->setMaxLength(250);
    e->setGeometry(tw(tempat.x()), tw(tempat.y()), tw(tempat.width()),
                   qMax(tw(tempat.height()), e->sizeHint().height()));
    Jendela::warnai(e, QPalette::Base, Qt::white);
    // The frames' style sheets keep the window's palette from their boxes.
    Platform::teksTerkunciTerbaca(e);
    return e;
}

// A button in its design place (twips), as wide and as high as its caption needs.
void letakkan(TombolWarna* b, const QRect& tempat) {
    b->setGeometry(tw(tempat.x()), tw(tempat.y()), lebarPas(b, tw(tempat.width())), tinggiPas(b, tw(tempat.height())));
}

TombolWarna* tombolDi(const QString& nama, const QString& teks, const QRect& tempat, const QFont& f, QWidget* induk) {
    TombolWarna* b = tombol(nama, teks, f, induk);
    letakkan(b, tempat);
    return b;
}

// A frame of the window: a rounded border in light grey with its caption in red.
QGroupBox* bingkai(const QString& nama, const QString& judul, const QRect& tempat, QWidget* induk) {
    auto* g = new QGroupBox(judul, induk);
    g->setObjectName(nama);
    g->setGeometry(tw(tempat.x()), tw(tempat.y()), tw(tempat.width()), tw(tempat.height()));
    g->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: 1px solid rgb(195, 195, 195); border-radius: 6px; "
                                    "margin-top: 8px; } "
                                    "QGroupBox#%1::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; "
                                    "color: rgb(255, 0, 0); }")
                         .arg(nama));
    return g;
}

// The fonts of the window's boxes and buttons.
QFont fKotak() { return huruf(QStringLiteral("Arial"), 9.75); }
QFont fKode() { return huruf(QStringLiteral("Arial"), 9.75, true); }
QFont fBesar() { return huruf(QStringLiteral("Arial"), 12); }
QFont fTombol() { return huruf(QStringLiteral("Tahoma"), 9); }

// One row of a frame: the box, its objectName, its caption and its design width.
struct BarisBingkai {
    QLineEdit** kotak;
    const char* nama;
    const char* label;
    int lebar;
};

// A frame's code box with its caption "Kode", and under them the rows the code looks up, each
// row under the one above however tall the fonts make them. Returns the code box.
QLineEdit* isiBingkai(QGroupBox* g, const QString& namaKode, std::initializer_list<BarisBingkai> baris) {
    QLineEdit* kode = kotak(namaKode, {1320, 285, 1935, 360}, fKode(), g);
    kode->move(kode->x(), qMax(kode->y(), bawahJudul(g) + tw(30)));
    QList<QPair<QLabel*, QLineEdit*>> isi = {{label(QStringLiteral("Kode"), 240, 345, g), kode}};
    int atas = 720;
    for (const BarisBingkai& b : baris) {
        QLineEdit* e = kotak(QLatin1String(b.nama), {1320, atas, b.lebar, 330}, fKotak(), g);
        e->move(e->x(), diBawah({isi.last().second}, e->y(), tw(15)));
        *b.kotak = e;
        isi.append({label(QLatin1String(b.label), 240, atas + 45, g), e});
        atas += 360;
    }
    for (const auto& [l, e] : isi) sejajarkan(l, e);
    return kode;
}

// The boxes of the frames in one column, right of the widest caption of them all.
void rataKolom(std::initializer_list<QGroupBox*> bingkai) {
    QList<const QWidget*> caption;
    for (QGroupBox* g : bingkai)
        for (const QLabel* l : g->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) caption << l;
    const int kiri = diKanan(caption, tw(1320), tw(60));
    for (QGroupBox* g : bingkai)
        for (QLineEdit* e : g->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) e->move(kiri, e->y());
}

// The buttons right of a frame's code box, in their design places or further right.
void taruhKananKode(const QLineEdit* kode, std::initializer_list<TombolWarna*> tombol) {
    const QWidget* kiri = kode;
    for (TombolWarna* b : tombol) {
        b->move(diKanan({kiri}, b->x(), tw(105)), kode->y());
        kiri = b;
    }
}

}  // namespace

PanelPembayaran::PanelPembayaran(Transaksi::FrmInput& w, const std::optional<BarisPembayaran>& lama)
    : PanelInput(w), lama_(lama) {}

void PanelPembayaran::bangun() {
    bangunBingkai();
    bangunPembayaran();
    bangunDaftar();
    bangunTombol();
    // The design's size, or more where the fonts make the controls need it: nothing stands past
    // its edges.
    jendela().setFixedSize(ukuranMuat(&jendela(), QSize(tw(16440), tw(7800)), tw(120)));
    aturTab();
    sambung();
    bacaLV0_ = new BacaUlang(&jendela(), [this](QString* galat) { return bacaLV0(galat); });
}

void PanelPembayaran::mulai() {
    if (lama_) {
        // The stored values in the order the list hands them over (the window has shown the
        // number and the date); each box's own reaction runs, and the stored texts stand last.
        const BarisPembayaran& b = *lama_;
        txtCaraBayar_->setCurrentIndex(qMax(0, txtCaraBayar_->findText(teksCara(cara(b.CaraBayar)))));
        txtTotalTagihan_->setText(b.TotalTagihan);
        txtBayar_->setText(b.Bayar);
        txtSiswaKode_->setText(b.SiswaKode);
        txtSiswaNama_->setText(b.SiswaNama);
        txtSiswaKelas_->setText(b.SiswaKelas);
        txtSiswaAlamat_->setText(b.SiswaAlamat);
        txtSiswaSaldo_->setText(b.SiswaSaldo);
        txtTagihanKode_->setText(b.TagihanKode);
        txtTagihanNama_->setText(b.TagihanNama);
        txtTagihanAkunKode_->setText(b.TagihanAkunKode);
        txtTagihanAkunNama_->setText(b.TagihanAkunNama);
        txtTagihanJumlah_->setText(b.TagihanJumlah);
        Hitung();
        txtKembali_->setText(b.Kembali);
        txtSiswaSaldoBaru_->setText(b.SiswaSaldoBaru);
    }
    Hitung();
}

QWidget* PanelPembayaran::kotakAwal() const {
    return jendela().modeUbah() ? static_cast<QWidget*>(txtTanggal_) : txtSiswaKode_;
}

void PanelPembayaran::bangunBingkai() {
    // The student frame: the code is typed or picked; the rest is what is stored.
    frameSiswa_ = bingkai(QStringLiteral("FrameSiswa"), QStringLiteral("Siswa"), {105, 120, 5295, 2295}, &jendela());
    txtSiswaKode_ = isiBingkai(frameSiswa_, QStringLiteral("txtSiswaKode"),
                               {{&txtSiswaNama_, "txtSiswaNama", "Nama", 3735},
                                {&txtSiswaKelas_, "TxtSiswaKelas", "Kelas", 3735},
                                {&txtSiswaAlamat_, "TxtSiswaAlamat", "Alamat", 3735},
                                {&txtSiswaSaldo_, "TxtSiswaSaldo", "Saldo", 1935}});
    cmdSiswaCari_ = tombolDi(QStringLiteral("CmdSiswaCari"), QStringLiteral("..."), {3360, 285, 495, 375}, fTombol(),
                             frameSiswa_);
    cmdSiswaCari_->setToolTip(QStringLiteral("Cari siswa"));

    // The bill frame: a bill looked up by its code, to be put on the list of bills to pay.
    frameTagihan_ = bingkai(QStringLiteral("FrameTagihan"), QStringLiteral("Tagihan"), {120, 2640, 5295, 2295}, &jendela());
    txtTagihanKode_ = isiBingkai(frameTagihan_, QStringLiteral("txtTagihanKode"),
                                 {{&txtTagihanNama_, "txtTagihanNama", "Nama", 3735},
                                  {&txtTagihanAkunKode_, "TxtTagihanAkunKode", "Akun Kode", 3735},
                                  {&txtTagihanAkunNama_, "TxtTagihanAkunNama", "Akun Nama", 3735},
                                  {&txtTagihanJumlah_, "TxtTagihanJumlah", "Jumlah", 1935}});
    cmdTagihanCari_ = tombolDi(QStringLiteral("CmdTagihanCari"), QStringLiteral("..."), {3360, 285, 495, 375},
                               fTombol(), frameTagihan_);
    cmdTagihanCari_->setToolTip(QStringLiteral("Cari tagihan siswa yang belum lunas"));
    cmdTagihanInsert_ = tombolDi(QStringLiteral("CmdTagihanInsert"), QStringLiteral("MASUKKAN"),
                                 {3960, 285, 1095, 375}, huruf(QStringLiteral("Arial"), 8.25), frameTagihan_);
    cmdTagihanInsert_->setWarnaTeks(QColor(0, 0, 192));

    // Both frames' boxes in one column; each frame as large as its rows need, the bill frame
    // under the student frame.
    rataKolom({frameSiswa_, frameTagihan_});
    taruhKananKode(txtSiswaKode_, {cmdSiswaCari_});
    taruhKananKode(txtTagihanKode_, {cmdTagihanCari_, cmdTagihanInsert_});
    for (QGroupBox* g : {frameSiswa_, frameTagihan_}) g->resize(ukuranMuat(g, g->size(), tw(165)));
    frameTagihan_->move(frameTagihan_->x(), diBawah({frameSiswa_}, frameTagihan_->y(), tw(225)));
    for (QLineEdit* e : {txtSiswaNama_, txtSiswaKelas_, txtSiswaAlamat_, txtSiswaSaldo_, txtTagihanNama_,
                         txtTagihanAkunKode_, txtTagihanAkunNama_, txtTagihanJumlah_})
        Jendela::warnai(e, QPalette::Base, App::warna1());
}

void PanelPembayaran::bangunNomor(int kolom) {
    // The window's number and date boxes, under the bill frame.
    Transaksi::FrmInput& w = jendela();
    txtFaktur_ = qobject_cast<QLineEdit*>(w.kotak(P::Faktur));
    txtFaktur_->setGeometry(kolom, diBawah({frameTagihan_}, tw(5085), tw(150)), txtFaktur_->width(),
                            tinggiPas(txtFaktur_, tw(360)));
    // A whole drawn number in sight (the fonts here run wider than the design's).
    txtFaktur_->setFixedWidth(qMax(txtFaktur_->width(),
                                   txtFaktur_->fontMetrics().horizontalAdvance(QStringLiteral("PEM-000000000000-00000"))));
    Jendela::warnai(txtFaktur_, QPalette::Base, App::warna1());
    Platform::teksTerkunciTerbaca(txtFaktur_);
    sejajarkan(w.label(P::Faktur), txtFaktur_);
    txtTanggal_ = qobject_cast<KotakTanggal*>(w.kotak(P::Tanggal));
    txtTanggal_->setGeometry(kolom, txtFaktur_->geometry().bottom() + tw(60), txtTanggal_->width(),
                             tinggiPas(txtTanggal_, tw(375)));
    sejajarkan(w.label(P::Tanggal), txtTanggal_);
    const Transaksi::KontrolInput k = w.kontrol();
    letakkan(k.autoPlus, {4080, 5520, 495, 225});
    letakkan(k.autoMin, {4680, 5520, 255, 225});
    for (TombolWarna* b : {k.autoPlus, k.autoMin}) {
        b->setFixedHeight(txtTanggal_->height());
        b->move(b->x(), txtTanggal_->y());
    }
    k.autoPlus->move(qMax(k.autoPlus->x(), txtTanggal_->geometry().right() + tw(120)), k.autoPlus->y());
    k.autoMin->move(k.autoPlus->geometry().right() + tw(90), k.autoMin->y());
}

void PanelPembayaran::bangunPembayaran() {
    // The payment: number, date, method, total and the amounts of the method, one row under the
    // other, the boxes in one column right of the widest caption.
    Transaksi::FrmInput& w = jendela();
    frameTunai_ = new QWidget(&w);
    frameTunai_->setObjectName(QStringLiteral("FrameTunai"));
    frameSaldo_ = new QWidget(&w);
    frameSaldo_->setObjectName(QStringLiteral("FrameSaldo"));
    // The two frames stand at the captions' left; their own captions at their left edge.
    const QList<QLabel*> caption = {taruhLabel(w.label(P::Faktur), 360, 5145),
                                    taruhLabel(w.label(P::Tanggal), 360, 5565),
                                    label(QStringLiteral("CaraBayar"), 360, 5970, &w),
                                    label(QStringLiteral("TotalTagihan"), 360, 6390, &w),
                                    label(QStringLiteral("Bayar"), 0, 60, frameTunai_),
                                    label(QStringLiteral("Kembali"), 0, 465, frameTunai_),
                                    label(QStringLiteral("SaldoBaru"), 0, 60, frameSaldo_)};
    int lebarCaption = 0;
    for (const QLabel* l : caption) lebarCaption = qMax(lebarCaption, l->width());
    const int kolom = qMax(tw(1800), tw(360) + lebarCaption + tw(60));
    bangunNomor(kolom);

    txtCaraBayar_ = new QComboBox(&w);
    txtCaraBayar_->setObjectName(QStringLiteral("txtCaraBayar"));
    txtCaraBayar_->setFont(fKotak());
    txtCaraBayar_->addItems({QStringLiteral("TUNAI"), QStringLiteral("SALDO")});
    txtCaraBayar_->setGeometry(kolom, txtTanggal_->geometry().bottom() + tw(45), tw(1815),
                               tinggiPas(txtCaraBayar_, tw(360)));
    sejajarkan(caption[2], txtCaraBayar_);

    txtTotalTagihan_ = kotak(QStringLiteral("txtTotalTagihan"), {1800, 6330, 1815, 360}, fBesar(), &w);
    txtTotalTagihan_->move(kolom, txtCaraBayar_->geometry().bottom() + tw(45));
    sejajarkan(caption[3], txtTotalTagihan_);

    // The amounts of the two methods.
    const int kiriUang = kolom - tw(360);
    txtBayar_ = kotak(QStringLiteral("txtBayar"), {1440, 0, 1815, 390}, fBesar(), frameTunai_);
    txtKembali_ = kotak(QStringLiteral("txtKembali"), {1440, 405, 1815, 390}, fBesar(), frameTunai_);
    txtSiswaSaldoBaru_ = kotak(QStringLiteral("txtSiswaSaldoBaru"), {1440, 0, 1815, 390}, fBesar(), frameSaldo_);
    txtBayar_->move(kiriUang, 0);
    txtKembali_->move(kiriUang, txtBayar_->geometry().bottom() + tw(30));
    txtSiswaSaldoBaru_->move(kiriUang, 0);
    sejajarkan(caption[4], txtBayar_);
    sejajarkan(caption[5], txtKembali_);
    sejajarkan(caption[6], txtSiswaSaldoBaru_);
    for (QLineEdit* e : {txtTotalTagihan_, txtKembali_, txtSiswaSaldoBaru_}) {
        // Worked out by the program from the bills and the stored balance, never typed.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        Jendela::warnai(e, QPalette::Base, App::warna1());
    }
    bangunLabelUang();
    // The two frames share one place, under the total; the method shows one of them.
    const int atasUang = txtTotalTagihan_->geometry().bottom() + tw(45);
    for (QWidget* f : {frameTunai_, frameSaldo_})
        f->setGeometry(QRect(QPoint(tw(360), atasUang), ukuranMuat(f, QSize(tw(5175), 0), 0)));
}

void PanelPembayaran::bangunLabelUang() {
    // The amount each amount box stands for, grouped.
    // The change and the new balance may be below 0 (too little cash, too small a balance):
    // shown as they are, for the save to refuse.
    struct Uang {
        const char* nama;
        QLineEdit* kotak;
        QWidget* induk;
        bool bertanda;
    };
    const Uang uang[] = {{"UanglblTotalTagihan", txtTotalTagihan_, &jendela(), false},
                         {"UanglblBayar", txtBayar_, frameTunai_, false},
                         {"UanglblKembali", txtKembali_, frameTunai_, true},
                         {"UanglblSiswaSaldoBaru", txtSiswaSaldoBaru_, frameSaldo_, true}};
    for (const Uang& u : uang) {
        QLabel* l = labelUang(QLatin1String(u.nama), u.kotak, tw(1860),
                              u.bertanda ? Angka::teksLabelUangBertanda : Angka::teksLabelUang, u.induk);
        l->setGeometry(u.kotak->geometry().right() + tw(60), 0, tw(1860), tinggiPas(l, tw(270)));
        sejajarkan(l, u.kotak);
    }
}

void PanelPembayaran::bangunDaftar() {
    // The student's bills, and the bills to pay, right of everything the left side holds, each
    // list under its title.
    QWidget* w = &jendela();
    const Transaksi::KontrolInput k = jendela().kontrol();
    const int kiri = diKanan({frameSiswa_, frameTagihan_, frameTunai_, frameSaldo_, txtFaktur_, k.autoMin,
                              w->findChild<QLabel*>(QStringLiteral("UanglblTotalTagihan"))},
                             tw(5640), tw(105));
    auto daftar = [w, kiri](const char* nama, const char* judul, int atas, const QStringList& kolom,
                            const QList<int>& lebar) {
        auto* l = new QLabel(QLatin1String(judul), w);
        l->setObjectName(QLatin1String(nama) + QStringLiteral("Judul"));
        l->setFont(huruf(QStringLiteral("MS Sans Serif"), 9.75, true));
        l->adjustSize();
        l->move(kiri, atas);
        auto* lv = new DaftarBergaris(w);
        lv->setObjectName(QLatin1String(nama));
        QList<int> px;
        for (int t : lebar) px << tw(t);
        lv->setKolom(kolom, px);
        // A drawn bill number shows whole, its counter included.
        lv->lebarkanKolom(1, QStringLiteral("TAG-000000000000-00000"));
        lv->setGeometry(kiri, diBawah({l}, atas + tw(240), 0), tw(10575), tw(1935));
        lv->setFocusPolicy(Qt::ClickFocus);
        return lv;
    };
    lv0_ = daftar("LV0", "Daftar Tagihan", tw(240),
                  {"NO", "Kode", "Nama", "Jumlah", "AkunKode", "AkunNama", "Kategori", "Status"},
                  {400, 1500, 2500, 1200, 1200, 1200, 1200, 900});
    lv0_->lebarkanKolom(7, QStringLiteral("belum lunas"));
    // The status stays in sight; a long bill name gives way.
    lv0_->muatkanKolom(2, tw(1200));
    lv1_ = daftar("LV1", "Tagihan Yang Akan Dibayar", diBawah({lv0_}, tw(2760), tw(90)),
                  {"NO", "Kode", "Nama", "Jumlah", "AkunKode", "AkunNama"}, {400, 1500, 2500, 1200, 1200, 1200});
}

void PanelPembayaran::bangunTombol() {
    // The window's buttons, all in sight, in one row under the bills to pay: "Update" shares the
    // place of "Simpan" (the mode shows one). Each stands at its design place, or right of the one
    // before it where that one has grown into its place (kiri 0: right after it).
    const Transaksi::KontrolInput k = jendela().kontrol();
    const int atas = diBawah({lv1_}, tw(7200), tw(120));
    const int geser = lv1_->x() - tw(5640);  // the lists may stand right of their design place
    auto taruh = [atas, geser](QWidget* b, int kiri, const QWidget* sebelum, int jarak) {
        const int x = kiri > 0 ? tw(kiri) + geser : 0;
        b->move(sebelum ? diKanan({sebelum}, x, jarak) : x, atas + qMax(0, tw(375) - b->height()) / 2);
    };
    for (TombolWarna* b : {k.simpan, k.simpanUbah}) {
        letakkan(b, {5760, 7200, 1215, 375});
        taruh(b, 5760, nullptr, 0);
    }
    letakkan(k.cetak, {7440, 7200, 855, 375});
    taruh(k.cetak, 7440, k.simpan, tw(120));
    QComboBox* txtCetak = k.jenisStruk;
    QComboBox* txtFontSize = k.ukuranStruk;
    for (QComboBox* c : {txtCetak, txtFontSize}) c->resize(c->width(), c->sizeHint().height());
    taruh(txtCetak, 8400, k.cetak, tw(105));
    taruh(txtFontSize, 0, txtCetak, tw(90));
    letakkan(k.cetakHtml, {10320, 7200, 855, 375});
    taruh(k.cetakHtml, 0, txtFontSize, tw(120));
    letakkan(k.baru, {11280, 7200, 735, 375});
    taruh(k.baru, 0, k.cetakHtml, tw(120));
    letakkan(k.tutup, {15480, 7200, 735, 375});
    taruh(k.tutup, 15480, k.baru, tw(120));
}

void PanelPembayaran::aturTab() {
    // Tab and Enter go through what is typed or pressed, in the order of the work; the picker
    // buttons and "Auto" are reached with the mouse.
    for (TombolWarna* b : {cmdSiswaCari_, cmdTagihanCari_}) b->setFocusPolicy(Qt::NoFocus);
    const Transaksi::KontrolInput k = jendela().kontrol();
    const QList<QWidget*> rantai = {txtSiswaKode_,      txtSiswaNama_,      txtSiswaKelas_,     txtSiswaAlamat_,
                                    txtSiswaSaldo_,     txtTagihanKode_,    txtTagihanNama_,    txtTagihanAkunKode_,
                                    txtTagihanAkunNama_, txtTagihanJumlah_, cmdTagihanInsert_,  txtFaktur_,
                                    txtTanggal_,        txtCaraBayar_,      txtBayar_,          k.simpan,
                                    k.simpanUbah,       k.cetak,            k.jenisStruk,       k.ukuranStruk,
                                    k.cetakHtml,        k.baru,             k.tutup};
    for (int i = 1; i < rantai.size(); ++i) QWidget::setTabOrder(rantai[i - 1], rantai[i]);
}

void PanelPembayaran::sambung() {
    // Each is one action of the user's: one busy time and one message at most.
    padaAksi(txtSiswaKode_, &QLineEdit::textChanged, this, &PanelPembayaran::TampilkanSiswa);
    padaAksi(txtTagihanKode_, &QLineEdit::textChanged, this, &PanelPembayaran::TampilkanTagihan);
    padaAksi(txtCaraBayar_, &QComboBox::currentTextChanged, this, &PanelPembayaran::Hitung);
    connect(txtTotalTagihan_, &QLineEdit::textChanged, this, &PanelPembayaran::Hitung);
    connect(txtBayar_, &QLineEdit::textChanged, this, &PanelPembayaran::Hitung);
    // A change may correct the balance it stores: the new balance follows it.
    connect(txtSiswaSaldo_, &QLineEdit::textChanged, this, &PanelPembayaran::Hitung);
    padaAksi(cmdSiswaCari_, &QPushButton::clicked, this, &PanelPembayaran::cariSiswa);
    padaAksi(cmdTagihanCari_, &QPushButton::clicked, this, &PanelPembayaran::cariTagihan);
    padaAksi(cmdTagihanInsert_, &QPushButton::clicked, this, &PanelPembayaran::masukkan);
}

QWidget* PanelPembayaran::kotakFokus(const QString& kolom) const {
    // The save names the payment's columns; the bills to pay are typed in the bill frame.
    const QHash<QString, QWidget*> kotak = {
        {P::Faktur, txtFaktur_},           {P::Tanggal, txtTanggal_},
        {P::CaraBayar, txtCaraBayar_},     {P::TotalTagihan, txtTotalTagihan_},
        {P::Bayar, txtBayar_},             {P::Kembali, txtKembali_},
        {P::SiswaSaldoBaru, txtSiswaSaldoBaru_},
        {P::SiswaKode, txtSiswaKode_},     {P::SiswaNama, txtSiswaNama_},
        {P::SiswaKelas, txtSiswaKelas_},   {P::SiswaAlamat, txtSiswaAlamat_},
        {P::SiswaSaldo, txtSiswaSaldo_},   {P::TagihanKode, txtTagihanKode_},
        {P::TagihanNama, txtTagihanNama_}, {P::TagihanAkunKode, txtTagihanAkunKode_},
        {P::TagihanAkunNama, txtTagihanAkunNama_},
        {P::TagihanJumlah, txtTagihanJumlah_},
    };
    QWidget* w = kotak.value(kolom);
    return w && w->isVisible() && w->isEnabled() ? w : nullptr;
}

QStringList PanelPembayaran::tagihanDibayar() const {
    QStringList kode;
    for (int i = 0; i < lv1_->jumlahBaris(); ++i) kode << lv1_->teks(i, 1);
    return kode;
}

FrmCari* PanelPembayaran::cari() const { return cari_; }

void PanelPembayaran::TampilkanSiswa() {
    const QString kode = txtSiswaKode_->text().trimmed();
    QString galat;
    const std::optional<DataSiswa> s = Master::bacaSiswa(Db::koneksi(), kode, &galat);
    txtSiswaNama_->setText(s ? s->Nama : QString());
    txtSiswaKelas_->setText(s ? s->Kelas : QString());
    txtSiswaAlamat_->setText(s ? s->Alamat : QString());
    txtSiswaSaldo_->setText(s ? s->Saldo : QString());
    siswaTampil_ = s ? s->Kode : QString();
    if (!galat.isEmpty()) {
        // Neither the student shown before nor their bills stand beside a code whose student could
        // not be read; the new balance waits for a balance that was read.
        lv0_->kosongkan();
        siswaLV0_.clear();
        Hitung();
        Aksi::tolak(&jendela(),
                    QStringLiteral("Data siswa %1 tidak dapat dibaca. Data siswa dan daftar tagihannya dikosongkan; "
                                   "ketik atau pilih kodenya lagi.")
                        .arg(kode),
                    galat, kJudul);
        return;
    }
    // The list of bills to pay holds one student's bills; another student shown starts it again.
    // No student shown on the way (a code typed over, one whose student could not be read) leaves
    // it alone.
    if (!jendela().modeUbah() && !siswaTampil_.isEmpty() && siswaTampil_.compare(siswaDaftar_, Qt::CaseInsensitive) != 0 &&
        lv1_->jumlahBaris() > 0) {
        lv1_->kosongkan();
        kalkulasiTotal();
    }
    // A keystroke that leaves the same student shown needs no second read of the bills.
    if (siswaTampil_ != siswaLV0_ && !bacaLV0(&galat)) {
        // Emptied, the list shows no student's bills: the same student shown again reads them.
        lv0_->kosongkan();
        siswaLV0_.clear();
        Aksi::tolak(&jendela(),
                    QStringLiteral("Daftar tagihan siswa %1 tidak dapat dibaca; daftar itu dikosongkan sampai kodenya "
                                   "diketik atau dipilih lagi.")
                        .arg(siswaTampil_),
                    galat, kJudul);
    }
    // The new balance follows the student shown.
    Hitung();
}

bool PanelPembayaran::bacaLV0(QString* galat) {
    QList<QStringList> baris;
    if (!siswaTampil_.isEmpty()) {
        bool ok = false;
        const QList<InfoTagihan> tagihan = tagihanSiswa(Db::koneksi(), siswaTampil_, &ok, galat);
        if (!ok) return false;
        for (const InfoTagihan& t : tagihan)
            baris.append({QString::number(t.nomor), t.Kode, t.Nama, t.Jumlah, t.AkunKode, t.AkunNama, t.Kategori,
                          t.Status});
    }
    lv0_->setBaris(baris);
    siswaLV0_ = siswaTampil_;
    return true;
}

void PanelPembayaran::TampilkanTagihan() {
    const QString kode = txtTagihanKode_->text().trimmed();
    QString galat;
    tagihanTampil_ = kode.isEmpty() ? std::nullopt : bacaTagihan(Db::koneksi(), kode, &galat);
    const InfoTagihan kosong;
    const InfoTagihan& t = tagihanTampil_ ? *tagihanTampil_ : kosong;
    txtTagihanNama_->setText(t.Nama);
    txtTagihanAkunKode_->setText(t.AkunKode);
    txtTagihanAkunNama_->setText(t.AkunNama);
    txtTagihanJumlah_->setText(t.Jumlah);
    // The frame is empty then, so "MASUKKAN" has no bill to take.
    if (!galat.isEmpty())
        Aksi::tolak(&jendela(),
                    QStringLiteral("Data tagihan %1 tidak dapat dibaca. Data tagihan dikosongkan; ketik atau pilih "
                                   "kodenya lagi.")
                        .arg(kode),
                    galat, kJudul);
}

bool PanelPembayaran::masukkan() {
    if (jendela().terkunci() || jendela().modeUbah() || !tagihanTampil_ || txtTagihanNama_->text().trimmed().isEmpty()) return false;
    const InfoTagihan& t = *tagihanTampil_;
    // Only what the save would take: so the list never holds a bill that can only be refused
    // (rows cannot be taken off it again).
    QString pesan;
    QWidget* fokus = txtTagihanKode_;
    if (siswaTampil_.isEmpty()) {
        pesan = QStringLiteral("Pilih siswa terlebih dahulu");
        fokus = txtSiswaKode_;
    } else if (t.SiswaKode.compare(siswaTampil_, Qt::CaseInsensitive) != 0) {
        pesan = QStringLiteral("Tagihan %1 bukan milik siswa %2").arg(t.Kode, siswaTampil_);
    } else if (t.lunas()) {
        pesan = QStringLiteral("Tagihan %1 sudah lunas").arg(t.Kode);
    } else if (tagihanDibayar().contains(t.Kode, Qt::CaseInsensitive)) {
        pesan = QStringLiteral("Tagihan %1 sudah ada di daftar tagihan yang akan dibayar").arg(t.Kode);
    }
    bool lewat = false;
    const qint64 jumlah = Angka::bulat(txtTagihanJumlah_->text(), &lewat);
    qint64 total = 0;
    if (pesan.isEmpty() && (lewat || qAddOverflow(jumlahDaftar(), jumlah, &total)))
        pesan = QStringLiteral("Total tagihan melampaui batas");
    if (!pesan.isEmpty()) {
        Pesan::peringatan(&jendela(), pesan, kJudul);
        fokus->setFocus();
        return false;
    }
    lv1_->tambahBaris({QString::number(lv1_->jumlahBaris() + 1), t.Kode, txtTagihanNama_->text(),
                       Angka::simpan(jumlah), txtTagihanAkunKode_->text(), txtTagihanAkunNama_->text()});
    siswaDaftar_ = siswaTampil_;
    txtTagihanKode_->clear();
    kalkulasiTotal();
    // Ready for the next bill.
    txtTagihanKode_->setFocus();
    return true;
}

qint64 PanelPembayaran::jumlahDaftar() const {
    // Exact: "MASUKKAN" takes no bill that would carry the sum past 64 bits.
    qint64 total = 0;
    for (int i = 0; i < lv1_->jumlahBaris(); ++i) total += Angka::bulat(lv1_->teks(i, 3));
    return total;
}

void PanelPembayaran::kalkulasiTotal() {
    txtTotalTagihan_->setText(lv1_->jumlahBaris() > 0 ? Angka::simpan(jumlahDaftar()) : QString());
}

namespace {

// An amount box as a change stores it, by the typed-amount rule: an empty box counts as nothing
// yet; a text the save refuses gives no amount.
std::optional<qint64> jumlahKetik(const QString& teks) {
    qint64 x = 0;
    if (!teks.trimmed().isEmpty() && !Angka::parseMasukan(teks, &x)) return std::nullopt;
    return x;
}

// A stored amount as a new payment reads it (the student's balance; the total box, which holds the
// exact sum of the listed bills): by the leading-number rule, none past 64 bits.
std::optional<qint64> jumlahTersimpan(const QString& teks) {
    bool lewat = false;
    const qint64 x = Angka::bulat(teks, &lewat);
    return lewat ? std::nullopt : std::optional(x);
}

}  // namespace

void PanelPembayaran::Hitung() {
    // The figures come from the amounts as the save takes them, and stay empty while one of those
    // is refused: never a figure made of leading digits, nor one clamped to 64 bits. A change
    // stores the total and the balance as the boxes hold them.
    const auto jumlah = jendela().modeUbah() ? &jumlahKetik : &jumlahTersimpan;
    const std::optional<qint64> total = jumlah(txtTotalTagihan_->text());
    switch (cara(txtCaraBayar_->currentText())) {
    case Cara::Tunai: {
        frameSaldo_->hide();
        frameTunai_->show();
        // The change of what was handed over; nothing while that is no whole amount.
        const std::optional<qint64> bayar = jumlahKetik(txtBayar_->text());
        qint64 kembali = 0;
        if (total && bayar && !qSubOverflow(*bayar, *total, &kembali)) txtKembali_->setText(Angka::simpan(kembali));
        else txtKembali_->clear();
        break;
    }
    case Cara::Saldo: {
        frameTunai_->hide();
        frameSaldo_->show();
        {
            const QSignalBlocker b(txtBayar_);
            txtBayar_->clear();
        }
        txtKembali_->clear();
        // Shown also when below 0; the save refuses it against the balance stored then. A
        // balance too far below 0 to take the total off shows nothing rather than a wrong figure;
        // so does a balance not read (no student shown: none typed, none found, or refused).
        qint64 baru = 0;
        const std::optional<qint64> saldo = jumlah(txtSiswaSaldo_->text());
        const bool terbaca = jendela().modeUbah() || !siswaTampil_.isEmpty();
        if (!terbaca || !total || !saldo || qSubOverflow(*saldo, *total, &baru)) txtSiswaSaldoBaru_->clear();
        else txtSiswaSaldoBaru_->setText(Angka::simpan(baru));
        break;
    }
    case Cara::Lain:
        break;
    }
}

void PanelPembayaran::pilihKode(QLineEdit* kotak, const QString& kode, void (PanelPembayaran::*tampilkan)()) {
    // One action and one look-up, even when the same code is chosen again (which reads it again).
    const Aksi aksi;
    {
        const QSignalBlocker b(kotak);
        kotak->setText(kode);
    }
    (this->*tampilkan)();
}

void PanelPembayaran::cariSiswa() {
    FrmCari::buka(cari_, QStringLiteral("BhPembayaranCari"), modeSiswa(), &jendela(), [this](const QString& kode) {
        // A choice shows the student's bills as stored, even for the student shown already.
        siswaLV0_.clear();
        pilihKode(txtSiswaKode_, kode, &PanelPembayaran::TampilkanSiswa);
        txtTagihanKode_->setFocus();
    });
}

void PanelPembayaran::cariTagihan() {
    FrmCari::buka(cari_, QStringLiteral("BhPembayaranCari"), modeTagihan(txtSiswaKode_->text().trimmed()), &jendela(),
                  [this](const QString& kode) {
                      pilihKode(txtTagihanKode_, kode, &PanelPembayaran::TampilkanTagihan);
                      (cmdTagihanInsert_->isEnabled() ? static_cast<QWidget*>(cmdTagihanInsert_) : txtTagihanKode_)
                          ->setFocus();
                  });
}

std::any PanelPembayaran::muatan(const Transaksi::Simpanan& s) const {
    return s.ubah ? std::any(barisTampil(s)) : std::any(pembayaranBaru(s));
}

BarisPembayaran PanelPembayaran::barisTampil(const Transaksi::Simpanan& s) const {
    BarisPembayaran b;
    b.SiswaKode = txtSiswaKode_->text();
    b.SiswaNama = txtSiswaNama_->text();
    b.SiswaKelas = txtSiswaKelas_->text();
    b.SiswaAlamat = txtSiswaAlamat_->text();
    b.SiswaSaldo = txtSiswaSaldo_->text();
    b.TagihanKode = txtTagihanKode_->text();
    b.TagihanNama = txtTagihanNama_->text();
    b.TagihanAkunKode = txtTagihanAkunKode_->text();
    b.TagihanAkunNama = txtTagihanAkunNama_->text();
    b.TagihanJumlah = txtTagihanJumlah_->text();
    b.Tanggal = Waktu::baca(s.nilai.value(P::Tanggal));
    b.CaraBayar = txtCaraBayar_->currentText();
    b.TotalTagihan = txtTotalTagihan_->text();
    b.Bayar = txtBayar_->text();
    b.Kembali = txtKembali_->text();
    b.SiswaSaldoBaru = txtSiswaSaldoBaru_->text();
    return b;
}

PembayaranBaru PanelPembayaran::pembayaranBaru(const Transaksi::Simpanan& s) const {
    PembayaranBaru p;
    p.Faktur = s.nilai.value(P::Faktur);
    p.Tanggal = Waktu::baca(s.nilai.value(P::Tanggal));
    p.SiswaKode = txtSiswaKode_->text();
    p.CaraBayar = txtCaraBayar_->currentText();
    p.Bayar = txtBayar_->text();
    p.tagihan = tagihanDibayar();
    p.kotak = {txtTagihanKode_->text(), txtTagihanNama_->text(), txtTagihanAkunKode_->text(),
               txtTagihanAkunNama_->text(), txtTagihanJumlah_->text()};
    return p;
}

void PanelPembayaran::tampilkanTersimpan(const std::any& hasil) {
    tersimpan_ = std::any_cast<const HasilPembayaran&>(hasil);
    // What was stored, which may differ from what was shown: the total of the bills' stored
    // amounts, the balance as stored at the moment of the save.
    const BarisPembayaran& b = tersimpan_.baris;
    txtSiswaNama_->setText(b.SiswaNama);
    txtSiswaKelas_->setText(b.SiswaKelas);
    txtSiswaAlamat_->setText(b.SiswaAlamat);
    txtSiswaSaldo_->setText(b.SiswaSaldo);
    {
        const QSignalBlocker bb(txtBayar_);
        txtBayar_->setText(b.Bayar);
    }
    txtTotalTagihan_->setText(b.TotalTagihan);
    txtKembali_->setText(b.Kembali);
    txtSiswaSaldoBaru_->setText(b.SiswaSaldoBaru);
    {
        // The bills this payment settled: read again now; refused, the rows stay as they were, the
        // user is told that the payment is stored, and the list is read again once the file is free.
        const Aksi aksi;
        siswaLV0_.clear();
        bacaLV0_->setelahSimpan(QStringLiteral("Pembayaran %1 sudah tersimpan, tetapi daftar tagihan siswa %2 belum "
                                               "dapat dibaca ulang; daftar itu dibaca lagi sendiri begitu database "
                                               "bebas.")
                                    .arg(b.Faktur, b.SiswaKode));
    }
    // A choice made in the picker now would land on a payment that is stored.
    if (cari_) cari_->close();
}

void PanelPembayaran::aturKeadaan() {
    const bool buka = !jendela().terkunci();
    const bool baru = !jendela().modeUbah();
    // A change rewrites the payment's own row only: its number, student and method stay, since
    // the postings, the settled bills and the balance it made are never touched again.
    for (QWidget* w : QList<QWidget*>{txtSiswaKode_, txtTagihanKode_, txtCaraBayar_, txtBayar_, txtTotalTagihan_,
                                      txtKembali_, txtSiswaSaldoBaru_, lv1_, cmdSiswaCari_, cmdTagihanCari_,
                                      cmdTagihanInsert_})
        w->setEnabled(buka);
    txtSiswaKode_->setReadOnly(!baru);
    txtCaraBayar_->setEnabled(buka && baru);
    for (QWidget* w : {static_cast<QWidget*>(cmdSiswaCari_), static_cast<QWidget*>(cmdTagihanInsert_)})
        w->setEnabled(buka && baru);
    // The student's and the bill's details are shown as stored; a change may correct what its
    // row keeps of them.
    for (QLineEdit* e : {txtSiswaNama_, txtSiswaKelas_, txtSiswaAlamat_, txtSiswaSaldo_, txtTagihanNama_,
                         txtTagihanAkunKode_, txtTagihanAkunNama_, txtTagihanJumlah_}) {
        e->setEnabled(buka);
        e->setReadOnly(baru);
        e->setFocusPolicy(baru ? Qt::ClickFocus : Qt::StrongFocus);
    }
}

void PanelPembayaran::kosongkan() {
    if (cari_) cari_->close();  // it was opened for the payment before
    for (QLineEdit* e : {txtTotalTagihan_, txtBayar_, txtKembali_, txtSiswaSaldoBaru_, txtSiswaKode_, txtSiswaNama_,
                         txtSiswaKelas_, txtSiswaAlamat_, txtSiswaSaldo_, txtTagihanKode_, txtTagihanNama_,
                         txtTagihanAkunKode_, txtTagihanAkunNama_, txtTagihanJumlah_})
        e->clear();
    lv1_->kosongkan();
    siswaDaftar_.clear();
    Hitung();
    jendela().tarikNomor(true);
}

std::optional<Transaksi::ModulStruk> PanelPembayaran::struk() const {
    if (!jendela().terkunci()) return std::nullopt;
    return modulStruk(StrukPembayaran{tersimpan_.baris, tersimpan_.tagihan, App::state().UserLogin});
}

namespace {

// A new payment runs simpanPembayaran, a change ubahPembayaran, each inside the window's unit.
bool simpan(Db::UnitKerja& unit, const Transaksi::Simpanan& s, QString* kolom) {
    const HasilPembayaran h =
        s.ubah ? ubahPembayaran(unit, s.kunciLama, std::any_cast<const BarisPembayaran&>(s.muatan))
               : simpanPembayaran(unit, std::any_cast<const PembayaranBaru&>(s.muatan), App::state().UserLogin);
    *kolom = h.kolom;
    if (h.ok && s.hasil) *s.hasil = h;
    return h.ok;
}

}  // namespace

Transaksi::DeskriptorInput inputPembayaran(const std::optional<BarisPembayaran>& lama) {
    Transaksi::DeskriptorInput d;
    d.nama = QStringLiteral("BhPembayaranInput");
    d.judul = kJudul;
    d.tabel = P::namaTabel;
    d.kolomNomor = P::Faktur;
    d.prefixNomor = QStringLiteral("PEM-");
    d.kunciNomor = kKunciNomor;
    Transaksi::Kotak faktur = Transaksi::kotakTeks(P::Faktur, QStringLiteral("txtFaktur"));
    faktur.lebar = 3135;
    Transaksi::Kotak tanggal = Transaksi::kotakTanggal(P::Tanggal);
    tanggal.lebar = 1815;
    d.kotak = {faktur, tanggal};
    d.entriHtml = entriHtmlPembayaran();
    d.simpan = &simpan;
    // Enter moves on from box to box, in the order of the work.
    d.enterPindah = true;
    d.panel = [lama](Transaksi::FrmInput& w) { return new PanelPembayaran(w, lama); };
    return d;
}

Transaksi::JendelaInput* bukaInputPembayaran(QWidget* pemilik, const QString& kunciLama) {
    std::optional<BarisPembayaran> lama;
    Transaksi::Nilai nilai;
    if (!kunciLama.isEmpty()) {
        QString galat;
        lama = bacaPembayaran(Db::koneksi(), kunciLama, &galat);
        if (!lama) {
            QString pesan =
                QStringLiteral("Pembayaran %1 tidak ditemukan atau tidak dapat dibaca.").arg(kunciLama.trimmed());
            if (!galat.isEmpty()) pesan += QStringLiteral("\n\n") + Db::pesanGalat(galat);
            Pesan::peringatan(pemilik, pesan, kJudul);
            return nullptr;
        }
        nilai = {{P::Faktur, lama->Faktur}, {P::Tanggal, Waktu::simpan(lama->Tanggal)}};
    }
    auto* w = new Transaksi::FrmInput(inputPembayaran(lama), Jendela::pemilikDialog(pemilik),
                                      lama ? lama->Faktur : QString(), nilai);
    w->tampilkan();
    return w;
}

}  // namespace Billing
