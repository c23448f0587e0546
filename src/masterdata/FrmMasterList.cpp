#include "masterdata/FrmMasterList.h"

#include "masterdata/FrmImport.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/MasterData.h"

#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Hak.h"
#include "core/HapusData.h"
#include "core/Koneksi.h"
#include "lists/DaftarPengisi.h"
#include "lists/Laporan.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/TombolWarna.h"
#include "ui/EksportLatar.h"
#include "ui/Induk.h"
#include "ui/KontrolDaftar.h"
#include "ui/Aksi.h"
#include "ui/Tombol.h"
#include "ui/TombolHak.h"
#include "ui/Ukuran.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace Master;
using namespace Jendela;

namespace {

const QString kCari = QStringLiteral("Cari...");

}  // namespace

FrmMasterList::FrmMasterList(const Deskriptor& d, QWidget* parent) : QWidget(parent), d_(d) {
    setObjectName(d_.namaList);
    setWindowTitle(d_.tabel);
    // A descriptor whose names are not the table's own is a programming error: stop at once.
    if (QString galat; !sah(d_, &galat)) qFatal("deskriptor %s: %s", qPrintable(d_.tabel), qPrintable(galat));

    // Load: title, connection, rights, columns, colours.
    judul_ = labelJudul(d_.judul(), this);

    Db::BukaKoneksi();
    const QColor latar = Jendela::pasangLatar(this);

    buatRefresh(latar);
    buatTombolEksport();
    buatFilter(latar);
    buatDaftar();
    buatTombolBawah(latar);
    buatCari();
    buatInformasi();
    mulaiIsiPertama();

    Jendela::saatAktif(this, [this] { aktif(); });
    resize(tw(16000), tw(9000));
}

void FrmMasterList::buatRefresh(const QColor& latar) {
    cmdRefresh_ = new TombolWarna(QStringLiteral("Refresh"), this);
    cmdRefresh_->setObjectName(QStringLiteral("CmdRefresh"));
    cmdRefresh_->setFont(huruf(QStringLiteral("Tahoma"), 9));
    cmdRefresh_->setWarnaAtas(latar);
    // A title wider than its design place (AKUNTAGIHAN) moves "Refresh" and the filters right.
    geser_ = qMax(0, judul_->geometry().right() + tw(120) - tw(2160));
    cmdRefresh_->setGeometry(tw(2160) + geser_, tw(240), lebarPas(cmdRefresh_, tw(975)), tw(375));
    padaAksi(cmdRefresh_, &QPushButton::clicked, this, [this] {
        hak_->bacaLagi();
        // Rights refused again: the list would wait a second busy time for the same refusal.
        if (!hak_->takTerbaca()) IsiLV1();
    });
}

// The three small buttons at the top right, one width for all: the exports and the import.
void FrmMasterList::buatTombolEksport() {
    cmdEksport_ = tombolKecil(QStringLiteral("CmdEksport"), QStringLiteral("Eksport ke Excel"), this);
    cmdImport_ = tombolKecil(QStringLiteral("CmdImport"), QStringLiteral("Import dari Excel"), this);
    cmdEksportHtml_ = tombolKecil(QStringLiteral("CmdEksportHTML"), QStringLiteral("Eksport ke HTML"), this);
    int lebarKecil = tw(1335);
    for (QPushButton* b : {cmdEksport_, cmdImport_, cmdEksportHtml_}) lebarKecil = lebarPas(b, lebarKecil);
    cmdEksport_->setGeometry(tw(15240), tw(60), lebarKecil, 16);
    cmdImport_->setGeometry(tw(15240), tw(300), lebarKecil, 16);
    cmdEksportHtml_->setGeometry(tw(15240), tw(560), lebarKecil, 16);
    padaAksi(cmdEksport_, &QPushButton::clicked, this, &FrmMasterList::eksport);
    padaAksi(cmdImport_, &QPushButton::clicked, this, &FrmMasterList::bukaImport);
    padaAksi(cmdEksportHtml_, &QPushButton::clicked, this, &FrmMasterList::eksportHtml);
    ekspor_ = new EksportLatar(this);
}

// One labelled box per filter of the descriptor, side by side right of "Refresh".
void FrmMasterList::buatFilter(const QColor& latar) {
    for (int i = 0; i < d_.filter.size(); ++i) {
        const QString kolom = d_.filter[i].kolom;
        const int kiri = tw(3361 + i * 1439) + geser_;
        // The designed height of 255 would lie a pixel over the box.
        QLabel* l = labelFilter(kolom, kolom, this);
        l->setGeometry(kiri, tw(120), tw(1335), tinggiPas(l, tw(240)));
        QComboBox* c = kotakFilter(kolom, latar, this);
        c->setGeometry(kiri, diBawah({l}, tw(360), 0), tw(1335), tinggiPas(c, tw(360)));
        c->installEventFilter(this);
        // A pick from the box's list refills the list; typed text waits for the next fill.
        padaAksi(c, &QComboBox::activated, this, &FrmMasterList::IsiLV1);
        filter_ << c;
    }
}

// The list and the workers that read its rows and the filter boxes' values.
void FrmMasterList::buatDaftar() {
    lv_ = daftarLV1(d_.kolom, this);
    pengisi_ = new Lists::PengisiDaftar(this);
    connect(pengisi_, &Lists::PengisiDaftar::selesai, this, &FrmMasterList::terimaIsi);
    connect(pengisi_, &Lists::PengisiDaftar::kemajuan, lv_, &DaftarBergaris::setKemajuan);
    pengisiFilter_ = pembacaFilter(this, d_.tabel, &filter_);
    // Under the filters, however tall their fonts make them.
    QList<const QWidget*> atas = {cmdRefresh_};
    for (const QComboBox* c : std::as_const(filter_)) atas << c;
    lv_->move(tw(120), diBawah(atas, tw(840), tw(60)));
    padaAksi(lv_, &DaftarBergaris::barisDiklikDua, this, [this] {
        if (!cmdRubah_->isHidden()) ubah();
    });
}

// "Tambah", "Ubah", "Hapus" as the user's rights allow, and "Tutup".
void FrmMasterList::buatTombolBawah(const QColor& latar) {
    cmdTambah_ = tombolBawah(QStringLiteral("CmdTambah"), QStringLiteral("Tambah"), latar, this);
    cmdRubah_ = tombolBawah(QStringLiteral("CmdRubah"), QStringLiteral("Ubah"), latar, this);
    cmdHapus_ = tombolBawah(QStringLiteral("CmdHapus"), QStringLiteral("Hapus"), latar, this);
    cmdKeluar_ = tombolBawah(QStringLiteral("CmdKeluar"), QStringLiteral("Tutup"), latar, this);
    // Side by side from the design places, each as wide as its caption needs.
    int kiri = tw(240);
    for (TombolWarna* b : {cmdTambah_, cmdRubah_, cmdHapus_}) {
        b->setGeometry(kiri, tw(2000), lebarPas(b, tw(735)), tw(375));
        kiri = qMax(kiri + tw(840), b->geometry().right() + tw(105));
    }
    cmdKeluar_->setGeometry(tw(9120), tw(2040), lebarPas(cmdKeluar_, tw(1095)), tw(375));
    hak_ = new TombolHak(this, {{cmdTambah_, d_.hakTambah()}, {cmdRubah_, d_.hakUbah()}, {cmdHapus_, d_.hakHapus()}});
    padaAksi(cmdTambah_, &QPushButton::clicked, this, &FrmMasterList::tambah);
    padaAksi(cmdRubah_, &QPushButton::clicked, this, &FrmMasterList::ubah);
    padaAksi(cmdHapus_, &QPushButton::clicked, this, &FrmMasterList::hapus);
    padaAksi(cmdKeluar_, &QPushButton::clicked, this, &FrmMasterList::tutup);
}

void FrmMasterList::buatCari() {
    txtCari_ = kotakCari(this);
    txtCari_->setGeometry(tw(5880), tw(2000), tw(2415), tinggiPas(txtCari_, tw(360)));
    txtCari_->installEventFilter(this);
    padaAksi(txtCari_, &QLineEdit::returnPressed, this, &FrmMasterList::Pencarian);
}

// The short information label, hidden until there is something to say and again two seconds
// after.
void FrmMasterList::buatInformasi() {
    informasi_ = new QLabel(QStringLiteral("   "), this);
    informasi_->setObjectName(QStringLiteral("TxtInformasi"));
    informasi_->setFont(huruf(QStringLiteral("Arial"), 8.25));
    informasi_->setAutoFillBackground(true);
    QPalette ip = informasi_->palette();
    ip.setColor(QPalette::Window, QColor(255, 255, 192));
    ip.setColor(QPalette::WindowText, QColor(255, 128, 0));
    informasi_->setPalette(ip);
    informasi_->hide();

    timerInformasi_ = new QTimer(this);
    timerInformasi_->setObjectName(QStringLiteral("TimerInformasi"));
    timerInformasi_->setInterval(2000);
    timerInformasi_->setSingleShot(true);
    connect(timerInformasi_, &QTimer::timeout, this, &FrmMasterList::sembunyikanInformasi);
}

// The first fill runs just after the window shows.
void FrmMasterList::mulaiIsiPertama() {
    timerLoad_ = new QTimer(this);
    timerLoad_->setObjectName(QStringLiteral("TimerLoad"));
    timerLoad_->setInterval(20);
    timerLoad_->setSingleShot(true);
    connect(timerLoad_, &QTimer::timeout, this, &FrmMasterList::IsiLV1);
    // Rights that could not be read were refused after one busy time: the list would wait a
    // second one behind the message. It is read with the rights at the next "Refresh".
    if (!hak_->takTerbaca()) timerLoad_->start();
}

FrmMasterInput* FrmMasterList::input() const { return input_; }

QStringList FrmMasterList::teksFilter() const {
    QStringList out;
    for (QComboBox* c : filter_) out << c->currentText();
    return out;
}

QString FrmMasterList::kodeTerpilih() const {
    const int r = lv_->barisAktif();
    return r < 0 ? QString() : lv_->teks(r, 1);
}

bool FrmMasterList::sedangMengisi() const { return lv_->sedangMuat(); }

bool FrmMasterList::sedangMengeksport() const { return ekspor_->sibuk(); }

void FrmMasterList::IsiLV1() {
    timerLoad_->stop();
    mulaiIsi(Lists::Permintaan::isi(teksFilter()));
}

void FrmMasterList::Pencarian() { mulaiIsi(Lists::Permintaan::cari(txtCari_->text())); }

void FrmMasterList::mulaiIsi(const Lists::Permintaan& p) {
    // The rows shown stay until the new ones are in: a refill the database refuses (another copy
    // holds the file) leaves them, and is read again on its own.
    lv_->mulaiMuat();
    aksiIsi_ = Aksi::nomor();
    pengisi_->mulai(Db::koneksi(), deskripsiDaftar(d_), p);
}

void FrmMasterList::terimaIsi() {
    Lists::Hasil h = pengisi_->ambil();
    lv_->selesaiMuat();
    if (!h.ok) {
        daftarTidakTerbaca(this, d_.tabel, h.galat, pengisi_->hasilUlang() ? 0 : aksiIsi_);
        return;
    }
    lv_->setTabel(std::move(h.baris));
}

void FrmMasterList::TampilkanFilter(int i) {
    if (i < 0 || i >= filter_.size()) return;
    // The box reads "SEMUA" at once; its values follow when they are read.
    mulaiItemFilter(filter_[i]);
    pengisiFilter_->mulai(Db::koneksi(), deskripsiDaftar(d_), i);
}

void FrmMasterList::tampilkanInformasi(const QString& teks) {
    informasi_->setText(teks);
    informasi_->adjustSize();
    letakInformasi();
    informasi_->show();
    informasi_->raise();
    timerInformasi_->start();
}

void FrmMasterList::letakInformasi() {
    // Beside the row buttons, where the message answers the button just pressed and covers
    // neither a filter's caption nor the list.
    informasi_->move(cmdHapus_->geometry().right() + tw(240),
                     cmdHapus_->y() + (cmdHapus_->height() - informasi_->height()) / 2);
}

void FrmMasterList::sembunyikanInformasi() {
    timerInformasi_->stop();
    informasi_->hide();
}

FrmMasterInput* FrmMasterList::bukaInput(const QString& kodeLama, const Nilai& nilai) {
    if (input_) {
        input_->raise();
        input_->activateWindow();
        return input_;
    }
    input_ = new FrmMasterInput(d_, Jendela::pemilikDialog(this), kodeLama, nilai);
    connect(input_, &FrmMasterInput::disimpan, this, [this](const Nilai&, bool ubah) {
        tampilkanInformasi(ubah ? QStringLiteral("Sukses update data") : QStringLiteral("Sukses tambah data"));
        IsiLV1();
    });
    connect(input_, &FrmMasterInput::diaktifkan, this, &FrmMasterList::sembunyikanInformasi);
    input_->show();
    return input_;
}

FrmMasterInput* FrmMasterList::tambah() {
    if (!Hak::bolehAtauTolak(this, d_.hakTambah(), QStringLiteral("menambah"), d_.tabel)) return nullptr;
    return bukaInput(QString(), {});
}

FrmMasterInput* FrmMasterList::ubah() {
    if (lv_->jumlahBaris() == 0) return nullptr;
    const QString kode = kodeTerpilih();
    if (kode.trimmed().isEmpty()) return nullptr;
    if (!Hak::bolehAtauTolak(this, d_.hakUbah(), QStringLiteral("mengubah"), d_.tabel)) return nullptr;
    // The boxes start from what is stored, not from the list's cells.
    Nilai nilai;
    QString galat;
    if (!bacaBaris(Db::koneksi(), d_, kode, &nilai, &galat)) {
        Aksi::beritahu(this, galat.isEmpty()
                                    ? QStringLiteral("Data dengan kode %1 tidak ditemukan lagi (mungkin sudah dihapus). "
                                                     "Tekan Refresh untuk memperbarui daftar.")
                                          .arg(kode)
                                    : QStringLiteral("Data dengan kode %1 tidak bisa dibaca.\n\n%2")
                                          .arg(kode, Db::pesanGalat(galat)));
        return nullptr;
    }
    return bukaInput(nilai.value(QStringLiteral("Kode")), nilai);
}

void FrmMasterList::hapus() {
    const int r = lv_->barisAktif();
    if (r < 0) return;
    // The row picked is its code from here on: while the rights are read and the deletion asks
    // and waits, a refill may move or replace the rows shown.
    const QString kode = lv_->teks(r, 1);
    if (!Hak::bolehAtauTolak(this, d_.hakHapus(), QStringLiteral("menghapus"), d_.tabel)) return;
    const HasilHapus h = HapusData(this, d_.tabel, kode, 15);
    // A row another user deleted first leaves the list too; HapusData has said so.
    if (h.status == StatusHapus::Terhapus || h.status == StatusHapus::TidakAda) {
        const int baris = lv_->cariBaris(1, kode, r);
        lv_->hapusBaris(baris);
        if (pengisi_->perluDibacaSetelahHapus(baris >= 0)) mulaiIsi(pengisi_->permintaan());
    }
    if (h.terhapus()) tampilkanInformasi(QStringLiteral("Data telah dihapus"));
}

void FrmMasterList::eksport() {
    // The whole table as filtered, read on the export's own connection.
    ekspor_->mulai(
        Db::koneksi(),
        [d = d_, filter = teksFilter()](QSqlDatabase db, Lists::Kendali& k, QString* path, QString* galat) {
            return simpanEksportXlsx(db, d, filter, &k, path, galat);
        },
        -1, QStringLiteral("Eksport ke Excel gagal.\n"));
}

void FrmMasterList::eksportHtml() {
    if (!bolehEksportTampilan(this, sedangMengisi())) return;
    ekspor_->mulaiBaris(
        lv_->tabel(),
        [nama = d_.fileHtml(), kepala = kepalaMaster(d_, teksFilter())](Lists::SumberBaris& baris, QString* path,
                                                                       QString* galat) {
            return Lists::simpanEksportHtml(nama, kepala, baris, path, galat);
        },
        QStringLiteral("Eksport ke HTML gagal.\n"));
}

QWidget* FrmMasterList::bukaImport() {
    const Deskriptor d = d_;
    return bukaAnak(d_.namaImport, [d] { return new FrmImport(d); });
}

void FrmMasterList::tutup() { Jendela::tutupAnak(this); }

void FrmMasterList::aktif() { txtCari_->setText(kCari); }

void FrmMasterList::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    aktif();
}

void FrmMasterList::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int W = width();
    const int H = height();
    const int atas = H - tw(1000);
    for (QWidget* w : {static_cast<QWidget*>(cmdTambah_), static_cast<QWidget*>(cmdRubah_),
                       static_cast<QWidget*>(cmdHapus_), static_cast<QWidget*>(cmdKeluar_),
                       static_cast<QWidget*>(txtCari_)})
        if (atas >= 0) w->move(w->x(), atas);
    if (W - tw(1600) >= 0) cmdKeluar_->move(W - tw(1600), cmdKeluar_->y());
    // The list ends where it does at its design top, whatever top the fonts gave it.
    const int tinggi = H - tw(2000) - (lv_->y() - tw(840));
    if (tinggi > 0 && W - tw(500) > 0) lv_->resize(W - tw(500), tinggi);
    const int lebarCari = W / 3 - tw(1000);
    if (lebarCari > 0) txtCari_->resize(lebarCari, txtCari_->height());
    txtCari_->move((W - txtCari_->width()) / 2, txtCari_->y());
    const int kiri = lv_->x() + lv_->width() - cmdEksport_->width();
    for (QWidget* w : {cmdEksport_, cmdImport_, cmdEksportHtml_}) w->move(kiri, w->y());
    letakInformasi();
}

void FrmMasterList::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    garisJudul(this, tw(2040) + geser_);  // the rules run under the whole title
}

bool FrmMasterList::eventFilter(QObject* o, QEvent* e) {
    if (const int i = kotakDimasuki(o, e, txtCari_, filter_); i >= 0) TampilkanFilter(i);
    return QWidget::eventFilter(o, e);
}
