#pragma once
// A small transaction module of the tests, on a table `Uji` the tests make: it shows the shared
// input window doing its work without any real module. Its save records what it was given and
// refuses when a test asks it to.
#include "testsupport/Gui.h"
#include "transaksi/DeskriptorInput.h"

#include <QList>
#include <QSqlDatabase>

namespace Uji {

// Boxes: Kode (the number, "UJI-" + time + counter UjiKode), Nama, Jenis (combo with its
// lookup table UjiJenis), Jumlah (required amount), Bayar (amount), Tgl (required date),
// TglBayar (a date that may stay empty). Kode, Nama, Jenis, Jumlah and Tgl are required.
const Transaksi::DeskriptorInput& inputUji();
// A fixture with the table Uji (Kode key, one column per box). mulai() brings it back
// to where each test starts: the table holding the one row UJI-1, no counter row, no trigger,
// no message, no recorded save.
class FixtureInput : public Fixture {
public:
    FixtureInput();
    void mulai();
};

struct RekamanSimpan {
    QList<Transaksi::Simpanan> simpanan;  // every save that was asked for
    QString tolak;                        // not empty: the save refuses with this cause
    QString kolomTolak;                   // ... naming this box
};
// The record of the test module's saves (cleared by a test).
RekamanSimpan& rekamanSimpan();

}  // namespace Uji
