#include "masterdata/Impor.h"

#include "core/TeksUang.h"
#include "masterdata/MasterData.h"

#include "core/GalatDb.h"
#include "core/Schema.h"
#include "core/UnitKerja.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <map>
#include <memory>

namespace Master {

namespace {

constexpr int kAlasanMaks = 10;

QString k(const QString& nama) { return Schema::kutip(nama); }

// The case folding of the text columns (COLLATE NOCASE folds ASCII letters only).
QString lipat(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return out;
}

// Prepared statements of one run, one per set of columns written.
class Penulis {
public:
    Penulis(QSqlDatabase db, const Deskriptor& d) : db_(db), d_(d) {}

    QSqlQuery* sisip(quint32 topeng) {
        auto& q = sisip_[topeng];
        if (!q) {
            QStringList kol, tanda;
            for (int i = 0; i < d_.kolom.size(); ++i)
                if (topeng & (1u << i)) {
                    kol << k(d_.kolom[i]);
                    tanda << QStringLiteral("?");
                }
            q = std::make_unique<QSqlQuery>(db_);
            q->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(k(d_.tabel), kol.join(QStringLiteral(", ")), tanda.join(QStringLiteral(", "))));
        }
        return q.get();
    }

    QSqlQuery* ubah(quint32 topeng) {
        auto& q = ubah_[topeng];
        if (!q) {
            QStringList set;
            for (int i = 0; i < d_.kolom.size(); ++i)
                if (topeng & (1u << i)) set << QStringLiteral("%1 = ?").arg(k(d_.kolom[i]));
            q = std::make_unique<QSqlQuery>(db_);
            q->prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(k(d_.tabel), set.join(QStringLiteral(", "))));
        }
        return q.get();
    }

private:
    QSqlDatabase db_;
    const Deskriptor& d_;
    std::map<quint32, std::unique_ptr<QSqlQuery>> sisip_, ubah_;
};

}  // namespace

const QStringList& teksMode() {
    static const QStringList m = {QStringLiteral("NORMAL"), QStringLiteral("UPDATE COLOM 1 BASED"),
                                  QStringLiteral("UPDATE COLOM 2 BASED")};
    return m;
}

std::optional<ModeImpor> modeDariTeks(const QString& teks) {
    const QString t = teks.trimmed();
    const QStringList& m = teksMode();
    if (t.compare(m[0], Qt::CaseInsensitive) == 0) return ModeImpor::Normal;
    if (t.compare(m[1], Qt::CaseInsensitive) == 0) return ModeImpor::UpdateKolom1;
    if (t.compare(m[2], Qt::CaseInsensitive) == 0) return ModeImpor::UpdateKolom2;
    return std::nullopt;
}

QList<QStringList> petakan(const Deskriptor& d, const QStringList& header, const QList<QStringList>& baris) {
    QList<int> posisi;
    for (const QString& kol : d.kolom) {
        int p = -1;
        for (int i = 0; i < header.size(); ++i)
            if (header[i].trimmed().compare(kol, Qt::CaseInsensitive) == 0) {
                p = i;
                break;
            }
        posisi << p;
    }
    QList<QStringList> out;
    out.reserve(baris.size());
    for (const QStringList& b : baris) {
        QStringList sel;
        sel.reserve(posisi.size());
        for (int p : posisi) sel << (p >= 0 ? b.value(p) : QString());
        out.append(std::move(sel));
    }
    return out;
}

HasilImpor impor(QSqlDatabase db, const Deskriptor& d, const QList<QStringList>& baris, ModeImpor mode,
                 bool bolehUbah) {
    HasilImpor h;
    const bool modeNama = mode == ModeImpor::UpdateKolom2;

    Db::UnitKerja tx(db);
    if (!tx.aktif()) {
        h.gagal = true;
        h.galat = tx.galat();
        return h;
    }

    QSqlQuery cariKode(db);
    cariKode.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                         .arg(k(d.tabel), k(QStringLiteral("Kode"))));
    QSqlQuery kodeLain(db);
    kodeLain.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND rowid <> ? LIMIT 1")
                         .arg(k(d.tabel), k(QStringLiteral("Kode"))));

    // By name: the first stored row of each name, read once (a name has no index).
    QHash<QString, qint64> perNama;
    if (modeNama) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(k(QStringLiteral("Nama")), k(d.tabel)))) {
            h.gagal = true;
            h.galat = q.lastError().text();
            return h;
        }
        while (q.next()) {
            if (q.value(1).isNull()) continue;
            const QString key = lipat(q.value(1).toString());
            if (!perNama.contains(key)) perNama.insert(key, q.value(0).toLongLong());
        }
    }

    Penulis tulis(db, d);
    auto tolak = [&h](int no, const QString& alasan) {
        ++h.ditolak;
        if (h.alasan.size() < kAlasanMaks) h.alasan << QStringLiteral("Baris NO %1: %2").arg(no).arg(alasan);
    };
    // A write that failed for more than its own row ends the import: nothing of it is kept.
    auto gagalTulis = [](const QSqlError& e) {
        HasilImpor g;
        g.gagal = true;
        g.galat = e.text();
        return g;
    };
    auto cariRowid = [&cariKode](const QString& kode, qint64* rowid) -> bool {
        cariKode.addBindValue(kode);
        if (!cariKode.exec()) return false;
        const bool ada = cariKode.next();
        if (ada) *rowid = cariKode.value(0).toLongLong();
        cariKode.finish();
        return ada;
    };

    for (int n = 0; n < baris.size(); ++n) {
        const int no = n + 1;
        const QStringList& sel = baris[n];

        Nilai nilai;
        quint32 topeng = 0;
        for (int i = 0; i < d.kolom.size(); ++i) {
            const QString v = sel.value(i).trimmed();
            if (v.isEmpty()) continue;
            nilai.insert(d.kolom[i], v);
            topeng |= 1u << i;
        }
        if (topeng == 0) continue;  // an empty sheet row holds nothing to import

        QString alasan;
        for (auto it = nilai.begin(); it != nilai.end() && alasan.isEmpty(); ++it) {
            if (it.value().size() > 250)
                alasan = it.key() + QStringLiteral(" lebih dari 250 karakter");
            else if (const Isian* is = d.isianKolom(it.key()); is && is->uang)
                Angka::rapikanUang(it.key(), it.value(), &alasan);
        }
        if (alasan.isEmpty() && d.periksa) {
            QString kolom;
            if (!d.periksa(nilai, &alasan, &kolom) && alasan.isEmpty()) alasan = QStringLiteral("ditolak");
        }
        if (!alasan.isEmpty()) {
            tolak(no, alasan);
            continue;
        }

        const QString kode = nilai.value(QStringLiteral("Kode"));
        const QString nama = nilai.value(QStringLiteral("Nama"));
        qint64 rowid = -1;
        bool ada = false;
        if (modeNama) {
            if (nama.isEmpty()) {
                tolak(no, QStringLiteral("Nama kosong"));
                continue;
            }
            auto it = perNama.constFind(lipat(nama));
            ada = it != perNama.constEnd();
            if (ada) rowid = it.value();
        } else {
            if (kode.isEmpty()) {
                tolak(no, QStringLiteral("Kode kosong"));
                continue;
            }
            ada = cariRowid(kode, &rowid);
        }

        if (ada) {
            if (!bolehUbah) {
                tolak(no, QStringLiteral("data %1 sudah ada dan Anda tidak punya hak mengubah data")
                              .arg(modeNama ? nama : kode));
                continue;
            }
            if (!kode.isEmpty() && modeNama) {
                kodeLain.addBindValue(kode);
                kodeLain.addBindValue(rowid);
                const bool bentrok = kodeLain.exec() && kodeLain.next();
                kodeLain.finish();
                if (bentrok) {
                    tolak(no, QStringLiteral("Kode %1 sudah dipakai data lain").arg(kode));
                    continue;
                }
            }
            QSqlQuery* q = tulis.ubah(topeng);
            for (int i = 0; i < d.kolom.size(); ++i)
                if (topeng & (1u << i)) q->addBindValue(nilai.value(d.kolom[i]));
            q->addBindValue(rowid);
            if (!q->exec()) {
                if (!tx.masihAktif()) return gagalTulis(q->lastError());
                tolak(no, q->lastError().text());
                continue;
            }
            ++h.diubah;
        } else {
            if (kode.isEmpty()) {
                tolak(no, QStringLiteral("Kode kosong"));
                continue;
            }
            qint64 lain = -1;
            if (modeNama && cariRowid(kode, &lain)) {
                tolak(no, QStringLiteral("Kode %1 sudah dipakai data lain").arg(kode));
                continue;
            }
            QSqlQuery* q = tulis.sisip(topeng);
            for (int i = 0; i < d.kolom.size(); ++i)
                if (topeng & (1u << i)) q->addBindValue(nilai.value(d.kolom[i]));
            if (!q->exec()) {
                if (!tx.masihAktif()) return gagalTulis(q->lastError());
                tolak(no, q->lastError().text());
                continue;
            }
            ++h.ditambah;
            if (modeNama && !nama.isEmpty()) perNama.insert(lipat(nama), q->lastInsertId().toLongLong());
        }
    }

    if (!tx.commit()) {
        HasilImpor g;
        g.gagal = true;
        g.galat = tx.galat();
        return g;
    }
    return h;
}

QString ringkasan(const HasilImpor& h) {
    if (h.gagal)
        return QStringLiteral("Import gagal, tidak ada data yang disimpan.\n") + Db::pesanGalat(h.galat);
    QString s = QStringLiteral("Import sudah dilakukan    ");
    s += QStringLiteral("\n\nDitambah: %1\nDiubah: %2\nDitolak: %3").arg(h.ditambah).arg(h.diubah).arg(h.ditolak);
    if (!h.alasan.isEmpty()) {
        s += QStringLiteral("\n\n") + h.alasan.join(QLatin1Char('\n'));
        if (h.ditolak > h.alasan.size())
            s += QStringLiteral("\n... dan %1 baris lain").arg(h.ditolak - int(h.alasan.size()));
    }
    return s;
}

}  // namespace Master
