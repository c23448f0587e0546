#include "lists/Laporan.h"

#include "core/AppState.h"
#include "core/Berkas.h"
#include "core/GalatDb.h"
#include "core/Html.h"
#include "core/Lokal.h"
#include "platform/Spreadsheet.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QVarLengthArray>
#include <optional>

namespace Lists {

namespace {

constexpr int kSelHtml = 20;                 // a report row holds the list's first 20 columns
constexpr qsizetype kPotongan = 256 * 1024;  // the report goes to the file in pieces this big

void setGalat(QString* galat, const QString& pesan) {
    if (galat) *galat = pesan;
}

// Rows that could not be read (of tabel, when named), then the cause in the user's words first:
// a file another copy holds is said so, never with SQLite's English alone.
QString dataTidakTerbaca(const QString& tabel, const QString& sebab) {
    const QString apa = tabel.isEmpty() ? QStringLiteral("Data tidak bisa dibaca.")
                                        : QStringLiteral("Data %1 tidak bisa dibaca.").arg(tabel);
    return apa + QLatin1Char('\n') + Db::pesanGalat(sebab);
}

QString tanggalRentang(const QDate& d) { return localeTetap().toString(d, QStringLiteral("dd-MM-yyyy")); }

// Every piece of the report stands on a line of its own, after a CR LF (so the text begins
// with an empty line, as the reports always have).
class Teks {
public:
    QByteArray buf;
    void potong(const char* a) {
        buf += "\r\n";
        buf += a;
    }
    // The pieces made of a fixed text around one escaped value.
    void potong(const char* depan, const QString& nilai, const char* belakang = "") {
        potong(depan);
        tambahEscapeHtml(buf, nilai.toUtf8());
        buf += belakang;
    }
    // label:text pairs, each after the separator (but the first when it starts the line),
    // every part escaped.
    void pasangan(const QList<std::pair<QString, QString>>& p, const char* pemisah, bool diDepan = true) {
        for (const auto& [label, teks] : p) {
            if (diDepan || &label != &p.front().first) buf += pemisah;
            tambahEscapeHtml(buf, label.toUtf8());
            buf += ':';
            tambahEscapeHtml(buf, teks.toUtf8());
        }
    }
};

QByteArray kepalaHtml(const KepalaLaporan& k) {
    Teks t;
    t.potong("<meta charset=\"utf-8\">");
    t.potong("<strong>", k.header.value(0).toUpper(), "</strong>");
    t.potong("<br>", k.header.value(1));
    t.potong("<br>", k.header.value(2));
    t.potong("<br>");
    t.potong("<br>");
    t.potong("<strong>", k.judul, "</strong>");
    t.potong("<br>");
    t.potong("<pre>");
    if (k.transaksi) {
        t.potong("Tanggal Cetak: ", FormatTanggal(k.waktuCetak));
        t.potong("");
        if (k.rentang)
            t.buf += (tanggalRentang(k.rentang->first) + QStringLiteral(" s/d ") + tanggalRentang(k.rentang->second))
                         .toUtf8();
        t.pasangan(k.filter, "  ");
        t.potong("</pre>");
        t.potong("<pre>");
        t.potong("");
        t.pasangan(k.total, "  ", false);
    } else {
        t.potong("", FormatTanggal(k.waktuCetak));
        t.pasangan(k.filter, "   ");
    }
    t.potong("</pre>");
    t.potong("<hr>");
    t.potong("<table>");
    return t.buf;
}

}  // namespace

KepalaLaporan kepalaLaporan(const QString& judul) {
    const App::State& st = App::state();
    KepalaLaporan k;
    k.header = {st.Header01, st.Header02, st.Header03};
    k.judul = judul;
    k.waktuCetak = QDateTime::currentDateTime();
    return k;
}

bool tulisHtml(QIODevice& keluar, const KepalaLaporan& kepala, SumberBaris& baris, QString* galat) {
    QByteArray buf = kepalaHtml(kepala);
    buf.reserve(kPotongan + 64 * 1024);
    auto kirim = [&](bool semua) {
        if (!semua && buf.size() < kPotongan) return true;
        if (keluar.write(buf) != buf.size()) {
            setGalat(galat, keluar.errorString());
            return false;
        }
        buf.resize(0);
        return true;
    };
    const int n = std::min(baris.jumlahKolom(), kSelHtml);
    QVarLengthArray<QByteArrayView, kSelHtml> sel(n);
    while (baris.berikut()) {
        for (int k = 0; k < n; ++k) sel[k] = baris.sel(k);
        buf += "\r\n";  // a row is a piece of its own, after its line end like every other
        tambahBarisHTML(buf, sel.constData(), n);
        if (!kirim(false)) return false;
    }
    if (!baris.galat().isEmpty()) {
        setGalat(galat, dataTidakTerbaca(QString(), baris.galat()));
        return false;
    }
    buf += "\r\n</table>\r\n<hr>\r\n";
    return kirim(true);
}

bool simpanHtml(const QString& path, const KepalaLaporan& kepala, SumberBaris& baris, QString* galat) {
    const QString gagalTulis = QStringLiteral("File %1 tidak bisa ditulis.").arg(QDir::toNativeSeparators(path));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        setGalat(galat, gagalTulis);
        return false;
    }
    QString sebab;
    if (!tulisHtml(f, kepala, baris, &sebab)) {
        f.cancelWriting();
        setGalat(galat, baris.galat().isEmpty() ? gagalTulis : sebab);
        return false;
    }
    if (!f.commit()) {
        setGalat(galat, gagalTulis);
        return false;
    }
    return true;
}

bool simpanXlsx(const QString& path, const QString& namaSheet, const QStringList& barisAtas,
                const QStringList& namaKolom, SumberBaris& baris, QString* galat) {
    using Jenis = Sheet::PenulisXlsx::Jenis;
    Sheet::PenulisXlsx w(path, namaSheet);
    bool ok = true;
    for (const QString& s : barisAtas)
        if (ok) ok = w.tambahBaris(QStringList{s}, Jenis::Keterangan);
    if (ok) ok = w.tambahBaris(namaKolom, Jenis::NamaKolom);
    const int n = baris.jumlahKolom();
    QVarLengthArray<QByteArrayView, 32> sel(n);
    while (ok && baris.berikut()) {
        for (int k = 0; k < n; ++k) sel[k] = baris.sel(k);
        ok = w.tambahBaris(sel.constData(), n);
    }
    if (ok && !baris.galat().isEmpty()) {
        setGalat(galat, dataTidakTerbaca(QString(), baris.galat()));
        return false;
    }
    if (ok) ok = w.selesai();
    if (!ok) setGalat(galat, w.galat());
    return ok;
}

bool simpanEksportHtml(const QString& namaFile, const KepalaLaporan& kepala, SumberBaris& baris, QString* path,
                       QString* galat) {
    const QString folder = App::diFolderProgram(QStringLiteral("htm"));
    const QString p = QDir(folder).filePath(namaFile);
    if (path) *path = p;
    if (!QDir().mkpath(folder)) {
        setGalat(galat, QStringLiteral("File %1 tidak bisa ditulis.").arg(QDir::toNativeSeparators(p)));
        return false;
    }
    return simpanHtml(p, kepala, baris, galat);
}

bool simpanEksportXlsx(const QString& tabel, const QStringList& barisAtas, const QStringList& namaKolom,
                       SumberBaris& baris, QString* path, QString* galat) {
    // Each export is a new workbook: an earlier one, perhaps kept and edited, is never replaced.
    const QString p = pathBaru(App::folderProgram(), tabel, QStringLiteral("xlsx"));
    if (path) *path = p;
    return simpanXlsx(p, tabel, barisAtas, namaKolom, baris, galat);
}

bool simpanKueriXlsx(QSqlDatabase db, const Kueri& kueri, const QString& tabel, const QStringList& namaKolom,
                     Kendali* kendali, QString* path, QString* galat) {
    // Straight from the query into the workbook: the rows are never held. A read that a change
    // between two chunks made void leaves no file, and the workbook is written again.
    for (int ulangan = 0;; ++ulangan) {
        QString sebab;
        const std::unique_ptr<SumberBaris> baris = bacaKueri(db, kueri, &sebab, ulangan);
        if (!baris) {
            setGalat(galat, dataTidakTerbaca(tabel, sebab));
            return false;
        }
        std::optional<BarisTerkendali> terkendali;
        if (kendali) terkendali.emplace(*baris, *kendali);
        SumberBaris& sumber = terkendali ? static_cast<SumberBaris&>(*terkendali) : *baris;
        const bool ok = simpanEksportXlsx(tabel, {}, namaKolom, sumber, path, &sebab);
        if (sumber.berubah()) continue;
        if (!ok) setGalat(galat, sebab);
        return ok;
    }
}

void bukaEksport(const QString& path, QString* galat) {
    if (!BukaFile(path) && galat) *galat = teksFileTidakTerbuka(path);
}

bool eksportHtml(const QString& namaFile, const KepalaLaporan& kepala, SumberBaris& baris, QString* path,
                 QString* galat) {
    QString p;
    const bool ok = simpanEksportHtml(namaFile, kepala, baris, &p, galat);
    if (path) *path = p;
    if (ok) bukaEksport(p, galat);
    return ok;
}

bool eksportXlsx(const QString& tabel, const QStringList& barisAtas, const QStringList& namaKolom,
                 SumberBaris& baris, QString* path, QString* galat) {
    QString p;
    const bool ok = simpanEksportXlsx(tabel, barisAtas, namaKolom, baris, &p, galat);
    if (path) *path = p;
    if (ok) bukaEksport(p, galat);
    return ok;
}

QString pathBaru(const QString& folder, const QString& dasar, const QString& ext) {
    const QDir dir(folder);
    QString p = dir.filePath(dasar + QLatin1Char('.') + ext);
    for (int n = 2; QFileInfo::exists(p); ++n)
        p = dir.filePath(QStringLiteral("%1 (%2).%3").arg(dasar).arg(n).arg(ext));
    return p;
}

}  // namespace Lists
