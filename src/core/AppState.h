#pragma once
// The program-wide state that every window reads: who is logged in, the titles,
// the colours and the report header lines.
#include <QColor>
#include <QString>

namespace App {

struct State {
    QString UserLogin;      // the current user's Nama; empty when no user exists
    QString KodeLogin;      // the current user's Kode; every rights lookup uses it
    bool tanpaLogin = false;  // true when the program opened without a login (no user)
    QString JudulProgram = QStringLiteral("Arkavena");
    QString JudulWindow;
    int TemaRibbon = 1;
    QString Warna1 = QStringLiteral("14464140");
    QString Warna2 = QStringLiteral("15196114");
    QString Warna3 = QStringLiteral("14600359");
    QString Header01, Header02, Header03, Header04, Header05;
    QString Header11, Header12, Header13;
    QString LokasiDatabase;
    QString LokasiExcel;
};

State& state();

// Sets the start values (AturVariabel) and hands the program folder, the title and the colours
// to the platform layers.
void aturVariabel();

// A colour stored as the decimal text of red + 256*green + 65536*blue.
QColor warna(const QString& desimal);
inline QColor warna1() { return warna(state().Warna1); }
inline QColor warna2() { return warna(state().Warna2); }
inline QColor warna3() { return warna(state().Warna3); }

// The program folder: $ARKAVENA_HOME when set, else the folder of the executable.
QString folderProgram();
// A path inside the program folder.
QString diFolderProgram(const QString& relatif);

// Settings of this installation (an INI file beside the program, "arkavena.ini").
QString pengaturanLokal(const QString& kunci, const QString& bawaan = QString());

}  // namespace App
