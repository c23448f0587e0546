#pragma once
// The main window: a ribbon cut to the current user's rights over an MDI area that holds the
// front page and the module list windows as maximised children.
#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class Ribbon;

class FrmUtama : public QMainWindow {
    Q_OBJECT
public:
    struct TombolRibbon {
        const char* id;
        const char* grup;
        const char* judul;
        int gambar;
        const char* hak;      // MasterUser column
        const char* jendela;  // objectName of the window it opens
    };
    static const QList<TombolRibbon>& daftarTombol();

    explicit FrmUtama(QWidget* parent = nullptr);
    ~FrmUtama() override;

    // The open main window, or nullptr.
    static FrmUtama* instance();

    QMdiArea* mdi() const { return mdi_; }
    Ribbon* ribbon() const { return ribbon_; }

    // Loads the window: header lines, connection, regional values, ribbon, front page, title.
    void muat();

    // Gives the window of a ribbon button id the focus: opens it when it is not open,
    // otherwise brings it to the front without loading it again. Unknown ids do nothing.
    void bukaAnak(const QString& id);
    // Gives the child window known by `id` the focus: brings it to the front when it is open,
    // otherwise makes it with `buat` and shows it maximised without a control box.
    QWidget* bukaJendela(const QString& id, const std::function<QWidget*()>& buat);
    // Gives the front page the focus (opening it when needed).
    void fokusMuka();
    // The open child window of a ribbon id, or nullptr.
    QWidget* anak(const QString& id) const;

    // What every module window takes from the main window: the ribbon's background picture and
    // back colour (a plain design colour without a main window); returns the colour.
    static QColor pasangLatar(QWidget* w);
    // The owner of a window-modal dialog: the main window when it is open, else w's window.
    static QWidget* pemilikDialog(QWidget* w);
    // "Tutup" of a child window: the front page takes the focus, then the window closes.
    static void tutupAnak(QWidget* w);

    // The programs started when the main window closes (ProgramTutup.txt beside the program,
    // one name per line; none by default).
    static QStringList programTutup();
    static void jalankanProgram(int jumlah);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void bangunRibbon();
    QMdiSubWindow* pasangAnak(QWidget* w, const QString& id);

    QMdiArea* mdi_;
    Ribbon* ribbon_;
    QPointer<QMdiSubWindow> muka_;
};
