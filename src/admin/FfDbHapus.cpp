#include "admin/FfDbHapus.h"

#include "admin/HakPengaturan.h"
#include "admin/HapusMassal.h"
#include "core/AppState.h"
#include "core/Koneksi.h"
#include "core/TungguDb.h"
#include "platform/Messages.h"
#include "platform/TombolWarna.h"
#include "ui/Aksi.h"
#include "ui/BacaUlang.h"
#include "ui/Dialog.h"
#include "ui/KursorTunggu.h"
#include "ui/Ukuran.h"

#include <QPointer>
#include <QTimer>

using Jendela::tw;

FfDbHapus::FfDbHapus(QWidget* parent) : QDialog(parent, Jendela::kDialogTutup) {
    Jendela::bingkaiDialog(this, QStringLiteral("FfDbHapus"), QString());
    resize(tw(9315), tw(8940));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(9);
    const QColor merah = App::warna(QStringLiteral("12632319"));
    // One button under the other, at its design place where the fonts allow it.
    int atas = tw(600);
    QWidget* atasnya = nullptr;
    for (const HapusMassal::Tombol& t : HapusMassal::tombol()) {
        const QString tabel = QLatin1String(t.tabel);
        auto* b = new TombolWarna(HapusMassal::captionAwal(tabel), this);
        b->setObjectName(QLatin1String(t.nama));
        b->setFont(tahoma);
        b->setWarnaAtas(merah);
        b->setGeometry(tw(240), Jendela::diBawah({atasnya}, atas, tw(60)), tw(8775),
                       Jendela::tinggiPas(b, 20));
        atas += tw(360);
        atasnya = b;
        tombol_.insert(tabel, b);
        Jendela::padaAksi(b, &QPushButton::clicked, this, [this, tabel] { HAPUSDATAMASSAL(tabel); });
    }
    auto* CmdClose = new TombolWarna(QStringLiteral("Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setGeometry(tw(4200), Jendela::diBawah({atasnya}, tw(8400), tw(240)), tw(1095),
                          Jendela::tinggiPas(CmdClose, tw(375)));
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::close);
    // The design's size, or more where the fonts make the buttons need it.
    setFixedSize(Jendela::ukuranMuat(this, size(), tw(120)));

    hitungUlang_ = new Jendela::BacaUlang(this, [this](QString* galat) { return HitungJumlah(galat); });
    // The counts follow a moment after the window shows, so it opens at once.
    TimerHitung = new QTimer(this);
    TimerHitung->setObjectName(QStringLiteral("TimerHitung"));
    TimerHitung->setSingleShot(true);
    TimerHitung->setInterval(500);
    connect(TimerHitung, &QTimer::timeout, this, [this] {
        // A tick during another wait for the file would find it refused: the counts follow
        // once that wait has ended.
        Db::setelahMenunggu([w = QPointer<FfDbHapus>(this)] {
            if (w && !w->HitungJumlah())
                // Never a row of blank counts with nothing said.
                w->hitungUlang_->ditolak(QStringLiteral("Jumlah data tiap tabel belum dapat dihitung; jumlah itu "
                                                        "muncul sendiri begitu database dapat dibaca."));
        });
    });
    TimerHitung->start();
}

bool FfDbHapus::HitungJumlah(QString* galat) {
    TimerHitung->stop();
    QString sebab;
    const QList<std::optional<qint64>> n = HapusMassal::hitungSemua(Db::koneksi(), &sebab);
    if (!sebab.isEmpty()) {
        if (galat) *galat = sebab;
        return false;
    }
    const QList<HapusMassal::Tombol>& tombol = HapusMassal::tombol();
    for (int i = 0; i < tombol.size(); ++i) {
        const QString tabel = QLatin1String(tombol[i].tabel);
        tombol_.value(tabel)->setText(HapusMassal::captionHitung(tabel, n.value(i)));
    }
    return true;
}

void FfDbHapus::HAPUSDATAMASSAL(const QString& tabel) {
    if (!HapusMassal::tabelSah(tabel) || !HakPengaturan::periksa(this)) return;
    const QSqlDatabase db = Db::koneksi();
    QString galat;
    const auto n = HapusMassal::nJumlah(db, tabel, &galat);
    if (!n) {
        Jendela::Aksi::beritahu(this, HapusMassal::teksTidakTerbaca(tabel, galat), QStringLiteral("HAPUS DATA"),
                                Pesan::Ikon::Kritis);
        hitungUlang_->sekarang();
        return;
    }
    if (Pesan::tampil(this, HapusMassal::teksKonfirmasi(tabel, *n), QStringLiteral("HAPUS DATA"),
                      Pesan::Ikon::Peringatan, Pesan::Tombol::YesNo, Pesan::Jawaban::No) != Pesan::Jawaban::Yes)
        return;

    // Nothing else can be pressed while the table is emptied.
    setEnabled(false);
    setWindowTitle(QStringLiteral("Prosessing.... "));
    HapusMassal::Hasil h;
    {
        Jendela::KursorTunggu tunggu;
        h = HapusMassal::hapusSemua(db, tabel);
    }
    setEnabled(true);

    if (h.ok) {
        // The table is empty now: its caption says so at once, whether or not the recount can
        // read the file.
        tombol_.value(tabel)->setText(HapusMassal::captionHitung(tabel, 0));
        Pesan::tampil(this, HapusMassal::teksBerhasil(tabel, h.terhapus), QStringLiteral("Info"),
                      Pesan::Ikon::Informasi);
    } else {
        Jendela::Aksi::tolak(this, HapusMassal::teksBelumSelesai(tabel), h.galat, QStringLiteral("Info"));
    }
    hitungUlang_->sekarang();
    setWindowTitle(QString());
}
