#include "lists/Daftar.h"

#include "core/Angka.h"
#include "core/Schema.h"
#include "core/Waktu.h"
#include "lists/BarisSqlite.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVarLengthArray>
#include <QVariant>
#include <limits>

namespace Lists {

namespace {

QString k(const QString& nama) { return Schema::kutip(nama); }

QStringList kolomTerdaftar(const Schema::Tabel& t) {
    QStringList ada = t.namaKolom();
    if (QLatin1String(t.nama) == QLatin1String("Pembayaran"))
        for (const Schema::Kolom& c : Schema::kolomTambahanPembayaran()) ada << QString::fromLatin1(c.nama);
    return ada;
}

// How often a long read looks at the cancel flag and reports its progress.
constexpr qint64 kSetiap = 1024;

}  // namespace

Permintaan Permintaan::isi(const QStringList& teksFilter, std::optional<Rentang> rentang) {
    Permintaan p;
    p.jenis = Jenis::Isi;
    p.teksFilter = teksFilter;
    p.rentang = rentang;
    return p;
}

Permintaan Permintaan::cari(const QString& teks) {
    Permintaan p;
    p.jenis = Jenis::Cari;
    p.teksCari = teks;
    return p;
}

bool semua(const QString& teksFilter) {
    return teksFilter.trimmed().compare(QLatin1String("semua"), Qt::CaseInsensitive) == 0;
}

bool sah(const Deskripsi& d, QString* galat) {
    auto gagal = [galat](const QString& s) { return Schema::tolak(galat, s); };
    const Schema::Tabel* t = Schema::tabelDikenal(d.tabel, galat);
    if (!t) return false;
    const QStringList ada = kolomTerdaftar(*t);
    auto periksa = [&](const QStringList& kolom, const QString& apa) {
        for (const QString& c : kolom)
            if (!Schema::namaSah(c) || !ada.contains(c)) return gagal(QStringLiteral("kolom %1 tidak dikenal: %2").arg(apa, c));
        return true;
    };
    if (d.kunci.isEmpty() || d.urut.isEmpty() || d.kolom.isEmpty() || d.cari.isEmpty())
        return gagal(QStringLiteral("kunci, urutan, kolom dan kolom cari wajib ada"));
    if (!periksa({d.kunci}, QStringLiteral("kunci")) || !periksa(d.urut, QStringLiteral("urut")) ||
        !periksa(d.kolom, QStringLiteral("daftar")) || !periksa(d.filter, QStringLiteral("filter")) ||
        !periksa(d.cari, QStringLiteral("cari")))
        return false;
    if (!d.kolomTanggal.isEmpty() && !periksa({d.kolomTanggal}, QStringLiteral("tanggal"))) return false;
    for (const QString& c : d.total)
        if (!d.kolom.contains(c)) return gagal(QStringLiteral("kolom total bukan kolom daftar: ") + c);
    for (const QString& c : d.tampilTanggal)
        if (!d.kolom.contains(c)) return gagal(QStringLiteral("kolom tanggal bukan kolom daftar: ") + c);
    return true;
}

Kueri susun(const Deskripsi& d, const Permintaan& p, QString* galat) {
    Kueri s;
    if (!sah(d, galat)) return s;
    // The condition twice: as the whole statement has it, and for a chunk, where a filter box's
    // column must not bring its index in place of the key's (see Potongan::syarat).
    QStringList syarat, syaratPotongan;
    auto tambah = [&](const QString& teks, const QString& teksPotongan) {
        syarat << teks;
        syaratPotongan << teksPotongan;
    };
    if (p.jenis == Permintaan::Jenis::Cari) {
        QStringList gabung;
        for (const QString& c : d.cari) gabung << QStringLiteral("IFNULL(%1, '')").arg(k(c));
        const QString cari = QStringLiteral("(%1) LIKE '%' || ? || '%'").arg(gabung.join(QStringLiteral(" || ")));
        tambah(cari, cari);
        s.nilai << p.teksCari;
    } else {
        const QString kunci = QStringLiteral("%1 <> ''").arg(k(d.kunci));
        tambah(kunci, kunci);
        if (p.rentang) {
            if (d.kolomTanggal.isEmpty() || !p.rentang->dari.isValid() || !p.rentang->sampai.isValid()) {
                if (galat) *galat = QStringLiteral("rentang tanggal tidak sah");
                return s;
            }
            // Dates are ISO text, so the whole end day is everything before the next day begins.
            const QString rentang = QStringLiteral("%1 >= ? AND %1 < ?").arg(k(d.kolomTanggal));
            tambah(rentang, rentang);
            s.nilai << p.rentang->dari.toString(Qt::ISODate) << p.rentang->sampai.addDays(1).toString(Qt::ISODate);
        }
        const Schema::Tabel& t = Schema::tabel(d.tabel);
        const QStringList bukanTeks = t.namaKolom(Schema::Tipe::TanggalWaktu) + t.namaKolom(Schema::Tipe::YaTidak);
        for (int i = 0; i < d.filter.size(); ++i) {
            const QString teks = p.teksFilter.value(i, QStringLiteral("SEMUA"));
            if (semua(teks)) continue;
            const QString c = k(d.filter[i]);
            // A unary + keeps the column's collation; it drops its affinity, which only a text
            // column can spare (it compares a text with a text either way).
            const QString plus = bukanTeks.contains(d.filter[i]) ? QString() : QStringLiteral("+");
            tambah(c + QStringLiteral(" = ?"), plus + c + QStringLiteral(" = ?"));
            s.nilai << teks;
        }
    }
    const QString pilih = Schema::kutipDaftar(d.kolom);
    s.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                .arg(pilih, k(d.tabel), syarat.join(QStringLiteral(" AND ")), Schema::kutipDaftar(d.urut));
    // A chunk is a seek by one key: a list ordered by more than one column is read in one go.
    if (d.urut.size() == 1)
        s.potongan = {.pilih = pilih,
                      .tabel = d.tabel,
                      .syarat = syaratPotongan.join(QStringLiteral(" AND ")),
                      .kunci = d.urut[0],
                      .syaratUtuh = syarat.join(QStringLiteral(" AND ")),
                      .kunciTetap = d.kunciTetap && d.urut[0] == d.kunci};
    return s;
}

namespace {

// The rows of one read into a new result; a read that stopped for a change (b.berubah()) leaves
// one that failed.
Hasil bacaHasil(BarisSqlite& b, const Deskripsi& d, Kendali* kendali) {
    Hasil h;
    const int n = int(d.kolom.size());
    QVarLengthArray<bool, 32> tanggal(n);
    for (int i = 0; i < n; ++i) tanggal[i] = d.tampilTanggal.contains(d.kolom[i]);
    TabelTeks t(n);
    qint64 baris = 0;
    char tampil[Waktu::kPanjangTampil];
    if (kendali) kendali->baris.store(0, std::memory_order_relaxed);
    while (b.berikut()) {
        for (int i = 0; i < n; ++i) {
            const QByteArrayView sel = b.sel(i);
            if (!tanggal[i] || sel.isEmpty()) {
                t.tambahSel(sel);
            } else if (const int m = Waktu::tampilUtf8(sel, tampil); m >= 0) {
                t.tambahSel(QByteArrayView(tampil, m));
            } else {
                t.tambahSel(Waktu::tampil(QString::fromUtf8(sel)));
            }
        }
        if (++baris % kSetiap == 0 && kendali) {
            kendali->baris.store(baris, std::memory_order_relaxed);
            if (kendali->batal.load(std::memory_order_relaxed)) {
                h.dibatalkan = true;
                h.galat = QStringLiteral("dibatalkan");
                return h;
            }
        }
    }
    h.galat = b.galat();
    if (!h.galat.isEmpty()) return h;
    if (kendali) kendali->baris.store(baris, std::memory_order_relaxed);
    t.padatkan();
    h.total = jumlahkan(d, t);
    h.baris.tukar(t);
    h.ok = true;
    return h;
}

}  // namespace

Hasil jalankan(QSqlDatabase db, const Deskripsi& d, const Permintaan& p, Kendali* kendali) {
    Hasil h;
    const Kueri s = susun(d, p, &h.galat);
    if (s.sql.isEmpty()) return h;
    sqlite3* sq = handelSqlite(db);
    if (!sq) {
        h.galat = QStringLiteral("Database tidak terbuka.");
        return h;
    }
    // The rows are read as the UTF-8 the file holds: through QSqlQuery each cell would become
    // a QVariant and two QStrings on the way, four times the work of the read itself. A read
    // that a change between two chunks made void is read again, from nothing.
    h = bacaTetap(sq, s, [&](BarisSqlite& b) { return bacaHasil(b, d, kendali); });
    if (!h.ok && !h.dibatalkan) qWarning("daftar %s: %s", qPrintable(d.tabel), qPrintable(h.galat));
    return h;
}

QList<Total> jumlahkan(const Deskripsi& d, const TabelTeks& t) {
    QList<Total> out;
    for (const QString& c : d.total) {
        const int kol = int(d.kolom.indexOf(c));
        // Summed in 128 bits: corrections below 0 may bring a sum back within range after it
        // passed the limit on the way.
        __int128 jumlah = 0;
        bool lewat = false;
        if (kol >= 0 && kol < t.jumlahKolom())
            for (qsizetype r = 0, n = t.jumlahBaris(); r < n && !lewat; ++r)
                jumlah += Angka::bulatUtf8(t.selUtf8(r, kol), &lewat);
        if (lewat || jumlah > std::numeric_limits<qint64>::max() || jumlah < std::numeric_limits<qint64>::min())
            out << Total();
        else
            out << Total(qint64(jumlah));
    }
    return out;
}

QStringList itemFilter(QSqlDatabase db, const Deskripsi& d, const QString& kolom, QString* galat) {
    QStringList out{QStringLiteral("SEMUA")};
    if (!d.filter.contains(kolom) || !sah(d)) return out;
    sqlite3* sq = handelSqlite(db);
    if (!sq) return out;
    // Where the column has an index, the values come from it (in its order) without reading
    // every row, in chunks like a list's rows; without one, in one statement in the order the
    // rows first give them. They are read as UTF-8, each made a QString once. A row's value may
    // change between two chunks: such a read is made again (see BarisSqlite).
    Kueri kueri;
    kueri.sql = QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL").arg(k(kolom), k(d.tabel));
    kueri.potongan = {.pilih = QStringLiteral("DISTINCT ") + k(kolom), .tabel = d.tabel, .kunci = kolom, .beda = true};
    return bacaTetap(sq, kueri, [&](BarisSqlite& b) {
        QStringList nilai = out;
        while (b.berikut()) nilai << QString::fromUtf8(b.sel(0));
        if (b.galat().isEmpty()) return nilai;
        if (galat) *galat = b.galat();
        return out;
    });
}

}  // namespace Lists
