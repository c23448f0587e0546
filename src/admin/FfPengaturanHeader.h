#pragma once
// "Instansi": edits the three header and three footer lines of the documents.
#include <QDialog>

class QLineEdit;

class FfPengaturanHeader : public QDialog {
    Q_OBJECT
public:
    explicit FfPengaturanHeader(QWidget* parent = nullptr);

    // Saves the six lines; on failure tells why and keeps the window open with what was typed.
    void simpan();

signals:
    // After a save, once the shared lines hold what is stored.
    void tersimpan();

private:
    QLineEdit* TxtHeader01;
    QLineEdit* TxtHeader02;
    QLineEdit* TxtHeader03;
    QLineEdit* TxtHeader11;
    QLineEdit* TxtHeader12;
    QLineEdit* TxtHeader13;
};
