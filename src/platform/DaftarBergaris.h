#pragma once
// The report-style list of the list windows: rows of text in columns, striped in two
// colours (Warna2/Warna3 unless set otherwise). It holds its rows in its own table model and
// never measures rows one by one, so a fill of a hundred thousand rows stays quick.
// An empty list paints the stripes in its empty area, but it holds no row: commands and
// exports only ever see real rows.
#include <QColor>
#include <QList>
#include <QStringList>
#include <QTreeView>

class ModelDaftar;

class DaftarBergaris : public QTreeView {
    Q_OBJECT
public:
    explicit DaftarBergaris(QWidget* parent = nullptr);

    // Column headings and widths in pixels (a missing width takes 100).
    void setKolom(const QStringList& judul, const QList<int>& lebar = {});
    QStringList kolom() const;
    int jumlahKolom() const;

    // Replaces every row.
    void setBaris(QList<QStringList> baris);
    // Adds one row at the end.
    void tambahBaris(const QStringList& baris);
    void kosongkan();

    int jumlahBaris() const;
    QString teks(int baris, int kolom) const;
    QStringList baris(int baris) const;
    const QList<QStringList>& semuaBaris() const;

    // The current row, -1 when none.
    int barisAktif() const;
    void pilih(int baris);
    void hapusBaris(int baris);

    void setWarnaGaris(const QColor& a, const QColor& b);
    // Lists without stripes (pickers, lookup lists) switch them off.
    void setBergaris(bool ya);
    bool bergaris() const { return m_bergaris; }

signals:
    void barisDiklikDua(int baris);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ModelDaftar* m_model;
    QColor m_a, m_b;
    bool m_bergaris = true;
    void terapkanWarna();
};
