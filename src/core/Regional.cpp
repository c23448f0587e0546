/*
 * Tests at run time that the fixed locale reads English month names, and writes United States
 * regional values through the registry layer. CekRegionalSetting parses one date per month and
 * stops at the first failure, showing a message. SetEnglish builds a single list of name and value
 * pairs and hands it to the registry layer in one call, unless the country already reads as United
 * States.
 */
#include "core/Regional.h"

#include "core/Lokal.h"
#include "platform/Locale.h"
#include "platform/Messages.h"
#include "platform/Registry.h"

#include <QDate>

void CekRegionalSetting(QWidget* induk) {
    static const char* bulan[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    const QLocale lokal = localeTetap();
    for (const char* b : bulan) {
        const QString teks = QStringLiteral("01 %1 2010").arg(QLatin1String(b));
        // Each month is tried as "01 <Month> 2010" with the full-name format; "01 March 2010", for
        // example, must read as a valid date. The first month that does not read shows the message
        // once and returns, so the later months are not tried.
        if (!lokal.toDate(teks, QStringLiteral("dd MMMM yyyy")).isValid()) {
            Pesan::tampil(induk,
                          QStringLiteral("Regional Setting Windows Anda terdeteksi bukan default bawaan Windows - "
                                         "English (United States). Demi kelancaran, ubahlah settingan Regional "
                                         "Setting ke English (United States)"),
                          QStringLiteral("Pengaturan Regional Setting"), Pesan::Ikon::Informasi);
            BukaControlPanel(16);
            return;
        }
    }
}

void SetEnglish() {
    // The country text is compared exactly, so any other answer, an empty one included, goes on to
    // the write.
    if (Locale::BacaNegara() == QLatin1String("United States")) return;
    struct Nilai {
        const char* nama;
        const char* data;
    };
    static const Nilai intl[] = {
        {"iCountry", "1"},          {"iCurrDigits", "2"},
        {"iCurrency", "0"},         {"iDate", "0"},
        {"iDigits", "2"},           {"iLZero", "1"},
        {"iMeasure", "1"},          {"iNegCurr", "0"},
        {"iTime", "0"},             {"iTLZero", "0"},
        {"Locale", "00000409"},     {"s1159", "AM"},
        {"s2359", "PM"},            {"sCountry", "United States"},
        {"sCurrency", "$"},         {"sDate", "/"},
        {"sDecimal", "."},          {"sLanguage", "ENU"},
        {"sList", ","},             {"sLongDate", "dddd, MMMM dd, yyyy"},
        {"sShortDate", "M/d/yyyy"}, {"sThousand", ","},
        {"sTime", ":"},             {"sTimeFormat", "h:mm:ss tt"},
        {"iTimePrefix", "0"},       {"sMonDecimalSep", "."},
        {"sMonThousandSep", ","},   {"iNegNumber", "1"},
        {"sNativeDigits", "0123456789"}, {"NumShape", "1"},
        {"iCalendarType", "1"},     {"iFirstDayOfWeek", "6"},
        {"iFirstWeekOfYear", "0"},  {"sGrouping", "3;0"},
        {"sMonGrouping", "3;0"},    {"sPositiveSign", ""},
        {"sNegativeSign", "-"},
    };
    const QString kunci = QStringLiteral("Control Panel\\International");
    QList<Registry::Nilai> semua;
    // Every value goes under the same International key; the Geo subkey and its one value are
    // appended last.
    for (const Nilai& v : intl) semua.append({kunci, QLatin1String(v.nama), QLatin1String(v.data)});
    semua.append({kunci + QStringLiteral("\\Geo"), QStringLiteral("Nation"), QStringLiteral("244")});
    // One write at the first start, none once the values are there. A failure is ignored:
    // the program formats with its own fixed locale anyway.
    Registry::TulisRegistry(semua);
}

void BukaControlPanel(int n) {
    // No control panel exists on this system; the regional test above never fails with
    // the fixed locale, so the regional options (16) are never asked for in practice.
    Q_UNUSED(n);
}
