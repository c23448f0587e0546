/*
 * Appends cells length-first to one UTF-8 buffer and records a row's start offset only once its
 * last cell arrives. Until then a row being filled is not counted, and removing a row shifts every
 * later offset down by its byte count.
 */
#include "platform/TabelTeks.h"

#include <QStringEncoder>
#include <utility>

namespace Lists {

void TabelTeks::siapkan(qsizetype baris, qsizetype byte) {
    baris_.siapkan(baris);
    // At least one length byte per cell, on top of the text.
    data_.siapkan(byte + baris * kolom_);
}

void TabelTeks::padatkan() {
    baris_.padatkan();
    data_.padatkan();
}

void TabelTeks::tambahSel(QStringView teks) {
    if (kolom_ <= 0) return;
    // The start is taken at the row's first cell but published by selesaiSel() only after the last
    // one.
    if (selBaris_ == 0) awalBaris_ = quint32(data_.size());
    if (teks.isEmpty()) {
        tulisPanjang(0);
    } else {
        // The length goes before the bytes, and is known only once they are encoded: room for
        // the worst case behind a length of the widest form, then moved up when it is shorter.
        const qsizetype paling = teks.size() * 3;
        // Worst case is three UTF-8 bytes per UTF-16 unit. For example, 50 units need room for 150
        // bytes, which calls for a two-byte length.
        const int lebar = paling < 128 ? 1 : paling < 16384 ? 2 : paling < 2097152 ? 3 : 5;
        char* awal = data_.ruang(lebar + paling);
        QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        char* akhir = utf8.appendToBuffer(awal + lebar, teks);
        const qsizetype n = akhir - awal - lebar;
        const qsizetype sebelum = data_.size();
        tulisPanjang(n);  // written where the room begins
        const qsizetype pakaiLebar = data_.size() - sebelum;
        // If those 50 units are ASCII, the length fits in one byte, so the 50 encoded bytes move
        // back by one.
        if (pakaiLebar != lebar) std::memmove(awal + pakaiLebar, awal + lebar, size_t(n));
        data_.pakai(n);
    }
    selesaiSel();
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
    const quint32 dari = baris_[b];
    const quint32 sampai = b + 1 < jumlahBaris() ? baris_[b + 1] : quint32(data_.size());
    const quint32 panjang = sampai - dari;
    data_.hapus(dari, panjang);
    baris_.hapus(b, 1);
    quint32* p = baris_.data();
    for (qsizetype i = b; i < baris_.size(); ++i) p[i] -= panjang;
    // A row still being filled lies after the removed one, so its start moves down too.
    if (selBaris_) awalBaris_ -= panjang;
}

void TabelTeks::kosongkan() {
    data_.bebaskan();
    baris_.bebaskan();
    selBaris_ = 0;
    awalBaris_ = 0;
}

void TabelTeks::tukar(TabelTeks& lain) noexcept {
    std::swap(kolom_, lain.kolom_);
    std::swap(selBaris_, lain.selBaris_);
    std::swap(awalBaris_, lain.awalBaris_);
    data_.tukar(lain.data_);
    baris_.tukar(lain.baris_);
}

}  // namespace Lists
