#pragma once
// The ribbon along the top of the main window: tabs, groups of picture buttons, and one
// signal when a button is pressed. Buttons take their pictures from a numbered picture list.
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QWidget>

class QTabBar;
class QStackedWidget;
class QHBoxLayout;
class QToolButton;

class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget* parent = nullptr);

    void setTema(int tema);
    void setButtonCenter(bool tengah) { tengah_ = tengah; }
    void AddTab(const QString& id, const QString& judul);
    void AddCat(const QString& id, const QString& idTab, const QString& judul, bool tombolDialog = false);
    void AddButton(const QString& id, const QString& idCat, const QString& judul, int gambar);
    void Refresh();

    // The background picture and back colour that the other windows take over.
    QPixmap LoadBackground() const;
    QColor BackColor() const;

    // The picture at a 1-based position of the picture list.
    static QIcon gambar(int nomor);

    QStringList idTombol() const;  // the ids of the buttons present, in order
    QToolButton* tombol(const QString& id) const { return tombol_.value(id); }
    QStringList judulGrup() const;

signals:
    void ButtonClick(const QString& id, const QString& judul);

private:
    struct Grup {
        QString idTab;
        QWidget* kotak;
        QHBoxLayout* isi;
    };
    QTabBar* tabBar_;
    QStackedWidget* halaman_;
    QHash<QString, QWidget*> tab_;
    QHash<QString, Grup> grup_;
    QStringList urutanGrup_;
    QHash<QString, QToolButton*> tombol_;
    QStringList urutanTombol_;
    int tema_ = 1;
    bool tengah_ = false;
};
