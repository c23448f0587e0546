/*
 * Tests SetEnglish, which writes a fixed set of regional values into the registry.ini file unless
 * the country reads exactly "United States". It also checks that CekRegionalSetting and
 * BukaControlPanel start and show nothing, and that single registry values round-trip.
 * Locale::setNegaraUji overrides the country for a test, and cleanup clears it after each one.
 */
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

namespace {
// A value of registry.ini read as the file holds it: the key path's "\" nest as groups.
QString bacaRegistry(const QString& kunci, const QString& nama, bool* ada = nullptr) {
    // The file is read directly with QSettings, independent of the Registry read path.
    QSettings ini(Registry::pathFile(), QSettings::IniFormat);
    // QSettings nests groups with "/", so "Control Panel\\International" with "iDate" becomes
    // "Control Panel/International/iDate".
    const QString k = QString(kunci).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') + nama;
    // Tells an absent key from one stored empty, since both read back as an empty string.
    if (ada) *ada = ini.contains(k);
    return ini.value(k).toString();
}
// One value written, as a change the user made would be.
bool tulisSatu(const QString& kunci, const QString& nama, const QString& data) {
    return Registry::TulisRegistry({{kunci, nama, data}});
}
}  // namespace

class TestRegional : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so a country override never carries into the next test.
    void cleanup() { Locale::setNegaraUji(std::nullopt); }
    void setEnglishByCountry_data();
    void setEnglishByCountry();
    void setEnglishWritesEveryValue();
    void setEnglishLeavesAFileInPlaceAlone();
    void cekRegionalSilentWhateverTheLocale();
    void bukaControlPanelStartsNothing();
    void registryRoundTrip();
};

// Only the exact spelling skips the write: lowercase and an empty country both write the file.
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
    // A write produces the full set of 38 keys.
    if (ditulis) QCOMPARE(QSettings(Registry::pathFile(), QSettings::IniFormat).allKeys().size(), 38);
}

void TestRegional::setEnglishWritesEveryValue() {
    Fixture f(false);
    Locale::setNegaraUji(QString("Indonesia"));
    // A value the user changed is put back on the next start.
    tulisSatu("Control Panel\\International", "sShortDate", "dd/MM/yyyy");
    SetEnglish();
    const QString intl = "Control Panel\\International";
    QCOMPARE(bacaRegistry(intl, "iCountry"), QString("1"));
    QCOMPARE(bacaRegistry(intl, "Locale"), QString("00000409"));
    QCOMPARE(bacaRegistry(intl, "sLongDate"), QString("dddd, MMMM dd, yyyy"));
    // The user's changed short date is replaced by the fixed value.
    QCOMPARE(bacaRegistry(intl, "sShortDate"), QString("M/d/yyyy"));
    QCOMPARE(bacaRegistry(intl, "sGrouping"), QString("3;0"));
    QCOMPARE(bacaRegistry(intl, "sNegativeSign"), QString("-"));
    bool ada = false;
    // sPositiveSign is present but empty. Nation sits in the Geo subgroup, not directly under
    // International.
    QCOMPARE(bacaRegistry(intl, "sPositiveSign", &ada), QString());
    QVERIFY(ada);
    QCOMPARE(bacaRegistry(intl + "\\Geo", "Nation"), QString("244"));
    QCOMPARE(bacaRegistry(intl, "Nation", &ada), QString());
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
    QVERIFY(tulisSatu("Control Panel\\International", "sDecimal", ","));
    SetEnglish();
    QCOMPARE(bacaRegistry("Control Panel\\International", "sDecimal"), QString("."));
    QCOMPARE(QSettings(Registry::pathFile(), QSettings::IniFormat).allKeys().size(), 38);
}

void TestRegional::cekRegionalSilentWhateverTheLocale() {
    Fixture f(false);
    // Saved because QLocale::setDefault is process-wide and is restored after the loop.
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
    // The values include a negative number and zero. None of them may run a program or open
    // anything through the shell.
    for (int n : {-1, 0, 16, 19, 20}) BukaControlPanel(n);
    QVERIFY(f.shell->dijalankan.isEmpty());
    QVERIFY(f.shell->dibuka.isEmpty());
}

void TestRegional::registryRoundTrip() {
    Fixture f(false);
    bool ada = true;
    // Absent before the first write, so the round trip starts from nothing.
    QCOMPARE(bacaRegistry("Control Panel\\International", "iDate", &ada), QString());
    QVERIFY(!ada);
    QVERIFY(tulisSatu("Control Panel\\International", "iDate", "0"));
    QVERIFY(tulisSatu("Control Panel\\International", "sList", ","));
    QCOMPARE(bacaRegistry("Control Panel\\International", "iDate", &ada), QString("0"));
    QVERIFY(ada);
    QCOMPARE(bacaRegistry("Control Panel\\International", "sList"), QString(","));
}

QTEST_MAIN(TestRegional)
#include "tst_regional.moc"
