#pragma once
// The list window of a module whose own windows are not in this build yet: its title, the
// current user's rights on its buttons, and "Tutup".
#include <QWidget>

class QPushButton;

class JendelaSementara : public QWidget {
    Q_OBJECT
public:
    JendelaSementara(const QString& namaObjek, const QString& judul, const QString& modul,
                     QWidget* parent = nullptr);
};
