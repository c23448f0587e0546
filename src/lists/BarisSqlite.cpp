#include "lists/BarisSqlite.h"

#include "core/Schema.h"

#include <QVariant>

namespace Lists {

namespace {

QString k(const QString& nama) { return Schema::kutip(nama); }

// "WHERE a AND b", leaving out the empty parts; empty when both are.
QString dimana(const QString& syarat, const QString& tambahan) {
    QStringList s;
    if (!syarat.trimmed().isEmpty()) s << QLatin1Char('(') + syarat + QLatin1Char(')');
    if (!tambahan.isEmpty()) s << tambahan;
    return s.isEmpty() ? QString() : QStringLiteral(" WHERE ") + s.join(QStringLiteral(" AND "));
}

// One value of a small look-up of the schema; false when there is none.
bool adaBaris(sqlite3* db, const char* sql, const QString& a, const QString& b, int* nilai = nullptr) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    sqlite3_bind_text(st, 1, ua.constData(), int(ua.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, ub.constData(), int(ub.size()), SQLITE_STATIC);
    const bool ada = sqlite3_step(st) == SQLITE_ROW;
    if (ada && nilai) *nilai = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return ada;
}

// An index whose first column is the key makes a chunk a seek, not a scan of the table: 0 when
// there is none, 1 for an index, 2 for a unique one (no two rows share a key but Null ones).
int indeksKunci(sqlite3* db, const QString& tabel, const QString& kolom) {
    int unik = 0;
    if (!adaBaris(db,
                  "SELECT max(l.\"unique\") FROM pragma_index_list(?1) AS l, pragma_index_info(l.name) AS i "
                  "WHERE i.seqno = 0 AND i.name = ?2 COLLATE NOCASE AND l.partial = 0 HAVING count(*) > 0",
                  tabel, kolom, &unik))
        return 0;
    return unik ? 2 : 1;
}

bool bolehNull(sqlite3* db, const QString& tabel, const QString& kolom) {
    int tidakNull = 0;
    adaBaris(db, "SELECT \"notnull\" FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE", tabel, kolom,
             &tidakNull);
    return tidakNull == 0;
}

}  // namespace

BarisSqlite::BarisSqlite(sqlite3* db, const Kueri& kueri, QString* galat, int ukuranPotongan)
    : db_(db), nilai_(kueri.nilai), ukuran_(qMax(1, ukuranPotongan)) {
    const Potongan& p = kueri.potongan;
    beda_ = !p.kosong() && p.beda;
    const int indeks = p.kosong() ? 0 : indeksKunci(db_, p.tabel, p.kunci);
    bertahap_ = indeks > 0 && !sedikit(kueri);
    // A unique key orders the rows alone; otherwise the rowid parts rows of one key.
    denganRowid_ = !beda_ && indeks == 1;
    if (!bertahap_) {
        utuh_ = siapkan(kueri.sql, galat, true);
        siap_ = utuh_;
        if (siap_) kolom_ = sqlite3_column_count(utuh_);
        else tahap_ = Tahap::Selesai;
        return;
    }
    const QString kunci = k(p.kunci);
    const QString dari = QStringLiteral(" FROM ") + k(p.tabel);
    const QString n = QString::number(ukuran_);
    if (beda_) {
        awal_ = siapkan(QStringLiteral("SELECT %1%2%3 ORDER BY %4 LIMIT %5")
                            .arg(p.pilih, dari, dimana(p.syarat, kunci + QStringLiteral(" IS NOT NULL")), kunci, n),
                        galat, true);
        potong_ = siapkan(QStringLiteral("SELECT %1%2%3 ORDER BY %4 LIMIT %5")
                              .arg(p.pilih, dari, dimana(p.syarat, kunci + QStringLiteral(" > ?")), kunci, n),
                          galat, true);
        siap_ = awal_ && potong_;
    } else {
        const QString urut = QStringLiteral(" ORDER BY ") + (denganRowid_ ? kunci + QStringLiteral(", rowid") : kunci);
        const QString pilih = QStringLiteral("SELECT ") + p.pilih + dari;
        const QString posisi = denganRowid_ ? QStringLiteral("(%1, rowid)").arg(kunci) : kunci;
        const QString nilai = denganRowid_ ? QStringLiteral("(?, ?)") : QStringLiteral("?");
        const QString pilihPosisi = QStringLiteral("SELECT ") + (denganRowid_ ? kunci + QStringLiteral(", rowid") : kunci) + dari;
        const bool adaNull = bolehNull(db_, p.tabel, p.kunci);
        if (adaNull)
            null_ = siapkan(pilih + dimana(p.syarat, kunci + QStringLiteral(" IS NULL")) + QStringLiteral(" ORDER BY rowid"),
                            galat, true);
        awal_ = siapkan(QStringLiteral("%1 WHERE %2 IS NOT NULL%3 LIMIT 1").arg(pilihPosisi, kunci, urut), galat, false);
        batas_ = siapkan(QStringLiteral("%1 WHERE %2 >= %3%4 LIMIT 1 OFFSET %5").arg(pilihPosisi, posisi, nilai, urut, n),
                         galat, false);
        potong_ = siapkan(pilih + dimana(p.syarat, QStringLiteral("%1 >= %2 AND %1 < %2").arg(posisi, nilai)) + urut, galat,
                          true);
        akhir_ = siapkan(pilih + dimana(p.syarat, QStringLiteral("%1 >= %2").arg(posisi, nilai)) + urut, galat, true);
        siap_ = (null_ || !adaNull) && awal_ && batas_ && potong_ && akhir_;
    }
    if (siap_) kolom_ = sqlite3_column_count(potong_);
    else tahap_ = Tahap::Selesai;
}

BarisSqlite::~BarisSqlite() {
    for (sqlite3_stmt* st : {utuh_, null_, awal_, batas_, potong_, akhir_}) sqlite3_finalize(st);
    sqlite3_value_free(dari_);
    sqlite3_value_free(sampai_);
}

bool BarisSqlite::sedikit(const Kueri& kueri) {
    // A filter box that picks few rows: its column's index finds them at once, where the chunks
    // would read the whole table in key order to find them. Counted the way the whole statement
    // finds them, up to a bound; that many rows are read in one statement in moments.
    const Potongan& p = kueri.potongan;
    if (p.syaratUtuh.isEmpty() || p.syaratUtuh == p.syarat) return false;
    const qint64 batas = qint64(ukuran_) * 8;
    sqlite3_stmt* st = siapkan(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE %2 LIMIT %3)")
                                   .arg(k(p.tabel), p.syaratUtuh)
                                   .arg(batas + 1),
                               nullptr, true);
    const bool ya = st && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int64(st, 0) <= batas;
    sqlite3_finalize(st);
    return ya;
}

sqlite3_stmt* BarisSqlite::siapkan(const QString& sql, QString* galat, bool denganNilai) {
    const QByteArray s = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    // The condition's values are bound once: a reset between two chunks keeps them.
    if (sqlite3_prepare_v2(db_, s.constData(), int(s.size()), &st, nullptr) != SQLITE_OK ||
        (denganNilai && !ikatNilai(st))) {
        if (galat && galat->isEmpty()) *galat = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

bool BarisSqlite::ikatNilai(sqlite3_stmt* st) {
    for (int i = 0; i < nilai_.size(); ++i) {
        const QVariant& v = nilai_[i];
        int rc;
        if (v.isNull()) {
            rc = sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
        } else {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) return false;
    }
    return true;
}

bool BarisSqlite::habis() {
    tahap_ = Tahap::Selesai;
    return false;
}

bool BarisSqlite::gagal(const QString& sebab) {
    galat_ = sebab;
    return habis();
}

bool BarisSqlite::mulai(sqlite3_stmt* st, std::initializer_list<std::pair<sqlite3_value*, sqlite3_int64>> posisi) {
    // The condition's values are bound already; each position follows them as (key, rowid).
    sqlite3_reset(st);
    int i = int(nilai_.size());
    for (const auto& [kunci, rowid] : posisi) {
        sqlite3_bind_value(st, ++i, kunci);
        if (denganRowid_) sqlite3_bind_int64(st, ++i, rowid);
    }
    st_ = st;
    dalamPotongan_ = 0;
    ++pernyataan_;
    return true;
}

bool BarisSqlite::posisiBerikut(sqlite3_stmt* st, sqlite3_value** kunci, sqlite3_int64* rowid, bool* ada) {
    ++pernyataan_;
    const int rc = sqlite3_step(st);
    *ada = rc == SQLITE_ROW;
    if (*ada) {
        sqlite3_value_free(*kunci);
        *kunci = sqlite3_value_dup(sqlite3_column_value(st, 0));
        *rowid = denganRowid_ ? sqlite3_column_int64(st, 1) : 0;
    }
    const QString sebab = rc == SQLITE_ROW || rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(st);
    if (!sebab.isEmpty()) return gagal(sebab);
    if (*ada && !*kunci) return gagal(QStringLiteral("out of memory"));
    return true;
}

bool BarisSqlite::potonganBerikut() {
    switch (tahap_) {
    case Tahap::Mulai:
        if (!bertahap_) {
            tahap_ = Tahap::Akhir;
            return mulai(utuh_, {});
        }
        if (beda_) {
            tahap_ = Tahap::Potongan;
            return mulai(awal_, {});
        }
        if (null_) {
            tahap_ = Tahap::Null;
            return mulai(null_, {});
        }
        [[fallthrough]];
    case Tahap::Null: {
        bool ada = false;
        if (!posisiBerikut(awal_, &dari_, &dariRowid_, &ada)) return false;
        if (!ada) return habis();  // no row has a key
        tahap_ = Tahap::Potongan;
        return potonganBerikut();
    }
    case Tahap::Potongan: {
        if (beda_) return mulai(potong_, {{dari_, 0}});
        // Where the chunk after this one starts; none: this is the last.
        sqlite3_reset(batas_);
        sqlite3_bind_value(batas_, 1, dari_);
        if (denganRowid_) sqlite3_bind_int64(batas_, 2, dariRowid_);
        bool ada = false;
        if (!posisiBerikut(batas_, &sampai_, &sampaiRowid_, &ada)) return false;
        if (!ada) {
            tahap_ = Tahap::Akhir;
            return mulai(akhir_, {{dari_, dariRowid_}});
        }
        return mulai(potong_, {{dari_, dariRowid_}, {sampai_, sampaiRowid_}});
    }
    case Tahap::Akhir:
    case Tahap::Selesai:
        break;
    }
    return habis();
}

bool BarisSqlite::lanjut(int rc) {
    for (;;) {
        if (st_) {
            // The statement is reset at once: with none active the file is free for a save.
            const QString sebab = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db_));
            sqlite3_reset(st_);
            st_ = nullptr;
            if (rc != SQLITE_DONE) return gagal(sebab);
            if (tahap_ == Tahap::Akhir) return habis();
            if (beda_) {
                if (dalamPotongan_ < ukuran_) return habis();
            } else if (tahap_ == Tahap::Potongan) {
                std::swap(dari_, sampai_);
                dariRowid_ = sampaiRowid_;
            }
        }
        if (tahap_ == Tahap::Selesai || !potonganBerikut()) return false;
        rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) {
            catatBaris();
            return true;
        }
    }
}

void BarisSqlite::catatBaris() {
    // A chunk of distinct values goes on after its last value: kept before the row is gone.
    if (++dalamPotongan_ == ukuran_ && beda_) {
        sqlite3_value_free(dari_);
        dari_ = sqlite3_value_dup(sqlite3_column_value(st_, 0));
    }
}

}  // namespace Lists
