// The export and import windows never end silently: a file that no program opened is named
// with its full path, and a mode the import does not know is answered with the modes it has.
#include "masterdata/FrmImport.h"
#include "masterdata/FrmMasterList.h"
#include "masterdata/Impor.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"

#include <QComboBox>
#include <QDir>
#include <QtTest>

using Uji::anak;
using Uji::klik;

class TstKabar : public UjiJendela<> {
    Q_OBJECT
private slots:
    void fileTidakTerbuka_data() {
        QTest::addColumn<QString>("tombol");
        QTest::addColumn<QString>("file");
        QTest::newRow("Eksport ke Excel") << "CmdEksport" << "Siswa.xlsx";
        QTest::newRow("Eksport ke HTML") << "CmdEksportHTML" << "htm/Siswa.htm";
        QTest::newRow("Buat Template") << "CmdTemplate" << "TemplateSiswa.xlsx";
    }

    void fileTidakTerbuka() {
        QFETCH(QString, tombol);
        QFETCH(QString, file);
        fx->shell->bisaBuka = false;  // no program for the file's type
        auto* list = Uji::bukaModul<FrmMasterList>("Siswa");
        QWidget* w = list;
        if (tombol == "CmdTemplate") w = list->bukaImport();
        // The exports are written away from the window's thread; the template at once.
        auto tekan = [&] {
            klik(w, qPrintable(tombol));
            QTRY_VERIFY(!list->sedangMengeksport());
        };
        tekan();
        const QString path = QDir::toNativeSeparators(fx->path(file));
        QVERIFY(QFile::exists(path));
        QCOMPARE(fx->pesan->catatan.size(), 1);
        QCOMPARE(fx->pesan->catatan[0].ikon, Pesan::Ikon::Informasi);
        QVERIFY2(fx->pesan->terakhir().startsWith("File sudah disimpan di:\n" + path + "\n"),
                 qPrintable(fx->pesan->terakhir()));

        // Opened by a program: nothing to say.
        fx->shell->bisaBuka = true;
        fx->pesan->catatan.clear();
        tekan();
        QVERIFY(fx->pesan->catatan.isEmpty());
    }

    void modeTidakDikenal() {
        FrmImport w(Master::kelas());
        auto* mode = anak<QComboBox>(&w, "TxtMode");
        mode->setCurrentIndex(-1);
        klik(&w, "CmdProses");
        QCOMPARE(fx->pesan->catatan.size(), 1);
        QCOMPARE(fx->pesan->terakhir(), QString("Mode import \"\" tidak dikenal. Pilih salah satu mode: "
                                                "NORMAL, UPDATE COLOM 1 BASED, UPDATE COLOM 2 BASED."));
    }
};

QTEST_MAIN(TstKabar)
#include "tst_kabar.moc"
