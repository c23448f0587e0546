#include "billing/GenerasiTagihan.h"

#include "core/Waktu.h"

#include "core/Angka.h"
#include "core/Fungsi.h"
#include "core/Hak.h"
#include "core/UnitKerja.h"
#include "masterdata/Akun.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Billing {

namespace {

const QString kBelumLunas = QStringLiteral("belum lunas");

// Dates are stored as ISO text; a generated date carries no time of day.

// Bill codes compare as the Kode column does (COLLATE NOCASE: ASCII letters without case), so a
// code that the key would refuse is counted as present instead of failing the whole run.
QString kunciKode(const QString& kode) {
    QString s = kode;
    for (QChar& c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return s;
}

// The bills a billing account gives each student of its class: per bill the start of its
// code, the start of its name and its due date; the student's code and name complete them.
struct Bagian {
    QString kodeAwal;
    QString namaAwal;
    QString jatuhTempo;
};

QList<Bagian> bagianAkun(const AkunTagihan& a) {
    const QString akunKode = a.akunKode.trimmed();
    const QString kategori = a.kategori.trimmed();
    const Master::Akun::Tahun t = Master::Akun::tahun(a.tahunAjaran);
    QList<Bagian> out;
    if (Master::Akun::bulanan(kategori)) {
        // July to December of the start year, then January to June of the next, due on the 15th.
        const QString teksAkhir = QString::number(t.akhir);
        for (int i = 0; i < 12; ++i) {
            const int bulan = (i + 6) % 12 + 1;
            const bool awal = bulan >= 7;
            const QString teksTahun = awal ? t.teksMulai : teksAkhir;
            out.append({teksTahun + QStringLiteral("%1").arg(bulan, 2, 10, QLatin1Char('0')) + akunKode,
                        kategori + QLatin1Char(' ') + NamaBulan(QString::number(bulan)) + QLatin1Char(' ') + teksTahun,
                        Waktu::simpan(QDate(int(awal ? t.mulai : t.akhir), bulan, 15))});
        }
    } else {
        // One bill, month part "00", due on 5 May of the second year.
        const QString teksMulai = QString::number(t.mulai);
        out.append({teksMulai + QStringLiteral("00") + akunKode, kategori + QLatin1Char(' ') + teksMulai,
                    Waktu::simpan(QDate(int(t.akhir), 5, 5))});
    }
    for (Bagian& b : out) b.namaAwal += QLatin1Char(' ') + a.akunNama + QStringLiteral(" (");
    return out;
}

}  // namespace

QString alasanTolak(const AkunTagihan& a) {
    const QString kode = a.kode.trimmed();
    if (!Master::Akun::tahunAjaranSah(a.tahunAjaran))
        return QStringLiteral("%1: TahunAjaran \"%2\" tidak diawali tahun empat angka").arg(kode, a.tahunAjaran.trimmed());
    qint64 x = 0;
    // A whole number typed ("150000") reads the same by the stored-amount rule; "150.000" does not.
    if (!Angka::parseMasukan(a.jumlah, &x, false) || x != Master::Akun::jumlah(a.jumlah))
        return QStringLiteral("%1: Jumlah \"%2\" bukan angka bulat").arg(kode, a.jumlah.trimmed());
    return QString();
}

QString HasilGenerasi::ringkasan() const {
    if (tanpaHak) return QStringLiteral("Anda tidak berhak menambah tagihan.");
    if (!ok) return QStringLiteral("Sinkronisasi tagihan gagal, tidak ada tagihan yang disimpan: ") + galat;
    QString s = QStringLiteral("Tagihan baru: %1, sudah ada: %2, akun tagihan ditolak: %3")
                    .arg(ditambah)
                    .arg(sudahAda)
                    .arg(akunDitolak);
    if (!alasan.isEmpty()) {
        s += QStringLiteral(" (") + alasan.join(QStringLiteral("; "));
        if (akunDitolak > alasan.size()) s += QStringLiteral("; dan %1 lainnya").arg(akunDitolak - alasan.size());
        s += QLatin1Char(')');
    }
    return s;
}

HasilGenerasi generasiTagihan(QSqlDatabase db, const Hak::Hak& hak, const QDate& hariIni) {
    HasilGenerasi h;
    if (!hak.boleh(QStringLiteral("TagihanA"))) {
        h.tanpaHak = true;
        return h;
    }
    auto gagal = [&h](const QString& sebab) {
        h.ok = false;
        h.galat = sebab;
        h.ditambah = 0;
        return h;
    };

    // Begun before anything is read: the codes read below stay the stored ones until the commit.
    Db::UnitKerja unit(db);
    if (!unit.aktif()) return gagal(unit.galat());

    QSet<QString> ada;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT Kode FROM Tagihan"));
        if (!unit.jalankan(q, QStringLiteral("Tagihan tidak dapat dibaca"))) return gagal(unit.galat());
        while (q.next()) ada.insert(kunciKode(q.value(0).toString()));
    }

    QList<AkunTagihan> akun;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT Kode, Kelas, AkunKode, AkunNama, Jumlah, Kategori, TahunAjaran "
                                 "FROM AkunTagihan ORDER BY Kode, rowid"));
        if (!unit.jalankan(q, QStringLiteral("AkunTagihan tidak dapat dibaca"))) return gagal(unit.galat());
        while (q.next())
            akun.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                         q.value(4).toString(), q.value(5).toString(), q.value(6).toString()});
    }

    QSqlQuery siswa(db);
    siswa.setForwardOnly(true);
    siswa.prepare(QStringLiteral("SELECT Kode, Nama FROM Siswa WHERE Kelas = ? ORDER BY Kode, rowid"));
    QSqlQuery tulis(db);
    tulis.prepare(QStringLiteral(
        "INSERT INTO Tagihan (Kode, Nama, Kelas, AkunKode, AkunNama, Kategori, SiswaKode, SiswaNama, Jumlah, "
        "Dibayar, Kurang, Status, TahunAjaran, Tanggal, TglJT, TglLunas) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, NULL)"));
    const QString tanggal = Waktu::simpan(hariIni);

    for (const AkunTagihan& a : akun) {
        const QString alasan = alasanTolak(a);
        if (!alasan.isEmpty()) {
            ++h.akunDitolak;
            if (h.alasan.size() < kAlasanDisimpan) h.alasan << alasan;
            continue;
        }
        const QString kelas = a.kelas.trimmed();
        const QString jumlah = Angka::simpan(Master::Akun::jumlah(a.jumlah));
        const QList<Bagian> bagian = bagianAkun(a);
        siswa.bindValue(0, kelas);
        if (!unit.jalankan(siswa, QStringLiteral("Siswa kelas %1 tidak dapat dibaca").arg(kelas)))
            return gagal(unit.galat());
        // The account's values are the same for every bill it gives.
        tulis.bindValue(2, kelas);
        tulis.bindValue(3, a.akunKode.trimmed());
        tulis.bindValue(4, a.akunNama);
        tulis.bindValue(5, a.kategori.trimmed());
        tulis.bindValue(8, jumlah);
        tulis.bindValue(9, jumlah);
        tulis.bindValue(10, kBelumLunas);
        tulis.bindValue(11, a.tahunAjaran.trimmed());
        tulis.bindValue(12, tanggal);
        while (siswa.next()) {
            const QString siswaKode = siswa.value(0).toString().trimmed();
            const QString siswaNama = siswa.value(1).toString();
            tulis.bindValue(6, siswaKode);
            tulis.bindValue(7, siswaNama);
            for (const Bagian& b : bagian) {
                const QString kode = b.kodeAwal + siswaKode;
                if (ada.contains(kunciKode(kode))) {
                    ++h.sudahAda;
                    continue;
                }
                tulis.bindValue(0, kode);
                tulis.bindValue(1, Master::Akun::properCase(b.namaAwal + siswaKode + QLatin1Char(' ') + siswaNama +
                                                            QLatin1Char(')')));
                tulis.bindValue(13, b.jatuhTempo);
                if (!tulis.exec()) {
                    unit.gagal(QStringLiteral("Tagihan %1: %2").arg(kode, tulis.lastError().text().trimmed()));
                    return gagal(unit.galat());
                }
                ada.insert(kunciKode(kode));
                ++h.ditambah;
            }
        }
    }
    if (!unit.commit()) return gagal(unit.galat());
    h.ok = true;
    return h;
}

}  // namespace Billing
