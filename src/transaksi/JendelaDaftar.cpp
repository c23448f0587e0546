#include "transaksi/JendelaDaftar.h"

#include "core/AppState.h"
#include "core/Hak.h"
#include "core/HapusData.h"
#include "core/Koneksi.h"
#include "lists/DaftarPengisi.h"
#include "lists/Laporan.h"
#include "platform/DaftarBergaris.h"
#include "platform/PemilihTanggal.h"
#include "platform/TombolWarna.h"
#include "transaksi/Input.h"
#include "ui/Induk.h"
#include "ui/KontrolDaftar.h"
#include "ui/Aksi.h"
#include "ui/TombolHak.h"
#include "ui/EksportLatar.h"
#include "ui/Tombol.h"
#include "ui/Ukuran.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

using namespace Jendela;

namespace Transaksi {

namespace {

// The colour the filter boxes keep: the window's design colour, not the ribbon's.
const QColor kLatarFilter(142, 176, 218);

QPushButton* tombolEksport(const QString& nama, const QString& teks, QWidget* induk) {
    TombolWarna* b = tombol(nama, teks, huruf(QStringLiteral("Arial"), 8.25), induk);
    b->setWarnaAtas(App::warna1());
    b->setWarnaTeks(QColor(0, 0, 255));
    return b;
}

}  // namespace

JendelaDaftar::JendelaDaftar(const DeskriptorDaftar& d, QWidget* parent)
    : QWidget(parent), d_(d), deskripsi_(deskripsi(d)) {
    setObjectName(d_.namaJendela);
    setWindowTitle(d_.judul);
    // A descriptor whose names are not the table's own is a programming error: stop at once.
    if (QString galat; !sah(d_, &galat)) qFatal("deskriptor %s: %s", qPrintable(d_.tabel), qPrintable(galat));
    kolomKunci_ = int(d_.kolom.indexOf(d_.kunci)) + 1;

    judul_ = labelJudul(d_.judul, this);
    kananJudul_ = qMax(tw(2040), judul_->geometry().right() + 1);
    Db::BukaKoneksi();
    Jendela::pasangLatar(this);

    // Made in this order: where aturUrutanTab sets none, the tab order follows it.
    bangunTotal();
    bangunEksport();
    bangunTombol();
    bangunTanggal();
    bangunFilter();
    bangunDaftar();
    bangunCariDanTutup();
    aturUrutanTab();

    resize(tw(17580), tw(7695));
    // Rights that could not be read were refused after one busy time: the list would wait a second
    // one behind the message. It is read with the rights at the next "Refresh".
    if (!hak_->takTerbaca()) IsiLV1();
}

void JendelaDaftar::bangunTotal() {
    // 240 twips apart: the designed 255 would lay each pair a pixel over the next. A font taller
    // than that moves each pair under the one above.
    for (int i = 0; i < kTotalMaks; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("l%1").arg(i));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* t = new QLabel(this);
        t->setObjectName(QStringLiteral("total%1").arg(i));
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setFont(huruf(QStringLiteral("Arial"), 9.75, true));
        const int atas = diBawah({labelTotal_.value(i - 1)}, tw(120 + 240 * i), 0);
        const int tinggi = qMax(tw(240), qMax(l->fontMetrics().height(), t->fontMetrics().height()));
        l->setGeometry(tw(8400), atas, tw(2895), tinggi);
        t->setGeometry(tw(11400), atas, tw(1575), tinggi);
        // A pair the list does not use is not there at all.
        l->setVisible(i < d_.total.size());
        t->setVisible(i < d_.total.size());
        labelTotal_ << l;
        nilaiTotal_ << t;
    }
}

void JendelaDaftar::bangunEksport() {
    tombolEksport_ = {tombolEksport(QStringLiteral("CmdEksportAll"), QStringLiteral("Eksport Semua"), this),
                      tombolEksport(QStringLiteral("CmdEksportLV1"), QStringLiteral("Eksport Daftar"), this),
                      tombolEksport(QStringLiteral("CmdEksportHTML"), QStringLiteral("Cetak Daftar"), this)};
    int lebarEksport = tw(2295);
    for (QPushButton* b : tombolEksport_) lebarEksport = lebarPas(b, lebarEksport);
    for (int i = 0; i < tombolEksport_.size(); ++i)
        tombolEksport_[i]->setGeometry(tw(16000), tw(15 + 270 * i), lebarEksport, tw(255));
    padaAksi(tombolEksport_[0], &QPushButton::clicked, this, &JendelaDaftar::EksportAll);
    padaAksi(tombolEksport_[1], &QPushButton::clicked, this, &JendelaDaftar::EksportLV1);
    padaAksi(tombolEksport_[2], &QPushButton::clicked, this, &JendelaDaftar::eksportHtml);
}

void JendelaDaftar::bangunTanggal() {
    opsiTanggal_ = new QCheckBox(QStringLiteral("Filter Tanggal"), this);
    opsiTanggal_->setObjectName(QStringLiteral("OpsiFilterTanggal"));
    opsiTanggal_->setChecked(true);
    QPalette op = opsiTanggal_->palette();
    op.setColor(QPalette::WindowText, QColor(0, 0, 192));
    op.setColor(QPalette::Window, App::warna1());
    opsiTanggal_->setPalette(op);
    opsiTanggal_->setAutoFillBackground(true);
    opsiTanggal_->setGeometry(tw(120), tw(1500), lebarPas(opsiTanggal_, tw(1455)), tinggiPas(opsiTanggal_, tw(255)));

    const Lists::Rentang awal = rentangAwal(d_);
    tanggal1_ = new PemilihTanggal(this);
    tanggal1_->setObjectName(QStringLiteral("TxtTanggal1"));
    tanggal1_->setTanggal(awal.dari);
    tanggal2_ = new PemilihTanggal(this);
    tanggal2_->setObjectName(QStringLiteral("TxtTanggal2"));
    tanggal2_->setTanggal(awal.sampai);
    const int lebarTanggal = qMin(lebarPas(tanggal1_, tw(1815)), tw(2160));
    tanggal1_->setGeometry(tw(120), diBawah({opsiTanggal_}, tw(1750), 0), lebarTanggal,
                           tinggiPas(tanggal1_, tw(315)));
    tanggal2_->setGeometry(tw(120), diBawah({tanggal1_}, tw(2100), tw(30)), lebarTanggal,
                           tinggiPas(tanggal2_, tw(315)));

    // Picking a date, ticking the box or picking a filter item refills the list.
    padaAksi(tanggal1_, &QDateEdit::dateChanged, this, &JendelaDaftar::IsiLV1);
    padaAksi(tanggal2_, &QDateEdit::dateChanged, this, &JendelaDaftar::IsiLV1);
    padaAksi(opsiTanggal_, &QCheckBox::clicked, this, &JendelaDaftar::IsiLV1);
}

void JendelaDaftar::bangunDaftar() {
    lv_ = daftarLV1(d_.kolom, this);
    lv_->setFont(huruf(QStringLiteral("Arial"), 9.75));
    lebarKolom();
    // Under the dates and the filters, however tall their fonts make them.
    QList<const QWidget*> atas = {tanggal2_};
    for (const QComboBox* c : std::as_const(filter_)) atas << c;
    lv_->move(tw(120), diBawah(atas, tw(2520), tw(60)));
    pengisi_ = new Lists::PengisiDaftar(this);
    ekspor_ = new EksportLatar(this);
    connect(pengisi_, &Lists::PengisiDaftar::selesai, this, &JendelaDaftar::terimaIsi);
    connect(pengisi_, &Lists::PengisiDaftar::kemajuan, lv_, &DaftarBergaris::setKemajuan);
    pengisiFilter_ = pembacaFilter(this, d_.tabel, &filter_);
    padaAksi(lv_, &DaftarBergaris::barisDiklikDua, this, [this] {
        if (!cmdRubah_->isHidden()) ubah();
    });
}

void JendelaDaftar::bangunCariDanTutup() {
    txtCari_ = kotakCari(this);
    txtCari_->setGeometry(tw(120), tw(3360), tw(3975), tinggiPas(txtCari_, tw(360)));
    txtCari_->installEventFilter(this);
    padaAksi(txtCari_, &QLineEdit::returnPressed, this, &JendelaDaftar::Pencarian);

    cmdKeluar_ = tombolBawah(QStringLiteral("CmdKeluar"), QStringLiteral("Tutup"), App::warna1(), this);
    cmdKeluar_->setGeometry(tw(13320), tw(5160), lebarPas(cmdKeluar_, tw(1095)), tw(375));
    padaAksi(cmdKeluar_, &QPushButton::clicked, this, &JendelaDaftar::tutup);
}

void JendelaDaftar::aturUrutanTab() {
    setTabOrder(opsiTanggal_, tanggal1_);
    setTabOrder(tanggal1_, tanggal2_);
    QWidget* sebelum = tanggal2_;
    for (QComboBox* c : std::as_const(filter_)) {
        setTabOrder(sebelum, c);
        sebelum = c;
    }
    setTabOrder(sebelum, lv_);
    setTabOrder(lv_, txtCari_);
}

void JendelaDaftar::bangunTombol() {
    const QColor w1 = App::warna1();
    cmdTambah_ = tombolBawah(QStringLiteral("CmdTambah"), d_.teksTambah, w1, this);
    cmdRubah_ = tombolBawah(QStringLiteral("CmdRubah"), QStringLiteral("Ubah"), w1, this);
    cmdHapus_ = tombolBawah(QStringLiteral("CmdHapus"), QStringLiteral("Hapus"), w1, this);
    cmdRefresh_ = tombolBawah(QStringLiteral("CmdRefresh"), QStringLiteral("Refresh"), w1, this);
    cmdRefresh_->setFont(huruf(QStringLiteral("Tahoma"), 9));
    // Side by side as designed, each as wide as its caption needs.
    struct Tempat {
        TombolWarna* b;
        int lebar;
        int jarak;  // from the button before
    };
    int kiri = tw(120);
    for (const Tempat& t : {Tempat{cmdTambah_, d_.lebarTambah, 0}, Tempat{cmdRubah_, 735, 105},
                            Tempat{cmdHapus_, 615, 105}, Tempat{cmdRefresh_, 975, 225}}) {
        kiri += tw(t.jarak);
        t.b->setGeometry(kiri, tw(960), lebarPas(t.b, tw(t.lebar)), tw(375));
        kiri = t.b->geometry().right() + 1;
    }
    for (const TombolModul& m : std::as_const(d_.tombol)) {
        TombolWarna* b = tombolBawah(m.nama, m.teks, m.warna.isValid() ? m.warna : w1, this);
        b->setFont(huruf(QStringLiteral("Tahoma"), 9));
        b->setToolTip(m.tip);
        kiri = qMax(tw(m.tempat.x()), kiri + tw(105));
        b->setGeometry(kiri, tw(m.tempat.y()), lebarPas(b, tw(m.tempat.width())), tw(m.tempat.height()));
        kiri = b->geometry().right() + 1;
        // A module's own button is one action of the user's like every other.
        const auto aksi = m.aksi;
        padaAksi(b, &QPushButton::clicked, this, [this, aksi] {
            if (aksi) aksi(*this);
        });
    }
    kananTombol_ = kiri;
    hak_ = new TombolHak(this, {{cmdTambah_, d_.hakTambah()}, {cmdRubah_, d_.hakUbah()}, {cmdHapus_, d_.hakHapus()}});
    padaAksi(cmdTambah_, &QPushButton::clicked, this, &JendelaDaftar::tambah);
    padaAksi(cmdRubah_, &QPushButton::clicked, this, &JendelaDaftar::ubah);
    padaAksi(cmdHapus_, &QPushButton::clicked, this, &JendelaDaftar::hapus);
    padaAksi(cmdRefresh_, &QPushButton::clicked, this, &JendelaDaftar::refresh);
}

void JendelaDaftar::lebarKolom() {
    // The design widths cut a six-digit row number and a drawn number's counter.
    lv_->lebarkanKolom(0, QStringLiteral("000000"));
    const QDateTime waktu(QDate(2000, 1, 1), QTime(0, 0));
    for (const QString& p : std::as_const(d_.prefixNomor))
        lv_->lebarkanKolom(kolomKunci_, nomorTransaksi(p, waktu, QStringLiteral("00000")));
}

void JendelaDaftar::bangunFilter() {
    for (int i = 0; i < d_.filter.size(); ++i) {
        const FilterDaftar& f = d_.filter[i];
        const int kiri = tw(2280 + 1681 * i);
        QLabel* lbl = labelFilter(f.kolom, f.label, this);
        // The designed 1695 x 255 would lie a pixel over the next caption and over its box.
        lbl->setGeometry(kiri, tw(1800), tw(1575), tinggiPas(lbl, tw(240)));
        QComboBox* c = kotakFilter(f.kolom, kLatarFilter, this);
        c->setGeometry(kiri, diBawah({lbl}, tw(2040), 0), tw(1575), tinggiPas(c, tw(360)));
        c->installEventFilter(this);
        // A pick from the box's list refills the list; typed text waits for the next fill.
        padaAksi(c, &QComboBox::activated, this, &JendelaDaftar::IsiLV1);
        filter_ << c;
    }
}

QStringList JendelaDaftar::teksFilter() const {
    QStringList out;
    for (QComboBox* c : filter_) out << c->currentText();
    return out;
}

std::optional<Lists::Rentang> JendelaDaftar::rentang() const {
    if (!opsiTanggal_->isChecked()) return std::nullopt;
    return Lists::Rentang{tanggal1_->tanggal(), tanggal2_->tanggal()};
}

QString JendelaDaftar::kunciTerpilih() const {
    const int r = lv_->barisAktif();
    return r < 0 ? QString() : lv_->teks(r, kolomKunci_);
}

bool JendelaDaftar::sedangMengisi() const { return lv_->sedangMuat(); }

bool JendelaDaftar::sedangMengeksport() const { return ekspor_->sibuk(); }

void JendelaDaftar::IsiLV1() { mulaiIsi(Lists::Permintaan::isi(teksFilter(), rentang())); }

void JendelaDaftar::Pencarian() { mulaiIsi(Lists::Permintaan::cari(txtCari_->text())); }

void JendelaDaftar::mulaiIsi(const Lists::Permintaan& p) {
    // The rows shown and their totals stay until the new rows are in: a refill the database
    // refuses (another copy holds the file) leaves them, and is read again on its own.
    lv_->mulaiMuat();
    aksiIsi_ = Aksi::nomor();
    pengisi_->mulai(Db::koneksi(), deskripsi_, p);
}

void JendelaDaftar::terimaIsi() {
    Lists::Hasil h = pengisi_->ambil();
    lv_->selesaiMuat();
    if (!h.ok) {
        daftarTidakTerbaca(this, d_.tabel, h.galat, pengisi_->hasilUlang() ? 0 : aksiIsi_);
        return;
    }
    lv_->setTabel(std::move(h.baris));
    // The fill summed its rows as it read them, off this thread.
    total_ = std::move(h.total);
    tampilkanTotal();
}

void JendelaDaftar::tampilkanTotal() {
    int lebar = tw(1575);
    for (int i = 0; i < d_.total.size(); ++i) {
        labelTotal_[i]->setText(d_.total[i].label);
        // A sum past the 64-bit range is said to be so, never shown clipped.
        const Lists::Total t = total_.value(i, qint64(0));
        nilaiTotal_[i]->setText(t ? teksTotal(*t) : QStringLiteral("melampaui batas"));
        lebar = qMax(lebar, nilaiTotal_[i]->sizeHint().width());
    }
    // A long sum is never cut: the five values stay one right-aligned column.
    for (QLabel* t : std::as_const(nilaiTotal_)) t->resize(lebar, t->height());
    letakkanEksport();
}

void JendelaDaftar::TampilkanFilter(int i) {
    if (i < 0 || i >= filter_.size()) return;
    // The box reads "SEMUA" at once; its values follow when they are read.
    mulaiItemFilter(filter_[i]);
    pengisiFilter_->mulai(Db::koneksi(), deskripsi_, i);
}

void JendelaDaftar::refresh() {
    hak_->bacaLagi();
    // Rights refused again just now: the list and the module's own step (the bill run reads the
    // rights first) would each wait one more busy time for the same refusal.
    if (hak_->takTerbaca()) return;
    // The module's step may read the list itself once it has ended, or leave it as it is.
    if (d_.sebelumRefresh && !d_.sebelumRefresh(*this)) return;
    IsiLV1();
}

JendelaInput* JendelaDaftar::bukaInput(const QString& kunciLama) {
    if (input_) {
        input_->raise();
        input_->activateWindow();
        return input_;
    }
    QWidget* pemilik = Jendela::pemilikDialog(this);
    JendelaInput* in = d_.buatInput(pemilik, kunciLama);
    if (!in) return nullptr;  // the maker has told the user why
    if (!in->parentWidget()) in->setParent(pemilik, in->windowFlags());
    in->setAttribute(Qt::WA_DeleteOnClose);
    // The main window takes no input until the input window closes.
    in->setWindowModality(Qt::WindowModal);
    connect(in, &JendelaInput::disimpan, this, &JendelaDaftar::IsiLV1);
    input_ = in;
    in->show();
    return in;
}

JendelaInput* JendelaDaftar::tambah() {
    if (!Hak::bolehAtauTolak(this, d_.hakTambah(), QStringLiteral("menambah"), d_.tabel)) return nullptr;
    return bukaInput(QString());
}

JendelaInput* JendelaDaftar::ubah() {
    if (lv_->jumlahBaris() == 0) return nullptr;
    const QString kunci = kunciTerpilih();
    if (kunci.trimmed().isEmpty()) return nullptr;
    if (!Hak::bolehAtauTolak(this, d_.hakUbah(), QStringLiteral("mengubah"), d_.tabel)) return nullptr;
    // The input window reads the stored row by its key, not the list's cells.
    return bukaInput(kunci);
}

void JendelaDaftar::hapus() {
    const int r = lv_->barisAktif();
    if (r < 0) return;
    // The row picked is its key from here on: while the rights are read, the module asks or the
    // deletion asks and waits, a refill may move or replace the rows shown.
    const QString kunci = lv_->teks(r, kolomKunci_);
    if (!Hak::bolehAtauTolak(this, d_.hakHapus(), QStringLiteral("menghapus"), d_.tabel)) return;
    if (d_.sebelumHapus && !d_.sebelumHapus(*this, kunci)) return;
    // HapusData tells the user of a row already gone, kept by the module or not deleted itself.
    const HasilHapus h = HapusData(this, d_.tabel, kunci, d_.jumlahKolomHapus, d_.kunci, d_.syaratHapus);
    if (h.status == StatusHapus::Terhapus || h.status == StatusHapus::TidakAda) buangBaris(kunci, r);
}

void JendelaDaftar::buangBaris(const QString& kunci, int dugaan) {
    // The other rows keep their numbers until the next fill; the totals follow the rows shown.
    const int r = lv_->cariBaris(kolomKunci_, kunci, dugaan);
    if (r >= 0) {
        lv_->hapusBaris(r);
        total_ = Lists::jumlahkan(deskripsi_, lv_->tabel());
        tampilkanTotal();
    }
    if (pengisi_->perluDibacaSetelahHapus(r >= 0)) mulaiIsi(pengisi_->permintaan());
}

void JendelaDaftar::EksportAll() {
    // Straight from the query into the workbook, on the export's own connection: the rows are
    // never held.
    ekspor_->mulai(
        Db::koneksi(),
        [kueri = kueriEksportSemua(d_), tabel = d_.tabel, kolom = d_.kolomEksportSemua](
            QSqlDatabase db, Lists::Kendali& k, QString* path, QString* galat) {
            return Lists::simpanKueriXlsx(db, kueri, tabel, kolom, &k, path, galat);
        },
        -1, QStringLiteral("Eksport ke Excel gagal.\n"));
}

void JendelaDaftar::EksportLV1() {
    if (!bolehEksportTampilan(this, sedangMengisi())) return;
    const App::State& st = App::state();
    ekspor_->mulaiBaris(
        lv_->tabel(),
        [tabel = d_.tabel,
         atas = barisAtasEksportDaftar({st.Header01, st.Header02, st.Header03}, tanggal1_->tanggal(),
                                       tanggal2_->tanggal()),
         kolom = namaKolomEksportDaftar(d_)](Lists::SumberBaris& baris, QString* path, QString* galat) {
            return Lists::simpanEksportXlsx(tabel, atas, kolom, baris, path, galat);
        },
        QStringLiteral("Eksport ke Excel gagal.\n"));
}

void JendelaDaftar::eksportHtml() {
    if (!bolehEksportTampilan(this, sedangMengisi())) return;
    QStringList teksTotal;
    for (int i = 0; i < d_.total.size(); ++i) teksTotal << nilaiTotal_[i]->text();
    ekspor_->mulaiBaris(
        lv_->tabel(),
        [nama = d_.fileHtml(), kepala = kepalaLaporan(d_, teksFilter(), rentang(), teksTotal)](
            Lists::SumberBaris& baris, QString* path, QString* galat) {
            return Lists::simpanEksportHtml(nama, kepala, baris, path, galat);
        },
        QStringLiteral("Cetak daftar gagal.\n"));
}

void JendelaDaftar::tutup() { Jendela::tutupAnak(this); }

void JendelaDaftar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int W = width();
    const int H = height();
    // Each rule stands alone: a size a control cannot take leaves it where it was.
    if (H - tw(1000) >= 0 && W - tw(1600) >= 0) cmdKeluar_->move(W - tw(1600), H - tw(1000));
    // The list ends where it does at its design top, whatever top the fonts gave it.
    const int tinggi = H - tw(3600) - (lv_->y() - tw(2520));
    if (tinggi > 0 && W - tw(600) > 0) lv_->resize(W - tw(600), tinggi);
    txtCari_->move(tw(120), lv_->geometry().bottom() + 1 + tw(100));
    letakkanEksport();
    update();
}

void JendelaDaftar::letakkanEksport() {
    // The exports form a column at the top right. In a narrow window the totals give way to
    // the left (their captions are right-aligned in a wide label) rather than lie under them.
    const int kiri = width() - tw(2600);
    const int lebarNilai = nilaiTotal_.first()->width();
    // The fourth and fifth pair stand level with the row of buttons: they keep clear of it.
    const int geserMaks = d_.total.size() > 3 ? qMax(0, tw(8400) - kananTombol_ - tw(120)) : tw(2000);
    const int geser = qBound(0, tw(11400) + lebarNilai + tw(120) - kiri, geserMaks);
    for (int i = 0; i < kTotalMaks; ++i) {
        labelTotal_[i]->move(tw(8400) - geser, labelTotal_[i]->y());
        nilaiTotal_[i]->move(tw(11400) - geser, nilaiTotal_[i]->y());
    }
    const int kiriEksport = qMax(kiri, tw(11400) - geser + lebarNilai + tw(120));
    for (QPushButton* b : std::as_const(tombolEksport_)) b->move(kiriEksport, b->y());
}

void JendelaDaftar::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    garisJudul(this, kananJudul_);
    QPainter p(this);
    p.setPen(Qt::white);
    p.drawLine(tw(120), tw(1440), lv_->geometry().right(), tw(1440));
}

bool JendelaDaftar::eventFilter(QObject* o, QEvent* e) {
    if (const int i = kotakDimasuki(o, e, txtCari_, filter_); i >= 0) TampilkanFilter(i);
    return QWidget::eventFilter(o, e);
}

Modul::Tombol tombolRibbon(const QString& tabel, const QString& grup, int gambar,
                           std::function<DeskriptorDaftar()> deskriptor) {
    return {tabel, tabel, grup, gambar, tabel,
            [deskriptor = std::move(deskriptor)] { return new JendelaDaftar(deskriptor()); }};
}

}  // namespace Transaksi
