/*
 * Holds the shared parts of transaction windows: a pair of receipt-setting boxes (print type and
 * font size) stored per table, receipt printing with a message for each result, HTML printing by
 * key, and pulling an automatic number into a line edit. Errors go to the user through Pesan or
 * Aksi, with the window of the box concerned as parent.
 */
#include "transaksi/BagianInput.h"

#include "transaksi/Input.h"

#include "core/AppState.h"
#include "core/Berkas.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "platform/Messages.h"
#include "ui/Aksi.h"
#include "ui/KotakIsian.h"
#include "ui/Ukuran.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

using namespace Jendela;

namespace Transaksi {

namespace {

// An editable setting combo in 9-point Tahoma with the given items. It is widened beyond the given
// width by lebarPas when needed and coloured with warna1.
QComboBox* comboSetting(const QString& nama, const QStringList& item, int lebar, QWidget* induk) {
    auto* c = comboIsian(nama, huruf(QStringLiteral("Tahoma"), 9), induk);
    c->addItems(item);
    c->setFixedWidth(lebarPas(c, tw(lebar)));
    warnai(c, QPalette::Base, App::warna1());
    return c;
}

}  // namespace

KotakStruk::KotakStruk(const QString& tabel, QWidget* induk)
    : jenis(comboSetting(QStringLiteral("TxtCetak"), {QStringLiteral("KECIL")}, 855, induk)),
      ukuran(comboSetting(QStringLiteral("TxtFontSize"), {"5", "6", "7", "8", "9", "10", "11", "12", "14", "18", "22"},
                          615, induk)) {
    // The stored values are set as edit text, so a value not in the item list is still shown as it
    // stands.
    const SettingStruk s = bacaSetting(tabel);
    ukuran->setEditText(s.fontSize);
    jenis->setEditText(s.cetak);
    QComboBox* j = jenis;
    QComboBox* u = ukuran;
    // The lambdas capture the combo pointers and the table name by value, and use each combo as
    // the connection context. A setting is saved only when an item is picked from the list; text
    // typed into the box is not saved.
    QObject::connect(u, &QComboBox::activated, u, [u, tabel](int i) { simpanFontSize(tabel, u->itemText(i)); });
    QObject::connect(j, &QComboBox::activated, j, [j, tabel](int i) { simpanCetak(tabel, j->itemText(i)); });
}

// Prints with the text currently in both boxes, not the stored settings. A successful print is
// silent, a PDF fallback is reported, and a failure adds its cause when there is one. The return
// value is the result's ok().
bool KotakStruk::cetak(const ModulStruk& m, const QString& nomor, const QString& judul) const {
    const Cetak::Hasil h = cetakStruk(m, nomor, jenis->currentText(), ukuran->currentText());
    // Messages are parented to the window holding the boxes.
    QWidget* w = jenis->window();
    using S = Cetak::Hasil::Status;
    switch (h.status) {
    case S::Dicetak:
        break;
    case S::Pdf:
        Pesan::info(w, teksStrukPdf(h.path), judul);
        break;
    case S::PdfTidakTerbuka:
        Pesan::peringatan(w, QStringLiteral("Tidak ada printer; struk dibuat sebagai PDF.\n\n") + teksFileTidakTerbuka(h.path),
                          judul);
        break;
    case S::Gagal:
        Pesan::peringatan(w,
                          QStringLiteral("Struk tidak dapat dicetak.") +
                              (h.galat.isEmpty() ? QString() : QStringLiteral("\n") + h.galat),
                          judul);
        break;
    }
    return h.ok();
}

QString teksStrukPdf(const QString& path) {
    return QStringLiteral("Tidak ada printer; struk disimpan sebagai PDF di:\n%1")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

bool cetakHtmlKe(QWidget* jendela, const EntriHtml& e, const QString& kunci, const QString& judul) {
    // An empty key returns false without any read or message.
    if (kunci.isEmpty()) return false;
    const HasilHtml h = cetakHtml(Db::koneksi(), e, kunci);
    // Told once in the action: the print is one action of the user's, whatever it read before.
    if (!h.galat.isEmpty()) Aksi::beritahu(jendela, h.galat, judul);
    return h.ok;
}

bool tarikNomorKe(QLineEdit* kotak, const QString& kunciNomor, const QString& prefix, bool naik, const QString& judul) {
    QString galat;
    const std::optional<QString> n = AturFaktur(kunciNomor, prefix, naik, QDateTime::currentDateTime(), &galat);
    // When no number can be taken, the box keeps its text and the database's cause follows the
    // explanation.
    if (!n) {
        // Why, in the user's words, after what it means for the box.
        Aksi::tolak(kotak->window(),
                    QStringLiteral("Nomor otomatis tidak dapat diambil dari database. "
                                   "Nomor tidak diisi; coba lagi atau isikan nomor sendiri."),
                    galat, judul);
        return false;
    }
    kotak->setText(*n);
    return true;
}

}  // namespace Transaksi
