// Text that comes from the database or a file is shown as it is stored, never read as markup.
#include "admin/FfPengaturan.h"
#include "core/AppState.h"
#include "masterdata/Akun.h"
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "platform/Messages.h"
#include "shell/FrmMuka.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextDocument>
#include <QtTest>

using Uji::anak;

namespace {
// One value carries a tag, an ampersand and single quotes. Read as markup, the tag would vanish
// and the & could start an entity, so only a plain-text label shows it back unchanged.
const QString kBerbahaya = QStringLiteral("SMK <b>Harapan</b> & 'Bangsa'");

void polos(QLabel* l, const QString& teks) {
    // Both the format and the text are checked, because text() returns the stored string in either
    // format. Only the format proves it is not rendered as markup.
    QCOMPARE(l->textFormat(), Qt::PlainText);
    QCOMPARE(l->text(), teks);
}
}  // namespace

class TstTeksBiasa : public UjiJendela<Uji::TanpaFixture> {
    Q_OBJECT
private slots:
    void jendelaPengaturan() {
        Fixture f;
        // These are set after the Fixture, whose constructor resets App::state, and before the
        // window is built. Each field carries a different tag: bold, italic, a link, and an
        // underline inside a path.
        App::state().Header01 = kBerbahaya;
        App::state().Header02 = "<i>Jl. Mawar</i>";
        App::state().Header03 = "<a href='x'>0812</a>";
        App::state().LokasiDatabase = "/data/<u>sekolah</u>.db";
        FfPengaturan w;
        polos(anak<QLabel>(&w, "TxtHeader01"), kBerbahaya);
        polos(anak<QLabel>(&w, "TxtHeader02"), "<i>Jl. Mawar</i>");
        polos(anak<QLabel>(&w, "TxtHeader03"), "<a href='x'>0812</a>");
        polos(anak<QLabel>(&w, "TxtLD"), "/data/<u>sekolah</u>.db");
    }

    void judulHalamanMuka() {
        Fixture f;
        // The title comes from a Pengaturan 'TitleBar' row. The front page is then found by a
        // recursive search inside the main window that bukaUtama opens.
        f.exec("INSERT INTO Pengaturan (Kode, Jenis, Nilai01) VALUES ('T', 'TitleBar', ?)", {kBerbahaya});
        frmLogin::bukaUtama();
        auto* muka = FrmUtama::instance()->findChild<FrmMuka*>();
        QVERIFY(muka);
        polos(anak<QLabel>(muka, "TxtJudul"), kBerbahaya);
    }

    void labelUang() {
        Fixture f;
        FrmMasterList list(Master::akunTagihan());
        FrmMasterInput* in = list.tambah();
        QVERIFY(in);
        in->setTeks("Jumlah", "<b>150000</b>");
        // Only the format is compared, not the text, so the label may still format the figure as
        // money.
        QCOMPARE(anak<QLabel>(in, "UanglblJumlah")->textFormat(), Qt::PlainText);
        in->close();
    }

    void kotakPesan() {
        QMessageBox box;
        // No Fixture is needed here: the box is prepared directly, and the answer passed in must
        // become its default button.
        Pesan::QtLayer::siapkan(box, kBerbahaya, "Hapus", Pesan::Ikon::Tanya, Pesan::Tombol::YesNo, Pesan::Jawaban::No);
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(box.text(), kBerbahaya);
        QCOMPARE(box.defaultButton(), box.button(QMessageBox::No));
    }

    void tooltipDaftar() {
        Fixture f;
        DaftarBergaris lv;
        lv.setKolom({"Kode", "Nama"});
        lv.setBaris({{"K1", kBerbahaya}, {"K2", "Kelas Satu"}});
        const QString tip = lv.model()->index(0, 1).data(Qt::ToolTipRole).toString();
        // Shown as rich text, the tooltip reads exactly the stored value.
        QTextDocument doc;
        // The tooltip may be rich text as long as it escapes its value. Parsing it as HTML and
        // taking the plain text must give the stored value back, so "&lt;b&gt;" reads as "<b>"
        // again.
        doc.setHtml(tip);
        QCOMPARE(doc.toPlainText(), kBerbahaya);
        // A value with nothing special in it comes through unchanged, so escaping touches only the
        // values that need it.
        QCOMPARE(lv.model()->index(1, 1).data(Qt::ToolTipRole).toString(), QString("Kelas Satu"));
        // The display role keeps the raw stored value; only the tooltip is escaped.
        QCOMPARE(lv.model()->index(0, 1).data(Qt::DisplayRole).toString(), kBerbahaya);
    }
};

QTEST_MAIN(TstTeksBiasa)
#include "tst_teksbiasa.moc"
