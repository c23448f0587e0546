#pragma once
// The payment's input window (BhPembayaranInput): the family's input window (Transaksi::FrmInput)
// with the number "PEM-..." and the date as its boxes, and the payment's panel: the student
// frame, the bill frame, the student's bills (unpaid first, then paid) and the list of bills to
// pay, the method with its amounts. The window carries the states, the rights, "Simpan" for a
// new payment and "Update" for a change of the payment it was opened with, the keys, the
// receipts and the HTML entry print.
//
// The student and the bill are looked up as their codes are typed, without taking the focus
// away; Enter moves on. A look-up the database refuses empties its frame (never another record
// beside the new code) and says so once; no figure is worked out from a balance not read. The total, the change and the new balance are the program's and cannot
// be typed over. A new payment is saved by simpanPembayaran, which reads again everything it
// depends on; a refusal shows its cause, keeps everything as it was and leaves the window open
// to edit. A change rewrites the payment's own row only (ubahPembayaran).
#include "billing/Pembayaran.h"
#include "transaksi/DeskriptorInput.h"
#include "transaksi/JendelaInput.h"
#include "transaksi/PanelInput.h"

#include <QPointer>
#include <optional>

class DaftarBergaris;
class KotakTanggal;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TombolWarna;

namespace Jendela {
class BacaUlang;
}

namespace Transaksi {
class FrmCari;
}

namespace Billing {

class PanelPembayaran : public Transaksi::PanelInput {
    Q_OBJECT
public:
    // A new payment when `lama` is empty; otherwise a change of that stored payment.
    PanelPembayaran(Transaksi::FrmInput& w, const std::optional<BarisPembayaran>& lama);

    // The payment as the last save stored it, with the bills it settled (none for a change).
    const HasilPembayaran& tersimpan() const { return tersimpan_; }
    // The codes on the list of bills to pay, in the order they were added.
    QStringList tagihanDibayar() const;
    // The search picker opened from this window, while it is open.
    Transaksi::FrmCari* cari() const;

    void bangun() override;
    void mulai() override;
    void aturKeadaan() override;
    void kosongkan() override;
    QWidget* kotakAwal() const override;
    QWidget* kotakFokus(const QString& kolom) const override;
    // A new payment (PembayaranBaru) or, for a change, the row as the boxes show it
    // (BarisPembayaran).
    std::any muatan(const Transaksi::Simpanan& s) const override;
    void tampilkanTersimpan(const std::any& hasil) override;
    // The receipt of the payment stored last; none before a save.
    std::optional<Transaksi::ModulStruk> struk() const override;

public slots:
    void cariSiswa();     // "..." of the student frame
    void cariTagihan();   // "..." of the bill frame: the shown student's unpaid bills
    bool masukkan();      // "MASUKKAN": the bill of the bill frame onto the list of bills to pay

private:
    void bangunBingkai();     // the student frame and the bill frame
    void bangunPembayaran();      // number, date, method, total and the amounts of the two methods
    void bangunNomor(int kolom);  // the window's number and date boxes with "Auto" and "-"
    void bangunLabelUang();
    void bangunDaftar();      // the student's bills and the bills to pay
    void bangunTombol();
    void aturTab();
    void sambung();
    void TampilkanSiswa();
    void TampilkanTagihan();
    // The shown student's bills into LV0; refused, LV0 stays as it was and *galat holds why.
    bool bacaLV0(QString* galat = nullptr);
    // A code the picker chose into kotak, looked up once by tampilkan, then the focus to fokus.
    void pilihKode(QLineEdit* kotak, const QString& kode, void (PanelPembayaran::*tampilkan)());
    qint64 jumlahDaftar() const;  // the sum of the list of bills to pay
    void kalkulasiTotal();
    void Hitung();
    BarisPembayaran barisTampil(const Transaksi::Simpanan& s) const;    // a change: the row as shown
    PembayaranBaru pembayaranBaru(const Transaksi::Simpanan& s) const;  // a new payment as held

    const std::optional<BarisPembayaran> lama_;
    HasilPembayaran tersimpan_;
    QString siswaTampil_;                    // the code of the student the frame shows
    QString siswaLV0_;                       // the student whose stored bills LV0 shows
    QString siswaDaftar_;                    // the student whose bills the list to pay holds
    std::optional<InfoTagihan> tagihanTampil_;  // the bill the bill frame shows

    QLineEdit* txtFaktur_ = nullptr;   // the window's number box
    KotakTanggal* txtTanggal_ = nullptr;  // the window's date box
    QGroupBox* frameSiswa_;
    QGroupBox* frameTagihan_;
    QLineEdit* txtSiswaKode_;
    QLineEdit* txtSiswaNama_;
    QLineEdit* txtSiswaKelas_;
    QLineEdit* txtSiswaAlamat_;
    QLineEdit* txtSiswaSaldo_;
    QLineEdit* txtTagihanKode_;
    QLineEdit* txtTagihanNama_;
    QLineEdit* txtTagihanAkunKode_;
    QLineEdit* txtTagihanAkunNama_;
    QLineEdit* txtTagihanJumlah_;
    QComboBox* txtCaraBayar_;
    QLineEdit* txtTotalTagihan_;
    QWidget* frameTunai_;
    QWidget* frameSaldo_;
    QLineEdit* txtBayar_;
    QLineEdit* txtKembali_;
    QLineEdit* txtSiswaSaldoBaru_;
    DaftarBergaris* lv0_;
    DaftarBergaris* lv1_;
    TombolWarna* cmdSiswaCari_;
    TombolWarna* cmdTagihanCari_;
    TombolWarna* cmdTagihanInsert_;
    QPointer<Transaksi::FrmCari> cari_;
    Jendela::BacaUlang* bacaLV0_ = nullptr;  // LV0 read again after a stored payment
};

// The payment's descriptor for the family's input window: a new payment when `lama` is empty,
// otherwise a change of that stored payment.
Transaksi::DeskriptorInput inputPembayaran(const std::optional<BarisPembayaran>& lama = std::nullopt);

// The payment window owned by pemilik (window-modal over the main window when it is open) and
// shown: a new payment with a number drawn when kunciLama is empty, otherwise the stored payment
// with that number, read again first. nullptr, after a message, when it cannot be read.
Transaksi::JendelaInput* bukaInputPembayaran(QWidget* pemilik, const QString& kunciLama);

}  // namespace Billing
