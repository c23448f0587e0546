#pragma once
// What the user reads when a save was refused, in every window that saves what was typed: that
// nothing was stored, why, and that the window still holds the entry as it was typed, so the
// user knows both that the save must be done again and that nothing needs typing anew.
#include <QString>

namespace Jendela {

// "<apa> tidak tersimpan:\n<sebab>\n\nIsian tetap seperti yang diketik." (`apa`: what was not
// stored, "Data Tagihan", "Header"; `sebab`: why, for the user). With `perbaiki` (the cause is
// a box the user can correct) it ends "...; perbaiki lalu simpan lagi." instead.
QString pesanTidakTersimpan(const QString& apa, const QString& sebab, bool perbaiki = false);

}  // namespace Jendela
