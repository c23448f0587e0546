#pragma once
// Regional settings. Every date and number is formatted and parsed with a fixed English
// (United States) locale (localeTetap), so these checks keep the user informed only.
class QWidget;

// Tests that the twelve English month names read as dates; when one does not, says so
// ("Pengaturan Regional Setting") and opens the regional options.
void CekRegionalSetting(QWidget* induk);

// Writes the United States regional values into the user's keys (the registry layer)
// when the locale's country is not "United States".
void SetEnglish();

// Opens a control-panel applet by number (0..19). There is no control panel here, so
// nothing is started; numbers outside 0..19 do nothing as well.
void BukaControlPanel(int n);
