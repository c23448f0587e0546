#pragma once
// The list window of a master table (AaKelas, AaSiswa, ...): a child of the main window with
// its filter boxes, the search box, add/change/delete by the user's rights, the exports, the
// import window and a short information label.
#include "masterdata/Deskriptor.h"

#include <QPointer>
#include <QWidget>

class DaftarBergaris;
class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class TombolWarna;
class QPushButton;
class FrmMasterInput;
namespace Lists {
class PengisiDaftar;
class PengisiFilter;
struct Permintaan;
}
namespace Jendela {
class EksportLatar;
class TombolHak;
}

class FrmMasterList : public QWidget {
    Q_OBJECT
public:
    explicit FrmMasterList(const Master::Deskriptor& d, QWidget* parent = nullptr);

    const Master::Deskriptor& deskriptor() const { return d_; }
    DaftarBergaris* daftar() const { return lv_; }
    // The texts of the filter boxes, in the descriptor's order.
    QStringList teksFilter() const;
    // The Kode of the selected row; a null text when no row is selected.
    QString kodeTerpilih() const;
    // The input dialog opened from this window, while it is open.
    FrmMasterInput* input() const;
    // A fill or search is being read; the list shows its rows when it ends.
    bool sedangMengisi() const;
    // An export is being written; the file opens when it ends.
    bool sedangMengeksport() const;

public slots:
    void IsiLV1();
    void Pencarian();
    void TampilkanFilter(int i);
    void tampilkanInformasi(const QString& teks);
    void sembunyikanInformasi();
    FrmMasterInput* tambah();
    FrmMasterInput* ubah();  // FormIndukEdit
    void hapus();
    void eksport();
    void eksportHtml();
    QWidget* bukaImport();
    void tutup();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buatRefresh(const QColor& latar);
    void buatTombolEksport();
    void buatFilter(const QColor& latar);
    void buatDaftar();
    void buatTombolBawah(const QColor& latar);
    void buatCari();
    void buatInformasi();
    void mulaiIsiPertama();
    FrmMasterInput* bukaInput(const QString& kodeLama, const Master::Nilai& nilai);
    void mulaiIsi(const Lists::Permintaan& p);
    void terimaIsi();
    void aktif();
    void letakInformasi();

    Master::Deskriptor d_;
    Jendela::TombolHak* hak_ = nullptr;  // "Tambah", "Ubah", "Hapus" by the rights; read again at "Refresh" when unread
    int geser_ = 0;  // how far the title pushes the controls right of it
    QLabel* judul_;
    TombolWarna* cmdRefresh_;
    QPushButton* cmdEksport_;
    QPushButton* cmdImport_;
    QPushButton* cmdEksportHtml_;
    QList<QComboBox*> filter_;
    DaftarBergaris* lv_;
    TombolWarna* cmdTambah_;
    TombolWarna* cmdRubah_;
    TombolWarna* cmdHapus_;
    QLineEdit* txtCari_;
    TombolWarna* cmdKeluar_;
    QLabel* informasi_;
    QTimer* timerLoad_;
    QTimer* timerInformasi_;
    QPointer<FrmMasterInput> input_;
    Lists::PengisiDaftar* pengisi_;
    quint64 aksiIsi_ = 0;  // the user's action that started the fill (see Jendela::Aksi::nomor)
    Lists::PengisiFilter* pengisiFilter_;  // the filter boxes' values, read away from the window
    Jendela::EksportLatar* ekspor_;
};
