#pragma once
// The import window of a master table (AaKelasImport, AaSiswaImport, ...): an empty template
// workbook, the choice of a filled .xls or .xlsx workbook and its sheet, a preview of the rows
// with the table's columns found by their header names, and the import in one of three modes.
#include "masterdata/Deskriptor.h"
#include "masterdata/Impor.h"

#include <QWidget>

class DaftarBergaris;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class TombolWarna;

class FrmImport : public QWidget {
    Q_OBJECT
public:
    explicit FrmImport(const Master::Deskriptor& d, QWidget* parent = nullptr);

    const Master::Deskriptor& deskriptor() const { return d_; }
    QString workbook() const { return path_; }

public slots:
    void TEMPLATE();
    void cariFile();                           // "Cari File Excel": the file dialog, then the workbook
    bool bukaWorkbook(const QString& path);    // replaces the sheets and the preview
    void ShowExcelFields();                    // preview of the chosen sheet
    Master::HasilImpor IMPORT();               // "PROSES": asks, then imports the preview
    void tutup();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void buatPetunjuk();
    void buatPilihanFile(const QFont& fTombol);
    void buatPratinjau(const QFont& fTombol);

    Master::Deskriptor d_;
    QString path_;
    QLabel* judul_;
    QLabel* txt4_;
    QLineEdit* txtExcelFile_;
    QComboBox* cmbSheets_;
    DaftarBergaris* lv_;
    TombolWarna* cmdProses_;
    QComboBox* txtMode_;
    TombolWarna* cmdKeluar_;
};
