#include "platform/TabelTeks.h"

#include <QStringEncoder>
#include <utility>

namespace Lists {

void TabelTeks::siapkan(qsizetype baris, qsizetype byte) {
    awal_.siapkan(baris * kolom_ + 1);
    data_.siapkan(byte);
}

void TabelTeks::tambahSel(QStringView teks) {
    if (!teks.isEmpty()) {
        // Room for the worst case; only what the encoder wrote is kept.
        char* awal = data_.ruang(teks.size() * 3);
        QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        data_.pakai(utf8.appendToBuffer(awal, teks) - awal);
    }
    awal_.tambah(quint32(data_.size()));
}

void TabelTeks::tambahBaris(const QStringList& sel) {
    for (int c = 0; c < kolom_; ++c) tambahSel(c < sel.size() ? QStringView(sel.at(c)) : QStringView());
}

QStringList TabelTeks::baris(qsizetype b) const {
    QStringList r;
    r.reserve(kolom_);
    for (int c = 0; c < kolom_; ++c) r << sel(b, c);
    return r;
}

void TabelTeks::hapusBaris(qsizetype b) {
    if (b < 0 || b >= jumlahBaris()) return;
    const qsizetype i0 = b * kolom_;
    const qsizetype i1 = i0 + kolom_;
    const quint32 dari = awal_[i0];
    const quint32 panjang = awal_[i1] - dari;
    data_.hapus(dari, panjang);
    awal_.hapus(i0, kolom_);
    quint32* p = awal_.data();
    for (qsizetype i = i0; i < awal_.size(); ++i) p[i] -= panjang;
}

void TabelTeks::kosongkan() {
    data_.bebaskan();
    awal_.bebaskan();
    awal_.tambah(0);
}

void TabelTeks::tukar(TabelTeks& lain) noexcept {
    std::swap(kolom_, lain.kolom_);
    data_.tukar(lain.data_);
    awal_.tukar(lain.awal_);
}

}  // namespace Lists
