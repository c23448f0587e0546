#pragma once
// The front page behind every module window: a full-window picture, the window title with a
// small picture beside it, and a clock with the Indonesian day name and date.
#include <QPixmap>
#include <QWidget>

namespace Jendela {
class BacaUlang;
}
class QLabel;
class QTimer;

class FrmMuka : public QWidget {
    Q_OBJECT
public:
    explicit FrmMuka(QWidget* parent = nullptr);

    // The title step: computes JudulWindow, shows it and sets the main window's caption. False
    // when the stored title could not be read (the file held), with the cause in *galat: the page
    // then tells so once (unless the main window's load tells it) and reads it again on its own.
    bool MenampilkanTitleBar(QString* galat = nullptr);
    // Loads wallpaper.jpg from the program folder; keeps the own picture when it cannot.
    void AturBackground();
    void AturPenampilanJam();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void aturLetak();

    QPixmap gambar_;
    bool wallpaper_ = false;
    Jendela::BacaUlang* judulUlang_;
    QLabel* TxtJudul;
    QLabel* imgKotak;
    QLabel* LblLihatSekarang;
    QTimer* TimerJam;
};
