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

// One whole number from a small look-up of the schema (-1 when it finds none); false, with the
// cause in *galat, when the look-up failed (the file held by another program, say).
bool lihatSkema(sqlite3* db, const char* sql, const QString& a, const QString& b, int* nilai, QString* galat) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
        sqlite3_bind_text(st, 1, ua.constData(), int(ua.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, ub.constData(), int(ub.size()), SQLITE_STATIC);
        rc = sqlite3_step(st);
        *nilai = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    }
    const bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    if (!ok) *galat = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return ok;
}

// An index whose first column is the key makes a chunk a seek, not a scan of the table: *jenis
// is 0 when there is none, 1 for an index, 2 for one unique over the key alone (no two rows share
// a key but Null ones). An index unique over more columns leaves the key shared by any number of
// rows: only the rowid then tells them apart.
bool indeksKunci(sqlite3* db, const QString& tabel, const QString& kolom, int* jenis, QString* galat) {
    int unik = -1;
    if (!lihatSkema(db,
                    "SELECT max(l.\"unique\" AND (SELECT count(*) FROM pragma_index_info(l.name)) = 1) "
                    "FROM pragma_index_list(?1) AS l, pragma_index_info(l.name) AS i "
                    "WHERE i.seqno = 0 AND i.name = ?2 COLLATE NOCASE AND l.partial = 0 HAVING count(*) > 0",
                    tabel, kolom, &unik, galat))
        return false;
    *jenis = unik < 0 ? 0 : unik ? 2 : 1;
    return true;
}

bool bolehNull(sqlite3* db, const QString& tabel, const QString& kolom, bool* boleh, QString* galat) {
    int tidakNull = -1;
    if (!lihatSkema(db, "SELECT \"notnull\" FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE", tabel, kolom,
                    &tidakNull, galat))
        return false;
    *boleh = tidakNull <= 0;
    return true;
}

}  // namespace

BarisSqlite::BarisSqlite(sqlite3* db, const Kueri& kueri, QString* galat, int ukuranPotongan, int ulangan)
    : db_(db), nilai_(kueri.nilai), ukuran_(qMax(1, ukuranPotongan)) {
    const Potongan& p = kueri.potongan;
    beda_ = !p.kosong() && p.beda;
    // A key whose rows may move between two chunks is read in one statement once the file's
    // changes have stopped as many chunked reads: that read needs none of the look-ups.
    const bool bolehBertahap = !p.kosong() && (p.kunciTetap || ulangan < kBacaBertahap);
    // Each look-up may find the file held; the first that fails ends the read with its cause.
    QString sebab;
    int indeks = 0;
    bool sedikitBaris = false;
    bool adaNull = false;
    const bool ok = (!bolehBertahap || indeksKunci(db_, p.tabel, p.kunci, &indeks, &sebab)) &&
                    (indeks == 0 || sedikit(kueri, &sedikitBaris, &sebab)) &&
                    (indeks == 0 || beda_ || bolehNull(db_, p.tabel, p.kunci, &adaNull, &sebab));
    bertahap_ = ok && indeks > 0 && !sedikitBaris;
    // A key unique on its own orders the rows alone; otherwise the rowid parts rows of one key.
    denganRowid_ = !beda_ && indeks == 1;
    if (ok && !bertahap_) {
        utuh_ = siapkan(kueri.sql, &sebab, true);
        siap_ = utuh_;
        if (siap_) kolom_ = sqlite3_column_count(utuh_);
    } else if (ok) {
        const QString kunci = k(p.kunci);
        const QString dari = QStringLiteral(" FROM ") + k(p.tabel);
        const QString n = QString::number(ukuran_);
        if (!p.kunciTetap) versi_ = siapkan(QStringLiteral("PRAGMA data_version"), &sebab, false);
        if (beda_) {
            awal_ = siapkan(QStringLiteral("SELECT %1%2%3 ORDER BY %4 LIMIT %5")
                                .arg(p.pilih, dari, dimana(p.syarat, kunci + QStringLiteral(" IS NOT NULL")), kunci, n),
                            &sebab, true);
            potong_ = siapkan(QStringLiteral("SELECT %1%2%3 ORDER BY %4 LIMIT %5")
                                  .arg(p.pilih, dari, dimana(p.syarat, kunci + QStringLiteral(" > ?")), kunci, n),
                              &sebab, true);
        } else {
            const QString urut =
                QStringLiteral(" ORDER BY ") + (denganRowid_ ? kunci + QStringLiteral(", rowid") : kunci);
            const QString pilih = QStringLiteral("SELECT ") + p.pilih + dari;
            const QString posisi = denganRowid_ ? QStringLiteral("(%1, rowid)").arg(kunci) : kunci;
            const QString nilai = denganRowid_ ? QStringLiteral("(?, ?)") : QStringLiteral("?");
            const QString pilihPosisi =
                QStringLiteral("SELECT ") + (denganRowid_ ? kunci + QStringLiteral(", rowid") : kunci) + dari;
            if (adaNull)
                null_ = siapkan(
                    pilih + dimana(p.syarat, kunci + QStringLiteral(" IS NULL")) + QStringLiteral(" ORDER BY rowid"),
                    &sebab, true);
            awal_ = siapkan(QStringLiteral("%1 WHERE %2 IS NOT NULL%3 LIMIT 1").arg(pilihPosisi, kunci, urut), &sebab,
                            false);
            batas_ = siapkan(
                QStringLiteral("%1 WHERE %2 >= %3%4 LIMIT 1 OFFSET %5").arg(pilihPosisi, posisi, nilai, urut, n), &sebab,
                false);
            potong_ = siapkan(pilih + dimana(p.syarat, QStringLiteral("%1 >= %2 AND %1 < %2").arg(posisi, nilai)) + urut,
                              &sebab, true);
            akhir_ = siapkan(pilih + dimana(p.syarat, QStringLiteral("%1 >= %2").arg(posisi, nilai)) + urut, &sebab, true);
        }
        siap_ = (p.kunciTetap || versi_) && awal_ && potong_ &&
                (beda_ || ((null_ || !adaNull) && batas_ && akhir_));
        if (siap_) kolom_ = sqlite3_column_count(potong_);
    }
    if (!siap_) {
        tahap_ = Tahap::Selesai;
        galat_ = sebab;
        if (galat && galat->isEmpty()) *galat = sebab;
    }
}

BarisSqlite::~BarisSqlite() {
    for (sqlite3_stmt* st : {utuh_, null_, awal_, batas_, potong_, akhir_, versi_}) sqlite3_finalize(st);
    sqlite3_value_free(dari_);
    sqlite3_value_free(sampai_);
}

bool BarisSqlite::sedikit(const Kueri& kueri, bool* ya, QString* galat) {
    // A filter box that picks few rows: its column's index finds them at once, where the chunks
    // would read the whole table in key order to find them. Counted the way the whole statement
    // finds them, up to a bound; that many rows are read in one statement in moments.
    *ya = false;
    const Potongan& p = kueri.potongan;
    if (p.syaratUtuh.isEmpty() || p.syaratUtuh == p.syarat) return true;
    const qint64 batas = qint64(ukuran_) * 8;
    sqlite3_stmt* st = siapkan(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE %2 LIMIT %3)")
                                   .arg(k(p.tabel), p.syaratUtuh)
                                   .arg(batas + 1),
                               galat, true);
    if (!st) return false;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) *ya = sqlite3_column_int64(st, 0) <= batas;
    else *galat = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_finalize(st);
    return rc == SQLITE_ROW;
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

bool BarisSqlite::versi(sqlite3_int64* v) {
    const int rc = sqlite3_step(versi_);
    if (rc == SQLITE_ROW) *v = sqlite3_column_int64(versi_, 0);
    const QString sebab = rc == SQLITE_ROW ? QString() : QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(versi_);
    return sebab.isEmpty() || gagal(sebab);
}

bool BarisSqlite::tetap() {
    if (!versi_) return true;
    sqlite3_int64 v = 0;
    if (!versi(&v)) return false;
    if (v == versiAwal_) return true;
    berubah_ = true;
    return gagal(QStringLiteral("Data berubah selama dibaca."));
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
        // The version the file has as the read begins; each chunk ends by comparing with it.
        if (versi_ && !versi(&versiAwal_)) return false;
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
        if (!ada) {  // no row has a key: the read is over, as of one moment or not
            tetap();
            return habis();
        }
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
            if (!tetap()) return false;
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
