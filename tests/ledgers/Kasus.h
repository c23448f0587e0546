#pragma once
// What the ledger tests share: the two ledgers by table name (a `_data()` row names its
// ledger) and an entry written as one line of box texts.
#include "core/UnitKerja.h"
#include "core/Waktu.h"
#include "ledgers/Buku.h"
#include "ledgers/Entri.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace Uji {

inline const Ledger::Buku& buku(const QString& tabel) {
    return tabel == Ledger::jurnal().tabel ? Ledger::jurnal() : Ledger::cashFlow();
}

inline QList<const Ledger::Buku*> keduaBuku() { return {&Ledger::jurnal(), &Ledger::cashFlow()}; }

// A new entry saved as the input window saves it: the boxes checked before the database is
// locked, then the save in a unit of its own.
inline Ledger::Hasil simpanBaru(QSqlDatabase db, const Ledger::Buku& b, const Ledger::Entri& e, const QString& user) {
    if (Ledger::Hasil h = Ledger::periksa(b, e); !h.ok) return h;
    return Db::dalamUnit<Ledger::Hasil>(db, [&](Db::UnitKerja& unit, Ledger::Entri* r, QString* kotak) {
        return Ledger::simpanBaru(unit, b, e, user, r, kotak);
    });
}

// A change of the row opened with fakturDibuka, the number box showing that number.
inline Ledger::Hasil simpanUbah(QSqlDatabase db, const Ledger::Buku& b, const QString& fakturDibuka,
                                const Ledger::Entri& e, const QString& user) {
    Ledger::Entri dibuka = e;
    dibuka.teks.insert(QStringLiteral("Faktur"), fakturDibuka);
    if (Ledger::Hasil h = Ledger::periksa(b, dibuka); !h.ok) return h;
    return Db::dalamUnit<Ledger::Hasil>(db, [&](Db::UnitKerja& unit, Ledger::Entri* r, QString* kotak) {
        return Ledger::simpanUbah(unit, b, fakturDibuka, e, user, r, kotak);
    });
}

// The boxes in the ledger's column order, joined with "|"; the date as stored (empty: none).
inline Ledger::Entri entri(const Ledger::Buku& b, const QString& baris) {
    const QStringList v = baris.split(QLatin1Char('|'));
    Ledger::Entri e;
    for (int i = 0; i < b.kolom.size(); ++i) {
        if (b.kolom[i] == QLatin1String("Tanggal"))
            e.Tanggal = Waktu::baca(v.value(i));
        else
            e.teks.insert(b.kolom[i], v.value(i));
    }
    return e;
}

// An entry back as one line, the way entri() takes it and the table test reads a row.
inline QString baris(const Ledger::Buku& b, const Ledger::Entri& e) {
    QStringList v;
    for (const QString& k : b.kolom) v << (k == QLatin1String("Tanggal") ? Waktu::simpan(e.Tanggal) : e.nilai(k));
    return v.join(QLatin1Char('|'));
}

// One `_data()` row per ledger, named "<table> <name>".
template <typename F>
void perBuku(const char* nama, F&& tambah) {
    for (const Ledger::Buku* b : keduaBuku()) tambah(QTest::newRow(qPrintable(b->tabel + QLatin1Char(' ') + nama)), *b);
}

}  // namespace Uji
