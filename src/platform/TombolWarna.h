#pragma once
// A flat push button in one colour (the "up" colour); hover and press shade it. Its caption is
// drawn in the colour set for it, or else in black or white, whichever reads on the face. Like
// every button of the program, it is pressed with Enter (or Space) when it has the focus, also
// when it is not a dialog's default button.
#include <QColor>
#include <QPushButton>

class TombolWarna : public QPushButton {
    Q_OBJECT
public:
    explicit TombolWarna(QWidget* parent = nullptr);
    explicit TombolWarna(const QString& teks, QWidget* parent = nullptr);

    void setWarnaAtas(const QColor& warna);
    QColor warnaAtas() const { return m_warna; }
    // The caption's colour; an invalid colour gives back the one that reads on the face. The
    // button's style sheet draws the caption, so a palette colour would not reach it.
    void setWarnaTeks(const QColor& warna);
    // The colour the caption is drawn in while the button is enabled.
    QColor warnaTeks() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void terapkanGaya();

    QColor m_warna;
    QColor m_warnaTeks;
};
