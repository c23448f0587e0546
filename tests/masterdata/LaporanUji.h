#pragma once
// The HTML list report of a master list as text, printed at a given time: what the list's
// export writes, for golden comparisons.
#include "lists/Laporan.h"
#include "masterdata/MasterData.h"

#include <QBuffer>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace Uji {

// The report of these rows (the list's columns, without the row number), without the file's
// closing line end.
inline QString laporanHtml(const Master::Deskriptor& d, const QStringList& teksFilter, const QList<QStringList>& baris,
                           const QDateTime& waktu) {
    Lists::KepalaLaporan k = Master::kepalaMaster(d, teksFilter);
    k.waktuCetak = waktu;
    Lists::BarisDaftar sumber(baris, int(d.kolom.size()));
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    Lists::tulisHtml(buf, k, sumber);
    QString s = QString::fromUtf8(buf.data());
    s.chop(2);
    return s;
}

}  // namespace Uji
