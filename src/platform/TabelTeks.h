#pragma once
// The rows of a list as one UTF-8 buffer with an offset per row: a hundred thousand rows
// cost one allocation, not one string per cell. Each cell is its length (one byte below 128
// bytes, two below 16 KiB) followed by its bytes, so a row costs its text, a byte a cell and
// four bytes of offset; a cell is found by stepping over the ones before it in its row. A
// QString is made only for the cells that are read (the rows on screen, a row the user opens);
// exports read the UTF-8 bytes as they are. The row number shown in a list ("No") is not
// stored: it is the row's index + 1.
//
// Both buffers grow by realloc: a big block grows where it lies (the kernel remaps it), so a
// fill neither copies its rows as it grows nor holds them twice on the way; padatkan() gives
// the room left over back. A copy of a table shares its buffers until one of the two changes.
// A table holds at most 4 GiB of text (the offsets are 32-bit).
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace Lists {

namespace detail {
// A growing array of plain values in one malloc block. A copy shares the block until one of
// the two writes, which then takes a block of its own: an export can read the rows a list
// shows on another thread while the list is refilled, and taking them costs nothing.
template <typename T>
class Larik {
public:
    Larik() = default;
    Larik(const Larik& o) noexcept : b_(o.b_), n_(o.n_), kap_(o.kap_) {
        if (b_) b_->ref.fetch_add(1, std::memory_order_relaxed);
    }
    Larik(Larik&& o) noexcept { tukar(o); }
    Larik& operator=(Larik o) noexcept {
        tukar(o);
        return *this;
    }
    ~Larik() { lepas(); }

    qsizetype size() const { return n_; }
    const T* data() const { return isi(); }
    T* data() {
        milikSendiri();
        return isi();
    }
    const T& operator[](qsizetype i) const { return isi()[i]; }

    void siapkan(qsizetype kap) {
        if (kap > kap_) ubahKapasitas(kap);
    }
    void tambah(const T* dari, qsizetype n) {
        T* ke = ruang(n);
        if (n) std::memcpy(ke, dari, size_t(n) * sizeof(T));
        n_ += n;
    }
    void tambah(T v) { tambah(&v, 1); }
    // Room for n more at the end, to be written through data() and then kept with pakai().
    T* ruang(qsizetype n) {
        milikSendiri();
        if (n_ + n > kap_) ubahKapasitas(qMax(n_ + n, kap_ + kap_ / 2 + 256));
        return isi() + n_;
    }
    void pakai(qsizetype n) { n_ += n; }
    void hapus(qsizetype i, qsizetype n) {
        milikSendiri();
        std::memmove(isi() + i, isi() + i + n, size_t(n_ - i - n) * sizeof(T));
        n_ -= n;
    }
    void padatkan() {
        if (kap_ > n_ && n_ > 0) ubahKapasitas(n_);
    }
    void bebaskan() {
        lepas();
        b_ = nullptr;
        n_ = kap_ = 0;
    }
    void tukar(Larik& o) noexcept {
        std::swap(b_, o.b_);
        std::swap(n_, o.n_);
        std::swap(kap_, o.kap_);
    }
    bool operator==(const Larik& o) const {
        return n_ == o.n_ && (n_ == 0 || std::memcmp(isi(), o.isi(), size_t(n_) * sizeof(T)) == 0);
    }

private:
    // The block: how many arrays hold it, then the values.
    struct alignas(16) Blok {
        std::atomic<qsizetype> ref;
    };
    T* isi() const { return b_ ? reinterpret_cast<T*>(b_ + 1) : nullptr; }
    bool bersama() const { return b_ && b_->ref.load(std::memory_order_acquire) > 1; }
    void milikSendiri() {
        if (bersama()) ubahKapasitas(kap_);
    }
    void ubahKapasitas(qsizetype kap) {
        const size_t ukuran = sizeof(Blok) + size_t(kap) * sizeof(T);
        if (!bersama()) {
            void* baru = std::realloc(b_, ukuran);
            if (!baru) throw std::bad_alloc();
            if (!b_) new (baru) Blok{1};
            b_ = static_cast<Blok*>(baru);
        } else {
            void* baru = std::malloc(ukuran);
            if (!baru) throw std::bad_alloc();
            Blok* b = new (baru) Blok{1};
            if (n_) std::memcpy(reinterpret_cast<T*>(b + 1), isi(), size_t(n_) * sizeof(T));
            lepas();
            b_ = b;
        }
        kap_ = kap;
    }
    void lepas() {
        if (b_ && b_->ref.fetch_sub(1, std::memory_order_acq_rel) == 1) std::free(b_);
    }
    Blok* b_ = nullptr;
    qsizetype n_ = 0;
    qsizetype kap_ = 0;
};
}  // namespace detail

class TabelTeks {
public:
    explicit TabelTeks(int jumlahKolom = 0) : kolom_(jumlahKolom) {}

    int jumlahKolom() const { return kolom_; }
    qsizetype jumlahBaris() const { return baris_.size(); }
    bool kosong() const { return jumlahBaris() == 0; }
    // The bytes held for the cells (their lengths included).
    qsizetype jumlahByte() const { return data_.size(); }

    // Room for this many rows and bytes of text, so a fill grows its buffers once.
    void siapkan(qsizetype baris, qsizetype byte);
    // Gives back the room the buffers hold beyond their rows (at the end of a fill).
    void padatkan();
    // Adds one cell; a row is complete after jumlahKolom() cells.
    void tambahSel(QByteArrayView utf8) {
        if (kolom_ <= 0) return;
        if (selBaris_ == 0) awalBaris_ = quint32(data_.size());
        tulisPanjang(utf8.size());
        data_.tambah(utf8.data(), utf8.size());
        selesaiSel();
    }
    // Encodes straight into the buffer: no UTF-8 copy is made on the way.
    void tambahSel(QStringView teks);
    void tambahSel(const QString& teks) { tambahSel(QStringView(teks)); }
    // Adds a whole row; missing cells are empty, extra cells are dropped.
    void tambahBaris(const QStringList& sel);

    QByteArrayView selUtf8(qsizetype baris, int kolom) const {
        const char* p = data_.data() + baris_[baris];
        qsizetype n = bacaPanjang(p);
        for (int k = 0; k < kolom; ++k) {
            p += n;
            n = bacaPanjang(p);
        }
        return QByteArrayView(p, n);
    }
    QString sel(qsizetype baris, int kolom) const { return QString::fromUtf8(selUtf8(baris, kolom)); }
    QStringList baris(qsizetype baris) const;

    void hapusBaris(qsizetype baris);
    // Drops every row and gives the memory back.
    void kosongkan();
    void tukar(TabelTeks& lain) noexcept;

    // The same columns and the same cells in the same rows.
    bool operator==(const TabelTeks& lain) const {
        return kolom_ == lain.kolom_ && baris_ == lain.baris_ && data_ == lain.data_;
    }

private:
    // A length in seven-bit groups, low group first; the top bit says another group follows.
    void tulisPanjang(qsizetype n) {
        char b[5];
        int i = 0;
        auto v = quint32(n);
        do {
            b[i] = char(v & 0x7f);
            v >>= 7;
            if (v) b[i] = char(b[i] | 0x80);
            ++i;
        } while (v);
        data_.tambah(b, i);
    }
    static qsizetype bacaPanjang(const char*& p) {
        quint32 v = 0;
        int geser = 0;
        for (;;) {
            const auto c = quint8(*p++);
            v |= quint32(c & 0x7f) << geser;
            if (!(c & 0x80)) return qsizetype(v);
            geser += 7;
        }
    }
    void selesaiSel() {
        if (++selBaris_ == kolom_) {
            baris_.tambah(awalBaris_);
            selBaris_ = 0;
        }
    }

    int kolom_;
    int selBaris_ = 0;        // cells of the row being added
    quint32 awalBaris_ = 0;   // where that row begins
    detail::Larik<char> data_;
    detail::Larik<quint32> baris_;  // where each whole row begins
};

}  // namespace Lists
