#include "platform/DaftarBergaris.h"

#include "platform/Lingkungan.h"
#include "platform/TeksTerkunci.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <QTextDocument>

class ModelDaftar : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(tabel.jumlahBaris());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(judul.size());
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
        const QString t = teks(i.row(), i.column());
        // A tooltip that looks like markup would be shown as rich text: show it as stored.
        if (role == Qt::ToolTipRole && Qt::mightBeRichText(t))
            return QStringLiteral("<p style='white-space:pre'>") + t.toHtmlEscaped() + QStringLiteral("</p>");
        return t;
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return judul.value(s);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
    }

    QString teks(qsizetype r, int c) const {
        if (r < 0 || r >= tabel.jumlahBaris() || c < 0) return QString();
        if (bernomor) {
            if (c == 0) return QString::number(nomor(r));
            --c;
        }
        return c < tabel.jumlahKolom() ? tabel.sel(r, c) : QString();
    }
    // The row's number in its fill: its place, plus the deleted rows that stood before it.
    qsizetype nomor(qsizetype r) const {
        for (qsizetype g : celah) {
            if (g > r) break;
            ++r;
        }
        return r + 1;
    }

    void setJudul(const QStringList& j) {
        beginResetModel();
        judul = j;
        endResetModel();
    }
    void setTabel(Lists::TabelTeks& t, bool nomor) {
        beginResetModel();
        tabel.tukar(t);
        t.kosongkan();  // the old rows go now, not when the caller lets go of them
        bernomor = nomor;
        celah.clear();
        endResetModel();
    }
    void tambah(const QStringList& b) {
        const int n = int(tabel.jumlahBaris());
        if (n == 0 && !bernomor && tabel.jumlahKolom() != b.size()) tabel = Lists::TabelTeks(int(b.size()));
        beginInsertRows({}, n, n);
        tabel.tambahBaris(b);
        endInsertRows();
    }
    void hapus(int r) {
        beginRemoveRows({}, r, r);
        if (bernomor) {
            const qsizetype tempat = nomor(r) - 1;
            celah.insert(std::upper_bound(celah.begin(), celah.end(), tempat), tempat);
        }
        tabel.hapusBaris(r);
        endRemoveRows();
    }

    QStringList judul;
    Lists::TabelTeks tabel;
    bool bernomor = false;
    QList<qsizetype> celah;  // the fill places of the rows deleted since the fill, ascending
};

DaftarBergaris::DaftarBergaris(QWidget* parent) : QTreeView(parent), m_model(new ModelDaftar(this)) {
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setSectionsMovable(false);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) emit barisDiklikDua(i.row());
    });
    setWarnaGaris(Platform::lingkungan().warna2, Platform::lingkungan().warna3);
}

void DaftarBergaris::setKolom(const QStringList& judul, const QList<int>& lebar) {
    m_model->setJudul(judul);
    for (int k = 0; k < judul.size(); ++k) setColumnWidth(k, k < lebar.size() && lebar[k] > 0 ? lebar[k] : 100);
}

int DaftarBergaris::lebarPerlu(const QString& teks) const {
    // The view keeps a margin on both sides of a cell's text; a pixel more for rounding.
    const int tepi = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(teks) + 2 * tepi + 2;
}

void DaftarBergaris::lebarkanKolom(int k, const QString& contoh) {
    setColumnWidth(k, qMax(columnWidth(k), lebarPerlu(contoh)));
}

void DaftarBergaris::muatkanKolom(int k, int minimum) {
    int jumlah = 0;
    for (int i = 0; i < jumlahKolom(); ++i) jumlah += columnWidth(i);
    const int muat = width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (jumlah > muat) setColumnWidth(k, qMax(minimum, columnWidth(k) - (jumlah - muat)));
}

QStringList DaftarBergaris::kolom() const { return m_model->judul; }
int DaftarBergaris::jumlahKolom() const { return int(m_model->judul.size()); }

void DaftarBergaris::setBaris(const QList<QStringList>& baris) {
    qsizetype kolom = 0;
    for (const QStringList& b : baris) kolom = qMax(kolom, b.size());
    Lists::TabelTeks t{int(kolom)};
    t.siapkan(baris.size(), 0);
    for (const QStringList& b : baris) t.tambahBaris(b);
    m_model->setTabel(t, false);
}

void DaftarBergaris::setTabel(Lists::TabelTeks&& t, bool bernomor) { m_model->setTabel(t, bernomor); }
void DaftarBergaris::tambahBaris(const QStringList& baris) { m_model->tambah(baris); }

void DaftarBergaris::kosongkan() {
    Lists::TabelTeks kosong(m_model->tabel.jumlahKolom());
    m_model->setTabel(kosong, m_model->bernomor);
}

int DaftarBergaris::jumlahBaris() const { return int(m_model->tabel.jumlahBaris()); }

QString DaftarBergaris::teks(int baris, int kolom) const { return m_model->teks(baris, kolom); }

QStringList DaftarBergaris::baris(int baris) const {
    if (baris < 0 || baris >= jumlahBaris()) return {};
    QStringList r = m_model->tabel.baris(baris);
    if (m_model->bernomor) r.prepend(m_model->teks(baris, 0));
    return r;
}

const Lists::TabelTeks& DaftarBergaris::tabel() const { return m_model->tabel; }
bool DaftarBergaris::bernomor() const { return m_model->bernomor; }

void DaftarBergaris::mulaiMuat() {
    if (!m_muat) QApplication::setOverrideCursor(Qt::WaitCursor);
    m_muat = true;
    m_kemajuan = 0;
    if (!m_timerMuat) {
        m_timerMuat = new QTimer(this);
        m_timerMuat->setSingleShot(true);
        m_timerMuat->setInterval(1000);
        connect(m_timerMuat, &QTimer::timeout, this, &DaftarBergaris::tampilkanIndikator);
    }
    if (!m_indikator || m_indikator->isHidden()) m_timerMuat->start();
}

void DaftarBergaris::setKemajuan(qint64 barisTerbaca) {
    m_kemajuan = barisTerbaca;
    if (m_indikator && !m_indikator->isHidden())
        m_indikator->findChild<QLabel*>()->setText(
            QStringLiteral("Memuat data... %1 baris")
                .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(m_kemajuan)));
}

void DaftarBergaris::selesaiMuat() {
    if (!m_muat) return;
    m_muat = false;
    m_timerMuat->stop();
    if (m_indikator) m_indikator->hide();
    QApplication::restoreOverrideCursor();
}

void DaftarBergaris::tampilkanIndikator() {
    if (!m_muat) return;
    if (!m_indikator) {
        m_indikator = new QFrame(this);
        m_indikator->setObjectName(QStringLiteral("IndikatorMuat"));
        static_cast<QFrame*>(m_indikator)->setFrameShape(QFrame::StyledPanel);
        m_indikator->setAutoFillBackground(true);
        auto* lay = new QVBoxLayout(m_indikator);
        lay->addWidget(new QLabel(m_indikator));
        auto* bar = new QProgressBar(m_indikator);
        bar->setRange(0, 0);  // the row count is known only at the end
        bar->setTextVisible(false);
        lay->addWidget(bar);
    }
    setKemajuan(m_kemajuan);
    m_indikator->adjustSize();
    m_indikator->resize(qMax(m_indikator->width(), 240), m_indikator->height());
    m_indikator->move((width() - m_indikator->width()) / 2, (height() - m_indikator->height()) / 2);
    m_indikator->show();
    m_indikator->raise();
}

DaftarBergaris::~DaftarBergaris() {
    if (m_muat) QApplication::restoreOverrideCursor();
}

int DaftarBergaris::barisAktif() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void DaftarBergaris::pilih(int baris) {
    if (baris < 0 || baris >= jumlahBaris()) {
        setCurrentIndex(QModelIndex());
        clearSelection();
        return;
    }
    const QModelIndex i = m_model->index(baris, 0);
    setCurrentIndex(i);
    selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

void DaftarBergaris::hapusBaris(int baris) {
    if (baris < 0 || baris >= jumlahBaris()) return;
    m_model->hapus(baris);
}

void DaftarBergaris::setWarnaGaris(const QColor& a, const QColor& b) {
    m_a = a;
    m_b = b;
    terapkanWarna();
}

void DaftarBergaris::setBergaris(bool ya) {
    m_bergaris = ya;
    terapkanWarna();
}

void DaftarBergaris::terapkanWarna() {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, m_bergaris ? m_a : QColor(Qt::white));
    pal.setColor(QPalette::AlternateBase, m_bergaris ? m_b : QColor(Qt::white));
    // A list that takes no input still shows its rows plainly.
    Platform::teksTerkunciTerbaca(pal);
    setPalette(pal);
    setAlternatingRowColors(m_bergaris);
    viewport()->update();
}

void DaftarBergaris::paintEvent(QPaintEvent* e) {
    QTreeView::paintEvent(e);
    if (!m_bergaris) return;
    // Carry the stripes on below the last row, as a tiled background would.
    const int n = jumlahBaris();
    int tinggi = 0;
    int y = 0;
    if (n > 0) {
        const QRect akhir = visualRect(m_model->index(n - 1, 0));
        if (!akhir.isValid()) return;
        tinggi = akhir.height();
        y = akhir.bottom() + 1;
    } else {
        tinggi = qMax(fontMetrics().height() + 4, 16);
    }
    if (tinggi <= 0) return;
    const int h = viewport()->height();
    if (y >= h) return;
    QPainter p(viewport());
    for (int r = n; y < h; ++r, y += tinggi) p.fillRect(0, y, viewport()->width(), tinggi, (r % 2) ? m_b : m_a);
}
