#pragma once
// A flat push button in one colour (the "up" colour); hover and press shade it.
#include <QColor>
#include <QPushButton>

class TombolWarna : public QPushButton {
    Q_OBJECT
public:
    explicit TombolWarna(QWidget* parent = nullptr);
    explicit TombolWarna(const QString& teks, QWidget* parent = nullptr);

    void setWarnaAtas(const QColor& warna);
    QColor warnaAtas() const { return m_warna; }

private:
    QColor m_warna;
};
