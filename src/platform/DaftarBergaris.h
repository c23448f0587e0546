#pragma once
// The report-style list of the list windows: rows of text in columns, striped in two
// colours (Warna2/Warna3 unless set otherwise). Its rows are one compact table (TabelTeks):
// a cell becomes a QString only when the view asks for it, for the rows on screen, and the
// row number "No" of a list window is worked out from the row's place, not stored. Every row
// has one height and the view keeps nothing per row (a tree view keeps a layout entry of about
// 40 bytes for each): a row's place is its index times the height, so a fill of a million rows
// stays quick and costs no memory beyond its table.
// An empty list paints the stripes in its empty area, but it holds no row: commands and
// exports only ever see real rows.
#include "platform/TabelTeks.h"

#include <QAbstractItemView>
#include <QColor>
#include <QList>
#include <QStringList>

class ModelDaftar;
class QHeaderView;

class DaftarBergaris : public QAbstractItemView {
    Q_OBJECT
public:
    explicit DaftarBergaris(QWidget* parent = nullptr);
    ~DaftarBergaris() override;

    // Column headings and widths in pixels (a missing width takes 100).
    void setKolom(const QStringList& judul, const QList<int>& lebar = {});
    QStringList kolom() const;
    int jumlahKolom() const;
    // The width a column needs to show the text whole in the list's font (set the font first).
    int lebarPerlu(const QString& teks) const;
    // Widens column k, never narrows it, so that `contoh` shows whole.
    void lebarkanKolom(int k, const QString& contoh);
    // When the columns are wider together than the list (its vertical scroll bar left room),
    // column k gives way, down to `minimum`, so the last columns stay in sight.
    void muatkanKolom(int k, int minimum);

    // Replaces every row with these, each cell as given (a list that numbers its own rows).
    void setBaris(const QList<QStringList>& baris);
    // Replaces every row with the table's, taking it over (nothing is copied; t is left
    // empty). With bernomor, column 0 is "No": 1 for the first row of the table, and after a
    // deletion the other rows keep their numbers until the next fill; the table's columns
    // follow it. Without, the table's columns are the list's.
    void setTabel(Lists::TabelTeks&& t, bool bernomor = true);
    // Adds one row at the end: every cell, or without "No" in a numbered list.
    void tambahBaris(const QStringList& baris);
    // Drops every row and gives their memory back.
    void kosongkan();

    int jumlahBaris() const;
    // A cell as the list shows it ("No" included); empty out of range.
    QString teks(int baris, int kolom) const;
    QStringList baris(int baris) const;
    // The rows as stored: in a numbered list without "No" (what the exports write).
    const Lists::TabelTeks& tabel() const;
    bool bernomor() const;

    // A fill runs elsewhere: the wait cursor now, and when it lasts over a second a progress
    // indication over the list (with the rows read so far) until selesaiMuat().
    void mulaiMuat();
    void setKemajuan(qint64 barisTerbaca);
    void selesaiMuat();
    bool sedangMuat() const { return m_muat; }

    // The current row, -1 when none.
    int barisAktif() const;
    void pilih(int baris);
    void hapusBaris(int baris);
    // The row whose cell in column `kolom` (as the list shows it) is exactly `teks`, -1 when none.
    // A row a command picked is found again so, by its key, after a question, a file dialog or a
    // wait: a refill may have moved or replaced the rows meanwhile. `dugaan`, where the row
    // stood, is looked at first.
    int cariBaris(int kolom, const QString& teks, int dugaan = -1) const;

    // The column heading above the rows, and the columns as a tree view offers them.
    QHeaderView* header() const { return m_header; }
    void setColumnWidth(int kolom, int lebar);
    int columnWidth(int kolom) const;
    void setColumnHidden(int kolom, bool sembunyi);
    bool isColumnHidden(int kolom) const;
    // The height of every row.
    int tinggiBaris() const { return m_tinggi; }

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& titik) const override;

    void setWarnaGaris(const QColor& a, const QColor& b);
    // Lists without stripes (pickers, lookup lists) switch them off.
    void setBergaris(bool ya);
    bool bergaris() const { return m_bergaris; }

signals:
    void barisDiklikDua(int baris);

protected:
    void paintEvent(QPaintEvent* e) override;
    QModelIndex moveCursor(CursorAction aksi, Qt::KeyboardModifiers mod) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& pilihan) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex& induk, int awal, int akhir) override;
    void reset() override;
    void changeEvent(QEvent* e) override;

private:
    ModelDaftar* m_model;
    QHeaderView* m_header;
    int m_tinggi = 20;
    void hitungTinggi();
    // The rows from a to b (inclusive) on screen: their rectangle over the whole width.
    QRect rectBaris(int a, int b) const;
    QColor m_a, m_b;
    bool m_bergaris = true;
    bool m_muat = false;
    qint64 m_kemajuan = 0;
    QWidget* m_indikator = nullptr;
    class QTimer* m_timerMuat = nullptr;
    void terapkanWarna();
    void tampilkanIndikator();
};
