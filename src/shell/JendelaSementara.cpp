/*
 * Builds the list window of a module that is not available yet: a bold title, a notice saying so,
 * Tambah, Rubah and Hapus buttons, and a Tutup button. The three action buttons show or hide by
 * the current user's rights but are always disabled, so Tutup is the only button that acts.
 */
#include "shell/JendelaSementara.h"

#include "core/AppState.h"
#include "core/Hak.h"
#include "platform/TombolWarna.h"
#include "shell/FrmUtama.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

JendelaSementara::JendelaSementara(const QString& namaObjek, const QString& judul, const QString& modul,
                                   QWidget* parent)
    : QWidget(parent) {
    setObjectName(namaObjek);
    setWindowTitle(judul);
    FrmUtama::pasangLatar(this);
    auto* v = new QVBoxLayout(this);
    auto* label = new QLabel(judul, this);
    label->setObjectName(QStringLiteral("LblJudul"));
    QFont f = label->font();
    f.setPointSize(16);
    f.setBold(true);
    label->setFont(f);
    v->addWidget(label);
    auto* info = new QLabel(QStringLiteral("Modul ini belum tersedia pada versi ini."), this);
    v->addWidget(info);
    v->addStretch(1);
    auto* h = new QHBoxLayout;
    // Rights are read once, when the window is built. Each action button is shown only when they
    // grant the module name plus its suffix; for module "Kas" that is KasA for Tambah, KasB for
    // Rubah and KasC for Hapus.
    const Hak::Hak hak = Hak::hakSaatIni();
    const struct {
        const char* nama;
        const char* teks;
        const char* akhiran;
    } tombol[] = {{"CmdTambah", "Tambah", "A"}, {"CmdRubah", "Rubah", "B"}, {"CmdHapus", "Hapus", "C"}};
    for (const auto& t : tombol) {
        auto* b = new TombolWarna(QLatin1String(t.teks), this);
        b->setObjectName(QLatin1String(t.nama));
        b->setWarnaAtas(App::warna1());
        b->setVisible(hak.boleh(modul + QLatin1String(t.akhiran)));
        b->setEnabled(false);
        h->addWidget(b);
    }
    h->addStretch(1);
    auto* tutup = new TombolWarna(QStringLiteral("Tutup"), this);
    tutup->setObjectName(QStringLiteral("CmdTutup"));
    tutup->setWarnaAtas(App::warna1());
    connect(tutup, &QPushButton::clicked, this, [this] { FrmUtama::tutupAnak(this); });
    h->addWidget(tutup);
    v->addLayout(h);
}
