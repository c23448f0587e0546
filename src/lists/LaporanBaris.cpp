#include "lists/LaporanBaris.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace Lists {

void BarisUtf8::mulai(int jumlahKolom) {
    buf_.resize(0);  // keeps its room: one row's worth, grown once
    awal_.clear();
    awal_.reserve(size_t(jumlahKolom) + 1);
    awal_.push_back(0);
}

void BarisUtf8::tambah(QStringView teks) {
    const qsizetype dari = buf_.size();
    buf_.resize(dari + utf8_.requiredSpace(teks.size()));
    char* akhir = utf8_.appendToBuffer(buf_.data() + dari, teks);
    buf_.resize(akhir - buf_.constData());
    awal_.push_back(buf_.size());
}

BarisKueri::BarisKueri(QSqlQuery& q) : q_(q), kolom_(q.record().count()) {}

bool BarisKueri::berikut() {
    if (!q_.next()) {
        // The end of the rows, or a read that failed part way: the report must not pass as whole.
        if (q_.lastError().type() != QSqlError::NoError) galat_ = q_.lastError().text();
        return false;
    }
    baris_.mulai(kolom_);
    for (int k = 0; k < kolom_; ++k) {
        const QVariant v = q_.value(k);
        baris_.tambah(v.isNull() ? QString() : v.toString());
    }
    return true;
}

bool BarisDaftar::berikut() {
    if (++i_ >= b_.size()) return false;
    const QStringList& b = b_[i_];
    baris_.mulai(kolom_);
    for (int k = 0; k < kolom_; ++k) baris_.tambah(awal_ + k < b.size() ? QStringView(b[awal_ + k]) : QStringView());
    return true;
}

}  // namespace Lists
