#pragma once
// What the platform layers know of the program they serve. The program hands it over at
// start-up (and a test's fixture for every test); the layers never reach up for it.
#include <QColor>
#include <QString>

namespace Platform {

struct Lingkungan {
    QString folderProgram;  // registry.ini and the printer's PDF receipts (struk/) go here
    QString judulProgram;   // the name of every printed document
    QColor warna1;          // buttons and panel frames
    QColor warna2;          // panel back, list stripes, the workbook's header row
    QColor warna3;          // the second list stripe
};

const Lingkungan& lingkungan();
void aturLingkungan(const Lingkungan& l);

// A path inside the program folder; the folder of the executable until one was handed over.
QString diFolderProgram(const QString& relatif);

}  // namespace Platform
