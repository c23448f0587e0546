/*
 * Shows rows of text in fixed-height rows under a column header. A private table model serves
 * cells from a compact text table and, for numbered lists, works out the "No" column from each
 * row's place. The view keeps no per-row layout: a row's y is its index times m_tinggi minus the
 * scroll offset, and x positions and widths come from the header's sections. A fill resets the
 * model, an append or a deletion fires row signals, and each of these leads to a relayout and a
 * repaint. mulaiMuat and selesaiMuat must be called in pairs so the override cursor is restored; a
 * one-second single-shot timer puts up a progress frame for long loads.
 */
#include "platform/DaftarBergaris.h"

#include "platform/Lingkungan.h"
#include "platform/TeksTerkunci.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QProgressBar>
#include <QStyle>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <QTextDocument>

// A flat model, so a valid parent has no rows or columns. The column count follows the headings
// (judul), not the table. With bernomor set, column 0 is computed and table column c appears as
// view column c+1.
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
        // Only display text and tooltips are answered; every other role gets an empty variant, so
        // the delegate uses its defaults.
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

    // Yields an empty string for a row out of range or a negative column, and also where the
    // headings list more columns than the table holds. In a numbered list, view column 1 reads
    // table column 0.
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
        // celah is ascending, so each deleted place at or before the running position pushes it
        // one further. With celah {2,5} and r=2: 2≤2 gives 3, then 5>3 stops, so the row shows
        // number 4. The cost grows with the number of deletions since the fill.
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
    // Swaps the caller's table in, so no cells are copied. The gaps are cleared because a new fill
    // starts its numbering again at 1.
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
        // In an empty unnumbered list, the first appended row sets the table's width when it
        // differs from the current one.
        if (n == 0 && !bernomor && tabel.jumlahKolom() != b.size()) tabel = Lists::TabelTeks(int(b.size()));
        beginInsertRows({}, n, n);
        tabel.tambahBaris(b);
        endInsertRows();
    }
    void hapus(int r) {
        // The fill place is worked out before hapusBaris, because nomor reads the row positions as
        // they stand. upper_bound keeps celah ascending: deleting row 2 with no earlier gaps
        // records place 2.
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

DaftarBergaris::DaftarBergaris(QWidget* parent)
    : QAbstractItemView(parent), m_model(new ModelDaftar(this)), m_header(new QHeaderView(Qt::Horizontal, this)) {
    // The heading as a tree view has it: left-aligned captions, the last column to the edge.
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_header->setStretchLastSection(true);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    m_header->setSectionsMovable(false);
    m_header->setSectionsClickable(false);
    m_header->setModel(m_model);
    setModel(m_model);
    // A resized section moves every column to its right and changes the horizontal scroll range.
    connect(m_header, &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    // Removal shrinks the vertical range; insertions are handled in the rowsInserted override.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) emit barisDiklikDua(i.row());
    });
    // The row height is measured last, once the model and its delegate are in place.
    setWarnaGaris(Platform::lingkungan().warna2, Platform::lingkungan().warna3);
    hitungTinggi();
}

void DaftarBergaris::setColumnWidth(int kolom, int lebar) { m_header->resizeSection(kolom, lebar); }
int DaftarBergaris::columnWidth(int kolom) const { return m_header->sectionSize(kolom); }
void DaftarBergaris::setColumnHidden(int kolom, bool sembunyi) {
    m_header->setSectionHidden(kolom, sembunyi);
    // Hiding a section changes the header's length, and with it the horizontal range.
    updateGeometries();
    viewport()->update();
}
bool DaftarBergaris::isColumnHidden(int kolom) const { return m_header->isSectionHidden(kolom); }

void DaftarBergaris::hitungTinggi() {
    // One height for every row: what the cell painter asks for a line of text.
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.features |= QStyleOptionViewItem::HasDisplay;
    // A sample with both a tall and a descending letter, for a full line height.
    opt.text = QStringLiteral("Xg");
    const int minta = itemDelegate() ? itemDelegate()->sizeHint(opt, QModelIndex()).height() : 0;
    // The delegate is asked with an invalid index. The height never falls below the font's height
    // plus 4: for a 16 px font, at least 20.
    m_tinggi = qMax(minta, fontMetrics().height() + 4);
}

QRect DaftarBergaris::rectBaris(int a, int b) const {
    // Only the row span is used; x always starts at 0 and spans the viewport's width.
    return QRect(0, a * m_tinggi - verticalOffset(), viewport()->width(), (b - a + 1) * m_tinggi);
}

QRect DaftarBergaris::visualRect(const QModelIndex& i) const {
    if (!i.isValid() || i.model() != m_model || m_header->isSectionHidden(i.column())) return QRect();
    // The x comes from the header's viewport position, which already includes the horizontal
    // offset set by scrollContentsBy.
    return QRect(m_header->sectionViewportPosition(i.column()), i.row() * m_tinggi - verticalOffset(),
                 m_header->sectionSize(i.column()), m_tinggi);
}

QModelIndex DaftarBergaris::indexAt(const QPoint& titik) const {
    if (titik.y() < 0) return QModelIndex();
    // For y=45, an offset of 100 and a height of 20, this gives (45+100)/20 = row 7. A point past
    // the last row, or outside every section, gives an invalid index.
    const qint64 r = (qint64(titik.y()) + verticalOffset()) / m_tinggi;
    if (r >= jumlahBaris()) return QModelIndex();
    const int k = m_header->logicalIndexAt(titik.x());
    return k < 0 ? QModelIndex() : m_model->index(int(r), k);
}

void DaftarBergaris::scrollTo(const QModelIndex& i, ScrollHint hint) {
    if (!i.isValid()) return;
    // Only vertical scrolling is done; the column is ignored. The scroll bar clamps y to its
    // range, so asking to put one of the last rows at the top stops at the maximum.
    const int atas = i.row() * m_tinggi;
    const int tinggi = viewport()->height();
    int y = verticalOffset();
    switch (hint) {
    case PositionAtTop: y = atas; break;
    case PositionAtBottom: y = atas + m_tinggi - tinggi; break;
    case PositionAtCenter: y = atas - (tinggi - m_tinggi) / 2; break;
    case EnsureVisible:
        // With row 10 (atas 200), a 150 px viewport and offset 0, the row's bottom at 220 lies
        // past 150, so y = 220-150 = 70 and the row sits at the bottom edge.
        if (atas < y)
            y = atas;
        else if (atas + m_tinggi > y + tinggi)
            y = atas + m_tinggi - tinggi;
        break;
    }
    verticalScrollBar()->setValue(y);
}

QModelIndex DaftarBergaris::moveCursor(CursorAction aksi, Qt::KeyboardModifiers) {
    const int n = jumlahBaris();
    if (n == 0) return QModelIndex();
    const QModelIndex kini = currentIndex();
    int kolom = kini.isValid() ? kini.column() : 0;
    while (kolom < jumlahKolom() - 1 && m_header->isSectionHidden(kolom)) ++kolom;
    if (!kini.isValid()) return m_model->index(aksi == MoveEnd ? n - 1 : 0, kolom);
    // One page is the number of rows that fit, at least 1: a 205 px viewport with 20 px rows gives
    // 10.
    const int halaman = qMax(1, viewport()->height() / m_tinggi);
    int r = kini.row();
    switch (aksi) {
    case MoveUp:
    case MovePrevious: --r; break;
    case MoveDown:
    case MoveNext: ++r; break;
    case MovePageUp: r -= halaman; break;
    case MovePageDown: r += halaman; break;
    case MoveHome: r = 0; break;
    case MoveEnd: r = n - 1; break;
    case MoveLeft:
    case MoveRight:
        // Whole rows are chosen: left and right move the view, not the choice.
        horizontalScrollBar()->triggerAction(aksi == MoveLeft ? QAbstractSlider::SliderSingleStepSub
                                                              : QAbstractSlider::SliderSingleStepAdd);
        return kini;
    }
    // The target is clamped, so paging past either end lands on the first or the last row.
    return m_model->index(qBound(0, r, n - 1), kolom);
}

int DaftarBergaris::horizontalOffset() const { return horizontalScrollBar()->value(); }
int DaftarBergaris::verticalOffset() const { return verticalScrollBar()->value(); }
bool DaftarBergaris::isIndexHidden(const QModelIndex& i) const { return m_header->isSectionHidden(i.column()); }

void DaftarBergaris::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    const int n = jumlahBaris();
    const QRect r = rect.normalized();
    if (n == 0 || jumlahKolom() == 0) return;
    // A rectangle from a click or a drag becomes a band of rows. x is ignored and every column of
    // those rows is selected, so selection is always by whole rows.
    const int a = int((qint64(r.top()) + verticalOffset()) / m_tinggi);
    const int b = int((qint64(r.bottom()) + verticalOffset()) / m_tinggi);
    if (b < 0 || a >= n) return;
    // A band partly above row 0 or below the last row is clamped to the rows that exist.
    const QItemSelection pilihan(m_model->index(qMax(a, 0), 0), m_model->index(qMin(b, n - 1), jumlahKolom() - 1));
    selectionModel()->select(pilihan, flags);
}

QRegion DaftarBergaris::visualRegionForSelection(const QItemSelection& pilihan) const {
    QRegion out;
    for (const QItemSelectionRange& r : pilihan)
        if (r.isValid()) out += rectBaris(r.top(), r.bottom()).intersected(viewport()->rect());
    return out;
}

void DaftarBergaris::updateGeometries() {
    // Laid out when shown (the first resize does it), so a hidden list keeps its column widths.
    if (!isVisible()) return;
    const int tinggiJudul = m_header->isHidden() ? 0 : m_header->sizeHint().height();
    // The header's height is reserved as the viewport's top margin, and the header is put into
    // that margin.
    setViewportMargins(0, tinggiJudul, 0, 0);
    const QRect vg = viewport()->geometry();
    m_header->setGeometry(vg.left(), vg.top() - tinggiJudul, vg.width(), tinggiJudul);
    const qint64 semua = qint64(jumlahBaris()) * m_tinggi;
    const int tinggi = viewport()->height();
    verticalScrollBar()->setSingleStep(m_tinggi);
    verticalScrollBar()->setPageStep(tinggi);
    // The product is taken in 64 bits and clamped into int range. For 1000 rows of 20 px and a 400
    // px viewport, the maximum is 19600; when all rows fit, it is 0.
    verticalScrollBar()->setRange(0, int(qBound(qint64(0), semua - tinggi, qint64(INT_MAX))));
    const int lebar = viewport()->width();
    horizontalScrollBar()->setSingleStep(qMax(1, fontMetrics().averageCharWidth() * 2));
    horizontalScrollBar()->setPageStep(lebar);
    horizontalScrollBar()->setRange(0, qMax(0, m_header->length() - lebar));
    // The header follows the value as it stands after setRange, which may have clamped it.
    m_header->setOffset(horizontalScrollBar()->value());
    QAbstractItemView::updateGeometries();
}

void DaftarBergaris::scrollContentsBy(int dx, int dy) {
    // The header is moved only for a horizontal scroll. scroll() shifts the existing pixels and
    // repaints only the strip it exposes.
    if (dx) m_header->setOffset(horizontalScrollBar()->value());
    viewport()->scroll(dx, dy);
}

void DaftarBergaris::rowsInserted(const QModelIndex& induk, int awal, int akhir) {
    // The base class runs first, then the scroll range grows to cover the new rows.
    QAbstractItemView::rowsInserted(induk, awal, akhir);
    updateGeometries();
    viewport()->update();
}

void DaftarBergaris::reset() {
    // Reached after setJudul, setTabel and kosongkan, all of which reset the model.
    QAbstractItemView::reset();
    updateGeometries();
    viewport()->update();
}

void DaftarBergaris::changeEvent(QEvent* e) {
    QAbstractItemView::changeEvent(e);
    // A new font or style changes the measured row height, so the height and every position
    // derived from it are recomputed.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        hitungTinggi();
        updateGeometries();
    }
}

void DaftarBergaris::setKolom(const QStringList& judul, const QList<int>& lebar) {
    m_model->setJudul(judul);
    // A missing width, or one of 0 or less, becomes 100. Widths beyond the number of headings are
    // ignored.
    for (int k = 0; k < judul.size(); ++k) setColumnWidth(k, k < lebar.size() && lebar[k] > 0 ? lebar[k] : 100);
}

int DaftarBergaris::lebarPerlu(const QString& teks) const {
    // The view keeps a margin on both sides of a cell's text; a pixel more for rounding.
    const int tepi = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With a margin of 2, tepi is 3, so 50 px of text needs 50 + 6 + 2 = 58.
    return fontMetrics().horizontalAdvance(teks) + 2 * tepi + 2;
}

void DaftarBergaris::lebarkanKolom(int k, const QString& contoh) {
    setColumnWidth(k, qMax(columnWidth(k), lebarPerlu(contoh)));
}

void DaftarBergaris::muatkanKolom(int k, int minimum) {
    int jumlah = 0;
    for (int i = 0; i < jumlahKolom(); ++i) jumlah += columnWidth(i);
    // Room for the vertical scroll bar is always taken off, whether or not it is showing.
    const int muat = width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Only shrinks column k. With a total of 700, room for 600 and a column of 250 with minimum
    // 80, the column becomes 150.
    if (jumlah > muat) setColumnWidth(k, qMax(minimum, columnWidth(k) - (jumlah - muat)));
}

QStringList DaftarBergaris::kolom() const { return m_model->judul; }
int DaftarBergaris::jumlahKolom() const { return int(m_model->judul.size()); }

void DaftarBergaris::setBaris(const QList<QStringList>& baris) {
    qsizetype kolom = 0;
    // The longest row sets the number of columns; shorter rows are stored as given.
    for (const QStringList& b : baris) kolom = qMax(kolom, b.size());
    Lists::TabelTeks t{int(kolom)};
    t.siapkan(baris.size(), 0);
    for (const QStringList& b : baris) t.tambahBaris(b);
    m_model->setTabel(t, false);
}

// The rvalue is passed on as an lvalue: the model swaps it in and empties it.
void DaftarBergaris::setTabel(Lists::TabelTeks&& t, bool bernomor) { m_model->setTabel(t, bernomor); }
void DaftarBergaris::tambahBaris(const QStringList& baris) { m_model->tambah(baris); }

void DaftarBergaris::kosongkan() {
    // Keeps the column count and the numbering mode. Swapping in an empty table releases the old
    // rows' memory.
    Lists::TabelTeks kosong(m_model->tabel.jumlahKolom());
    m_model->setTabel(kosong, m_model->bernomor);
}

int DaftarBergaris::jumlahBaris() const { return int(m_model->tabel.jumlahBaris()); }

QString DaftarBergaris::teks(int baris, int kolom) const { return m_model->teks(baris, kolom); }

QStringList DaftarBergaris::baris(int baris) const {
    if (baris < 0 || baris >= jumlahBaris()) return {};
    QStringList r = m_model->tabel.baris(baris);
    // The number is put in front, so the list's indices match the view's columns.
    if (m_model->bernomor) r.prepend(m_model->teks(baris, 0));
    return r;
}

const Lists::TabelTeks& DaftarBergaris::tabel() const { return m_model->tabel; }
bool DaftarBergaris::bernomor() const { return m_model->bernomor; }

void DaftarBergaris::mulaiMuat() {
    // The cursor is overridden only on the first call of a load, so repeated calls stack nothing
    // for selesaiMuat to undo.
    if (!m_muat) QApplication::setOverrideCursor(Qt::WaitCursor);
    m_muat = true;
    m_kemajuan = 0;
    if (!m_timerMuat) {
        m_timerMuat = new QTimer(this);
        m_timerMuat->setSingleShot(true);
        m_timerMuat->setInterval(1000);
        connect(m_timerMuat, &QTimer::timeout, this, &DaftarBergaris::tampilkanIndikator);
    }
    // The timer is not restarted while the frame is already showing, so a new fill keeps the frame
    // up.
    if (!m_indikator || m_indikator->isHidden()) m_timerMuat->start();
}

void DaftarBergaris::setKemajuan(qint64 barisTerbaca) {
    m_kemajuan = barisTerbaca;
    // While the frame is hidden, the count is only kept; tampilkanIndikator shows it later. The
    // number uses US English grouping: 1234567 reads "1,234,567".
    if (m_indikator && !m_indikator->isHidden())
        m_indikator->findChild<QLabel*>()->setText(
            QStringLiteral("Memuat data... %1 baris")
                .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(m_kemajuan)));
}

void DaftarBergaris::selesaiMuat() {
    // The early return keeps restoreOverrideCursor matched to the single override made by
    // mulaiMuat.
    if (!m_muat) return;
    m_muat = false;
    m_timerMuat->stop();
    if (m_indikator) m_indikator->hide();
    QApplication::restoreOverrideCursor();
}

void DaftarBergaris::tampilkanIndikator() {
    // The guard covers a timeout that comes after the load has already ended.
    if (!m_muat) return;
    // The frame is built once and reused for later loads.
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
    // Kept at least 240 px wide and centred on the whole widget, header included. raise keeps it
    // above the viewport.
    m_indikator->resize(qMax(m_indikator->width(), 240), m_indikator->height());
    m_indikator->move((width() - m_indikator->width()) / 2, (height() - m_indikator->height()) / 2);
    m_indikator->show();
    m_indikator->raise();
}

DaftarBergaris::~DaftarBergaris() {
    // A list destroyed in the middle of a load still gives the cursor back.
    if (m_muat) QApplication::restoreOverrideCursor();
}

int DaftarBergaris::barisAktif() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void DaftarBergaris::pilih(int baris) {
    // A row out of range, -1 included, clears both the current row and the selection.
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

int DaftarBergaris::cariBaris(int kolom, const QString& teks, int dugaan) const {
    const int n = jumlahBaris();
    // The guess is checked through teks, so it can match in any column. The full scan below cannot
    // search the "No" column.
    if (dugaan >= 0 && dugaan < n && m_model->teks(dugaan, kolom) == teks) return dugaan;
    const Lists::TabelTeks& t = m_model->tabel;
    const int k = m_model->bernomor ? kolom - 1 : kolom;
    if (k < 0 || k >= t.jumlahKolom()) return -1;  // "No" is worked out, never a key
    // The stored bytes, compared as they are: no cell of a long list becomes a QString.
    const QByteArray cari = teks.toUtf8();
    // The search is linear and returns the first row that matches. The UTF-8 bytes must be
    // identical, so text that looks the same but is encoded differently does not match.
    for (int r = 0; r < n; ++r)
        if (t.selUtf8(r, k) == QByteArrayView(cari)) return r;
    return -1;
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
    // An unstriped list uses white as both its base and its alternate colour.
    pal.setColor(QPalette::Base, m_bergaris ? m_a : QColor(Qt::white));
    pal.setColor(QPalette::AlternateBase, m_bergaris ? m_b : QColor(Qt::white));
    // A list that takes no input still shows its rows plainly.
    Platform::teksTerkunciTerbaca(pal);
    setPalette(pal);
    // Keeps the delegate's alternate painting in step with the stripes.
    setAlternatingRowColors(m_bergaris);
    viewport()->update();
}

void DaftarBergaris::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const int n = jumlahBaris();
    const int lebar = viewport()->width();
    const int h = viewport()->height();
    const QRect daerah = e->rect();
    // Only rows that meet the exposed rectangle are painted. With offset 95 and 20 px rows, a
    // repaint from the top starts at row 4, at y = 80-95 = -15.
    const int mulai = qMax(0, (verticalOffset() + daerah.top()) / m_tinggi);
    int y = mulai * m_tinggi - verticalOffset();
    const QModelIndex kini = currentIndex();
    const bool fokus = hasFocus() && kini.isValid();
    QStyleOptionViewItem dasar;
    initViewItemOption(&dasar);
    int r = mulai;
    // Each row gets its stripe, then its highlight when selected, then its cells in visual order.
    // Hidden columns and columns outside the exposed rectangle are skipped.
    for (; r < n && y < h && y <= daerah.bottom(); ++r, y += m_tinggi) {
        const QRect baris(0, y, lebar, m_tinggi);
        // The stripes as the two colours of the list; a chosen row in the highlight.
        p.fillRect(baris, !m_bergaris ? palette().color(QPalette::Base) : (r % 2) ? m_b : m_a);
        const bool terpilih = selectionModel() && selectionModel()->isRowSelected(r, QModelIndex());
        if (terpilih)
            p.fillRect(baris, palette().brush(isActiveWindow() ? QPalette::Active : QPalette::Inactive,
                                              QPalette::Highlight));
        for (int v = 0; v < m_header->count(); ++v) {
            const int k = m_header->logicalIndex(v);
            if (m_header->isSectionHidden(k)) continue;
            const int x = m_header->sectionViewportPosition(k);
            const int w = m_header->sectionSize(k);
            if (x + w <= daerah.left() || x > daerah.right()) continue;
            QStyleOptionViewItem opt = dasar;
            opt.rect = QRect(x, y, w, m_tinggi);
            if (terpilih) opt.state |= QStyle::State_Selected;
            if (r % 2) opt.features |= QStyleOptionViewItem::Alternate;
            itemDelegate()->paint(&p, opt, m_model->index(r, k));
        }
        // The focus frame spans the whole current row, since choice is by rows.
        if (fokus && kini.row() == r) {
            QStyleOptionFocusRect f;
            f.initFrom(this);
            f.rect = baris.adjusted(0, 0, -1, -1);
            f.backgroundColor = palette().color(terpilih ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
        }
    }
    // The filler runs only when the last row ended above the viewport's bottom edge. It then
    // paints down to the bottom edge, whatever the exposed rectangle.
    if (r < n || y >= h) return;
    // Below the last row: the stripes carry on, as a tiled background would.
    for (; y < h; ++r, y += m_tinggi)
        p.fillRect(0, y, lebar, m_tinggi, !m_bergaris ? palette().color(QPalette::Base) : (r % 2) ? m_b : m_a);
}
