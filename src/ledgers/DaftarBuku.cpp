/*
 * Turns a ledger's list description into the shared list window's descriptor. Columns, range,
 * filters, totals and search come from Buku::daftar. Editing opens the ledger's input window, and
 * a deletion first passes lanjutkan's question.
 */
#include "ledgers/DaftarBuku.h"

#include "ledgers/InputBuku.h"
#include "transaksi/JendelaDaftar.h"

namespace Ledger {

Transaksi::DeskriptorDaftar deskriptorDaftar(const Buku& b) {
    const Daftar& l = b.daftar;
    Transaksi::DeskriptorDaftar d;
    d.namaJendela = b.namaList;
    d.judul = l.judul;
    d.tabel = b.tabel;
    d.kunci = l.deskripsi.kunci;
    d.kolom = l.deskripsi.kolom;
    // Its own entries, and the rows that payments, deposits and withdrawals post.
    d.prefixNomor = {b.prefixNomor, QStringLiteral("PEM-"), QStringLiteral("TAM-"), QStringLiteral("TAR-")};
    d.kolomRentang = l.deskripsi.kolomTanggal;
    d.kolomTanggal = {l.deskripsi.kolomTanggal};
    // The range opens on the last 30 days, ending today.
    d.rentangMundur = 30;
    d.rentangMaju = 0;
    // Each filter is the column name given twice.
    for (const QString& k : l.deskripsi.filter) d.filter.append({k, k});
    // When fewer captions than totals are listed, value(i) gives an empty caption.
    for (int i = 0; i < l.deskripsi.total.size(); ++i) d.total.append({l.labelTotal.value(i), l.deskripsi.total[i]});
    d.kolomCari = l.deskripsi.cari;
    d.kolomEksportSemua = l.kolomEksportSemua;
    d.judulEksportLengkap = true;
    d.awalanHak = b.tabel;
    d.jumlahKolomHapus = l.kolomHapus;
    d.buatInput = [b](QWidget* pemilik, const QString& kunciLama) { return bukaInput(b, pemilik, kunciLama); };
    // Returns false when the user declines for a row that a payment, deposit or withdrawal posted;
    // own entries pass without a question.
    d.sebelumHapus = [b](Transaksi::JendelaDaftar& w, const QString& faktur) {
        return lanjutkan(b, faktur, Aksi::Hapus, &w);
    };
    return d;
}

}  // namespace Ledger
