#pragma once
// Where the rows of a report come from: the rows a list shows (its TabelTeks), or a query run
// over the whole table and read row by row, so that nothing is held but the current row.
// Every source hands its cells as UTF-8, which the report builders write as they are.
#include "lists/Daftar.h"
#include "lists/Kueri.h"
#include "lists/TabelTeks.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringConverter>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

class QSqlQuery;

namespace Lists {

class SumberBaris {
public:
    virtual ~SumberBaris() = default;
    virtual int jumlahKolom() const = 0;
    // Moves to the next row (the first on the first call); false after the last one, or when
    // reading failed (galat() then says why).
    virtual bool berikut() = 0;
    // A cell of the current row; valid until the next call of berikut().
    virtual QByteArrayView sel(int kolom) const = 0;
    virtual QString galat() const { return QString(); }
    // The read stopped (as a failed one, galat() says so) because another connection changed
    // the file between two of its statements, so a row could show twice or not at all: what
    // was read is void, and a new read of the query (one more ulangan) reads it again.
    virtual bool berubah() const { return false; }
};

// The rows of a TabelTeks, top to bottom.
class BarisTabel : public SumberBaris {
public:
    explicit BarisTabel(const TabelTeks& tabel) : t_(tabel) {}
    int jumlahKolom() const override { return t_.jumlahKolom(); }
    bool berikut() override { return ++baris_ < t_.jumlahBaris(); }
    QByteArrayView sel(int kolom) const override { return t_.selUtf8(baris_, kolom); }

private:
    const TabelTeks& t_;
    qsizetype baris_ = -1;
};

// Another source's rows as they pass, counted in kendali.baris for a progress indication; once
// kendali.batal turns true (from another thread) the rows end as a failed read would, so a
// report that was cancelled is never taken for a whole one.
class BarisTerkendali : public SumberBaris {
public:
    BarisTerkendali(SumberBaris& sumber, Kendali& kendali) : s_(sumber), k_(kendali) {}
    int jumlahKolom() const override { return s_.jumlahKolom(); }
    bool berikut() override {
        if (k_.batal.load(std::memory_order_relaxed)) {
            galat_ = QStringLiteral("dibatalkan");
            return false;
        }
        if (!s_.berikut()) return false;
        k_.baris.store(++n_, std::memory_order_relaxed);
        return true;
    }
    QByteArrayView sel(int kolom) const override { return s_.sel(kolom); }
    QString galat() const override { return galat_.isEmpty() ? s_.galat() : galat_; }
    bool berubah() const override { return s_.berubah(); }

private:
    SumberBaris& s_;
    Kendali& k_;
    qint64 n_ = 0;
    QString galat_;
};

// The current row's cells made from texts, kept as UTF-8 in one buffer reused row after row.
class BarisUtf8 {
public:
    void mulai(int jumlahKolom);
    void tambah(QStringView teks);
    QByteArrayView sel(int kolom) const {
        return QByteArrayView(buf_.constData() + awal_[size_t(kolom)], awal_[size_t(kolom) + 1] - awal_[size_t(kolom)]);
    }

private:
    QByteArray buf_;
    std::vector<qsizetype> awal_;
    QStringEncoder utf8_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

// The rows of a query that has run (forward only), in the order it returns them; a Null
// value is an empty cell. Reading the rows is reading the query: nothing is held.
class BarisKueri : public SumberBaris {
public:
    explicit BarisKueri(QSqlQuery& q);
    int jumlahKolom() const override { return kolom_; }
    bool berikut() override;
    QByteArrayView sel(int kolom) const override { return baris_.sel(kolom); }
    QString galat() const override { return galat_; }

private:
    QSqlQuery& q_;
    int kolom_;
    BarisUtf8 baris_;
    QString galat_;
};


// The rows of a SELECT run on this connection, read as they come. On SQLite (the program's
// database) the statement is stepped through SQLite's own interface and a cell is the UTF-8
// that SQLite holds, with no copy on the way; another driver is read through QSqlQuery.
// Null (and *galat) when the statement cannot be prepared. ulangan: how many reads of the query
// stopped before this one (SumberBaris::berubah).
std::unique_ptr<SumberBaris> bacaKueri(QSqlDatabase db, const Kueri& kueri, QString* galat = nullptr,
                                       int ulangan = 0);

// Rows held as lists of texts, from column kolomAwal on (1 leaves out a leading row number).
class BarisDaftar : public SumberBaris {
public:
    BarisDaftar(const QList<QStringList>& baris, int jumlahKolom, int kolomAwal = 0)
        : b_(baris), kolom_(jumlahKolom), awal_(kolomAwal) {}
    int jumlahKolom() const override { return kolom_; }
    bool berikut() override;
    QByteArrayView sel(int kolom) const override { return baris_.sel(kolom); }

private:
    const QList<QStringList>& b_;
    int kolom_;
    int awal_;
    qsizetype i_ = -1;
    BarisUtf8 baris_;
};

}  // namespace Lists
