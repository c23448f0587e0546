#pragma once
// The user editor: name, password and the 41 rights of one user.
#include <QDialog>
#include <QHash>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;
class TombolWarna;

class AaUserInput : public QDialog {
    Q_OBJECT
public:
    explicit AaUserInput(QWidget* parent = nullptr);

    // New-user mode: empty fields, unticked boxes, CmdSimpan shown.
    void modeBaru();
    // Change mode on the user `kode`: CmdSimpanEdit shown, the password box empty (it keeps
    // the stored password unless something is typed). False when there is no such user, or when
    // the user could not be read: *galat (when given) then holds the database's cause.
    bool IsiUser(const QString& kode, QString* galat = nullptr);

    bool modeUbah() const { return ubah_; }

    void simpanBaru();  // CmdSimpan
    void simpanUbah();  // CmdSimpanEdit

signals:
    // After a successful save, before the editor closes.
    void tersimpan();

private:
    QFormLayout* buatIsian();
    void buatKolomHak(QHBoxLayout* kolom, const QPalette& p);
    QGroupBox* buatFrameHak(const QString& modul, const QPalette& p);
    QVBoxLayout* buatKolomKanan();
    QHash<QString, bool> hakTercentang() const;

    QLineEdit* TxtNama;
    QLineEdit* TxtPassword;
    QLineEdit* TxtKode;
    TombolWarna* CmdSimpan;
    TombolWarna* CmdSimpanEdit;
    TombolWarna* CmdKeluar;
    QHash<QString, QCheckBox*> hak_;
    bool ubah_ = false;
};
