/*
 * Keeps a table of texts as one byte buffer plus one start offset per cell, with a closing offset
 * after the last cell.
 */
#include "lists/TabelTeks.h"

#include <utility>

namespace Lists {

void TabelTeks::siapkan(qsizetype baris, qsizetype byte) {
    awal_.reserve(size_t(baris) * size_t(kolom_) + 1);
    data_.reserve(byte);
}

void TabelTeks::tambahBaris(const QStringList& sel) {
    // A missing cell becomes empty and cells past kolom_ are dropped, so each row adds exactly
    // kolom_ cells.
    for (int c = 0; c < kolom_; ++c) tambahSel(c < sel.size() ? sel.at(c) : QString());
}

QStringList TabelTeks::baris(qsizetype b) const {
    QStringList r;
    r.reserve(kolom_);
    for (int c = 0; c < kolom_; ++c) r << sel(b, c);
    return r;
}

void TabelTeks::hapusBaris(qsizetype b) {
    if (b < 0 || b >= jumlahBaris()) return;
    const size_t i0 = size_t(b) * size_t(kolom_);
    const size_t i1 = i0 + size_t(kolom_);
    const quint32 dari = awal_[i0];
    const quint32 sampai = awal_[i1];
    const quint32 panjang = sampai - dari;
    data_.remove(dari, panjang);
    awal_.erase(awal_.begin() + qsizetype(i0), awal_.begin() + qsizetype(i1));
    // Every later offset moves down by the removed length. With two columns, data "abcde" and
    // offsets 0,1,3,4,5, removing row 0 leaves "de" and 0,1,2.
    for (size_t i = i0; i < awal_.size(); ++i) awal_[i] -= panjang;
}

void TabelTeks::kosongkan() {
    data_.clear();
    awal_.assign(1, 0);
}

void TabelTeks::tukar(TabelTeks& lain) noexcept {
    std::swap(kolom_, lain.kolom_);
    data_.swap(lain.data_);
    awal_.swap(lain.awal_);
}

}  // namespace Lists
