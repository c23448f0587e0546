#include "ui/FrmKategori.h"

#include "ui/Kategori.h"
#include "ui/KontrolDaftar.h"
#include "ui/TidakTersimpan.h"

#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "platform/TombolWarna.h"
#include "ui/Tombol.h"
#include "ui/Ukuran.h"

#include <QEvent>
#include <QLineEdit>

using namespace Jendela;

FrmKategori::FrmKategori(const QString& namaObjek, const QString& tabel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), tabel_(tabel) {
    setObjectName(namaObjek);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tabel);
    setFixedSize(tw(4455), tw(8175));  // the client area around the design places
    latarProgram(this);

    lv_ = new DaftarBergaris(this);
    lv_->setObjectName(QStringLiteral("LV1"));
    lv_->setBergaris(false);
    lv_->setKolom({QString(), QStringLiteral("       ")}, {1, tw(4000)});
    lv_->setColumnHidden(0, true);
    lv_->setGeometry(tw(120), tw(120), tw(4215), tw(7455));

    txtKode_ = new QLineEdit(this);
    txtKode_->setObjectName(QStringLiteral("TxtKode"));
    txtKode_->setFont(huruf(QStringLiteral("MS Sans Serif"), 9.75));
    txtKode_->setMaxLength(250);
    txtKode_->setGeometry(tw(120), tw(7680), tw(3255), tw(360));
    connect(txtKode_, &QLineEdit::returnPressed, this, &FrmKategori::tambah);
    txtKode_->setFocus();  // the window opens ready to type a value

    const QFont fTombol = huruf(QStringLiteral("Verdana"), 8.25);
    auto* plus = tombol(QStringLiteral("CmdTambah"), QStringLiteral("+"), fTombol, this);
    plus->setGeometry(tw(3480), tw(7680), tw(375), tw(375));
    connect(plus, &QPushButton::clicked, this, &FrmKategori::tambah);

    auto* minus = tombol(QStringLiteral("CmdHapus"), QStringLiteral("-"), fTombol, this);
    minus->setGeometry(tw(3960), tw(7680), tw(375), tw(375));
    connect(minus, &QPushButton::clicked, this, &FrmKategori::hapus);
}

bool FrmKategori::buka(QPointer<FrmKategori>& jendela, const QString& namaObjek, const QString& tabel,
                       QWidget* dialog) {
    const QSqlDatabase db = Db::koneksi();
    // A table that cannot be made cannot be read either: the read below tells why.
    Kategori::pastikan(db, tabel);
    bool ok = false;
    QString galat;
    const QList<Kategori::Nilai> isi = Kategori::isi(db, tabel, &ok, &galat);
    if (!ok) {
        // Never an empty list, as if nothing were stored, nor another table's values under this
        // table's title: a window that shows another table closes, one that shows this table
        // keeps its rows, and a new one does not open.
        if (jendela && jendela->tabel_ != tabel) jendela->close();
        QWidget* induk = jendela && jendela->isVisible() ? static_cast<QWidget*>(jendela.data()) : dialog;
        Jendela::dataTidakTerbaca(induk, tabel, galat);
        return false;
    }
    if (!jendela) {
        jendela = new FrmKategori(namaObjek, tabel, dialog);
        jendela->setWindowModality(Qt::NonModal);
    }
    jendela->tabel_ = tabel;
    jendela->setWindowTitle(tabel);
    jendela->tampilkan(isi);
    jendela->txtKode_->setFocus();
    jendela->show();
    jendela->raise();
    jendela->activateWindow();
    return true;
}

bool FrmKategori::IsiLV1() {
    bool ok = false;
    const QList<Kategori::Nilai> isi = Kategori::isi(Db::koneksi(), tabel_, &ok);
    // A refused read (the file held) keeps the rows shown: an empty list would say the table is.
    // Nothing is said: the listing runs on every activation, and a box would activate it again.
    if (ok) tampilkan(isi);
    return ok;
}

void FrmKategori::tampilkan(const QList<Kategori::Nilai>& isi) {
    QList<QStringList> baris;
    baris.reserve(isi.size());
    rowid_.clear();
    for (int i = 0; i < isi.size(); ++i) {
        baris.append({QString::number(i + 1), isi[i].kode});
        rowid_ << isi[i].rowid;
    }
    lv_->setBaris(std::move(baris));
}

void FrmKategori::tambah() {
    if (QString galat; !Kategori::tambah(Db::koneksi(), tabel_, txtKode_->text(), &galat)) {
        // What was typed stays, to be added again once the table can take it.
        Pesan::peringatan(this, Jendela::pesanTidakTersimpan(QStringLiteral("Nilai baru di ") + tabel_,
                                                             Db::pesanGalat(galat)));
        IsiLV1();
        return;
    }
    IsiLV1();
    txtKode_->clear();
}

void FrmKategori::hapus() {
    const int r = lv_->barisAktif();
    if (r < 0 || r >= rowid_.size()) return;
    const QString nilai = lv_->teks(r, 1);
    if (Pesan::tampil(this, QStringLiteral("Hapus ") + nilai + QStringLiteral("  ?"), QString(), Pesan::Ikon::Tanya,
                      Pesan::Tombol::YesNo, Pesan::Jawaban::No) != Pesan::Jawaban::Yes)
        return;
    const HasilHapus h = Kategori::hapus(Db::koneksi(), tabel_, rowid_[r]);
    if (h.status == StatusHapus::TidakAda)
        Pesan::peringatan(this, QStringLiteral("Nilai %1 sudah tidak ada di %2; mungkin sudah dihapus oleh pengguna lain.")
                                    .arg(nilai, tabel_));
    else if (h.status == StatusHapus::Gagal)
        Pesan::galat(this, QStringLiteral("Nilai %1 tidak dapat dihapus.\n\n").arg(nilai) + Db::pesanGalat(h.sebab));
    IsiLV1();
}

void FrmKategori::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Coming back to the window shows the table as it stands now. Activation comes through a
    // wait for the file too: the read is put off until the wait is over.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Db::setelahMenunggu([w = QPointer<FrmKategori>(this)] {
            if (w && w->isVisible()) w->IsiLV1();
        });
}

void FrmKategori::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Closing gives the input dialog back the focus, so its next click acts at once.
    if (QWidget* w = parentWidget(); w && w->isVisible()) w->activateWindow();
}
