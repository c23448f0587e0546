#pragma once
// The main window: a ribbon cut to the current user's rights over an MDI area that holds the
// front page and the module list windows as maximised children. The ribbon's buttons are the
// ones the modules registered; the module windows reach this window only as their host.
#include "ui/Induk.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace Hak {
class Hak;
}
class QMdiArea;
class QMdiSubWindow;
class Ribbon;

class FrmUtama : public QMainWindow, public Jendela::Induk {
    Q_OBJECT
public:
    explicit FrmUtama(QWidget* parent = nullptr);
    ~FrmUtama() override;

    // The open main window, or nullptr.
    static FrmUtama* instance();

    QMdiArea* mdi() const { return mdi_; }
    Ribbon* ribbon() const { return ribbon_; }

    // Loads the window: header lines, connection, regional values, ribbon, front page, title.
    void muat();
    // True while muat() runs.
    bool sedangMemuat() const { return memuat_; }

    // Gives the window of a ribbon button id the focus: opens it when it is not open,
    // otherwise brings it to the front without loading it again. Unknown ids do nothing.
    void bukaAnak(const QString& id);
    // Gives the child window known by `id` the focus: brings it to the front when it is open,
    // otherwise makes it with `buat` and shows it maximised without a control box.
    QWidget* bukaJendela(const QString& id, const std::function<QWidget*()>& buat);
    QWidget* bukaAnak(const QString& nama, const Jendela::Pembuat& buat) override { return bukaJendela(nama, buat); }
    // Gives the front page the focus (opening it when needed).
    void fokusMuka();
    // The open child window of a ribbon id, or nullptr.
    QWidget* anak(const QString& id) const;

    // The host of the module windows: this window owns their dialogs, lends them the ribbon's
    // background picture and back colour, and gives the front page the focus when one closes.
    QWidget* pemilikDialog() override { return this; }
    QBrush latar() const override;
    QColor warnaLatar() const override;
    void tutupAnak(QWidget* w) override;
    void saatAktif(QWidget* anak, std::function<void()> f) override;

    // The programs started when the main window closes (ProgramTutup.txt beside the program,
    // one name per line; none by default).
    static QStringList programTutup();
    static void jalankanProgram(int jumlah);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Reads the header lines and the rights and adds the buttons they grant to the ribbon.
    Hak::Hak bacaMuatan();
    // The buttons the rights grant, added to the ribbon's groups.
    void pasangTombol(const Hak::Hak& hak);
    QMdiSubWindow* pasangAnak(QWidget* w, const QString& id);

    QMdiArea* mdi_;
    Ribbon* ribbon_;
    QPointer<QMdiSubWindow> muka_;
    bool memuat_ = false;
};
