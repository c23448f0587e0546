#include "core/UnitKerja.h"

#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/KursorTunggu.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace Db {

// What the units open on one connection share.
struct UnitKerja::Bersama {
    int kedalaman = 0;
    bool gagal = false;
    bool mulai = false;  // BEGIN succeeded
    QString sebab;
};

namespace {

// The open unit of each connection, by connection name. The program has one thread.
QHash<QString, std::weak_ptr<UnitKerja::Bersama>>& terbukaPerKoneksi() {
    static QHash<QString, std::weak_ptr<UnitKerja::Bersama>> h;
    return h;
}

// The query's error (SQLite's own words) after the caller's words for what failed.
QString sebabQuery(const QSqlQuery& q, const QString& konteks) {
    const QString teks = teksGalat(q.lastError());
    return konteks.isEmpty() ? teks : konteks + QStringLiteral(": ") + teks;
}

}  // namespace

UnitKerja::UnitKerja(QSqlDatabase db) : db_(std::move(db)) {
    auto& peta = terbukaPerKoneksi();
    if (auto ada = peta.value(db_.connectionName()).lock()) {
        b_ = ada;
        ++b_->kedalaman;
        return;
    }
    b_ = std::make_shared<Bersama>();
    b_->kedalaman = 1;
    luar_ = true;
    peta.insert(db_.connectionName(), b_);
    // Nothing is begun yet, so the shared connection can still be opened again on a file that
    // was put back at its path.
    if (QString galat; db_.connectionName() == QLatin1String(kNamaKoneksi) && !pulihkanKoneksi(&galat)) {
        gagal(galat);
        return;
    }
    if (!db_.isOpen()) {
        gagal(QStringLiteral("Database tidak terbuka"));
        return;
    }
    // The window looks busy, not frozen, while BEGIN waits for another copy of the program.
    App::KursorTunggu tunggu;
    QSqlQuery q(db_);
    b_->mulai = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!b_->mulai) gagal(teksGalat(q.lastError()));
}

UnitKerja::~UnitKerja() {
    if (!selesai_ && !luar_) gagal(QStringLiteral("Penulisan tidak selesai"));
    --b_->kedalaman;
    if (!luar_) return;
    if (!selesai_ && b_->mulai) QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    terbukaPerKoneksi().remove(db_.connectionName());
}

bool UnitKerja::aktif() const { return !b_->gagal && !selesai_; }

bool UnitKerja::gagal(const QString& sebab) {
    if (!b_->gagal) {
        b_->gagal = true;
        b_->sebab = sebab.trimmed().isEmpty() ? QStringLiteral("Penulisan gagal") : sebab.trimmed();
    }
    return false;
}

QString UnitKerja::galat() const { return b_->sebab; }

bool UnitKerja::commit() {
    if (selesai_) return false;
    if (!luar_) {
        selesai_ = true;
        return !b_->gagal;
    }
    if (b_->gagal) return false;  // the destructor rolls back
    App::KursorTunggu tunggu;
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("COMMIT"))) return gagal(teksGalat(q.lastError()));
    selesai_ = true;
    return true;
}

bool UnitKerja::jalankan(QSqlQuery& q, const QString& konteks) {
    if (b_->gagal) return false;
    if (q.exec()) return true;
    return gagal(sebabQuery(q, konteks));
}

bool UnitKerja::jalankan(QSqlQuery& q, const QString& sql, const QVariantList& nilai, const QString& konteks) {
    if (b_->gagal) return false;
    if (!q.prepare(sql)) return gagal(sebabQuery(q, konteks));
    for (const QVariant& v : nilai) q.addBindValue(v);
    return jalankan(q, konteks);
}

namespace {

bool satuBaris(UnitKerja& unit, const QSqlQuery& q, const QString& konteks, const QString& tidakAda = QString()) {
    const int n = q.numRowsAffected();
    if (n == 1) return true;
    if (n == 0 && !tidakAda.isEmpty()) return unit.gagal(tidakAda);
    const QString apa = n == 0 ? QStringLiteral("database tidak menulis baris apa pun")
                               : QStringLiteral("%1 baris berubah, bukan satu").arg(n);
    return unit.gagal(konteks.isEmpty() ? apa : konteks + QStringLiteral(": ") + apa);
}

}  // namespace

bool UnitKerja::jalankanSatu(QSqlQuery& q, const QString& konteks) {
    return jalankan(q, konteks) && satuBaris(*this, q, konteks);
}

bool UnitKerja::jalankanSatu(QSqlQuery& q, const QString& sql, const QVariantList& nilai, const QString& konteks,
                             const QString& tidakAda) {
    return jalankan(q, sql, nilai, konteks) && satuBaris(*this, q, konteks, tidakAda);
}

bool UnitKerja::masihAktif() {
    if (b_->gagal || !b_->mulai) return false;
    QSqlQuery q(db_);
    if (q.exec(QStringLiteral("BEGIN"))) {
        // The work was already rolled back; drop the empty transaction just begun.
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        b_->mulai = false;
        return gagal(QStringLiteral("Transaksi dibatalkan oleh database"));
    }
    return true;
}

bool UnitKerja::terbuka(const QSqlDatabase& db) {
    return !terbukaPerKoneksi().value(db.connectionName()).expired();
}

}  // namespace Db
