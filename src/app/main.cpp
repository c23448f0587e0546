#include "app/ModulProgram.h"
#include "core/Koneksi.h"
#include "shell/Aaaa.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstring>

namespace {
// Used by the setup of a new installation: makes an empty database file and ends. Runs
// without a screen.
int buatDatabase(int argc, char** argv, int i) {
    QCoreApplication app(argc, argv);
    if (i + 1 >= argc) {
        QTextStream(stderr) << "--buat-database needs a path\n";
        return 2;
    }
    QString galat;
    if (!Db::buatDatabaseBaru(QString::fromLocal8Bit(argv[i + 1]), &galat)) {
        QTextStream(stderr) << "cannot create database: " << galat << "\n";
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--buat-database") == 0) return buatDatabase(argc, argv, i);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arkavena"));
    Program::daftarModul();
    Aaaa::MulaiProgram();
    return app.exec();
}
