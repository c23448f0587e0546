#include "core/Regional.h"
#include "platform/Locale.h"
#include "platform/Registry.h"
#include "testsupport/Fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

class TestRegional : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Locale::setNegaraUji(std::nullopt); }
    void setEnglishByCountry_data();
    void setEnglishByCountry();
    void setEnglishWritesEveryValue();
    void setEnglishLeavesAFileInPlaceAlone();
    void cekRegionalSilentWhateverTheLocale();
    void bukaControlPanelStartsNothing();
    void registryRoundTrip();
};

void TestRegional::setEnglishByCountry_data() {
    QTest::addColumn<QString>("negara");
    QTest::addColumn<bool>("ditulis");
    QTest::newRow("United States") << "United States" << false;
    QTest::newRow("Indonesia") << "Indonesia" << true;
    QTest::newRow("case differs") << "united states" << true;
    QTest::newRow("unknown country") << "" << true;
}

void TestRegional::setEnglishByCountry() {
    QFETCH(QString, negara);
    QFETCH(bool, ditulis);
    Fixture f(false);
    Locale::setNegaraUji(negara);
    QCOMPARE(Locale::BacaNegara(), negara);
    SetEnglish();
    QCOMPARE(QFileInfo::exists(Registry::pathFile()), ditulis);
    if (ditulis) QCOMPARE(QSettings(Registry::pathFile(), QSettings::IniFormat).allKeys().size(), 38);
}

void TestRegional::setEnglishWritesEveryValue() {
    Fixture f(false);
    Locale::setNegaraUji(QString("Indonesia"));
    // A value the user changed is put back on the next start.
    Registry::TulisRegistry("Control Panel\\International", "sShortDate", "dd/MM/yyyy");
    SetEnglish();
    const QString intl = "Control Panel\\International";
    QCOMPARE(Registry::BacaRegistry(intl, "iCountry"), QString("1"));
    QCOMPARE(Registry::BacaRegistry(intl, "Locale"), QString("00000409"));
    QCOMPARE(Registry::BacaRegistry(intl, "sLongDate"), QString("dddd, MMMM dd, yyyy"));
    QCOMPARE(Registry::BacaRegistry(intl, "sShortDate"), QString("M/d/yyyy"));
    QCOMPARE(Registry::BacaRegistry(intl, "sGrouping"), QString("3;0"));
    QCOMPARE(Registry::BacaRegistry(intl, "sNegativeSign"), QString("-"));
    bool ada = false;
    QCOMPARE(Registry::BacaRegistry(intl, "sPositiveSign", &ada), QString());
    QVERIFY(ada);
    QCOMPARE(Registry::BacaRegistry(intl + "\\Geo", "Nation"), QString("244"));
    QCOMPARE(Registry::BacaRegistry(intl, "Nation", &ada), QString());
    QVERIFY(!ada);
}

// Every start after the first finds the values there and writes nothing: the file is not
// replaced (the same inode, the same time).
void TestRegional::setEnglishLeavesAFileInPlaceAlone() {
    Fixture f(false);
    Locale::setNegaraUji(QString("Indonesia"));
    SetEnglish();
    struct stat awal {};
    QCOMPARE(::stat(QFile::encodeName(Registry::pathFile()).constData(), &awal), 0);
    SetEnglish();
    struct stat lagi {};
    QCOMPARE(::stat(QFile::encodeName(Registry::pathFile()).constData(), &lagi), 0);
    QCOMPARE(lagi.st_ino, awal.st_ino);
    QCOMPARE(lagi.st_mtim.tv_nsec, awal.st_mtim.tv_nsec);
    QCOMPARE(lagi.st_mtim.tv_sec, awal.st_mtim.tv_sec);

    // One value changed by the user: put back, the others kept.
    QVERIFY(Registry::TulisRegistry("Control Panel\\International", "sDecimal", ","));
    SetEnglish();
    QCOMPARE(Registry::BacaRegistry("Control Panel\\International", "sDecimal"), QString("."));
    QCOMPARE(QSettings(Registry::pathFile(), QSettings::IniFormat).allKeys().size(), 38);
}

void TestRegional::cekRegionalSilentWhateverTheLocale() {
    Fixture f(false);
    const QLocale lama;
    for (const QLocale& l : {QLocale(QLocale::Indonesian, QLocale::Indonesia), QLocale(QLocale::German, QLocale::Germany),
                             QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(l);
        CekRegionalSetting(nullptr);
    }
    QLocale::setDefault(lama);
    QVERIFY(f.pesan->catatan.isEmpty());
    QVERIFY(f.shell->dijalankan.isEmpty());
}

void TestRegional::bukaControlPanelStartsNothing() {
    Fixture f(false);
    for (int n : {-1, 0, 16, 19, 20}) BukaControlPanel(n);
    QVERIFY(f.shell->dijalankan.isEmpty());
    QVERIFY(f.shell->dibuka.isEmpty());
}

void TestRegional::registryRoundTrip() {
    Fixture f(false);
    bool ada = true;
    QCOMPARE(Registry::BacaRegistry("Control Panel\\International", "iDate", &ada), QString());
    QVERIFY(!ada);
    QVERIFY(Registry::TulisRegistry("Control Panel\\International", "iDate", "0"));
    QVERIFY(Registry::TulisRegistry("Control Panel\\International", "sList", ","));
    QCOMPARE(Registry::BacaRegistry("Control Panel\\International", "iDate", &ada), QString("0"));
    QVERIFY(ada);
    QCOMPARE(Registry::BacaRegistry("Control Panel\\International", "sList"), QString(","));
}

QTEST_MAIN(TestRegional)
#include "tst_regional.moc"
