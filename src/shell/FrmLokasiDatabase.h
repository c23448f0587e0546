#pragma once
// Lets the user choose the database file, tests that it opens, then stores the path in
// database.ini and goes on to the login.
#include <QDialog>

class QLineEdit;
class TombolWarna;

class FrmLokasiDatabase : public QDialog {
    Q_OBJECT
public:
    explicit FrmLokasiDatabase(QWidget* parent = nullptr);

    // The load: closes the main and login windows, fills the box from database.ini.
    void muat();
    // The start could not open path, or left it alone as not this program's database yet (galat:
    // why): the user is told over this window, once it stands, which file was tried and why it
    // was not opened. An empty path tells nothing.
    void beritahuGagal(const QString& path, const QString& galat);
    void cari();   // "Browse"
    void ok();     // "Ok"
    void batal();  // "Cancel"

private:
    QLineEdit* TxtLokasi;
    QString terakhirDipilih_;
};
