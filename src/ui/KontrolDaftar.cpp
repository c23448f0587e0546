/*
 * Builds the controls that list windows share, with fixed fonts, colours and twip positions, and
 * turns refused reads into messages for the user. Filter boxes hold a QStringListModel, which
 * isiItemFilter fills as a whole while keeping the typed text. A window's event filter calls
 * kotakDimasuki to learn which filter box to refill, and pembacaFilter routes a filter reader's
 * results back to those boxes by index.
 */
#include "ui/KontrolDaftar.h"

#include "ui/Aksi.h"
#include "ui/Ukuran.h"

#include "core/GalatDb.h"
#include "lists/DaftarPengisi.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QPainter>

namespace Jendela {

namespace {
// kotakCari starts with this text, and kotakDimasuki clears the box only while it still reads
// exactly this, so text the user typed stays.
const QString kCari = QStringLiteral("Cari...");

// Changes only the WindowText role, so every other palette role keeps what w already had.
void warnaTeks(QWidget* w, const QColor& warna) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, warna);
    w->setPalette(p);
}
}  // namespace

QLabel* labelJudul(const QString& teks, QWidget* induk) {
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QStringLiteral("TxtJudul"));
    l->setFont(huruf(QStringLiteral("Arial Black"), 14.25, true));
    warnaTeks(l, QColor(192, 0, 0));
    l->move(tw(120), tw(240));
    l->adjustSize();
    return l;
}

QLabel* labelFilter(const QString& kolom, const QString& teks, QWidget* induk) {
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QStringLiteral("lbl") + kolom);
    l->setFont(huruf(QStringLiteral("MS Sans Serif"), 9.75));
    warnaTeks(l, QColor(0, 0, 255));
    return l;
}

QComboBox* kotakFilter(const QString& kolom, const QColor& latar, QWidget* induk) {
    auto* c = new QComboBox(induk);
    c->setObjectName(QStringLiteral("txt") + kolom);
    // A hundred thousand items: one list of strings handed over at once, and a drop-down that
    // lays its rows out as one height instead of measuring each.
    c->setModel(new QStringListModel(c));
    if (auto* v = qobject_cast<QListView*>(c->view())) v->setUniformItemSizes(true);
    c->setEditable(true);
    // With NoInsert, Enter does not add the typed text to the items, so the list holds only what
    // was read.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(250);
    c->setFont(huruf(QStringLiteral("MS Sans Serif"), 9.75));
    QPalette p = c->palette();
    p.setColor(QPalette::Base, latar);
    c->setPalette(p);
    // Set after the model so that the box reads SEMUA while its model is still empty.
    c->setEditText(QStringLiteral("SEMUA"));
    return c;
}

DaftarBergaris* daftarLV1(const QStringList& kolom, QWidget* induk) {
    auto* lv = new DaftarBergaris(induk);
    lv->setObjectName(QStringLiteral("LV1"));
    QStringList judul{QStringLiteral("No")};
    // Widths go in the same order as the titles: "No" first, then one per name, so two names give
    // three widths.
    QList<int> lebar{tw(800)};
    for (const QString& k : kolom) {
        judul << k;
        lebar << tw(2111);
    }
    lv->setKolom(judul, lebar);
    return lv;
}

QLineEdit* kotakCari(QWidget* induk) {
    auto* e = new QLineEdit(kCari, induk);
    e->setObjectName(QStringLiteral("TxtCari"));
    e->setFont(huruf(QStringLiteral("MS Sans Serif"), 9.75));
    e->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    e->setMaxLength(250);
    return e;
}

void mulaiItemFilter(QComboBox* c) {
    isiItemFilter(c, {QStringLiteral("SEMUA")});
    c->setEditText(QStringLiteral("SEMUA"));
}

void isiItemFilter(QComboBox* c, const QStringList& item) {
    // Handing the items over empties the text: what the user has typed meanwhile is kept.
    const QString teks = c->currentText();
    // Boxes made by kotakFilter take the whole list at once through their model; any other combo
    // falls back to clear and addItems.
    if (auto* m = qobject_cast<QStringListModel*>(c->model())) {
        m->setStringList(item);
    } else {
        c->clear();
        c->addItems(item);
    }
    c->setEditText(teks);
}

int kotakDimasuki(QObject* o, const QEvent* e, QLineEdit* cari, const QList<QComboBox*>& filter) {
    if (e->type() != QEvent::FocusIn) return -1;
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
    // Closing the drop-down or switching back from another window gives the box focus with these
    // reasons, and that must not start a refill.
    if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason) return -1;
    if (o == cari) {
        // Cleared only while it still holds the placeholder, so a search the user typed survives
        // leaving and re-entering the box.
        if (cari->text() == kCari) cari->clear();
        return -1;
    }
    // The index returned is the box's position in filter, the same index pembacaFilter uses to
    // route values back.
    for (int i = 0; i < filter.size(); ++i)
        if (o == filter[i]) return i;
    return -1;
}

void garisJudul(QWidget* w, int kanan, int kiri) {
    QPainter p(w);
    p.setPen(QColor(255, 0, 0));
    // The first rule sits at the title's top, y = 240 twips, and the second at 600 twips.
    p.drawLine(kiri, tw(240), kanan, tw(240));
    p.drawLine(kiri, tw(600), kanan, tw(600));
}

Lists::PengisiFilter* pembacaFilter(QWidget* jendela, const QString& tabel, const QList<QComboBox*>* filter) {
    auto* p = new Lists::PengisiFilter(jendela);
    // filter is read through its pointer each time values arrive, so the list must outlive the
    // reader. The signal's index i picks the box, and jendela as context ends the connection when
    // that window is destroyed.
    QObject::connect(p, &Lists::PengisiFilter::selesai, jendela,
                     [filter](int i, const QStringList& item) { isiItemFilter(filter->at(i), item); });
    QObject::connect(p, &Lists::PengisiFilter::ditolak, jendela,
                     [jendela, tabel](int, const QString& galat) { dataTidakTerbaca(jendela, tabel, galat); });
    return p;
}

void daftarTidakTerbaca(QWidget* jendela, const QString& tabel, const QString& galat, quint64 aksi) {
    Aksi::beritahuUntuk(aksi, jendela, QStringLiteral("Daftar %1 tidak bisa dibaca.\n%2").arg(tabel, Db::pesanGalat(galat)));
}

void dataTidakTerbaca(QWidget* jendela, const QString& tabel, const QString& galat) {
    Aksi::tolak(jendela, QStringLiteral("Data %1 tidak dapat dibaca.").arg(tabel), galat, tabel);
}

bool bolehEksportTampilan(QWidget* jendela, bool sedangMengisi) {
    // No fill is running, so the export goes on with no message.
    if (!sedangMengisi) return true;
    Pesan::info(jendela, QStringLiteral("Daftar sedang dimuat. Silakan coba lagi setelah daftar tampil."));
    return false;
}

}  // namespace Jendela
