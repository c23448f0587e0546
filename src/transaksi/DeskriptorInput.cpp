/*
 * Builds the boxes of an input descriptor and checks a finished one. The builders derive every
 * object name from the column: kotakTeks sets the caption name, and kotakCombo and kotakTanggal
 * start from a text box named "txt" plus the column. wajib and uang are applied to a box that is
 * already built. sah walks the boxes in tab order and compares each with the columns seen so far,
 * which catches duplicates and a first box marked sebaris.
 */
#include "transaksi/DeskriptorInput.h"

#include "core/Schema.h"

namespace Transaksi {

namespace {
// "Kode" gives "lblKode".
QString label(const QString& kolom) { return QStringLiteral("lbl") + kolom; }
}  // namespace

Kotak kotakTeks(const QString& kolom, const QString& nama) {
    Kotak k;
    k.kolom = kolom;
    k.namaKotak = nama;
    k.namaLabel = label(kolom);
    return k;
}

Kotak kotakCombo(const QString& kolom, const QString& tabelLookup) {
    // For "Kelas": box txtKelas, caption lblKelas, lookup button CmdKelas.
    Kotak k = kotakTeks(kolom, QStringLiteral("txt") + kolom);
    k.jenis = JenisKotak::Combo;
    k.tabelLookup = tabelLookup;
    k.namaTombolLookup = QStringLiteral("Cmd") + kolom;
    return k;
}

Kotak kotakTanggal(const QString& kolom, bool bolehKosong) {
    Kotak k = kotakTeks(kolom, QStringLiteral("txt") + kolom);
    k.jenis = JenisKotak::Tanggal;
    k.bolehKosong = bolehKosong;
    return k;
}

// For "Nominal" the message is "Isikan Nominal"; this touches only the message, so it can be
// combined with uang in either order.
Kotak wajib(Kotak k) {
    k.pesanWajib = QStringLiteral("Isikan ") + k.kolom;
    return k;
}

Kotak uang(Kotak k) {
    k.uang = true;
    // The name is built from namaLabel, so uang must be applied to a box a builder has made:
    // "Nominal" gives "UanglblNominal".
    k.namaUang = QStringLiteral("Uang") + k.namaLabel;
    return k;
}

const Kotak* DeskriptorInput::kotakKolom(const QString& kolom) const {
    // sah refuses repeated columns, so in a valid descriptor at most one box matches; this returns
    // the first.
    for (const Kotak& k : kotak)
        if (k.kolom == kolom) return &k;
    return nullptr;
}

bool sah(const DeskriptorInput& d, QString* galat) {
    auto gagal = [galat](const QString& s) {
        if (galat) *galat = s;
        return false;
    };
    if (!Schema::namaSah(d.tabel)) return gagal(QStringLiteral("nama tabel tidak sah: ") + d.tabel);
    if (!Schema::namaSah(d.kunciNomor)) return gagal(QStringLiteral("kunci nomor tidak sah: ") + d.kunciNomor);
    const Kotak* nomor = d.kotakKolom(d.kolomNomor);
    if (!nomor || nomor->jenis != JenisKotak::Teks) return gagal(QStringLiteral("kotak nomor tidak ada"));
    // The save is required, together with either a receipt function or a panel.
    if (!d.simpan || (!d.struk && !d.panel)) return gagal(QStringLiteral("simpan atau struk tidak ada"));
    QStringList kolom;
    for (const Kotak& k : d.kotak) {
        if (!Schema::namaSah(k.kolom) || kolom.contains(k.kolom))
            return gagal(QStringLiteral("kolom tidak sah atau dobel: ") + k.kolom);
        if (!k.tabelLookup.isEmpty() && !Schema::namaSah(k.tabelLookup))
            return gagal(QStringLiteral("tabel lookup tidak sah: ") + k.tabelLookup);
        if (k.uang && k.jenis == JenisKotak::Tanggal) return gagal(QStringLiteral("tanggal bukan jumlah: ") + k.kolom);
        // An empty list of seen columns means this is the first box, which has no box before it to
        // stand beside.
        if (k.sebaris && kolom.isEmpty()) return gagal(QStringLiteral("kotak pertama tidak bisa sebaris: ") + k.kolom);
        if ((k.hanyaBaca || k.tetapSaatUbah) && k.jenis != JenisKotak::Teks)
            return gagal(QStringLiteral("hanya kotak teks yang bisa hanya-baca: ") + k.kolom);
        if (k.hanyaBaca && k.kolom == d.kolomNomor) return gagal(QStringLiteral("kotak nomor diisi pengguna"));
        // The pick button's name and its action come together: both present or both absent.
        if (bool(k.pilih) != !k.namaTombolPilih.isEmpty())
            return gagal(QStringLiteral("tombol pilih tanpa nama atau tanpa aksi: ") + k.kolom);
        kolom << k.kolom;
    }
    // An empty kolomAwal means the first box takes the focus, so it is checked only when set.
    if (!d.kolomAwal.isEmpty() && !d.kotakKolom(d.kolomAwal))
        return gagal(QStringLiteral("kotak awal tidak ada: ") + d.kolomAwal);
    return true;
}

DeskriptorInput deskriptorFaktur(const QString& nama, const QString& tabel, const QString& prefixNomor) {
    DeskriptorInput d;
    d.nama = nama;
    d.judul = tabel;
    d.tabel = tabel;
    d.kolomNomor = QStringLiteral("Faktur");
    d.prefixNomor = prefixNomor;
    // The counter key follows the table: "Tagihan" gives "TagihanFaktur".
    d.kunciNomor = tabel + QStringLiteral("Faktur");
    return d;
}

}  // namespace Transaksi
