// Looks: the front page's title stands in its ornament, the list's information label covers
// nothing, and every ribbon button has a picture of its own.
#include "masterdata/Akun.h"
#include "masterdata/Deskriptor.h"
#include "masterdata/FrmMasterList.h"
#include "platform/Ribbon.h"
#include "shell/FrmMuka.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

using Uji::anak;

namespace {

// The sign of a ribbon picture: its white strokes, without the tile's colour.
QImage tanda(const QIcon& ikon) {
    // The icon is rendered at 32x32 and converted to ARGB32, so pixelColor reads alpha and all
    // three channels the same way whatever format the pixmap came in.
    const QImage img = ikon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage out(img.size(), QImage::Format_Mono);
    // The mask starts all 0, so only pixels set below count. Two signs are equal only when their
    // masks match pixel for pixel.
    out.fill(0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // A pixel counts only when it is nearly opaque and every channel is above 200. Tile
            // colours, even light ones with any channel at 200 or below, drop out, so two buttons
            // with the same strokes on different tiles still compare equal.
            if (c.alpha() > 200 && c.red() > 200 && c.green() > 200 && c.blue() > 200) out.setPixel(x, y, 1);
        }
    return out;
}

}  // namespace

// The frame is given TanpaFixture, so each function builds its own Fixture. Windows left open are
// closed by the frame after each function.
class TstTampilan : public UjiJendela<Uji::TanpaFixture> {
    Q_OBJECT
private slots:
    // The two sizes with the program's title show that centring survives a shrinking window. The
    // long title shows the ornament still contains text far wider than the default.
    void judulDiTengahOrnamen_data() {
        QTest::addColumn<QString>("judul");  // empty: the program's own title
        QTest::addColumn<QSize>("ukuran");
        QTest::newRow("Arkavena") << QString() << QSize(1000, 700);
        QTest::newRow("Arkavena, small window") << QString() << QSize(500, 400);
        QTest::newRow("a school's long title") << "SMP Negeri Satu Harapan Bangsa Kota Baru" << QSize(1000, 700);
    }

    void judulDiTengahOrnamen() {
        QFETCH(QString, judul);
        QFETCH(QSize, ukuran);
        Fixture f;
        // A Pengaturan row of Jenis 'TitleBar' is stored only for a given title. With none, the
        // page must fall back to the program's own title.
        if (!judul.isEmpty()) f.exec("INSERT INTO Pengaturan (Kode, Jenis, Nilai01) VALUES ('T', 'TitleBar', ?)", {judul});
        auto muka = std::make_unique<FrmMuka>();
        muka->resize(ukuran);
        muka->show();
        // anak ends the run with qFatal when the named label is missing, so a renamed control
        // fails loudly rather than crashing.
        auto* teks = anak<QLabel>(muka.get(), "TxtJudul");
        auto* kotak = anak<QLabel>(muka.get(), "imgKotak");
        QCOMPARE(teks->text(), judul.isEmpty() ? QString("Arkavena") : judul);
        QVERIFY(kotak->geometry().contains(teks->geometry()));
        // The one-pixel tolerance absorbs integer centres. A box spanning x 0..300 has centre 150;
        // a 200-wide text at 50..249 has centre 149, a difference of 1, which passes.
        QVERIFY(qAbs(kotak->geometry().center().x() - teks->geometry().center().x()) <= 1);
        QVERIFY(qAbs(kotak->geometry().center().y() - teks->geometry().center().y()) <= 1);
    }

    // The same check runs for the lists of the four descriptors kelas, siswa, akun and
    // akunTagihan.
    void labelInformasi() {
        Fixture f;
        for (const Master::Deskriptor* d : {&Master::kelas(), &Master::siswa(), &Master::akun(), &Master::akunTagihan()})
            labelInformasiDi(*d);
    }

    void gambarRibbonSendiri() {
        Fixture f;
        frmLogin::bukaUtama();
        Ribbon* r = FrmUtama::instance()->ribbon();
        const QStringList id = r->idTombol();
        // The count is pinned at 11, so a button added or dropped shows up here and the pairwise
        // check below covers them all.
        QCOMPARE(id.size(), 11);
        // Each pair i<j is compared once, so 11 buttons give 55 comparisons. A null sign fails
        // before any comparison is made.
        for (int i = 0; i < id.size(); ++i) {
            const QImage a = tanda(r->tombol(id[i])->icon());
            QVERIFY(!a.isNull());
            for (int j = i + 1; j < id.size(); ++j)
                QVERIFY2(a != tanda(r->tombol(id[j])->icon()),
                         qPrintable(QString("%1 and %2 share a picture").arg(id[i], id[j])));
        }
    }

private:
    void labelInformasiDi(const Master::Deskriptor& d) {
        auto list = std::make_unique<FrmMasterList>(d);
        list->show();
        auto* info = anak<QLabel>(list.get(), "TxtInformasi");
        // Both sizes are tried with all three messages. Each message is shown fresh, so the label
        // is laid out for that text at that size.
        for (const QSize& ukuran : {QSize(1066, 600), QSize(1400, 800)}) {
            list->resize(ukuran);
            for (const char* teks : {"Sukses tambah data", "Sukses update data", "Data telah dihapus"}) {
                list->tampilkanInformasi(QString::fromLatin1(teks));
                QVERIFY(info->isVisible());
                QVERIFY(list->rect().contains(info->geometry()));
                // Only direct, visible children are compared: a hidden one cannot be covered, and
                // deeper controls are judged through the panel that holds them.
                for (QWidget* anakList : list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (anakList == info || !anakList->isVisible()) continue;
                    QVERIFY2(!info->geometry().intersects(anakList->geometry()),
                             qPrintable(QString("%1: %2 covers %3").arg(d.tabel, teks, anakList->objectName())));
                }
            }
        }
    }
};

QTEST_MAIN(TstTampilan)
#include "tst_tampilan.moc"
