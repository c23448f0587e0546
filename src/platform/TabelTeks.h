#pragma once
// The rows of a list as one UTF-8 buffer with an offset per cell: a hundred thousand rows
// cost one allocation, not one string per cell. A QString is made only for the cells that
// are read (the rows on screen, a row the user opens); exports read the UTF-8 bytes as they
// are. The row number shown in a list ("No") is not stored: it is the row's index + 1.
//
// Both buffers grow by realloc: a big block grows where it lies (the kernel remaps it), so a
// fill neither copies its rows as it grows nor holds them twice on the way. A table holds at
// most 4 GiB of text (the offsets are 32-bit).
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace Lists {

namespace detail {
// A growing array of plain values in one malloc block.
template <typename T>
class Larik {
public:
    Larik() = default;
    Larik(const Larik& o) { tambah(o.p_, o.n_); }
    Larik(Larik&& o) noexcept { tukar(o); }
    Larik& operator=(Larik o) noexcept {
        tukar(o);
        return *this;
    }
    ~Larik() { std::free(p_); }

    qsizetype size() const { return n_; }
    const T* data() const { return p_; }
    T* data() { return p_; }
    const T& operator[](qsizetype i) const { return p_[i]; }

    void siapkan(qsizetype kap) {
        if (kap > kap_) ubahKapasitas(kap);
    }
    void tambah(const T* dari, qsizetype n) {
        if (n_ + n > kap_) ubahKapasitas(qMax(n_ + n, kap_ + kap_ / 2 + 256));
        if (n) std::memcpy(p_ + n_, dari, size_t(n) * sizeof(T));
        n_ += n;
    }
    void tambah(T v) { tambah(&v, 1); }
    // Room for n more at the end, to be written through data() and then kept with pakai().
    T* ruang(qsizetype n) {
        if (n_ + n > kap_) ubahKapasitas(qMax(n_ + n, kap_ + kap_ / 2 + 256));
        return p_ + n_;
    }
    void pakai(qsizetype n) { n_ += n; }
    void hapus(qsizetype i, qsizetype n) {
        std::memmove(p_ + i, p_ + i + n, size_t(n_ - i - n) * sizeof(T));
        n_ -= n;
    }
    void bebaskan() {
        std::free(p_);
        p_ = nullptr;
        n_ = kap_ = 0;
    }
    void tukar(Larik& o) noexcept {
        std::swap(p_, o.p_);
        std::swap(n_, o.n_);
        std::swap(kap_, o.kap_);
    }
    bool operator==(const Larik& o) const {
        return n_ == o.n_ && (n_ == 0 || std::memcmp(p_, o.p_, size_t(n_) * sizeof(T)) == 0);
    }

private:
    void ubahKapasitas(qsizetype kap) {
        void* baru = std::realloc(p_, size_t(kap) * sizeof(T));
        if (!baru) throw std::bad_alloc();
        p_ = static_cast<T*>(baru);
        kap_ = kap;
    }
    T* p_ = nullptr;
    qsizetype n_ = 0;
    qsizetype kap_ = 0;
};
}  // namespace detail

class TabelTeks {
public:
    explicit TabelTeks(int jumlahKolom = 0) : kolom_(jumlahKolom) { awal_.tambah(0); }

    int jumlahKolom() const { return kolom_; }
    qsizetype jumlahBaris() const { return kolom_ ? (awal_.size() - 1) / kolom_ : 0; }
    bool kosong() const { return jumlahBaris() == 0; }
    qsizetype jumlahByte() const { return data_.size(); }

    // Room for this many rows and bytes of text, so a fill grows its buffers once.
    void siapkan(qsizetype baris, qsizetype byte);
    // Adds one cell; a row is complete after jumlahKolom() cells.
    void tambahSel(QByteArrayView utf8) {
        data_.tambah(utf8.data(), utf8.size());
        awal_.tambah(quint32(data_.size()));
    }
    // Encodes straight into the buffer: no UTF-8 copy is made on the way.
    void tambahSel(QStringView teks);
    void tambahSel(const QString& teks) { tambahSel(QStringView(teks)); }
    // Adds a whole row; missing cells are empty, extra cells are dropped.
    void tambahBaris(const QStringList& sel);

    QByteArrayView selUtf8(qsizetype baris, int kolom) const {
        const qsizetype i = baris * kolom_ + kolom;
        return QByteArrayView(data_.data() + awal_[i], qsizetype(awal_[i + 1] - awal_[i]));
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
    detail::Larik<char> data_;
    detail::Larik<quint32> awal_;  // where each cell begins; one more entry for the end
};

}  // namespace Lists
