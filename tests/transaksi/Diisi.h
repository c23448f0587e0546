#pragma once
// What the tests of a transaction save that waits or is refused share: the six modules that
// save money, each one's input window filled in, and a count of a table's rows read through a
// connection of its own.
#include "billing/InputTagihan.h"
#include "billing/PembayaranInput.h"
#include "ledgers/Buku.h"
#include "ledgers/InputBuku.h"
#include "savings/InputTabungan.h"
#include "savings/Jenis.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/KoneksiLain.h"
#include "transaksi/FrmInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

namespace Uji {

inline const QStringList kModul{"Tagihan", "TambahSaldo", "TarikSaldo", "Jurnal", "CashFlow", "Pembayaran"};

// The module's input window for a new entry, every box it needs typed in, over a student S001
// with an unpaid bill B1.
inline Transaksi::JendelaInput* bukaDiisi(const Fixture& fx, const QString& modul) {
    fx.exec("INSERT INTO Siswa (Kode, Nama, Kelas, Saldo) VALUES ('S001', 'Ani', '7A', '300000')");
    fx.exec("INSERT INTO Tagihan (Kode, Nama, AkunKode, AkunNama, SiswaKode, SiswaNama, Jumlah, Kurang, Status) "
            "VALUES ('B1', 'Spp Juni', 'SPP', 'Spp', 'S001', 'Ani', '150000', '150000', 'belum lunas')");
    if (modul == QLatin1String("Pembayaran")) {
        Transaksi::JendelaInput* w = Billing::bukaInputPembayaran(nullptr, QString());
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        QTest::keyClicks(anak<QLineEdit>(w, "txtSiswaKode"), "S001");
        QTest::keyClick(anak<QLineEdit>(w, "txtSiswaKode"), Qt::Key_Return);
        QTest::keyClicks(anak<QLineEdit>(w, "txtTagihanKode"), "B1");
        QTest::keyClick(anak<QLineEdit>(w, "txtTagihanKode"), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // MASUKKAN
        QTest::keyClicks(anak<QLineEdit>(w, "txtBayar"), "150000");
        return w;
    }
    Transaksi::FrmInput* w = nullptr;
    if (modul == QLatin1String("Tagihan")) {
        w = qobject_cast<Transaksi::FrmInput*>(Billing::bukaInputTagihan(nullptr, QString()));
        for (const auto& [k, v] : {std::pair{"Nama", "Spp Juli"}, {"Kelas", "7A"}, {"AkunKode", "SPP"},
                                   {"AkunNama", "Spp"}, {"Kategori", "SEKALI"}, {"SiswaKode", "S001"},
                                   {"SiswaNama", "Ani"}, {"Jumlah", "150.000"}})
            w->setTeks(k, v);
    } else if (modul.endsWith(QLatin1String("Saldo"))) {
        const Tabungan::Jenis& j = modul == Tabungan::tambahSaldo().tabel ? Tabungan::tambahSaldo() : Tabungan::tarikSaldo();
        w = qobject_cast<Transaksi::FrmInput*>(Tabungan::bukaInput(j, nullptr, QString()));
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        QTest::keyClicks(w->kotak("SiswaKode"), "S001");
        QTest::keyClicks(w->kotak("Nominal"), "1.000");
    } else {
        const Ledger::Buku& b = modul == Ledger::jurnal().tabel ? Ledger::jurnal() : Ledger::cashFlow();
        w = qobject_cast<Transaksi::FrmInput*>(Ledger::bukaInput(b, nullptr, QString()));
        const QStringList v = QStringLiteral("|2024-07-15|Uang kas|1000|0|A|B|C|kasir").split('|');
        for (int i = 1; i < b.kolom.size(); ++i) w->setTeks(b.kolom[i], v.value(i));
    }
    return w;
}

inline int jumlahBaris(const QString& path, const QString& tabel) {
    KoneksiLain cek(path);
    QSqlQuery q(cek.db());
    return q.exec("SELECT count(*) FROM " + tabel) && q.next() ? q.value(0).toInt() : -1;
}

}  // namespace Uji
