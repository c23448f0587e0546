/*
 * Builds the import window of one master table from its descriptor and runs the import. The
 * constructor stops the program on a descriptor that fails sah(), then lays out the instructions,
 * the file choice and the preview. cariFile() passes the chosen file to bukaWorkbook(), which
 * fills the sheet box without picking a sheet. A pick runs ShowExcelFields(), which maps the
 * sheet's rows onto the descriptor's columns with petakan() and numbers them in the preview.
 * IMPORT() checks the mode, the rights and the user's confirmation, then hands the previewed rows,
 * minus the number column, to impor(). The open workbook is shared by every import window, so
 * path_ keeps this window's own file.
 */
#include "masterdata/FrmImport.h"

#include "masterdata/MasterData.h"

#include "core/AppState.h"
#include "core/Hak.h"
#include "core/Koneksi.h"
#include "core/Workbook.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/TombolWarna.h"
#include "ui/Induk.h"
#include "ui/KontrolDaftar.h"
#include "ui/KursorTunggu.h"
#include "ui/PilihFile.h"
#include "ui/Tombol.h"
#include "ui/Ukuran.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

using namespace Master;
using namespace Jendela;

namespace {

// Colours the text through the palette's WindowText, then adjustSize() makes the label as wide as
// its text, since no layout sizes these labels.
QLabel* label(const QString& teks, const QFont& f, const QColor& warna, int x, int y, QWidget* induk) {
    auto* l = new QLabel(teks, induk);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, warna);
    l->setPalette(p);
    l->move(x, y);
    l->adjustSize();
    return l;
}

}  // namespace

FrmImport::FrmImport(const Deskriptor& d, QWidget* parent) : QWidget(parent), d_(d) {
    // Ends the program before any widget or query takes a table or column name from the
    // descriptor.
    if (QString galat; !sah(d_, &galat)) qFatal("deskriptor %s: %s", qPrintable(d_.tabel), qPrintable(galat));
    setObjectName(d_.namaImport);
    setWindowTitle(d_.judulImport());
    Jendela::pasangLatar(this);
    Db::BukaKoneksi();

    judul_ = labelJudul(d_.judulImport(), this);
    judul_->move(tw(8640), tw(240));
    buatPetunjuk();
    const QFont fTombol = huruf(QStringLiteral("Tahoma"), 9);
    buatPilihanFile(fTombol);
    buatPratinjau(fTombol);
    resize(tw(16000), tw(9000));
}

// The step numbers down the left side and the five steps written out under the title.
void FrmImport::buatPetunjuk() {
    const QFont fNomor = huruf(QStringLiteral("Arial Black"), 21.75, true);
    const QColor biru(0, 0, 255);
    // Tops of the five step numbers. Only the fifth label is kept (txt4_), because resizeEvent
    // moves it down with the bottom buttons.
    const int atasNomor[] = {195, 960, 1560, 2280, 2880};
    for (int i = 0; i < 5; ++i) {
        QLabel* l = label(QString::number(i + 1), fNomor, biru, tw(240), tw(atasNomor[i]), this);
        if (i == 4) {
            l->setObjectName(QStringLiteral("Txt4"));
            txt4_ = l;
        }
    }
    const QFont fPetunjuk = huruf(QStringLiteral("Verdana"), 8.25);
    const QStringList petunjuk = {
        QStringLiteral("PROSES IMPORT DATA EXCEL:"),
        QStringLiteral("1. Buat dan simpanlah template file Excel untuk di copy paste data anda"),
        QStringLiteral("2. Buka file excel anda yang sudah ada data yang akan diimport"),
        QStringLiteral("3. Pilih Sheet yang berisi data anda"),
        QStringLiteral("4. Pastikan semua data berada pada field atau urutan yang benar"),
        QStringLiteral("5. Klik Proses untuk memulai Import data.")};
    // Each instruction line sits 240 below the one before it: line i is at 840 + 240 * i, so the
    // six lines run from 840 to 2040.
    for (int i = 0; i < petunjuk.size(); ++i) label(petunjuk[i], fPetunjuk, biru, tw(8640), tw(840 + 240 * i), this);
}

// Steps 1 to 3: the template, the workbook and its sheet.
void FrmImport::buatPilihanFile(const QFont& fTombol) {
    auto* cmdTemplate = tombol(QStringLiteral("CmdTemplate"), QStringLiteral("Buat Tempate"), fTombol, this);
    cmdTemplate->setGeometry(tw(720), tw(360), lebarPas(cmdTemplate, tw(1575)), tinggiPas(cmdTemplate, tw(375)));
    connect(cmdTemplate, &QPushButton::clicked, this, &FrmImport::TEMPLATE);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(tw(720), tw(960), tw(5205) + 40, tw(615));
    txtExcelFile_ = new QLineEdit(frame);
    txtExcelFile_->setObjectName(QStringLiteral("txtExcelFile"));
    txtExcelFile_->setReadOnly(true);  // the chosen file shows here; the dialog chooses it
    txtExcelFile_->setGeometry(tw(120), tw(120), tw(2715), tinggiPas(txtExcelFile_, tw(405)));
    auto* cmdCari = tombol(QStringLiteral("CmdCari"), QStringLiteral("Cari File Excel (*.xls, *.xlsx)"), fTombol, frame);
    cmdCari->setGeometry(diKanan({txtExcelFile_}, tw(2880), tw(45)), tw(120), lebarPas(cmdCari, tw(2175) + 40),
                         tinggiPas(cmdCari, tw(375)));
    connect(cmdCari, &QPushButton::clicked, this, &FrmImport::cariFile);
    // Shrinks or grows the frame to fit the box and the button placed inside it.
    frame->resize(ukuranMuat(frame, frame->size(), 0));

    cmbSheets_ = new QComboBox(this);
    cmbSheets_->setObjectName(QStringLiteral("cmbSheets"));
    cmbSheets_->setEditable(false);
    cmbSheets_->setFont(huruf(QStringLiteral("MS Sans Serif"), 13.5));
    cmbSheets_->setGeometry(tw(720), diBawah({frame}, tw(1680), tw(60)), tw(5235), tinggiPas(cmbSheets_, tw(480)));
    // Every pick reads the sheet again, the same one too (the workbook may have been saved meanwhile).
    connect(cmbSheets_, &QComboBox::activated, this, [this](int i) {
        if (i >= 0) ShowExcelFields();
    });
}

// Steps 4 and 5: the preview, "PROSES" with the mode, and "Keluar".
void FrmImport::buatPratinjau(const QFont& fTombol) {
    lv_ = new DaftarBergaris(this);
    lv_->setObjectName(QStringLiteral("LV1"));
    lv_->setBergaris(false);
    // The preview's first column is the row number "NO". IMPORT drops it again with mid(1).
    lv_->setKolom(QStringList{QStringLiteral("NO")} + d_.kolom);
    lv_->setGeometry(tw(720), diBawah({cmbSheets_}, tw(2325), tw(60)), tw(10095), tw(330));

    cmdProses_ = tombol(QStringLiteral("CmdProses"), QStringLiteral("------ PROSES --->>"), fTombol, this);
    cmdProses_->setGeometry(tw(720), tw(3000), lebarPas(cmdProses_, tw(2415)), tinggiPas(cmdProses_, tw(375)));
    connect(cmdProses_, &QPushButton::clicked, this, &FrmImport::IMPORT);

    // The mode comes from the fixed list only.
    txtMode_ = new QComboBox(this);
    txtMode_->setObjectName(QStringLiteral("TxtMode"));
    txtMode_->setEditable(false);
    // The first mode in the list is the default.
    txtMode_->addItems(teksMode());
    txtMode_->setCurrentIndex(0);
    txtMode_->setGeometry(diKanan({cmdProses_}, tw(3720), tw(120)), tw(3000), lebarPas(txtMode_, tw(2655)),
                          tinggiPas(txtMode_, tw(375)));

    cmdKeluar_ = tombol(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), fTombol, this);
    cmdKeluar_->setGeometry(tw(6000), tw(3360), lebarPas(cmdKeluar_, tw(1095)), tinggiPas(cmdKeluar_, tw(375)));
    connect(cmdKeluar_, &QPushButton::clicked, this, &FrmImport::tutup);
}

void FrmImport::TEMPLATE() {
    QString galat;
    bool ok;
    {
        KursorTunggu tunggu;
        // The wait cursor ends with this block, before any message box appears.
        ok = buatTemplate(d_, nullptr, &galat);
    }
    if (!ok) Pesan::peringatan(this, QStringLiteral("Template tidak bisa dibuat.\n") + galat);
    else if (!galat.isEmpty()) Pesan::info(this, galat);
}

void FrmImport::cariFile() {
    const QString p = PilihFile::buka(this, QStringLiteral("Pilih file Excel"), QString(),
                                      QStringLiteral("Excel file (*.xls *.xlsx);;Semua file (*)"));
    if (p.isEmpty()) return;  // cancelled: nothing changes
    bukaWorkbook(p);
}

bool FrmImport::bukaWorkbook(const QString& path) {
    // A path of blanks only is refused before anything is cleared.
    if (path.trimmed().isEmpty()) {
        Pesan::tampil(this, QStringLiteral("Please specify Excel source file"), QStringLiteral("Error occured"));
        return false;
    }
    // Another workbook: the sheets and the preview of the one before go.
    cmbSheets_->blockSignals(true);
    cmbSheets_->clear();
    cmbSheets_->blockSignals(false);
    lv_->kosongkan();
    txtExcelFile_->setText(path);
    // The location is stored even when the workbook then fails to open.
    App::state().LokasiExcel = path;
    int hasil;
    QStringList sheet;
    {
        KursorTunggu tunggu;
        hasil = Workbook::BukaExcel(path);
        if (hasil == 0) sheet = Workbook::daftarSheet();
    }
    if (hasil != 0) {
        // With path_ empty, ShowExcelFields does nothing until another workbook opens. The sheet
        // box stays empty.
        path_.clear();
        Pesan::peringatan(this, QStringLiteral("File Excel tidak bisa dibuka:\n%1\n%2")
                                    .arg(path, Workbook::galatTerakhir()));
        return false;
    }
    path_ = path;
    cmbSheets_->blockSignals(true);
    cmbSheets_->addItems(sheet);
    cmbSheets_->setCurrentIndex(-1);  // the user picks the sheet
    cmbSheets_->blockSignals(false);
    return true;
}

void FrmImport::ShowExcelFields() {
    const QString nama = cmbSheets_->currentText();
    // Returns when no sheet is picked or no workbook is open for this window.
    if (cmbSheets_->currentIndex() < 0 || path_.isEmpty()) return;
    Sheet::Tabel t;
    QString galat;
    bool ok;
    {
        KursorTunggu tunggu;
        // Every import window shares the open workbook: take ours back when another replaced it.
        if (Workbook::lokasi() != path_) Workbook::BukaExcel(path_);
        ok = Workbook::BukaSheet(nama, &t, &galat);
        if (ok) {
            QList<QStringList> baris = petakan(d_, t.header, t.baris);
            // Numbering starts at 1: the first data row shows "1" in the NO column.
            for (int i = 0; i < baris.size(); ++i) baris[i].prepend(QString::number(i + 1));
            lv_->setBaris(std::move(baris));
        } else {
            // A sheet that cannot be read leaves an empty preview, so PROSES would then import no
            // rows.
            lv_->kosongkan();
        }
    }
    if (!ok) Pesan::peringatan(this, QStringLiteral("Sheet %1 tidak bisa dibaca.\n%2").arg(nama, galat));
}

HasilImpor FrmImport::IMPORT() {
    HasilImpor h;
    // The box is not editable, so an unknown text can come only from teksMode() itself.
    const std::optional<ModeImpor> mode = modeDariTeks(txtMode_->currentText());
    if (!mode) {
        Pesan::peringatan(this, QStringLiteral("Mode import \"%1\" tidak dikenal. Pilih salah satu mode: %2.")
                                    .arg(txtMode_->currentText(), teksMode().join(QStringLiteral(", "))));
        txtMode_->setFocus();
        return h;
    }
    // Every mode other than Normal can change rows that already exist, so it also needs the change
    // right.
    const bool modeUbah = *mode != ModeImpor::Normal;
    const Hak::Hak hak = Hak::hakSaatIni();
    if (hak.gagalBaca()) {
        Pesan::peringatan(this, Hak::pesanTolak(hak, QStringLiteral("mengimport"), d_.tabel));
        return h;
    }
    // For example, mode Normal needs only tabel + 'A'. Any other mode needs both tabel + 'A' and
    // tabel + 'B'.
    if (!hak.boleh(d_.hakTambah()) || (modeUbah && !hak.boleh(d_.hakUbah()))) {
        Pesan::peringatan(this, modeUbah ? QStringLiteral("Import mode %1 memerlukan hak menambah dan mengubah data %2.")
                                               .arg(txtMode_->currentText(), d_.tabel)
                                         : QStringLiteral("Import memerlukan hak menambah data %1.").arg(d_.tabel));
        return h;
    }
    // The default answer is No, so Enter alone does not start the import.
    if (Pesan::tampil(this, QStringLiteral("Apakah anda yakin akan melakukan proses import data ?  "),
                      QStringLiteral("Konfirmasi"), Pesan::Ikon::Tanya, Pesan::Tombol::YesNo,
                      Pesan::Jawaban::No) != Pesan::Jawaban::Yes)
        return h;
    {
        KursorTunggu tunggu;
        QList<QStringList> baris;
        for (int r = 0, n = lv_->jumlahBaris(); r < n; ++r) baris.append(lv_->baris(r).mid(1));
        // The last argument says whether the user holds the change right. It is passed separately
        // from the mode.
        h = impor(Db::koneksi(), d_, baris, *mode, hak.boleh(d_.hakUbah()));
    }
    // The icon is critical when h.gagal is set.
    Pesan::tampil(this, ringkasan(h), QStringLiteral("Status Import"),
                  h.gagal ? Pesan::Ikon::Kritis : Pesan::Ikon::Informasi);
    return h;
}

void FrmImport::tutup() { Jendela::tutupAnak(this); }

void FrmImport::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int W = width();
    const int H = height();
    // The preview fills the window less 1100 across and 3500 down, and only while both sizes stay
    // positive.
    if (H - tw(3500) > 0 && W - tw(1100) > 0) lv_->resize(W - tw(1100), H - tw(3500));
    if (H - tw(1000) >= 0) {
        // The bottom buttons sit 1000 above the bottom edge, and the mode box follows Keluar's
        // height.
        cmdKeluar_->move(cmdKeluar_->x(), H - tw(1000));
        cmdProses_->move(cmdProses_->x(), H - tw(1000));
        txtMode_->move(txtMode_->x(), cmdKeluar_->y());
    }
    // Keluar stays 1600 from the right edge.
    if (W - tw(1600) >= 0) cmdKeluar_->move(W - tw(1600), cmdKeluar_->y());
    // The step 5 number stays 100 above the bottom buttons: H - tw(1100) against H - tw(1000).
    if (H - tw(1100) >= 0) txt4_->move(txt4_->x(), H - tw(1100));
}

void FrmImport::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // The line under the title runs from 8640 to the right edge of the title, or to 11520 when the
    // title is shorter.
    garisJudul(this, qMax(tw(11520), judul_->geometry().right()), tw(8640));  // under the whole title
}
