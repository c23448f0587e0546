#include "core/HeaderLaporan.h"

#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "core/UnitKerja.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// The stored column behind each shared line, in reading order.
struct Pasangan {
    const char* kolom;
    QString App::State::*baris;
    QString BarisHeader::*nilai;
};
const Pasangan kPasangan[] = {
    {"Nilai01", &App::State::Header01, &BarisHeader::h01},
    {"Nilai02", &App::State::Header02, &BarisHeader::h02},
    {"Nilai03", &App::State::Header03, &BarisHeader::h03},
    {"Nilai11", &App::State::Header11, &BarisHeader::h11},
    {"Nilai12", &App::State::Header12, &BarisHeader::h12},
    {"Nilai13", &App::State::Header13, &BarisHeader::h13},
};
}  // namespace

bool BacaHeader() { return BacaHeader(Db::koneksi()); }

bool BacaHeader(QSqlDatabase db) {
    if (!db.isOpen()) return false;
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    // SELECT * so that a row made outside the program without some column still gives the rest.
    if (!q.exec(QStringLiteral("SELECT * FROM Pengaturan WHERE Kode = 'Header' ORDER BY rowid LIMIT 1")) || !q.next())
        return false;
    const QSqlRecord r = q.record();
    for (const Pasangan& p : kPasangan) {
        const int i = r.indexOf(QLatin1String(p.kolom));
        if (i < 0 || q.value(i).isNull()) continue;
        App::state().*p.baris = q.value(i).toString();
    }
    return true;
}

void pakaiHeader(const BarisHeader& h) {
    // Stored as an empty text when empty, so an empty line is empty here too.
    for (const Pasangan& p : kPasangan) App::state().*p.baris = (h.*p.nilai).isNull() ? QStringLiteral("") : h.*p.nilai;
}

bool simpanHeader(QSqlDatabase db, const BarisHeader& h, QString* galat) {
    return Db::dalamUnit(
        db,
        [&](Db::UnitKerja& t) {
            QSqlQuery cari(t.db());
            if (!t.jalankan(cari,
                            QStringLiteral("SELECT rowid FROM Pengaturan WHERE Kode = 'Header' ORDER BY rowid LIMIT 1"), {}))
                return false;
            const bool ada = cari.next();
            const qlonglong rowid = ada ? cari.value(0).toLongLong() : 0;
            cari.finish();

            // An empty box is stored as an empty text, never NULL: a NULL would keep the old line
            // in memory the next time the header is read.
            QVariantList nilai;
            for (const Pasangan& p : kPasangan) {
                const QString& v = h.*p.nilai;
                nilai << (v.isNull() ? QStringLiteral("") : v);
            }
            if (ada) nilai << rowid;
            QSqlQuery tulis(t.db());
            const QString sql = ada ? QStringLiteral("UPDATE Pengaturan SET Kode = 'Header', Nilai01 = ?, Nilai02 = ?, "
                                                     "Nilai03 = ?, Nilai11 = ?, Nilai12 = ?, Nilai13 = ? WHERE rowid = ?")
                                    : QStringLiteral("INSERT INTO Pengaturan (Kode, Nilai01, Nilai02, Nilai03, Nilai11, "
                                                     "Nilai12, Nilai13) VALUES ('Header', ?, ?, ?, ?, ?, ?)");
            return t.jalankanSatu(tulis, sql, nilai, QStringLiteral("Baris Header tidak tersimpan"));
        },
        galat);
}
