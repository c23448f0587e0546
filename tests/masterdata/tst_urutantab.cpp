// Keyboard entry in the master input windows: Tab runs code -> name -> the next boxes, the
// small buttons beside a box are never reached by Tab, and Enter presses only a button that
// has the focus.
#include "masterdata/FrmMasterInput.h"
#include "masterdata/FrmMasterList.h"
#include "platform/DaftarBergaris.h"
#include "testsupport/Fixture.h"
#include "testsupport/Gui.h"
#include "testsupport/UjiJendela.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

using Uji::anak;

// The box or button that has the focus, by name (an editable combo box for its line edit).
QString namaFokus() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return QString();
    if (auto* c = qobject_cast<QComboBox*>(w->parentWidget()); c && c->lineEdit() == w) w = c;
    return w->objectName();
}

FrmMasterInput* bukaInput(const QString& id, bool ubah) {
    auto* list = Uji::bukaModul<FrmMasterList>(id);
    FrmMasterInput* in = nullptr;
    if (ubah) {
        list->IsiLV1();
        if (!QTest::qWaitFor([list] { return !list->sedangMengisi(); })) qFatal("list not filled");
        list->daftar()->pilih(0);
        in = list->ubah();
    } else {
        in = list->tambah();
    }
    if (!in) qFatal("no input window");
    // The offscreen platform may hand the activation back to the main window that opened a
    // moment before; the dialog is what the user types into.
    if (!QTest::qWaitFor([in] {
            if (QApplication::activeWindow() != in) in->activateWindow();
            return QApplication::activeWindow() == in;
        }))
        qFatal("input window not active");
    return in;
}

QString pengaturan(const Fixture& f) {
    return f.scalar("SELECT group_concat(Kode || '=' || IFNULL(Nilai01, ''), ';') FROM Pengaturan").toString();
}

}  // namespace

class TstUrutanTab : public UjiJendela<> {
    Q_OBJECT
private slots:
    void rantaiTab_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("ubah");
        QTest::addColumn<QStringList>("rantai");
        QTest::newRow("classes") << "Kelas" << false << QStringList{"TxtKode", "TxtNama", "CmdSimpan", "CmdKeluar"};
        QTest::newRow("classes, change") << "Kelas" << true
                                         << QStringList{"TxtKode", "TxtNama", "CmdSimpanEdit", "CmdKeluar"};
        QTest::newRow("students") << "Siswa" << false
                                  << QStringList{"TxtKode", "TxtNama", "txtKelas", "TxtAlamat", "TxtNomorHP", "TxtSaldo",
                                                 "CmdSimpan", "CmdKeluar"};
        QTest::newRow("accounts") << "Akun" << false
                                  << QStringList{"TxtKode", "TxtNama", "txtKategori", "CmdSimpan", "CmdKeluar"};
        QTest::newRow("billing accounts")
            << "AkunTagihan" << false
            << QStringList{"TxtKode",   "TxtNama",     "txtKelas",       "txtAkunKode", "txtAkunNama",
                           "txtJumlah", "txtKategori", "txtTahunAjaran", "CmdSimpan",   "CmdKeluar"};
    }

    void rantaiTab() {
        QFETCH(QString, id);
        QFETCH(bool, ubah);
        QFETCH(QStringList, rantai);
        if (ubah) fx->exec("INSERT INTO Kelas (Kode, Nama) VALUES ('K1', 'Satu')");
        FrmMasterInput* in = bukaInput(id, ubah);
        QCOMPARE(namaFokus(), QString("TxtKode"));  // the window opens in the code box
        QStringList dilalui{namaFokus()};
        for (int i = 0; i < rantai.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            dilalui << namaFokus();
        }
        QCOMPARE(dilalui, rantai + QStringList{rantai.first()});  // round to the code box again
        // Shift+Tab runs the chain backwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(namaFokus(), rantai.last());
        for (const char* kecil : {"CmdAutoPlus", "CmdAutoMin"})
            QCOMPARE(anak<QWidget>(in, kecil)->focusPolicy(), Qt::NoFocus);
        in->close();
    }

    void ketikSesudahTab() {
        // Code, Tab, a name with blanks: the name lands in its box, the code stays as typed
        // and no code is drawn.
        const QString sebelum = pengaturan(*fx);
        FrmMasterInput* in = bukaInput("Kelas", false);
        QTest::keyClicks(QApplication::focusWidget(), "K01");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "Kelas Satu A");
        QCOMPARE(in->teks("Kode"), QString("K01"));
        QCOMPARE(in->teks("Nama"), QString("Kelas Satu A"));
        QCOMPARE(pengaturan(*fx), sebelum);

        // Enter in a box saves nothing; Enter on the focused "Simpan" saves.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(fx->pesan->catatan.isEmpty());
        QCOMPARE(fx->scalar("SELECT count(*) FROM Kelas").toInt(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(namaFokus(), QString("CmdSimpan"));
        QPointer<FrmMasterInput> jaga(in);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(fx->scalar("SELECT Nama FROM Kelas WHERE Kode = 'K01'").toString(), QString("Kelas Satu A"));
        QTRY_VERIFY(!jaga);
    }
};

QTEST_MAIN(TstUrutanTab)
#include "tst_urutantab.moc"
