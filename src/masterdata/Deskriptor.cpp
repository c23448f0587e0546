#include "masterdata/Deskriptor.h"

#include "masterdata/Akun.h"

#include "core/Schema.h"

namespace Master {

namespace {

Isian teks(const QString& kolom, const QString& kotak, const QString& label, bool wajib = false) {
    Isian i;
    i.kolom = kolom;
    i.namaKotak = kotak;
    i.namaLabel = label;
    i.wajib = wajib;
    return i;
}

Isian combo(const QString& kolom, bool wajib = true) {
    Isian i = teks(kolom, QStringLiteral("txt") + kolom, QStringLiteral("lbl") + kolom, wajib);
    i.jenis = JenisIsian::Combo;
    return i;
}

QStringList kolomTabel(const char* tabel) {
    const Schema::Tabel* t = Schema::cari(QString::fromLatin1(tabel));
    return t ? t->namaKolom() : QStringList();
}

// What every master table shares: window names from the ordering prefix and the table, the
// table's declared columns (also searched), the numbering key, and the Kode and Nama boxes
// first in the input window.
Deskriptor dasar(const char* awalan, const char* tabel) {
    Deskriptor x;
    x.tabel = QString::fromLatin1(tabel);
    x.namaList = QString::fromLatin1(awalan) + x.tabel;
    x.namaInput = x.namaList + QStringLiteral("Input");
    x.namaImport = x.namaList + QStringLiteral("Import");
    x.namaKategori = x.namaList + QStringLiteral("Kategori");
    x.judulInput = x.tabel;
    x.kolom = kolomTabel(tabel);
    x.kolomCari = x.kolom;
    x.kunciNomor = x.tabel + QStringLiteral("Kode");
    x.isian = {teks(QStringLiteral("Kode"), QStringLiteral("TxtKode"), QStringLiteral("lblKode"), true),
               teks(QStringLiteral("Nama"), QStringLiteral("TxtNama"), QStringLiteral("lblNama"), true)};
    return x;
}

}  // namespace

const Isian* Deskriptor::isianKolom(const QString& k) const {
    for (const Isian& i : isian)
        if (i.kolom == k) return &i;
    return nullptr;
}

const Deskriptor& kelas() {
    static const Deskriptor d = [] {
        Deskriptor x = dasar("Aa", "Kelas");
        return x;
    }();
    return d;
}

const Deskriptor& siswa() {
    static const Deskriptor d = [] {
        Deskriptor x = dasar("Aa", "Siswa");
        x.filter = {Filter{QStringLiteral("Kelas")}};

        Isian kls = teks(QStringLiteral("Kelas"), QStringLiteral("txtKelas"), QStringLiteral("lblKelas"));
        kls.jenis = JenisIsian::Combo;
        kls.sumber.tabel = QStringLiteral("Kelas");  // the class codes, stored as typed
        // The lookup list of the student family; its button stays hidden, as nothing reads
        // the list (the class box is filled from Kelas).
        kls.tabelLookup = QStringLiteral("SiswaKelas");
        kls.namaTombolLookup = QStringLiteral("CmdKelas");
        kls.tombolLookupTampil = false;

        Isian saldo = teks(QStringLiteral("Saldo"), QStringLiteral("TxtSaldo"), QStringLiteral("LblSaldo"));
        saldo.uang = true;
        saldo.latar = QColor(200, 226, 255);

        x.isian += {kls,
                    teks(QStringLiteral("Alamat"), QStringLiteral("TxtAlamat"), QStringLiteral("LblAlamat")),
                    teks(QStringLiteral("NomorHP"), QStringLiteral("TxtNomorHP"), QStringLiteral("LblNomorHP")),
                    saldo};
        return x;
    }();
    return d;
}

const Deskriptor& akun() {
    static const Deskriptor d = [] {
        Deskriptor x = dasar("Ae", "Akun");
        x.filter = {Filter{QStringLiteral("Kategori")}};
        Isian kategori = combo(QStringLiteral("Kategori"));
        kategori.sumber.tetap = {QStringLiteral("KAS MASUK"), QStringLiteral("KAS KELUAR")};
        x.isian += {kategori};
        return x;
    }();
    return d;
}

const Deskriptor& akunTagihan() {
    static const Deskriptor d = [] {
        Deskriptor x = dasar("Af", "AkunTagihan");
        x.judulInput = QStringLiteral("Akuntagihan");  // the table name in proper case
        for (const char* f : {"Kelas", "AkunKode", "AkunNama", "Jumlah", "Kategori", "TahunAjaran"})
            x.filter << Filter{QString::fromLatin1(f)};

        Isian kelas = combo(QStringLiteral("Kelas"));
        kelas.sumber.tabel = QStringLiteral("Kelas");
        Isian akunKode = combo(QStringLiteral("AkunKode"));
        akunKode.sumber.tabel = QStringLiteral("Akun");
        Isian jumlah = combo(QStringLiteral("Jumlah"));
        jumlah.uang = true;
        jumlah.labelUang = true;
        jumlah.sumber.tabel = QStringLiteral("AkunTagihanJumlah");
        jumlah.sumber.distinct = true;
        jumlah.tabelLookup = QStringLiteral("AkunTagihanJumlah");
        jumlah.namaTombolLookup = QStringLiteral("CmdJumlah");
        Isian kategori = combo(QStringLiteral("Kategori"));
        kategori.sumber.tetap = {QStringLiteral("PERBULAN"), QStringLiteral("SEKALI")};
        Isian tahunAjaran = combo(QStringLiteral("TahunAjaran"));
        tahunAjaran.sumber.tabel = QStringLiteral("AkunTagihanTahunAjaran");
        tahunAjaran.sumber.distinct = true;
        tahunAjaran.tabelLookup = QStringLiteral("AkunTagihanTahunAjaran");
        tahunAjaran.namaTombolLookup = QStringLiteral("CmdTahunAjaran");

        x.isian += {kelas,
                    akunKode,
                    teks(QStringLiteral("AkunNama"), QStringLiteral("txtAkunNama"), QStringLiteral("lblAkunNama"), true),
                    jumlah,
                    kategori,
                    tahunAjaran};
        x.periksa = Akun::periksaTagihan;
        x.siapkanInput = Akun::siapkanInputTagihan;
        return x;
    }();
    return d;
}

bool sah(const Deskriptor& d, QString* galat) {
    auto gagal = [galat](const QString& s) {
        if (galat) *galat = s;
        return false;
    };
    const Schema::Tabel* t = Schema::cari(d.tabel);
    if (!t || !Schema::namaSah(d.tabel)) return gagal(QStringLiteral("tabel tidak dikenal: ") + d.tabel);
    const QStringList ada = t->namaKolom();
    auto kolomSah = [&](const QString& k) { return Schema::namaSah(k) && ada.contains(k); };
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
    if (!d.isianKolom(QStringLiteral("Kode")) || !d.isianKolom(QStringLiteral("Nama")))
        return gagal(QStringLiteral("isian Kode dan Nama wajib ada"));
    return true;
}

}  // namespace Master
