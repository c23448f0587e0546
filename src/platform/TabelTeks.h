#pragma once
// The rows of a list as one UTF-8 buffer with an offset per cell: a hundred thousand rows
// cost one allocation, not one string per cell. A QString is made only for the cells that
// are read (the rows on screen, a row the user opens); exports read the UTF-8 bytes as they
// are. The row number shown in a list ("No") is not stored: it is the row's index + 1.
//
// Both buffers grow by realloc, so a fill that outgrows its reserve moves no rows; a table
// holds at most 4 GiB of text (the offsets are 32-bit).
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Lists {

class TabelTeks {
public:
    explicit TabelTeks(int jumlahKolom = 0) : kolom_(jumlahKolom) { awal_.push_back(0); }

    int jumlahKolom() const { return kolom_; }
    qsizetype jumlahBaris() const { return kolom_ ? (awal_.size() - 1) / kolom_ : 0; }
    bool kosong() const { return jumlahBaris() == 0; }
    qsizetype jumlahByte() const { return data_.size(); }

    // Room for this many rows and bytes of text, so a fill grows its buffers once.
    void siapkan(qsizetype baris, qsizetype byte);
    // Adds one cell; a row is complete after jumlahKolom() cells.
    void tambahSel(QByteArrayView utf8) {
        data_.append(utf8.data(), utf8.size());
        awal_.push_back(quint32(data_.size()));
    }
    // Encodes straight into the buffer: no UTF-8 copy is made on the way.
    void tambahSel(QStringView teks);
    void tambahSel(const QString& teks) { tambahSel(QStringView(teks)); }
    // Adds a whole row; missing cells are empty, extra cells are dropped.
    void tambahBaris(const QStringList& sel);

    QByteArrayView selUtf8(qsizetype baris, int kolom) const {
        const qsizetype i = baris * kolom_ + kolom;
        return QByteArrayView(data_.constData() + awal_[i], qsizetype(awal_[i + 1] - awal_[i]));
    }
    QString sel(qsizetype baris, int kolom) const { return QString::fromUtf8(selUtf8(baris, kolom)); }
    QStringList baris(qsizetype baris) const;

    void hapusBaris(qsizetype baris);
    // Drops every row and gives the memory back.
    void kosongkan();
    void tukar(TabelTeks& lain) noexcept;

    // The same columns and the same cells in the same rows.
    bool operator==(const TabelTeks& lain) const {
        return kolom_ == lain.kolom_ && awal_ == lain.awal_ && data_ == lain.data_;
    }

private:
    int kolom_;
    QByteArray data_;
    QList<quint32> awal_;  // where each cell begins; one more entry for the end
};

}  // namespace Lists
