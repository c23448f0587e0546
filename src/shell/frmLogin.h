#pragma once
// The login window: a user name (from MasterUser) and a password. With no user at all the
// main window opens at once without a login.
#include <QWidget>

class QComboBox;
class QLineEdit;
class TombolWarna;

class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);
    ~frmLogin() override;
    static frmLogin* instance();

    // The load: colours, the regional test, the connection and the user list. Returns false
    // when no user exists and the main window was opened instead.
    bool muat();
    // Fills the name list; opens the main window when MasterUser is missing or empty.
    bool TampilkanUserName();
    // "Login" and Enter in the password box.
    void CekNamaDanPassword();
    // "Keluar": starts the first two closing programs and ends the program.
    void keluar();

    // Opens the main window for the current user (shared with the location window's path).
    static void bukaUtama();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QComboBox* TxtNama;
    QLineEdit* TxtPassword;
    TombolWarna* CmdLogin;
    TombolWarna* CmdBatal;
};
