#include "shell/Aaaa.h"

#include "core/AppState.h"
#include "core/GalatDb.h"
#include "core/Koneksi.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "shell/FrmLokasiDatabase.h"
#include "shell/frmLogin.h"
#include "ui/Indikator.h"
#include "ui/TungguDatabase.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace Aaaa {

namespace {

// No window stands yet while the start waits for a file another copy holds: this one says so, and
// repaints while the wait runs. It carries the wait's own panel; as a splash window it gets no
// second one from the wait, which covers only ordinary windows, and it has nothing to click.
class JendelaTunggu : public QWidget {
public:
    JendelaTunggu() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("AaaaTunggu"));
        setWindowTitle(App::state().JudulProgram);
        QFrame* panel = Jendela::buatIndikator(this, QStringLiteral("IndikatorTungguDatabase"));
        panel->findChild<QLabel*>()->setText(Jendela::kTeksTunggu);
        auto* lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(panel);
        panel->show();
        resize(qMax(sizeHint().width(), 360), sizeHint().height());
        // In the middle of the screen, where the program's first window would stand.
        if (const QScreen* layar = QGuiApplication::primaryScreen())
            move(layar->availableGeometry().center() - rect().center());
        show();
    }
};

// Opens the connection at the start. A file another copy holds is a right path whose file is not
// free yet: it is waited for once, with a window that says so, then the user is told why and
// chooses to try again (one more wait) or to end the program. Only a file that does not open for
// another reason goes on to the location window, with its cause in galat; so does a file that is
// not this program's database yet (empty, another program's), which the start leaves as it is:
// the user decides there whether it becomes the program's database.
enum class Awal { Terbuka, Gagal, Berhenti };
Awal bukaDiAwal(QString& galat) {
    // A free file opens at once, with nothing shown; only a held one shows the waiting window.
    Db::HasilBuka h = Db::bukaKoneksi(Db::TungguBaca::Cara::Sekali, &galat, Db::Terima::HanyaProgram);
    while (h == Db::HasilBuka::Dipegang) {
        {
            const JendelaTunggu tunggu;
            h = Db::bukaKoneksi(Db::TungguBaca::Cara::Tunggu, &galat, Db::Terima::HanyaProgram);
        }
        if (h != Db::HasilBuka::Dipegang) break;
        const Pesan::Jawaban j = Pesan::tampil(
            nullptr,
            QStringLiteral("Database tidak dapat dibuka:\n%1\n\n%2\n\nCoba lagi? Klik Yes untuk mencoba membuka "
                           "database lagi, klik No untuk menutup program.")
                .arg(App::state().LokasiDatabase, Db::pesanGalat(galat)),
            App::state().JudulProgram, Pesan::Ikon::Peringatan, Pesan::Tombol::YesNo, Pesan::Jawaban::Yes);
        if (j != Pesan::Jawaban::Yes) return Awal::Berhenti;
    }
    return h == Db::HasilBuka::Terbuka ? Awal::Terbuka : Awal::Gagal;
}

}  // namespace

void MulaiProgram() {
    App::aturVariabel();
    CekKoneksiAwal();
}

void CekKoneksiAwal() {
    Db::BacaLokasiDatabase();
    QString galat;
    switch (bukaDiAwal(galat)) {
    case Awal::Terbuka: {
        auto* login = new frmLogin;
        if (login->muat()) login->show();
        break;
    }
    case Awal::Gagal: {
        auto* lokasi = new FrmLokasiDatabase;
        lokasi->muat();
        lokasi->show();
        lokasi->beritahuGagal(App::state().LokasiDatabase, galat);
        break;
    }
    case Awal::Berhenti:
        // Nothing was opened or written: the program ends as it stands.
        Shell::layer().akhiri();
        break;
    }
}

}  // namespace Aaaa
