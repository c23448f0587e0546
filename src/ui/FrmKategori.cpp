#include "ui/FrmKategori.h"

#include "ui/Aksi.h"
#include "ui/BacaUlang.h"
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
#include <optional>

using namespace Jendela;

namespace {

// A lookup table that could not be made, and why, for the user to act on.
void tabelTidakDibuat(QWidget* jendela, const QString& tabel, const QString& galat) {
    Aksi::tolak(jendela, QStringLiteral("Tabel %1 tidak dapat dibuat.").arg(tabel), galat, tabel);
}

}  // namespace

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
    txtKode_->setGeometry(tw(120), tw(7680), tw(3255), tinggiPas(txtKode_, tw(360)));
    padaAksi(txtKode_, &QLineEdit::returnPressed, this, &FrmKategori::tambah);
    txtKode_->setFocus();  // the window opens ready to type a value

    const QFont fTombol = huruf(QStringLiteral("Verdana"), 8.25);
    auto* plus = tombol(QStringLiteral("CmdTambah"), QStringLiteral("+"), fTombol, this);
    plus->setGeometry(tw(3480), tw(7680), tw(375), tw(375));
    padaAksi(plus, &QPushButton::clicked, this, &FrmKategori::tambah);

    auto* minus = tombol(QStringLiteral("CmdHapus"), QStringLiteral("-"), fTombol, this);
    minus->setGeometry(tw(3960), tw(7680), tw(375), tw(375));
    padaAksi(minus, &QPushButton::clicked, this, &FrmKategori::hapus);
    // Taller fonts make the window taller, never cut its bottom row.
    setFixedSize(ukuranMuat(this, size(), tw(120)));

    bacaUlang_ = new BacaUlang(this, [this](QString* galat) { return IsiLV1(galat); });
}

bool FrmKategori::buka(QPointer<FrmKategori>& jendela, const QString& namaObjek, const QString& tabel,
                       QWidget* dialog) {
    // Making sure of the table and reading it are one action of the user's: one busy time for both.
    const Aksi aksi;
    const QSqlDatabase db = Db::koneksi();
    QString galat;
    bool terbaca = true;
    bool ok = false;
    // A table that could not be made (or whose state could not even be read) is told at once
    // with its cause: reading it would wait for the file a second time, or find no table.
    const bool ada = Kategori::pastikan(db, tabel, &galat, &terbaca);
    const QList<Kategori::Nilai> isi = ada ? Kategori::isi(db, tabel, &ok, &galat) : QList<Kategori::Nilai>();
    if (!ok) {
        // Never an empty list, as if nothing were stored, nor another table's values under this
        // table's title: a window that shows another table closes, one that shows this table
        // keeps its rows, and a new one does not open.
        if (jendela && jendela->tabel_ != tabel) jendela->close();
        QWidget* induk = jendela && jendela->isVisible() ? static_cast<QWidget*>(jendela.data()) : dialog;
        if (ada || !terbaca)
            Jendela::dataTidakTerbaca(induk, tabel, galat);
        else
            tabelTidakDibuat(induk, tabel, galat);
        return false;
    }
    if (!jendela) {
        jendela = new FrmKategori(namaObjek, tabel, dialog);
        jendela->setWindowModality(Qt::NonModal);
    }
    if (jendela->tabel_ != tabel) jendela->isi_.clear();  // a pick in another table's values stays there
    jendela->tabel_ = tabel;
    jendela->setWindowTitle(tabel);
    jendela->tampilkan(isi);
    jendela->txtKode_->setFocus();
    jendela->show();
    jendela->raise();
    jendela->activateWindow();
    return true;
}

bool FrmKategori::IsiLV1(QString* galat) {
    bool ok = false;
    const QList<Kategori::Nilai> isi = Kategori::isi(Db::koneksi(), tabel_, &ok, galat);
    // A refused read (the file held) keeps the rows shown: an empty list would say the table is.
    // Nothing is said: the listing runs on every activation, and a box would activate it again.
    if (ok) tampilkan(isi);
    return ok;
}

void FrmKategori::tampilkan(const QList<Kategori::Nilai>& isi) {
    // The list is read again between the user's pick and "-" too (on coming back to the window, on
    // its own after a refused read): the pick follows the row picked to wherever it now stands, and
    // is let go when the row is gone, never left on whatever row now stands at its place.
    const int r = lv_->barisAktif();
    const std::optional<Kategori::Nilai> dipilih = r >= 0 && r < isi_.size() ? std::optional(isi_[r]) : std::nullopt;
    QList<QStringList> baris;
    baris.reserve(isi.size());
    for (int i = 0; i < isi.size(); ++i) baris.append({QString::number(i + 1), isi[i].teks()});
    lv_->setBaris(std::move(baris));
    isi_ = isi;
    if (dipilih) lv_->pilih(int(isi_.indexOf(*dipilih)));
}

void FrmKategori::tambah() {
    const QString kode = txtKode_->text().trimmed();
    Kategori::Nilai baru;
    if (QString galat; !Kategori::tambah(Db::koneksi(), tabel_, kode, &galat, &baru)) {
        // What was typed stays, to be added again once the table can take it.
        Aksi::beritahu(this, pesanTidakTersimpan(QStringLiteral("Nilai baru di ") + tabel_, Db::pesanGalat(galat)));
        // Within the refused action a held file refuses this at once: no second wait.
        IsiLV1();
        return;
    }
    txtKode_->clear();
    // The stored value shows after the rows shown (in rowid order, as the list is read) until the
    // list is read again: when another copy took the file right after the save, the user still
    // sees that it is stored, and does not add it twice.
    QList<Kategori::Nilai> isi = isi_;
    isi.append(baru);
    tampilkan(isi);
    bacaUlang_->setelahSimpan(QStringLiteral("Nilai %1 sudah tersimpan di %2 dan ditampilkan di akhir daftar, "
                                             "tetapi daftar %2 belum dapat dibaca ulang.")
                                  .arg(kode, tabel_));
}

void FrmKategori::hapus() {
    const int r = lv_->barisAktif();
    if (r < 0 || r >= isi_.size()) return;
    const Kategori::Nilai nilai = isi_[r];
    const QString teks = nilai.teks();
    if (Pesan::tampil(this, QStringLiteral("Hapus ") + teks + QStringLiteral("  ?"), QString(), Pesan::Ikon::Tanya,
                      Pesan::Tombol::YesNo, Pesan::Jawaban::No) != Pesan::Jawaban::Yes)
        return;
    const HasilHapus h = Kategori::hapus(Db::koneksi(), tabel_, nilai);
    if (h.status == StatusHapus::Gagal) {
        Aksi::tolak(this, QStringLiteral("Nilai %1 tidak dapat dihapus.").arg(teks), h.sebab);
        IsiLV1();
        return;
    }
    // Deleted now or gone already, the row is no longer stored as shown: it leaves the rows shown
    // even before the list is read again (the list may have been read again meanwhile, while the
    // question stood, so it is found by what it holds).
    QList<Kategori::Nilai> isi = isi_;
    isi.removeIf([&](const Kategori::Nilai& n) { return n == nilai; });
    tampilkan(isi);
    if (h.status == StatusHapus::Terhapus) {
        bacaUlang_->setelahSimpan(QStringLiteral("Nilai %1 sudah dihapus dari %2, tetapi daftar %2 belum dapat dibaca ulang.")
                                      .arg(teks, tabel_));
        return;
    }
    // Nothing was deleted: the row is gone, or holds another value now (another copy changed it, or
    // a new value took the rowid of a row another copy deleted). The list shows what is stored.
    bacaUlang_->sekarang();
    Aksi::beritahu(this, QStringLiteral("Nilai %1 sudah tidak ada di %2; tidak ada yang dihapus, daftar dibaca ulang.")
                             .arg(teks, tabel_));
}

void FrmKategori::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Coming back to the window shows the table as it stands now. Activation comes through a
    // wait for the file too: the read is put off until the wait is over.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        // A single try: coming back to the window (as a message box closes after a refused press)
        // never waits a busy time of its own; a file still held keeps the rows shown, and the list
        // is read again on its own once the file is free.
        Db::setelahMenunggu([w = QPointer<FrmKategori>(this)] {
            if (w && w->isVisible() && !w->bacaUlang_->berjalan() && !w->bacaUlang_->coba()) w->bacaUlang_->mulai();
        });
}

void FrmKategori::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Closing gives the input dialog back the focus, so its next click acts at once.
    if (QWidget* w = parentWidget(); w && w->isVisible()) w->activateWindow();
}
