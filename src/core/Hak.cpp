#include "core/Hak.h"

#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/Sandi.h"
#include "core/Schema.h"
#include "core/Tersimpan.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"
#include "platform/Messages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Hak {

namespace {

StatusUser gagal(const QSqlQuery& q, QString* galat) {
    if (galat) *galat = Db::teksGalat(q.lastError());
    return StatusUser::GagalBaca;
}

// The stored row of a login name, read under a wait of its own that ends with the read.
struct UserTersimpan {
    bool ada = false;
    qlonglong rowid = 0;
    QString kode;
    QString nama;
    QVariant password;          // as the driver gives it, to check the password typed
    Db::Tersimpan tersimpan;    // as stored, to replace only that value
};

UserTersimpan bacaUser(QSqlDatabase db, const QString& nama, HasilLogin* h) {
    UserTersimpan u;
    if (!db.isOpen()) {
        h->gagalBaca = true;
        h->galat = Db::teksGalat(db.lastError());
        return u;
    }
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT rowid, Kode, Nama, Password, %1 FROM MasterUser "
                             "WHERE trim(Nama) = trim(?) COLLATE NOCASE ORDER BY rowid LIMIT 1")
                  .arg(Db::pilihTersimpan(QStringLiteral("Password"))));
    q.addBindValue(nama);
    if (!q.exec()) {
        h->gagalBaca = true;
        h->galat = Db::teksGalat(q.lastError());
        return u;
    }
    if (!q.next()) return u;
    u.ada = true;
    u.rowid = q.value(0).toLongLong();
    u.kode = q.value(1).toString();
    u.nama = q.value(2).toString();
    u.password = q.value(3);
    u.tersimpan = Db::bacaTersimpan(q, 4);
    return u;
}

}  // namespace

StatusUser statusUser(QSqlDatabase db, QString* galat) {
    if (!db.isOpen()) {
        if (galat) *galat = Db::teksGalat(db.lastError());
        return StatusUser::GagalBaca;
    }
    // Read as the window reads: a file another copy holds is waited for with the window answering.
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name = 'MasterUser' COLLATE NOCASE"));
    if (!q.exec() || !q.next()) return gagal(q, galat);
    if (q.value(0).toInt() == 0) return StatusUser::TanpaUser;
    QSqlQuery c(db);
    if (!c.exec(QStringLiteral("SELECT count(*) FROM MasterUser")) || !c.next()) return gagal(c, galat);
    return c.value(0).toLongLong() == 0 ? StatusUser::TanpaUser : StatusUser::AdaUser;
}

Hak Hak::semua() {
    Hak h;
    h.semua_ = true;
    return h;
}

Hak Hak::muat(QSqlDatabase db, const QString& kode) {
    const Db::TungguBaca tunggu(db);
    Hak h;
    const StatusUser st = statusUser(db, &h.galat_);
    if (st == StatusUser::TanpaUser) return semua();
    if (st == StatusUser::GagalBaca) {
        h.gagalBaca_ = true;
        return h;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT * FROM MasterUser WHERE Kode = ? LIMIT 1"));
    q.addBindValue(kode);
    if (!q.exec()) {
        h.gagalBaca_ = true;
        h.galat_ = Db::teksGalat(q.lastError());
        return h;
    }
    // A user who is not (or no longer) in the table has no right: that is not a failed read.
    if (!q.next()) return h;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        const QVariant v = r.value(i);
        h.nilai_.insert(r.fieldName(i).toLower(), v.isNull() ? QString() : v.toString().trimmed());
    }
    return h;
}

bool Hak::boleh(const QString& kolom) const {
    if (semua_) return true;
    return nilai_.value(kolom.toLower()) == QLatin1String("1");
}

Hak hakSaatIni() {
    // A session that opened without a login (no user existed) keeps every right until the
    // program starts again, also after the first users were added in it.
    if (App::state().tanpaLogin) return Hak::semua();
    return Hak::muat(Db::koneksi(), App::state().KodeLogin);
}

bool boleh(const QString& kolom) { return hakSaatIni().boleh(kolom); }

QString pesanTolak(const QString& tindakan, const QString& tabel) {
    return QStringLiteral("Anda tidak mempunyai hak %1 data %2.").arg(tindakan, tabel);
}

QString teksTakTerbaca(const QString& akibat) {
    return QStringLiteral("Hak akses tidak dapat dibaca dari database, jadi %1.").arg(akibat);
}

QString pesanTakTerbaca(const Hak& h, const QString& akibat) {
    return teksTakTerbaca(akibat) + QStringLiteral("\n\n") + Db::pesanGalat(h.galat());
}

QString pesanTolak(const Hak& h, const QString& tindakan, const QString& tabel) {
    if (!h.gagalBaca()) return pesanTolak(tindakan, tabel);
    return pesanTakTerbaca(h, QStringLiteral("Anda belum dapat %1 data %2").arg(tindakan, tabel));
}

bool bolehAtauTolak(QWidget* induk, const QString& kolom, const QString& tindakan, const QString& tabel) {
    const Hak h = hakSaatIni();
    if (h.boleh(kolom)) return true;
    Pesan::peringatan(induk, pesanTolak(h, tindakan, tabel));
    return false;
}

QStringList daftarNama(QSqlDatabase db, bool* ok, QString* galat) {
    QStringList out;
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    const bool jalan = db.isOpen() && q.exec(QStringLiteral("SELECT Nama FROM MasterUser ORDER BY rowid"));
    if (ok) *ok = jalan;
    if (!jalan) {
        if (galat) *galat = Db::teksGalat(db.isOpen() ? q.lastError() : db.lastError());
        return out;
    }
    while (q.next()) out << q.value(0).toString();
    return out;
}

HasilLogin cekLogin(QSqlDatabase db, const QString& nama, const QString& password) {
    HasilLogin h;
    const UserTersimpan u = bacaUser(db, nama, &h);
    if (!u.ada) return h;
    const QString tersimpan = u.password.isNull() ? QString() : u.password.toString();
    if (u.nama.trimmed().toLower() != nama.trimmed().toLower()) return h;
    if (!Sandi::cocok(password, tersimpan)) return h;
    h.berhasil = true;
    h.kode = u.kode;
    h.nama = u.nama;
    if (!Sandi::adalahHash(tersimpan)) {
        // Replace the old enciphered value with a hash now that we know the password, unless
        // the user editor of another copy changed it since it was read (compared as stored: the
        // column takes a value differing in case for the same, and the driver would not bind an
        // empty blob back as one).
        const QString baru = Sandi::hash(password);
        if (!baru.isEmpty())
            Db::dalamUnit(
                db,
                [&](Db::UnitKerja& unit) {
                    QSqlQuery q(unit.db());
                    return unit.jalankan(q,
                                         QStringLiteral("UPDATE MasterUser SET Password = ? WHERE rowid = ? AND %1")
                                             .arg(Db::syaratTersimpan(QStringLiteral("Password"))),
                                         QVariantList{baru, u.rowid} + Db::nilaiTersimpan(u.tersimpan));
                },
                nullptr);
    }
    return h;
}

}  // namespace Hak
