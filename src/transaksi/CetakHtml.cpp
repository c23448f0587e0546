/*
 * Makes the HTML entry print. TemplateHTML builds a module's default template, isiTemplate fills
 * the "@" placeholders, and cetakHtml ties the steps together. cetakHtml writes the default
 * template, checks the names, reads one row by its trimmed key and maps the header lines and
 * column values to placeholders. It then chooses the user's template or the default, writes the
 * page and asks the shell to open it. Every failure returns a HasilHtml that carries the output
 * path and a message.
 */
#include "transaksi/CetakHtml.h"

#include "core/AppState.h"
#include "core/Berkas.h"
#include "core/GalatDb.h"
#include "core/Html.h"
#include "core/Schema.h"
#include "core/TungguDb.h"
#include "core/Waktu.h"
#include "platform/Shell.h"

#include <QDateTime>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace Transaksi {

namespace {

// Each template line is preceded by this separator, so the text starts with a line break.
const QString kCrLf = QStringLiteral("\r\n");


// The column is matched against the declared schema without regard to case; an undeclared table or
// column is not treated as a date, so its value shows as stored.
bool kolomTanggal(const QString& tabel, const QString& kolom) {
    const Schema::Tabel* t = Schema::cari(tabel);
    if (!t) return false;
    for (const Schema::Kolom& k : t->kolom)
        if (kolom.compare(QLatin1String(k.nama), Qt::CaseInsensitive) == 0) return k.tipe == Schema::Tipe::TanggalWaktu;
    return false;
}

// A failed result: ok stays false, but the path is kept so the caller can still name the page.
HasilHtml gagal(const QString& path, const QString& pesan) {
    HasilHtml h;
    h.path = path;
    h.galat = pesan;
    return h;
}

}  // namespace

QString TemplateHTML(const QString& tabel, const QStringList& kolom) {
    QStringList baris = {
        QStringLiteral("ini adalah template. Silakan ubah tata letaknya sesuai format html dengan menggunakan "
                       "software pengedit file html tanpa mengubah huruf besar dan kecil"),
        QStringLiteral("Lalu simpan dan berilah nama %1Input.htm <br>Penjelasan ini silakan dihapus. <br>").arg(tabel),
        QStringLiteral("<br><strong>@DGHeader01</strong>"),
        QStringLiteral("<br>@DGHeader02"),
        QStringLiteral("<br>@DGHeader03"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>"),
        QStringLiteral("<strong>%1</strong>").arg(tabel.toUpper()),
        QStringLiteral("<br>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<table width=\"100%\" border=\"0\">"),
    };
    for (const QString& k : kolom)
        baris << QStringLiteral("<tr><td>%1</td><td>:</td><td>@%1</td></tr>").arg(k);
    baris << QStringLiteral("</table>");
    QString s;
    for (const QString& b : baris) s += kCrLf + b;
    return s;
}

QString isiTemplate(const QString& teks, const QList<QPair<QString, QString>>& nilai) {
    QList<QPair<QString, QString>> urut;
    urut.reserve(nilai.size());
    // Values are escaped before they go in, so a "<" in a stored value shows as text rather than
    // markup.
    for (const auto& [nama, isi] : nilai) urut.append({QLatin1Char('@') + nama, escapeHtml(isi)});
    // Longest names come first, so the first match is the longest: with "Kode" and "KodeSiswa",
    // the text "@KodeSiswa" takes the KodeSiswa value rather than Kode's value followed by
    // "Siswa". The stable sort keeps the given order among names of equal length, so a repeated
    // name uses its first value.
    std::stable_sort(urut.begin(), urut.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });

    QString out;
    out.reserve(teks.size() + teks.size() / 4);
    const QStringView v(teks);
    qsizetype i = 0;
    while (i < v.size()) {
        const qsizetype at = v.indexOf(QLatin1Char('@'), i);
        if (at < 0) {
            out += v.mid(i);
            break;
        }
        out += v.mid(i, at - i);
        const QStringView sisa = v.mid(at);
        const auto cocok = std::find_if(urut.cbegin(), urut.cend(), [&](const auto& p) { return sisa.startsWith(p.first); });
        // An "@" that starts no known name is copied as is, and the scan resumes just after it;
        // "a@b" with no "b" entry stays "a@b".
        if (cocok == urut.cend()) {
            out += QLatin1Char('@');
            i = at + 1;
        } else {
            out += cocok->second;
            // The scan jumps past the name, so the value just inserted is never searched again.
            i = at + cocok->first.size();
        }
    }
    return out;
}

HasilHtml cetakHtml(QSqlDatabase db, const EntriHtml& e, const QString& kunci) {
    const QString folderTemplate = App::diFolderProgram(QStringLiteral("template"));
    const QString folderHtm = App::diFolderProgram(QStringLiteral("htm"));
    const QString keluaran = QDir(folderHtm).filePath(e.tabel + QStringLiteral("Input.htm"));
    const QString tampil = QDir::toNativeSeparators(keluaran);

    // The default template is written first, so it is there from the first print on; a folder
    // that cannot take it does not stop the print, which still has the text.
    if (QDir().mkpath(folderTemplate))
        TulisFile(QDir(folderTemplate).filePath(e.tabel + QStringLiteral("Template.htm")), e.templateBawaan);

    // The names are quoted into the SELECT, so each must be a plain identifier; an entry with no
    // columns also fails, as it would have nothing to select.
    bool namaSah = Schema::namaSah(e.tabel) && Schema::namaSah(e.kolomKunci) && !e.kolom.isEmpty();
    QStringList kolomSql;
    for (const QString& k : e.kolom) {
        namaSah = namaSah && Schema::namaSah(k);
        kolomSql << Schema::kutip(k);
    }
    if (!namaSah) return gagal(keluaran, QStringLiteral("Data %1 tidak bisa dibaca.").arg(e.tabel));
    // The entry is read first, and the file is given back before any file is written.
    QStringList isi;
    {
        const Db::TungguBaca tunggu(db);
        QSqlQuery q(db);
        // When several rows hold the key, ORDER BY rowid makes the print use the earliest stored
        // one.
        q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                      .arg(kolomSql.join(QStringLiteral(", ")), Schema::kutip(e.tabel), Schema::kutip(e.kolomKunci)));
        q.addBindValue(kunci.trimmed());
        if (!q.exec())
            return gagal(keluaran, QStringLiteral("Data %1 tidak bisa dibaca:\n%2")
                                       .arg(e.tabel, Db::pesanGalat(Db::teksGalat(q.lastError()))));
        if (!q.next())
            return gagal(keluaran,
                         QStringLiteral("Data %1 dengan %2 %3 tidak ada.").arg(e.tabel, e.kolomKunci, kunci.trimmed()));
        // Values are read by position in the order of e.kolom, so isi[i] belongs to e.kolom[i] in
        // the mapping below.
        for (int i = 0; i < e.kolom.size(); ++i) isi << q.value(i).toString();
    }

    const App::State& st = App::state();
    // DGHeader04 and DGHeader05 get empty values so their placeholders disappear instead of
    // staying in the page as text.
    QList<QPair<QString, QString>> nilai = {
        {QStringLiteral("DGHeader01"), st.Header01}, {QStringLiteral("DGHeader02"), st.Header02},
        {QStringLiteral("DGHeader03"), st.Header03}, {QStringLiteral("DGHeader04"), QString()},
        {QStringLiteral("DGHeader05"), QString()},
    };
    for (int i = 0; i < e.kolom.size(); ++i)
        nilai.append({e.kolom[i], kolomTanggal(e.tabel, e.kolom[i]) ? Waktu::tampil(isi[i]) : isi[i]});

    QString teks = BacaFile(QDir(folderTemplate).filePath(e.tabel + QStringLiteral("Input.htm")));
    // A text of fewer than ten characters counts as no user template, and the default is used.
    if (teks.size() < 10) teks = e.templateBawaan;

    if (!QDir().mkpath(folderHtm) || !TulisFile(keluaran, isiTemplate(teks, nilai)))
        return gagal(keluaran, QStringLiteral("File %1 tidak bisa ditulis.").arg(tampil));
    HasilHtml h;
    h.ok = true;
    h.path = keluaran;
    // A viewer that fails to open leaves ok true, because the page was written; galat then only
    // informs the user.
    if (!Shell::layer().bukaFile(keluaran))
        h.galat = QStringLiteral("File %1 sudah ditulis, tetapi tidak bisa dibuka.").arg(tampil);
    return h;
}

}  // namespace Transaksi
