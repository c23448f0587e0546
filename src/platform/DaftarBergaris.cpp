#include "platform/DaftarBergaris.h"

#include "core/AppState.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QTextDocument>

class ModelDaftar : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(baris.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(judul.size());
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
        const QString teks = baris.at(i.row()).value(i.column());
        // A tooltip that looks like markup would be shown as rich text: show it as stored.
        if (role == Qt::ToolTipRole && Qt::mightBeRichText(teks))
            return QStringLiteral("<p style='white-space:pre'>") + teks.toHtmlEscaped() + QStringLiteral("</p>");
        return teks;
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return judul.value(s);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
    }

    void setJudul(const QStringList& j) {
        beginResetModel();
        judul = j;
        endResetModel();
    }
    void setBaris(QList<QStringList> b) {
        beginResetModel();
        baris = std::move(b);
        endResetModel();
    }
    void tambah(const QStringList& b) {
        const int n = int(baris.size());
        beginInsertRows({}, n, n);
        baris.append(b);
        endInsertRows();
    }
    void hapus(int r) {
        beginRemoveRows({}, r, r);
        baris.removeAt(r);
        endRemoveRows();
    }

    QStringList judul;
    QList<QStringList> baris;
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
    setWarnaGaris(App::warna2(), App::warna3());
}

void DaftarBergaris::setKolom(const QStringList& judul, const QList<int>& lebar) {
    m_model->setJudul(judul);
    for (int k = 0; k < judul.size(); ++k) setColumnWidth(k, k < lebar.size() && lebar[k] > 0 ? lebar[k] : 100);
}

QStringList DaftarBergaris::kolom() const { return m_model->judul; }
int DaftarBergaris::jumlahKolom() const { return int(m_model->judul.size()); }

void DaftarBergaris::setBaris(QList<QStringList> baris) { m_model->setBaris(std::move(baris)); }
void DaftarBergaris::tambahBaris(const QStringList& baris) { m_model->tambah(baris); }
void DaftarBergaris::kosongkan() { m_model->setBaris({}); }

int DaftarBergaris::jumlahBaris() const { return int(m_model->baris.size()); }

QString DaftarBergaris::teks(int baris, int kolom) const {
    if (baris < 0 || baris >= jumlahBaris()) return QString();
    return m_model->baris.at(baris).value(kolom);
}

QStringList DaftarBergaris::baris(int baris) const {
    if (baris < 0 || baris >= jumlahBaris()) return {};
    return m_model->baris.at(baris);
}

const QList<QStringList>& DaftarBergaris::semuaBaris() const { return m_model->baris; }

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
