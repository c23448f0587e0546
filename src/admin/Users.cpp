/*
 * Reads and writes MasterUser rows: the user list, one user's data with a map of its rights, new
 * and changed users, and what a deletion would leave behind. A user is found by Kode, taking the
 * row with the lowest rowid. New and changed users are checked and written inside one
 * Db::dalamUnit through the local dalamUnit template. A refusal of its own travels in tolak;
 * anything else becomes a database error through galatDb. Passwords are stored as Sandi hashes.
 */
#include "admin/Users.h"

#include "core/Cipher.h"
#include "core/GalatDb.h"
#include "core/Sandi.h"
#include "core/Schema.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <optional>

namespace Users {

namespace {

// Quotes column names that are put into statements at run time, such as the rights columns from
// Schema::kolomHak().
QString kolom(const QString& nama) { return Schema::kutip(nama); }

// A stored value grants (and ticks) only when it is 1.
bool nilaiBoleh(const QVariant& v) { return !v.isNull() && v.toString().trimmed() == QLatin1String("1"); }

// Trims both sides and ignores case, so " Admin" and "admin" count as the same name.
bool samaNama(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

Hasil hasil(Hasil::Jenis j, const QString& pesan = QString()) {
    Hasil h;
    h.jenis = j;
    h.pesan = pesan;
    return h;
}

// Puts "Data pengguna gagal disimpan." before the database's explained message.
Hasil galatDb(const QString& teks) {
    return hasil(Hasil::Galat, QStringLiteral("Data pengguna gagal disimpan.\n\n") + Db::pesanGalat(teks));
}

// A write the database skipped without an error (a trigger's RAISE(IGNORE)).
QString tidakDitulis(const QString& kode) {
    return QStringLiteral("Database tidak menulis data pengguna \"%1\".").arg(kode);
}

// Keeps the rowid so a user being changed can be told apart from every other row with a like name.
struct BarisUser {
    qlonglong rowid;
    QString kode;
    QString nama;
};

// Every row's rowid, Kode and Nama, read inside the caller's transaction.
bool semuaBaris(QSqlDatabase db, QList<BarisUser>* out, QString* galat) {
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    // *galat is written without a null check, so callers must pass a real string.
    if (!q.exec(QStringLiteral("SELECT rowid, Kode, Nama FROM MasterUser ORDER BY rowid"))) {
        *galat = Db::teksGalat(q.lastError());
        return false;
    }
    while (q.next()) out->append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return true;
}

Hasil namaSudahAda(const QString& nama) {
    return hasil(Hasil::NamaGanda,
                 QStringLiteral("Nama pengguna \"%1\" sudah dipakai. Gunakan nama lain.").arg(nama.trimmed()));
}

}  // namespace

// Hands the table definition to Schema::pastikanTabel.
bool BuatTabelMasterUser(QSqlDatabase db) { return Schema::pastikanTabel(db, Schema::tabelMasterUser()); }

QList<Ringkas> daftar(QSqlDatabase db, bool* ok, QString* galat) {
    const Db::TungguBaca tunggu(db);
    QList<Ringkas> out;
    QSqlQuery q(db);
    // The query is not run on a closed connection. The cause then comes from the connection's
    // error rather than the query's.
    const bool jalan = db.isOpen() && q.exec(QStringLiteral("SELECT Kode, Nama FROM MasterUser ORDER BY rowid"));
    if (ok) *ok = jalan;
    if (!jalan) {
        if (galat) *galat = Db::teksGalat(db.isOpen() ? q.lastError() : db.lastError());
        return out;
    }
    while (q.next()) out.append({q.value(0).toString().trimmed(), q.value(1).toString()});
    return out;
}

// A failed read returns false with *galat set. No such user also returns false but leaves *galat
// as it was, so an empty galat means "not found" rather than "not read".
bool muat(QSqlDatabase db, const QString& kode, DataUser* out, QString* galat) {
    const Db::TungguBaca tunggu(db);
    if (!db.isOpen()) {
        if (galat) *galat = Db::teksGalat(db.lastError());
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT * FROM MasterUser WHERE Kode = ? ORDER BY rowid LIMIT 1"));
    q.addBindValue(kode);
    if (!q.exec()) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return false;
    }
    if (!q.next()) return false;
    const QSqlRecord r = q.record();
    DataUser u;
    u.kode = q.value(r.indexOf(QStringLiteral("Kode"))).toString().trimmed();
    const int iNama = r.indexOf(QStringLiteral("Nama"));
    if (iNama >= 0) u.nama = q.value(iNama).toString();
    // Every rights column gets an entry. A column the table lacks, or a value other than 1, reads
    // as false.
    for (const QString& k : Schema::kolomHak()) {
        const int i = r.indexOf(k);
        u.hak.insert(k, i >= 0 && nilaiBoleh(q.value(i)));
    }
    *out = u;
    return true;
}

namespace {

// A save in a unit of its own. tulis(unit, &tolak) writes and returns whether it could; it
// stops with a refusal of its own (a name taken, a user gone) in tolak, or lets the unit fail
// with the database's reason. Nothing is stored unless the whole went through.
template <typename Tulis>
Hasil dalamUnit(QSqlDatabase db, Tulis&& tulis) {
    std::optional<Hasil> tolak;
    QString galat;
    if (Db::dalamUnit(db, [&](Db::UnitKerja& unit) { return unit.aktif() && tulis(unit, &tolak); }, &galat))
        return hasil(Hasil::Berhasil);
    // A refusal set by tulis wins over the unit's error. A name already taken returns NamaGanda
    // with its own message, not "gagal disimpan".
    return tolak ? *tolak : galatDb(galat);
}

// Every user's rows, read in the unit; a failed read stops the save with its reason.
bool bacaSemua(QSqlDatabase db, QList<BarisUser>* ada, std::optional<Hasil>* tolak) {
    QString galat;
    if (semuaBaris(db, ada, &galat)) return true;
    *tolak = galatDb(galat);
    return false;
}

// Each right column of the table with "1" (ticked) or "0".
QVariantList nilaiHak(const PetaHak& hak) {
    QVariantList nilai;
    // Follows the order of Schema::kolomHak(), the same order the statements list their rights
    // columns, so the values bind to the right columns. A missing key gives "0".
    for (const QString& k : Schema::kolomHak()) nilai << (hak.value(k, false) ? QStringLiteral("1") : QStringLiteral("0"));
    return nilai;
}

}  // namespace

Hasil simpanBaru(QSqlDatabase db, const QString& nama, const QString& password, const PetaHak& hak) {
    const QString kode = nama.trimmed();
    if (kode.isEmpty()) return hasil(Hasil::NamaKosong, QStringLiteral("Isikan Nama"));
    // Hashed before the unit opens; an empty hash stops the save before anything is read or
    // written.
    const QString hashSandi = Sandi::hash(password);
    if (hashSandi.isEmpty())
        return hasil(Hasil::Galat, QStringLiteral("Password tidak dapat diproses; data pengguna tidak disimpan."));

    return dalamUnit(db, [&](Db::UnitKerja& t, std::optional<Hasil>* tolak) {
        QList<BarisUser> ada;
        if (!bacaSemua(t.db(), &ada, tolak)) return false;
        for (const BarisUser& b : ada) {
            if (samaNama(b.nama, nama)) {
                *tolak = namaSudahAda(nama);
                return false;
            }
            // A renamed user keeps the Kode of their old name; a second user with that Kode
            // would share their rights.
            if (samaNama(b.kode, kode)) {
                *tolak = hasil(Hasil::NamaGanda,
                               QStringLiteral("Nama \"%1\" sudah dipakai sebagai Kode pengguna lain. Gunakan nama lain.")
                                   .arg(kode));
                return false;
            }
        }

        // Kode, Nama and Password come first, then every rights column. With five rights columns
        // that is eight columns and eight "?" placeholders.
        QStringList kolomIsi{kolom(QStringLiteral("Kode")), kolom(QStringLiteral("Nama")),
                             kolom(QStringLiteral("Password"))};
        for (const QString& k : Schema::kolomHak()) kolomIsi << kolom(k);
        QSqlQuery q(t.db());
        return t.jalankanSatu(q,
                              QStringLiteral("INSERT INTO MasterUser (%1) VALUES (%2)")
                                  .arg(kolomIsi.join(QLatin1Char(',')),
                                       QStringList(kolomIsi.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                              QVariantList{kode, nama, hashSandi} + nilaiHak(hak), QString(), tidakDitulis(kode));
    });
}

Hasil simpanUbah(QSqlDatabase db, const QString& kodeAsal, const QString& nama,
                 const QString& passwordBaru, const PetaHak& hak) {
    // Kode is never changed here; only Nama, Password and the rights are rewritten. An empty
    // kodeAsal is reported as not found without any read.
    if (nama.trimmed().isEmpty()) return hasil(Hasil::NamaKosong, QStringLiteral("Isikan Nama"));
    const QString tidakAda =
        QStringLiteral("Data pengguna \"%1\" tidak ditemukan; mungkin sudah dihapus.").arg(kodeAsal);
    if (kodeAsal.trimmed().isEmpty()) return hasil(Hasil::TidakDitemukan, tidakAda);

    return dalamUnit(db, [&](Db::UnitKerja& t, std::optional<Hasil>* tolak) {
        QSqlQuery cari(t.db());
        if (!t.jalankan(cari, QStringLiteral("SELECT rowid, Password FROM MasterUser WHERE Kode = ? ORDER BY rowid LIMIT 1"),
                        {kodeAsal}))
            return false;
        if (!cari.next()) {
            *tolak = hasil(Hasil::TidakDitemukan, tidakAda);
            return false;
        }
        const qlonglong rowid = cari.value(0).toLongLong();
        const QString tersimpan = cari.value(1).isNull() ? QString() : cari.value(1).toString();
        // Frees the lookup before the unit runs its next statements.
        cari.finish();

        QList<BarisUser> ada;
        if (!bacaSemua(t.db(), &ada, tolak)) return false;
        // The user's own rowid is skipped, so keeping the same name is allowed. Kode stays as it
        // was, so it is not checked again.
        for (const BarisUser& b : ada)
            if (b.rowid != rowid && samaNama(b.nama, nama)) {
                *tolak = namaSudahAda(nama);
                return false;
            }

        // A newly typed password is hashed. A stored hash is kept as it is. Any other stored value
        // is decrypted with Cipher and then hashed.
        QString sandi;
        if (!passwordBaru.isEmpty())
            sandi = Sandi::hash(passwordBaru);
        else if (Sandi::adalahHash(tersimpan))
            sandi = tersimpan;
        else
            sandi = Sandi::hash(Cipher::Decrypt(tersimpan));  // same password, no longer reversible
        if (sandi.isEmpty()) {
            *tolak = hasil(Hasil::Galat, QStringLiteral("Password tidak dapat diproses; data pengguna tidak disimpan."));
            return false;
        }

        QStringList set{kolom(QStringLiteral("Nama")) + QStringLiteral(" = ?"),
                        kolom(QStringLiteral("Password")) + QStringLiteral(" = ?")};
        for (const QString& k : Schema::kolomHak()) set << kolom(k) + QStringLiteral(" = ?");
        QSqlQuery q(t.db());
        // The row was found above in this very unit: no row written means the database skipped
        // the write.
        return t.jalankanSatu(q,
                              QStringLiteral("UPDATE MasterUser SET %1 WHERE rowid = ?").arg(set.join(QStringLiteral(", "))),
                              QVariantList{nama, sandi} + nilaiHak(hak) + QVariantList{rowid}, QString(),
                              tidakDitulis(kodeAsal));
    });
}

AkibatHapus akibatHapus(QSqlDatabase db, const QString& kode, QString* galat) {
    const Db::TungguBaca tunggu(db);
    // A closed connection gives Biasa, so no warning is asked for.
    if (!db.isOpen()) return AkibatHapus::Biasa;
    // A refused read is no "nothing special": the last user would go without the warning.
    const auto tidakTerbaca = [galat](const QSqlQuery& q) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return AkibatHapus::TidakTerbaca;
    };
    QSqlQuery cari(db);
    cari.prepare(QStringLiteral("SELECT rowid FROM MasterUser WHERE Kode = ? ORDER BY rowid LIMIT 1"));
    cari.addBindValue(kode);
    if (!cari.exec()) return tidakTerbaca(cari);
    if (!cari.next()) return AkibatHapus::Biasa;  // gone already: the deletion says so
    const qlonglong sasaran = cari.value(0).toLongLong();
    cari.finish();

    QSqlQuery q(db);
    // rowid is selected first, so column 0 is always the rowid whatever the table's own columns
    // are.
    if (!q.exec(QStringLiteral("SELECT rowid, * FROM MasterUser ORDER BY rowid"))) return tidakTerbaca(q);
    const int iHak = q.record().indexOf(QStringLiteral("Pengaturan"));
    // A table without a Pengaturan column gives Biasa.
    if (iHak < 0) return AkibatHapus::Biasa;
    bool sasaranBerhak = false;
    int lain = 0;
    int lainBerhak = 0;
    // With three users where only the target holds the right, lain ends at 2 and lainBerhak at 0,
    // which gives TanpaPengaturan.
    while (q.next()) {
        const bool berhak = nilaiBoleh(q.value(iHak));
        if (q.value(0).toLongLong() == sasaran) {
            sasaranBerhak = berhak;
        } else {
            ++lain;
            if (berhak) ++lainBerhak;
        }
    }
    // Checked first: a sole user gives TanpaLogin whatever rights it holds.
    if (lain == 0) return AkibatHapus::TanpaLogin;
    if (sasaranBerhak && lainBerhak == 0) return AkibatHapus::TanpaPengaturan;
    return AkibatHapus::Biasa;
}

QString teksPeringatanHapus(AkibatHapus a, const QString& nama) {
    switch (a) {
    case AkibatHapus::TanpaLogin:
        return QStringLiteral("\"%1\" adalah pengguna terakhir. Bila dihapus, program akan terbuka tanpa login "
                              "dan siapa pun mendapat semua hak akses.\n\nTetap hapus pengguna ini?")
            .arg(nama);
    case AkibatHapus::TanpaPengaturan:
        return QStringLiteral("\"%1\" adalah pengguna terakhir yang berhak membuka Pengaturan. Bila dihapus, "
                              "tidak ada pengguna yang dapat membuka Pengaturan lagi.\n\nTetap hapus pengguna ini?")
            .arg(nama);
    case AkibatHapus::Biasa:
    case AkibatHapus::TidakTerbaca: break;
    }
    // Biasa and TidakTerbaca get an empty text. FfPengaturan::hapusUser asks only for the other
    // two cases.
    return QString();
}

}  // namespace Users
