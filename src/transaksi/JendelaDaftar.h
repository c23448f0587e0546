#pragma once
// The list window of a transaction module (BgTagihan, BhPembayaran, ...), driven by its
// descriptor: a child of the main window with the date range and its check box, the filter
// boxes, the totals of the rows shown, the search, "Baru"/"Ubah"/"Hapus" by the user's rights,
// "Refresh", the three exports and the module's own buttons. Its rows are read away from the
// window's thread, so a big list never stops the window.
#include "transaksi/DeskriptorDaftar.h"
#include "ui/Modul.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class DaftarBergaris;
class PemilihTanggal;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TombolWarna;
namespace Lists {
class PengisiDaftar;
class PengisiFilter;
}
namespace Jendela {
class EksportLatar;
class TombolHak;
}

namespace Transaksi {

class JendelaDaftar : public QWidget {
    Q_OBJECT
public:
    explicit JendelaDaftar(const DeskriptorDaftar& d, QWidget* parent = nullptr);

    const DeskriptorDaftar& deskriptor() const { return d_; }
    DaftarBergaris* daftar() const { return lv_; }
    // The texts of the filter boxes, in the descriptor's order.
    QStringList teksFilter() const;
    // The picked range while "Filter Tanggal" is ticked.
    std::optional<Lists::Rentang> rentang() const;
    // The exact totals of the rows shown, in the descriptor's order; no value for a total
    // beyond the 64-bit range (shown as "melampaui batas").
    const QList<Lists::Total>& total() const { return total_; }
    // The key of the selected row; a null text when no row is selected.
    QString kunciTerpilih() const;
    // The input window opened from this list, while it is open.
    JendelaInput* input() const { return input_; }
    // A fill or search is being read; the list shows its rows when it ends.
    bool sedangMengisi() const;
    // An export is being written; the file opens when it ends.
    bool sedangMengeksport() const;

public slots:
    void IsiLV1();
    void Pencarian();
    void TampilkanFilter(int i);
    void refresh();
    JendelaInput* tambah();
    JendelaInput* ubah();  // FormIndukEdit
    void hapus();
    void EksportAll();
    void EksportLV1();
    void eksportHtml();
    void tutup();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The constructor's steps, in the order they run.
    void bangunTotal();
    void bangunEksport();
    void bangunTombol();
    void bangunTanggal();
    void bangunFilter();
    void bangunDaftar();
    void bangunCariDanTutup();
    void aturUrutanTab();
    void lebarKolom();
    void mulaiIsi(const Lists::Permintaan& p);
    void terimaIsi();
    void tampilkanTotal();
    void letakkanEksport();
    void buangBaris(const QString& kunci, int dugaan);
    JendelaInput* bukaInput(const QString& kunciLama);

    DeskriptorDaftar d_;
    Lists::Deskripsi deskripsi_;
    int kolomKunci_ = 1;  // the key's column in the list ("No" is column 0)
    Jendela::TombolHak* hak_ = nullptr;  // "Tambah", "Ubah", "Hapus" by the rights; read again at "Refresh" when unread
    int kananJudul_ = 0;
    int kananTombol_ = 0;  // right end of the row of buttons
    QLabel* judul_;
    QList<QLabel*> labelTotal_;
    QList<QLabel*> nilaiTotal_;
    QList<Lists::Total> total_;
    QList<QPushButton*> tombolEksport_;
    TombolWarna* cmdTambah_;
    TombolWarna* cmdRubah_;
    TombolWarna* cmdHapus_;
    TombolWarna* cmdRefresh_;
    QCheckBox* opsiTanggal_;
    PemilihTanggal* tanggal1_;
    PemilihTanggal* tanggal2_;
    QList<QComboBox*> filter_;
    DaftarBergaris* lv_;
    QLineEdit* txtCari_;
    TombolWarna* cmdKeluar_;
    QPointer<JendelaInput> input_;
    Lists::PengisiDaftar* pengisi_;
    quint64 aksiIsi_ = 0;  // the user's action that started the fill (see Jendela::Aksi::nomor)
    Lists::PengisiFilter* pengisiFilter_;  // the filter boxes' values, read away from the window
    Jendela::EksportLatar* ekspor_;
};

// The ribbon button of a module's list: its id, caption and right are the table's name
// `tabel`; it opens this window over the descriptor `deskriptor` makes.
Modul::Tombol tombolRibbon(const QString& tabel, const QString& grup, int gambar,
                           std::function<DeskriptorDaftar()> deskriptor);

}  // namespace Transaksi
