#pragma once
// The front page behind every module window: a full-window picture, the window title with a
// small picture beside it, and a clock with the Indonesian day name and date.
#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;

class FrmMuka : public QWidget {
    Q_OBJECT
public:
    explicit FrmMuka(QWidget* parent = nullptr);

    // The title step: computes JudulWindow, shows it and sets the main window's caption. A stored
    // title that could not be read (the file held) is told once, and read again each time the
    // page comes to the front until it is.
    void MenampilkanTitleBar();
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
    bool judulTakTerbaca_ = false;
    bool diberitahu_ = false;  // the unread title has been told
    QLabel* TxtJudul;
    QLabel* imgKotak;
    QLabel* LblLihatSekarang;
    QTimer* TimerJam;
};
