#include "core/Koneksi.h"
#include "shell/Aaaa.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arkavena"));
    const QStringList args = QApplication::arguments();
    // Used by the setup of a new installation: makes an empty database file and ends.
    const int i = args.indexOf(QStringLiteral("--buat-database"));
    if (i >= 0) {
        if (i + 1 >= args.size()) {
            QTextStream(stderr) << "--buat-database needs a path\n";
            return 2;
        }
        QString galat;
        if (!Db::buatDatabaseBaru(args.at(i + 1), &galat)) {
            QTextStream(stderr) << "cannot create database: " << galat << "\n";
            return 1;
        }
        return 0;
    }
    Aaaa::MulaiProgram();
    return app.exec();
}
