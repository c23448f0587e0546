/*
 * Shows the six stored header and footer lines from App::state() in line edits and saves what was
 * typed. The constructor lays the rows out in two steps: each box first goes under the one before
 * it, then every box moves right of the widest caption. After that the buttons and the fixed size
 * are worked out from the boxes' final places. On "Simpan", simpan() checks the settings right,
 * writes the six lines, adopts them, emits tersimpan and closes with accept; "Keluar" rejects.
 */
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

using Jendela::diBawah;
using Jendela::latarProgram;
using Jendela::tinggiPas;
using Jendela::tw;
using Jendela::ukuranMuat;

FfPengaturanHeader::FfPengaturanHeader(QWidget* parent) : QDialog(parent, Jendela::kDialogTutup) {
    Jendela::bingkaiDialog(this, QStringLiteral("FfPengaturanHeader"), QStringLiteral("Instansi"));
    resize(tw(8760), tw(5085));
    Db::BukaKoneksi();

    latarProgram(this);

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(12);
    // Each box under the one above it, at its design place where the fonts allow it; its caption
    // beside it, the boxes right of the widest caption.
    QList<const QWidget*> label;
    QList<QLineEdit*> kotak;
    const QWidget* atasnya = nullptr;
    // Captures atasnya by reference, so each call places its box under the widget set by the call
    // before. For example, "Header 2" lands at tw(720) unless the "Header 1" box's bottom plus
    // tw(30) is lower.
    auto baris = [&](const char* nama, const char* teks, int atas, const QString& isi) {
        auto* l = new QLabel(QLatin1String(teks), this);
        l->move(tw(240), 0);
        l->adjustSize();
        auto* t = new QLineEdit(isi, this);
        t->setObjectName(QLatin1String(nama));
        t->setFont(arial);
        t->setStyleSheet(QStringLiteral("background: white;"));
        t->setMaxLength(250);  // the width of the stored column
        t->setGeometry(tw(1680), diBawah({atasnya}, tw(atas), tw(30)), tw(6615),
                       tinggiPas(t, tw(405)));
        Jendela::sejajarkan(l, t);
        label << l;
        kotak << t;
        atasnya = t;
        return t;
    };
    const App::State& s = App::state();
    TxtHeader01 = baris("TxtHeader01", "Header 1", 240, s.Header01);
    TxtHeader02 = baris("TxtHeader02", "Header 2", 720, s.Header02);
    TxtHeader03 = baris("TxtHeader03", "Header 3", 1200, s.Header03);
    auto* garis = new QFrame(this);
    garis->setStyleSheet(QStringLiteral("background: white;"));
    garis->setGeometry(tw(240), diBawah({TxtHeader03}, tw(1800), tw(60)), tw(8280 - 240), 1);
    // The separator becomes the widget above, so "Footer 1" is placed under the rule and not under
    // the "Header 3" box.
    atasnya = garis;
    TxtHeader11 = baris("TxtHeader11", "Footer 1", 2160, s.Header11);
    TxtHeader12 = baris("TxtHeader12", "Footer 2", 2640, s.Header12);
    TxtHeader13 = baris("TxtHeader13", "Footer 3", 3120, s.Header13);
    // The boxes keep their width when they shift right. This must come before the buttons and
    // setFixedSize, which read the boxes' final geometry and kiri.
    const int kiri = Jendela::diKanan(label, tw(1680), tw(60));
    for (QLineEdit* t : std::as_const(kotak)) t->move(kiri, t->y());

    const int atasTombol = diBawah({TxtHeader13}, tw(4440), tw(120));
    auto* CmdSimpanEdit = Jendela::tombolDi(QStringLiteral("CmdSimpanEdit"), QStringLiteral("Simpan"),
                                            QRect(kiri, atasTombol, tw(1215), tw(375)), this);
    // Right-aligns "Keluar" with the last box. With the box at kiri and tw(6615) wide, its left
    // edge is kiri + tw(6615) - tw(1215).
    auto* CmdKeluar = Jendela::tombolDi(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"),
                                        QRect(TxtHeader13->geometry().right() + 1 - tw(1215), atasTombol, tw(1215),
                                              tw(375)),
                                        this);
    // The design's size, or more where the fonts make the rows need it.
    setFixedSize(ukuranMuat(this, size(), tw(240)));
    Jendela::padaAksi(CmdSimpanEdit, &QPushButton::clicked, this, &FfPengaturanHeader::simpan);
    connect(CmdKeluar, &QPushButton::clicked, this, &QDialog::reject);
}

void FfPengaturanHeader::simpan() {
    if (!HakPengaturan::periksa(this)) return;
    // The three header lines come first, then the three footers, the same order as Header01..03
    // and Header11..13 in App::State.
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
    // Emitted before accept(), so a listener such as FfPengaturan::LihatHeader reads the new
    // shared lines while the dialog still exists.
    emit tersimpan();
    accept();
}
