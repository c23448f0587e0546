#pragma once
// A flat push button in one colour (the "up" colour); hover and press shade it. Like every
// button of the program, it is pressed with Enter (or Space) when it has the focus, also when
// it is not a dialog's default button.
#include <QColor>
#include <QPushButton>

class TombolWarna : public QPushButton {
    Q_OBJECT
public:
    explicit TombolWarna(QWidget* parent = nullptr);
    explicit TombolWarna(const QString& teks, QWidget* parent = nullptr);

    void setWarnaAtas(const QColor& warna);
    QColor warnaAtas() const { return m_warna; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QColor m_warna;
};
