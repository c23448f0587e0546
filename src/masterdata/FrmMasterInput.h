#pragma once
// The input dialog of a master table (AaKelasInput, AaSiswaInput, ...): one box per field of
// the descriptor, a drawn code ("Auto" and "-"), and one "Simpan" for a new row or for a change.
// It is window-modal over the main window; after a successful save it signals what it saved
// and closes. A refused save keeps everything that was typed.
#include "masterdata/Deskriptor.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>

class QComboBox;
class QFont;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class TombolWarna;
class FrmKategori;

class FrmMasterInput : public QDialog {
    Q_OBJECT
public:
    // New row when kodeLama is null; otherwise change of the row stored under kodeLama, the
    // boxes filled from `nilai`.
    FrmMasterInput(const Master::Deskriptor& d, QWidget* parent, const QString& kodeLama = QString(),
                   const Master::Nilai& nilai = {});

    const Master::Deskriptor& deskriptor() const { return d_; }
    bool modeUbah() const { return !kodeLama_.isNull(); }
    QString kodeLama() const { return kodeLama_; }

    // The box of a column (a QLineEdit or a QComboBox) and its text.
    QWidget* kotak(const QString& kolom) const;
    QString teks(const QString& kolom) const;
    void setTeks(const QString& kolom, const QString& teks);
    Master::Nilai nilaiKotak() const;

    // The lookup-list window opened from this dialog (nullptr when none is open).
    FrmKategori* kategori() const;

    // kerja runs each time the user enters the combo box of kolom, after its items are read
    // again and in the same action; not when that read was refused.
    void saatMasuk(const QString& kolom, std::function<void()> kerja);

signals:
    // A row was written: the values as stored; `ubah` for a change, false for a new row.
    void disimpan(const Master::Nilai& nilai, bool ubah);
    // The dialog became the active window.
    void diaktifkan();

public slots:
    void tarikKode(bool naik);     // "Auto" (naik) and "-"
    bool simpan();                 // the visible "Simpan"; true when the row was written
    void bukaLookup(const QString& tabel);

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buatBarisIsian(const Master::Isian& is, QGridLayout* grid, int r);
    QWidget* buatKotak(const Master::Isian& is);
    void tambahTombolKode(QHBoxLayout* h, const QFont& f);
    void tambahTombolLookup(const Master::Isian& is, QHBoxLayout* h, const QFont& f);
    TombolWarna* buatTombolBawah(QGridLayout* grid, int r);
    void ingatPrefixKode();
    void aturUrutanTab(QWidget* keluar);
    void isiCombo(QComboBox* c, const Master::Sumber& s);
    void masukKotak(QComboBox* c, Qt::FocusReason alasan);

    Master::Deskriptor d_;
    QString kodeLama_;
    Master::Nilai awal_;  // change mode: the boxes as the dialog opened
    QHash<QString, QWidget*> kotak_;
    QHash<QComboBox*, Master::Sumber> sumber_;
    QHash<QComboBox*, std::function<void()>> masuk_;
    QLineEdit* txtKode_ = nullptr;
    TombolWarna* cmdSimpan_ = nullptr;
    TombolWarna* cmdSimpanEdit_ = nullptr;
    bool menarik_ = false;
    QPointer<FrmKategori> kategori_;
};
