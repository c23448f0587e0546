/*
 * Gathers the column names that each use of a table takes and checks them against the schema's
 * declaration. daftar and input pair a label with the columns of one use, so a failing check can
 * tell which use it was. labelStruk prints a receipt through a fixture's printer and reads the
 * labels back. periksa compares one such list with Schema::tabel's declared columns.
 */
#include "testsupport/KolomDeklarasi.h"

#include "core/Schema.h"
#include "platform/Printer.h"
#include "testsupport/Fixture.h"

#include <QRegularExpression>
#include <QtTest>

namespace KolomDeklarasi {

Pemakaian daftar(const Transaksi::DeskriptorDaftar& d) {
    QStringList filter, total;
    for (const auto& x : d.filter) filter << x.kolom;
    for (const auto& x : d.total) total << x.kolom;
    // The key, the range column and the date columns share one entry. For example, key "Kode" with
    // range "Tgl" and dates ["TglBayar"] gives ["Kode", "Tgl", "TglBayar"].
    return {{QStringLiteral("list: columns"), d.kolom},
            {QStringLiteral("list: key, range, dates"), QStringList{d.kunci, d.kolomRentang} + d.kolomTanggal},
            {QStringLiteral("list: filters"), filter},
            {QStringLiteral("list: totals"), total},
            {QStringLiteral("list: search"), d.kolomCari},
            {QStringLiteral("list: export all"), d.kolomEksportSemua}};
}

Pemakaian input(const Transaksi::DeskriptorInput& i) {
    QStringList kotak;
    for (const Transaksi::Kotak& k : i.kotak) kotak << k.kolom;
    return {{QStringLiteral("input: boxes"), kotak},
            {QStringLiteral("input: number"), {i.kolomNomor}},
            {QStringLiteral("input: entry print"), i.entriHtml.kolom},
            {QStringLiteral("input: entry print key"), {i.entriHtml.kolomKunci}}};
}

QStringList labelStruk(const Transaksi::ModulStruk& m) {
    Fixture f(false);
    // A failed print, or any number of recorded documents other than one, gives an empty list,
    // which periksa then rejects through its non-empty check.
    if (!Transaksi::cetakStruk(m, QStringLiteral("UJI-1"), QStringLiteral("KECIL58"), QStringLiteral("8")) ||
        f.cetak->dokumen.size() != 1)
        return {};
    // Captures the text before " = " at the start of a line when it holds no whitespace. "Kode =
    // UJI-1" gives "Kode"; a line without " = ", or a label with a space, is skipped.
    static const QRegularExpression re(QStringLiteral("^(\\S+) = "));
    QStringList out;
    for (const QString& b : Cetak::barisTeks(f.cetak->dokumen.first()))
        if (const auto x = re.match(b); x.hasMatch()) out << x.captured(1);
    return out;
}

void periksa(const QString& tabel, const QStringList& kolom, Lingkup lingkup) {
    QStringList deklarasi = Schema::tabel(tabel).namaKolom();
    QVERIFY(!kolom.isEmpty());
    QVERIFY(!deklarasi.isEmpty());
    for (const QString& k : kolom)
        QVERIFY2(deklarasi.contains(k), qPrintable(k + " is no declared column of " + tabel));
    // Only SemuaAcak sorts both sides, so SemuaUrut also demands the declaration's order, and
    // Sebagian checks membership alone.
    QStringList urut = kolom;
    if (lingkup == SemuaAcak) {
        urut.sort();
        deklarasi.sort();
    }
    if (lingkup != Sebagian) QCOMPARE(urut, deklarasi);
}

}  // namespace KolomDeklarasi
