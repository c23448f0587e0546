/*
 * Defines the two kinds. A lambda builds each one into a function-local static on the first call,
 * and it is returned by reference, so every caller shares one instance and pointers to it stay
 * valid. The kinds differ in the sign of the amount, the balance limit, the order of postings, the
 * captions, the box widths and the receipt options.
 */
#include "savings/Jenis.h"

#include "core/Schema.h"

namespace Tabungan {

const Jenis& tambahSaldo() {
    static const Jenis j = [] {
        Jenis x;
        x.tabel = QString::fromLatin1(Schema::Tabungan::TambahSaldo);
        x.tabelNomor = NomorFaktur::Tabel::TambahSaldo;
        x.namaList = QStringLiteral("BeTambahSaldo");
        x.namaInput = QStringLiteral("BeTambahSaldoInput");
        x.namaCari = QStringLiteral("BeTambahSaldoCari");
        x.prefixNomor = QStringLiteral("TAM-");
        x.tanda = 1;
        // A deposit only raises the balance, so a save never refuses it for ending below 0.
        x.batas = Master::Saldo::Batas::BolehNegatif;
        x.cashFlowDahulu = false;
        x.keteranganJurnal = QStringLiteral("Tambah Saldo, ");
        x.keteranganCashFlow = QStringLiteral("TambahSaldo ");
        x.labelSaldoLama = QStringLiteral("Saldo Lama");
        x.labelSaldoBaru = QStringLiteral("Saldo Baru");
        x.lebarNomor = 3855;
        x.lebarTanggal = 2295;
        x.lebarKode = 2055;
        x.lebarKelas = 1575;
        x.lebarAngka = 2055;
        x.judulStruk = QStringLiteral("TAMBAH SALDO");
        x.totalStruk58 = false;
        return x;
    }();
    return j;
}

const Jenis& tarikSaldo() {
    static const Jenis j = [] {
        Jenis x;
        x.tabel = QString::fromLatin1(Schema::Tabungan::TarikSaldo);
        x.tabelNomor = NomorFaktur::Tabel::TarikSaldo;
        x.namaList = QStringLiteral("BfTarikSaldo");
        x.namaInput = QStringLiteral("BfTarikSaldoInput");
        x.namaCari = QStringLiteral("BfTarikSaldoCari");
        x.prefixNomor = QStringLiteral("TAR-");
        // With tanda -1, a balance of 100 and an amount of 150 give 100 + (-1 × 150) = -50.
        x.tanda = -1;
        // A new withdrawal that would end below 0, like the -50 in the example above, is refused
        // at save with "Saldo tidak cukup".
        x.batas = Master::Saldo::Batas::TidakDiBawahNol;
        // Withdrawals write the cash-flow posting before the journal posting; deposits write them
        // in the reverse order.
        x.cashFlowDahulu = true;
        x.keteranganJurnal = QStringLiteral("Tarik Saldo, ");
        x.keteranganCashFlow = QStringLiteral("TarikSaldo ");
        x.labelSaldoLama = QStringLiteral("SaldoLama");
        x.labelSaldoBaru = QStringLiteral("SaldoBaru");
        x.lebarNomor = 4215;
        x.lebarTanggal = 1815;
        x.lebarKode = 1575;
        x.lebarKelas = 1455;
        x.lebarAngka = 1575;
        x.judulStruk = QStringLiteral("TARIK SALDO");
        // Only the withdrawal's narrow receipt ends with a TotalNominal line.
        x.totalStruk58 = true;
        return x;
    }();
    return j;
}

}  // namespace Tabungan
