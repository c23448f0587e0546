#include "billing/PembayaranInput.h"

#include "billing/PembayaranCetak.h"

#include "core/Angka.h"
#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Hak.h"
#include "core/Koneksi.h"
#include "core/Nomor.h"
#include "core/TeksUang.h"
#include "core/Waktu.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/TeksTerkunci.h"
#include "platform/TombolWarna.h"
#include "transaksi/FrmCari.h"
#include "transaksi/KotakTanggal.h"
#include "ui/Induk.h"
#include "ui/KotakIsian.h"
#include "ui/Tombol.h"
#include "ui/Ukuran.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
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

// A caption left of its box, in the design's place (twips), as wide as its text needs.
QLabel* label(const QString& teks, int kiri, int atas, QWidget* induk) {
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QStringLiteral("lbl") + QString(teks).remove(QLatin1Char(' ')));
    l->setFont(huruf(QStringLiteral("MS Sans Serif"), 9.75));
    l->adjustSize();
    l->move(tw(kiri), tw(atas));
    return l;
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

// A button in its design place (twips), as wide as its caption needs.
void letakkan(TombolWarna* b, const QRect& tempat) {
    b->setGeometry(tw(tempat.x()), tw(tempat.y()), lebarPas(b, tw(tempat.width())), tw(tempat.height()));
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

// A frame's code box with its caption "Kode", and under them the rows the code looks up.
// Returns the code box.
QLineEdit* isiBingkai(QGroupBox* g, const QString& namaKode, std::initializer_list<BarisBingkai> baris) {
    QLineEdit* kode = kotak(namaKode, {1320, 285, 1935, 360}, fKode(), g);
    label(QStringLiteral("Kode"), 240, 345, g);
    int atas = 720;
    for (const BarisBingkai& b : baris) {
        *b.kotak = kotak(QLatin1String(b.nama), {1320, atas, b.lebar, 330}, fKotak(), g);
        label(QLatin1String(b.label), 240, atas + 45, g);
        atas += 360;
    }
    return kode;
}

}  // namespace

BhPembayaranInput::BhPembayaranInput(QWidget* pemilik, const std::optional<BarisPembayaran>& lama)
    : InputDasar({QStringLiteral("BhPembayaranInput"), kJudul, QStringLiteral("Pembayaran"), kKunciNomor,
                  QStringLiteral("PEM-"), entriHtmlPembayaran()},
                 pemilik, lama ? lama->Faktur : QString()) {
    // Enter moves on from box to box, in the order of the work.
    setEnterPindah(true);
    bangun();

    txtTanggal_->setDate(QDate::currentDate());

    if (lama) {
        // The stored values in the order the list hands them over; each box's own reaction runs,
        // and the stored texts stand last.
        const BarisPembayaran& b = *lama;
        txtFaktur_->setText(b.Faktur);
        txtTanggal_->isiSimpanan(Waktu::simpan(b.Tanggal));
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
    aturKeadaan();
    (modeUbah() ? static_cast<QWidget*>(txtTanggal_) : txtSiswaKode_)->setFocus();
}

void BhPembayaranInput::bangun() {
    setFixedSize(tw(16440), tw(7800));
    bangunBingkai();
    bangunPembayaran();
    bangunUang();
    bangunDaftar();
    bangunTombol();
    aturTab();
    sambung();
}

void BhPembayaranInput::bangunBingkai() {
    // The student frame: the code is typed or picked; the rest is what is stored.
    frameSiswa_ = bingkai(QStringLiteral("FrameSiswa"), QStringLiteral("Siswa"), {105, 120, 5295, 2295}, this);
    txtSiswaKode_ = isiBingkai(frameSiswa_, QStringLiteral("txtSiswaKode"),
                               {{&txtSiswaNama_, "txtSiswaNama", "Nama", 3735},
                                {&txtSiswaKelas_, "TxtSiswaKelas", "Kelas", 3735},
                                {&txtSiswaAlamat_, "TxtSiswaAlamat", "Alamat", 3735},
                                {&txtSiswaSaldo_, "TxtSiswaSaldo", "Saldo", 1935}});
    cmdSiswaCari_ = tombolDi(QStringLiteral("CmdSiswaCari"), QStringLiteral("..."), {3360, 285, 495, 375}, fTombol(),
                             frameSiswa_);
    cmdSiswaCari_->setToolTip(QStringLiteral("Cari siswa"));

    // The bill frame: a bill looked up by its code, to be put on the list of bills to pay.
    frameTagihan_ = bingkai(QStringLiteral("FrameTagihan"), QStringLiteral("Tagihan"), {120, 2640, 5295, 2295}, this);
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
    for (QLineEdit* e : {txtSiswaNama_, txtSiswaKelas_, txtSiswaAlamat_, txtSiswaSaldo_, txtTagihanNama_,
                         txtTagihanAkunKode_, txtTagihanAkunNama_, txtTagihanJumlah_})
        Jendela::warnai(e, QPalette::Base, App::warna1());
}

void BhPembayaranInput::bangunPembayaran() {
    // The payment: number, date, method, total and the amounts of the method.
    txtFaktur_ = kotak(QStringLiteral("txtFaktur"), {1800, 5085, 3135, 360}, fBesar(), this);
    // A whole drawn number in sight (the fonts here run wider than the design's).
    txtFaktur_->setFixedWidth(qMax(txtFaktur_->width(),
                                   txtFaktur_->fontMetrics().horizontalAdvance(QStringLiteral("PEM-000000000000-00000"))));
    Jendela::warnai(txtFaktur_, QPalette::Base, App::warna1());
    label(QStringLiteral("Faktur"), 360, 5145, this);
    txtTanggal_ = new KotakTanggal(false, this);
    txtTanggal_->setObjectName(QStringLiteral("txtTanggal"));
    txtTanggal_->setFont(fBesar());
    txtTanggal_->setGeometry(tw(1800), txtFaktur_->geometry().bottom() + tw(60),
                             qMax(tw(1815), txtTanggal_->sizeHint().width()),
                             qMax(tw(375), txtTanggal_->sizeHint().height()));
    label(QStringLiteral("Tanggal"), 360, 5565, this)->move(tw(360), txtTanggal_->y() + tw(75));
    buatTombolNomor(fTombol());
    letakkan(cmdAutoPlus_, {4080, 5520, 495, 225});
    letakkan(cmdAutoMin_, {4680, 5520, 255, 225});
    for (TombolWarna* b : {cmdAutoPlus_, cmdAutoMin_}) {
        b->setFixedHeight(txtTanggal_->height());
        b->move(b->x(), txtTanggal_->y());
    }
    cmdAutoPlus_->move(qMax(cmdAutoPlus_->x(), txtTanggal_->geometry().right() + tw(120)), cmdAutoPlus_->y());
    cmdAutoMin_->move(cmdAutoPlus_->geometry().right() + tw(90), cmdAutoMin_->y());

    txtCaraBayar_ = new QComboBox(this);
    txtCaraBayar_->setObjectName(QStringLiteral("txtCaraBayar"));
    txtCaraBayar_->setFont(fKotak());
    txtCaraBayar_->addItems({QStringLiteral("TUNAI"), QStringLiteral("SALDO")});
    txtCaraBayar_->setGeometry(tw(1800), txtTanggal_->geometry().bottom() + tw(45), tw(1815),
                               qMax(tw(360), txtCaraBayar_->sizeHint().height()));
    label(QStringLiteral("CaraBayar"), 360, 5970, this)->move(tw(360), txtCaraBayar_->y() + tw(60));

    txtTotalTagihan_ = kotak(QStringLiteral("txtTotalTagihan"), {1800, 6330, 1815, 360}, fBesar(), this);
    txtTotalTagihan_->move(tw(1800), txtCaraBayar_->geometry().bottom() + tw(45));
    label(QStringLiteral("TotalTagihan"), 360, 6390, this)->move(tw(360), txtTotalTagihan_->y() + tw(60));
}

void BhPembayaranInput::bangunUang() {
    const int atasUang = txtTotalTagihan_->geometry().bottom() + tw(45);
    frameTunai_ = new QWidget(this);
    frameTunai_->setObjectName(QStringLiteral("FrameTunai"));
    txtBayar_ = kotak(QStringLiteral("txtBayar"), {1440, 0, 1815, 390}, fBesar(), frameTunai_);
    txtKembali_ = kotak(QStringLiteral("txtKembali"), {1440, 405, 1815, 390}, fBesar(), frameTunai_);
    txtKembali_->move(txtKembali_->x(), txtBayar_->geometry().bottom() + tw(30));
    label(QStringLiteral("Bayar"), 0, 60, frameTunai_);
    label(QStringLiteral("Kembali"), 0, 465, frameTunai_)->move(0, txtKembali_->y() + tw(60));
    frameTunai_->setGeometry(tw(360), atasUang, tw(5175), txtKembali_->geometry().bottom() + 1);
    frameSaldo_ = new QWidget(this);
    frameSaldo_->setObjectName(QStringLiteral("FrameSaldo"));
    txtSiswaSaldoBaru_ = kotak(QStringLiteral("txtSiswaSaldoBaru"), {1440, 0, 1815, 390}, fBesar(), frameSaldo_);
    label(QStringLiteral("SaldoBaru"), 0, 60, frameSaldo_);
    // The two frames share one place; the method shows one of them.
    frameSaldo_->setGeometry(tw(360), atasUang, tw(5175), txtSiswaSaldoBaru_->geometry().bottom() + 1);
    for (QLineEdit* e : {txtTotalTagihan_, txtKembali_, txtSiswaSaldoBaru_}) {
        // Worked out by the program from the bills and the stored balance, never typed.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        Jendela::warnai(e, QPalette::Base, App::warna1());
    }

    // The amount each amount box stands for, grouped.
    // The change and the new balance may be below 0 (too little cash, too small a balance):
    // shown as they are, for the save to refuse.
    struct Uang {
        const char* nama;
        QLineEdit* kotak;
        QWidget* induk;
        bool bertanda;
    };
    const Uang uang[] = {{"UanglblTotalTagihan", txtTotalTagihan_, this, false},
                         {"UanglblBayar", txtBayar_, frameTunai_, false},
                         {"UanglblKembali", txtKembali_, frameTunai_, true},
                         {"UanglblSiswaSaldoBaru", txtSiswaSaldoBaru_, frameSaldo_, true}};
    for (const Uang& u : uang) {
        QLabel* l = labelUang(QLatin1String(u.nama), u.kotak, tw(1860),
                              u.bertanda ? Angka::teksLabelUangBertanda : Angka::teksLabelUang, u.induk);
        l->setGeometry(u.kotak->geometry().right() + tw(60), u.kotak->y() + (u.kotak->height() - tw(270)) / 2,
                       tw(1860), tw(270));
    }
}

void BhPembayaranInput::bangunDaftar() {
    // The student's bills, and the bills to pay.
    auto daftar = [this](const char* nama, const char* judul, int atas, const QStringList& kolom, const QList<int>& lebar) {
        auto* l = new QLabel(QLatin1String(judul), this);
        l->setObjectName(QLatin1String(nama) + QStringLiteral("Judul"));
        l->setFont(huruf(QStringLiteral("MS Sans Serif"), 9.75, true));
        l->adjustSize();
        l->move(tw(5640), tw(atas));
        auto* lv = new DaftarBergaris(this);
        lv->setObjectName(QLatin1String(nama));
        QList<int> px;
        for (int t : lebar) px << tw(t);
        lv->setKolom(kolom, px);
        // A drawn bill number shows whole, its counter included.
        lv->lebarkanKolom(1, QStringLiteral("TAG-000000000000-00000"));
        lv->setGeometry(tw(5640), tw(atas + 240), tw(10575), tw(1935));
        lv->setFocusPolicy(Qt::ClickFocus);
        return lv;
    };
    lv0_ = daftar("LV0", "Daftar Tagihan", 240,
                  {"NO", "Kode", "Nama", "Jumlah", "AkunKode", "AkunNama", "Kategori", "Status"},
                  {400, 1500, 2500, 1200, 1200, 1200, 1200, 900});
    lv0_->lebarkanKolom(7, QStringLiteral("belum lunas"));
    // The status stays in sight; a long bill name gives way.
    lv0_->muatkanKolom(2, tw(1200));
    lv1_ = daftar("LV1", "Tagihan Yang Akan Dibayar", 2760, {"NO", "Kode", "Nama", "Jumlah", "AkunKode", "AkunNama"},
                  {400, 1500, 2500, 1200, 1200, 1200});
}

void BhPembayaranInput::bangunTombol() {
    // The buttons, all in sight: "Update" shares the place of "Simpan" (the mode shows one).
    buatTombol(fTombol());
    letakkan(cmdSimpan_, {5760, 7200, 1215, 375});
    letakkan(cmdSimpanEdit_, {5760, 7200, 1215, 375});
    letakkan(cmdCetak_, {7440, 7200, 855, 375});
    QComboBox* txtCetak = struk_->jenis;
    QComboBox* txtFontSize = struk_->ukuran;
    txtCetak->setGeometry(tw(8400), tw(7230), txtCetak->width(), txtCetak->sizeHint().height());
    txtFontSize->setGeometry(txtCetak->geometry().right() + tw(90), tw(7230), txtFontSize->width(),
                             txtFontSize->sizeHint().height());
    letakkan(cmdCetakHtml_, {10320, 7200, 855, 375});
    cmdCetakHtml_->move(txtFontSize->geometry().right() + tw(120), cmdCetakHtml_->y());
    letakkan(cmdBaru_, {11280, 7200, 735, 375});
    cmdBaru_->move(cmdCetakHtml_->geometry().right() + tw(120), cmdBaru_->y());
    letakkan(cmdClose_, {15480, 7200, 735, 375});
}

void BhPembayaranInput::aturTab() {
    // Tab and Enter go through what is typed or pressed, in the order of the work; the picker
    // buttons and "Auto" are reached with the mouse.
    for (TombolWarna* b : {cmdSiswaCari_, cmdTagihanCari_}) b->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget*> rantai = {txtSiswaKode_,      txtSiswaNama_,      txtSiswaKelas_,     txtSiswaAlamat_,
                                    txtSiswaSaldo_,     txtTagihanKode_,    txtTagihanNama_,    txtTagihanAkunKode_,
                                    txtTagihanAkunNama_, txtTagihanJumlah_, cmdTagihanInsert_,  txtFaktur_,
                                    txtTanggal_,        txtCaraBayar_,      txtBayar_,          cmdSimpan_,
                                    cmdSimpanEdit_,     cmdCetak_,          struk_->jenis,      struk_->ukuran,
                                    cmdCetakHtml_,      cmdBaru_,           cmdClose_};
    for (int i = 1; i < rantai.size(); ++i) setTabOrder(rantai[i - 1], rantai[i]);
}

void BhPembayaranInput::sambung() {
    connect(txtSiswaKode_, &QLineEdit::textChanged, this, &BhPembayaranInput::TampilkanSiswa);
    connect(txtTagihanKode_, &QLineEdit::textChanged, this, &BhPembayaranInput::TampilkanTagihan);
    connect(txtCaraBayar_, &QComboBox::currentTextChanged, this, &BhPembayaranInput::Hitung);
    connect(txtTotalTagihan_, &QLineEdit::textChanged, this, &BhPembayaranInput::Hitung);
    connect(txtBayar_, &QLineEdit::textChanged, this, &BhPembayaranInput::Hitung);
    pasangNomor(txtFaktur_);
    connect(cmdSiswaCari_, &QPushButton::clicked, this, &BhPembayaranInput::cariSiswa);
    connect(cmdTagihanCari_, &QPushButton::clicked, this, &BhPembayaranInput::cariTagihan);
    connect(cmdTagihanInsert_, &QPushButton::clicked, this, &BhPembayaranInput::masukkan);
}

QWidget* BhPembayaranInput::kotakKolom(const QString& kolom) const {
    // The save names the payment's columns; the bills to pay are typed in the bill frame.
    const QHash<QString, QWidget*> kotak = {
        {QStringLiteral("Faktur"), txtFaktur_},           {QStringLiteral("Tanggal"), txtTanggal_},
        {QStringLiteral("CaraBayar"), txtCaraBayar_},     {QStringLiteral("TotalTagihan"), txtTotalTagihan_},
        {QStringLiteral("Bayar"), txtBayar_},             {QStringLiteral("Kembali"), txtKembali_},
        {QStringLiteral("SiswaSaldoBaru"), txtSiswaSaldoBaru_},
        {QStringLiteral("SiswaKode"), txtSiswaKode_},     {QStringLiteral("SiswaNama"), txtSiswaNama_},
        {QStringLiteral("SiswaKelas"), txtSiswaKelas_},   {QStringLiteral("SiswaAlamat"), txtSiswaAlamat_},
        {QStringLiteral("SiswaSaldo"), txtSiswaSaldo_},   {QStringLiteral("TagihanKode"), txtTagihanKode_},
        {QStringLiteral("TagihanNama"), txtTagihanNama_}, {QStringLiteral("TagihanAkunKode"), txtTagihanAkunKode_},
        {QStringLiteral("TagihanAkunNama"), txtTagihanAkunNama_},
        {QStringLiteral("TagihanJumlah"), txtTagihanJumlah_},
    };
    return kotak.value(kolom);
}

QStringList BhPembayaranInput::tagihanDibayar() const {
    QStringList kode;
    for (int i = 0; i < lv1_->jumlahBaris(); ++i) kode << lv1_->teks(i, 1);
    return kode;
}

FrmCari* BhPembayaranInput::cari() const { return cari_; }

void BhPembayaranInput::TampilkanSiswa() {
    const QString kode = txtSiswaKode_->text().trimmed();
    const std::optional<DataSiswa> s = kode.isEmpty() ? std::nullopt : bacaSiswa(Db::koneksi(), kode);
    txtSiswaNama_->setText(s ? s->Nama : QString());
    txtSiswaKelas_->setText(s ? s->Kelas : QString());
    txtSiswaAlamat_->setText(s ? s->Alamat : QString());
    txtSiswaSaldo_->setText(s ? s->Saldo : QString());
    const QString tadi = siswaTampil_;
    siswaTampil_ = s ? s->Kode : QString();
    // The list of bills to pay holds one student's bills; another student shown starts it again.
    // No student shown on the way (the picker empties the box before it writes its choice, a
    // code typed over) leaves it alone.
    if (!modeUbah() && !siswaTampil_.isEmpty() && siswaTampil_.compare(siswaDaftar_, Qt::CaseInsensitive) != 0 &&
        lv1_->jumlahBaris() > 0) {
        lv1_->kosongkan();
        kalkulasiTotal();
    }
    // A keystroke that leaves the same student shown needs no second read of the bills.
    if (siswaTampil_ != tadi) isiLV0();
    // The new balance follows the student shown.
    Hitung();
}

void BhPembayaranInput::isiLV0() {
    QList<QStringList> baris;
    if (!siswaTampil_.isEmpty())
        for (const InfoTagihan& t : tagihanSiswa(Db::koneksi(), siswaTampil_))
            baris.append({QString::number(t.nomor), t.Kode, t.Nama, t.Jumlah, t.AkunKode, t.AkunNama, t.Kategori,
                          t.Status});
    lv0_->setBaris(baris);
}

void BhPembayaranInput::TampilkanTagihan() {
    const QString kode = txtTagihanKode_->text().trimmed();
    tagihanTampil_ = kode.isEmpty() ? std::nullopt : bacaTagihan(Db::koneksi(), kode);
    const InfoTagihan kosong;
    const InfoTagihan& t = tagihanTampil_ ? *tagihanTampil_ : kosong;
    txtTagihanNama_->setText(t.Nama);
    txtTagihanAkunKode_->setText(t.AkunKode);
    txtTagihanAkunNama_->setText(t.AkunNama);
    txtTagihanJumlah_->setText(t.Jumlah);
}

bool BhPembayaranInput::masukkan() {
    if (terkunci() || modeUbah() || !tagihanTampil_ || txtTagihanNama_->text().trimmed().isEmpty()) return false;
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
        Pesan::peringatan(this, pesan, kJudul);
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

qint64 BhPembayaranInput::jumlahDaftar() const {
    // Exact: "MASUKKAN" takes no bill that would carry the sum past 64 bits.
    qint64 total = 0;
    for (int i = 0; i < lv1_->jumlahBaris(); ++i) total += Angka::bulat(lv1_->teks(i, 3));
    return total;
}

void BhPembayaranInput::kalkulasiTotal() {
    txtTotalTagihan_->setText(lv1_->jumlahBaris() > 0 ? Angka::simpan(jumlahDaftar()) : QString());
}

void BhPembayaranInput::Hitung() {
    const qint64 total = Angka::bulat(txtTotalTagihan_->text());
    switch (cara(txtCaraBayar_->currentText())) {
    case Cara::Tunai: {
        frameSaldo_->hide();
        frameTunai_->show();
        // The change of what was handed over; nothing while that is no whole amount.
        const QString t = txtBayar_->text().trimmed();
        qint64 bayar = 0;
        if (t.isEmpty() || Angka::parseMasukan(t, &bayar)) txtKembali_->setText(Angka::simpan(bayar - total));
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
        // balance too far below 0 to take the total off shows nothing rather than a wrong figure.
        qint64 baru = 0;
        bool lewat = false;
        const qint64 saldo = Angka::bulat(txtSiswaSaldo_->text(), &lewat);
        if (lewat || qSubOverflow(saldo, total, &baru)) txtSiswaSaldoBaru_->clear();
        else txtSiswaSaldoBaru_->setText(Angka::simpan(baru));
        break;
    }
    case Cara::Lain:
        break;
    }
}

void BhPembayaranInput::cariSiswa() {
    FrmCari::buka(cari_, QStringLiteral("BhPembayaranCari"), modeSiswa(), this, [this](const QString& kode) {
        txtSiswaKode_->clear();
        txtSiswaKode_->setText(kode);
        txtTagihanKode_->setFocus();
    });
}

void BhPembayaranInput::cariTagihan() {
    FrmCari::buka(cari_, QStringLiteral("BhPembayaranCari"), modeTagihan(txtSiswaKode_->text().trimmed()), this,
                  [this](const QString& kode) {
                      txtTagihanKode_->clear();
                      txtTagihanKode_->setText(kode);
                      (cmdTagihanInsert_->isEnabled() ? static_cast<QWidget*>(cmdTagihanInsert_) : txtTagihanKode_)
                          ->setFocus();
                  });
}

bool BhPembayaranInput::selesaiSimpan(const HasilPembayaran& h) {
    if (!h.ok) {
        // Nothing was stored: the cause, the box it is about, and the window as it was.
        Pesan::peringatan(this, Db::pesanGalat(h.pesan), kJudul);
        QWidget* w = kotakKolom(h.kolom);
        if (w && w->isVisible() && w->isEnabled()) w->setFocus();
        return false;
    }
    tersimpan_ = h;
    tampilkanTersimpan(h.baris);
    emit disimpan(h.baris.Faktur);
    return true;
}

bool BhPembayaranInput::tulis(bool ubah) {
    return selesaiSimpan(ubah ? ubahPembayaran(Db::koneksi(), kunciLama_, barisTampil())
                              : simpanPembayaran(Db::koneksi(), pembayaranBaru(), App::state().UserLogin));
}

BarisPembayaran BhPembayaranInput::barisTampil() const {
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
    b.Tanggal = Waktu::baca(txtTanggal_->teksSimpan());
    b.CaraBayar = txtCaraBayar_->currentText();
    b.TotalTagihan = txtTotalTagihan_->text();
    b.Bayar = txtBayar_->text();
    b.Kembali = txtKembali_->text();
    b.SiswaSaldoBaru = txtSiswaSaldoBaru_->text();
    return b;
}

PembayaranBaru BhPembayaranInput::pembayaranBaru() const {
    PembayaranBaru p;
    p.Faktur = txtFaktur_->text();
    p.Tanggal = Waktu::baca(txtTanggal_->teksSimpan());
    p.SiswaKode = txtSiswaKode_->text();
    p.CaraBayar = txtCaraBayar_->currentText();
    p.Bayar = txtBayar_->text();
    p.tagihan = tagihanDibayar();
    p.kotak = {txtTagihanKode_->text(), txtTagihanNama_->text(), txtTagihanAkunKode_->text(),
               txtTagihanAkunNama_->text(), txtTagihanJumlah_->text()};
    return p;
}

void BhPembayaranInput::tampilkanTersimpan(const BarisPembayaran& b) {
    // What was stored, which may differ from what was shown: the total of the bills' stored
    // amounts, the balance as stored at the moment of the save.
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
    isiLV0();
    tandaiTersimpan(b.Faktur);
    // A choice made in the picker now would land on a payment that is stored.
    if (cari_) cari_->close();
    aturKeadaan();
    cmdCetak_->setFocus();
}

void BhPembayaranInput::aturKeadaan() {
    const bool buka = !terkunci();
    const bool baru = !modeUbah();
    // A change rewrites the payment's own row only: its number, student and method stay, since
    // the postings, the settled bills and the balance it made are never touched again.
    for (QWidget* w : QList<QWidget*>{txtSiswaKode_, txtTagihanKode_, txtFaktur_, txtTanggal_, txtCaraBayar_, txtBayar_,
                                      txtTotalTagihan_, txtKembali_, txtSiswaSaldoBaru_, lv1_, cmdSiswaCari_,
                                      cmdTagihanCari_, cmdTagihanInsert_, cmdAutoPlus_, cmdAutoMin_})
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
    aturTombol();
}

void BhPembayaranInput::kosongkan() {
    if (cari_) cari_->close();  // it was opened for the payment before
    for (QLineEdit* e : {txtTotalTagihan_, txtFaktur_, txtBayar_, txtKembali_, txtSiswaSaldoBaru_, txtSiswaKode_,
                         txtSiswaNama_, txtSiswaKelas_, txtSiswaAlamat_, txtSiswaSaldo_, txtTagihanKode_,
                         txtTagihanNama_, txtTagihanAkunKode_, txtTagihanAkunNama_, txtTagihanJumlah_})
        e->clear();
    lv1_->kosongkan();
    siswaDaftar_.clear();
    Hitung();
    aturKeadaan();
    tarikNomor(true);
    txtSiswaKode_->setFocus();
}

std::optional<Transaksi::ModulStruk> BhPembayaranInput::struk() const {
    if (!terkunci()) return std::nullopt;
    return modulStruk(StrukPembayaran{tersimpan_.baris, tersimpan_.tagihan, App::state().UserLogin});
}

Transaksi::JendelaInput* bukaInputPembayaran(QWidget* pemilik, const QString& kunciLama) {
    std::optional<BarisPembayaran> lama;
    if (!kunciLama.isEmpty()) {
        lama = bacaPembayaran(Db::koneksi(), kunciLama);
        if (!lama) {
            Pesan::peringatan(pemilik,
                              QStringLiteral("Pembayaran %1 tidak ditemukan atau tidak dapat dibaca.").arg(kunciLama.trimmed()),
                              kJudul);
            return nullptr;
        }
    }
    auto* w = new BhPembayaranInput(Jendela::pemilikDialog(pemilik), lama);
    w->tampilkan();
    return w;
}

}  // namespace Billing
