#include "ui/TombolHak.h"

#include "ui/Aksi.h"
#include "ui/TungguDatabase.h"

#include <QPushButton>
#include <QWidget>

namespace Jendela {

TombolHak::TombolHak(QWidget* jendela, QList<Tombol> tombol)
    : QObject(jendela), jendela_(jendela), tombol_(std::move(tombol)) {
    baca();
    if (!takTerbaca()) return;
    // Told once the window stands, and never in the middle of another wait for the file.
    setelahBerdiri(this, [this] {
        if (takTerbaca()) beritahu();
    });
}

void TombolHak::baca() {
    hak_ = Hak::hakSaatIni();
    for (const Tombol& t : std::as_const(tombol_)) t.tombol->setVisible(hak_.boleh(t.kolom));
}

void TombolHak::bacaLagi() {
    if (!takTerbaca()) return;
    baca();
    if (takTerbaca()) beritahu();
}

void TombolHak::beritahu() {
    QStringList nama;
    for (const Tombol& t : std::as_const(tombol_)) nama << QString(t.tombol->text()).remove(QLatin1Char('&'));
    // "Baru, Ubah dan Hapus": the captions as the window shows them.
    QString daftar = nama.join(QStringLiteral(", "));
    if (const qsizetype akhir = daftar.lastIndexOf(QStringLiteral(", ")); akhir >= 0)
        daftar.replace(akhir, 2, QStringLiteral(" dan "));
    // The list is read with the rights: it waits for them too.
    Aksi::beritahu(jendela_, Hak::pesanTakTerbaca(hak_, QStringLiteral("daftar ini dan tombol %1 belum dapat "
                                                                           "ditampilkan; tekan \"Refresh\" untuk "
                                                                           "mencoba lagi")
                                                               .arg(daftar)));
}

}  // namespace Jendela
