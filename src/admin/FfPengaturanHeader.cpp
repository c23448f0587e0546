#include "admin/FfPengaturanHeader.h"

#include "admin/HakPengaturan.h"
#include "core/AppState.h"
#include "core/HeaderLaporan.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "platform/TombolWarna.h"
#include "ui/Aksi.h"
#include "ui/Dialog.h"
#include "ui/TidakTersimpan.h"
#include "ui/Ukuran.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

using Jendela::latarProgram;
using Jendela::tw;

FfPengaturanHeader::FfPengaturanHeader(QWidget* parent) : QDialog(parent, Jendela::kDialogTutup) {
    Jendela::bingkaiDialog(this, QStringLiteral("FfPengaturanHeader"), QStringLiteral("Instansi"));
    setFixedSize(tw(8760), tw(5085));
    Db::BukaKoneksi();

    latarProgram(this);

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(12);
    auto kotak = [&](const char* nama, const char* label, int atas, const QString& isi) {
        auto* l = new QLabel(QLatin1String(label), this);
        l->move(tw(240), tw(atas) + 4);
        auto* t = new QLineEdit(isi, this);
        t->setObjectName(QLatin1String(nama));
        t->setFont(arial);
        t->setStyleSheet(QStringLiteral("background: white;"));
        t->setMaxLength(250);  // the width of the stored column
        t->setGeometry(tw(1680), tw(atas), tw(6615), tw(405));
        return t;
    };
    const App::State& s = App::state();
    TxtHeader01 = kotak("TxtHeader01", "Header 1", 240, s.Header01);
    TxtHeader02 = kotak("TxtHeader02", "Header 2", 720, s.Header02);
    TxtHeader03 = kotak("TxtHeader03", "Header 3", 1200, s.Header03);
    auto* garis = new QFrame(this);
    garis->setStyleSheet(QStringLiteral("background: white;"));
    garis->setGeometry(tw(240), tw(1800), tw(8280 - 240), 1);
    TxtHeader11 = kotak("TxtHeader11", "Footer 1", 2160, s.Header11);
    TxtHeader12 = kotak("TxtHeader12", "Footer 2", 2640, s.Header12);
    TxtHeader13 = kotak("TxtHeader13", "Footer 3", 3120, s.Header13);

    auto* CmdSimpanEdit = Jendela::tombolDi(QStringLiteral("CmdSimpanEdit"), QStringLiteral("Simpan"),
                                            QRect(tw(1680), tw(4440), tw(1215), tw(375)), this);
    auto* CmdKeluar = Jendela::tombolDi(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"),
                                        QRect(tw(7080), tw(4440), tw(1215), tw(375)), this);
    Jendela::padaAksi(CmdSimpanEdit, &QPushButton::clicked, this, &FfPengaturanHeader::simpan);
    connect(CmdKeluar, &QPushButton::clicked, this, &QDialog::reject);
}

void FfPengaturanHeader::simpan() {
    if (!HakPengaturan::periksa(this)) return;
    const BarisHeader h{TxtHeader01->text(), TxtHeader02->text(), TxtHeader03->text(),
                        TxtHeader11->text(), TxtHeader12->text(), TxtHeader13->text()};
    QString galat;
    if (!simpanHeader(Db::koneksi(), h, &galat)) {
        Jendela::Aksi::beritahu(this, Jendela::pesanTidakTersimpan(QStringLiteral("Header"), Db::pesanGalat(galat)));
        return;
    }
    // What was saved is what is stored: the documents print it from now on, without a read back
    // that another copy's lock could refuse.
    pakaiHeader(h);
    emit tersimpan();
    accept();
}
