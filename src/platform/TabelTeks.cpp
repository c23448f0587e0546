#include "platform/TabelTeks.h"

#include <QStringEncoder>
#include <utility>

namespace Lists {

void TabelTeks::siapkan(qsizetype baris, qsizetype byte) {
    awal_.reserve(baris * kolom_ + 1);
    data_.reserve(byte);
}

void TabelTeks::tambahSel(QStringView teks) {
    if (teks.isEmpty()) {
        awal_.push_back(quint32(data_.size()));
        return;
    }
    const qsizetype awal = data_.size();
    // Room for the worst case first; the resize back keeps the capacity for the next cell.
    data_.resize(awal + teks.size() * 3);
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const char* akhir = utf8.appendToBuffer(data_.data() + awal, teks);
    data_.resize(akhir - data_.constData());
    awal_.push_back(quint32(data_.size()));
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
    data_.remove(dari, panjang);
    awal_.remove(i0, kolom_);
    quint32* p = awal_.data();
    for (qsizetype i = i0; i < awal_.size(); ++i) p[i] -= panjang;
}

void TabelTeks::kosongkan() {
    data_ = QByteArray();
    awal_ = QList<quint32>{0};
}

void TabelTeks::tukar(TabelTeks& lain) noexcept {
    std::swap(kolom_, lain.kolom_);
    data_.swap(lain.data_);
    awal_.swap(lain.awal_);
}

}  // namespace Lists
