#include "masterdata/Akun.h"

#include "masterdata/FrmMasterInput.h"

#include "core/Angka.h"
#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "core/Schema.h"
#include "core/TungguDb.h"
#include "ui/Aksi.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSqlError>
#include <QTimer>
#include <QSqlQuery>
#include <QVariant>

namespace Master::Akun {

namespace {

const QString kKode = QStringLiteral("Kode");
const QString kNama = QStringLiteral("Nama");
const QString kKelas = QStringLiteral("Kelas");
const QString kAkunKode = QStringLiteral("AkunKode");
const QString kAkunNama = QStringLiteral("AkunNama");
const QString kKategori = QStringLiteral("Kategori");
const QString kTahunAjaran = QStringLiteral("TahunAjaran");

bool awalKata(QChar c) {
    switch (c.unicode()) {
    case ' ': case '\t': case '\n': case '\r': case '\v': case '\f': case 0:
        return true;
    default:
        return false;
    }
}

bool angka(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Runs an action on one kind of event of a box (a click into it, its getting the focus).
class SaatEvent : public QObject {
public:
    SaatEvent(QObject* induk, QEvent::Type jenis, std::function<void(QEvent*)> aksi)
        : QObject(induk), jenis_(jenis), aksi_(std::move(aksi)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == jenis_) aksi_(e);
        return QObject::eventFilter(o, e);
    }

private:
    QEvent::Type jenis_;
    std::function<void(QEvent*)> aksi_;
};

}  // namespace

qint64 jumlah(const QString& teks) { return Angka::bulat(teks); }

bool bulanan(const QString& kategori) {
    const QString k = kategori.trimmed().toLower();
    return k == QLatin1String("perbulan") || k == QLatin1String("bulanan");
}

Tahun tahun(const QString& tahunAjaran) {
    Tahun t;
    t.teksMulai = tahunAjaran.trimmed().left(4);
    t.mulai = qint64(Angka::nilai(t.teksMulai));  // the whole part of the leading number
    t.akhir = t.mulai + 1;
    return t;
}

bool tahunAjaranSah(const QString& tahunAjaran) {
    const QString t = tahunAjaran.trimmed();
    if (t.size() < 4 || t[0] == QLatin1Char('0')) return false;
    for (int i = 0; i < 4; ++i)
        if (!angka(t[i])) return false;
    return t.size() == 4 || !angka(t[4]);
}

bool periksaTagihan(Nilai& nilai, QString* pesan, QString* kolom) {
    const QString ta = nilai.value(kTahunAjaran);
    // The import passes only the cells it writes: no school year there leaves the stored one.
    if (ta.isEmpty() || tahunAjaranSah(ta)) return true;
    if (pesan)
        *pesan = QStringLiteral("TahunAjaran harus diawali tahun empat angka, misalnya 2024/2025 "
                                "(tanggal jatuh tempo tagihan dihitung dari tahun itu)");
    if (kolom) *kolom = kTahunAjaran;
    return false;
}

QString properCase(const QString& teks) {
    QString s = teks.toLower();
    bool awal = true;
    for (QChar& c : s) {
        if (awal) c = c.toUpper();
        awal = awalKata(c);
    }
    return s;
}

QString aturNama(const QString& akunNama, const QString& kelas, const QString& kategori,
                 const QString& tahunAjaran) {
    return properCase(akunNama + QLatin1Char(' ') + kelas + QLatin1Char(' ') + kategori + QLatin1Char(' ') +
                      tahunAjaran);
}

std::optional<QString> namaAkun(QSqlDatabase db, const QString& kode, QString* galat) {
    // No code, no account: an emptied box never waits for a held file.
    if (kode.trimmed().isEmpty()) return QString(QStringLiteral(""));
    const Db::TungguBaca tunggu(db);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                  .arg(Schema::kutip(kNama), Schema::kutip(akun().tabel), Schema::kutip(kKode)));
    q.addBindValue(kode.trimmed());
    if (!q.exec()) {
        if (galat) *galat = Db::teksGalat(q.lastError());
        return std::nullopt;
    }
    return q.next() ? q.value(0).toString() : QString(QStringLiteral(""));
}

namespace {
// On the billing-account dialog: the code whose name was looked up in the event that runs now,
// and whether the last look-up was refused.
constexpr char kAkunBaruDibaca[] = "akunBaruDibaca";
constexpr char kAkunTakTerbaca[] = "akunTakTerbaca";
}  // namespace

void siapkanInputTagihan(FrmMasterInput& f) {
    FrmMasterInput* d = &f;
    // The composed name is only a proposal: it shows in the dialog's colour and can be typed over.
    // It is the widest box, so that a composed name shows whole.
    if (QWidget* nama = f.kotak(kNama)) {
        QPalette p = nama->palette();
        p.setColor(QPalette::Base, App::warna1());
        nama->setPalette(p);
        nama->setMinimumWidth(nama->minimumWidth() * 4 / 3);
    }
    // The amount box is narrower: its label shows the amount beside it.
    if (QWidget* jumlah = f.kotak(QStringLiteral("Jumlah"))) jumlah->setMinimumWidth(jumlah->minimumWidth() * 2 / 3);

    auto atur = [d] {
        d->setTeks(kNama, aturNama(d->teks(kAkunNama), d->teks(kKelas), d->teks(kKategori), d->teks(kTahunAjaran)));
    };
    // TampilkanAkun. A code typed or picked whose account cannot be read empties the name and
    // says so, so that the previous account's name never stands beside the new code; entering the
    // box again (a look-up the user did not ask for) leaves the name as it is. Whether the name
    // shown was read is kept for the pick that follows.
    auto tampilkanAkun = [d](bool ketik) {
        QString galat;
        const QString kode = d->teks(kAkunKode);
        const std::optional<QString> n = namaAkun(Db::koneksi(), kode, &galat);
        d->setProperty(kAkunTakTerbaca, !n);
        if (n) {
            d->setTeks(kAkunNama, *n);
        } else if (ketik && d->isVisible()) {  // while the dialog is filled with a stored row, its name follows
            d->setTeks(kAkunNama, QString());
            Jendela::Aksi::tolak(d,
                                 QStringLiteral("Nama akun dengan kode %1 tidak dapat dibaca dari database, jadi kotak "
                                                "AkunNama dikosongkan. Pilih akunnya lagi setelah database tidak "
                                                "dipakai lagi.")
                                     .arg(kode.trimmed()),
                                 galat, d->windowTitle());
        }
        // A pick from the list changes the text and then reports the pick, one right after the
        // other: the pick looks up nothing more (no second wait, no second message). Marked once
        // the message above has been answered, so that its own event loop does not clear it.
        d->setProperty(kAkunBaruDibaca, kode);
        QTimer::singleShot(0, d, [d] { d->setProperty(kAkunBaruDibaca, QVariant()); });
    };

    if (auto* akunKode = qobject_cast<QComboBox*>(f.kotak(kAkunKode))) {
        Jendela::padaAksi(akunKode, &QComboBox::editTextChanged, d, [tampilkanAkun] { tampilkanAkun(true); });
        Jendela::padaAksi(akunKode, &QComboBox::activated, d, [d, tampilkanAkun, atur] {
            if (d->property(kAkunBaruDibaca) != QVariant(d->teks(kAkunKode))) tampilkanAkun(true);
            // No name proposed from an account name that could not be read.
            if (!d->property(kAkunTakTerbaca).toBool()) atur();
        });
        // Entering the box refills its codes and looks the account up again, so a changed row
        // shows the account's current name.
        f.saatMasuk(kAkunKode, [tampilkanAkun] { tampilkanAkun(false); });
    }
    for (const QString& k : {kKelas, kKategori, kTahunAjaran})
        if (auto* c = qobject_cast<QComboBox*>(f.kotak(k))) QObject::connect(c, &QComboBox::activated, d, atur);
    if (QWidget* akunNama = f.kotak(kAkunNama))
        akunNama->installEventFilter(new SaatEvent(d, QEvent::MouseButtonPress, [atur](QEvent*) { atur(); }));
}

}  // namespace Master::Akun

namespace Master {

const Deskriptor& akun() {
    static const Deskriptor d = [] {
        Deskriptor x = deskriptorDasar("Ae", "Akun");
        x.filter = {Filter{QStringLiteral("Kategori")}};
        Isian kategori = isianCombo(QStringLiteral("Kategori"));
        kategori.sumber.tetap = {QStringLiteral("KAS MASUK"), QStringLiteral("KAS KELUAR")};
        x.isian += {kategori};
        return x;
    }();
    return d;
}

const Deskriptor& akunTagihan() {
    static const Deskriptor d = [] {
        Deskriptor x = deskriptorDasar("Af", "AkunTagihan");
        x.judulInput = QStringLiteral("Akuntagihan");  // the table name in proper case
        for (const char* f : {"Kelas", "AkunKode", "AkunNama", "Jumlah", "Kategori", "TahunAjaran"})
            x.filter << Filter{QString::fromLatin1(f)};

        Isian kelas = isianCombo(QStringLiteral("Kelas"));
        kelas.sumber.tabel = QStringLiteral("Kelas");
        Isian akunKode = isianCombo(QStringLiteral("AkunKode"));
        akunKode.sumber.tabel = QStringLiteral("Akun");
        Isian jumlah = isianCombo(QStringLiteral("Jumlah"));
        jumlah.uang = true;
        jumlah.labelUang = true;
        jumlah.sumber.tabel = QStringLiteral("AkunTagihanJumlah");
        jumlah.sumber.distinct = true;
        jumlah.tabelLookup = QStringLiteral("AkunTagihanJumlah");
        jumlah.namaTombolLookup = QStringLiteral("CmdJumlah");
        Isian kategori = isianCombo(QStringLiteral("Kategori"));
        kategori.sumber.tetap = {QStringLiteral("PERBULAN"), QStringLiteral("SEKALI")};
        Isian tahunAjaran = isianCombo(QStringLiteral("TahunAjaran"));
        tahunAjaran.sumber.tabel = QStringLiteral("AkunTagihanTahunAjaran");
        tahunAjaran.sumber.distinct = true;
        tahunAjaran.tabelLookup = QStringLiteral("AkunTagihanTahunAjaran");
        tahunAjaran.namaTombolLookup = QStringLiteral("CmdTahunAjaran");

        x.isian += {kelas,
                    akunKode,
                    isianTeks(QStringLiteral("AkunNama"), QStringLiteral("txtAkunNama"), QStringLiteral("lblAkunNama"),
                              true),
                    jumlah,
                    kategori,
                    tahunAjaran};
        x.periksa = Akun::periksaTagihan;
        x.siapkanInput = Akun::siapkanInputTagihan;
        return x;
    }();
    return d;
}

}  // namespace Master
