/*
 * Builds the descriptors of the master-data tables and checks them against the schema.
 * deskriptorDasar gives every table the same derived window names, its schema columns and the Kode
 * and Nama inputs. Each table function adds its own filters and inputs once, in a function-local
 * static, and returns it by reference. sah then refuses a descriptor whose columns, filters,
 * inputs or sources the schema does not know.
 */
#include "masterdata/Deskriptor.h"

#include "core/Schema.h"

namespace Master {

namespace {

QStringList kolomTabel(const char* tabel) {
    const Schema::Tabel* t = Schema::cari(QString::fromLatin1(tabel));
    // An unknown table gives no columns, which sah later refuses because Kode must come first.
    return t ? t->namaKolom() : QStringList();
}

}  // namespace

Isian isianTeks(const QString& kolom, const QString& kotak, const QString& label, bool wajib) {
    Isian i;
    i.kolom = kolom;
    i.namaKotak = kotak;
    i.namaLabel = label;
    i.wajib = wajib;
    return i;
}

Isian isianCombo(const QString& kolom, bool wajib) {
    // For kolom "Kelas" the box is "txtKelas" and the label "lblKelas".
    Isian i = isianTeks(kolom, QStringLiteral("txt") + kolom, QStringLiteral("lbl") + kolom, wajib);
    i.jenis = JenisIsian::Combo;
    return i;
}

Deskriptor deskriptorDasar(const char* awalan, const char* tabel) {
    Deskriptor x;
    x.tabel = QString::fromLatin1(tabel);
    // With awalan "Aa" and tabel "Siswa": namaList "AaSiswa", namaInput "AaSiswaInput", namaImport
    // "AaSiswaImport", kunciNomor "SiswaKode".
    x.namaList = QString::fromLatin1(awalan) + x.tabel;
    x.namaInput = x.namaList + QStringLiteral("Input");
    x.namaImport = x.namaList + QStringLiteral("Import");
    x.namaKategori = x.namaList + QStringLiteral("Kategori");
    x.judulInput = x.tabel;
    x.kolom = kolomTabel(tabel);
    x.kolomCari = x.kolom;
    x.kunciNomor = x.tabel + QStringLiteral("Kode");
    x.isian = {isianTeks(QStringLiteral("Kode"), QStringLiteral("TxtKode"), QStringLiteral("lblKode"), true),
               isianTeks(QStringLiteral("Nama"), QStringLiteral("TxtNama"), QStringLiteral("lblNama"), true)};
    return x;
}

// Returns the first input of that column. The pointer points into isian, so it stays valid only
// while that list is not changed.
const Isian* Deskriptor::isianKolom(const QString& k) const {
    for (const Isian& i : isian)
        if (i.kolom == k) return &i;
    return nullptr;
}

const Deskriptor& kelas() {
    // Built on the first call only; later calls return the same object.
    static const Deskriptor d = [] {
        Deskriptor x = deskriptorDasar("Aa", "Kelas");
        return x;
    }();
    return d;
}

const Deskriptor& siswa() {
    static const Deskriptor d = [] {
        Deskriptor x = deskriptorDasar("Aa", "Siswa");
        x.filter = {Filter{QStringLiteral("Kelas")}};

        Isian kls = isianTeks(QStringLiteral("Kelas"), QStringLiteral("txtKelas"), QStringLiteral("lblKelas"));
        kls.jenis = JenisIsian::Combo;
        kls.sumber.tabel = QStringLiteral("Kelas");  // the class codes, stored as typed
        // The lookup list of the student family; its button stays hidden, as nothing reads
        // the list (the class box is filled from Kelas).
        kls.tabelLookup = QStringLiteral("SiswaKelas");
        kls.namaTombolLookup = QStringLiteral("CmdKelas");
        kls.tombolLookupTampil = false;

        Isian saldo = isianTeks(QStringLiteral("Saldo"), QStringLiteral("TxtSaldo"), QStringLiteral("LblSaldo"));
        saldo.uang = true;
        saldo.latar = QColor(200, 226, 255);

        x.isian += {kls,
                    isianTeks(QStringLiteral("Alamat"), QStringLiteral("TxtAlamat"), QStringLiteral("LblAlamat")),
                    isianTeks(QStringLiteral("NomorHP"), QStringLiteral("TxtNomorHP"), QStringLiteral("LblNomorHP")),
                    saldo};
        return x;
    }();
    return d;
}

bool sah(const Deskriptor& d, QString* galat) {
    // Each refusal goes through Schema::tolak with its reason text, and sah returns what tolak
    // gives at the first check that fails.
    auto gagal = [galat](const QString& s) { return Schema::tolak(galat, s); };
    const Schema::Tabel* t = Schema::tabelDikenal(d.tabel, galat);
    if (!t) return false;
    const QStringList ada = t->namaKolom();
    auto kolomSah = [&](const QString& k) { return Schema::namaSah(k) && ada.contains(k); };
    // Kode must be the first listed column, and Nama must appear somewhere in the list.
    if (d.kolom.isEmpty() || d.kolom.first() != QLatin1String("Kode") || !d.kolom.contains(QLatin1String("Nama")))
        return gagal(QStringLiteral("kolom Kode dan Nama wajib ada"));
    for (const QString& k : d.kolom)
        if (!kolomSah(k)) return gagal(QStringLiteral("kolom tidak dikenal: ") + k);
    for (const QString& k : d.kolomCari)
        if (!kolomSah(k)) return gagal(QStringLiteral("kolom cari tidak dikenal: ") + k);
    for (const Filter& f : d.filter)
        if (!kolomSah(f.kolom)) return gagal(QStringLiteral("kolom filter tidak dikenal: ") + f.kolom);
    if (!Schema::namaSah(d.kunciNomor)) return gagal(QStringLiteral("kunci nomor tidak sah"));
    for (const Isian& i : d.isian) {
        if (!kolomSah(i.kolom)) return gagal(QStringLiteral("kolom isian tidak dikenal: ") + i.kolom);
        // A source table the schema knows must hold the named column. Otherwise the source passes
        // only as an undeclared lookup table that has a plain name and is read through Kode.
        if (i.sumber.dariTabel()) {
            const Schema::Tabel* s = Schema::cari(i.sumber.tabel);
            if (!s || !Schema::namaSah(i.sumber.kolom) || !s->namaKolom().contains(i.sumber.kolom)) {
                // A lookup table (one column Kode) is not declared; its name must still be plain.
                if (!Schema::namaSah(i.sumber.tabel) || i.sumber.kolom != QLatin1String("Kode"))
                    return gagal(QStringLiteral("sumber tidak sah: ") + i.sumber.tabel);
            }
        }
        if (!i.tabelLookup.isEmpty() && !Schema::namaSah(i.tabelLookup))
            return gagal(QStringLiteral("tabel lookup tidak sah: ") + i.tabelLookup);
    }
    // The Kode and Nama inputs added by deskriptorDasar satisfy this unless a table replaces the
    // isian list without them.
    if (!d.isianKolom(QStringLiteral("Kode")) || !d.isianKolom(QStringLiteral("Nama")))
        return gagal(QStringLiteral("isian Kode dan Nama wajib ada"));
    return true;
}

}  // namespace Master
