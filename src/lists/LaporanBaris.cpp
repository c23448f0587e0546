/*
 * Wraps query results and lists of texts as SumberBaris sources that hand each cell as UTF-8.
 * bacaKueri uses the SQLite reader when the connection yields a SQLite handle, and otherwise wraps
 * a forward-only QSqlQuery in BarisQSql. BarisKueri and BarisDaftar refill one BarisUtf8 on each
 * berikut() call, so a cell's view stays valid only until the next call.
 */
#include "lists/LaporanBaris.h"

#include "core/UnitKerja.h"
#include "lists/BarisSqlite.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace Lists {

namespace {

// Another driver: through QSqlQuery.
class BarisQSql : public SumberBaris {
public:
    explicit BarisQSql(QSqlQuery q) : q_(std::move(q)), baris_(q_) {}
    int jumlahKolom() const override { return baris_.jumlahKolom(); }
    bool berikut() override { return baris_.berikut(); }
    QByteArrayView sel(int kolom) const override { return baris_.sel(kolom); }
    QString galat() const override { return baris_.galat(); }

private:
    // Declared before baris_ so that it is built first. baris_ keeps a reference to it, and with
    // the order reversed that reference would bind to a query not yet built.
    QSqlQuery q_;
    BarisKueri baris_;
};

}  // namespace

std::unique_ptr<SumberBaris> bacaKueri(QSqlDatabase db, const Kueri& kueri, QString* galat, int ulangan) {
    if (sqlite3* h = handelSqlite(db)) {
        auto b = std::make_unique<BarisSqlite>(h, kueri, galat, kBarisPotongan, ulangan);
        if (!b->siap()) return nullptr;
        return b;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!Db::jalankanBaca(q, kueri.sql, kueri.nilai)) {
        if (galat) *galat = q.lastError().text();
        return nullptr;
    }
    return std::make_unique<BarisQSql>(std::move(q));
}

void BarisUtf8::mulai(int jumlahKolom) {
    buf_.resize(0);  // keeps its room: one row's worth, grown once
    awal_.clear();
    awal_.reserve(size_t(jumlahKolom) + 1);
    awal_.push_back(0);
}

void BarisUtf8::tambah(QStringView teks) {
    const qsizetype dari = buf_.size();
    // Grows by the encoder's worst case, then shrinks to what was actually written. The end offset
    // pushed after it makes cell k span awal_[k] to awal_[k+1], so "ab" then "é" give offsets 0,
    // 2, 4.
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
